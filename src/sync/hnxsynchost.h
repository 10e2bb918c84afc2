#pragma once

#include <QString>

// What the exchange with the mobile app needs of the main window: registering a diary for the
// manual synchronisation, saving it the way the user saves, and the recent-files list. The main
// window implements it; without one (tests of this layer alone) the callers do without.
class HNXSyncHost
{
public:
    virtual ~HNXSyncHost() = default;

    // False when the user declined to take the diary off the Dropbox synchronisation.
    virtual bool addToManualSynchList(const QString &path) = 0;
    // 0 saved or nothing to save, 1 declined, 2 failed (the user was told).
    virtual int saveDocument(bool saveAs, bool explicitSave) = 0;
    virtual void addToRecentFileList(const QString &path) = 0;

    // The main window when it offers these services.
    static HNXSyncHost *instance();
};
