// The Dropbox folder and the list of diaries registered for synchronisation through it: where
// the folder is, the registered diaries with the time of their last synchronisation (kept in the
// settings), the synchronised-files menu and the test whether a diary changed on either side.

#include "hnxdropboxhostdb.h"
#include "hnxfiledialogs.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxsyncfilecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace
{

// Gives the form in which diary paths are stored and compared in the list. A relative path is
// completed with the current directory; symbolic links are not resolved, so one file reached over
// two links counts as two diaries.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

// --- the Dropbox folder ------------------------------------------------------------------------------

QString HNXMainWindow::appFolderOf(const QString &dropboxFolder)
{
    return native(dropboxFolder + QLatin1Char('/') + QLatin1String(DropboxAppFolder));
}

// The copy keeps the bare file name, so the local folder is lost: C:/a/Reise.mf2 and
// C:/b/Reise.mf2 both map to Reise.mf2 in the app folder.
QString HNXMainWindow::dropboxCopyPath(const QString &appFolder, const QString &localPath)
{
    return native(appFolder + QLatin1Char('/') + QFileInfo(localPath).fileName());
}

// Returns 0 with the path, or 1 when no Dropbox folder could be determined. The path is merely put
// together, so callers still have to test that the subfolder exists. appFolder may be null when
// just the result matters.
int HNXMainWindow::dropboxAppFolder(QString *appFolder)
{
    QString folder;
    if (dropboxFolder(&folder) != 0)
        return 1;
    if (appFolder)
        *appFolder = appFolderOf(folder);
    return 0;
}

// Returns 0 and fills *folder, or returns 1 and leaves it untouched. The folder reported by
// HNXDropboxHostDb comes first, then one chosen earlier, and last the user is asked. Any caller
// can therefore bring up a dialog, and even end up with an emptied diary list. folder must not be
// null.
int HNXMainWindow::dropboxFolder(QString *folder)
{
    QString found;
    const HNXDropboxHostDb::Result r = HNXDropboxHostDb::readFolder(&found);
    if (r == HNXDropboxHostDb::Found) {
        *folder = found;
        return 0;
    }
    QString text;
    // An empty path means there is nothing to name in the message, and here alone the earlier
    // choice is accepted, provided it is still a directory. With a path that was reported but not
    // accepted, the user is asked even if a folder was chosen before.
    if (found.isEmpty()) {
        if (!chosenDropboxFolder.isEmpty() && QFileInfo(chosenDropboxFolder).isDir()) {
            *folder = chosenDropboxFolder;
            return 0;
        }
        text = tr("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!\nUm Dateien über Dropbox zu "
                  "synchronisieren, müssen Sie sich auf der Internetseite von Dropbox registrieren und die "
                  "Dropbox-Software installieren.\nFalls Sie dies bereits getan und in der Dropbox-Software einen "
                  "Dropbox-Ordner eingerichtet haben, klicken Sie auf \"Dropbox-Ordner wählen\" und wählen Sie diesen "
                  "Ordner aus.");
    } else if (QDir(found).exists()) {
        text = tr("Fehler beim Zugriff auf Dropbox-Ordner\n%1.\nFalls dies nicht der von Ihnen genutzte "
                  "Dropbox-Ordner ist, klicken Sie auf \"Dropbox-Ordner wählen\".")
                   .arg(native(found));
    } else {
        text = tr("Der Dropbox-Ordner\n%1\nexistiert nicht.\nFalls dies nicht der von Ihnen genutzte Dropbox-Ordner "
                  "ist,klicken Sie auf \"Dropbox-Ordner wählen\".")
                   .arg(native(found));
    }
    HNXMessageRequest box;
    box.kind = HNXMessageRequest::Custom;
    box.parent = this;
    box.icon = QMessageBox::Warning;
    box.title = tr("Dropbox Fehler");
    box.text = text;
    box.informativeText = tr("Bei Auswahl des Dropbox-Ordners müssen Sie den Dropbox-Hauptordner auswählen.\nDie "
                             "Auswahl eines Dropbox-Unterordners führt dazu, dass keine Synchronisation stattfindet.");
    box.customButtons = QStringList{tr("Dropbox-Ordner wählen"), tr("Abbrechen")};
    box.defaultCustomButton = 0;
    box.escapeCustomButton = 1;
    // Button 0 leads to the folder dialog. Button 1, or a folder dialog left without a choice,
    // falls through to the failure return below.
    if (HNXPrompt::message(box) == 0) {
        const QString chosen = getExistingDirectoryRemembered(this, tr("Dropbox-Hauptordner wählen"),
                                                              QFileDialog::ShowDirsOnly, FileDialogPurpose::None);
        if (!chosen.isNull() && !chosen.isEmpty()) {
            *folder = chosen;
            // Remembered in the member, so that the next call can take it without asking again.
            chosenDropboxFolder = chosen;
            return 0;
        }
    }
    // Without a Dropbox folder the registered diaries cannot be synchronised, so switching them
    // off is offered. The user may decline, hence 1 is returned in both cases.
    if (!dropboxSyncFiles.isEmpty())
        clearSyncFileList(true);
    return 1;
}

// --- the list ------------------------------------------------------------------------------------------

void HNXMainWindow::readSyncFileList()
{
    // Emptied first, so that reading a second time replaces the list instead of doubling it.
    dropboxSyncFiles.clear();
    QSettings settings;
    settings.beginGroup(QLatin1String(HNXSettingKeys::syncFileListGroup));
    const int n = settings.beginReadArray(QLatin1String(HNXSettingKeys::syncFilesArray));
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        // A missing or unreadable time becomes an invalid QDateTime. Such an entry stays
        // registered, but needsDropboxSync reports no change for it and prepareDropboxSave sees no
        // conflict.
        dropboxSyncFiles << SyncFileEntry{
            settings.value(QLatin1String(HNXSettingKeys::syncFilePathKey)).toString(),
            settings.value(QLatin1String(HNXSettingKeys::syncFileLastSyncKey)).toDateTime()};
    }
    settings.endArray();
    settings.endGroup();
}

