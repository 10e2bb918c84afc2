#include "flowitems.h"

#include "backendinterface.h"
#include "page.h"
#include "printmanager.h"

#include <QStringRef>

#include <algorithm>

namespace print::output::flow
{

namespace
{
helper::Position nativeBox(int unit, int left, int top, int right, int bottom)
{
    return helper::Position(unit, left, top, right, bottom);
}

// The text of a line is measured from a window of the text still to place: no line holds more,
// and a text without line breaks is not read to its end for every line.
constexpr int LineWindow = 8192;
// The hits are looked for window by window, with a look at the deadline between two.
constexpr int SearchWindow = 65536;

// The character at i as one code point (a surrogate pair whole).
uint codePointAt(const QString &text, int i, bool backwards)
{
    const QChar c = text.at(i);
    if (backwards && c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 1), c);
    if (!backwards && c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

bool isWordCharacter(uint codePoint)
{
    return codePoint == '_' || QChar::isLetterOrNumber(codePoint);
}

// Whether the hit of that length at start is no part of a longer word.
bool standsAlone(const QString &text, int start, int length)
{
    const int after = start + length;
    return !(start > 0 && isWordCharacter(codePointAt(text, start - 1, true))) &&
           !(after < text.size() && isWordCharacter(codePointAt(text, after, false)));
}
} // namespace

bool FlowTextItem::computeRanges(PrintManager &manager)
{
    rangesComputed = true;
    // The hits the search counts: the text found as the search finds it (any letter's case
    // folded as Unicode has it when the case does not matter), and for a whole word no letter,
    // digit or "_" of any script right before or after it. One pass over the text, each
    // character read once per window.
    const QString needle = manager.highlightText();
    if (needle.isEmpty())
        return true;
    const Qt::CaseSensitivity cs = manager.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int size = content.size();
    int from = 0;
    while (from <= size - needle.size()) {
        if (manager.timedOut())
            return false;
        const int length = std::min(SearchWindow + needle.size() - 1, size - from);
        const QStringRef window(&content, from, length);
        const int found = window.indexOf(needle, 0, cs);
        if (found < 0) {
            manager.countTextWork(length);
            from += SearchWindow;
            continue;
        }
        manager.countTextWork(found + needle.size());
        const int start = from + found;
        const int last = start + needle.size() - 1;
        from = start + 1; // hits that overlap are marked as one
        if (manager.wholeWord && !standsAlone(content, start, needle.size()))
            continue;
        if (!ranges.isEmpty() && start <= ranges.last().second)
            ranges.last().second = std::max(ranges.last().second, last);
        else
            ranges.append(qMakePair(start, last));
    }
    addMarkedPart();
    return true;
}

void FlowTextItem::addMarkedPart()
{
    const int from = std::max(0, markFrom);
    const int last = std::min(int(content.size()), from + markLength) - 1;
    if (last < from)
        return;
    auto at = std::lower_bound(ranges.begin(), ranges.end(), from,
                               [](const QPair<int, int> &r, int start) { return r.first < start; });
    at = ranges.insert(at, qMakePair(from, last));
    // Joined with the hits it touches on either side.
    if (at != ranges.begin() && (at - 1)->second >= from - 1) {
        (at - 1)->second = std::max((at - 1)->second, at->second);
        at = ranges.erase(at) - 1;
    }
    while (at + 1 != ranges.end() && (at + 1)->first <= at->second + 1) {
        at->second = std::max(at->second, (at + 1)->second);
        ranges.erase(at + 1);
    }
}

bool FlowTextItem::hasHit(const QString &text, const PrintManager &manager)
{
    const QString needle = manager.highlightText();
    if (needle.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = manager.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int start = text.indexOf(needle, 0, cs); start >= 0; start = text.indexOf(needle, start + 1, cs))
        if (!manager.wholeWord || standsAlone(text, start, needle.size()))
            return true;
    return false;
}

bool FlowTextItem::flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced)
{
    if (highlight && !rangesComputed && !manager.highlightText().isEmpty() && !computeRanges(manager))
        return false; // the layout pass ends at the deadline
    helper::Scale lh;
    if (!manager.backend().lineHeight(manager, font, lh))
        return false;
    const int lineHeight = manager.toNative(lh);
    if (placed >= content.size())
        return true;
    auto &backend = manager.backend();
    const int unit = manager.nativeUnit();
    while (true) {
        if (manager.timedOut())
            return false; // the layout pass ends at the deadline
        int bottom = frame.cursor + lineHeight;
        if (bottom >= frame.box.bottom) {
            // A line taller than the empty frame would fail in every frame: it is cut at the
            // frame bottom instead.
            if (!(forced && frame.atTop()) || frame.cursor >= frame.box.bottom)
                return false;
            bottom = frame.box.bottom;
        }
        const auto intervals = frame.freeIntervals(frame.cursor, frame.cursor + lineHeight);
        for (const auto &iv : intervals) {
            if (placed >= content.size())
                break;
            const int available = std::min(int(content.size()) - placed, LineWindow);
            const QString rest = content.mid(placed, available);
            manager.countTextWork(available);
            unsigned count = 0;
            if (!backend.fitText(manager, font, rest, helper::Scale(unit, iv.second - iv.first), count))
                return false;
            const int n = std::max(1, std::min(int(count), available));
            if (ranges.isEmpty()) {
                page.createText(nativeBox(unit, iv.first, frame.cursor, iv.second, bottom), font, color, align,
                                VALIGN_TOP, rest.left(n), false, true);
            } else {
                // Segments of the line, marked where a hit lies; only the ranges that touch the
                // line are looked at.
                const int lineEnd = placed + n; // exclusive
                int x = iv.first;
                int pos = placed;
                while (pos < lineEnd) {
                    manager.countTextWork(1);
                    int end = lineEnd;
                    bool lit = false;
                    if (firstRange < ranges.size() && ranges.at(firstRange).first <= pos) {
                        lit = true;
                        end = std::min(lineEnd, ranges.at(firstRange).second + 1);
                        if (ranges.at(firstRange).second < lineEnd)
                            ++firstRange;
                    } else if (firstRange < ranges.size()) {
                        end = std::min(lineEnd, ranges.at(firstRange).first);
                    }
                    const QString segment = content.mid(pos, end - pos);
                    helper::Scale w;
                    backend.textWidth(manager, font, segment, w);
                    const int width = manager.toNative(w);
                    page.createText(nativeBox(unit, x, frame.cursor, x + width, bottom), font,
                                    lit ? manager.flowHighlightColor() : color, align, VALIGN_TOP, segment, false,
                                    true);
                    x += width;
                    pos = end;
                }
            }
            placed += n;
        }
        frame.cursor += lineHeight;
        if (placed >= content.size())
            return true;
    }
}

bool FlowImageItem::flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced)
{
    helper::Scale pw, ph;
    if (!manager.backend().imageSize(manager, *this, pw, ph) || pw.value <= 0 || ph.value <= 0)
        return false;
    int w = 0;
    int h = 0;
    if (fitting == FITTING_AUTO) {
        if (ImageItem::width.value != 0) {
            w = manager.toNative(ImageItem::width, frame.width);
            h = int(qint64(w) * ph.value / pw.value);
        } else {
            w = pw.value;
            h = ph.value;
        }
    }
    helper::Position box;
    if (!frame.tryPlace(position, w, h, box) && !forced)
        return false;
    if (forced) {
        box.top = std::min(box.top, frame.box.bottom);
        box.bottom = std::min(box.bottom, frame.box.bottom);
    }
    frame.commit(box);
    page.createFileImage(box, path, ALIGN_CENTER, VALIGN_MIDDLE, fitting, helper::Scale(manager.nativeUnit(), w),
                         helper::Scale(manager.nativeUnit(), h));
    return true;
}

bool FlowLineItem::flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced)
{
    const int h = manager.toNative(thickness);
    const int w = manager.toNative(width, frame.width);
    helper::Position box;
    if (!frame.tryPlace(position, w, h, box) && !forced)
        return false;
    frame.commit(box);
    const int m = (box.top + box.bottom) / 2;
    page.createLine(helper::Position(box.unit, box.left, m, box.right, m), color, thickness);
    return true;
}

bool FlowSpaceItem::flow(FlowFrame &frame, elements::Page &, PrintManager &manager, bool forced)
{
    const int h = manager.toNative(height);
    const int w = manager.toNative(width, frame.width);
    helper::Position box;
    if (!frame.tryPlace(position, w, h, box) && !forced)
        return false;
    frame.commit(box);
    return true;
}

bool FlowNewSpaceItem::flow(FlowFrame &frame, elements::Page &, PrintManager &, bool)
{
    frame.newSpace();
    return true;
}

} // namespace print::output::flow
