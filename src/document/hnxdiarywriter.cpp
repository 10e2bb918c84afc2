#include "hnxdiarywriter.h"

#include "hnxdiaryfile.h"
#include "hnxdiarygate.h"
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

namespace
{

struct DocumentText {
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void warnFile(const char *text, const QString &path, const std::function<void()> &beforeMessage = {})
{
    if (beforeMessage)
        beforeMessage();
    HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Dateifehler"), DocumentText::tr(text).arg(native(path)));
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
    const QFileInfo info(diaryPath);
    if (!info.isSymLink())
        return diaryPath;
    const QString target = info.canonicalFilePath();
    // A link to nowhere yet: the file is made where it points.
    return target.isEmpty() ? info.symLinkTarget() : target;
}

void HNXDiaryWriter::placeBackup(const QString &diaryPath, const QString &previous, int numberOfBackups, bool rotate,
                                 const std::function<void()> &beforeMessage)
{
    // A journal or log beside a backup's name would be played into the file that takes the name:
    // it is kept aside with the file it came with. Backups have no working copy.
    for (int k = 0; k < numberOfBackups; ++k) {
        const QString name = backupPath(diaryPath, k);
        if (!HNXDiaryGate::presentSideFiles(name).isEmpty() &&
            !HNXDiaryGate::keepAsideBeforeReplace(name, HNXWorkingCopy::pathFor(name)).ok)
            warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), name,
                     beforeMessage);
    }
    if (rotate) {
        const QString dropped = backupPath(diaryPath, numberOfBackups - 1);
        if (QFileInfo::exists(dropped) && !HNXSafeFile::removeLater(dropped))
            warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Löschen der Backup-Datei\n%1\n fehlgeschlagen."), dropped,
                     beforeMessage);
        for (int k = numberOfBackups - 1; k >= 1; --k) {
            const QString from = backupPath(diaryPath, k - 1);
            if (QFileInfo::exists(from) && !HNXSafeFile::renameOver(from, backupPath(diaryPath, k)))
                warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), from,
                         beforeMessage);
        }
    }
    const QString newest = backupPath(diaryPath, 0);
    if (!HNXSafeFile::renameOverLater(previous, newest)) {
        QFile::remove(previous);
        warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), newest,
                 beforeMessage);
    }
}

