#include "flowitems.h"

#include "backendinterface.h"
#include "page.h"
#include "printmanager.h"

#include <QRegularExpression>

#include <algorithm>

namespace print::output::flow
{

namespace
{
helper::Position nativeBox(int unit, int left, int top, int right, int bottom)
{
    return helper::Position(unit, left, top, right, bottom);
}
} // namespace

void FlowTextItem::computeRanges(const PrintManager &manager)
{
    rangesComputed = true;
    // The hits the search counted: any letter's case matched as Unicode has it (not only A to Z),
    // and a whole word ends where no letter or digit of any script follows.
    const QString needle = manager.highlightText();
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!manager.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QString literal = QRegularExpression::escape(needle);
    const QRegularExpression expression(
        manager.wholeWord ? QStringLiteral("(?<!\\w)") + literal + QStringLiteral("(?!\\w)") : literal, options);
    if (needle.isEmpty() || !expression.isValid())
        return;
    for (int from = 0; from < content.size();) {
        const QRegularExpressionMatch match = expression.match(content, from);
        if (!match.hasMatch() || match.capturedLength() == 0)
            break;
        const int start = match.capturedStart();
        const int last = match.capturedEnd() - 1;
        if (!ranges.isEmpty() && start <= ranges.last().second)
            ranges.last().second = std::max(ranges.last().second, last);
        else
            ranges.append(qMakePair(start, last));
        from = start + 1; // hits that overlap are marked as one
    }
}

bool FlowTextItem::flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced)
{
    if (highlight && !rangesComputed && !manager.highlightText().isEmpty())
        computeRanges(manager);
    helper::Scale lh;
    if (!manager.backend().lineHeight(manager, font, lh))
        return false;
    const int lineHeight = manager.toNative(lh);
    if (content.isEmpty())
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
            if (content.isEmpty())
                break;
            unsigned count = 0;
            if (!backend.fitText(manager, font, content, helper::Scale(unit, iv.second - iv.first), count))
                return false;
            const int n = std::max(1, std::min(int(count), int(content.size())));
            const QString line = content.left(n);
            if (ranges.isEmpty()) {
                page.createText(nativeBox(unit, iv.first, frame.cursor, iv.second, bottom), font, color, align,
                                VALIGN_TOP, line, false, true);
            } else {
                int x = iv.first;
                int pos = 0;
                while (pos < n) {
                    int end = n; // exclusive
                    bool lit = false;
                    for (const auto &r : qAsConst(ranges)) {
                        if (r.second < pos)
                            continue;
                        if (r.first <= pos) {
                            lit = true;
                            end = std::min(n, r.second + 1);
                        } else {
                            end = std::min(n, r.first);
                        }
                        break;
                    }
                    const QString segment = line.mid(pos, end - pos);
                    helper::Scale w;
                    backend.textWidth(manager, font, segment, w);
                    const int width = manager.toNative(w);
                    page.createText(nativeBox(unit, x, frame.cursor, x + width, bottom), font,
                                    lit ? manager.flowHighlightColor() : color, align, VALIGN_TOP, segment, false,
                                    true);
                    x += width;
                    pos = end;
                }
                for (auto &r : ranges) {
                    r.first -= n;
                    r.second -= n;
                }
                ranges.erase(std::remove_if(ranges.begin(), ranges.end(), [](const auto &r) { return r.second < 0; }),
                             ranges.end());
            }
            content.remove(0, n);
        }
        frame.cursor += lineHeight;
        if (content.isEmpty())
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
