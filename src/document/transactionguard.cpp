/*
 * Binds a document transaction to a scope; m_active lets it be ended at most once.
 */
#include "transactionguard.h"

#include "hnxdocument.h"

TransactionGuard::TransactionGuard(HNXDocument *document)
    : m_document(document), m_active(document && document->beginTransaction())
{
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

bool TransactionGuard::commit()
{
    if (!m_active)
        return false;
    // Cleared first, so the destructor does not roll back after endTransaction, even a failed one.
    m_active = false;
    return m_document->endTransaction();
}

void TransactionGuard::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_document->rollbackTransaction();
}
