// The main window's script runs: the search-hit preview in the print-view dock, the report of
// script errors, and the (hidden) handheld exchange commands.

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxmainwindow.h"
#include "hnxprintpreviewwidget.h"
#include "hnxprompt.h"
#include "hnxscriptenv.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

// Brings a search hit into the editor and renders that one entry as pictures for the print-view
// dock. The search text and its two options go along to the script run.
void HNXMainWindow::slot_dockWidgetSearch_entryClicked(int entry_id, QString searchText, bool caseSensitive,
                                                       bool wholeWord)
{
    if (!document->isValid())
        return;
    // The search delivers an entry id while the editor works with rows. A negative row means the
    // model does not hold this entry, and the click is then ignored.
    const int row = document->modelEntryAll()->rowById(entry_id);
    if (row < 0)
        return;
    // If the pending entry is not settled, the editor must not move to another row, so the hit is
    // not shown either.
    if (!ui.widgetEntry->actionAskForSubmit())
        return;
    // The editor follows the hit as well, so that the report can be changed where it is shown.
    ui.widgetEntry->actionGoto(row, -1);
    // Tells the rest of the program about the row that the editor has just gone to.
    MfEventsController::instance()->post(MfEventType::EntryRowChanged, row);

    setWaitCursor();
    HNXScriptEnv env;
    connect(&env, &HNXScriptEnv::scriptErrorOccured, this, &HNXMainWindow::slot_scriptEnv_scriptErrorOccured);
    QString cut;
    // The message is only stored while the run lasts. A box opened from here would interrupt the
    // run with the wait cursor still set.
    connect(&env, &HNXScriptEnv::previewCut, this, [&cut](const QString &message) { cut = message; });
    QStringList pages;
    // The list with the single id limits the run to the clicked entry. The pictures come back
    // through pages.
    env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, document, {entry_id}, QString(), &pages, searchText,
                 caseSensitive, wholeWord);
    dockPrintPreview->show();
    // The cast gives null if the dock's widget is missing or of another type. The pages are then
    // dropped without a message.
    if (auto *preview = qobject_cast<HNXPrintPreviewWidget *>(dockWidgetPrintPreview))
        preview->setPages(pages);
    restoreCursor();
    // Said once the pages that were made are shown.
    if (!cut.isEmpty())
        HNXPrompt::information(this, tr("Druck-Ansicht"), cut);
}

// Shared by the preview run and both exchange commands. Each of them connects its own local
// HNXScriptEnv, and the connection ends when that object is destroyed.
void HNXMainWindow::slot_scriptEnv_scriptErrorOccured(QString file, int linenumber, QString message)
{
    HNXPrompt::critical(this, tr("Fehler"),
                        tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file).arg(linenumber).arg(message));
}

void HNXMainWindow::on_actionEntryExportPocketPC_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    const int row = currentEntryRowOrWarn();
    if (row < 0)
        return;
    if (HNXPrompt::question(this, tr("Export"),
                            tr("Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC "
                               "Ordner. Fortsetzen?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    // The script run takes the entry's id, not its row, so the row is translated through the model
    // first.
    const int id = document->modelEntryAll()->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
    HNXScriptEnv env;
    connect(&env, &HNXScriptEnv::scriptErrorOccured, this, &HNXMainWindow::slot_scriptEnv_scriptErrorOccured);
    env.runImportExport(1, 2, document, id);
}

void HNXMainWindow::on_actionEntryImportPocketPC_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    HNXScriptEnv env;
    connect(&env, &HNXScriptEnv::scriptErrorOccured, this, &HNXMainWindow::slot_scriptEnv_scriptErrorOccured);
    // Import uses the same call as export with 0 in place of 2, and passes -1 because no existing
    // entry is involved.
    env.runImportExport(1, 0, document, -1);
}
