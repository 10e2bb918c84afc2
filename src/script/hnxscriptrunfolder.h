#pragma once

#include "hnxtempfolder.h"

// The private folder of one run of the script helper, inside the process's own folder
// (HNXTempFolder): at the run's end it is removed by the background task, so that removing what the
// run made never holds the program's window; a kill leaves it to go with the process's folder.
class HNXScriptRunFolder : public HNXTempFolder
{
public:
    HNXScriptRunFolder() : HNXTempFolder(QStringLiteral("hnxscriptrun-"), Removal::Apart) {}

    // Has the folders of processes that ended without removing them (and their runs' folders)
    // removed the same way.
    static void removeLeftovers() { HNXTempFolder::removeLeftovers(); }
};
