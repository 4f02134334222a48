/*
 * Puts an album that could not be read into an empty state: it is cleared to its root, totals are
 * refreshed, and an error shows the path and reason.
 */
#include "formats/ReadFailure.h"

#include "album/AlbumDocument.h"
#include "core/Texts.h"
#include "core/UserPrompts.h"

void reportUnreadableAlbum(AlbumDocument &album, const QString &path, const QString &reason)
{
    album.ClearAlbum(QString::fromUtf16(Texts::RootAlbum));
    album.RefreshTotals();
    album.prompts().message(QString::fromUtf16(Texts::UnreadableAlbum)
            + QString::fromUtf16(Texts::TwoLineBreaks) + path
            + QString::fromUtf16(Texts::TwoLineBreaks) + reason,
        QString::fromUtf16(Texts::CaptionConfirm), UserPrompts::Buttons::Ok,
        UserPrompts::Icon::Error);
}
