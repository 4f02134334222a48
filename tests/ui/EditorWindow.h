#pragma once

#include "commands/EditorSession.h"
#include "ui/TFrmMain.h"
#include "ui/WidgetPrompts.h"

#include <QCoreApplication>

// The editor as the program builds it: the session, its window's dialogs,
// the window.
struct EditorWindow
{
    WidgetPrompts prompts;
    EditorSession session{prompts, QCoreApplication::applicationDirPath() + u'/'};
    TFrmMain window{session, prompts};
};
