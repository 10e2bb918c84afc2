#include "hnxcompanycopyorigin.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
bool makeTable(const QSqlDatabase &db, QString *error = nullptr)
{
    QSqlQuery query(db);
    // The index serves the firm filter of the lists: from a firm to its copies.
    if (query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (copy_id INTEGER NOT NULL PRIMARY KEY, "
                                  "source_id INTEGER NOT NULL)")
                       .arg(HNXCompanyCopyOrigin::table())) &&
        query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_source ON %1 (source_id)")
                       .arg(HNXCompanyCopyOrigin::table())))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

bool insert(const QSqlDatabase &db, int copyId, int sourceId, QString *error = nullptr)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (copy_id, source_id) VALUES (?, ?)")
                      .arg(HNXCompanyCopyOrigin::table()));
    query.addBindValue(copyId);
    query.addBindValue(sourceId);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// The values of the field columns, read from index first on.
QStringList values(const QSqlQuery &query, int first)
{
    QStringList list;
    for (int i = 0; i < HNXCompanyCopyOrigin::fields().size(); ++i)
        list << query.value(first + i).toString();
    return list;
}
} // namespace

QString HNXCompanyCopyOrigin::table()
{
    return QStringLiteral("company_copy_origin");
}

bool HNXCompanyCopyOrigin::record(const QSqlDatabase &db, int copyId, int sourceId)
{
    return makeTable(db) && insert(db, copyId, sourceId);
}

bool HNXCompanyCopyOrigin::exists(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table());
    return query.exec() && query.next();
}

const QStringList &HNXCompanyCopyOrigin::fields()
{
    static const QStringList names{QStringLiteral("type"),    QStringLiteral("firstname"), QStringLiteral("lastname"),
                                   QStringLiteral("company"), QStringLiteral("street"),    QStringLiteral("plz"),
                                   QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
                                   QStringLiteral("mobile"),  QStringLiteral("email")};
    return names;
}

QString HNXCompanyCopyOrigin::likeness(int list, const QStringList &values)
{
    return QString::number(list) + QChar(0x1f) + values.join(QChar(0x1f));
}

int HNXCompanyCopyOrigin::recordEqualCopies(const QSqlDatabase &db, QString *error)
{
    const QString columns = fields().join(QStringLiteral(", "));
    const QString unrecorded =
        exists(db) ? QStringLiteral(" AND id NOT IN (SELECT copy_id FROM %1)").arg(table()) : QString();
    auto failed = [error](const QSqlQuery &query) {
        if (error)
            *error = query.lastError().text();
        return -1;
    };

    QHash<QString, QList<int>> copies; // likeness -> copies without a record
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("SELECT id, category, %1 FROM company WHERE category < 0%2").arg(columns, unrecorded)))
            return failed(query);
        while (query.next())
            copies[likeness(-query.value(1).toInt(), values(query, 2))] << query.value(0).toInt();
    }
    if (copies.isEmpty())
        return 0;

    // Only the live rows that carry the name of such a copy can equal one.
    QHash<QString, QList<int>> live;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, category, %1 FROM company WHERE category > 0 AND ifnull(company, "
                                       "'') IN (SELECT ifnull(company, '') FROM company WHERE category < 0%2)")
                            .arg(columns, unrecorded)))
            return failed(query);
        while (query.next())
            live[likeness(query.value(1).toInt(), values(query, 2))] << query.value(0).toInt();
    }
    int recorded = 0;
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        const QList<int> sources = live.value(it.key());
        // Equal to two rows, it could be either: it is given to neither.
        if (sources.size() != 1)
            continue;
        if (recorded == 0 && !makeTable(db, error))
            return -1;
        for (int copy : it.value()) {
            if (!insert(db, copy, sources.first(), error))
                return -1;
            ++recorded;
        }
    }
    return recorded;
}
