#pragma once

#include <QString>
#include <QStringList>

// Facts about a diary file read without changing it: its file-format version against the one
// this program writes, a value of its meta table, whether it is a complete SQLite database; and
// the files SQLite keeps beside it. Whether a file may become a diary is HNXDiaryGate's question.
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

    // The files SQLite keeps beside a database: rollback journal, write-ahead log, its index.
    static QStringList sideFiles(const QString &path);
    // Removes those that exist; false when one of them stays.
    static bool removeSideFiles(const QString &path);
};
