#include "hnxsyncfilecopy.h"

#include "hnxdiaryfile.h"
#include "hnxdiarygate.h"
#include "hnxsafefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{
bool fail(int code, int *errorNumber, QString *errorText)
{
    if (errorNumber)
        *errorNumber = code;
    if (errorText)
        *errorText = QString::fromLocal8Bit(std::strerror(code));
    return false;
}
} // namespace

bool HNXSyncFileCopy::copy(const QString &source, const QString &target, int *errorNumber, QString *errorText)
{
    const QString staged = stage(source, target, errorNumber, errorText);
    return !staged.isEmpty() && place(staged, target, errorNumber, errorText);
}

bool HNXSyncFileCopy::copyDiary(const QString &source, const QString &target, int *errorNumber, QString *errorText,
                                QString *refusal)
{
    refusal->clear();
    // A journal or log beside it means the file alone may not be the diary.
    const QStringList sides = HNXDiaryGate::presentSideFiles(source);
    if (!sides.isEmpty()) {
        *refusal = HNXDiaryGate::tr("Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die "
                                    "Datei im Merkfolio; danach kann sie synchronisiert werden.")
                       .arg(QFileInfo(sides.first()).fileName());
        return false;
    }
    const QString staged = stage(source, target, errorNumber, errorText);
    if (staged.isEmpty())
        return false;
    QString damage;
    if (!HNXDiaryGate::mayReplace(staged, &damage)) {
        QFile::remove(staged);
        *refusal = HNXDiaryGate::tr("Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht "
                                    "kopiert.") +
                   QLatin1Char('\n') + damage;
        return false;
    }
    return place(staged, target, errorNumber, errorText);
}

QString HNXSyncFileCopy::stage(const QString &source, const QString &target, int *errorNumber, QString *errorText)
{
    struct stat info;
    if (::stat(QFile::encodeName(source).constData(), &info) != 0) {
        fail(errno, errorNumber, errorText);
        return QString();
    }
    if (!S_ISREG(info.st_mode)) {
        fail(EISDIR, errorNumber, errorText);
        return QString();
    }
    // A target that is a folder would swallow the copy under its own name: refuse it.
    if (QFileInfo(target).isDir()) {
        fail(EISDIR, errorNumber, errorText);
        return QString();
    }
    const QString temporary = HNXSafeFile::copyToTemporary(source, target);
    if (temporary.isEmpty()) {
        fail(HNXSafeFile::lastErrorNumber() ? HNXSafeFile::lastErrorNumber() : EIO, errorNumber, errorText);
        return QString();
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(temporary).constData(), times, 0) != 0) {
        const int code = errno;
        QFile::remove(temporary);
        fail(code, errorNumber, errorText);
        return QString();
    }
    return temporary;
}

bool HNXSyncFileCopy::place(const QString &staged, const QString &target, int *errorNumber, QString *errorText,
                            HNXDiaryGate::KeptBeside *kept)
{
    // A journal or log left beside the target would be played into the new file, and a working
    // copy of an earlier run beside it may hold unsaved work: both are kept aside first.
    const HNXDiaryGate::KeptBeside beside = HNXDiaryGate::keepAsideBeforeReplace(target);
    if (kept)
        *kept = beside;
    if (!beside.ok) {
        QFile::remove(staged);
        fail(beside.inUse ? EBUSY : EACCES, errorNumber, errorText);
        if (errorText)
            *errorText = beside.reason;
        return false;
    }
    return replace(staged, target, errorNumber, errorText);
}

bool HNXSyncFileCopy::replace(const QString &staged, const QString &target, int *errorNumber, QString *errorText)
{
    // The replaced file's blocks are freed in the background: freeing a large diary costs as
    // much as copying it.
    if (HNXDiaryGate::replaceDiary(staged, target))
        return true;
    const int code = HNXSafeFile::lastErrorNumber();
    QFile::remove(staged);
    HNXSafeFile::releaseHeldFiles();
    return fail(code ? code : EIO, errorNumber, errorText);
}

QDateTime HNXSyncFileCopy::syncTime(const QString &path)
{
    QDateTime t = QFileInfo(path).lastModified();
    if (!t.isValid())
        return t;
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}
