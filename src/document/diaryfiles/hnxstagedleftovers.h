#pragma once

#include "hnxstagingrecord.h"

class HNXDiaryFolder;

// The folders of their own processes of the program made beside a file's place, and the files
// they staged in them (a save's copy, an output's, a file of a layout's run), that they left there
// when they were killed: known as theirs by what they did, as their records say
// (HNXStagingRecord), never by a name's look. Such a file goes only while it is still the very
// file its process made (or the file its placement replaced), this user's, a regular file with
// one name (or, replaced, any); such a folder only while it is the very folder made, this user's
// and private to the user, and only once it holds nothing more. An entry of the user's of a name
// like it stays, and so does one that took its name since, and what another user put in. A file
// an earlier version staged beside the place itself is removed the same way. The folder is
// reached as every route reaches one (HNXDiaryFolder): the record's path is walked again, and a
// link another user could have made or changed on the way leads nowhere.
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
    // (HNXStagingRecord::setRemover; all: the record's every folder): the folder is walked to by
    // its recorded path, and nothing is removed where that walk does not reach the very folder
    // recorded.
    static void removeRecorded(const HNXStagingRecord::Folder &folder,
                               const std::vector<HNXStagingRecord::Folder> &all);
};
