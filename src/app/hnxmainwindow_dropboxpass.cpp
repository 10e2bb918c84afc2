// The Dropbox synchronisation pass: per registered diary, which side is newer, the conflicts in
// which both moved (the local file wins, the Dropbox copy is kept as a backup), diaries whose file
// is gone, and the two copies every Dropbox feature uses.

#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxhelpers.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxsizes.h"
#include "hnxstagedleftovers.h"
#include "hnxsyncfilecopy.h"
#include "hnxworkingcopy.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace
{
// Files above this many megabytes get a notice while they are copied.

// Why a copy from the Dropbox folder was not taken; names the damaged file, which is left as it is.
QString damagedDropboxCopyText(const QString &dropboxPath, const QString &localPath, const QString &reason)
{
    return QCoreApplication::translate("HNXMainWindow",
                                       "Die Dropbox-Datei\n%1\nist beschädigt oder keine vollständige "
                                       "Merkfolio-Datei.\nSie wurde nicht übernommen und nicht verändert; die "
                                       "Datei\n%2\nbleibt, wie sie war.")
               .arg(native(dropboxPath), native(localPath)) +
           QStringLiteral("\n\n") + reason;
}

// A busy notice for a large file, standing while the copy runs.
std::unique_ptr<HNXBusyNotice> busyNoticeFor(QWidget *parent, const QString &source, bool quiet, const QString &text)
{
    if (quiet || QFileInfo(source).size() / HnxBytesPerMB <= DropboxBusyNoticeMegabytes)
        return nullptr;
    auto notice = std::make_unique<HNXBusyNotice>(
        parent, QCoreApplication::translate("HNXMainWindow", "Dropbox Synchronisation"), text);
    QApplication::processEvents();
    return notice;
}
} // namespace

QString HNXMainWindow::conflictBackupPath(const QString &folder, const QString &fileName)
{
    QString base = fileName;
    base.remove(QStringLiteral(".mf2"));
    base += QStringLiteral(".dropbox_backup");
    const QDir dir(folder);
    QString name = base + QStringLiteral(".mf2");
    // A name is taken by whatever lies under it, a link to nowhere included: nothing is made
    // where such a link points.
    auto taken = [&dir](const QString &candidate) {
        const QFileInfo info(dir.filePath(candidate));
        return info.exists() || info.isSymLink();
    };
    for (int i = 1; taken(name); ++i)
        name = (i < 10 ? QStringLiteral("%1.0%2%3") : QStringLiteral("%1.%2%3"))
                   .arg(base)
                   .arg(i)
                   .arg(QStringLiteral(".mf2"));
    return native(dir.filePath(name));
}

void HNXMainWindow::syncAllFiles()
{
    if (dropboxSyncFiles.isEmpty())
        return;
    QString main;
    if (dropboxFolder(&main) != 0) {
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Die Dropbox Synchronisation wurde abgebrochen."));
        return;
    }
    const QString appFolder = appFolderOf(main);
    if (!QFileInfo(appFolder).isDir()) {
        HNXPrompt::critical(
            this, tr("Dropbox Fehler"),
            tr("Fehler im Dropbox-Ordner:\nDer Unterordner '%1' existiert nicht im Dropbox-Ordner\n %2.\n")
                .arg(native(QLatin1String(DropboxAppFolder)), native(main)));
        clearSyncFileList(true);
        return;
    }
    QStringList dropped;
    {
        HNXBusyNotice busy(this, tr("Dropbox Synchronisation"), tr("Dropbox-Synchronisation läuft."));
        QApplication::processEvents();
        // The loop sees the list as it was; unregistering waits until it is done.
        for (const QString &path : syncFilePaths()) {
            const int r = syncFile(path, appFolder);
            if (r == -6 || r == -4 || r == -3 || r == -2)
                dropped << path;
        }
    }
    QApplication::processEvents();
    if (dropped.isEmpty())
        return;
    QString text = tr("Für folgende Dokumente wurde die Synchronisation über Dropbox ausgeschaltet:\n");
    for (const QString &path : qAsConst(dropped)) {
        removeFromSyncFileList(path);
        text += native(path) + QLatin1Char('\n');
    }
    HNXPrompt::information(this, tr("Dropbox Synchronisation"), text);
}