void HNXDiaryWriter::recoverInterruptedSave(const QString &diaryPath, int numberOfBackups)
{
    const QString diary = resolvedPath(diaryPath);
    const QString previous = HNXSafeFile::keptPreviousPath(diary);
    // Without the diary beside it the former diary may be the only copy left: it stays as it is.
    if (QFileInfo::exists(previous) && QFileInfo::exists(diary)) {
        if (numberOfBackups > 0)
            placeBackup(diary, previous, qMin(numberOfBackups, HNXSettingKeys::numberOfBackups.maximum()), true, {});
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
    // The complete new diary beside the old one first: when that fails, nothing has changed.
    QString error;
    bool noRoom = false;
    QString fresh = HNXSafeFile::copyToTemporary(workingCopy, diary, &error, &noRoom);
    // On a full disk the room of the backup this save drops serves the new diary. A retry
    // finds it gone and drops nothing more, so the backups come out as after one save.
    const QString dropped = backupPath(diary, rotate ? numberOfBackups - 1 : 0);
    if (fresh.isEmpty() && noRoom && numberOfBackups > 0 && QFileInfo::exists(dropped) && QFile::remove(dropped))
        fresh = HNXSafeFile::copyToTemporary(workingCopy, diary, &error);
    if (fresh.isEmpty()) {
        qCDebug(lcDocument) << "writing the diary failed:" << error;
        warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Kopieren der Datei\n%1\n fehlgeschlagen."), workingCopy,
                 beforeMessage);
        return false;
    }
    // A journal or log that came beside the diary since it was opened is no part of this save
    // and must not stay beside the new diary: it is kept aside with the old diary, untouched.
    const QStringList sides = HNXDiaryGate::presentSideFiles(diary);
    if (!sides.isEmpty()) {
        const QString kept = HNXDiaryGate::setAsidePair(diary);
        if (kept.isEmpty()) {
            QFile::remove(fresh);
            warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Kopieren der Datei\n%1\n fehlgeschlagen."), workingCopy,
                     beforeMessage);
            return false;
        }
        if (beforeMessage)
            beforeMessage();
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern"),
                           HNXDiaryGate::recoveryNotice(diaryPath, sides.first(), HNXDiaryGate::Replaced, kept));
    }
    // The old diary keeps a second name while the new one replaces it; it joins the backups
    // only once the new diary is in place.
    QString previous;
    if (numberOfBackups > 0 && QFileInfo::exists(diary)) {
        previous = HNXSafeFile::keptPreviousPath(diary);
        if (!HNXSafeFile::linkOrCopy(diary, previous)) {
            warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."),
                     backupPath(diary, 0), beforeMessage);
            previous.clear();
        }
    }
    HNXDiaryFile::removeSideFiles(diary);
    if (!HNXSafeFile::renameOver(fresh, diary, &error)) {
        qCDebug(lcDocument) << "replacing the diary failed:" << error;
        QFile::remove(fresh);
        if (!previous.isEmpty())
            QFile::remove(previous);
        warnFile(QT_TRANSLATE_NOOP("HNXDocument", "Kopieren der Datei\n%1\n fehlgeschlagen."), workingCopy,
                 beforeMessage);
        return false;
    }
    // The new diary's name is on disk before the backups move. The dropped backup is freed once
    // the caller is done (releaseHeldFiles).
    HNXSafeFile::syncDirectory(HNXSafeFile::directoryOf(diary));
    if (!previous.isEmpty())
        placeBackup(diary, previous, numberOfBackups, rotate, beforeMessage);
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
    // A working copy beside the target that a running instance holds belongs to a diary open
    // elsewhere: leave both alone.
    if (movedCopy != workingCopy && QFileInfo::exists(movedCopy) &&
        HNXWorkingCopy::probe(movedCopy, nullptr) == HNXWorkingCopy::InUse)
        return copyFailed();

    // Save as onto a symbolic link writes the file it points to.
    const QString file = resolvedPath(target);
    HNXSafeFile::removeLeftovers(file);
    QString error;
    const QString fresh = HNXSafeFile::copyToTemporary(workingCopy, file, &error);
    if (fresh.isEmpty()) {
        qCDebug(lcDocument) << "writing the diary failed:" << error;
        return copyFailed();
    }
    // What SQLite left beside a file that is being replaced belongs to that file, not to this one,
    // and a working copy an earlier run left there may hold unsaved work: both are kept aside.
    const HNXDiaryGate::KeptBeside kept = HNXDiaryGate::keepAsideBeforeReplace(file, workingCopy);
    if (!kept.ok) {
        QFile::remove(fresh);
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            HNXDiaryGate::refusedReplaceText(target, kept.reason));
        return false;
    }
    if (!HNXDiaryGate::keptBesideText(target, kept).isEmpty())
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern unter"),
                           HNXDiaryGate::keptBesideText(target, kept));
    if (!HNXSafeFile::renameOver(fresh, file, &error)) {
        qCDebug(lcDocument) << "replacing the diary failed:" << error;
        QFile::remove(fresh);
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            DocumentText::tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(target)));
        return false;
    }
    HNXSafeFile::syncDirectory(HNXSafeFile::directoryOf(file));

    // Without newWorkingCopy the caller keeps its working copy where it is.
    if (newWorkingCopy && movedCopy != workingCopy) {
        // A journal or log left beside the place of the moved copy would be played into it.
        HNXDiaryFile::removeSideFiles(movedCopy);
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
