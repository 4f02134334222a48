#pragma once

#include "FakeWindow.h"
#include "ScriptedPrompts.h"
#include "TestMedia.h"
#include "commands/EditorSession.h"
#include "formats/AlbumFiles.h"

// An editor without its window: the album, scripted dialogs, the commands.
struct CommandFixture
{
    ScriptedPrompts prompts;
    EditorSession session{prompts, QString()};
    AlbumDocument &album = session.album();
    EditorState &state = session.state();
    const CommandContext &context = session.context();
    FileCommands &files = session.files();
    EditingCommands &editing = session.editing();
    PropertyCommands &properties = session.properties();
    PlayerCommands &player = session.player();
    MediaCopies media;
    FakeWindow window;

    CommandFixture() { state.setWindowHooks(&window); }

    // New album of the given type (0 image, 1 music, 2 PPL), answered OK.
    void newAlbum(int choice)
    {
        prompts.typeAnswers.append(choice);
        editing.NewAlnummenuClick();
        prompts.clear();
    }
    // Adds files through the Add image command (or another add command).
    void add(void (EditingCommands::*command)(), const QStringList &files)
    {
        prompts.openAnswers.append(files);
        (editing.*command)();
    }
};
