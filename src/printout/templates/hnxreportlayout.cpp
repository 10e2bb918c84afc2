/*
 * Turns a template and its query results into pages. paginate() measures each band with
 * layoutBand(), which expands the texts and moves elements below grown ones, and records only
 * which part of which band stands where. paintPage() lays the same bands out again from these
 * records and draws the parts of one page, so paginate() must come first and both need a painter
 * of the same resolution. Coordinates inside a band count from its top left; they become page
 * coordinates only when painted.
 */
#include "hnxreportlayout.h"

#include "hnxreporttemplate.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{
// A band no taller than this part of the body moves to the next page whole; a taller one is
// split there where it reaches the page's end.
constexpr int KeepWholeDivisor = 4;
// Page header and footer together keep at least this part of a page for the body.
constexpr int FrameShareDivisor = 3;
} // namespace

// Keeps a reference to the template but its own copy of the data. The template must outlive the
// layout, since the placed bands also point into it; the copy lets the page variables change
// without affecting the caller.
HNXReportLayout::HNXReportLayout(const HNXReportTemplate &report, const HNXReportData &data)
    : report(report), data(data)
{
}

int HNXReportLayout::px(double millimetres) const
{
    // At 300 dpi a millimetre has 11.81 dots, so 10 mm become 118 pixels.
    return int(std::lround(millimetres * dotsPerMmX));
}

int HNXReportLayout::py(double millimetres) const
{
    return int(std::lround(millimetres * dotsPerMmY));
}

QFont HNXReportLayout::fontOf(const HNXReportElement &e) const
{
    QFont font(e.fontFamily);
    // QFont accepts only point sizes above 0.
    font.setPointSizeF(qMax(1.0, e.fontSize));
    font.setBold(e.bold);
    font.setItalic(e.italic);
    return font;
}

int HNXReportLayout::layoutText(QPainter *painter, const HNXReportElement &e, const QString &text, QTextLayout *layout,
                                QVector<QPair<int, int>> *lines) const
{
    QString flowing = text;
    // QTextLayout breaks lines at the line separator, not at "\n". The pair "\r\n" goes first, or
    // it would give two breaks.
    flowing.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    flowing.replace(QLatin1Char('\r'), QChar::LineSeparator);
    const QFont font = fontOf(e);
    // Tied to the painter's device so that the text is measured at the resolution it is printed
    // in.
    layout->setFont(QFont(font, painter->device()));
    layout->setText(flowing);
    QTextOption option(Qt::Alignment(e.alignment & Qt::AlignHorizontal_Mask));
    // A word wider than the box (an e-mail address, a long number) breaks instead of running out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal width = qMax(1, px(e.width));
    const qreal leading = qMax<qreal>(0, QFontMetricsF(font, painter->device()).leading());
    qreal y = 0;
    QVector<QPair<int, int>> spans;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        if (!spans.isEmpty())
            y += leading;
        // Each line starts on a whole pixel, so the recorded extents agree with where the line is
        // drawn.
        y = std::ceil(y);
        line.setPosition(QPointF(0, y));
        spans.append({int(y), int(std::ceil(y + line.height()))});
        y += line.height();
    }
    layout->endLayout();
    // A line ends where the next one begins: a page may be cut between any two of them.
    for (int i = 0; i + 1 < spans.size(); ++i)
        spans[i].second = qMin(spans[i].second, spans[i + 1].first);
    if (lines)
        *lines = spans;
    return spans.isEmpty() ? 0 : spans.last().second;
}

