#pragma once

#include <QDateTime>
#include <QString>

// One diary registered for synchronisation through the Dropbox folder.
struct SyncFileEntry {
    QString filePath;   // absolute, forward slashes
    QDateTime lastSync; // the local file's modification time after its last synchronisation, whole seconds

    bool operator==(const SyncFileEntry &other) const
    {
        return filePath == other.filePath && lastSync == other.lastSync;
    }
};
