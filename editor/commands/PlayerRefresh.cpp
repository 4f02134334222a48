/*
 * Runs the connector from the program folder with the -REFRESHMUSIC switch inside the prompts'
 * update runner, then shows any failure text as an error.
 */
#include "commands/PlayerRefresh.h"

#include "commands/CommandPrompts.h"
#include "commands/EditorState.h"
#include "devices/ConnectorRun.h"

using namespace Qt::Literals::StringLiterals;

void refreshMusicDatabase(const CommandContext &context)
{
    std::optional<ConnectorRun::Failure> failure;
    context.prompts.runUpdate(
        [&] { failure = ConnectorRun::run(context.state.programFolder, u"-REFRESHMUSIC"_s); });
    if (failure)
        context.confirm(failure->text, UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}
