/*
 * Decides whether the full-screen slideshow may start and from which object and member. Both entry
 * points share mayStart, which refuses while playing or opening and with an empty album.
 */
#include "commands/SlideCommands.h"

#include "album/AlbumDocument.h"
#include "commands/EditorState.h"
#include "core/Texts.h"

SlideCommands::SlideCommands(CommandContext context)
    : m_ctx(context)
{ }

bool SlideCommands::mayStart()
{
    if (m_ctx.state.playing || m_ctx.refusedWhileOpening())
        return false;
    m_ctx.state.stopPlayback();
    if (m_ctx.album.objectCount() == 0) {
        m_ctx.confirm(
            text(Texts::NotEnoughToPlay), UserPrompts::Buttons::Ok, UserPrompts::Icon::Information);
        return false;
    }
    return true;
}

std::optional<SlideCommands::Start> SlideCommands::firstslideClick()
{
    if (!mayStart())
        return std::nullopt;
    return Start{0, 0};
}

std::optional<SlideCommands::Start> SlideCommands::CurrentMenuClick()
{
    if (!mayStart())
        return std::nullopt;
    const AlbumDocument &album = m_ctx.album;
    // The current object is clamped into 0..count-1 and a negative member becomes 0. For example,
    // current -1 in a 3-object album starts at object 0, member 0.
    return Start{std::clamp(album.currentObject(), 0, album.objectCount() - 1),
        std::max(album.currentMemberIndex(), 0)};
}
