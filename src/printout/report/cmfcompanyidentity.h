#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which firm (or person) of the address lists a row of table company stands for. Locking a
// report points its rows to frozen copies of the firms; the diary keeps no link from a copy to
// its firm, so a copy is known by what it holds: it is the firm whose every field it still
// equals, else the one firm that shares the most of its filled-in fields, at least half of them
// (the firm was edited or renamed after the lock). Rows that hold the same in every field cannot
// be told apart and count as one; firms that only share a name stay apart, and so does a copy
// that could be either of two firms or is like none.
class CMfCompanyIdentity
{
public:
    // Reads the address lists of the open diary; false on a database error (every id then
    // stands for itself).
    bool read();
    // The id of the firm the row stands for: the lowest id of the live rows it counts with (of
    // its copies when the firm is gone); 0 for 0.
    int firmOf(int companyId) const;
    // The firm's name as the address list holds it now (trimmed); empty for an unknown id.
    QString nameOf(int firmId) const;

private:
    struct Row {
        int id = 0;
        int list = 0; // 1 persons, 2 firms
        bool copy = false;
        QStringList fields;
    };
    void addRow(const Row &row);
    void resolve();

    QList<Row> m_rows;
    QHash<int, int> m_firm;      // row id -> firm id
    QHash<int, QString> m_names; // firm id -> name
};
