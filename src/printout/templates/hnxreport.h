#pragma once

#include "hnxreportdata.h"
#include "hnxreporttemplate.h"

#include <QObject>
#include <QString>

// One run of a report template of the program's own format (docs/report-templates.md) over the
// open diary: set the template file and the language, make the check run, then send the result
// to a PDF file, the printer or the preview window. Errors of the template (missing file, bad
// XML, a failing or writing query) are kept as a message for the user.
class HNXReport : public QObject
{
    Q_OBJECT

public:
    explicit HNXReport(QObject *parent = nullptr);
    ~HNXReport() override;

    void setReportFile(const QString &fileName);
    QString reportFile() const { return m_fileName; }
    // Two-letter language; texts with <tr lang="..."> are taken in it.
    void setCurrentLanguage(const QString &language);
    // Resolution of a printer run in dots per inch (0: the printouts' own).
    void setPrintResolution(int dpi);

    // The check run: reads the template, runs its queries and lays the pages out in memory.
    // False (and hasError) when any of it fails; nothing is output.
    bool runReportToPreview();
    // Writes the pages into a PDF file (without asking); runs the check first when needed.
    bool runReportToPDF(const QString &fileName);
    // Prints after the user's print dialog.
    bool runReportToPrinter(int copies);
    // Shows the pages in the printouts' preview window under the given title.
    bool runReportToPreviewWindow(const QString &windowTitle);

    bool hasError() const { return !m_error.isEmpty(); }
    QString lastErrorMsg() const { return m_error; }
    // Pages of the last check run.
    int pageCount() const { return m_pageCount; }

    // The language of the default locale in two letters ("de").
    static QString defaultLanguage();

private:
    bool output(int mode, const QString &fileName, int copies, const QString &windowTitle);

    QString m_fileName;
    QString m_language;
    int m_resolution = 0;
    bool m_checked = false;
    int m_pageCount = 0;
    QString m_error;
    HNXReportTemplate m_template;
    HNXReportData m_data;
};
