/*
 * Runs a report template in two stages: a check run loads the template, reads its data and counts
 * the pages, then the output stage draws from that same template and data. The setters for file
 * and language discard the check, so the next output repeats it.
 */
#include "hnxreport.h"

#include "hnxdocument.h"
#include "hnxreportlayout.h"
#include "hnxreportprintout.h"

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>

namespace
{
// Resolution of the check run's layout when no print resolution is set.
constexpr int CheckResolution = 300;
} // namespace

HNXReport::HNXReport(QObject *parent) : QObject(parent), m_language(defaultLanguage()) {}

HNXReport::~HNXReport() = default;

QString HNXReport::defaultLanguage()
{
    // The locale name "de_DE" gives "de"; the C locale gives just "C".
    return QLocale().name().left(2);
}

void HNXReport::setReportFile(const QString &fileName)
{
    m_fileName = fileName;
    m_checked = false;
}

void HNXReport::setCurrentLanguage(const QString &language)
{
    m_language = language;
    m_checked = false;
}

void HNXReport::setPrintResolution(int dpi)
{
    // The check stays valid, since output() builds a new layout and hands this value to the
    // printout.
    m_resolution = dpi;
}

bool HNXReport::runReportToPreview()
{
    // Cleared first, so that a failed load or query leaves no earlier success behind and output()
    // tries again.
    m_checked = false;
    m_pageCount = 0;
    m_error.clear();
    if (!m_template.load(m_fileName, m_language, &m_error))
        return false;
    if (!m_data.run(m_template, HNXDocument::database(), &m_error))
        return false;

    const int dpi = m_resolution > 0 ? m_resolution : CheckResolution;
    // One pixel is enough: the image only lends the painter its resolution, set in dots per metre,
    // so 300 dpi becomes 11811.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(dpi / 0.0254));
    device.setDotsPerMeterY(int(dpi / 0.0254));
    QPainter painter(&device);
    HNXReportLayout layout(m_template, m_data);
    const QPageLayout page(m_template.pageSize, m_template.orientation, QMarginsF());
    m_pageCount = layout.paginate(&painter, page.fullRectPixels(dpi).size(), QPoint());
    m_checked = true;
    return true;
}

bool HNXReport::output(int mode, const QString &fileName, int copies, const QString &windowTitle)
{
    // After a successful check the data is not read again, so repeated outputs show the same
    // records.
    if (!m_checked && !runReportToPreview())
        return false;
    HNXReportLayout layout(m_template, m_data);
    HNXReportPrintout printout(nullptr, m_template.title, layout);
    printout.pageFormat = m_template.pageSize;
    printout.pageOrientation = m_template.orientation;
    printout.previewTitle = windowTitle;
    return printout.run(mode, fileName, copies, m_resolution);
}

bool HNXReport::runReportToPDF(const QString &fileName)
{
    return output(CMfPrintout::OutputPdf, fileName, 1, QString());
}

bool HNXReport::runReportToPrinter(int copies)
{
    return output(CMfPrintout::OutputPrinter, QString(), copies, QString());
}

bool HNXReport::runReportToPreviewWindow(const QString &windowTitle)
{
    return output(CMfPrintout::OutputPreview, QString(), 1, windowTitle);
}
