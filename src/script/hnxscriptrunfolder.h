#pragma once

#include "hnxtempfolder.h"

// The private folder of one run of the script helper, inside the process's own folder
// (HNXTempFolder): the request, the copy of the diary and the pictures the program writes for the
// run, read by the helper and written by the program alone. It goes at the run's end, before the
// run's boxes are shown; a kill leaves it to go with the process's folder.
class HNXScriptRunFolder : public HNXTempFolder
{
public:
    HNXScriptRunFolder() : HNXTempFolder(QStringLiteral("hnxscriptrun-")) {}

    // Has the folders of processes that ended without removing them (and their runs' folders)
    // removed.
    static void removeLeftovers() { HNXTempFolder::removeLeftovers(); }
};
