/*
 * Turns the end of a drag or click on the thumbnail strip or timeline into album changes. Moves
 * reorder objects. Resizes convert a pixel width into seconds through the given TimeScale and
 * write it both to the object and to its outline entry. A member click updates the object's
 * thumbnail, caption and current member, then selects the object. Moves and resizes run inside an
 * UndoHistory::Step. The two moves and resizeObject check dragAllowed, resizeMember checks only
 * playback, and PsResize checks neither.
 */
#include "commands/TimelineCommands.h"

#include "album/AlbumDocument.h"
#include "album/MediaClass.h"
#include "commands/EditorState.h"
#include "commands/UndoHistory.h"
#include "core/Duration.h"
#include "media/StandardPictures.h"
#include "media/Thumbnails.h"
#include "playback/TimeScale.h"

using namespace Qt::Literals::StringLiterals;

TimelineCommands::TimelineCommands(CommandContext context)
    : m_ctx(context)
{ }

bool TimelineCommands::dragAllowed() const
{
    return !m_ctx.state.playing && !m_ctx.album.opening();
}

void TimelineCommands::PanelMoveControl1Moved(int source, int target)
{
    const UndoHistory::Step step(m_ctx.state, u"Move"_s);
    AlbumDocument &album = m_ctx.album;
    const int count = album.objectCount();
    if (!dragAllowed() || count == 0 || source < 0 || source >= count)
        return;
    // A drop past either end clamps to that end, so target 12 in a 10-object grid moves the object
    // to index 9. A drop back on the source still selects it.
    target = std::clamp(target, 0, count - 1);
    if (target != source) {
        album.MoveObject(source, target);
        album.setModified(true);
    }
    m_ctx.state.selectObject(target, 2);
}

void TimelineCommands::SizeControl1Moved(int source, int target)
{
    const UndoHistory::Step step(m_ctx.state, u"Move"_s);
    AlbumDocument &album = m_ctx.album;
    const int count = album.objectCount();
    // Unlike the grid drop, an out-of-range target here is refused rather than clamped.
    if (!dragAllowed() || source == target || source < 0 || source >= count || target < 0
        || target >= count)
        return;
    // The moved row stays the current object but is not selected anew.
    album.MoveObject(source, target);
    album.setModified(true);
}

void TimelineCommands::setDuration(int index, const QString &seconds)
{
    const UndoHistory::Step step(m_ctx.state, u"Resize"_s);
    AlbumDocument &album = m_ctx.album;
    AlbumObject o = album.object(index);
    // Durations are compared as text, so an unchanged width returns before anything is marked
    // modified.
    if (o.durationSeconds == seconds)
        return;
    o.durationSeconds = seconds;
    album.updateObject(index, o);
    // The outline may have fewer entries than objects, and its duration field is updated only when
    // an entry exists at index.
    if (index < album.outline().entryCount())
        AlbumOutline::setField(
            album.outline().entry(index), AlbumOutline::DurationField, FormatDuration(seconds));
    album.RefreshTotals();
    album.setModified(true);
}

void TimelineCommands::resizeObject(int index, int width, const TimeScale &scale)
{
    // setDuration does not check index itself, so callers check it first.
    if (!dragAllowed() || index < 0 || index >= m_ctx.album.objectCount())
        return;
    setDuration(index, QString::number(scale.PixelsToSeconds(width)));
}

void TimelineCommands::PsResize(int index, int width, const TimeScale &scale)
{
    // Unlike resizeObject, this path does not consult dragAllowed.
    if (index >= 0 && index < m_ctx.album.objectCount())
        setDuration(index, QString::number(scale.PixelsToSeconds(width)));
}

void TimelineCommands::resizeMember(int index, int member, int width, const TimeScale &scale)
{
    const UndoHistory::Step step(m_ctx.state, u"Resize"_s);
    AlbumDocument &album = m_ctx.album;
    // Only playback blocks a member resize; an album that is still opening does not.
    if (m_ctx.state.playing || index < 0 || index >= album.objectCount())
        return;
    AlbumObject o = album.object(index);
    if (member < 0 || member >= o.memberDurations.size())
        return;
    const QString seconds = QString::number(scale.PixelsToSeconds(width));
    if (o.memberDurations[member] == seconds)
        return;
    o.memberDurations[member] = seconds;
    album.updateObject(index, o);
    if (index < album.outline().entryCount()) {
        // Member entries sit under the object's outline entry. A missing or shorter member list
        // skips the outline update, while the object itself is still changed.
        auto *members = AlbumOutline::members(album.outline().entry(index));
        if (members && size_t(member) < members->size())
            AlbumOutline::setField(
                members->at(size_t(member)), AlbumOutline::DurationField, FormatDuration(seconds));
    }
    album.setModified(true);
}

void TimelineCommands::SubTimePanelClick(int index, int member)
{
    AlbumDocument &album = m_ctx.album;
    if (index < 0 || index >= album.objectCount())
        return;
    AlbumObject o = album.object(index);
    if (member < 0 || member >= o.memberFiles.size())
        return;
    const QString &file = o.memberFiles[member];
    // JPEG members get a thumbnail of the photo itself, and any other file shows the standard
    // photo picture.
    o.thumbnail
        = hasJpegExtension(file) ? photoThumbnail(file) : Thumbnail(StandardPictures::photo());
    o.imageCaption = fileNameOf(file);
    o.currentMember = member;
    // This is read before setCurrentMemberIndex and updateObject, so it reflects the selection as
    // it was when the user clicked.
    const bool selected = album.currentObject() == index;
    album.setCurrentMemberIndex(member);
    album.updateObject(index, o);
    // A selected object shows the member at once; another one is selected,
    // which shows its current member.
    m_ctx.state.selectObject(index, selected ? 3 : 2);
}
