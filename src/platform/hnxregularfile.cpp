#include "hnxregularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The descriptor in blocking mode again, for the reads and writes that follow.
bool clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool isRegular(int fd, qint64 *size = nullptr)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (size)
        *size = qint64(info.st_size);
    return true;
}
} // namespace

bool HNXRegularFile::openForReading(QFile &file, qint64 maxBytes, bool followLinks)
{
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    qint64 size = 0;
    if (!isRegular(fd, &size) || (maxBytes >= 0 && size > maxBytes) || !clearNonBlocking(fd) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool HNXRegularFile::open(QFile &file, QIODevice::OpenMode mode)
{
    if (!(mode & (QIODevice::WriteOnly | QIODevice::Append)))
        return openForReading(file);
    int flags = O_CREAT | O_NONBLOCK | O_CLOEXEC;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0666);
    if (fd < 0)
        return false;
    // As QFile does: writing alone starts the file anew unless it appends.
    const bool truncate =
        (mode & QIODevice::Truncate) || (!(mode & QIODevice::Append) && !(mode & QIODevice::ReadOnly));
    if (!isRegular(fd) || (truncate && ::ftruncate(fd, 0) != 0) || !clearNonBlocking(fd) ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
