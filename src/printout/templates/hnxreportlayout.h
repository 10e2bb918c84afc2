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

// Places the bands of a template run on pages and paints them. Works in the device pixels of
// the painter it is given; the template's millimetres are converted by the device's resolution.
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

    // Reads a picture of the diary by its id for image elements; unset: images are left out.
    std::function<QImage(int)> imageReader;

private:
    struct PlacedBand {
        const HNXReportBand *band = nullptr;
        HNXReportData::Row row;
        int y = 0;
        int height = 0;
    };

    int px(double millimetres) const;
    int py(double millimetres) const;
    QFont fontOf(const HNXReportElement &e) const;
    int textHeight(QPainter *painter, const HNXReportElement &e, const QString &text) const;
    int bandHeight(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row) const;
    void paintBand(QPainter *painter, const HNXReportBand &band, const HNXReportData::Row &row, int y, int height);
    void paintElement(QPainter *painter, const HNXReportElement &e, const HNXReportData::Row &row, int top);

    const HNXReportTemplate &report;
    HNXReportData data;
    double dotsPerMmX = 1;
    double dotsPerMmY = 1;
    QRect area; // inside the margins, in device pixels
    int headerHeight = 0;
    int footerHeight = 0;
    QVector<QVector<PlacedBand>> pages;
};
