#pragma once

#include <QString>

class QSqlDatabase;
struct sqlite3;

// A table or column name spliced into SQL: in double quotes with any quote inside doubled, so that
// no name (a keyword, one with blanks or quotes) can change the statement around it.
QString hnxQuotedName(const QString &name);
// table.column, each name quoted.
QString hnxQualifiedName(const QString &table, const QString &column);

// The SQLite connection under a database; null when it is not open or its driver is another.
sqlite3 *hnxSqliteHandle(const QSqlDatabase &db);

// Makes a name in double quotes that names no column an error on this connection. SQLite reads
// such a name as a text when it finds no column of that name, so a statement over a file that
// lacks one of our columns would take the column's name as its value instead of failing. For
// connections to files we did not write; false when the setting could not be made.
bool hnxRefuseQuotedTexts(const QSqlDatabase &db);

// The filter of a table model, built from comparisons of our own columns with whole numbers:
// HNXSqlFilter().equals("entry_id", 5).equals("type", 1) gives "entry_id = '5' AND type = '1'".
// The numbers are written as text literals, which SQLite compares with the column's affinity, as
// the models have always filtered.
class HNXSqlFilter
{
public:
    // Joined to what came before with AND.
    HNXSqlFilter &equals(const char *column, qint64 value);
    // Joined to what came before with OR.
    HNXSqlFilter &orEquals(const char *column, qint64 value);
    QString text() const { return m_text; }

private:
    HNXSqlFilter &add(const char *join, const char *column, qint64 value);
    QString m_text;
};