int HNXMainWindow::syncFile(const QString &localPath, const QString &appFolder)
{
    if (localPath.isEmpty())
        return 0;
    // The pass holds a diary that no instance has open for as long as it acts on it, so that no
    // instance opens or saves it meanwhile; this run's own open diary is its document's.
    const QString resolved = HNXDiaryOwner::resolve(localPath);
    std::unique_ptr<HNXDiaryOwner::Hold> hold;
    if (!HNXDiaryOwner::heldByThisProcess(HNXLockFile::pathFor(resolved)) &&
        !HNXDiaryOwner::heldByThisProcess(resolved))
        hold = std::make_unique<HNXDiaryOwner::Hold>(localPath);
    struct PassHold {
        bool &flag;
        ~PassHold() { flag = false; }
    } passHold{passHoldsDiary};
    passHoldsDiary = hold && hold->isTaken();
    // A pass or save that was killed left the copies it staged beside either file, and perhaps the
    // former local diary waiting to become a backup. Unless this pass holds the diary that may be
    // a running instance's save in progress (or its lock cannot be told): left alone.
    if (passHoldsDiary) {
        const QStringList notices =
            HNXDiaryWriter::recoverInterruptedSave(localPath, HNXSettingKeys::numberOfBackups.toInt());
        if (!notices.isEmpty())
            HNXPrompt::warning(this, tr("Dropbox Synchronisation"), notices.join(QStringLiteral("\n\n")));
        HNXStagedLeftovers::removeIn(HNXDiaryFolder::of(dropboxCopyPath(appFolder, localPath)));
    }
    // The shared copy is read and replaced only as the plain file under its name: anything else
    // there (a link, which may lead out of the shared folder, a pipe, a folder, a second name of
    // another file) is kept aside and this diary's pass ends here.
    QString copyName;
    const HNXDiaryFolder shared = HNXDiaryFolder::of(dropboxCopyPath(appFolder, localPath), &copyName);
    const HNXDiaryFolder::Look copyLook = shared.look(copyName);
    if (copyLook.exists && !copyLook.plain()) {
        HNXPrompt::critical(
            this, tr("Dropbox Synchronisation"),
            HNXDiaryFolder::oddFileText(shared.filePath(copyName), copyLook,
                                        shared.keepAside(copyName, QStringLiteral("unerwartete-Datei"))));
        return -1;
    }
    switch (resolveSyncConflict(localPath, appFolder)) {
    case 0:
        break;
    case 1:
        return -2;
    case -3:
        return -3;
    case -4:
        return -4;
    case -5:
    case -6:
        return -5;
    case -7:
        return -6;
    case 2:
        return 1;
    default:
        return 0;
    }
    const QString dropboxPath = dropboxCopyPath(appFolder, localPath);
    const QDateTime tL = syncFileTime(QFileInfo(localPath));
    const QDateTime tD = syncFileTime(QFileInfo(dropboxPath));
    if (tL == tD)
        return 0;
    if (tD < tL)
        return copyToDropbox(localPath, dropboxPath, false) == 0 ? 1 : -1;
    return copyFromDropbox(dropboxPath, localPath, false) == 0 ? 2 : -7;
}

