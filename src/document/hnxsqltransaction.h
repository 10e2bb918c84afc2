#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// One exclusive transaction on a connection that is rolled back unless committed, so that a
// change made of several statements reaches the file whole or not at all.
class HNXSqlTransaction
{
public:
    explicit HNXSqlTransaction(const QSqlDatabase &db);
    ~HNXSqlTransaction();
    HNXSqlTransaction(const HNXSqlTransaction &) = delete;
    HNXSqlTransaction &operator=(const HNXSqlTransaction &) = delete;

    bool isActive() const { return m_active; }
    QSqlError error() const { return m_error; }
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
    QSqlError m_error;
};
