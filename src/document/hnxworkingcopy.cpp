#include "hnxworkingcopy.h"

#include "hnxdiarygate.h"
#include "hnxlockfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace
{
const char *const kConnection = "MFOLOCK";

// SQLite's result codes as the driver reports them.
bool isLockError(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6"); // SQLITE_BUSY, SQLITE_LOCKED
}

bool isNoDiary(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    // SQLITE_ERROR (no table meta), SQLITE_CORRUPT, SQLITE_NOTADB
    return code == QLatin1String("1") || code == QLatin1String("11") || code == QLatin1String("26");
}
// Whether another process holds one of SQLite's locks on the file (its lock bytes start at 1 GiB:
// pending, reserved, then the shared range). Locks of this process are not seen.
bool lockedByAnotherProcess(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 2 + 510;
    const bool locked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}
} // namespace

QString HNXWorkingCopy::pathFor(const QString &diaryPath)
{
    return diaryPath + QStringLiteral(".workingcopy");
}

HNXWorkingCopy::Probe HNXWorkingCopy::probe(const QString &workingCopyPath, QString *errorText)
{
    // A running instance keeps its journal beside its working copy during every write: that copy
    // is in use, not a crash's. Its lock is seen without SQLite, so nothing is played or opened.
    if (lockedByAnotherProcess(workingCopyPath)) {
        if (errorText)
            *errorText = QStringLiteral("locked");
        return InUse;
    }
    // A journal or log beside the copy would be played into it by SQLite's first read, and a
    // journal may name a file SQLite then deletes: our own code looks first, and such a copy is
    // not opened at all.
    {
        const QString side = HNXDiaryGate::sideFileThatActs(workingCopyPath);
        if (!side.isEmpty()) {
            if (errorText)
                *errorText = QFileInfo(side).fileName();
            return SideFile;
        }
    }
    const QString name = QLatin1String(kConnection);
    Probe result = Free;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(workingCopyPath);
        // The holder keeps its lock as long as it has the diary open: waiting would only delay the answer.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            if (errorText)
                *errorText = db.lastError().text();
            result = ProbeFailed;
        } else {
            QSqlQuery query(db);
            // The lock a write would take, and a read of the meta table, without writing: the
            // holder's exclusive lock refuses both at once.
            if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
                !query.exec(QStringLiteral("SELECT count(*) FROM meta"))) {
                const QSqlError error = query.lastError();
                if (isLockError(error)) {
                    result = InUse;
                } else if (isNoDiary(error)) {
                    result = Unusable;
                } else {
                    result = ProbeFailed;
                }
                if (errorText)
                    *errorText = error.text();
            }
            query.finish();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString HNXWorkingCopy::setAside(const QString &workingCopyPath, const QString &label)
{
    QString diary = workingCopyPath;
    const QString suffix = QStringLiteral(".workingcopy");
    if (diary.endsWith(suffix))
        diary.chop(suffix.size());
    const QString target = HNXDiaryGate::asideName(diary, label);
    return HNXDiaryGate::moveWithSideFiles(workingCopyPath, target) ? target : QString();
}

HNXWorkingCopy::StaleAction HNXWorkingCopy::staleAction(const QString &lockPath, const QString &user,
                                                        const QString &computer)
{
    if (!QFileInfo::exists(lockPath))
        return KeepAsideUnknown;
    QStringList lines;
    if (!HNXLockFile::read(lockPath, &lines) || lines.size() < 2)
        return TakeOver;
    if (user.isEmpty() || computer.isEmpty())
        return TakeOver;
    if (user != lines.at(0) || computer != lines.at(1))
        return KeepAsideOthers;
    return TakeOver;
}
