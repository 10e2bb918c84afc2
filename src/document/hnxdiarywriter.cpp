#include "hnxdiarywriter.h"

#include "hnxlogging.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxshell.h"
#include "hnxworkingcopy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("HNXDocument", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void warnFile(const char *text, const QString &path, const std::function<void()> &beforeMessage = {})
{
    if (beforeMessage)
        beforeMessage();
    HNXPrompt::warning(hnxMessageParent(), tr("Dateifehler"), tr(text).arg(native(path)));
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

void HNXDiaryWriter::dropBackup(const QString &diaryPath, int numberOfBackups, bool rotate,
                                const std::function<void()> &beforeMessage)
{
    const QString dropped = backupPath(diaryPath, rotate ? numberOfBackups - 1 : 0);
    if (QFileInfo::exists(dropped) && !QFile::remove(dropped))
        warnFile("Löschen der Backup-Datei\n%1\n fehlgeschlagen.", dropped, beforeMessage);
}

void HNXDiaryWriter::shiftBackups(const QString &diaryPath, int numberOfBackups, bool rotate,
                                  const std::function<void()> &beforeMessage)
{
    if (rotate) {
        for (int k = numberOfBackups - 1; k >= 1; --k) {
            const QString from = backupPath(diaryPath, k - 1);
            if (QFileInfo::exists(from) && !HNXSafeFile::renameOver(from, backupPath(diaryPath, k)))
                warnFile("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.", from, beforeMessage);
        }
    }
    // Backup 0 becomes a second name of the old diary, which stays in place until the new one
    // has replaced it.
    const QString newest = backupPath(diaryPath, 0);
    if (QFileInfo::exists(diaryPath) && !HNXSafeFile::linkOrCopy(diaryPath, newest))
        warnFile("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.", newest, beforeMessage);
}

bool HNXDiaryWriter::save(const QString &workingCopy, const QString &diaryPath, int numberOfBackups, bool rotate,
                          const std::function<void()> &beforeMessage)
{
    HNXSafeFile::removeLeftovers(diaryPath);
    // The backup this save drops goes first, so that its room serves the new diary.
    if (numberOfBackups > 0)
        dropBackup(diaryPath, numberOfBackups, rotate, beforeMessage);
    // Then the complete new diary beside the old one: when that fails, the diary and the backups
    // it keeps are as they were.
    QString error;
    const QString fresh = HNXSafeFile::copyToTemporary(workingCopy, diaryPath, &error);
    if (fresh.isEmpty()) {
        qCDebug(lcDocument) << "writing the diary failed:" << error;
        warnFile("Kopieren der Datei\n%1\n fehlgeschlagen.", workingCopy, beforeMessage);
        return false;
    }
    if (numberOfBackups > 0)
        shiftBackups(diaryPath, numberOfBackups, rotate, beforeMessage);
    if (!HNXSafeFile::renameOver(fresh, diaryPath, &error)) {
        qCDebug(lcDocument) << "replacing the diary failed:" << error;
        QFile::remove(fresh);
        warnFile("Kopieren der Datei\n%1\n fehlgeschlagen.", workingCopy, beforeMessage);
        return false;
    }
    HNXSafeFile::syncDirectory(HNXSafeFile::directoryOf(diaryPath));
    return true;
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const QString &target, QString *newWorkingCopy)
{
    const QString movedCopy = HNXWorkingCopy::pathFor(target);
    auto copyFailed = [] {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), tr("Fehler beim Kopieren der Working Copy Datei."));
        return false;
    };
    // A working copy beside the target that a running instance holds belongs to a diary open
    // elsewhere: leave both alone.
    if (movedCopy != workingCopy && QFileInfo::exists(movedCopy) &&
        HNXWorkingCopy::probe(movedCopy, nullptr) == HNXWorkingCopy::InUse)
        return copyFailed();

    HNXSafeFile::removeLeftovers(target);
    QString error;
    const QString fresh = HNXSafeFile::copyToTemporary(workingCopy, target, &error);
    if (fresh.isEmpty()) {
        qCDebug(lcDocument) << "writing the diary failed:" << error;
        return copyFailed();
    }
    if (!HNXSafeFile::renameOver(fresh, target, &error)) {
        qCDebug(lcDocument) << "replacing the diary failed:" << error;
        QFile::remove(fresh);
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                            tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(target)));
        return false;
    }
    HNXSafeFile::syncDirectory(HNXSafeFile::directoryOf(target));

    if (movedCopy != workingCopy) {
        // A journal left beside the place of the moved copy would be played back into it.
        QFile::remove(movedCopy + QStringLiteral("-journal"));
        // A working copy in another file system (a new diary's lies in the temp folder) is copied.
        if (!HNXSafeFile::renameOver(workingCopy, movedCopy, &error)) {
            if (!HNXSafeFile::replaceWithCopy(workingCopy, movedCopy, &error)) {
                qCDebug(lcDocument) << "moving the working copy failed:" << error;
                return copyFailed();
            }
            QFile::remove(workingCopy);
        }
    }
    if (newWorkingCopy)
        *newWorkingCopy = movedCopy;
    return true;
}
