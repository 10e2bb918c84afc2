#pragma once

#include "stubshell.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class HNXDocument;

namespace doctest
{
// A main window that shows one report (entryId) and does nothing else.
class FakeShell : public hnxtest::StubShell
{
public:
    int currentEntryId() const override { return entryId; }
    int entryId = 0;
};

// A consistent copy of the open diary's working copy (the working copy itself stays locked by
// the document), for the sqlite3 command-line program to look at.
QString snapshot(const HNXDocument &document, QTemporaryDir &into);
// sqlite3 on a snapshot of the open diary; rows separated by '\n', columns by '|'.
QString query(const HNXDocument &document, const QString &sql);
// Runs a statement on the document's own connection; fails the test when it fails.
bool exec(const QString &sql);
} // namespace doctest
