#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Copies rows from one SQLite connection into a table of the same name in another, with one
// prepared INSERT and bound values, so no text of a row ever becomes SQL. The copy opens no
// transaction of its own: callers that want the rows to land together wrap it in one.
class HNXTableCopy
{
public:
    enum Mode {
        // Every value arrives as it was stored: NULL stays NULL, numbers stay numbers.
        KeepTypes,
        // Every value arrives as its text and NULL as an empty text (the form the mobile app reads).
        // Blob bytes are kept as they are in both modes: no text form carries them unchanged.
        AsText,
    };

    // The outcome; a failure with an empty error text is one nobody needs to be told about
    // (no table name, a table the source does not have).
    struct Result {
        bool ok = false;
        QString error;
    };

    // The columns the connection's schema declares for table, in order; empty when it has no such table.
    static QStringList columns(const QSqlDatabase &db, const QString &table);

    // Copies the rows of table that condition selects. condition is a fixed SQL fragment of the
    // program ("WHERE category > 0"), never text from a file or the user; empty copies every row.
    static Result copyTable(const QSqlDatabase &source, const QSqlDatabase &target, const QString &table,
                            const QString &condition, Mode mode);

    // Copies the rows of a query on source (with its bound values) into table of target; the
    // query's column names are the target columns.
    static Result copyRows(const QSqlDatabase &source, const QString &select, const QVariantList &bindings,
                           const QSqlDatabase &target, const QString &table, Mode mode);
};
