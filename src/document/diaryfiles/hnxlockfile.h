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
    // A lock file is a few short lines; anything longer is no lock file of this program.
    static constexpr int MaxBytes = 4096;

    enum Reading {
        Missing,   // no file under the name
        Read,      // lines holds its lines up to the first one missing
        Unreadable // something is there that cannot be opened or read as a lock file: another
                   // user's file, a link, a FIFO, a folder, a file too long or no text
    };
    // Looks at the name first and reads at most MaxBytes, without following a link or waiting
    // on a FIFO.
    static Reading look(const QString &lockPath, QStringList *lines);
    // The lines of content; false when it is too long or no text.
    static bool parse(const QByteArray &content, QStringList *lines);
    // The lines of an existing lock file up to the first one missing; false when the file is
    // missing or cannot be read.
    static bool read(const QString &lockPath, QStringList *lines);

    // The text that refuses a diary in use: with the lock file's lines when it can be read, and
    // saying so when it cannot.
    static QString inUseText(const QString &lockPath);
    // The same from lines already read (readable: there was a lock file that could be read).
    static QString inUseText(QStringList lines, bool readable);
    // Held by someone the lock file at lockPath cannot name.
    static QString unreadableText(const QString &lockPath);
    // Held by a lock file nobody holds any more but this user may not take over (another
    // user's), with its lines and owner.
    static QString unremovableText(const QString &lockPath, const QStringList &lines, const QString &owner);
    // The name of the user with the id uid (the number when the system knows no name).
    static QString ownerName(uint uid);
    // Why no other file is written under a lock file's name.
    static QString lockFileNameText();
    // Whose a lock file is that another user's run holds.
    static QString foreignLockText(const QString &lockPath, uint owner);
};