HNXReportLayout::BandLayout HNXReportLayout::layoutBand(QPainter *painter, const HNXReportBand &band,
                                                        const HNXReportData::Row &row) const
{
    // growth is what a stretching text needs beyond its box, shift is how far the element is
    // pushed down by others. Both stay apart from the template's own top and bottom, which decide
    // what stands below what.
    struct Item {
        Box box;
        int left = 0;
        int right = 0;
        int top = 0;    // as the template places it
        int bottom = 0; // as the template places it
        int growth = 0;
        int shift = 0;
    };
    QVector<Item> items;
    for (const HNXReportElement &e : band.elements) {
        // An element whose condition fails takes no room and pushes nothing down.
        if (!data.holds(e.when, row))
            continue;
        Item item;
        item.box.element = &e;
        if (e.kind == HNXReportElement::Line) {
            item.left = qMin(px(e.x), px(e.x2));
            // One pixel wider, so that a vertical line still has a width to share with the
            // elements above it.
            item.right = qMax(px(e.x), px(e.x2)) + 1;
            item.top = qMin(py(e.y), py(e.y2));
            item.bottom = qMax(py(e.y), py(e.y2));
        } else {
            item.left = px(e.x);
            item.right = px(e.x + e.width);
            item.top = py(e.y);
            item.bottom = py(e.y + e.height);
        }
        if (e.kind == HNXReportElement::Image)
            item.box.text = data.expand(e.imageId, row).trimmed();
        if (e.kind == HNXReportElement::Text) {
            item.box.text = data.expand(e.text, row).trimmed();
            QTextLayout layout;
            const int height = layoutText(painter, e, item.box.text, &layout, &item.box.lines);
            const int box = item.bottom - item.top;
            if (e.stretch) {
                // A text 100 pixels high in a box of 40 grows by 60; a shorter text never shrinks
                // its box.
                item.growth = qMax(0, height - box);
            } else {
                // Cut at its box: only the lines inside it count.
                while (!item.box.lines.isEmpty() && item.box.lines.last().first >= box)
                    item.box.lines.removeLast();
            }
        }
        items.append(item);
    }
    // What grows pushes down what stands wholly below it and shares some of its width.
    QVector<int> order(items.size());
    // Sorts indices rather than the items, because the boxes must keep the template's order for
    // painting, where later ones cover earlier ones.
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return items[a].top < items[b].top; });
    int bandShift = 0;
    const int nominal = py(band.height);
    for (int k = 0; k < order.size(); ++k) {
        Item &item = items[order[k]];
        for (int j = 0; j < k; ++j) {
            const Item &above = items[order[j]];
            // Working from top to bottom, the shift of each element above is already final and
            // passes on. If A grows by 30 and B below it by 10, B moves by 30 and C below B by 40.
            // The largest push counts, not the sum, so two texts side by side do not add up.
            if (above.bottom <= item.top && above.left < item.right && item.left < above.right)
                item.shift = qMax(item.shift, above.shift + above.growth);
        }
    }
    for (const Item &item : qAsConst(items))
        if (item.bottom <= nominal)
            bandShift = qMax(bandShift, item.shift + item.growth);

    BandLayout result;
    result.height = nominal + bandShift;
    for (Item &item : items) {
        const HNXReportElement &e = *item.box.element;
        if (e.kind == HNXReportElement::Line) {
            item.box.rect = QRect(QPoint(px(e.x), py(e.y) + item.shift), QPoint(px(e.x2), py(e.y2) + item.shift));
        } else {
            item.box.rect =
                QRect(item.left, item.top + item.shift, item.right - item.left, item.bottom - item.top + item.growth);
            // From here on the lines count from the band's top instead of the box's, as breakAt()
            // and paintBox() expect.
            for (QPair<int, int> &line : item.box.lines) {
                line.first += item.box.rect.top();
                line.second += item.box.rect.top();
            }
            // A picture is never cut.
            if (e.kind == HNXReportElement::Image)
                item.box.lines = {{item.box.rect.top(), item.box.rect.top() + item.box.rect.height()}};
        }
        result.height = qMax(result.height, item.box.rect.top() + item.box.rect.height());
        result.boxes.append(item.box);
    }
    return result;
}

int HNXReportLayout::BandLayout::breakAt(int from, int limit) const
{
    int cut = limit;
    for (bool moved = true; moved && cut > from;) {
        moved = false;
        for (const Box &box : boxes)
            for (const QPair<int, int> &line : box.lines)
                if (line.first < cut && cut < line.second) {
                    cut = line.first;
                    moved = true;
                }
    }
    return qMax(cut, from);
}

