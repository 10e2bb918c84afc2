#include "hnxmainwindow.h"

#include "hnxcompleter.h"
#include "hnxcompleterexchange.h"
#include "hnxdropboxhostdb.h"

#include <QFileInfo>

// The word lists travel to the mobile app in Completer.xml in the app folder, while at least one
// diary is synchronised through Dropbox.

QString HNXMainWindow::completerAppFolder(bool mustExist)
{
    // Looked up without dropboxFolder's questions: the diary's own Dropbox step at open, save and
    // close already reports a missing folder, and a second box for the word lists would only
    // repeat it (or, while the list is being cleared, ask again).
    QString folder;
    if (HNXDropboxHostDb::readFolder(&folder) != HNXDropboxHostDb::Found) {
        if (chosenDropboxFolder.isEmpty() || !QFileInfo(chosenDropboxFolder).isDir())
            return QString();
        folder = chosenDropboxFolder;
    }
    const QString appFolder = appFolderOf(folder);
    return !mustExist || QFileInfo(appFolder).isDir() ? appFolder : QString();
}

void HNXMainWindow::storeFieldCompleters()
{
    for (HNXCompleter *completer : findChildren<HNXCompleter *>())
        completer->save(true);
}

void HNXMainWindow::reloadFieldCompleters()
{
    for (HNXCompleter *completer : findChildren<HNXCompleter *>())
        completer->reload();
}

bool HNXMainWindow::syncCompleterTexts()
{
    if (syncFilePaths().isEmpty())
        return true;
    const QString appFolder = completerAppFolder();
    if (appFolder.isEmpty())
        return false;
    storeFieldCompleters();
    bool imported = false;
    const bool done = HNXCompleterExchange::exchange(appFolder, this, &imported);
    if (imported)
        reloadFieldCompleters();
    return done;
}

bool HNXMainWindow::exportCompleterTexts(const QString &appFolder)
{
    return HNXCompleterExchange::exportTexts(appFolder);
}

bool HNXMainWindow::importCompleterTexts(const QString &appFolder)
{
    storeFieldCompleters();
    if (!HNXCompleterExchange::importTexts(appFolder, this))
        return false;
    reloadFieldCompleters();
    return true;
}

bool HNXMainWindow::createCompleterExchangeFile()
{
    return HNXCompleterExchange::createFile(completerAppFolder());
}

bool HNXMainWindow::removeCompleterExchangeFile()
{
    return HNXCompleterExchange::removeFile(completerAppFolder(false));
}

QDateTime HNXMainWindow::lastSyncCompleter() const
{
    return HNXCompleterExchange::lastSync();
}

void HNXMainWindow::setLastSyncCompleter(const QDateTime &time)
{
    HNXCompleterExchange::setLastSync(time);
}
