#pragma once

#include "hnxshell.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class HNXDocument;

namespace doctest
{
// A main window that shows one report (entryId) and does nothing else.
class FakeShell : public HNXShell
{
public:
    QWidget *shellWindow() override { return nullptr; }
    int currentEntryId() const override { return entryId; }
    int defectPanelEntryId() const override { return 0; }
    void compactDatabase(bool) override {}
    void removeFromRecentFileList(const QString &) override {}
    bool isInSyncFileList(const QString &) const override { return false; }
    void setupCompleters() override {}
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
