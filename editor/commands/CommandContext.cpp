/*
 * Routes each command's message box through the prompts with the Confirm caption; askYesNo and
 * refusedWhileOpening both build on confirm.
 */
#include "commands/CommandContext.h"

#include "album/AlbumDocument.h"
#include "commands/CommandPrompts.h"
#include "core/Texts.h"

UserPrompts::Answer CommandContext::confirm(
    const QString &message, UserPrompts::Buttons buttons, UserPrompts::Icon icon) const
{
    return prompts.message(message, text(Texts::CaptionConfirm), buttons, icon);
}

bool CommandContext::askYesNo(const QString &message) const
{
    return confirm(message, UserPrompts::Buttons::YesNo, UserPrompts::Icon::Question)
        == UserPrompts::Answer::Yes;
}

bool CommandContext::refusedWhileOpening() const
{
    if (!album.opening())
        return false;
    // The answer is dropped: with only the default OK button there is nothing to decide.
    confirm(text(Texts::OpeningAlbum));
    return true;
}
