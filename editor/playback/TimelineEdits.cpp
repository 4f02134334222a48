/*
 * Pure arithmetic for dragging timeline rows and their members: resize hit zones, the widths a
 * resize drag produces, and where a dragged row lands.
 */
#include "playback/TimelineEdits.h"

#include <algorithm>

namespace TimelineEdits {

bool inResizeZone(int x, int blockWidth)
{
    return x > blockWidth - ResizeZone;
}

int rowWidthAfterResize(int x)
{
    return std::max(x + 4, 5);
}

int memberWidthAfterResize(int x, int blockLeft, int trackWidth, int otherMembersWidth)
{
    const int most = std::min(trackWidth - blockLeft, trackWidth - otherMembersWidth);
    // The 5-pixel floor wins even when the room left is smaller.
    return std::max(5, std::min(x + 4, most));
}

int rowDropTarget(const std::vector<int> &rowLefts, int source)
{
    const int moved = rowLefts.at(size_t(source));
    // Rows left of it come first, and so do the others sharing its edge.
    int target = 0;
    // Lefts {0, 100, 100, 250} with source 1 counts rows 0 and 2, giving 2.
    for (size_t i = 0; i < rowLefts.size(); ++i) {
        if (rowLefts[i] < moved || (rowLefts[i] == moved && int(i) != source))
            ++target;
    }
    return target;
}

bool rowDropMoves(int dropLeft, int rowLeft, int rowWidth, int previousRowLeft, bool first)
{
    const bool beyondEnd = dropLeft > rowLeft + rowWidth;
    // The first row has no previous row, so only a drop past its own right end moves it.
    return first ? beyondEnd : (beyondEnd || dropLeft < previousRowLeft);
}

} // namespace TimelineEdits
