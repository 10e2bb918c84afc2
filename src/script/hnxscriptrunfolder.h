#pragma once

#include "hnxtempfolder.h"

// The private folder of one run of the script helper, in the temporary folder (HNXTempFolder):
// the request, the copy of the diary and the pictures the program writes for the run, read by the
// helper and written by the program alone. It goes at the run's end, before the run's boxes are
// shown. A folder without its owner file counts as an earlier run's once it has not changed for a
// minute.
class HNXScriptRunFolder : public HNXTempFolder
{
public:
    HNXScriptRunFolder() : HNXTempFolder(QStringLiteral("hnxscriptrun-")) {}

    // Removes the folders of earlier runs whose program ended without removing them.
    static void removeLeftovers()
    {
        HNXTempFolder::removeLeftovers(QStringLiteral("hnxscriptrun-"), Ownerless::AfterAMinute);
    }
};
