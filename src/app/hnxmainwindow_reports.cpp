// Report templates: the project data sheet on the printer, as PDF or in the preview window, and
// the printing of a template the user picks.

#include "cmfprintout.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxoutputselectdialog.h"
#include "hnxpaths.h"
#include "hnxprojectdatawidget.h"
#include "hnxprompt.h"
#include "hnxreport.h"
#include "hnxsettingkeys.h"
#include "hnxshowfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Applied to printer and preview window runs. The PDF run does not set it.
const int ReportResolution = 300;

QString templateFilter()
{
    return HNXMainWindow::tr("Berichtsvorlage Dateien (*.xml)");
}

// The check run of every template run; a faulty template is reported and not output.
bool checkReport(HNXReport &report, const QString &templateFile)
{
    // The template and language must be set before the run. The run to the preview serves as the
    // test: if it fails, the report's own error text is shown and the caller gets false, before
    // any printer, window or PDF is involved.
    report.setReportFile(templateFile);
    report.setCurrentLanguage(HNXReport::defaultLanguage());
    if (report.runReportToPreview())
        return true;
    HNXPrompt::critical(nullptr, HNXMainWindow::tr("Fehler bei Berichtsvorlage"), report.lastErrorMsg());
    return false;
}

} // namespace

void HNXMainWindow::setupReports()
{
    connect(projectDataWidget, &HNXProjectDataWidget::si_printProjectdata, this, &HNXMainWindow::sl_ProjectdataPreview);
}

// Checks and prints with the same report object, so the template set by checkReport is the one
// that goes out. Returns false if the template is faulty or the print run fails.
bool HNXMainWindow::runReportToPrinter(const QString &templateFile)
{
    HNXReport report;
    if (!checkReport(report, templateFile))
        return false;
    report.setPrintResolution(ReportResolution);
    return report.runReportToPrinter(1);
}

bool HNXMainWindow::runReportToPreviewWindow(const QString &templateFile)
{
    HNXReport report;
    // Set ahead of the check here, so that the check run already works at this resolution. The
    // printer run sets it only after its check.
    report.setPrintResolution(ReportResolution);
    if (!checkReport(report, templateFile))
        return false;
    return report.runReportToPreviewWindow(tr("Bericht erstellen"));
}

// pdfPath works both ways: on entry it holds the path suggested in the save dialog, on success it
// receives the path really written. It stays unchanged when the method returns false, and may be
// null if the caller needs neither.
bool HNXMainWindow::runReportToPdfFile(const QString &templateFile, QString *pdfPath)
{
    if (templateFile.isEmpty())
        return false;
    HNXReport report;
    if (!checkReport(report, templateFile))
        return false;
    // Asked only after the template has passed its check, so nobody picks a file name for a report
    // that cannot be made.
    QString file = HNXPrompt::getSaveFileName(nullptr, tr("Speichern als PDF-Dokument"), pdfPath ? *pdfPath : QString(),
                                              tr("Pdf files (*.pdf)"));
    if (file.isEmpty())
        return false;
    // The comparison ignores case and looks at the last suffix only: "Blatt.PDF" stays as it is,
    // while "Blatt.v2" becomes "Blatt.v2.pdf".
    if (QFileInfo(file).suffix().toLower() != QLatin1String("pdf"))
        file += QStringLiteral(".pdf");
    // A file that could not be written was reported by the printout; nothing is opened then.
    if (!report.runReportToPDF(file))
        return false;
    HNXShowFile::open(file);
    if (pdfPath)
        *pdfPath = file;
    return true;
}

// Returns the configured template if it exists as a file, otherwise warns and lets the user pick
// one. An empty result means the user cancelled, and callers must stop then.
QString HNXMainWindow::projectDataTemplate()
{
    // The file name setting names a file inside the template folder, never a path elsewhere.
    const QString name = QFileInfo(HNXSettingKeys::stdProjectDataRep.toString()).fileName();
    // With an empty name this path is just the folder with a slash, which is why the name is
    // tested as well before the path is used.
    const QString path = QStringLiteral("%1/%2").arg(HNXSettingKeys::stdReportDir.toString(), name);
    if (!name.isEmpty() && QFileInfo(path).isFile())
        return path;
    HNXPrompt::warning(nullptr, tr("Fehler beim Öffnen der Berichtsvorlage"),
                       tr("Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.")
                           .arg(QDir::toNativeSeparators(path)));
    const QString chosen =
        HNXPrompt::getOpenFileName(this, tr("Berichtsvorlage auswählen"), HNXPaths::programDir(), templateFilter());
    if (chosen.isEmpty())
        return QString();
    // Only the folder is remembered. The file name setting keeps its value, and the chosen file is
    // returned directly for this run.
    HNXSettingKeys::stdReportDir.setValue(QFileInfo(chosen).absolutePath());
    return chosen;
}

void HNXMainWindow::on_actionProjektdatenblatt_triggered()
{
    HNXOutputSelectDialog output(this);
    if (!output.exec())
        return;
    const QString templateFile = projectDataTemplate();
    if (templateFile.isEmpty())
        return;
    // 1 stands for PDF in the dialog. Printing needs none of the folder handling below and ends
    // here.
    if (output.selectedOutput != 1) {
        runReportToPrinter(templateFile);
        return;
    }
    // A diary that was never saved has no path, so the start folder is empty and the documents
    // folder is tried next, then the home folder.
    QString startFolder = document->filepath().isEmpty() ? QString() : QFileInfo(document->filepath()).absolutePath();
    if (startFolder.isEmpty()) {
        startFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir())
            startFolder = QDir::homePath();
    }
    // A folder remembered from an earlier PDF takes precedence over the start folder worked out
    // above.
    const QString folder =
        HNXSettingKeys::stdProjectDataPDFDir.exists() ? HNXSettingKeys::stdProjectDataPDFDir.toString() : startFolder;
    QString path =
        folder + QLatin1Char('/') + CMfPrintout::suggestedFileName(projectName(), tr(" Projektdatenblatt.pdf"));
    // path now holds the file the user chose, so its folder becomes the next suggestion. After a
    // cancel or a failed run the old setting stays.
    if (runReportToPdfFile(templateFile, &path))
        HNXSettingKeys::stdProjectDataPDFDir.setValue(QFileInfo(path).absolutePath());
}

void HNXMainWindow::sl_ProjectdataPreview()
{
    const QString templateFile = projectDataTemplate();
    if (!templateFile.isEmpty())
        runReportToPreviewWindow(templateFile);
}

void HNXMainWindow::on_actionEigene_Berichte_triggered()
{
    const QString file = HNXPrompt::getOpenFileName(this, tr("Berichtsvorlage auswählen"),
                                                    HNXSettingKeys::userReportDir.toString(), templateFilter());
    if (file.isEmpty())
        return;
    // Remembered before the run, so the next file dialog opens in this folder even if the template
    // turns out to be faulty.
    HNXSettingKeys::userReportDir.setValue(QFileInfo(file).absolutePath());
    runReportToPrinter(file);
}
