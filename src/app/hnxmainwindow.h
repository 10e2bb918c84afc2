#pragma once

#include "hnxshell.h"
#include "ui_hnxmainwindow.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStringList>

class QCloseEvent;

// The program's one top-level window: menus, tool bar, status bar clock, the dock windows and
// the central report editor, and the commands that create, open, save and close the diary.
class HNXMainWindow : public QMainWindow, public HNXShell
{
    Q_OBJECT

public:
    explicit HNXMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HNXMainWindow() override;

    // HNXShell: what the lower layers reach through g_mainWindow.
    QWidget *shellWindow() override { return this; }
    int currentEntryId() const override;
    int defectPanelEntryId() const override;
    void compactDatabase(bool save) override;
    void removeFromRecentFileList(const QString &path) override;
    bool isInSyncFileList(const QString &path) const override;
    void setupCompleters() override;

    // Recent files
    void addToRecentFileList(const QString &path);
    void rebuildRecentFilesMenu();

    // The diary named on the command line or left by a restart: an exchange file goes to the
    // report import on a new untitled diary, any other file is opened.
    void openFileNamedAtStart(const QString &path, bool exchangeImport);

    void updateWindowTitle();
    // Row of the shown report in the all-reports model, -1 when none.
    int currentEntryRow() const;

signals:
    void rehighlightAllSpellCheckerWidgets();
    void signal_startSpellCheckerDialog();

public slots:
    void on_actionViewSaveRevertButtons_triggered();
    void slot_actionRecentFile_triggered();
    void on_actionViewStatusbar_triggered();
    void on_actionViewToolbar_triggered();
    void on_actionSettingsSearch_triggered();
    void on_actionViewEntryList_triggered();
    void on_actionEntrySearchByDate_triggered();
    void on_actionFileExit_triggered();
    void on_actionCompleter_triggered();
    void on_actionNumberOfBackups_triggered();
    void on_actionFotos_verkleinern_triggered();
    void updateStatusBar();
    void slot_dockEntryListViewActionTriggered(bool visible);
    void slot_dockEntryListCloseButtonClicked();
    void slot_dockEntryDateViewActionTriggered(bool visible);
    void slot_dockEntryDateCloseButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QDockWidget *createDock(const QString &objectName, const QString &title, QDockWidget::DockWidgetFeatures features,
                            Qt::DockWidgetArea area, QWidget **content);
    void showDockHint(QDockWidget *dock);
    void disableCommandsOfMissingSubsystems();

    Ui::HNXMainWindowClass ui;
    QDockWidget *dockEntryList = nullptr;
    QDockWidget *dockPrintPreview = nullptr;
    QDockWidget *dockEntryDate = nullptr;
    QDockWidget *dockSearch = nullptr;
    // The dock contents. Until the report list, print view, calendar and search are built, each
    // dock holds an empty widget in their place.
    QWidget *dockWidgetEntryList = nullptr;
    QWidget *dockWidgetPrintPreview = nullptr;
    QWidget *dockWidgetEntryDate = nullptr;
    QWidget *dockWidgetSearch = nullptr;
    QStringList recentFiles;
    bool showDockHintPending = true; // the hint on bringing a closed dock back is still to be shown
};