void HNXMainWindow::writeSyncFileList()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(HNXSettingKeys::syncFileListGroup));
    // Removes all keys of the open group before the array is written. Otherwise a list shortened
    // from three entries to two would leave the keys of the third behind.
    settings.remove(QString());
    settings.beginWriteArray(QLatin1String(HNXSettingKeys::syncFilesArray), dropboxSyncFiles.size());
    for (int i = 0; i < dropboxSyncFiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(HNXSettingKeys::syncFilePathKey), dropboxSyncFiles.at(i).filePath);
        settings.setValue(QLatin1String(HNXSettingKeys::syncFileLastSyncKey), dropboxSyncFiles.at(i).lastSync);
    }
    settings.endArray();
    settings.endGroup();
}

// Registers a diary or moves it to the front, then saves the list at once. lastSync is the time
// both sides are later compared with, so it has to be the time of the version that both share.
void HNXMainWindow::addToSyncFileList(const QString &filePath, const QDateTime &lastSync)
{
    const SyncFileEntry entry{absolute(filePath), lastSync};
    dropboxSyncFiles.removeAll(entry);
    dropboxSyncFiles.prepend(entry);
    writeSyncFileList();
    // The completer exchange file exists for the list as a whole: it is made when the list holds
    // its first diary and removed when the last one goes. Adding the sole registered diary again
    // also comes through here.
    if (dropboxSyncFiles.size() == 1)
        createCompleterExchangeFile();
    // The two kinds of synchronisation exclude each other.
    if (manualSynchFiles.removeAll(entry.filePath) > 0)
        writeManualSynchList();
    // Comes last, because the menu shows both lists and both may have changed above.
    updateSyncFilesMenu();
}

// A path that is not registered changes no entry, but settings and menu are still rewritten.
void HNXMainWindow::removeFromSyncFileList(const QString &filePath)
{
    const QString path = absolute(filePath);
    // Runs backwards, so that removeAt does not shift entries that are still to be looked at.
    for (int i = dropboxSyncFiles.size() - 1; i >= 0; --i)
        if (dropboxSyncFiles.at(i).filePath == path)
            dropboxSyncFiles.removeAt(i);
    writeSyncFileList();
    if (dropboxSyncFiles.isEmpty())
        removeCompleterExchangeFile();
    updateSyncFilesMenu();
}

bool HNXMainWindow::isInSyncFileList(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QString wanted = absolute(path);
    for (const SyncFileEntry &entry : dropboxSyncFiles)
        if (entry.filePath == wanted)
            return true;
    return false;
}

// Stores the present time of the local file as the last synchronisation. It has to be called once
// the file has its final content, since a later write counts as a change. Returns false, with
// nothing written, if the diary is not registered.
bool HNXMainWindow::setLastSync(const QString &filePath)
{
    const QString path = absolute(filePath);
    const QDateTime t = syncFileTime(QFileInfo(path));
    bool found = false;
    for (SyncFileEntry &entry : dropboxSyncFiles) {
        if (entry.filePath == path) {
            entry.lastSync = t;
            found = true;
        }
    }
    if (found)
        writeSyncFileList();
    return found;
}

