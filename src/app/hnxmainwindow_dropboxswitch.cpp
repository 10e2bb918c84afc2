// Switching the open diary's Dropbox synchronisation on and off, the authorisation that lets
// Dropbox create the app folder, and the list and short-help commands.

#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxdropboxauthorization.h"
#include "hnxfiledialogs.h"
#include "hnxhelpers.h"
#include "hnxmainwindow.h"
#include "hnxmasterdatafile.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsizes.h"
#include "hnxsyncfilecopy.h"
#include "hnxsynclistdialog.h"
#include "hnxsyncshorthelpdialog.h"
#include "qdropbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>

// Switching on runs one chain of refusals, saves the diary if needed, copies it into the app
// folder and registers it in the synchronisation list after the copy has succeeded. Switching off
// goes the other way: pending exchange files and a newer Dropbox copy are settled first, then the
// shared copy is deleted and the entry removed. Both work on the open document, the list and the
// global g_documentModified, and both return false when the diary's registration was left as it
// was. The menu commands set their actions from that result. The remaining commands open dialogs.
int HNXMainWindow::appFolderWaitMilliseconds = 3000;

namespace
{

// Deletes a file in the app folder; a failure is told and does not stop the caller.
void removeFromAppFolder(QWidget *parent, const QString &path)
{
    setWaitCursor();
    const bool removed = HNXDiaryFolder::removeAt(path);
    // The wait cursor is taken back before the box below, which waits for the user.
    restoreCursor();
    if (!removed)
        HNXPrompt::critical(parent, QCoreApplication::translate("HNXMainWindow", "Dropbox Fehler"),
                            QCoreApplication::translate("HNXMainWindow", "Die Datei\n%1\nkonnte nicht gelöscht "
                                                                         "werden.\nSie müssen die Datei manuell "
                                                                         "löschen.")
                                .arg(native(path)));
}
// The boxes and the file dialog of switching on are answered from the keyboard too, and the key
// filter counts every key press as a change of the diary. Those answers change nothing: the
// diary's state is the one it had before, or "saved" once this path has saved it.
class AnswersChangeNothing
{
public:
    // The flag is remembered at construction, so the object has to exist before the first box
    // whose key presses could change it.
    AnswersChangeNothing() : m_modified(g_documentModified) {}
    // The destructor covers the many early returns of the caller: whichever one is taken, the flag
    // goes back to the remembered value unless release() came first.
    ~AnswersChangeNothing()
    {
        if (m_armed)
            restore();
    }
    // A copy would have a destructor of its own and could write an outdated value back after the
    // original was released.
    AnswersChangeNothing(const AnswersChangeNothing &) = delete;
    AnswersChangeNothing &operator=(const AnswersChangeNothing &) = delete;
    // Both values are cleared. With the global flag alone, the destructor would bring back the
    // "modified" remembered before the save.
    void saved() { m_modified = g_documentModified = false; }
    // This leaves the guard armed, so it can also be used midway, before the flag is read for a
    // decision.
    void restore() { g_documentModified = m_modified; }
    // From here on the caller's own steps set the flag (an import and its save).
    void release()
    {
        // The remembered value is put back once more before disarming, so the caller's next steps
        // start from the true state and not from a key press in a box.
        restore();
        m_armed = false;
    }

private:
    bool m_modified;
    // True until release(); while it is true the destructor overwrites whatever the flag holds.
    bool m_armed = true;
};
} // namespace

void HNXMainWindow::on_actionStartDropboxSync_triggered()
{
    // A refusal or a cancelled box leaves the menu actions alone. A diary that was already
    // registered also gives true, so the actions are brought in line with the list.
    if (!enableDropboxSync(false))
        return;
    setDropboxActions(true);
    // The guard inside enableDropboxSync() ended with that call, so the box below needs its own.
    // It starts from the flag as it stands now, including what an import and its save left there.
    const AnswersChangeNothing answers;
    if (document->isStructureExtended())
        HNXPrompt::warning(
            this, tr("Dropbox Synchronisation"),
            tr("Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, "
               "dessen Struktur erweitert wurde.\nUm eine fehlerfreie Synchronisation zu gewährleisten, "
               "müssen Sie auf dem mobilen Endgerät die neueste Version der Merkfolio-App "
               "installieren!\n"));
}

