#pragma once

#include <QString>

// Facts about a diary file read without changing it: its file-format version against the one
// this program writes, a value of its meta table, whether it is a complete SQLite database.
class HNXDiaryFile
{
public:
    // The file-format version this program writes.
    static QString currentVersion();
    // True when the version (major.minor) is newer than current; numbers are compared, and a
    // version that is not two decimal numbers joined by a dot is never newer.
    static bool isNewerVersion(const QString &fileVersion, const QString &current = currentVersion());

    enum MetaRead { Found, NotFound, CannotOpen };
    // Reads a meta value of the file under a temporary connection of the given name, read-only.
    static MetaRead readMeta(const QString &connectionName, const QString &path, const QString &key, QString *value,
                             QString *errorText);

    // The file starts like an SQLite database and is not shorter than its header says.
    static bool isCompleteDatabase(const QString &path);
};
