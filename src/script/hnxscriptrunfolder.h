#pragma once

#include "hnxtempfolder.h"

// The private folder of one run of the script helper, in the temporary folder (HNXTempFolder): at
// the run's end it is removed by a thread of its own, so that removing what the run made never
// holds the program's window. A folder without its owner file (a run may remove what lies in its
// folder) counts as an earlier run's once it has not changed for a minute.
class HNXScriptRunFolder : public HNXTempFolder
{
public:
    HNXScriptRunFolder() : HNXTempFolder(QStringLiteral("hnxscriptrun-"), Removal::Apart) {}

    // Removes, the same way, the folders of earlier runs whose program ended without removing them.
    static void removeLeftovers()
    {
        HNXTempFolder::removeLeftovers();
    }
};
