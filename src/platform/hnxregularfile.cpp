/*
 * Opens files through raw descriptors and hands one to a QFile only after fstat has shown a
 * regular file, so the check and the later reads and writes concern the same file. Until that
 * hand-over succeeds, each opening function closes its descriptor itself. Opening beneath a folder
 * tries openat2 first and falls back to a walk through the folders, and g_walkOnly, shared by the
 * whole process, forces the walk. The remaining functions work on descriptors that are already
 * open: blocking mode, complete writes and lock probes.
 */
#include "hnxregularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
bool g_walkOnly = false;

// The name one component at a time, each folder opened without following a link and ".."
// refused, for kernels before openat2.
int walkBeneath(int folderFd, const QByteArray &relative, int flags, int mode)
{
    const QList<QByteArray> parts = relative.split('/');
    QList<QByteArray> names;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty() && part != ".")
            names << part;
    }
    // Names such as "" or "./" leave no component, so the folder itself is opened.
    if (names.isEmpty())
        return ::openat(folderFd, ".", flags | O_CLOEXEC, mode);
    // For "a//./b" the loop opens only "a", and "b" is opened after it with the caller's flags.
    // folderFd stays the caller's and is never closed here.
    int current = folderFd;
    for (int i = 0; i + 1 < names.size(); ++i) {
        const int next = ::openat(current, names.at(i).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int saved = errno;
        if (current != folderFd)
            ::close(current);
        // close() may change errno, so the value from openat is put back for the caller.
        errno = saved;
        if (next < 0)
            return -1;
        current = next;
    }
    const int fd = ::openat(current, names.last().constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    const int saved = errno;
    if (current != folderFd)
        ::close(current);
    errno = saved;
    return fd;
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
    // The order matters: the type is checked before ftruncate, so an existing file loses its
    // content only once it is known to be regular. WriteOnly empties it, while ReadWrite or Append
    // without Truncate keeps what is there.
    if (!isRegular(fd) || (truncate && ::ftruncate(fd, 0) != 0) || !clearNonBlocking(fd) ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool HNXRegularFile::writeAll(int fd, const char *data, qint64 size, qint64 at)
{
    qint64 done = 0;
    while (done < size) {
        // With size 10 and at 100, a first write of 4 bytes is followed by one of 6 bytes at
        // offset 104. After a failure the part already written stays in the file.
        const ssize_t n = at < 0 ? ::write(fd, data + done, size_t(size - done))
                                 : ::pwrite(fd, data + done, size_t(size - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool HNXRegularFile::clearNonBlocking(int fd)
{
    // F_SETFL replaces the status flags as a set, so they are read first to keep others such as
    // O_APPEND.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

int HNXRegularFile::openBeneath(int folderFd, const QByteArray &relative, int flags, int mode)
{
    // constData() is read as a C string, which would end at the null byte and open a shorter name
    // than the one given.
    if (relative.contains('\0')) {
        errno = EINVAL;
        return -1;
    }
    // No ".." at all, also one that would stay beneath: both ways refuse the same names.
    if (relative.split('/').contains("..")) {
        errno = EXDEV;
        return -1;
    }
    if (!g_walkOnly) {
        open_how how{};
        how.flags = quint64(flags | O_CLOEXEC);
        // openat2 rejects a mode when nothing can be created. O_TMPFILE shares a bit with
        // O_DIRECTORY, hence the comparison with the whole value.
        how.mode = ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) ? quint64(mode) : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd =
            ::syscall(SYS_openat2, folderFd, relative.isEmpty() ? "." : relative.constData(), &how, sizeof how);
        // Only ENOSYS leads to the walk; any other error is the kernel's answer about this name
        // and is final.
        if (fd >= 0 || errno != ENOSYS)
            return int(fd);
    }
    return walkBeneath(folderFd, relative, flags, mode);
}

void HNXRegularFile::setWalkOnly(bool walk)
{
    g_walkOnly = walk;
}

bool HNXRegularFile::lockedElsewhere(int fd, off_t start, off_t length, bool probeFlock)
{
    // The zeroed struct also sets l_pid to 0, which the OFD lock commands require.
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0 || probe.l_type != F_UNLCK)
        return true;
    if (!probeFlock)
        return false;
    int taken = ::flock(fd, LOCK_EX | LOCK_NB);
    // Where flock is made of fcntl locks (NFS), an exclusive one needs a descriptor to write; the
    // others' locks were seen by the probe above then, and a shared flock still meets a writer's.
    if (taken != 0 && errno == EBADF)
        taken = ::flock(fd, LOCK_SH | LOCK_NB);
    // A refusal because of another's lock counts as held, as do unexpected errors.
    if (taken != 0)
        return errno != ENOLCK && errno != EOPNOTSUPP;
    ::flock(fd, LOCK_UN);
    return false;
}
