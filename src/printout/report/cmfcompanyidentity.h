#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// Which firm (or person) of the address lists a row of table company stands for, for the totals
// by firm. Locking a report points its rows to frozen copies of the firms and records which row
// each copy was made from; that record, not a likeness, says whose a copy is:
// - a live row stands for itself;
// - a recorded copy counts with the row it was copied from while that is a live row of its list;
//   the copies of a firm that is gone count together, under the name of the newest copy;
// - a copy made before the record counts with the one live row of its list that it equals in
//   every field; otherwise it stands apart, together with the copies equal to it.
// Only the rows the printed reports name are looked at, so the work follows the reports, not
// the address lists.
class CMfCompanyIdentity
{
public:
    // The columns of table company (aliased) and of the record that a row is added with, for the
    // select list of a query joining company as `alias` (the record is joined by recordJoin).
    static QString columns(const QString &alias, bool withRecord);
    static QString recordJoin(const QString &alias);
    static const int ColumnCount = 16;

    // A row the printed reports name, read from the columns above starting at index `first`.
    void addRow(const class QSqlQuery &query, int first);
    // Settles whose the added rows are; the copies made before the record take one reading of
    // the live rows that carry one of their names. False on a database error (such copies then
    // stand apart).
    bool resolve(const QSqlDatabase &db);
    // The firm the row stands for: a live row's id, else the id of the copies' group; 0 for 0.
    int firmOf(int companyId) const;
    // The name the firm is printed under (trimmed); empty for an unknown id.
    QString nameOf(int firmId) const;

    // The ids with the copies that count with them (recorded, or made before the record and
    // equal in every field), for the firm filter of the lists.
    static QList<int> withCopies(const QSqlDatabase &db, const QList<int> &ids);

private:
    struct Row {
        int id = 0;
        int category = 0;
        QStringList fields;
        bool recorded = false;
        int source = 0;
        bool sourceExists = false;
        bool sourceLive = false; // the source is a live row of the copy's list
        QString sourceName;
    };
    void settle(const Row &row, int firm, const QString &name);

    QList<Row> m_rows;
    QHash<int, int> m_firm;      // row id -> firm id
    QHash<int, QString> m_names; // firm id -> name
    QHash<int, int> m_nameFrom;  // firm id -> id of the row its name was taken from
};
