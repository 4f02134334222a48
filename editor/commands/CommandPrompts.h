#pragma once

#include "commands/DeviceDialogs.h"
#include "commands/FileDialogs.h"
#include "commands/ObjectDialog.h"
#include "commands/WorkRunner.h"
#include "core/UserPrompts.h"

// Everything the commands ask of the person at the editor: message boxes,
// and the dialogs by subject. The window shows real dialogs and windows;
// tests script the answers; quillan-tool answers on the terminal and runs
// long work in place.
class CommandPrompts : public UserPrompts,
                       public FileDialogs,
                       public DeviceDialogs,
                       public ObjectDialog,
                       public WorkRunner
{
public:
    using Overwrite = ::Overwrite;
};
