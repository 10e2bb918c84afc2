/*
 * Reads rows over one SQLite connection and inserts them over another, one row at a time.
 * copyTable gets the column names from columns, builds a SELECT from them and passes it to
 * copyRows, which takes the INSERT's column list from the result it reads. After a failure the
 * rows already inserted stay in the target until the caller's own transaction is rolled back.
 */
#include "hnxtablecopy.h"

#include "hnxsqlnames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
QVariant valueFor(const QVariant &value, HNXTableCopy::Mode mode)
{
    if (mode == HNXTableCopy::KeepTypes || value.type() == QVariant::ByteArray)
        return value;
    // A null QString would be bound as SQL NULL again, so the text is built from a literal, which
    // makes it empty but not null. A stored 7 arrives as the text "7".
    return value.isNull() ? QString(QLatin1String("")) : value.toString();
}
} // namespace

QStringList HNXTableCopy::columns(const QSqlDatabase &db, const QString &table)
{
    QStringList names;
    if (table.isEmpty())
        return names;
    // The name is compared as a value first, so that only a table the schema declares is named in SQL.
    QSqlQuery exists(db);
    exists.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    exists.addBindValue(table);
    if (!exists.exec() || !exists.next())
        return names;
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(hnxQuotedName(exists.value(0).toString()))))
        return names;
    while (info.next())
        names << info.value(1).toString();
    return names;
}

HNXTableCopy::Result HNXTableCopy::copyTable(const QSqlDatabase &source, const QSqlDatabase &target,
                                             const QString &table, const QString &condition, Mode mode)
{
    const QStringList names = columns(source, table);
    if (names.isEmpty())
        return {};
    QStringList list;
    for (const QString &name : names)
        list << hnxQuotedName(name);
    return copyRows(
        source,
        QStringLiteral("SELECT %1 FROM %2 %3").arg(list.join(QLatin1String(", ")), hnxQuotedName(table), condition), {},
        target, table, mode);
}

HNXTableCopy::Result HNXTableCopy::copyRows(const QSqlDatabase &source, const QString &select,
                                            const QVariantList &bindings, const QSqlDatabase &target,
                                            const QString &table, Mode mode)
{
    QSqlQuery read(source);
    // Rows are only walked once, so Qt need not cache those already passed.
    read.setForwardOnly(true);
    if (!read.prepare(select))
        return {false, read.lastError().text()};
    for (const QVariant &value : bindings)
        read.addBindValue(value);
    if (!read.exec())
        return {false, read.lastError().text()};

    // The column names are known once the query has run, even when it returns no row. Two columns
    // a and b give two names and the places "?, ?", so bindValue(i) below meets column i.
    const QSqlRecord record = read.record();
    QStringList names, places;
    for (int i = 0; i < record.count(); ++i) {
        names << hnxQuotedName(record.fieldName(i));
        places << QStringLiteral("?");
    }
    QSqlQuery write(target);
    bool prepared = false;
    while (read.next()) {
        // Prepared at the first row: a selection without rows must not fail on the target.
        if (!prepared) {
            if (!write.prepare(
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(hnxQuotedName(table), names.join(QLatin1String(", ")), places.join(QLatin1String(", ")))))
                return {false, write.lastError().text()};
            prepared = true;
        }
        for (int i = 0; i < record.count(); ++i)
            write.bindValue(i, valueFor(read.value(i), mode));
        if (!write.exec())
            return {false, write.lastError().text()};
    }
    // next() returns false at the end of the rows and on a read error alike; without this check a
    // copy cut short would pass as complete.
    if (read.lastError().isValid())
        return {false, read.lastError().text()};
    return {true, QString()};
}
