#include "hnxdiarywriter.h"

#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiaryreplace.h"
#include "hnxlogging.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace
{

struct DocumentText {
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Whether a copy of source fits once the blocks of dropped are free: only then is a backup given
// up for room, and a save that would still fail keeps it.
bool fitsWithRoomOf(const QString &source, const QString &dropped)
{
    struct stat in, old;
    struct statvfs fs;
    if (::stat(QFile::encodeName(source).constData(), &in) != 0 ||
        ::lstat(QFile::encodeName(dropped).constData(), &old) != 0 || !S_ISREG(old.st_mode) || old.st_nlink != 1 ||
        ::statvfs(QFile::encodeName(HNXSafeFile::directoryOf(dropped)).constData(), &fs) != 0)
        return false;
    const qint64 block = qMax<qint64>(1, qint64(fs.f_frsize));
    const qint64 free = qint64(fs.f_bavail) * block + qint64(old.st_blocks) * 512;
    return free >= (qint64(in.st_size) + block - 1) / block * block;
}

} // namespace

QString HNXDiaryWriter::backupPath(const QString &diaryPath, int number)
{
    if (number <= 0)
        return QStringLiteral("%1.bak").arg(diaryPath);
    if (number < 10)
        return QStringLiteral("%1.0%2.bak").arg(diaryPath).arg(number);
    return QStringLiteral("%1.%2.bak").arg(diaryPath).arg(number);
}

QString HNXDiaryWriter::resolvedPath(const QString &diaryPath)
{
    return HNXDiaryReplace::realFile(diaryPath);
}

QString HNXDiaryWriter::renameFailureText(const QString &backup)
{
    return DocumentText::tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.").arg(native(backup));
}

QStringList HNXDiaryWriter::placeBackup(const QString &diaryPath, const QString &previous, int numberOfBackups,
                                        bool rotate)
{
    QStringList failures;
    QString diaryName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(diaryPath, &diaryName);
    auto backupName = [&diaryName](int k) { return backupPath(diaryName, k); };
    const QString previousName = QFileInfo(previous).fileName();
    // What lies under a backup name and is no regular file (a pipe, a folder, a link) is never
    // opened, written, followed or rotated: it is kept aside, and the user told where. A regular
    // file moves on by renames only, which write nothing into it (a backup kept with its journal
    // has a second name).
    for (int k = rotate ? numberOfBackups - 1 : 0; k >= 0; --k) {
        const HNXDiaryFolder::Look found = folder.look(backupName(k));
        if (!found.exists || found.regular())
            continue;
        const QString kept = folder.keepAside(backupName(k), QStringLiteral("unerwartete-Datei"));
        failures << HNXDiaryFolder::oddFileText(folder.filePath(backupName(k)), found, kept);
        if (kept.isEmpty()) {
            failures << DocumentText::tr("Die Backup-Dateien wurden nicht weitergereicht; der vorige Stand der Datei "
                                         "liegt unter\n%1")
                            .arg(native(previous));
            return failures;
        }
    }
    if (rotate) {
        // The oldest is replaced by the rename below; it is only freed in the background.
        const QString dropped = backupName(numberOfBackups - 1);
        if (folder.look(dropped).exists && !folder.removeLater(dropped))
            failures << DocumentText::tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                            .arg(native(folder.filePath(dropped)));
        for (int k = numberOfBackups - 1; k >= 1; --k) {
            const QString from = backupName(k - 1);
            if (folder.look(from).exists && !folder.rename(from, backupName(k), true))
                failures << renameFailureText(folder.filePath(from));
        }
    }
    const QString newest = backupName(0);
    if (!folder.replaceLater(previousName, newest)) {
        folder.remove(previousName);
        failures << renameFailureText(folder.filePath(newest));
    }
    return failures;
}

QStringList HNXDiaryWriter::recoverInterruptedSave(const QString &diaryPath, int numberOfBackups)
{
    const QString diary = resolvedPath(diaryPath);
    QString diaryName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(diary, &diaryName);
    const QString previousName = QFileInfo(HNXSafeFile::keptPreviousPath(diary)).fileName();
    const HNXDiaryFolder::Look previous = folder.look(previousName);
    const HNXDiaryFolder::Look current = folder.look(diaryName);
    QStringList notices;
    if (previous.sameFile(current)) {
        // Cut off before the new diary took its place: the second name is the diary itself.
        folder.remove(previousName);
    } else if (previous.exists && !previous.plain()) {
        // Not the former diary of a save: whatever it is (a link, a pipe, a second name of
        // another file) is neither followed nor rotated into the backups.
        notices << HNXDiaryFolder::oddFileText(folder.filePath(previousName), previous,
                                               folder.keepAside(previousName, QStringLiteral("unerwartete-Datei")));
    } else if (previous.exists && current.regular()) {
        // Without the diary beside it the former diary may be the only copy left: it stays as it is.
        if (numberOfBackups > 0)
            notices = placeBackup(diary, folder.filePath(previousName),
                                  qMin(numberOfBackups, HNXSettingKeys::numberOfBackups.maximum()), true);
        else
            folder.remove(previousName);
        HNXSafeFile::releaseHeldFiles();
    }
    notices << HNXSafeFile::removeLeftovers(diary);
    // The copy of the diary that a copy from the Dropbox folder keeps as backup 0.
    notices << HNXSafeFile::removeLeftovers(backupPath(diary, 0));
    return notices;
}

bool HNXDiaryWriter::save(const QString &workingCopy, const QString &diaryPath, int numberOfBackups, bool rotate,
                          const std::function<void()> &beforeMessage)
{
    return save(workingCopy, HNXDiaryFolder::place(diaryPath), numberOfBackups, rotate, beforeMessage);
}

bool HNXDiaryWriter::save(const QString &workingCopy, const HNXDiaryFolder::Place &place, int numberOfBackups,
                          bool rotate, const std::function<void()> &beforeMessage, QByteArray *writtenHash,
                          const std::function<bool(const QString &)> &beforeRename)
{
    const QString diary = place.path();
    // The count drives the rotation below; whoever called, it stays within what the dialog offers.
    numberOfBackups = qBound(0, numberOfBackups, HNXSettingKeys::numberOfBackups.maximum());
    HNXSafeFile::releaseHeldFiles();
    auto tell = [&beforeMessage](const QString &title, const QString &text) {
        if (beforeMessage)
            beforeMessage();
        HNXPrompt::warning(hnxMessageParent(), title, text);
    };
    for (const QString &notice : recoverInterruptedSave(diary, numberOfBackups))
        tell(DocumentText::tr("Dateifehler"), notice);
    HNXDiaryReplace::Request request;
    request.target = diary;
    request.place = place;
    request.kind = HNXDiaryReplace::Target::Diary;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.callerHolds = true;
    request.backups = numberOfBackups;
    request.rotate = rotate;
    request.hashContent = writtenHash != nullptr;
    request.beforeRename = beforeRename;
    // The complete new diary beside the old one first: when that fails, nothing has changed.
    bool noRoom = false;
    HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
    // On a full disk the room of the backup this save drops serves the new diary, but only when
    // the new diary then fits: a save that fails keeps every backup.
    const QString dropped = backupPath(diary, rotate ? numberOfBackups - 1 : 0);
    if (!result.ok() && noRoom && numberOfBackups > 0 && fitsWithRoomOf(workingCopy, dropped) &&
        place.folder.remove(backupPath(place.name, rotate ? numberOfBackups - 1 : 0)))
        result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
    // What lay beside the diary (a journal or log that came since it was opened) is no part of
    // this save: it was kept aside with the old diary, untouched, and the user is told where.
    const QString kept = HNXDiaryReplace::keptText(diary, result);
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        QString text = DocumentText::tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy));
        if (!result.reason.isEmpty())
            text += QStringLiteral("\n\n") + result.reason;
        if (noRoom)
            text += QStringLiteral("\n\n") +
                    DocumentText::tr("Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre "
                                     "Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.");
        tell(DocumentText::tr("Dateifehler"), text);
        return false;
    }
    if (writtenHash)
        *writtenHash = result.contentHash;
    if (!kept.isEmpty())
        tell(DocumentText::tr("Speichern"), kept);
    for (const QString &failure : qAsConst(result.backupFailures))
        tell(DocumentText::tr("Dateifehler"), failure);
    return true;
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const QString &target)
{
    return saveAs(workingCopy, HNXDiaryFolder::place(target));
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const HNXDiaryFolder::Place &place, QByteArray *writtenHash,
                            const std::function<bool(const QString &)> &beforeRename)
{
    const QString target = place.path();
    // What lay beside the target (a journal, a working copy an earlier run left, which may hold
    // unsaved work) is kept aside.
    const QStringList odd = HNXSafeFile::removeLeftovers(target);
    if (!odd.isEmpty())
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern unter"), odd.join(QStringLiteral("\n\n")));
    HNXDiaryReplace::Request request;
    request.target = target;
    request.place = place;
    request.kind = HNXDiaryReplace::Target::SaveAs;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.hashContent = writtenHash != nullptr;
    request.callerHolds = true;
    request.beforeRename = beforeRename;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request);
    if (result.status == HNXDiaryReplace::Result::NotKeptAside) {
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            HNXDiaryReplace::refusedText(target, result));
        return false;
    }
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            DocumentText::tr("Fehler beim Kopieren der Working Copy Datei."));
        return false;
    }
    const QString kept = HNXDiaryReplace::keptText(target, result);
    if (!kept.isEmpty())
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern unter"), kept);
    if (writtenHash)
        *writtenHash = result.contentHash;
    return true;
}
