#pragma once

class HNXDocument;

// Opens one (possibly nested) transaction of the document for a scope. Unless commit() was
// called, leaving the scope rolls back to where the guard started, so a change that fails
// half-way leaves nothing behind. A guard whose transaction could not be opened is not active:
// its caller stops before changing anything (the change would not be undoable) and reports it.
class TransactionGuard
{
public:
    explicit TransactionGuard(HNXDocument *document);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Ends the transaction keeping its work; false when the final commit failed (then nothing
    // was kept).
    bool commit();
    void rollback();
    // True from a successful begin until commit() or rollback().
    bool isActive() const { return m_active; }

private:
    HNXDocument *m_document;
    bool m_active;
};
