#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// Brings the schema of an older diary up to the current one. Every step is guarded by what the
// file actually holds, so a current file passes without a change and a partly migrated one
// continues where it stopped. The whole series runs in one transaction: a failed statement
// leaves the file as it was before the series.
class HNXSchemaMigration
{
public:
    using TableColumns = QHash<QString, QString>;
    using TableSchemas = QHash<QString, TableColumns>;

    enum Result {
        Migrated,    // every step ran or was not needed
        SqlFailed,   // a statement failed; errorText() holds the database's text
        TableMissing // a table the steps build on is missing
    };

    explicit HNXSchemaMigration(const QSqlDatabase &db);

    // Column name to type text of one CREATE TABLE statement.
    static TableColumns parseTableColumns(const QString &createStatement);
    // Table name to its columns, read from sqlite_master; empty when the query fails.
    static TableSchemas readTableSchemas(const QSqlDatabase &db);
    // Adds the indexes by which reports and their staffing are looked up, where they are missing;
    // false when a statement failed (the lookups then walk the tables).
    static bool addLookupIndexes(const QSqlDatabase &db, QString *error = nullptr);

    Result run();

    bool converted() const { return m_converted; }
    bool structureExtended() const { return m_extended; }
    // The link columns of defect photos were added: their comments still have to become defects.
    bool defectPhotoLinksAdded() const { return m_links; }
    QString errorText() const { return m_errorText; }

private:
    enum Flag { Converted = 1, Extended = 2, Links = 4 };

    bool columnMissing(const QString &table, const QString &column);
    bool tableMissing(const QString &table) const { return !m_schema.contains(table); }
    bool exec(const QString &statement);
    bool execAll(const QStringList &statements, int flags);
    void mark(int flags);
    bool ensureColumn(const QString &table, const QString &column, const QStringList &statements, int flags);
    bool ensureTable(const QString &table, const QString &statement, int flags);
    bool mustExist(const QString &table);
    bool runSteps();
    bool addProgressDate();
    bool splitWorkforceIntoTimeRecording();
    bool rebuildConstructionMaterial();

    QSqlDatabase m_db;
    TableSchemas m_schema;
    bool m_converted = false;
    bool m_extended = false;
    bool m_links = false;
    bool m_tableMissing = false;
    QString m_errorText;
};
