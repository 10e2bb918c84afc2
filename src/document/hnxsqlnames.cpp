/*
 * Builds SQL text that cannot be bound as parameters, quoted names and model filters, and reaches
 * through Qt's driver to the SQLite connection beneath.
 */
#include "hnxsqlnames.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

QString hnxQuotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString hnxQualifiedName(const QString &table, const QString &column)
{
    return hnxQuotedName(table) + QLatin1Char('.') + hnxQuotedName(column);
}

sqlite3 *hnxSqliteHandle(const QSqlDatabase &db)
{
    // The type name is checked before the cast, since another driver's handle holds a different
    // pointer type.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3 *const *>(handle.constData())
               : nullptr;
}

bool hnxRefuseQuotedTexts(const QSqlDatabase &db)
{
    sqlite3 *connection = hnxSqliteHandle(db);
    if (!connection)
        return false;
    // Both start at 1, so true needs SQLite itself to report both switches off.
    int dml = 1;
    int ddl = 1;
    return sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, &dml) == SQLITE_OK &&
           sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DDL, 0, &ddl) == SQLITE_OK && dml == 0 && ddl == 0;
}

HNXSqlFilter &HNXSqlFilter::equals(const char *column, qint64 value)
{
    return add(" AND ", column, value);
}

HNXSqlFilter &HNXSqlFilter::orEquals(const char *column, qint64 value)
{
    return add(" OR ", column, value);
}

HNXSqlFilter &HNXSqlFilter::add(const char *join, const char *column, qint64 value)
{
    // No parentheses are added and AND binds tighter: equals(a), orEquals(b), equals(c) reads as a
    // OR (b AND c).
    if (!m_text.isEmpty())
        m_text += QLatin1String(join);
    m_text += QStringLiteral("%1 = '%2'").arg(QLatin1String(column)).arg(value);
    return *this;
}
