#include "hnxdiarywriter.h"

#include "hnxdiaryfile.h"
#include "hnxdiaryreplace.h"
#include "hnxlogging.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxworkingcopy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>

namespace
{

struct DocumentText {
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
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
    if (rotate) {
        // The oldest is replaced by the rename below; it is only freed in the background.
        const QString dropped = backupPath(diaryPath, numberOfBackups - 1);
        if (QFileInfo::exists(dropped) && !HNXSafeFile::removeLater(dropped))
            failures << DocumentText::tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.").arg(native(dropped));
        for (int k = numberOfBackups - 1; k >= 1; --k) {
            const QString from = backupPath(diaryPath, k - 1);
            if (QFileInfo::exists(from) && !HNXSafeFile::renameOver(from, backupPath(diaryPath, k)))
                failures << renameFailureText(from);
        }
    }
    const QString newest = backupPath(diaryPath, 0);
    if (!HNXSafeFile::renameOverLater(previous, newest)) {
        QFile::remove(previous);
        failures << renameFailureText(newest);
    }
    return failures;
}

void HNXDiaryWriter::recoverInterruptedSave(const QString &diaryPath, int numberOfBackups)
{
    const QString diary = resolvedPath(diaryPath);
    const QString previous = HNXSafeFile::keptPreviousPath(diary);
    // Without the diary beside it the former diary may be the only copy left: it stays as it is.
    if (QFileInfo::exists(previous) && QFileInfo::exists(diary)) {
        if (numberOfBackups > 0)
            placeBackup(diary, previous, qMin(numberOfBackups, HNXSettingKeys::numberOfBackups.maximum()), true);
        else
            QFile::remove(previous);
        HNXSafeFile::releaseHeldFiles();
    }
    HNXSafeFile::removeLeftovers(diary);
    // The copy of the diary that a copy from the Dropbox folder keeps as backup 0.
    HNXSafeFile::removeLeftovers(backupPath(diary, 0));
}

bool HNXDiaryWriter::save(const QString &workingCopy, const QString &diaryPath, int numberOfBackups, bool rotate,
                          const std::function<void()> &beforeMessage)
{
    const QString diary = resolvedPath(diaryPath);
    // The count drives the rotation below; whoever called, it stays within what the dialog offers.
    numberOfBackups = qBound(0, numberOfBackups, HNXSettingKeys::numberOfBackups.maximum());
    HNXSafeFile::releaseHeldFiles();
    recoverInterruptedSave(diary, numberOfBackups);
    HNXDiaryReplace::Request request;
    request.target = diaryPath;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.callerHolds = true;
    request.backups = numberOfBackups;
    request.rotate = rotate;
    // The complete new diary beside the old one first: when that fails, nothing has changed.
    bool noRoom = false;
    HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
    // On a full disk the room of the backup this save drops serves the new diary. A retry
    // finds it gone and drops nothing more, so the backups come out as after one save.
    const QString dropped = backupPath(diary, rotate ? numberOfBackups - 1 : 0);
    if (!result.ok() && noRoom && numberOfBackups > 0 && QFileInfo::exists(dropped) && QFile::remove(dropped))
        result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request);
    auto tell = [&beforeMessage](const QString &title, const QString &text) {
        if (beforeMessage)
            beforeMessage();
        HNXPrompt::warning(hnxMessageParent(), title, text);
    };
    // What lay beside the diary (a journal or log that came since it was opened) is no part of
    // this save: it was kept aside with the old diary, untouched, and the user is told where.
    const QString kept = HNXDiaryReplace::keptText(diaryPath, result);
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        tell(DocumentText::tr("Dateifehler"),
             DocumentText::tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        return false;
    }
    if (!kept.isEmpty())
        tell(DocumentText::tr("Speichern"), kept);
    for (const QString &failure : qAsConst(result.backupFailures))
        tell(DocumentText::tr("Dateifehler"), failure);
    return true;
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const QString &target, QString *newWorkingCopy)
{
    const QString movedCopy = HNXWorkingCopy::pathFor(target);
    auto copyFailed = [] {
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            DocumentText::tr("Fehler beim Kopieren der Working Copy Datei."));
        return false;
    };
    // Save as onto a symbolic link writes the file it points to; what lay beside either name
    // (a journal, a working copy an earlier run left, which may hold unsaved work) is kept aside.
    HNXSafeFile::removeLeftovers(resolvedPath(target));
    HNXDiaryReplace::Request request;
    request.target = target;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.callerHolds = true;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request);
    if (result.status == HNXDiaryReplace::Result::NotKeptAside) {
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            HNXDiaryReplace::refusedText(target, result));
        return false;
    }
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        return copyFailed();
    }
    const QString kept = HNXDiaryReplace::keptText(target, result);
    if (!kept.isEmpty())
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern unter"), kept);

    // Without newWorkingCopy the caller keeps its working copy where it is.
    if (newWorkingCopy && movedCopy != workingCopy) {
        // What lay under the new working copy's name was kept aside above; a name taken since is
        // not overwritten.
        QString error;
        const QByteArray from = QFile::encodeName(workingCopy);
        const QByteArray to = QFile::encodeName(movedCopy);
        bool moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
        // A working copy in another file system (a new diary's lies in the temp folder) is copied.
        if (!moved && errno == EXDEV && !QFileInfo(movedCopy).exists() && !QFileInfo(movedCopy).isSymLink()) {
            moved = HNXSafeFile::replaceWithCopy(workingCopy, movedCopy, &error);
            if (moved)
                QFile::remove(workingCopy);
        }
        if (!moved) {
            qCDebug(lcDocument) << "moving the working copy failed:" << error;
            return copyFailed();
        }
    }
    if (newWorkingCopy)
        *newWorkingCopy = movedCopy;
    return true;
}
