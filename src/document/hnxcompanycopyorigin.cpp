#include "hnxcompanycopyorigin.h"

#include "hnxlogging.h"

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

// A row's fields in one text, as likeness() joins them (NULL as empty), in SQL over `alias`.
QString likenessSql(const QString &alias)
{
    QStringList parts;
    for (const QString &name : HNXCompanyCopyOrigin::fields())
        parts << QStringLiteral("ifnull(%1%2, '')").arg(alias, name);
    return parts.join(QStringLiteral(" || char(31) || "));
}

// Each copy without a record that equals exactly one live row of its list, with that row. The
// live rows are grouped by their fields once, so that the copies are matched in one walk.
// `recorded`: the diary holds the table of records.
QString equalCopiesSelect(bool recorded)
{
    return QStringLiteral("SELECT c.id, g.source FROM company AS c JOIN (SELECT category AS list, %1 AS likeness, "
                          "min(id) AS source FROM company WHERE category > 0 GROUP BY category, likeness HAVING "
                          "count(*) = 1) AS g ON g.list = -c.category AND g.likeness = %2 WHERE c.category < 0")
               .arg(likenessSql(QString()), likenessSql(QStringLiteral("c."))) +
           (recorded ? QStringLiteral(" AND c.id NOT IN (SELECT copy_id FROM %1)").arg(HNXCompanyCopyOrigin::table())
                     : QString());
}

QString recordStatement()
{
    return QStringLiteral("INSERT INTO %1 (copy_id, source_id) ").arg(HNXCompanyCopyOrigin::table()) +
           equalCopiesSelect(true);
}

// The connection's mark that the origins are still to be looked for: a temporary table holding a
// row until they are.
const char *const Pending = "hnx_copy_origins_pending";
const char *const Triggers[] = {"hnx_copy_origins_before_insert", "hnx_copy_origins_before_update",
                                "hnx_copy_origins_before_delete"};

bool isPending(const QSqlDatabase &db, bool *markLeft)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(QLatin1String(Pending));
    *markLeft = query.exec() && query.next();
    if (!*markLeft)
        return false;
    query.finish();
    return query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.%1)").arg(QLatin1String(Pending))) &&
           query.next() && query.value(0).toBool();
}

// Once looked for, the triggers and the mark go; where a statement in progress keeps them, they
// stay without a row and do nothing.
void dropMark(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("DELETE FROM temp.%1").arg(QLatin1String(Pending)));
    for (const char *trigger : Triggers)
        if (!query.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(QLatin1String(trigger))))
            return;
    query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(QLatin1String(Pending)));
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
    QSqlQuery query(db);
    auto failed = [&query, error] {
        if (error)
            *error = query.lastError().text();
        return -1;
    };
    if (!exists(db)) {
        // A diary with nothing to record is not written.
        if (!query.exec(QStringLiteral("SELECT EXISTS (%1)").arg(equalCopiesSelect(false))))
            return failed();
        if (!query.next() || !query.value(0).toBool())
            return 0;
        query.finish();
        if (!makeTable(db, error))
            return -1;
    }
    if (!query.exec(recordStatement()))
        return failed();
    return query.numRowsAffected();
}

bool HNXCompanyCopyOrigin::lookForLater(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    auto failed = [&query, error] {
        if (error)
            *error = query.lastError().text();
        return false;
    };
    const bool recorded = exists(db);
    if (!query.exec(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM company WHERE category < 0%1)")
                .arg(recorded ? QStringLiteral(" AND id NOT IN (SELECT copy_id FROM %1)").arg(table()) : QString())))
        return failed();
    if (!query.next() || !query.value(0).toBool())
        return true;
    query.finish();
    // The triggers write into the table, which must be there for them to run.
    if (!recorded && !makeTable(db, error))
        return false;
    QStringList changed = fields();
    changed << QStringLiteral("category");
    const QString look = QStringLiteral("BEGIN %1; DELETE FROM %2; END").arg(recordStatement(), QLatin1String(Pending));
    const QString when = QStringLiteral("EXISTS (SELECT 1 FROM %1)").arg(QLatin1String(Pending));
    // A new live row may equal a copy that equalled one row before; a copy added is recorded as
    // it is made.
    const QString statements[] = {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (pending INTEGER)").arg(QLatin1String(Pending)),
        QStringLiteral("DELETE FROM temp.%1").arg(QLatin1String(Pending)),
        QStringLiteral("INSERT INTO temp.%1 VALUES (1)").arg(QLatin1String(Pending)),
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE INSERT ON company WHEN NEW.category > 0 AND %2 %3")
            .arg(QLatin1String(Triggers[0]), when, look),
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE UPDATE OF %2 ON company WHEN %3 %4")
            .arg(QLatin1String(Triggers[1]), changed.join(QStringLiteral(", ")), when, look),
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE DELETE ON company WHEN %2 %3")
            .arg(QLatin1String(Triggers[2]), when, look)};
    for (const QString &statement : statements)
        if (!query.exec(statement))
            return failed();
    return true;
}

bool HNXCompanyCopyOrigin::lookedFor(const QSqlDatabase &db)
{
    bool markLeft = false;
    if (isPending(db, &markLeft)) {
        QString error;
        if (recordEqualCopies(db, &error) < 0) {
            // The lists still count the copies equal to one firm with it, only more slowly.
            qCWarning(lcDocument) << "the origins of frozen copies were not looked for:" << error;
            return exists(db);
        }
        dropMark(db);
    } else if (markLeft) {
        // A change to the address lists looked for them.
        dropMark(db);
    }
    return exists(db);
}
