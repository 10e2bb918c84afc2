#include "hnxworkingcopy.h"

#include "hnxdiarygate.h"
#include "hnxlockfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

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
} // namespace

QString HNXWorkingCopy::pathFor(const QString &diaryPath)
{
    return diaryPath + QStringLiteral(".workingcopy");
}

HNXWorkingCopy::Probe HNXWorkingCopy::probe(const QString &workingCopyPath, QString *errorText)
{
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
            // OR REPLACE: a dummy row left by a run killed between its insert and delete must
            // not make the copy look held for ever.
            if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');"))) {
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
            } else if (!query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"))) {
                if (errorText)
                    *errorText = query.lastError().text();
                result = ProbeFailed;
            }
            query.finish();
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
    if (!QFile::rename(workingCopyPath, target))
        return QString();
    // SQLite plays a journal back, and reads a log, only beside the file it belongs to.
    for (const QString &suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (QFileInfo::exists(workingCopyPath + suffix))
            QFile::rename(workingCopyPath + suffix, target + suffix);
    }
    return target;
}

HNXWorkingCopy::StaleAction HNXWorkingCopy::staleAction(const QString &lockPath, const QString &user,
                                                        const QString &computer)
{
    if (!QFileInfo::exists(lockPath))
        return Delete;
    QStringList lines;
    if (!HNXLockFile::read(lockPath, &lines) || lines.size() < 2)
        return Keep;
    if (user.isEmpty() || computer.isEmpty())
        return Keep;
    if (user != lines.at(0) || computer != lines.at(1))
        return DeleteWithLockFile;
    return Keep;
}