// Returns an invalid time both for an unregistered diary and for one without a stored time;
// callers test isValid before they compare.
QDateTime HNXMainWindow::lastSyncTime(const QString &filePath) const
{
    const QString path = absolute(filePath);
    for (const SyncFileEntry &entry : dropboxSyncFiles) {
        if (entry.filePath == path) {
            QDateTime t = entry.lastSync;
            // Cuts the time to whole seconds: 10:15:30.750 becomes 10:15:30.000. Callers compare
            // with !=, where a leftover fraction would look like a change. The stored entry keeps
            // its value.
            if (t.isValid())
                t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
            return t;
        }
    }
    return QDateTime();
}

// One source for the times of both sides, so that a local file and its Dropbox copy are measured
// in the same way.
QDateTime HNXMainWindow::syncFileTime(const QFileInfo &file)
{
    return HNXSyncFileCopy::syncTime(file.filePath());
}

QStringList HNXMainWindow::syncFilePaths() const
{
    QStringList paths;
    for (const SyncFileEntry &entry : dropboxSyncFiles)
        paths << entry.filePath;
    return paths;
}

// With ask set, the user can refuse and the list stays as it is. The caller gets no result and has
// to look at the list to find out.
void HNXMainWindow::clearSyncFileList(bool ask)
{
    if (ask) {
        QString text = tr("Für folgende Dokumente ist die Synchronisation über Dropbox eingeschaltet:\n");
        for (const SyncFileEntry &entry : qAsConst(dropboxSyncFiles))
            text += native(entry.filePath) + QLatin1Char('\n');
        text += QStringLiteral("\n\n") + tr("Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?");
        if (HNXPrompt::custom(this, QMessageBox::Warning, tr("Dropbox Synchronisation"), text,
                              {tr("Synchronisation ausschalten"), tr("Abbrechen")}, 0, 1) != 0)
            return;
    }
    dropboxSyncFiles.clear();
    writeSyncFileList();
    removeCompleterExchangeFile();
    updateSyncFilesMenu();
}

// Tells whether either side differs from the last synchronisation, not which one. A missing app
// folder, copy or stored time gives false.
bool HNXMainWindow::needsDropboxSync(const QString &filePath)
{
    // These tests come before dropboxAppFolder because that call can open a dialog, which an
    // unregistered or missing diary should not cause.
    if (filePath.isEmpty() || !isInSyncFileList(filePath) || !QFileInfo::exists(filePath))
        return false;
    QString appFolder;
    if (dropboxAppFolder(&appFolder) != 0 || !QFileInfo(appFolder).isDir())
        return false;
    const QString copy = dropboxCopyPath(appFolder, filePath);
    if (!QFileInfo::exists(copy))
        return false;
    const QDateTime last = lastSyncTime(filePath);
    if (!last.isValid())
        return false;
    // Tested for difference, not for newer, so a restored older file counts too. With a last time
    // of 10:00:00, a local file of 10:05:00 and a copy of 10:00:00 the answer is true.
    return syncFileTime(QFileInfo(filePath)) != last || syncFileTime(QFileInfo(copy)) != last;
}

QStringList HNXMainWindow::filesNeedingDropboxSync()
{
    QStringList paths;
    // Loops over a copy of the paths, since needsDropboxSync can lead to clearSyncFileList and
    // empty the member list meanwhile. The remaining paths then fail the registration test.
    for (const QString &path : syncFilePaths())
        if (needsDropboxSync(path))
            paths << path;
    return paths;
}

// --- the menu ----------------------------------------------------------------------------------------

void HNXMainWindow::updateSyncFilesMenu()
{
    ui.menuSyncFiles->clear();
    // The whole submenu disappears when both lists are empty.
    ui.menuSyncFiles->menuAction()->setVisible(!dropboxSyncFiles.isEmpty() || !manualSynchFiles.isEmpty());
    const QIcon icon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-oeffnen.png"));
    QStringList paths = syncFilePaths();
    paths << manualSynchFiles;
    for (const QString &path : qAsConst(paths)) {
        QAction *action = ui.menuSyncFiles->addAction(icon, QFileInfo(path).fileName());
        // The text shows the bare file name, so two diaries of the same name in different folders
        // look alike. The full path kept here tells them apart.
        action->setData(path);
        connect(action, &QAction::triggered, this, &HNXMainWindow::slot_actionSyncFile_triggered);
    }
}

// Drops entries whose file is gone from the manual list; registered Dropbox diaries stay even when
// their file is missing. Backwards again because of removeAt. The shortened list is not written to
// the settings here.
void HNXMainWindow::removeMissingManualSynchFiles()
{
    for (int i = manualSynchFiles.size() - 1; i >= 0; --i)
        if (!QFile::exists(manualSynchFiles.at(i)))
            manualSynchFiles.removeAt(i);
    updateSyncFilesMenu();
}

void HNXMainWindow::slot_actionSyncFile_triggered()
{
    slot_actionRecentFile_triggered(); // one body: open the path the action holds
}
