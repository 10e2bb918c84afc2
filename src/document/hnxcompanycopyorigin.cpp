#include "hnxcompanycopyorigin.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

QString HNXCompanyCopyOrigin::table()
{
    return QStringLiteral("company_copy_origin");
}

bool HNXCompanyCopyOrigin::record(const QSqlDatabase &db, int copyId, int sourceId)
{
    QSqlQuery query(db);
    // The index serves the firm filter of the lists: from a firm to its copies.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (copy_id INTEGER NOT NULL PRIMARY KEY, "
                                   "source_id INTEGER NOT NULL)")
                        .arg(table())) ||
        !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_source ON %1 (source_id)").arg(table())))
        return false;
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (copy_id, source_id) VALUES (?, ?)").arg(table()));
    query.addBindValue(copyId);
    query.addBindValue(sourceId);
    return query.exec();
}

bool HNXCompanyCopyOrigin::exists(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table());
    return query.exec() && query.next();
}
