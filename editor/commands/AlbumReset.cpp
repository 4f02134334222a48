/*
 * Empties the album's title, creator, description, background image and background music with its
 * length, keeping its other properties, then clears totals and the status progress text.
 */
#include "commands/AlbumReset.h"

#include "album/AlbumDocument.h"
#include "commands/CommandContext.h"
#include "commands/EditorState.h"

void ResetAlbumProperties(const CommandContext &context)
{
    AlbumProperties p = context.album.properties();
    p.backgroundMusic.clear();
    p.backgroundMusicSeconds = 0;
    p.title.clear();
    p.creator.clear();
    p.description.clear();
    p.backgroundImage.clear();
    context.album.setProperties(p);
    context.album.clearTotals();
    context.state.statusProgress(QString());
}
