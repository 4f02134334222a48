#pragma once

#include "ScriptedPrompts.h"
#include "TestMedia.h"
#include "album/AlbumDocument.h"
#include "commands/EditingCommands.h"
#include "commands/EditorState.h"
#include "commands/FileCommands.h"
#include "commands/PlayerCommands.h"
#include "commands/PropertyCommands.h"
#include "formats/AlbumFiles.h"

// An editor without its window: the album, scripted dialogs, the commands.
struct CommandFixture
{
    ScriptedPrompts prompts;
    AlbumDocument album{prompts};
    EditorState state;
    CommandContext context{album, prompts, state};
    FileCommands files{context};
    EditingCommands editing{context, files};
    PropertyCommands properties{context};
    PlayerCommands player{context, files};
    MediaCopies media;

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
