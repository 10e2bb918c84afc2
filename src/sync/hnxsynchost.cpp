/*
 * Finds the host by casting the main window; null without a window or when it does not implement
 * the interface.
 */
#include "hnxsynchost.h"

#include "hnxshell.h"

HNXSyncHost *HNXSyncHost::instance()
{
    return dynamic_cast<HNXSyncHost *>(g_mainWindow);
}
