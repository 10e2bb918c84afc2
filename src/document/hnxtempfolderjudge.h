#pragma once

#include <QString>

// The judge of the program's private folders' place (HNXTempFolder): the temporary folder, and the
// folder in the user's cache that stands in for it, are judged as the door judges every folder on
// a path (HNXDiaryFolder): reached from the root without a link another user could have made or
// changed, and then this user's or the system's, and written by nobody else unless the sticky bit
// keeps others from taking what is not theirs. It is the platform's judge from the moment this
// library is loaded.
class HNXTempFolderJudge
{
public:
    // The folder held by a new descriptor, or -1 and why not; with make, what is missing of its
    // path is made, the last folder private to the user.
    static int judge(const QString &folder, bool make, QString *why);
};
