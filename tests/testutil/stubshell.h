#pragma once

#include "hnxshell.h"

#include <QWidget>

namespace hnxtest
{

// A main window as the lower layers see it that does nothing; tests override what they watch.
class StubShell : public HNXShell
{
public:
    QWidget *shellWindow() override { return nullptr; }
    int currentEntryId() const override { return 0; }
    int defectPanelEntryId() const override { return 0; }
    void compactDatabase(bool) override {}
    void removeFromRecentFileList(const QString &) override {}
    bool isInSyncFileList(const QString &) const override { return false; }
    void setupCompleters() override {}
};

// The main window's signal that spell-checking editors follow.
class ShellWindow : public QWidget
{
    Q_OBJECT
signals:
    void rehighlightAllSpellCheckerWidgets();
};

// A stub shell with a window, for the editors that connect to it.
class WindowShell : public StubShell
{
public:
    ShellWindow window;
    QWidget *shellWindow() override { return &window; }
};

} // namespace hnxtest
