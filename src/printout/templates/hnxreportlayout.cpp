#include "hnxreportlayout.h"

#include "hnxreporttemplate.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

HNXReportLayout::HNXReportLayout(const HNXReportTemplate &report, const HNXReportData &data)
    : report(report), data(data)
{
}

int HNXReportLayout::px(double millimetres) const
{
    return int(std::lround(millimetres * dotsPerMmX));
}

int HNXReportLayout::py(double millimetres) const
{
    return int(std::lround(millimetres * dotsPerMmY));
}

QFont HNXReportLayout::fontOf(const HNXReportElement &e) const
{
    QFont font(e.fontFamily);
    font.setPointSizeF(qMax(1.0, e.fontSize));
    font.setBold(e.bold);
    font.setItalic(e.italic);
    return font;
}

int HNXReportLayout::textHeight(QPainter *painter, const HNXReportElement &e, const QString &text) const
{
    painter->save();
    painter->setFont(fontOf(e));
    const QRect r =
        painter->boundingRect(QRect(0, 0, qMax(1, px(e.width)), 1000000), e.alignment | Qt::TextWordWrap, text);
    painter->restore();
    return r.height();
}

int HNXReportLayout::bandHeight(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row) const
{
    int height = py(band.height);
    for (const HNXReportElement &e : band.elements) {
        if (!data.holds(e.when, row))
            continue;
        int bottom = py(e.y + e.height);
        if (e.kind == HNXReportElement::Line)
            bottom = py(qMax(e.y, e.y2));
        else if (e.kind == HNXReportElement::Text && e.stretch)
            bottom = qMax(bottom, py(e.y) + textHeight(painter, e, data.expand(e.text, row).trimmed()));
        height = qMax(height, bottom);
    }
    return height;
}

int HNXReportLayout::paginate(QPainter *painter, const QSize &paperSize, const QPoint &paperOffset)
{
    const QPaintDevice *device = painter->device();
    dotsPerMmX = device->logicalDpiX() / 25.4;
    dotsPerMmY = device->logicalDpiY() / 25.4;
    const int left = px(report.margins.left()) - paperOffset.x();
    const int top = py(report.margins.top()) - paperOffset.y();
    const int right = paperSize.width() - paperOffset.x() - px(report.margins.right());
    const int bottom = paperSize.height() - paperOffset.y() - py(report.margins.bottom());
    area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));

    // Page header and footer are measured without a page number; their growth is rare.
    data.variables.insert(QStringLiteral("page"), QStringLiteral("1"));
    data.variables.insert(QStringLiteral("pages"), QStringLiteral("1"));
    const HNXReportData::Row none;
    headerHeight = report.hasPageHeader ? bandHeight(painter, report.pageHeader, none) : 0;
    footerHeight = report.hasPageFooter ? bandHeight(painter, report.pageFooter, none) : 0;
    const int bodyTop = area.top() + headerHeight;
    const int bodyBottom = area.bottom() + 1 - footerHeight;

    pages.clear();
    pages.append(QVector<PlacedBand>());
    int y = bodyTop;
    auto place = [&](const HNXReportBand &band, const HNXReportData::Row &row, int keepWith) {
        const int height = bandHeight(painter, band, row);
        // A band that does not fit starts a new page, unless the page is still empty (a band
        // higher than the page is cut instead of pushing pages forever).
        if (y + height + keepWith > bodyBottom && !pages.last().isEmpty()) {
            pages.append(QVector<PlacedBand>());
            y = bodyTop;
        }
        pages.last().append(PlacedBand{&band, row, y, height});
        y += height;
    };
    for (const HNXReportSection &section : report.sections) {
        if (!data.holds(section.when, none))
            continue;
        if (section.query.isEmpty()) {
            if (data.holds(section.band.when, none))
                place(section.band, none, 0);
            continue;
        }
        const HNXReportTable *table = data.table(section.query);
        if (!table || table->rows.isEmpty())
            continue;
        bool headerPending = section.hasHeader && data.holds(section.header.when, HNXReportData::Row{table, 0});
        for (int i = 0; i < table->rows.size(); ++i) {
            const HNXReportData::Row row{table, i};
            if (!data.holds(section.band.when, row))
                continue;
            if (headerPending) {
                // The heading stays with the first row below it.
                place(section.header, row, bandHeight(painter, section.band, row));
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
    data.variables.insert(QStringLiteral("page"), QString::number(page + 1));
    data.variables.insert(QStringLiteral("pages"), QString::number(pages.size()));
    const HNXReportData::Row none;
    if (report.hasPageHeader)
        paintBand(painter, report.pageHeader, none, area.top(), headerHeight);
    for (const PlacedBand &placed : pages.at(page))
        paintBand(painter, *placed.band, placed.row, placed.y, placed.height);
    if (report.hasPageFooter)
        paintBand(painter, report.pageFooter, none, area.bottom() + 1 - footerHeight, footerHeight);
}

void HNXReportLayout::paintBand(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row, int y,
                                int height)
{
    painter->save();
    painter->setClipRect(QRect(area.left(), y, area.width(), height), Qt::ReplaceClip);
    for (const HNXReportElement &e : band.elements)
        if (data.holds(e.when, row))
            paintElement(painter, e, row, y);
    painter->restore();
}

void HNXReportLayout::paintElement(QPainter *painter, const HNXReportElement &e, const HNXReportData::Row &row, int top)
{
    const int x = area.left() + px(e.x);
    const int y = top + py(e.y);
    painter->save();
    QPen pen(Qt::black);
    pen.setWidthF(qMax(1.0, e.penWidth * dotsPerMmX));
    switch (e.kind) {
    case HNXReportElement::Line:
        painter->setPen(pen);
        painter->drawLine(x, y, area.left() + px(e.x2), top + py(e.y2));
        break;
    case HNXReportElement::Rect: {
        const QRect rect(x, y, px(e.width), py(e.height));
        painter->setPen(e.border ? pen : QPen(Qt::NoPen));
        painter->setBrush(e.fillColor.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(e.fillColor)));
        painter->drawRect(rect);
        break;
    }
    case HNXReportElement::Text: {
        const QString text = data.expand(e.text, row).trimmed();
        int height = py(e.height);
        if (e.stretch)
            height = qMax(height, textHeight(painter, e, text));
        const QRect rect(x, y, px(e.width), height);
        if (!e.fillColor.isEmpty())
            painter->fillRect(rect, QColor(e.fillColor));
        if (e.border) {
            painter->setPen(pen);
            painter->drawRect(rect);
        }
        painter->setPen(Qt::black);
        painter->setFont(fontOf(e));
        painter->drawText(rect, e.alignment | Qt::TextWordWrap, text);
        break;
    }
    case HNXReportElement::Image: {
        const int id = data.expand(e.imageId, row).trimmed().toInt();
        if (id <= 0 || !imageReader)
            break;
        const QImage image = imageReader(id);
        if (image.isNull())
            break;
        const QSize box(px(e.width), py(e.height));
        const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        int ix = x;
        if (e.alignment & Qt::AlignRight)
            ix = x + box.width() - scaled.width();
        else if (e.alignment & Qt::AlignHCenter)
            ix = x + (box.width() - scaled.width()) / 2;
        painter->drawImage(ix, y, scaled);
        break;
    }
    }
    painter->restore();
}