int HNXMainWindow::resolveSyncConflict(const QString &localPath, const QString &appFolder)
{
    if (localPath.isEmpty())
        return -1;
    switch (checkMissingSyncFiles(localPath, appFolder)) {
    case 1:
        return 1;
    case 2:
        return -3;
    case 3:
        return -4;
    default:
        break;
    }
    const QString dropboxPath = dropboxCopyPath(appFolder, localPath);
    const QDateTime tL = syncFileTime(QFileInfo(localPath));
    const QDateTime tD = syncFileTime(QFileInfo(dropboxPath));
    const QDateTime last = lastSyncTime(localPath);
    if (!last.isValid()) {
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Die Datei\n%1\nkonnte nicht synchronisiert werden, da kein Datum der letzten "
                               "Synchronisation existiert.\nDie Dropbox-Synchronisation wird für diese Datei "
                               "ausgeschaltet.")
                                .arg(native(localPath)));
        return -7;
    }
    QString reason;
    if (tL < last)
        reason = tr("Das Datum der Datei\n%1\nist älter als bei der letzten Synchronisation.\n(Mögliche Ursache: eine "
                    "Backup-Datei wurde wiederhergestellt.)\n")
                     .arg(native(localPath));
    else if (tD < last)
        reason = tr("Das Datum der Dropbox-Datei\n%1\nist älter als bei der letzten Synchronisation.\n(Es wurde eine "
                    "alte Dateiversion hochgeladen.)\n")
                     .arg(native(dropboxPath));
    else if (last < tL && last < tD)
        reason = tr("Sowohl die lokale Datei\n%1\nals auch die Dropbox-Datei\n%2\nwurden seit der letzten "
                    "Synchronisation geändert.\n")
                     .arg(native(localPath), native(dropboxPath));
    else
        return 0;

    const QFileInfo local(localPath);
    // The backup is made first; the box then names the file that really holds the Dropbox copy.
    const QString backup = conflictBackupPath(local.absolutePath(), local.fileName());
    // Why the backup failed is told: what lay in the way, and whose it is.
    QString why;
    if (!HNXSyncFileCopy::copy(dropboxPath, backup, nullptr, &why)) {
        HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                            tr("Dateifehler!\nBackup der Dropbox-Datei ist fehlgeschlagen.\nDie Dropbox "
                               "Synchronisation wurde abgebrochen.") +
                                (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
        return -5;
    }
    HNXPrompt::critical(this, tr("Fehler Dropbox Synchronisation"),
                        tr("Es ist ein Datei-Konflikt entstanden:\n\n") + reason +
                            tr("\nDie Dropbox-Datei wird durch die lokale Datei ersetzt.\nEin Backup der Dropbox-Datei "
                               "finden Sie unter\n%1")
                                .arg(backup));
    return copyToDropbox(localPath, dropboxPath, false) == 0 ? 2 : -6;
}

int HNXMainWindow::checkMissingSyncFiles(const QString &localPath, const QString &appFolder)
{
    if (localPath.isEmpty())
        return 0;
    const QString dropboxPath = dropboxCopyPath(appFolder, localPath);
    const bool local = QFileInfo::exists(localPath);
    const bool copy = QFileInfo::exists(dropboxPath);
    const QString base = tr("Für die Datei\n%1\nist die Dropbox-Synchronisation eingeschaltet.\nDa die Datei nicht "
                            "existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.")
                             .arg(native(localPath));
    if (local && copy)
        return 0;
    if (local) {
        HNXPrompt::critical(
            this, tr("Dropbox Synchronisation"),
            tr("Für die Datei\n%1\nist die Dropbox-Synchronisation eingeschaltet.\nDa die Dropbox-Datei "
               "nicht existiert, wird die Dropbox-Synchronisation für diese Datei ausgeschaltet.")
                .arg(native(localPath)));
        ui.actionStartDropboxSync->setEnabled(true);
        ui.actionStopDropboxSync->setEnabled(false);
        return 1;
    }
    if (copy) {
        const int choice = HNXPrompt::custom(this, QMessageBox::Warning, tr("Dropbox Synchronisation"),
                                             base + tr("\n\nSoll die zugehörige Dropbox-Datei gelöscht werden?"),
                                             {tr("Dropbox-Datei löschen"), tr("Dropbox-Datei behalten")}, 0, 1);
        if (choice == 0 && !HNXDiaryFolder::removeAt(dropboxPath))
            HNXPrompt::critical(this, tr("Dropbox Fehler"),
                                tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell "
                                   "löschen.")
                                    .arg(native(dropboxPath)));
        return 2;
    }
    HNXPrompt::critical(this, tr("Dropbox Synchronisation"), base);
    return 3;
}

