#pragma once

#include "hnxdiaryreplace.h"

#include <QDateTime>
#include <QString>

// Copies between a diary and its synchronised copy. A copy keeps the modification time of its
// source: the synchronisation compares times, and a copy stamped with the time of copying would
// look changed at the next pass. The copy is written beside the target under a temporary name,
// given the source's time and then takes the target's place by the one replace of the document
// layer (HNXDiaryReplace: what lay beside the target is kept aside first), so the target is at
// every moment either the old file or the complete new one; a failure leaves it as it was.
class HNXSyncFileCopy
{
public:
    // A copy of any file (a backup): false on failure, with the system's error number and text.
    static bool copy(const QString &source, const QString &target, int *errorNumber = nullptr,
                     QString *errorText = nullptr);
    // The copy of a diary out of the program's hands: only a whole diary without a journal or log
    // beside it goes. refusal holds the program's reason when the diary was refused (the result
    // then tells what else); kept receives what lay beside the target and where it went.
    static HNXDiaryReplace::Result copyDiary(const QString &source, const QString &target, QString *refusal);
    // "Fehler <number>\n<text>", or the program's reason.
    static QString errorText(const HNXDiaryReplace::Result &result);
    // The time the synchronisation compares: the last modification, whole seconds.
    static QDateTime syncTime(const QString &path);
};
