/*
 * Answers questions about a diary file without writing to it, and clears away the files SQLite
 * keeps beside it. readMeta() goes through a temporary SQLite connection, while
 * isCompleteDatabase() looks at the raw header and the file size and needs no connection. The
 * version check works on text alone. No state is kept between calls, so they need no particular
 * order.
 */
#include "hnxdiaryfile.h"

#include "hnxdiaryfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

QString HNXDiaryFile::currentVersion()
{
    return QStringLiteral("0.3");
}

bool HNXDiaryFile::isNewerVersion(const QString &fileVersion, const QString &current)
{
    if (fileVersion.isEmpty())
        return false;
    bool ok[4] = {};
    const int fileMajor = fileVersion.section(QLatin1Char('.'), 0, 0).toInt(&ok[0], 10);
    const int fileMinor = fileVersion.section(QLatin1Char('.'), 1, 1).toInt(&ok[1], 10);
    const int major = current.section(QLatin1Char('.'), 0, 0).toInt(&ok[2], 10);
    const int minor = current.section(QLatin1Char('.'), 1, 1).toInt(&ok[3], 10);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return false;
    // The minor number counts only when the majors are equal: 0.10 is newer than 0.3 since 10 > 3,
    // though as text it would sort before it.
    return fileMajor > major || (fileMajor == major && fileMinor > minor);
}

HNXDiaryFile::MetaRead HNXDiaryFile::readMeta(const QString &connectionName, const QString &path, const QString &key,
                                              QString *value, QString *errorText)
{
    // The block below destroys the query and the database object before removeDatabase(), which
    // would otherwise warn that the connection is still in use.
    MetaRead result = NotFound;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        // A working copy, in the diary's private working-copy folder.
        db.setDatabaseName(path);
        // Read-only: the diary itself is never written while it is being opened.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (errorText)
                *errorText = db.lastError().text();
            result = CannotOpen;
        } else {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
            query.bindValue(QStringLiteral(":key"), key);
            // A failed query, such as one on a file with no meta table, ends as NotFound too;
            // value and errorText then stay untouched.
            if (query.exec() && query.next()) {
                if (value)
                    *value = query.value(0).toString();
                result = Found;
            }
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return result;
}

bool HNXDiaryFile::isCompleteDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    // The field has 16 bits, so a page size of 65536 is stored as 1; 4096 is read as it stands.
    qint64 pageSize = qFromBigEndian<quint16>(bytes + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return false;
    // The page count in the header is valid only when written by the same change as the
    // change counter; older writers leave it stale.
    const quint32 changeCounter = qFromBigEndian<quint32>(bytes + 24);
    const quint32 pageCount = qFromBigEndian<quint32>(bytes + 28);
    const quint32 validFor = qFromBigEndian<quint32>(bytes + 92);
    // With 4096-byte pages and a count of 10 the file needs at least 40960 bytes; a longer one
    // passes.
    if (pageCount > 0 && validFor == changeCounter)
        return file.size() >= pageSize * qint64(pageCount);
    // With no valid count, the check can only ask for a whole number of pages.
    return file.size() % pageSize == 0;
}

QStringList HNXDiaryFile::sideFiles(const QString &path)
{
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

bool HNXDiaryFile::removeSideFiles(const QString &path)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(path, &name);
    bool removed = true;
    for (const char *ending : {"-journal", "-wal", "-shm"}) {
        const QString side = name + QLatin1String(ending);
        // A failed removal does not stop the loop, so the remaining files are still tried; an
        // absent file counts as success.
        if (folder.look(side).exists && !folder.remove(side))
            removed = false;
    }
    return removed;
}
