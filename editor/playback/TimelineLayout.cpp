/*
 * Keeps each row's left edge as a running sum of pixel widths from the time scale, with the end as
 * a final entry. The row, image, audio and member rectangles and hit results are all derived from
 * these edges. measure() or append() must bring the edges up to date with the album before the
 * geometry is used, though hit() still rejects an index the album lacks.
 */
#include "playback/TimelineLayout.h"

#include "album/AlbumDocument.h"
#include "playback/TimelineEdits.h"

#include <algorithm>

std::vector<int> TimelineLayout::measure(const AlbumDocument &album)
{
    std::vector<int> changed;
    std::vector<int> lefts{0};
    lefts.reserve(size_t(album.objectCount()) + 1);
    for (int i = 0; i < album.objectCount(); ++i) {
        const int width = m_scale.SecondsToPixels(album.object(i).durationValue);
        // Only rows present before this measure can be reported; rows beyond the old count are
        // new, not changed.
        if (i < rowCount() && rowWidth(i) != width)
            changed.push_back(i);
        // Widths 30 and 50 give edges {0, 30, 80}.
        lefts.push_back(lefts.back() + width);
    }
    m_lefts = std::move(lefts);
    return changed;
}

void TimelineLayout::append(const AlbumObject &object)
{
    m_lefts.push_back(m_lefts.back() + m_scale.SecondsToPixels(object.durationValue));
}

int TimelineLayout::rowWidth(int index) const
{
    return m_lefts.at(size_t(index) + 1) - m_lefts.at(size_t(index));
}

bool TimelineLayout::rowWidthMatches(int index, const AlbumObject &object) const
{
    return index >= 0 && index < rowCount()
        && m_scale.SecondsToPixels(object.durationValue) == rowWidth(index);
}

QRect TimelineLayout::rowRect(int index) const
{
    return QRect(m_lefts.at(size_t(index)), RulerHeight, rowWidth(index), RowHeight);
}

QRect TimelineLayout::imageBlock(int index, bool ppl) const
{
    QRect r = rowRect(index);
    // In ppl mode the image block fills the whole row; otherwise it takes the top 19 pixels and
    // the audio block the rest.
    r.setHeight(ppl ? RowHeight : ImageTrackHeight);
    return r;
}

QRect TimelineLayout::audioBlock(int index) const
{
    QRect r = rowRect(index);
    // Moving the top keeps the bottom, so the audio block runs from y 44 down to the row's bottom
    // at 74.
    r.setTop(r.top() + ImageTrackHeight);
    return r;
}

std::vector<QRect> TimelineLayout::memberBlocks(
    int index, const AlbumObject &object, bool ppl) const
{
    std::vector<QRect> blocks;
    if (object.kind == ObjectKind::StillWithAudio)
        return blocks;
    const QRect track = imageBlock(index, ppl);
    int left = track.left();
    for (qsizetype k = 0; k < object.memberFiles.size(); ++k) {
        const int width = m_scale.SecondsToPixels(object.memberDurations.value(k));
        // Members sit left to right with a one-pixel gap. The last one that fits is cut at the
        // track's right edge, and any after it are left out.
        const int clipped = std::min(width, track.right() - left + 1);
        if (clipped <= 0)
            break;
        blocks.emplace_back(left, track.top(), clipped, track.height());
        left += width + 1;
    }
    return blocks;
}

int TimelineLayout::firstRowAt(int x) const
{
    const auto after = std::upper_bound(m_lefts.begin(), m_lefts.end(), x);
    // Finds the last edge not past x, which is the row containing x. With edges {0, 30, 80}, x =
    // 30 gives 1 and x = 100 gives 2, which equals rowCount() and is rejected by indexAt().
    return std::max(0, int(after - m_lefts.begin()) - 1);
}

int TimelineLayout::indexAt(QPoint point) const
{
    if (point.y() < RulerHeight || point.y() >= RulerHeight + RowHeight || point.x() < 0)
        return -1;
    const int index = firstRowAt(point.x());
    return index < rowCount() ? index : -1;
}

TimelineLayout::Hit TimelineLayout::hit(QPoint point, const AlbumDocument &album) const
{
    Hit h;
    h.index = indexAt(point);
    if (h.index < 0 || h.index >= album.objectCount())
        return {};
    const AlbumObject &o = album.object(h.index);
    const bool ppl = album.pplMode();
    const std::vector<QRect> members = memberBlocks(h.index, o, ppl);
    // Members are tested first, since they lie over the image block.
    for (size_t k = 0; k < members.size(); ++k) {
        if (members[k].contains(point)) {
            h.part = Hit::Member;
            h.member = int(k);
            h.block = members[k];
            h.resize = TimelineEdits::inResizeZone(point.x() - h.block.left(), h.block.width());
            return h;
        }
    }
    const QRect image = imageBlock(h.index, ppl);
    h.part = image.contains(point) ? Hit::ImageBlock : Hit::AudioBlock;
    h.block = h.part == Hit::ImageBlock ? image : audioBlock(h.index);
    // Only a still with audio, or any row in ppl mode, resizes from its block's edge.
    h.resize = (o.kind == ObjectKind::StillWithAudio || ppl)
        && TimelineEdits::inResizeZone(point.x() - h.block.left(), h.block.width());
    return h;
}
