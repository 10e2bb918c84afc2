#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class QSqlDatabase;
struct sqlite3;

// Counts the statements SQLite runs and the steps of its virtual machine they take, for tests
// that judge work instead of time: a statement that reads a whole table for one report takes
// steps in proportion to the table, one that looks a row up by its key takes a few. Counts
// what runs on the given connections while the counter lives; one counter at a time.
class SqlWork
{
public:
    // Counts on an open connection.
    explicit SqlWork(const QSqlDatabase &db);
    // Counts on every connection opened while it lives.
    SqlWork();
    ~SqlWork();
    SqlWork(const SqlWork &) = delete;
    SqlWork &operator=(const SqlWork &) = delete;

    qint64 statements() const { return m_statements; }
    qint64 steps() const { return m_steps; }
    // Transactions committed, each statement outside a transaction being one of its own.
    qint64 commits() const { return m_commits; }

    // What was counted per unit of the work (a report), to set a run over a small diary beside
    // one over a large diary.
    struct PerUnit {
        int units = 0;
        double statements = 0;
        double steps = 0;
    };
    PerUnit perUnit(int units) const;
    // The larger run cost no more per unit: no more statements, and steps within 30 %.
    static bool sameCost(const PerUnit &small, const PerUnit &large);
    // Both runs' figures, for the message of a failed comparison.
    static QString compared(const PerUnit &small, const PerUnit &large);
    // The statement that took the most steps, with their count, to say where work went.
    QString heaviest() const;

private:
    static int traced(unsigned kind, void *context, void *statement, void *extra);
    static int committed(void *context);
    static int opened(sqlite3 *db, const char **error, const void *api);
    void watch(sqlite3 *db);

    QSet<sqlite3 *> m_handles;
    bool m_everyConnection = false;
    qint64 m_statements = 0;
    qint64 m_steps = 0;
    qint64 m_commits = 0;
    QHash<QString, qint64> m_stepsBySql;
};