void HNXMainWindow::on_actionStopDropboxSync_triggered()
{
    // True also comes back for a diary that was not registered, so the actions then match the list
    // again.
    if (disableDropboxSync(true))
        setDropboxActions(false);
}

// The steps run from cheap refusals to lasting changes: nothing is put into the app folder before
// the name check, and nothing is registered before the copy succeeded. With quiet set, the opening
// question, the format question and the closing notice are left out; refusals and the questions
// about saving still appear. The result is true when the diary is registered at the end, whether
// by this call or before it.
bool HNXMainWindow::enableDropboxSync(bool quiet)
{
    const QString title = tr("Dropbox Synchronisation");
    AnswersChangeNothing answers;
    if (document->isSampleProject()) {
        HNXPrompt::warning(this, title, tr("Die Dropbox Synchronisation ist für das Musterprojekt nicht möglich."));
        return false;
    }
    QString path = document->filepath();
    // A new document is exempt because QFileInfo reports a file that does not exist as not
    // writable; it gets its file further down.
    if (!document->isNew() && !QFileInfo(path).isWritable()) {
        HNXPrompt::warning(this, title,
                           tr("Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda die Datei "
                              "%1 schreibgeschützt ist.")
                               .arg(native(path)));
        return false;
    }
    // Any answer other than Ok ends the attempt, and nothing has been changed up to here.
    if (!quiet &&
        HNXPrompt::information(
            this, title,
            tr("Mit dem Einschalten der Synchronisation über Dropbox stellen Sie das Dokument zur Bearbeitung auf "
               "einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.\nDie Synchronisation erfolgt "
               "automatisch über ihren Dropbox-Ordner.\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf "
               "beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\nWenn die mobile Bearbeitung des "
               "Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den "
               "Speicherplatz in Ihrer Dropbox freizugeben.\n\nVorgang fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // A file of an earlier program version goes to the app only in the current format.
    if (!quiet && document->olderFileFormat()) {
        if (HNXPrompt::warning(this, title,
                               tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm das Dokument "
                                  "synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                                  "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                                  "bearbeiten.\n\nVorgang fortsetzen?"),
                               QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
        // The mark is taken off before the save and set again if the save fails, so a failed
        // attempt leaves the document marked as before and the question is asked again next time.
        document->setOlderFileFormat(false);
        const int r = document->save(QString());
        // Every result other than 0 ends the attempt, but only 2 is reported with a box here.
        if (r != 0) {
            if (r == 2)
                HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
            document->setOlderFileFormat(true);
            return false;
        }
        // From here on "unmodified" is the state to go back to, since the file now holds the
        // diary.
        answers.saved();
    }
    if (document->isNew()) {
        if (HNXPrompt::question(this, tr("neues Dokument"),
                                tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument speichern, um "
                                   "es zur Synchronisation freizugeben."),
                                QMessageBox::Save | QMessageBox::Cancel) != QMessageBox::Save)
            return false;
        const QString target = getSaveFileNameRemembered(this, tr("Datei speichern"), path, tr("Merkfolio (*.mf2)"),
                                                         nullptr, {}, FileDialogPurpose::DBSavePath);
        // An empty name means that no target was chosen; the document stays new and unsaved.
        if (target.isEmpty())
            return false;
        const int r = document->save(target);
        if (r != 0) {
            if (r == 2)
                HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
            return false;
        }
        answers.saved();
        // The path is read again because the document has a file only since this save; the checks
        // and the copy below must use that one.
        path = document->filepath();
        addToRecentFileList(path);
    }
    // The list, the name check and the copy all work by path, so a document without one stops
    // here.
    if (path.isEmpty()) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Die Dokument-Datei wurde nicht gefunden!"));
        return false;
    }
    // Returns true so that the caller treats a diary that is already registered as a success and
    // not as a refusal.
    auto alreadyOn = [this, &title] {
        HNXPrompt::information(this, title, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        return true;
    };
    // This is asked after the saving steps because a new document has its final path only then,
    // and the user may have saved it over a diary that is already registered.
    if (isInSyncFileList(path))
        return alreadyOn();
    QString main;
    if (dropboxFolder(&main) != 0)
        return false;
    const QString appFolder = appFolderOf(main);
    // Authorisation is started only when the app folder is missing. It returns true only once the
    // folder is there, so the code below can rely on it.
    if (!QFileInfo(appFolder).isDir() && !authorizeDropboxAppFolder(appFolder))
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString copy = dropboxCopyPath(appFolder, path);
    // The copy further down replaces whatever diary lies under this name, so a file already there
    // ends the attempt. Two diaries called a.mf2 in different local folders would meet at the same
    // place in the app folder. The list tells the two cases apart: a registered diary of that name
    // is shown with its path, otherwise the file is reported as coming from elsewhere.
    if (QFileInfo::exists(copy)) {
        const QString other = findSyncFileNamed(name);
        if (other.isEmpty())
            HNXPrompt::critical(this, tr("Dropbox Fehler"),
                                tr("Die Synchronisation über Dropbox kann für das Dokument\n%1\nnicht eingeschaltet "
                                   "werden.\nEs existiert bereits ein Dokument gleichen Namens im Dropbox Ordner, das "
                                   "aus anderer Quelle stammt.")
                                    .arg(native(path)));
        else
            HNXPrompt::critical(this, title,
                                tr("Die Synchronisation über Dropbox kann für das Dokument\n%1\nnicht eingeschaltet "
                                   "werden, da sie bereits für ein anderes Dokument gleichen Namens\n(%2)\n"
                                   "eingeschaltet ist.\nSchalten Sie die bestehende Synchronisation aus und versuchen "
                                   "Sie es erneut.")
                                    .arg(native(path), native(other)));
        return false;
    }

    // The division drops the fraction: a file of 3.9 MB counts as 3. The notice appears only when
    // the whole megabytes exceed the limit, and the same number is shown in the closing text.
    const qint64 size = QFileInfo(path).size() / HnxBytesPerMB;
    const bool large = size > DropboxBusyNoticeMegabytes;
    std::unique_ptr<HNXBusyNotice> busy;
    auto showBusy = [&](const QString &text) {
        if (!large)
            return;
        // The old notice goes before the new one is made, so that two never stand at once.
        // Processing events lets the new one be painted before the save or copy blocks the window.
        busy.reset();
        busy = std::make_unique<HNXBusyNotice>(this, title, text);
        QApplication::processEvents();
    };
    // Without this, a diary with no changes whose owner answered the boxes above with the Enter
    // key would count as modified, and the question below would ask to save nothing.
    answers.restore();
    if (g_documentModified &&
        HNXPrompt::question(this, tr("Dokument geändert"),
                            tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
                            QMessageBox::Save | QMessageBox::Cancel) == QMessageBox::Save) {
        showBusy(tr("Das Dokument wird gespeichert."));
        ui.widgetEntry->actionAskForSubmit();
        const int r = document->save(QString());
        if (r != 0) {
            // The notice is removed before the error box, which would otherwise appear beside a
            // text saying that the save is running.
            busy.reset();
            if (r == 2)
                HNXPrompt::critical(this, title,
                                    tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie Synchronisation "
                                       "über Dropbox konnte für das Dokument\n%1\nnicht eingeschaltet werden.\n")
                                        .arg(path));
            return false;
        }
        // The guard must not bring back the "modified" state that this save has just settled.
        answers.saved();
        addToRecentFileList(path);
    }
    // Cancel: the diary goes to Dropbox as last saved; the changes stay unsaved and are offered later.

    setWaitCursor();
    showBusy(tr("Das Dokument wird in den Dropbox-Ordner kopiert."));
    QString refusal;
    const HNXDiaryReplace::Result copied = HNXSyncFileCopy::copyDiary(path, copy, &refusal);
    // Notice and wait cursor are gone before either outcome is told, so the boxes below can be
    // answered normally.
    busy.reset();
    restoreCursor();
    // Returning here leaves the diary out of the list, so the pass never looks for a copy that was
    // not made. The text in refusal comes first if there is one; otherwise the result is turned
    // into a message.
    if (!copied.ok()) {
        HNXPrompt::critical(
            this, tr("Dateifehler"),
            tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n").arg(name, appFolder) +
                (refusal.isEmpty() ? HNXSyncFileCopy::errorText(copied) : refusal));
        return false;
    }
    // The copy has succeeded at this point; the box only names what lay in its way and was kept
    // aside.
    if (!HNXDiaryReplace::keptText(copy, copied).isEmpty())
        HNXPrompt::warning(this, title, HNXDiaryReplace::keptText(copy, copied));
    // The local file's time is registered with the path. The pass compares both files with the
    // time of the last synchronisation: with 10:00 noted, a local file of 10:00 and a Dropbox file
    // of 10:05 mean that only the Dropbox side has moved. If both were later than 10:00, it would
    // be a conflict.
    addToSyncFileList(path, syncFileTime(QFileInfo(path)));
    if (!quiet) {
        const QString text =
            large ? tr("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.\nDieser Vorgang "
                       "kann mehrere Minuten dauern (Dateigröße: %1 MB)\nAnschließend steht das Dokument zur "
                       "Bearbeitung auf dem Mobilgerät zur Verfügung.\n")
                        .arg(size)
                  : tr("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.\nAnschließend "
                       "steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n");
        HNXPrompt::information(this, title, text);
    }
    const QString masterData = native(appFolder + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(path));
    // A master data file already lying under this diary's name is removed. If that fails the user
    // is told, and the diary stays registered.
    if (QFileInfo::exists(masterData))
        removeFromAppFolder(this, masterData);
    // This has to come before the import: the import and its save set the flag themselves, and an
    // armed guard would overwrite their result on return.
    answers.release();
    // The diary is saved again only if the import reports true.
    if (importPendingDropboxFiles(appFolder))
        saveDocument(false, true);
    return true;
}

// Returns true only if the app folder has really appeared. A granted authorisation alone is not
// enough, because the caller copies into that folder next.
bool HNXMainWindow::authorizeDropboxAppFolder(const QString &appFolder)
{
    const QString key = HNXSettingKeys::dropboxAppKey.toString();
    const QString secret = HNXSettingKeys::dropboxAppSecret.toString();
    const QString apiHost = HNXSettingKeys::dropboxApiHost.toString();
    const QString webHost = HNXSettingKeys::dropboxWebHost.toString();
    // All four settings are needed; if a single one is empty, the user is told before any client
    // is created.
    if (key.isEmpty() || secret.isEmpty() || apiHost.isEmpty() || webHost.isEmpty()) {
        HNXPrompt::critical(this, tr("Dropbox Autorisierung"),
                            tr("Die Synchronisation über Dropbox ist in dieser Installation nicht eingerichtet.\n"
                               "Der Dropbox-Unterordner '%1' kann daher nicht angelegt werden.")
                                .arg(native(QLatin1String(DropboxAppFolder))));
        return false;
    }
    QDropbox client(key, secret, QDropbox::Plaintext, apiHost, this);
    client.setWebHost(webHost);
    HNXDropboxAuthorization authorization;
    const int r = authorization.authorize(&client, QDropbox::Plaintext, this);
    switch (r) {
    case HNXDropboxAuthorization::Authorized: {
        setWaitCursor();
        bool found = false;
        // Each round sleeps first and then looks, up to seven times: with 3000 milliseconds that
        // is at most about 21 seconds, and the loop ends as soon as the folder is found. The sleep
        // blocks the window's thread, hence the wait cursor. The wait time must not be negative,
        // because the cast to an unsigned type would turn it into a huge one.
        for (int i = 0; i < 7 && !found; ++i) {
            QThread::msleep(static_cast<unsigned long>(appFolderWaitMilliseconds));
            // A new QFileInfo is made in each round, since an existing one may go on answering
            // from its cache.
            found = QFileInfo(appFolder).isDir();
        }
        restoreCursor();
        if (found)
            return true;
        // Authorised, but the folder has not arrived yet. When the user repeats the command after
        // it has appeared, the caller finds it and skips the authorisation.
        HNXPrompt::warning(this, tr("Dropbox Autorisierung"),
                           tr("Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda der "
                              "Dropbox-Unterordner für den Austausch der Velquist-Dateien noch nicht\nin Ihrem Dropbox "
                              "Ordner existiert.\n\nWiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren "
                              "Dropbox-Ordner aktualisiert hat."));
        return false;
    }
    // Both failures are reported with the number and text the client holds.
    case HNXDropboxAuthorization::RequestTokenFailed:
    case HNXDropboxAuthorization::OtherError:
        HNXPrompt::critical(this, tr("Dropbox Autorisierungsfehler"),
                            tr("Die Dropbox-Autorisierung der Velquist-Software wurde mit folgendem Fehler "
                               "abgebrochen: \n\nFehler: %1 - %2")
                                .arg(client.error())
                                .arg(client.errorString()));
        return false;
    case HNXDropboxAuthorization::AccessRefused:
        HNXPrompt::critical(this, tr("Dropbox Autorisierungsfehler"),
                            tr("Die Dropbox-Autorisierung der Velquist-Software wurde nicht durchgeführt.\nDer Vorgang "
                               "wird abgebrochen."));
        return false;
    // Any other result ends the attempt without a box.
    default:
        return false;
    }
}

// Everything that could still be lost is settled before the Dropbox copy is deleted, and the list
// entry goes last, so a cancelled or failed step before that leaves the diary registered. Without
// interactive, the opening question and the closing notice are left out and a missing folder or
// copy counts as agreed; the questions about exchange files and conflicting changes are still
// asked. True means that the diary is not registered afterwards.
bool HNXMainWindow::disableDropboxSync(bool interactive)
{
    const QString title = tr("Dropbox Synchronisation");
    const QString offText =
        tr("Die Synchronisation über Dropbox wurde ausgeschaltet.\nDas Dokument steht nicht mehr zur "
           "Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.");
    if (interactive && HNXPrompt::information(this, title,
                                              tr("Mit dem Ausschalten der Synchronisation über Dropbox steht das "
                                                 "Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät "
                                                 "(Smartphone, Tablet-PC, Notebook) zur Verfügung.\n\nVorgang "
                                                 "fortsetzen?"),
                                              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    const QString path = document->filepath();
    if (!isInSyncFileList(path)) {
        if (interactive)
            HNXPrompt::information(this, title, tr("Synchronisation ist für dieses Dokument nicht eingeschaltet."));
        // The wanted state already holds, so this counts as success.
        return true;
    }
    QString main;
    // Without the Dropbox folder the copy cannot be found, so the entry is kept.
    if (dropboxFolder(&main) != 0)
        return false;
    const QString appFolder = appFolderOf(main);
    // A missing app folder or Dropbox copy: switched off anyway when the user agrees.
    auto offAnyway = [&](const QString &text) {
        // The first button, index 0, agrees; every other answer keeps the entry. On agreement only
        // the entry is removed, no file is touched.
        if (interactive && HNXPrompt::custom(this, QMessageBox::Critical, tr("Dropbox Fehler"), text,
                                             {tr("Synchronisation ausschalten"), tr("Abbrechen")}, 0, 1) != 0)
            return false;
        removeFromSyncFileList(path);
        if (interactive)
            HNXPrompt::information(this, title, offText);
        return true;
    };
    if (!QFileInfo(appFolder).isDir())
        return offAnyway(tr("Fehler im Dropbox-Ordner:\nDer Unterordner '%1' existiert nicht im Dropbox-Ordner\n "
                            "%2.\n\nSynchronisation trotzdem ausschalten?")
                             .arg(native(QLatin1String(DropboxAppFolder)), native(main)));
    const QString name = QFileInfo(path).fileName();
    const QString dropboxPath = dropboxCopyPath(appFolder, path);
    if (!QFileInfo::exists(dropboxPath))
        return offAnyway(tr("Fehler im Dropbox-Ordner:\nDie Datei %1 existiert nicht im Dropbox-Ordner\n "
                            "%2.\n\nSynchronisation trotzdem ausschalten?")
                             .arg(name, appFolder));

    HNXReportSynchronisation sync(document);
    // The exchange files are dealt with first, while the diary is still open and registered, so
    // that an import can go into it.
    const QStringList pending = sync.pendingExchangeFiles(appFolder);
    if (!pending.isEmpty()) {
        const bool one = pending.size() == 1;
        const QString text =
            one ? tr("Es steht noch eine Austauschdatei zum Import an.\nSie können die Austauschdatei\n- jetzt "
                     "importieren (empfohlen!)\n- aus dem Dropbox-Ordner löschen.\n- für einen späteren manuellen "
                     "Import im Dropbox-Ordner belassen.\n")
                : tr("Es stehen noch %1 Austauschdateien zum Import an.\nSie können die Austauschdateien\n- jetzt "
                     "importieren (empfohlen!)\n- aus dem Dropbox-Ordner löschen.\n- für einen späteren manuellen "
                     "Import im Dropbox-Ordner belassen.\n")
                      .arg(pending.size());
        const QStringList buttons =
            one ? QStringList{tr("Austauschdatei importieren"), tr("Austauschdatei löschen"), tr("Abbrechen")}
                : QStringList{tr("Austauschdateien importieren"), tr("Austauschdateien löschen"), tr("Abbrechen")};
        // Index 0 imports and 1 deletes after a second question. Index 2 leaves the files in the
        // Dropbox folder, and switching off goes on.
        const int choice = HNXPrompt::custom(this, QMessageBox::Question, title, text, buttons, 0, 2);
        if (choice == 0) {
            importReportExchangeFiles(pending);
            // The imported entries are so far only in the open document; saving brings them into
            // the local file.
            saveDocument(false, true);
        } else if (choice == 1) {
            const QString really =
                one ? tr("Soll die Austauschdatei wirklich aus dem Dropbox-Ordner gelöscht werden?\n")
                    : tr("Sollen die Austauschdateien wirklich aus dem Dropbox-Ordner gelöscht "
                         "werden?\n");
            // Anything but Yes keeps the files, and switching off goes on all the same.
            if (HNXPrompt::question(this, title, really) == QMessageBox::Yes)
                for (const QString &file : pending)
                    HNXDiaryFolder::removeAt(file);
        }
    }

    const QDateTime tL = syncFileTime(QFileInfo(path));
    const QDateTime tD = syncFileTime(QFileInfo(dropboxPath));
    // A later time on the Dropbox side, such as 10:05 against 10:00, means changes that the local
    // file lacks, and the copy is about to be deleted. With equal times or an older copy this
    // block is skipped.
    if (tL < tD) {
        bool takeDropbox = true;
        if (g_documentModified) {
            const int choice = HNXPrompt::custom(
                this, QMessageBox::Critical, tr("Dropbox Konflikt"),
                tr("Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur "
                   "Synchronisation anstehen.\n\nVorgang fortsetzen?"),
                {tr("aktuelle Änderungen verwerfen"), tr("Änderungen des Mobilgeräts verwerfen"), tr("Abbrechen")}, 0,
                2);
            // Cancelling ends here, with the diary still registered and its Dropbox copy in place.
            if (choice != 0 && choice != 1)
                return false;
            // Choice 0 drops the unsaved local changes in favour of the Dropbox copy; choice 1
            // keeps the local diary and lets the Dropbox changes go.
            takeDropbox = choice == 0;
            // Saving is offered only when the local side was chosen. "Later" leaves the changes
            // unsaved and the flag set, and switching off continues.
            if (!takeDropbox &&
                HNXPrompt::custom(this, QMessageBox::Question, tr("Dokument geändert"),
                                  tr("Möchten Sie die Änderungen jetzt speichern?"),
                                  {tr("Änderungen jetzt speichern"), tr("Änderungen später speichern")}, 0, 1) == 0) {
                ui.widgetEntry->actionAskForSubmit();
                // Any save error stops before the Dropbox copy is deleted, so both versions are
                // still there.
                if (document->save(QString()) != 0) {
                    HNXPrompt::critical(this, title,
                                        tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie "
                                           "Synchronisation über Dropbox konnte für das Dokument\n%1\nnicht "
                                           "ausgeschaltet werden.\n")
                                            .arg(path));
                    return false;
                }
                g_documentModified = false;
            }
        }
        if (takeDropbox) {
            // The diary has to be closed first, because copyFromDropbox() does not overwrite a
            // diary that a running instance holds.
            if (!closeDocument(false)) {
                HNXPrompt::critical(this, title,
                                    tr("Fehler beim Schließen des Dokuments.\nDie Synchronisation über Dropbox konnte "
                                       "für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                        .arg(path));
                return false;
            }
            // copyFromDropbox() has already told the reason, as it is not called quietly. The
            // local diary was closed above, so it is opened again before giving up.
            if (copyFromDropbox(dropboxPath, path, false) != 0) {
                reopenAfterFailedSwitch(path);
                return false;
            }
            bool showError = true;
            if (!document->open(path, &showError)) {
                HNXPrompt::critical(this, tr("Fehler"),
                                    tr("Beim Öffnen des Dokuments ist ein Fehler aufgetreten!\nDie Synchronisation "
                                       "über Dropbox konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                        .arg(path));
                // The Dropbox copy and the list entry are still there, so the command can be
                // repeated.
                return false;
            }
            // The document now comes straight from its file; a flag left from the discarded
            // changes no longer applies.
            g_documentModified = false;
        }
    }
    // From here on nothing asks the user any more. A copy that cannot be deleted is reported, and
    // the entry is removed all the same.
    removeFromAppFolder(this, dropboxPath);
    const QString masterData = native(appFolder + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(path));
    if (QFileInfo::exists(masterData))
        removeFromAppFolder(this, masterData);
    removeFromSyncFileList(path);
    if (interactive)
        HNXPrompt::information(this, title, offText);
    return true;
}

// The local diary stays as it was when the Dropbox copy could not replace it: open it again, so
// that the window does not lose the diary the user was working on.
void HNXMainWindow::reopenAfterFailedSwitch(const QString &path)
{
    bool showError = true;
    // open() receives a pointer to showError and can clear it; the box appears only if it is still
    // true after a failure.
    if (!document->open(path, &showError) && showError)
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
}

// --- list and short help ------------------------------------------------------------------------------

void HNXMainWindow::on_actionShowDropboxSyncFiles_triggered()
{
    showSyncListDialog();
}

void HNXMainWindow::showSyncListDialog()
{
    // With nothing registered a short notice takes the place of an empty list.
    if (dropboxSyncFiles.isEmpty()) {
        HNXPrompt::information(this, tr("Dropbox Synchronisation"),
                               tr("Die Synchronisation über Dropbox ist für keine Datei eingeschaltet."));
        return;
    }
    HNXSyncListDialog dialog(this);
    // The window is set before exec(), which returns only when the dialog is closed.
    dialog.mainWindow = this;
    dialog.exec();
}

void HNXMainWindow::on_actionDropboxSyncShortHelpMobile_triggered()
{
    HNXSyncShortHelpDialog dialog(this);
    dialog.setWindowTitle(tr("Kurzanleitung Dropbox Synchronisation"));
    dialog.setText(HNXSyncShortHelpDialog::mobileText());
    // The dialog lives on the stack, which works because exec() blocks until it is closed.
    dialog.exec();
}

void HNXMainWindow::on_actionDropboxSyncShortHelpNotebook_triggered()
{
    HNXSyncShortHelpDialog dialog(this);
    dialog.setWindowTitle(tr("Kurzanleitung Dropbox Synchronisation"));
    // Apart from this text the command is the same as the one for mobile devices, the window title
    // included.
    dialog.setText(HNXSyncShortHelpDialog::notebookText());
    dialog.exec();
}
