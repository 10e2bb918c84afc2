// The successor diary: the master data of the open diary copied into a new file that continues
// the project, the notice that suggests it for a large diary, and the dialog of its size limit.

#include "hnxdocument.h"
#include "hnxfilesizeconfigdialog.h"
#include "hnxfilesizedialog.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxsizes.h"
#include "hnxsuccessordiary.h"
#include "hnxtablecopy.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The same file, however the two paths spell it.
bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve links and "..", but Qt returns them empty for files that do not
    // exist. A target not yet written is therefore compared by its cleaned absolute path:
    // "/a/../b/x.mf2" equals "/b/x.mf2".
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}
} // namespace

// Copies from the open diary's database into target. With asText the values are copied as text,
// otherwise they keep their types.
bool HNXMainWindow::copyTableData(QSqlDatabase target, QString table, QString condition, bool asText)
{
    const HNXTableCopy::Result result = HNXTableCopy::copyTable(
        HNXDocument::database(), target, table, condition, asText ? HNXTableCopy::AsText : HNXTableCopy::KeepTypes);
    // A failure without an error text shows no box, so the caller has to look at the return value.
    if (!result.ok && !result.error.isEmpty())
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), result.error);
    return result.ok;
}

// Writes into a database the caller has already opened. The export command uses writeFile with a
// path instead, and both report through the same method.
bool HNXMainWindow::writeSuccessorDatabase(QSqlDatabase target)
{
    return reportSuccessorOutcome(HNXSuccessorDiary::write(document, target));
}

// Turns the outcome into message boxes and returns whether it succeeded. The notice about kept
// files does not depend on the failure, so it can also appear after a success.
bool HNXMainWindow::reportSuccessorOutcome(const HNXSuccessorDiary::Outcome &outcome)
{
    // As Save As tells it: what lay beside the replaced file has been kept aside, and where.
    if (!outcome.kept.isEmpty())
        HNXPrompt::warning(this, tr("Stammdaten Export"), outcome.kept);
    if (outcome.failure == HNXSuccessorDiary::TargetRefused)
        HNXPrompt::critical(this, tr("Fehler"), outcome.error);
    else if (outcome.failure == HNXSuccessorDiary::SqlFailure)
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), outcome.error);
    else if (outcome.failure == HNXSuccessorDiary::ExportFailure)
        HNXPrompt::critical(this, tr("Fehler"), tr("Export-Datenbank konnte nicht erstellt werden!"));
    return outcome.ok();
}

// found tells "never exported" apart from a stored path that happens to be empty. It is written
// without a check and must not be null.
QString HNXMainWindow::exportedToPath(bool *found)
{
    *found = document->hasExportedTo();
    return *found ? document->exportedTo() : QString();
}

void HNXMainWindow::on_actionFileSizeWarning_triggered()
{
    HNXFileSizeConfigDialog dialog(this);
    dialog.exec();
}

// Stays silent for a diary that has switched the notice off or already has a successor.
void HNXMainWindow::showFileSizeNotice(const QString &path)
{
    if (document->noFileSizeWarning() != 0 || document->hasExportedTo())
        return;
    // The integer division drops the fraction, and the limit itself is still allowed: with a limit
    // of 20, a file of 20.9 MB counts as 20 and brings no notice, while 21 MB does.
    const qint64 size = QFileInfo(path).size() / HnxBytesPerMB;
    if (size <= HNXSettingKeys::fileSizeLimit.toInt())
        return;
    HNXFileSizeDialog notice(this, tr("Diese Datei hat eine Größe von %1 MB.\nSie können eine Folgedatei anlegen, "
                                      "indem Sie die Stammdaten exportieren.")
                                       .arg(size));
    notice.exec();
    // The choice is kept in the diary itself, so the diary is saved at once. This happens before a
    // possible export, because both answers can be given in the same dialog.
    if (notice.dontShowAgain) {
        document->setNoFileSizeWarning();
        saveDocument(false, true);
    }
    if (notice.exportChosen)
        on_actionExportMasterData_triggered();
}

