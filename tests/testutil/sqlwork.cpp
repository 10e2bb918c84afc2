/*
 * SQLite calls back into static functions here, which add to the one live counter that g_counting
 * points to. A counter watches either one open connection or, through an auto extension, those
 * opened during its life. Each finished statement adds its virtual machine steps, in total and
 * under its SQL text.
 */
#include "sqlwork.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace
{
SqlWork *g_counting = nullptr;

// The driver hands out its handle as a QVariant; the type name is checked first because the cast
// is valid for a sqlite3 pointer only. Null for another driver or a closed connection.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}
} // namespace

SqlWork::SqlWork(const QSqlDatabase &db)
{
    Q_ASSERT(!g_counting);
    g_counting = this;
    if (sqlite3 *handle = handleOf(db))
        watch(handle);
}

SqlWork::SqlWork() : m_everyConnection(true)
{
    Q_ASSERT(!g_counting);
    g_counting = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&SqlWork::opened));
}

SqlWork::~SqlWork()
{
    if (m_everyConnection)
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&SqlWork::opened));
    // The traces stay on connections that may outlive the counter; they count nothing from now on.
    g_counting = nullptr;
}

SqlWork::PerUnit SqlWork::perUnit(int units) const
{
    return {units, double(m_statements) / units, double(m_steps) / units};
}

bool SqlWork::sameCost(const PerUnit &small, const PerUnit &large)
{
    // Zero steps in the small run mean that nothing was measured, so the comparison fails. With
    // 100 steps per unit in the small run, 125 in the large one pass and 140 do not.
    return small.steps > 0 && large.statements <= small.statements && large.steps <= 1.3 * small.steps;
}

QString SqlWork::compared(const PerUnit &small, const PerUnit &large)
{
    const auto figures = [](const PerUnit &run) {
        return QStringLiteral("at %1: %2 statements, %3 steps").arg(run.units).arg(run.statements).arg(run.steps);
    };
    return figures(small) + QStringLiteral("; ") + figures(large) + QStringLiteral(" per unit");
}

QString SqlWork::heaviest() const
{
    QString sql;
    // Starts below zero so that a statement with no steps can still be named.
    qint64 most = -1;
    for (auto it = m_stepsBySql.cbegin(); it != m_stepsBySql.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            sql = it.key();
        }
    return QStringLiteral("%1 steps: %2").arg(most).arg(sql);
}

void SqlWork::watch(sqlite3 *db)
{
    m_handles.insert(db);
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &SqlWork::traced, nullptr);
    // The hook is not told which connection commits, so the handle goes along as its context.
    sqlite3_commit_hook(db, &SqlWork::committed, db);
}

int SqlWork::committed(void *context)
{
    SqlWork *work = g_counting;
    if (work && work->m_handles.contains(static_cast<sqlite3 *>(context)))
        ++work->m_commits;
    return 0; // the commit goes ahead
}

int SqlWork::opened(sqlite3 *db, const char **, const void *)
{
    if (g_counting && g_counting->m_everyConnection)
        g_counting->watch(db);
    return SQLITE_OK;
}

int SqlWork::traced(unsigned, void *, void *statement, void *)
{
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    // Read and reset, so that each run of a statement counts its own steps.
    const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    SqlWork *work = g_counting;
    // A trace left by an earlier counter still fires; its connection is not among this counter's
    // handles.
    if (!work || !work->m_handles.contains(sqlite3_db_handle(stmt)))
        return 0;
    ++work->m_statements;
    work->m_steps += steps;
    work->m_stepsBySql[QString::fromUtf8(sqlite3_sql(stmt))] += steps;
    return 0;
}
