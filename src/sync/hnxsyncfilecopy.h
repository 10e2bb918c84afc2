#pragma once

#include "hnxdiarygate.h"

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
    // The copy in two halves, for a caller that looks at what came before it takes the target's
    // place. stage: a complete copy of source beside target under a temporary name, with the
    // source's time; returns that name, empty on failure (nothing is left then).
    static QString stage(const QString &source, const QString &target, int *errorNumber = nullptr,
                         QString *errorText = nullptr);
    // place: the staged copy replaces target in one step; what SQLite kept beside the old target
    // and a working copy of an earlier run are kept aside first (HNXDiaryGate::keepAsideBeforeReplace;
    // kept tells what). On failure the staged copy is removed and target stays.
    static bool place(const QString &staged, const QString &target, int *errorNumber = nullptr,
                      QString *errorText = nullptr, HNXDiaryGate::KeptBeside *kept = nullptr);
    // place for a caller that has kept aside what lay beside target itself.
    static bool replace(const QString &staged, const QString &target, int *errorNumber = nullptr,
                        QString *errorText = nullptr);
    // The copy of a diary out of the program's hands: only a whole diary without a journal or log
    // beside it goes (HNXDiaryGate). false on failure; refusal then holds the program's reason
    // when the diary was refused, else it stays empty and the system's error is given.
    static bool copyDiary(const QString &source, const QString &target, int *errorNumber, QString *errorText,
                          QString *refusal);
    // The time the synchronisation compares: the last modification, whole seconds.
    static QDateTime syncTime(const QString &path);
};
