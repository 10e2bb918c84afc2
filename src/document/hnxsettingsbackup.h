#pragma once

#include <QString>

// The rotating backups of the program's settings written at every save of a diary: twelve
// generations "MFO-Settings.01.sxf" (newest) to "MFO-Settings.12.sxf" in the program's data folder.
class HNXSettingsBackup
{
public:
    static QString generationPath(const QString &folder, int generation);
    // Writes the new first generation, then moves the older ones one up and drops the twelfth;
    // false (said to the user) when the folder cannot be made or the file not written.
    static bool write();
};