// Runs in a fixed order: settle the open entry, make sure the diary has a writable file in the
// current format, ask for the target, write the successor, note it in the old diary and save that,
// then switch to the new file. Each step before the switch can end the command, and the old diary
// then stays open.
void HNXMainWindow::on_actionExportMasterData_triggered()
{
    const QString title = tr("Stammdaten Export");
    if (!document->isValid() || !ui.widgetEntry->actionAskForSubmit())
        return;
    if (document->isSampleProject()) {
        HNXPrompt::warning(this, title, tr("Ein Stammdaten-Export ist für das Musterprojekt nicht möglich."));
        return;
    }
    // An untitled diary has no file to name as the predecessor: it is saved under a name first.
    if (document->isNew()) {
        // Both a refusal and a failed save stop the export. saveDocument returns 0 on success.
        if (HNXPrompt::question(this, tr("Hinweis"),
                                tr("Die Datei wird vor dem Exportieren der Stammdaten gespeichert!\nExport der "
                                   "Stammdaten fortsetzen?"),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes ||
            saveDocument(false, true) != 0)
            return;
    }
    // Read only after the untitled case, because such a diary has no path until it is saved.
    const QString path = document->filepath();
    // The old diary must be writable too, since the path of its successor is stored in it at the
    // end.
    if (!QFileInfo(path).isWritable()) {
        HNXPrompt::warning(this, title,
                           tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda die "
                              "Datei %1 schreibgeschützt ist.")
                               .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Reports of the mobile app that wait in the app folder belong to this diary, not to its successor.
    const bool dropboxSynchronised = isInSyncFileList(path);
    // Kept for the format change below, which also has to bring the Dropbox master data up to
    // date.
    if (dropboxSynchronised) {
        QString dropbox;
        if (dropboxFolder(&dropbox) == 0 && QFileInfo(appFolderOf(dropbox)).isDir())
            importPendingDropboxFiles(appFolderOf(dropbox));
    }

    if (document->olderFileFormat()) {
        if (HNXPrompt::warning(this, title,
                               tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm den Stammdaten "
                                  "Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                                  "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                                  "bearbeiten.\n\nVorgang fortsetzen?"),
                               QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        // The mark is cleared before saving, so that save() works with the current format. If
        // saving fails it is set again, as the file on disk is then still the old one.
        document->setOlderFileFormat(false);
        const int result = document->save(QString());
        // Only result 2 gets a message here. Any other result than 0 ends the export as well, but
        // without a box.
        if (result == 2)
            HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        if (result != 0) {
            document->setOlderFileFormat(true);
            return;
        }
        // This save went straight to the document and not through saveDocument, so the flag is
        // reset by hand. Otherwise the question about unsaved changes further down would appear
        // for a diary just saved.
        g_documentModified = false;
        if (dropboxSynchronised)
            writeDropboxMasterData();
    }

    bool found = false;
    const QString earlier = exportedToPath(&found);
    // An earlier export does not forbid a second one. If the user agrees, the new target replaces
    // the stored path.
    if (found && HNXPrompt::question(this, tr("Hinweis"),
                                     tr("Die Stammdaten dieser Datei wurden bereits exportiert nach %0.\nExport der "
                                        "Stammdaten fortsetzen?")
                                         .replace(QLatin1String("%0"), QDir::toNativeSeparators(earlier)),
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (g_documentModified &&
        HNXPrompt::question(this, tr("Hinweis"),
                            tr("Die Datei wird vor dem Exportieren der Stammdaten gespeichert!\nExport der Stammdaten "
                               "fortsetzen?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    const QString target =
        HNXPrompt::getSaveFileName(this, title, QFileInfo(path).absolutePath(), tr("Merkfolio (*.mf2)"));
    if (target.isEmpty())
        return;
    // The successor is a new file written from the open diary, so writing it over that same diary
    // would destroy its own source.
    if (sameFile(target, path)) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Sie können nicht in die Originaldatei exportieren!"));
        return;
    }

    // Reports the problem itself, so nothing more is said here. The old diary has not been marked
    // as exported at this point.
    if (!reportSuccessorOutcome(HNXSuccessorDiary::writeFile(document, target)))
        return;

    // Only a successor that reached its place is named in the predecessor.
    if (!document->setExportedTo(target)) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        return;
    }
    // Puts the successor's path into the old file. Without a successful save the program does not
    // move on to the new diary.
    if (saveDocument(false, true) != 0)
        return;

    // Copied now because the document's path changes once the target is opened, and the manual
    // list is still checked against the old path at the end.
    const QString oldPath = document->filepath();
    bool moveDropbox = false;
    if (isInSyncFileList(oldPath) &&
        HNXPrompt::question(this, tr("Dropbox Synchronisation"),
                            tr("Für die Datei\n%1\nist die Dropbox Synchronisation eingeschaltet.\n\nDropbox "
                               "Synchronisation jetzt ausschalten und für Datei \n%2\neinschalten?")
                                .arg(QDir::toNativeSeparators(oldPath), QDir::toNativeSeparators(target)),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // Switched off while the old diary is still open. Switching it on has to wait until the
        // target is the open document.
        disableDropboxSync(true);
        moveDropbox = true;
    }
    closeDocument(false);
    openDocument(target, true, true);
    if (moveDropbox) {
        enableDropboxSync(false);
        setDropboxActions(true);
    }
    // A successor of a diary in the manual synchronisation list is entered there as well.
    if (isInManualSynchList(oldPath))
        addToManualSynchList(target);
}
