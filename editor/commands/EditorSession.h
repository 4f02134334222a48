#pragma once

#include "album/AlbumDocument.h"
#include "album/CompanionLibraries.h"
#include "commands/CommandContext.h"
#include "commands/EditingCommands.h"
#include "commands/EditorState.h"
#include "commands/ExportCommands.h"
#include "commands/FileCommands.h"
#include "commands/HelpLibrary.h"
#include "commands/LifecycleCommands.h"
#include "commands/PlayerCommands.h"
#include "commands/PropertyCommands.h"
#include "commands/SlideCommands.h"
#include "commands/TimelineCommands.h"
#include "commands/UndoHistory.h"
#include "commands/VideoExportCommands.h"

class CommandPrompts;

// One editor without its window: the album, the state the window shows,
// the undo history and every command, wired once. The program owns it and
// hands it to the window; the tests and quillan-tool build the same one
// over their own prompts.
class EditorSession final
{
    Q_DISABLE_COPY_MOVE(EditorSession)

public:
    // The program folder ends with "/": the help pages, the connector and
    // the companion libraries lie below it.
    EditorSession(CommandPrompts &prompts, const QString &programFolder);

    AlbumDocument &album() { return m_album; }
    EditorState &state() { return m_state; }
    UndoHistory &history() { return m_history; }
    const CommandContext &context() const { return m_context; }
    CommandPrompts &prompts() { return m_prompts; }
    FileCommands &files() { return m_files; }
    EditingCommands &editing() { return m_editing; }
    PropertyCommands &properties() { return m_properties; }
    TimelineCommands &timeline() { return m_timeline; }
    LifecycleCommands &lifecycle() { return m_lifecycle; }
    ExportCommands &exporting() { return m_export; }
    VideoExportCommands &video() { return m_video; }
    PlayerCommands &player() { return m_player; }
    SlideCommands &slides() { return m_slides; }
    HelpLibrary &help() { return m_help; }
    CompanionLibraries &companions() { return m_companions; }

private:
    CommandPrompts &m_prompts;
    AlbumDocument m_album;
    EditorState m_state;
    UndoHistory m_history;
    CommandContext m_context;
    FileCommands m_files;
    EditingCommands m_editing;
    PropertyCommands m_properties;
    TimelineCommands m_timeline;
    LifecycleCommands m_lifecycle;
    ExportCommands m_export;
    VideoExportCommands m_video;
    PlayerCommands m_player;
    SlideCommands m_slides;
    HelpLibrary m_help;
    CompanionLibraries m_companions;
};
