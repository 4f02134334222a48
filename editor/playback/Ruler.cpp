/*
 * Computes the ruler's snapped placement, its h:m:s labels and its tick marks.
 */
#include "playback/Ruler.h"

#include "core/Rounding.h"

namespace Ruler {

Placement place(int scrollX)
{
    // Rounds scrollX to the nearest multiple of 50 (half to even) and steps back one unit if that
    // lies right of scrollX; scrollX 130 rounds to 150, left 20 > 0, giving left -30 and origin
    // 80.
    int left = int(Rounding::halfEven(scrollX / 50.0) * 50) - scrollX;
    if (left > 0)
        return {left - 50, scrollX - 50};
    return {left, scrollX};
}

QString label(qint64 seconds)
{
    return QString::number(seconds / 3600) + u':' + QString::number((seconds / 60) % 60) + u':'
        + QString::number(seconds % 60);
}

std::vector<Mark> marks(int width, int height, int origin, const TimeScale &scale)
{
    std::vector<Mark> out;
    const auto share = [height](double part) { return int(Rounding::halfEven(height * part)); };
    for (int x = 5; x < width; x += 5) {
        if (x % 50 == 0) {
            // The unit number under this mark, scaled by secondsPerUnit into the label's seconds.
            const qint64 units = Rounding::halfEven((x + origin) / 50.0);
            out.push_back(
                {x, share(0.4), label(units * qint64(scale.secondsPerUnit())), share(0.4)});
        } else if (x % 25 == 0) {
            out.push_back({x, share(0.2), {}});
        } else {
            out.push_back({x, share(0.1), {}});
        }
    }
    return out;
}

} // namespace Ruler
