#pragma once

#include "hnxcompanyformat.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlDatabase;
class QSqlQuery;

// Which firm (or person) of the address lists a row of table company stands for, wherever the
// printouts group or filter by firm. Locking a report points its rows to frozen copies of the
// firms and records which row each copy was made from; that record, not a likeness, says whose a
// copy is:
// - a live row stands for itself;
// - a recorded copy counts with the row it was copied from while that is a live row of its list;
//   the copies of a firm that is gone count together, under the name of the newest copy;
// - a copy made before the record counts with the one live row of its list that it equals in
//   every field; otherwise it stands apart, together with the copies equal to it.
// A firm is shown as it is now: by the fields of its live row, or of the newest copy of a firm
// that is gone; firms of one name are told apart as the lists' dialog tells them, among them the
// firms of the address list that bear a name of theirs, printed or not. Only the rows the printed
// reports name, and the firms of their names, are looked at, so the work follows the reports, not
// the address lists.
class CMfCompanyIdentity
{
    Q_DECLARE_TR_FUNCTIONS(CMfCompanyIdentity)

public:
    // A firm as a list shows it: its fields (trimmed, keyed by column name), the columns that
    // tell it from the other firms of its name, and whether it is copies that could not be traced
    // to one firm.
    struct Shown {
        QMap<QString, QString> fields;
        QStringList distinction;
        bool apart = false;
        int number = 0; // among the firms alike in every field; 0 for none
        bool isEmpty() const { return fields.isEmpty(); }
    };

    // The columns of table company (aliased) and of the record that a row is added with, for the
    // select list of a query joining company as `alias` (the record is joined by recordJoin).
    static QString columns(const QString &alias, bool withRecord);
    static QString recordJoin(const QString &alias);
    // The number of columns above, and where they begin in a query's row.
    static int columnCount();
    static int firstColumn(const QSqlQuery &query, const QString &alias);

    // A row the printed reports name, read from the columns above starting at index `first`; a
    // row already added is not read again.
    void addRow(const QSqlQuery &query, int first);
    // Settles whose the added rows are; the copies made before the record take one reading of
    // the live rows that carry one of their names, and the firms of the address list that bear a
    // name of the settled firms another. False on a database error (such copies then stand apart).
    bool resolve(const QSqlDatabase &db);
    // The firm the row stands for: a live row's id, else the id of the copies' group; 0 for 0.
    int firmOf(int companyId) const;
    // The name the firm is printed under (trimmed); empty for an unknown id.
    QString nameOf(int firmId) const;
    // The firm's fields (trimmed, keyed by column name) to show it by; empty for an unknown id.
    QMap<QString, QString> fieldsOf(int firmId) const;
    // Copies made before the record that equal no live row or more than one stand apart: no firm
    // can claim their rows.
    bool standsApart(int firmId) const;
    // The firm as the lists show it, told apart from the other firms settled here that bear its
    // name; empty for an unknown id.
    Shown shownOf(int firmId) const;
    // Its name with what tells it apart: "Bauunternehmung Hartmann GmbH (Rohbau)".
    QString labelOf(int firmId) const;
    // Its text by the company (or person) format, with what tells it apart that the format does
    // not show.
    static QString companyText(const Shown &firm, bool lineBreak);
    static QString personText(const Shown &firm, bool lineBreak);

    // The rows of an executed query that is not forward-only, the company columns above from
    // index `first` on: the firms of all its rows are settled first, then each row is handed on
    // with the firm its company row stands for (0 for none).
    void eachRow(const QSqlDatabase &db, QSqlQuery &query, int first,
                 const std::function<void(const QSqlQuery &, int firm)> &onRow);

    // The ids with the copies that count with them (recorded, or made before the record and
    // equal in every field to that row alone), for the firm filter of the lists.
    static QList<int> withCopies(const QSqlDatabase &db, const QList<int> &ids);
    // The firms a list is limited to: the chosen ids with their copies when the choice is on.
    static QList<int> chosenFirms(const QSqlDatabase &db, bool chosen, const QList<int> &ids);
    // The copies made before the record that equal a chosen row in every field and another row of
    // its list as well: they could be either firm's and count with neither.
    static QList<int> doubtfulCopies(const QSqlDatabase &db, const QList<int> &ids);
    // What a list says of the rows on such copies (amount: "12,50 Mannstunden", "2 Mängel"): that
    // they stand under no firm (underNoFirm), or apart under the name their report gives.
    static QString unassignedNote(const QString &amount, bool underNoFirm);

private:
    struct Row {
        int id = 0;
        int category = 0;
        QStringList fields;
        bool recorded = false;
        int source = 0;
        bool sourceExists = false;
        bool sourceLive = false; // the source is a live row of the copy's list
        QStringList sourceFields;
    };
    // Row rowId stands for firm, which is shown by the fields of the highest rank met.
    void settle(int rowId, int firm, int rank, const QStringList &fields);
    // The copies made before the record (resolve), and the firms of the settled firms' names.
    bool settleUnrecorded(const QSqlDatabase &db);
    bool readNamesakes(const QSqlDatabase &db);

    QList<Row> m_rows;
    QHash<int, int> m_added;          // row id -> index in m_rows
    QHash<int, int> m_firm;           // row id -> firm id
    QHash<int, QStringList> m_fields; // firm id -> the fields it is shown by
    QHash<int, int> m_fieldsFrom;     // firm id -> rank of the fields it is shown by
    QSet<int> m_apart;                // firm ids of copies no firm can claim
    // The firms of the address list that bear a name of the settled firms: they are told apart
    // from, as the dialog does, also where the printed reports do not name them.
    QHash<int, QStringList> m_namesakes;
    // Firm id -> what tells it apart, made when first asked after the last settle.
    mutable QHash<int, FirmDistinction> m_distinctions;
    mutable bool m_distinctionsMade = false;
};
