/*
 * Holds the process-wide shell pointer and flags, and a default settings backup that goes straight
 * to HNXSettingsFile.
 */
#include "hnxshell.h"

#include "hnxsettingsfile.h"

HNXShell *g_mainWindow = nullptr;
bool g_documentModified = false;
float g_dpiScaleFactor = 1.0f;

QWidget *hnxMessageParent()
{
    return g_mainWindow ? g_mainWindow->shellWindow() : nullptr;
}

bool HNXShell::saveSettingsFile(const QString &fileName)
{
    return HNXSettingsFile::save(fileName);
}
