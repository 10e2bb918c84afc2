#include "hnxsafefile.h"

#include "hnxcontenthash.h"
#include "hnxdiaryfolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The last failure's error number, for callers that react to a full disk.
int lastErrorCode = 0;

bool setError(QString *error, int code)
{
    lastErrorCode = code;
    if (error)
        *error = errnoText(code);
    return false;
}

constexpr size_t kWholeFile = size_t(0x7fffffffc0000000ULL);

// Every wait for the disk this process's copies and replaces make (file and folder syncs);
// starting a write-out is no wait.
std::atomic<quint64> diskSyncs{0};

int syncToDisk(int fd)
{
    ++diskSyncs;
    return ::fsync(fd);
}

// Copies everything from in to out: in the kernel where it can, else through a buffer. With hash,
// the bytes are hashed as they pass the buffer, or, where the kernel copied them, read once more
// from the source (in the page cache then), which costs much less than copying them through the
// program; asCopied makes the copy go through the buffer, for a source someone else may write.
//
// A copy that is synced afterwards (writeBehind) goes in pieces of HNXSafeFile::WriteBehindChunk,
// and the disk is told to start writing each piece as soon as it is in the page cache. The disk
// then writes while the copy goes on, and the caller's one fsync finds little left to do: copied
// in one piece and then synced, the same copy takes longer, on a quiet machine and on a busy one.
// Nothing waits for a piece: waiting for each before the next went out, as the copy once did, put
// every piece in the disk's queue behind whatever else the machine wrote and synced meanwhile.
bool copyData(int in, int out, bool writeBehind, QString *error, HNXContentHash *hash = nullptr, bool asCopied = false)
{
    const size_t request = writeBehind ? size_t(HNXSafeFile::WriteBehindChunk) : kWholeFile;
    off_t written = 0;
    auto handOver = [&](ssize_t n) {
        if (writeBehind)
            ::sync_file_range(out, written, n, SYNC_FILE_RANGE_WRITE);
        written += n;
    };
    const off_t start = ::lseek(in, 0, SEEK_CUR);
    bool kernelCopy = !(hash && asCopied);
    bool kernelCopied = false;
    auto hashSource = [&] {
        if (!hash || !kernelCopied)
            return true;
        std::vector<char> buffer(size_t(1) << 20);
        for (off_t at = start;;) {
            const ssize_t n = ::pread(in, buffer.data(), buffer.size(), at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return setError(error, errno);
            if (n == 0)
                return true;
            hash->addData(buffer.data(), n);
            at += n;
        }
    };
    for (;;) {
        if (kernelCopy) {
            // Large requests, as cp makes them: the kernel copies them much faster than many
            // small ones (it clamps the length itself).
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, request, 0);
            if (n > 0) {
                kernelCopied = true;
                handOver(n);
                continue;
            }
            if (n == 0)
                return hashSource();
            if (errno == EINTR)
                continue;
            if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF) {
                kernelCopy = false;
                continue;
            }
            return setError(error, errno);
        }
        static constexpr size_t kBuffer = 1 << 20;
        std::vector<char> buffer(kBuffer);
        ssize_t pending = 0;
        for (;;) {
            ssize_t n = ::read(in, buffer.data(), kBuffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return setError(error, errno);
            if (n == 0) {
                if (pending > 0)
                    handOver(pending);
                return hashSource();
            }
            if (hash && !kernelCopied)
                hash->addData(buffer.data(), n);
            const char *p = buffer.data();
            pending += n;
            while (n > 0) {
                const ssize_t w = ::write(out, p, size_t(n));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w < 0)
                    return setError(error, errno);
                p += w;
                n -= w;
            }
            if (pending >= HNXSafeFile::WriteBehindChunk) {
                handOver(pending);
                pending = 0;
            }
        }
    }
}

// An open descriptor keeps a file's blocks after its last name is gone; closing it frees them.
// Only a regular file is held, looked at first and opened without following a link or waiting
// on a pipe: whatever else lies under the name has no blocks worth keeping.
int holdOpen(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::vector<int> &heldFiles()
{
    static std::vector<int> files;
    return files;
}

void hold(int fd)
{
    if (fd >= 0)
        heldFiles().push_back(fd);
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

QString HNXSafeFile::temporaryPrefix(const QString &target)
{
    return target + QStringLiteral(".mfsave-");
}

QString HNXSafeFile::keptPreviousPath(const QString &target)
{
    return temporaryPrefix(target) + QStringLiteral("backup");
}

QString HNXSafeFile::droppedBackupPath(const QString &target)
{
    return temporaryPrefix(target) + QStringLiteral("oldest");
}

void HNXSafeFile::removeLeftovers(const QString &target)
{
    QString targetName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(target, &targetName);
    const QString prefix = QFileInfo(temporaryPrefix(targetName)).fileName();
    const QString kept = QFileInfo(keptPreviousPath(targetName)).fileName();
    // Compared as they are: a file name may hold characters that a wildcard pattern would read.
    const QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // Only a file of our own kind goes; anything else under such a name stays as it is.
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix) && name != kept)
            folder.removeLeftover(name);
    }
}

