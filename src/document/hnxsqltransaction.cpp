/*
 * Wraps SQLite's BEGIN, COMMIT and ROLLBACK around m_active, which turns a rollback after a
 * commit, such as the destructor's, into a no-op.
 */
#include "hnxsqltransaction.h"

#include <QDebug>
#include <QSqlQuery>

HNXSqlTransaction::HNXSqlTransaction(const QSqlDatabase &db) : m_db(db)
{
    QSqlQuery query(m_db);
    m_active = query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    if (!m_active)
        m_error = query.lastError();
}

HNXSqlTransaction::~HNXSqlTransaction()
{
    rollback();
}

bool HNXSqlTransaction::commit()
{
    if (!m_active)
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("COMMIT TRANSACTION"))) {
        m_error = query.lastError();
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void HNXSqlTransaction::rollback()
{
    if (!m_active)
        return;
    // Cleared before the statement runs, so that a failed rollback is logged once and not tried
    // again by the destructor.
    m_active = false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("ROLLBACK TRANSACTION")))
        qWarning() << "rollback failed:" << query.lastError().text();
}
