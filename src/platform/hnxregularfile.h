#pragma once

#include <QFile>

// Opens files named by someone else (a script, a diary, a user's choice) only when they are
// regular files. What the file is comes from the opened descriptor, so a name swapped for a pipe
// or a device after a look is not used either, and opening never waits for a pipe's other end.
// Opened by its descriptor, the QFile no longer tells its name: callers keep it themselves.
class HNXRegularFile
{
public:
    // Opens `file` for reading; false for anything but a regular file (and for one larger than
    // maxBytes when that is not negative). Without followLinks a symbolic link is refused too.
    static bool openForReading(QFile &file, qint64 maxBytes = -1, bool followLinks = true);
    // Opens `file` with `mode` (which includes writing), creating it when it does not exist;
    // false when it exists and is not a regular file.
    static bool open(QFile &file, QIODevice::OpenMode mode);

    // Opens `relative` beneath the folder `folderFd` as the kernel resolves it: a "..", a symbolic
    // link or a /proc link anywhere on the way fails the open, so the file lies beneath the folder whatever
    // the name says. Where the kernel has no openat2 the name is walked component by component
    // without following links. The descriptor, or -1 with errno set.
    static int openBeneath(int folderFd, const QByteArray &relative, int flags, int mode = 0);
    // The descriptor (opened with O_NONBLOCK so that a pipe cannot hold the open) in blocking mode
    // again, for the reads and writes that follow.
    static bool clearNonBlocking(int fd);
    // Writes all of data to fd, at the offset `at` (negative: at the file's position), going on
    // after a write cut short; false with errno set (EIO for a write that takes nothing).
    static bool writeAll(int fd, const char *data, qint64 size, qint64 at = -1);
    // Whether another open file description, of this process or any other, holds a lock on fd's
    // file that a write lock at start/length (0 = to the end) would meet (an OFD or POSIX lock,
    // shared or exclusive), or (probeFlock) an flock of any kind. The flock probe asks for an
    // exclusive one, which another's shared flock refuses too; fd must hold no flock of its own.
    // A probe that fails counts as held; only a file system without flock is not held by one.
    static bool lockedElsewhere(int fd, off_t start = 0, off_t length = 0, bool probeFlock = true);
    // Tests: walk even where openat2 exists.
    static void setWalkOnly(bool walk);
};
