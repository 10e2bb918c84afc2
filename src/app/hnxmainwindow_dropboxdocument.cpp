// The Dropbox steps of the document commands: a registered diary is synchronised before it is
// opened, checked for a changed Dropbox copy before it is saved, copied into the Dropbox folder
// after the save (with its master-data file for the mobile app), and the registered diaries that
// changed are offered a pass when the window closes.

#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxmasterdatafile.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxsettingkeys.h"
#include "hnxsyncfilecopy.h"

#include <QDir>
#include <QFileInfo>

namespace
{

} // namespace

// Returns the app folder after checking that it exists, or an empty string once the user has been
// told why. Callers therefore test for empty and need no message of their own. fileLabel is used
// just for the text.
QString HNXMainWindow::existingAppFolderFor(const QString &fileLabel)
{
    QString main;
    if (dropboxFolder(&main) != 0) {
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.").arg(fileLabel));
        return QString();
    }
    const QString appFolder = appFolderOf(main);
    // appFolderOf merely joins names, so the subfolder may be missing although the Dropbox folder
    // was found.
    if (!QFileInfo(appFolder).isDir()) {
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Der Unterordner '%1' exisitiert nicht in Ihrem Dropbox-Ordner %2.\nDie "
                               "Synchronisation konnte nicht durchgeführt werden.")
                                .arg(native(QLatin1String(DropboxAppFolder)), native(main)));
        return QString();
    }
    return appFolder;
}

// First half of a save, to be followed by finishDropboxSave with the same copy path and choice.
// *choice is 0 without a decision, 1 to keep the local changes and 2 to keep the Dropbox version.
// False means there is no usable app folder; *dropboxCopy is then left unset.
bool HNXMainWindow::prepareDropboxSave(const QString &path, QString *dropboxCopy, int *choice)
{
    *choice = 0;
    // A notice only: the save goes on whatever the user does with it.
    if (document->isStructureExtended())
        HNXPrompt::warning(
            this, tr("Dropbox Synchronisation"),
            tr("Sie speichern ein Dokument, dessen Struktur erweitert wurde.\nFür dieses Dokument ist die "
               "Synchronisation mit einem mobilen Endgerät eingeschaltet.\nUm eine fehlerfreie "
               "Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste "
               "Version der Merkfolio-App installieren!\n"));
    const QString appFolder = existingAppFolderFor(QFileInfo(path).fileName());
    if (appFolder.isEmpty())
        return false;
    *dropboxCopy = dropboxCopyPath(appFolder, path);
    const QDateTime copyTime = syncFileTime(QFileInfo(*dropboxCopy));
    const QDateTime last = lastSyncTime(path);
    // A conflict is a copy whose time differs from the last synchronisation. If that was 10:00:00
    // and the copy now has 10:20:00, somebody else wrote it in between. Without a stored time
    // there is nothing to compare with and no question is asked.
    if (last.isValid() && last != copyTime) {
        const QFileInfo local(path);
        // The button index is shifted by one for *choice: 0 becomes 1 and 1 becomes 2, so that 0
        // can stand for no decision.
        const int answer = HNXPrompt::custom(
            this, QMessageBox::Warning, tr("Dropbox Synchronisation"),
            tr("Die Datei im Dropbox-Ordner wurde während der Bearbeitung der lokalen Datei geändert.\n") +
                tr("Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu "
                   "beheben:\n\n1. Das von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.\n  Die "
                   "Dropbox-Version wird dann unter \n  %1\n  gesichert.\n\n2. Die Dropbox-Version des Dokuments wird "
                   "zur aktuellen Dokument-Version.\n  Ihre Änderungen werden dann unter \n  %2\n  gesichert.\n")
                    .arg(conflictBackupPath(local.absolutePath(), local.fileName()),
                         native(HNXDiaryWriter::backupPath(path, 0))),
            {tr("Aktuelle Änderungen behalten"), tr("Dropbox-Version behalten")}, 0, -1);
        *choice = answer == 0 ? 1 : answer == 1 ? 2 : 0;
    }
    return true;
}