QString HNXSafeFile::directoryOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString HNXSafeFile::copyToTemporary(const QString &source, const QString &targetBeside, QString *error, bool *noRoom,
                                     HNXContentHash *hash)
{
    lastErrorCode = 0;
    if (noRoom)
        *noRoom = false;
    // A pipe or device under the source's name is refused, not waited on.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        setError(error, errno);
        return QString();
    }
    struct stat st = {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        setError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return QString();
    }
    const QString copied = copyFromDescriptor(in, targetBeside, error, noRoom, hash);
    ::close(in);
    return copied;
}

QString HNXSafeFile::copyFromDescriptor(int in, const QString &targetBeside, QString *error, bool *noRoom,
                                        HNXContentHash *hash, bool hashAsCopied)
{
    lastErrorCode = 0;
    if (noRoom)
        *noRoom = false;
    QByteArray name;
    const int out = openTemporaryBeside(targetBeside, &name, error);
    if (out < 0)
        return QString();
    bool ok = copyData(in, out, true, error, hash, hashAsCopied);
    if (ok && syncToDisk(out) != 0)
        ok = setError(error, errno);
    if (::close(out) != 0 && ok)
        ok = setError(error, errno);
    if (!ok) {
        ::unlink(name.constData());
        if (noRoom)
            *noRoom = lastErrorCode == ENOSPC || lastErrorCode == EDQUOT;
        return QString();
    }
    return QFile::decodeName(name);
}

bool HNXSafeFile::copyBetween(int in, int out, bool writeBehind, QString *error, HNXContentHash *hash,
                              bool hashAsCopied)
{
    lastErrorCode = 0;
    return copyData(in, out, writeBehind, error, hash, hashAsCopied);
}

bool HNXSafeFile::replaceWithCopy(const QString &source, const QString &target, QString *error)
{
    const QString temporary = copyToTemporary(source, target, error);
    if (temporary.isEmpty())
        return false;
    if (!renameOver(temporary, target, error)) {
        QFile::remove(temporary);
        return false;
    }
    syncDirectory(directoryOf(target));
    return true;
}

QString HNXSafeFile::createTemporary(const QString &targetBeside, QString *error)
{
    QByteArray name;
    const int out = openTemporaryBeside(targetBeside, &name, error);
    if (out < 0)
        return QString();
    ::close(out);
    return QFile::decodeName(name);
}

int HNXSafeFile::openTemporaryBeside(const QString &targetBeside, QByteArray *name, QString *error)
{
    *name = QFile::encodeName(temporaryPrefix(targetBeside)) + "XXXXXX";
    const int out = ::mkostemp(name->data(), O_CLOEXEC);
    if (out < 0) {
        setError(error, errno);
        return -1;
    }
    // The new file gets the permissions of the one it replaces, or those of a new file.
    struct stat old;
    const mode_t mode = ::stat(QFile::encodeName(targetBeside).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                       : (0666 & ~currentUmask());
    if (::fchmod(out, mode) != 0) {
        setError(error, errno);
        ::close(out);
        ::unlink(name->constData());
        return -1;
    }
    return out;
}

bool HNXSafeFile::renameOver(const QString &from, const QString &to, QString *error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return setError(error, errno);
    return true;
}

bool HNXSafeFile::removeLater(const QString &path)
{
    const int fd = holdOpen(path);
    const bool removed = ::unlink(QFile::encodeName(path).constData()) == 0;
    hold(fd);
    return removed;
}

bool HNXSafeFile::renameOverLater(const QString &from, const QString &to, QString *error)
{
    const int fd = holdOpen(to);
    const bool renamed = renameOver(from, to, error);
    hold(fd);
    return renamed;
}

void HNXSafeFile::releaseHeldFiles()
{
    std::vector<int> files;
    files.swap(heldFiles());
    if (files.empty())
        return;
    std::thread([files] {
        for (int fd : files)
            ::close(fd);
    }).detach();
}

bool HNXSafeFile::syncDirectory(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = syncToDisk(fd) == 0;
    ::close(fd);
    return ok;
}

quint64 HNXSafeFile::diskSyncCalls()
{
    return diskSyncs;
}

int HNXSafeFile::lastErrorNumber()
{
    return lastErrorCode;
}
