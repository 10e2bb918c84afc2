#pragma once

#include <QString>

class QWidget;

// What the lower layers need of the main window. The application shell implements it and
// sets g_mainWindow once the main window exists; until then (and in tests without a window)
// it is null and callers behave as without a main window.
class HNXShell
{
public:
    virtual ~HNXShell() = default;

    // The main window itself: parent of message boxes; it has the signal
    // rehighlightAllSpellCheckerWidgets(), which spell-checking editors connect to.
    virtual QWidget *shellWindow() = 0;
    // entry.id of the report the report editor shows (0 when none).
    virtual int currentEntryId() const = 0;
    // Current report id of the defect photo panel (0 when none).
    virtual int defectPanelEntryId() const = 0;
    virtual void compactDatabase(bool save) = 0;
    virtual void removeFromRecentFileList(const QString &path) = 0;
    virtual bool isInSyncFileList(const QString &path) const = 0;
    virtual void setupCompleters() = 0;
    // Writes the program's settings as a settings file (the settings backup of a save);
    // false when it could not. Without a shell of its own, the sections the lower layers know.
    virtual bool saveSettingsFile(const QString &fileName);
};

// Process-wide state shared by all subsystems (set by main and the shell).
extern HNXShell *g_mainWindow;
extern bool g_documentModified;
extern float g_dpiScaleFactor;

// Parent for message boxes: the main window when there is one.
QWidget *hnxMessageParent();
