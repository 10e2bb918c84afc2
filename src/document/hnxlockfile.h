#pragma once

#include <QString>
#include <QStringList>

// The small text file beside an open diary that names who opened it, where and when: user,
// computer, date, time, one per line. It only informs; the lock that keeps a second program
// instance out is the database lock on the working copy.
class HNXLockFile
{
public:
    // The diary path with the suffix of its file name replaced by "udf"; a name without a dot
    // gets "udf" appended.
    static QString pathFor(const QString &diaryPath);

    // The user and computer lines as written now ("unbekannt" when unknown).
    static QString userLine();
    static QString computerLine();

    // Writes the four lines, replacing an old file; false when the file cannot be written.
    static bool write(const QString &lockPath);
    // The lines of an existing lock file up to the first one missing; false when the file is
    // missing or cannot be read.
    static bool read(const QString &lockPath, QStringList *lines);

    // The text that refuses a diary in use: with the lock file's lines when it can be read.
    static QString inUseText(const QString &lockPath);
};
