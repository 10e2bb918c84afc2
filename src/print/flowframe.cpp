/*
 * Keeps track of which parts of a frame are taken while items are poured into it, all in native
 * units. A block is first given a spot by tryPlace() and then recorded by commit() as a band,
 * which later placements and freeIntervals() steer around. Neither of these moves the cursor: text
 * advances it line by line, and newSpace() pushes it below everything committed.
 */
#include "flowframe.h"

#include <algorithm>

namespace print::output::flow
{

namespace
{
// Both ranges exclude their end, so blocks that only touch do not collide: 0 to 10 and 10 to 20
// gives false.
bool overlaps(int a, int b, int c, int d)
{
    return a < d && c < b;
}
} // namespace

FlowFrame::FlowFrame(const helper::Position &nativeBox)
    : box(nativeBox), width(nativeBox.unit, nativeBox.width()), cursor(nativeBox.top), lowest(nativeBox.top)
{
}

// Tries the cursor height first, beside what is already there, then once more below the lowest
// band. The box is filled in even when the result is false, because forced callers commit it
// anyway.
bool FlowFrame::tryPlace(int position, int w, int h, helper::Position &placed) const
{
    placed.unit = box.unit;
    placed.top = cursor;
    placed.bottom = cursor + h;
    if (position == POSITION_CENTER) {
        const int c = (box.left + box.right) / 2;
        placed.left = c - w / 2;
        placed.right = c + w / 2;
    } else if (position == POSITION_RIGHT) {
        placed.right = box.right;
        placed.left = placed.right - w;
    } else {
        placed.left = box.left;
        placed.right = placed.left + w;
    }
    // A block wider than the frame is narrowed to it here, so only its height or a collision can
    // make it fail.
    placed.left = std::max(placed.left, box.left);
    placed.right = std::min(placed.right, box.right);
    if (fits(placed))
        return true;
    int below = cursor;
    for (const Band &band : bands)
        below = std::max(below, band.bottom);
    placed.top += below - cursor;
    placed.bottom += below - cursor;
    return fits(placed);
}

bool FlowFrame::fits(const helper::Position &b) const
{
    if (b.top < cursor || b.bottom > box.bottom || b.left < box.left || b.right > box.right)
        return false;
    for (const Band &band : bands) {
        if (!overlaps(band.top, band.bottom, b.top, b.bottom))
            continue;
        for (const Interval &iv : band.intervals) {
            if (overlaps(iv.first, iv.second, b.left, b.right))
                return false;
        }
    }
    return true;
}

// Does not check for collisions, so forced items can be recorded too.
void FlowFrame::commit(const helper::Position &b)
{
    bands.append(Band{b.top, b.bottom, {Interval(b.left, b.right)}});
    lowest = std::max(lowest, b.bottom);
}

QList<FlowFrame::Interval> FlowFrame::freeIntervals(int top, int bottom) const
{
    QList<Interval> taken;
    for (const Band &band : bands) {
        if (!overlaps(band.top, band.bottom, top, bottom))
            continue;
        for (const Interval &iv : band.intervals) {
            const Interval clipped(std::max(iv.first, box.left), std::min(iv.second, box.right));
            if (clipped.first < clipped.second)
                taken.append(clipped);
        }
    }
    // Sorting by left edge lets each interval be compared with the last merged one only. In a box
    // from 0 to 100, (10,30) and (20,50) merge to (10,50), which leaves (0,10) and (50,100) free.
    std::sort(taken.begin(), taken.end());
    QList<Interval> merged;
    for (const Interval &iv : qAsConst(taken)) {
        if (!merged.isEmpty() && iv.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, iv.second);
        else
            merged.append(iv);
    }
    QList<Interval> free;
    int x = box.left;
    for (const Interval &iv : qAsConst(merged)) {
        if (iv.first > x)
            free.append(Interval(x, iv.first));
        x = std::max(x, iv.second);
    }
    if (x < box.right)
        free.append(Interval(x, box.right));
    return free;
}

void FlowFrame::newSpace()
{
    for (const Band &band : qAsConst(bands))
        cursor = std::max(cursor, band.bottom);
    // Every band now ends at or above the cursor, so none can get in the way of later items.
    bands.clear();
}

} // namespace print::output::flow