int HNXReportLayout::paginate(QPainter *painter, const QSize &paperSize, const QPoint &paperOffset)
{
    const QPaintDevice *device = painter->device();
    dotsPerMmX = device->logicalDpiX() / 25.4;
    dotsPerMmY = device->logicalDpiY() / 25.4;
    // The painter's origin may lie inside the paper, while the margins count from the paper's
    // edge; the offset is therefore taken off.
    const int left = px(report.margins.left()) - paperOffset.x();
    const int topEdge = py(report.margins.top()) - paperOffset.y();
    const int right = paperSize.width() - paperOffset.x() - px(report.margins.right());
    const int bottomEdge = paperSize.height() - paperOffset.y() - py(report.margins.bottom());
    // QRect includes its bottom right corner, hence the -1 here and the +1 wherever area.bottom()
    // serves as an end.
    area = QRect(QPoint(left, topEdge), QPoint(right - 1, bottomEdge - 1));

    // Page header and footer are measured without a page number; their growth is rare.
    data.variables.insert(QStringLiteral("page"), QStringLiteral("1"));
    data.variables.insert(QStringLiteral("pages"), QStringLiteral("1"));
    const HNXReportData::Row none;
    // Header and footer have no current row: their placeholders come from variables, parameters or
    // the first row of a named query.
    headerHeight = report.hasPageHeader ? layoutBand(painter, report.pageHeader, none).height : 0;
    footerHeight = report.hasPageFooter ? layoutBand(painter, report.pageFooter, none).height : 0;
    // Header and footer that grew beyond all measure are cut rather than leave no body.
    headerHeight = qMin(headerHeight, area.height() / FrameShareDivisor);
    // Each gets a third of the area at most, which leaves a third for the body.
    footerHeight = qMin(footerHeight, area.height() / FrameShareDivisor);
    top = area.top() + headerHeight;
    bottom = area.bottom() + 1 - footerHeight;
    const int bodyHeight = bottom - top;

    pages.clear();
    // The first page exists even if no band is placed, so the result is at least 1.
    pages.append(QVector<PlacedBand>());
    int y = top;
    const auto newPage = [&] {
        pages.append(QVector<PlacedBand>());
        y = top;
    };
    // Whether the band moves to the next page whole instead of being split at this one's end.
    const auto keptWhole = [&](const BandLayout &layout) { return layout.height <= bodyHeight / KeepWholeDivisor; };
    // keepWith: what must follow the band on the same page (the first rows under a heading).
    const auto place = [&](const HNXReportBand &band, const HNXReportData::Row &row, int keepWith) {
        // Places one band, in several parts if need be. Each pass either places the rest, opens a
        // new page or cuts off a part; offset is how much of the band already stands on earlier
        // pages.
        const BandLayout layout = layoutBand(painter, band, row);
        int offset = 0;
        for (;;) {
            const int rest = layout.height - offset;
            const int room = bottom - y;
            // keepWith counts only while the band is uncut. A heading of 50 pixels with 100 to
            // keep needs 150 free, though only its own 50 are used up.
            if (rest + (offset == 0 ? keepWith : 0) <= room) {
                pages.last().append(PlacedBand{&band, row, y, offset, rest});
                y += rest;
                return;
            }
            const bool pageEmpty = pages.last().isEmpty();
            // Moving on helps only if something already stands on this page. On an empty one the
            // band must be placed or cut, or the loop would open pages without end.
            if (offset == 0 && !pageEmpty && (keptWhole(layout) || keepWith > 0)) {
                newPage();
                continue;
            }
            int cut = layout.breakAt(offset, offset + room);
            if (cut <= offset) {
                if (!pageEmpty) {
                    newPage();
                    continue;
                }
                // Nothing to cut between, a picture or a line taller than the page: cut hard.
                cut = offset + qMax(1, room);
            }
            pages.last().append(PlacedBand{&band, row, y, offset, cut - offset});
            offset = cut;
            newPage();
        }
    };
    // How much of a band must stand on the page below the heading: all of a band that is kept
    // whole, else its first line.
    const auto firstPart = [&](const HNXReportBand &band, const HNXReportData::Row &row) {
        // Measured with the row that will really follow, as its texts decide the height.
        const BandLayout layout = layoutBand(painter, band, row);
        if (keptWhole(layout))
            return layout.height;
        const int cut = layout.breakAt(0, bodyHeight / KeepWholeDivisor);
        // If no line ends within a quarter of the body, the full height is asked for. place() then
        // starts a new page for the heading unless it fits or the page is still empty.
        return cut > 0 ? cut : layout.height;
    };
    for (const HNXReportSection &section : report.sections) {
        if (!data.holds(section.when, none))
            continue;
        // A section without a query is a single band, printed once.
        if (section.query.isEmpty()) {
            if (data.holds(section.band.when, none))
                place(section.band, none, 0);
            continue;
        }
        const HNXReportTable *table = data.table(section.query);
        // No rows, no heading either.
        if (!table || table->rows.isEmpty())
            continue;
        // The heading's condition is tested on the first row of the table, but its texts are
        // filled from the first row that is printed. It waits for that row, so a section whose
        // rows are all skipped shows no heading.
        bool headerPending = section.hasHeader && data.holds(section.header.when, HNXReportData::Row{table, 0});
        for (int i = 0; i < table->rows.size(); ++i) {
            const HNXReportData::Row row{table, i};
            if (!data.holds(section.band.when, row))
                continue;
            if (headerPending) {
                // The heading stays with the first row below it.
                place(section.header, row, firstPart(section.band, row));
                headerPending = false;
            }
            place(section.band, row, 0);
        }
    }
    return pages.size();
}