// Second half, called when the local file has been saved. Choice 2 brings the Dropbox version over
// the local file, choices 0 and 1 send the local file to Dropbox. Returns 2 if the diary closed
// for choice 2 could not be opened again, otherwise 0, also after a copy failure that was reported
// here.
int HNXMainWindow::finishDropboxSave(const QString &path, const QString &dropboxCopy, int choice)
{
    const QFileInfo local(path);
    const QString fileName = local.fileName();
    if (choice == 2) {
        // The saved local changes are kept as backup 0 before the Dropbox version replaces them,
        // also when no backups are configured: the conflict box promised them there.
        const QString kept = HNXDiaryWriter::backupPath(path, 0);
        // With 0 configured backups the local version is copied to backup 0 by this method; with 1
        // or more that extra copy is skipped.
        const bool keepByHand = HNXSettingKeys::numberOfBackups.toInt() < 1;
        // The document has to be closed before its file is replaced. If closing fails, nothing has
        // been copied yet and both versions are still in place.
        if (!closeDocument(false)) {
            HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                                tr("Fehler beim Schließen des Dokuments.\nDie Dropbox-Datei %1 konnte nicht in den "
                                   "Ordner\n%2\nkopiert werden.")
                                    .arg(fileName, native(local.absolutePath())));
            return 0;
        }
        const bool keptByHand = keepByHand && HNXSyncFileCopy::copy(path, kept);
        // The order protects the local changes: when the copy to backup 0 was needed and failed,
        // the condition is already true and copyFromDropbox is not called. Without the need for
        // it, the result depends on copyFromDropbox alone.
        if ((keepByHand && !keptByHand) || copyFromDropbox(dropboxCopy, path, false) != 0) {
            HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                                tr("Die Dropbox Synchronisation ist fehlgeschlagen.\nDie Dropbox-Datei %1 konnte nicht "
                                   "in den Ordner\n%2\nkopiert werden.")
                                    .arg(fileName, native(path)));
        } else {
            HNXPrompt::information(
                this, tr("Datei Backup"),
                tr("Von der Datei\n%1\n wurde eine Sicherungskopie erstellt unter\n%2.").arg(fileName, native(kept)));
        }
        // Reached after a failed copy as well, because the document was closed above and the user
        // should get the diary back, in whichever version now lies at path.
        bool showError = true;
        if (!document->open(path, &showError)) {
            HNXPrompt::critical(this, tr("Dateifehler"),
                                tr("Fehler beim Öffnen des Dokuments\n%1\n.\n").arg(native(path)));
            return 2;
        }
        return 0;
    }
    // Has to come before copyToDropbox, which writes to the very file that is backed up here.
    if (choice == 1) {
        const QString backup = conflictBackupPath(local.absolutePath(), fileName);
        QString why;
        if (HNXSyncFileCopy::copy(dropboxCopy, backup, nullptr, &why))
            HNXPrompt::information(this, tr("Backup der Dropbox-Datei"),
                                   tr("Von der Dropbox-Datei\n%1\nwurde eine Sicherungskopie erstellt unter\n%2.")
                                       .arg(native(dropboxCopy), backup));
        else
            HNXPrompt::critical(this, tr("Backup der Dropbox-Datei"),
                                tr("Das Backup der Dropbox-Datei ist fehlgeschlagen.\nDie Datei\n%1\nkonte nicht "
                                   "nach\n%2\nkopiert werden.")
                                        .arg(native(dropboxCopy), backup) +
                                    (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
    }
    // Choice 2 has returned above, so the Dropbox version the user wanted to keep is not
    // overwritten here.
    if (copyToDropbox(path, dropboxCopy, false) != 0)
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Die Dropbox Synchronisation ist fehlgeschlagen.\nDas Dokument %1 konnte nicht in den "
                               "Dropbox Ordner\n%2\nkopiert werden.")
                                .arg(fileName, native(dropboxCopy)));
    return 0;
}

// Writes the master-data file beside the diary copies in the app folder, if any master data
// changed since the flags were last reset.
void HNXMainWindow::writeDropboxMasterData()
{
    // Tested first, so that an unchanged diary costs no file and cannot cause a question about the
    // Dropbox folder.
    if (!document->masterDataChanged.any())
        return;
    QString appFolder;
    if (dropboxAppFolder(&appFolder) != 0)
        return;
    const QString target = native(appFolder + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(document->filepath()));
    QString error;
    QString kept;
    // The flags are reset after a successful write and not before, so a failed one is tried again
    // at the next call.
    if (HNXMasterDataFile::write(document, target, &error, &kept, HNXMasterDataFile::Place::SharedFolder))
        document->resetMasterDataChanged();
    else
        HNXPrompt::critical(this, tr("Dateifehler"), error);
    // Shown independently of success: there can be something to tell even when the file was
    // written.
    if (!kept.isEmpty())
        HNXPrompt::warning(this, tr("Dropbox Synchronisation"), kept);
}

// Runs before the document is opened, since the pass can replace the local file. The returned
// folder is meant for importPendingDropboxFiles afterwards; it is empty for an unregistered diary
// or a missing folder, which that method takes as nothing to do.
QString HNXMainWindow::dropboxStepBeforeOpen(const QString &path)
{
    if (!isInSyncFileList(path))
        return QString();
    const QString appFolder = existingAppFolderFor(native(path));
    if (appFolder.isEmpty())
        return QString();
    const int code = syncFile(path, appFolder);
    // These four results end the registration; others, such as -5, leave it in place.
    // firstImportFromExchangeFile tests the same four, so a change belongs in both places.
    if (code == -6 || code == -4 || code == -3 || code == -2)
        removeFromSyncFileList(path);
    return appFolder;
}

// Needs the diary opened already, because the exchange files are looked up for the current
// document. True means that files were handed to the import, not that each of them brought new
// data; callers use it to decide on a save.
bool HNXMainWindow::importPendingDropboxFiles(const QString &appFolder)
{
    if (appFolder.isEmpty() || !document->isValid())
        return false;
    HNXReportSynchronisation sync(document);
    const QStringList pending = sync.pendingExchangeFiles(appFolder);
    if (pending.isEmpty()) {
        // Files an earlier pass stopped are named at every pass, also when nothing else came.
        sync.tellStoppedExchangeFiles(appFolder);
        return false;
    }
    importReportExchangeFiles(pending);
    return true;
}

// The two actions are opposites, so exactly one of them is enabled after the call.
void HNXMainWindow::setDropboxActions(bool registered)
{
    ui.actionStartDropboxSync->setEnabled(!registered);
    ui.actionStopDropboxSync->setEnabled(registered);
}

void HNXMainWindow::offerDropboxPassAtClose()
{
    // Can itself ask for the Dropbox folder if that is no longer found.
    const QStringList changed = filesNeedingDropboxSync();
    if (changed.isEmpty())
        return;
    QString text = tr("Für folgende Dateien liegen neue Versionen vor:\n\n");
    for (const QString &path : changed)
        text += native(path) + QLatin1Char('\n');
    text += tr("\nDropbox-Synchronisation jetzt starten?\n");
    // The collected paths serve the question only. syncAllFiles receives no list and makes its own
    // way through the diaries.
    if (HNXPrompt::custom(this, QMessageBox::Question, tr("Dropbox Synchronisation"), text,
                          {tr("Dropbox-Synchronisation starten"), tr("Abbrechen")}, 0, 1) == 0)
        syncAllFiles();
}
