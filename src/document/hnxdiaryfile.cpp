#include "hnxdiaryfile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtEndian>

namespace
{
// A connection of its own for each check, so that checks never meet a connection of the same name.
QString freshConnectionName(const char *what)
{
    static int serial = 0;
    return QStringLiteral("%1_%2").arg(QLatin1String(what)).arg(++serial);
}

// A journal or log beside a database that starts with neither its magic number nor a zero byte
// (the mark of one that holds nothing to play); empty when it is fine or missing.
QString damagedSideFile(const QString &path, const QList<QByteArray> &magics)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(magics.first().size());
    if (head.isEmpty() || head.at(0) == '\0' || magics.contains(head))
        return QString();
    return QStringLiteral("%1 is damaged").arg(QFileInfo(path).fileName());
}
} // namespace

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
    return fileMajor > major || (fileMajor == major && fileMinor > minor);
}

HNXDiaryFile::MetaRead HNXDiaryFile::readMeta(const QString &connectionName, const QString &path, const QString &key,
                                              QString *value, QString *errorText)
{
    MetaRead result = NotFound;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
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
    if (pageCount > 0 && validFor == changeCounter)
        return file.size() >= pageSize * qint64(pageCount);
    return file.size() % pageSize == 0;
}

bool HNXDiaryFile::isWholeDiary(const QString &path, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!isCompleteDatabase(path))
        return refuse(QStringLiteral("not a complete SQLite database"));
    const QString name = freshConnectionName("DIARYCHECK");
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Immutable: the file is only looked at; SQLite takes no lock and makes no file beside it.
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open()) {
            why = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
                why = query.lastError().text();
            else if (query.value(0).toString() != QLatin1String("ok"))
                why = query.value(0).toString();
            // The meta table, and the tables without which no diary opens.
            else if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                "lower(name) IN ('meta', 'hnx', 'entry_photo', "
                                                "'entry_scheduleddelivery')")) ||
                     !query.next() || query.value(0).toInt() != 4)
                why = QStringLiteral("not the tables of a diary");
            else if (!query.exec(QStringLiteral("SELECT key, value FROM meta LIMIT 1")))
                why = query.lastError().text();
            if (why.isEmpty() && query.lastError().isValid())
                why = query.lastError().text();
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return why.isEmpty() || refuse(why);
}

QStringList HNXDiaryFile::sideFiles(const QString &path)
{
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

bool HNXDiaryFile::removeSideFiles(const QString &path)
{
    bool removed = true;
    for (const QString &file : sideFiles(path)) {
        const QFileInfo info(file);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(file))
            removed = false;
    }
    return removed;
}

HNXDiaryFile::Recovery HNXDiaryFile::recover(const QString &path, QString *errorText)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString wal = path + QStringLiteral("-wal");
    if (!QFileInfo::exists(journal) && !QFileInfo::exists(wal))
        return Clean;
    // SQLite throws away a journal or log whose header it does not know and leaves the file as
    // the cut-off write left it: such a one is damaged, and the file is better left alone.
    QString error = damagedSideFile(journal, {QByteArray::fromHex("d9d505f920a163d7")});
    if (error.isEmpty())
        error = damagedSideFile(wal, {QByteArray::fromHex("377f0682"), QByteArray::fromHex("377f0683")});
    if (!error.isEmpty()) {
        if (errorText)
            *errorText = error;
        return RecoveryFailed;
    }
    const QString name = freshConnectionName("DIARYRECOVERY");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A program still writing the file holds its lock for a moment at most.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // The first read plays a hot journal back or reads the log.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
                error = query.lastError().text();
            query.finish();
            // Moves the log's changes into the file and ends the logging, which removes the log.
            if (error.isEmpty() && QFileInfo::exists(wal)) {
                if (!query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next())
                    error = query.lastError().text();
                else if (query.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                    error = QStringLiteral("the write-ahead log could not be moved into the file");
                query.finish();
            }
            // A journal SQLite did not play is no hot journal (its header was never completed or
            // was cleared): no writer will ever need it. It goes while no other can begin a write.
            if (error.isEmpty() && QFileInfo::exists(journal)) {
                if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    error = query.lastError().text();
                } else {
                    QFile stale(journal);
                    if (!stale.remove())
                        error = stale.errorString();
                    query.exec(QStringLiteral("COMMIT"));
                }
                query.finish();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (error.isEmpty() && (QFileInfo::exists(journal) || QFileInfo::exists(wal)))
        error = QStringLiteral("the journal or log beside the file could not be removed");
    if (!error.isEmpty()) {
        if (errorText)
            *errorText = error;
        return RecoveryFailed;
    }
    // The log's index is of no use without the log.
    QFile::remove(path + QStringLiteral("-shm"));
    return Recovered;
}
