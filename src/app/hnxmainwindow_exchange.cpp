#include "hnxmainwindow.h"

#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxreportsynchronisation.h"
#include "hnxreportsynchronisationresult.h"
#include "hnxshell.h"

#include <QFileInfo>

namespace
{
// Remembered folder of the exchange files.
constexpr int ReportExchangeFilePurpose = 7;
} // namespace

void HNXMainWindow::importReportExchangeFile(const QString &chosenPath)
{
    QString path = chosenPath;
    if (path.isEmpty())
        path = getOpenFileNameRemembered(this, tr("Austausch-Datei wählen"), QString(), tr("Austauschdatei (*.mfx)"),
                                         nullptr, QFileDialog::Options(), ReportExchangeFilePurpose);
    if (path.isEmpty() || !document || !document->isValid())
        return;
    importReportExchangeFiles({path});
}

void HNXMainWindow::importReportExchangeFiles(const QStringList &paths)
{
    HNXReportSynchronisation sync(document);
    const int imported = sync.importExchangeFiles(paths);
    for (const HNXReportSynchronisationResult *r : sync.results())
        if (r->outcome() == HNXReportSynchronisation::Imported)
            g_documentModified = true;
    sync.showSummary();
    if (imported == 0)
        return;
    updateWindowTitle();
    ui.widgetEntry->actionToFirst();
    ui.widgetEntry->updateGui();
}

void HNXMainWindow::importReportExchangeFolder(const QString &folder)
{
    if (!document || !document->isValid())
        return;
    HNXReportSynchronisation sync(document);
    importReportExchangeFiles(sync.pendingExchangeFiles(folder));
}

void HNXMainWindow::on_actionExchangeReport_triggered()
{
    importReportExchangeFile(QString());
}

void HNXMainWindow::on_actionExchangeReport_2_triggered()
{
    importReportExchangeFile(QString());
}