int HNXMainWindow::copyToDropbox(const QString &localPath, const QString &dropboxPath, bool quiet)
{
    setWaitCursor();
    const QString name = QFileInfo(localPath).fileName();
    auto busy =
        busyNoticeFor(this, localPath, quiet,
                      tr("Das Dokument %1 wird in den Dropbox Ordner\n%2\nkopiert.").arg(name, native(dropboxPath)));
    auto failed = [&](const QString &why) {
        restoreCursor();
        busy.reset();
        if (!quiet)
            HNXPrompt::critical(this, tr("Dateifehler"),
                                tr("Kopieren des Dokuments %1 in den Dropbox Ordner\n%2\nfehlgeschlagen.\n\n")
                                        .arg(name, native(dropboxPath)) +
                                    why);
    };
    // Only a whole diary goes out; the old Dropbox copy is replaced in one step by the complete new
    // one, it is never deleted first, and what lay beside it is kept aside.
    QString refusal;
    const HNXDiaryReplace::Result result = HNXSyncFileCopy::copyDiary(localPath, dropboxPath, &refusal);
    if (!result.ok()) {
        failed(refusal.isEmpty() ? HNXSyncFileCopy::errorText(result) : refusal);
        return 2;
    }
    if (!quiet && !HNXDiaryReplace::keptText(dropboxPath, result).isEmpty())
        HNXPrompt::warning(this, tr("Dropbox Synchronisation"), HNXDiaryReplace::keptText(dropboxPath, result));
    setLastSync(localPath);
    restoreCursor();
    return 0;
}

int HNXMainWindow::copyFromDropbox(const QString &dropboxPath, const QString &localPath, bool quiet)
{
    setWaitCursor();
    const QString name = QFileInfo(dropboxPath).fileName();
    const QString head =
        tr("Kopieren des Dokuments %1 in den Ordner\n%2\nfehlgeschlagen.\n\n").arg(name, native(localPath));
    auto busy = busyNoticeFor(this, dropboxPath, quiet,
                              tr("Das Dokument %1 wird in den Ordner\n%2\nkopiert.").arg(name, native(localPath)));
    auto report = [&](const QString &text) {
        restoreCursor();
        busy.reset();
        if (!quiet)
            HNXPrompt::critical(this, tr("Dateifehler"), text);
    };

    // The Dropbox copy is copied beside the local diary and judged there, so that what is checked
    // is what takes the diary's place; anything but a whole diary (a copy the Dropbox client has
    // not finished, a damaged file) is refused before a backup moves or the diary changes. Only
    // then are the local diary's files touched: a diary a running instance holds is never
    // overwritten, what lay beside it (a leftover working copy, a journal or log, also beside a
    // backup name) is kept aside untouched, and the former diary becomes backup 0 only once the
    // new one is in place.
    HNXDiaryReplace::Request request;
    request.target = localPath;
    request.kind = HNXDiaryReplace::Target::Diary;
    request.keepTime = true;
    request.backups = qBound(0, HNXSettingKeys::numberOfBackups.toInt(), HNXSettingKeys::numberOfBackups.maximum());
    request.rotate = true;
    request.backupRequired = true;
    request.followSourceLink = false;
    request.callerHolds = passHoldsDiary;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(dropboxPath, request);
    HNXSafeFile::releaseHeldFiles();
    switch (result.status) {
    case HNXDiaryReplace::Result::Replaced:
        break;
    case HNXDiaryReplace::Result::NotWhole:
        qWarning() << "refused the Dropbox copy" << dropboxPath << ":" << result.reason;
        report(head + damagedDropboxCopyText(dropboxPath, localPath, result.reason));
        return 4;
    case HNXDiaryReplace::Result::InUse:
        // Who holds it, where that can be told.
        report(head + tr("Die Zieldatei ist momentan zur Bearbeitung geöffnet.") +
               (result.reason == HNXDiaryReplace::inUseText() ? QString() : QStringLiteral("\n\n") + result.reason));
        return 1;
    default: {
        // What was already kept aside on the way stays there and is named.
        const QString besides = HNXDiaryReplace::keptText(localPath, result);
        report(head + HNXSyncFileCopy::errorText(result) +
               (besides.isEmpty() ? QString() : QStringLiteral("\n\n") + besides));
        return 4;
    }
    }
    if (!quiet && !HNXDiaryReplace::keptText(localPath, result).isEmpty())
        HNXPrompt::warning(this, tr("Dropbox Synchronisation"), HNXDiaryReplace::keptText(localPath, result));
    // What the backups met on their way (a name kept aside, one that could not move) is told too.
    if (!quiet && !result.backupFailures.isEmpty())
        HNXPrompt::warning(this, tr("Dropbox Synchronisation"), result.backupFailures.join(QStringLiteral("\n\n")));
    setLastSync(localPath);
    restoreCursor();
    return 0;
}
