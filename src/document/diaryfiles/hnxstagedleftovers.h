#pragma once

#include "hnxstagingrecord.h"

class HNXDiaryFolder;

// The files processes of the program staged beside a file's place (a save's copy, an output's, a
// file of a layout's run) and left there when they were killed: known as theirs by what they
// did, as their records say (HNXStagingRecord), never by a name's look. Such a file goes only
// while it is still the very file its process made, this user's, a regular file with one name;
// a file of the user's of a name like it stays, and so does one that took its name since. The
// folder is reached as every route reaches one (HNXDiaryFolder): the record's path is walked
// again, and a link another user could have made or changed on the way leads nowhere.
class HNXStagedLeftovers
{
public:
    // Removes what processes that are gone staged in folder and left there: the record a name's
    // letters lead to (HNXSafeFile::stagedTag) is read, and no other.
    static void removeIn(const HNXDiaryFolder &folder);
    // The same at a write into folder, where it changed since this run last looked or wrote
    // into it (noteWritten): a run that writes many files into one folder looks once.
    static void removeInIfChanged(const HNXDiaryFolder &folder);
    static void noteWritten(const HNXDiaryFolder &folder);
    // The removal a start's background task has done for one folder of a gone process's record
    // (HNXStagingRecord::setRemover): the folder is walked to by its recorded path, and nothing
    // is removed where that walk does not reach the very folder recorded.
    static void removeRecorded(const HNXStagingRecord::Folder &folder);
};
