#pragma once

#include <QString>
#include <QStringList>

// The small text file beside an open diary that names who opened it, where and when: user,
// computer, date, time, one per line. The run that has the diary open holds it locked (see
// HNXDiaryOwner) and writes the lines through that lock's descriptor.
class HNXLockFile
{
public:
    // The diary path with the suffix of its file name replaced by "udf"; a name without a dot
    // gets "udf" appended.
    static QString pathFor(const QString &diaryPath);

    // The user and computer lines as written now ("unbekannt" when unknown).
    static QString userLine();
    static QString computerLine();

    // The four lines as this run writes them (UTF-8, each ended by a line break).
    static QByteArray content();
    // The lines of an existing lock file up to the first one missing; false when the file is
    // missing or cannot be read.
    static bool read(const QString &lockPath, QStringList *lines);

    // The text that refuses a diary in use: with the lock file's lines when it can be read.
    static QString inUseText(const QString &lockPath);
    // The same from lines already read (readable: there was a lock file that could be read).
    static QString inUseText(QStringList lines, bool readable);
};
