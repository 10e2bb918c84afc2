#pragma once

#include <QString>
#include <QStringList>

// Facts about a diary file read without changing it: its file-format version against the one
// this program writes, a value of its meta table, whether it is a complete SQLite database or a
// whole diary; and the recovery of a file whose last write was cut off.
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

    // A whole diary of this program: a complete SQLite database that passes SQLite's quick check
    // and has the diary's meta table and the tables every diary needs to open. A file from
    // elsewhere must be one before it takes a diary's place. reason (when not null) says in a few
    // words what is wrong.
    static bool isWholeDiary(const QString &path, QString *reason = nullptr);

    // The files SQLite keeps beside a database: rollback journal, write-ahead log, its index.
    static QStringList sideFiles(const QString &path);
    // Removes those that exist; false when one of them stays.
    static bool removeSideFiles(const QString &path);

    enum Recovery {
        Clean,         // nothing beside the file
        Recovered,     // SQLite rolled a journal back or moved a log into the file; nothing is left beside it
        RecoveryFailed // it could not; errorText says why. A journal that SQLite could not play stays.
    };
    // A journal beside the file holds the undo of a write that was cut off, a write-ahead log
    // holds changes not yet in the file: either way the file alone is not the diary. SQLite
    // itself rolls the one back and moves the other into the file, on a read-write connection.
    static Recovery recover(const QString &path, QString *errorText = nullptr);
};
