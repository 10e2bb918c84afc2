#pragma once

#include <QString>

// The rotating backups of the program's settings written at every save of a diary: twelve
// generations "MFO-Settings.01.sxf" (newest) to "MFO-Settings.12.sxf" in the program's data folder.
class HNXSettingsBackup
{
public:
    static QString generationPath(const QString &folder, int generation);
    // Moves the older generations one up, drops the twelfth and writes the first; false (said
    // to the user, the generations as they were) when the folder cannot be made or the file
    // not written.
    static bool write();
};
