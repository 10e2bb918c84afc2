#pragma once

#include <QDateTime>
#include <QString>

// Copies between a diary and its synchronised copy. A copy keeps the modification time of its
// source: the synchronisation compares times, and a copy stamped with the time of copying would
// look changed at the next pass. The copy is written beside the target under a temporary name,
// given the source's time and then renamed over the target, so the target is at every moment
// either the old file or the complete new one; a failure leaves it as it was.
class HNXSyncFileCopy
{
public:
    // false on failure, with the system's error number and text.
    static bool copy(const QString &source, const QString &target, int *errorNumber = nullptr,
                     QString *errorText = nullptr);
    // The time the synchronisation compares: the last modification, whole seconds.
    static QDateTime syncTime(const QString &path);
};