void HNXReportLayout::paintPage(QPainter *painter, int page)
{
    if (page < 0 || page >= pages.size())
        return;
    // The real numbers are known only now, so the bands are laid out again with them. The places
    // and heights stay those from paginate().
    data.variables.insert(QStringLiteral("page"), QString::number(page + 1));
    data.variables.insert(QStringLiteral("pages"), QString::number(pages.size()));
    const HNXReportData::Row none;
    if (report.hasPageHeader)
        paintBand(painter, report.pageHeader, none, area.top(), 0, headerHeight);
    for (const PlacedBand &placed : pages.at(page))
        paintBand(painter, *placed.band, placed.row, placed.y, placed.offset, placed.height);
    if (report.hasPageFooter)
        paintBand(painter, report.pageFooter, none, area.bottom() + 1 - footerHeight, 0, footerHeight);
}

// Paints the part of a band from offset to offset + height at y. The whole band is laid out and
// shifted up: with offset 300 and y 100 its top lies at -200, so what stands at 300 in the band
// lands at 100. The clip hides the rest.
void HNXReportLayout::paintBand(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row, int y,
                                int offset, int height)
{
    const BandLayout layout = layoutBand(painter, band, row);
    painter->save();
    painter->setClipRect(QRect(area.left(), y, area.width(), height), Qt::ReplaceClip);
    for (const Box &box : layout.boxes)
        paintBox(painter, box, area.left(), y - offset, offset, offset + height);
    painter->restore();
}

void HNXReportLayout::paintBox(QPainter *painter, const Box &box, int x0, int y0, int from, int to)
{
    const HNXReportElement &e = *box.element;
    const QRect rect = box.rect.translated(x0, y0);
    painter->save();
    QPen pen(Qt::black);
    // Even the thinnest pen is one device pixel wide.
    pen.setWidthF(qMax(1.0, e.penWidth * dotsPerMmX));
    switch (e.kind) {
    case HNXReportElement::Line:
        painter->setPen(pen);
        painter->drawLine(rect.topLeft(), rect.bottomRight());
        break;
    case HNXReportElement::Rect:
        painter->setPen(e.border ? pen : QPen(Qt::NoPen));
        painter->setBrush(e.fillColor.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(e.fillColor)));
        painter->drawRect(rect);
        break;
    case HNXReportElement::Text: {
        if (!e.fillColor.isEmpty())
            painter->fillRect(rect, QColor(e.fillColor));
        if (e.border) {
            painter->setPen(pen);
            painter->drawRect(rect);
        }
        // Such a text keeps the template's height, so a last line that begins inside the box may
        // reach out of it and is cut at the edge. The clip is intersected to keep the band's own
        // clip in force.
        if (!e.stretch)
            painter->setClipRect(rect, Qt::IntersectClip);
        QTextLayout layout;
        // Same text, font and width as in layoutBand(), so line i here is entry i of box.lines.
        // Lines dropped there were at the end, which keeps the indices in step.
        layoutText(painter, e, box.text, &layout, nullptr);
        painter->setPen(Qt::black);
        // Only the lines of this part of the band: the others belong to another page, and text
        // hidden by the clip would still be found by a reader of the file.
        for (int i = 0; i < layout.lineCount() && i < box.lines.size(); ++i)
            if (box.lines.at(i).first >= from && box.lines.at(i).first < to)
                layout.lineAt(i).draw(painter, rect.topLeft());
        break;
    }
    case HNXReportElement::Image: {
        const int id = box.text.toInt();
        // A picture belongs to the part in which its top lies, so a split band does not paint it
        // twice.
        if (box.rect.top() < from || box.rect.top() >= to)
            break;
        // Text that is no number gives 0 and is left out like a missing picture.
        if (id <= 0 || !imageReader)
            break;
        const QImage image = imageReader(id);
        if (image.isNull())
            break;
        // Fits the picture into the box without distortion: 200 x 400 in a box of 100 x 100
        // becomes 50 x 100 and starts 25 pixels in when centred, 50 when aligned right. It always
        // sits at the top of the box.
        const QImage scaled = image.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        int ix = rect.left();
        if (e.alignment & Qt::AlignRight)
            ix = rect.left() + rect.width() - scaled.width();
        else if (e.alignment & Qt::AlignHCenter)
            ix = rect.left() + (rect.width() - scaled.width()) / 2;
        painter->drawImage(ix, rect.top(), scaled);
        break;
    }
    }
    painter->restore();
}
