#pragma once

#include "hnxreportdata.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <functional>

class HNXReportTemplate;
struct HNXReportBand;
struct HNXReportElement;
class QPainter;
class QTextLayout;

// Places the bands of a template run on pages and paints them. Works in the device pixels of
// the painter it is given; the template's millimetres are converted by the device's resolution.
//
// A text that stretches grows with its content and pushes down what stands below it in the band
// (the elements under it that share some of its width, and the band's own end). A band that does
// not fit on the rest of a page goes on on the next: a short one moves there whole, a tall one is
// split between two lines of its texts, so nothing is cut or printed over the page footer.
class HNXReportLayout
{
public:
    HNXReportLayout(const HNXReportTemplate &report, const HNXReportData &data);

    // Lays the body out on pages whose paper starts at paperOffset (the device's origin lies that
    // far inside the paper) and has paperSize; returns the number of pages (at least 1).
    int paginate(QPainter *painter, const QSize &paperSize, const QPoint &paperOffset);
    int pageCount() const { return pages.size(); }
    // Paints one page (0-based) of the last paginate on the painter.
    void paintPage(QPainter *painter, int page);
    // The body of the pages: between the page header and the page footer.
    int bodyTop() const { return top; }
    int bodyBottom() const { return bottom; }

    // Reads a picture of the diary by its id for image elements; unset: images are left out.
    std::function<QImage(int)> imageReader;

private:
    // One element of a band as laid out for one row, in pixels from the band's top left.
    struct Box {
        const HNXReportElement *element = nullptr;
        QString text;
        QRect rect;
        QVector<QPair<int, int>> lines; // a text's lines: top and bottom
    };
    struct BandLayout {
        QVector<Box> boxes;
        int height = 0;
        // The lowest place at or above limit where the band may be cut without cutting a line
        // of text or a picture; from when no such place lies below it.
        int breakAt(int from, int limit) const;
    };
    // A band, or the part of it between offset and offset + height, placed at y of a page.
    struct PlacedBand {
        const HNXReportBand *band = nullptr;
        HNXReportData::Row row;
        int y = 0;
        int offset = 0;
        int height = 0;
    };

    int px(double millimetres) const;
    int py(double millimetres) const;
    QFont fontOf(const HNXReportElement &e) const;
    // Lays the text out in the element's width; returns its height and the lines' extents.
    int layoutText(QPainter *painter, const HNXReportElement &e, const QString &text, QTextLayout *layout,
                   QVector<QPair<int, int>> *lines) const;
    BandLayout layoutBand(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row) const;
    void paintBand(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row, int y, int offset,
                   int height);
    // Paints the box with the band's top at y0; of a text only the lines that begin between from
    // and to (band coordinates) are drawn.
    void paintBox(QPainter *painter, const Box &box, int x0, int y0, int from, int to);

    const HNXReportTemplate &report;
    HNXReportData data;
    double dotsPerMmX = 1;
    double dotsPerMmY = 1;
    QRect area; // inside the margins, in device pixels
    int headerHeight = 0;
    int footerHeight = 0;
    int top = 0;
    int bottom = 0;
    QVector<QVector<PlacedBand>> pages;
};
