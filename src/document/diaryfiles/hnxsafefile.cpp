#include "hnxsafefile.h"

#include "hnxcontenthash.h"
#include "hnxdiaryfolder.h"
#include "hnxstagedfile.h"
#include "hnxsystemerror.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <thread>
#include <vector>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// What follows a staged name's prefix: the record's letters and six of the file's own.
constexpr int StagedLetters = 12;

// The last failure's error number, for callers that react to a full disk.
int lastErrorCode = 0;

bool setError(QString *error, int code)
{
    lastErrorCode = code;
    if (error)
        *error = HNXSystemError::text(code);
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

} // namespace

QString HNXSafeFile::temporaryPrefix(const QString &target)
{
    return target + QStringLiteral(".mfsave-");
}

QString HNXSafeFile::stagingPrefix(const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    return QFile::encodeName(prefix).size() + StagedLetters > NAME_MAX ? QStringLiteral(".mfsave-") : prefix;
}

QByteArray HNXSafeFile::stagedTag(const QString &name)
{
    static const QLatin1String marker(".mfsave-");
    const int at = name.size() - StagedLetters - marker.size();
    if (at < 0 || name.midRef(at, marker.size()) != marker)
        return QByteArray();
    const QByteArray letters = name.right(StagedLetters).toLatin1();
    for (const char c : letters)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return QByteArray();
    return letters.left(StagedLetters / 2);
}

QString HNXSafeFile::keptPreviousPath(const QString &target)
{
    return temporaryPrefix(target) + QStringLiteral("backup");
}

QString HNXSafeFile::droppedBackupPath(const QString &target)
{
    return temporaryPrefix(target) + QStringLiteral("oldest");
}

QString HNXSafeFile::directoryOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

HNXStagedFile HNXSafeFile::copyFromDescriptor(int in, const HNXDiaryFolder &folder, const QString &target,
                                              QString *error, bool *noRoom, HNXContentHash *hash, bool hashAsCopied)
{
    lastErrorCode = 0;
    if (noRoom)
        *noRoom = false;
    int out = -1;
    HNXStagedFile staged = HNXStagedFile::make(folder, target, &out);
    if (out < 0) {
        setError(error, errno);
        if (noRoom)
            *noRoom = HNXSystemError::noRoom(lastErrorCode);
        return HNXStagedFile();
    }
    bool ok = copyData(in, out, true, error, hash, hashAsCopied);
    if (ok && syncToDisk(out) != 0)
        ok = setError(error, errno);
    if (::close(out) != 0 && ok)
        ok = setError(error, errno);
    if (!ok) {
        staged.discard();
        if (noRoom)
            *noRoom = HNXSystemError::noRoom(lastErrorCode);
        return HNXStagedFile();
    }
    return staged;
}

bool HNXSafeFile::copyBetween(int in, int out, bool writeBehind, QString *error, HNXContentHash *hash,
                              bool hashAsCopied)
{
    lastErrorCode = 0;
    return copyData(in, out, writeBehind, error, hash, hashAsCopied);
}

void HNXSafeFile::holdUntilRelease(int fd)
{
    hold(fd);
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

quint64 HNXSafeFile::diskSyncCalls()
{
    return diskSyncs;
}

int HNXSafeFile::lastErrorNumber()
{
    return lastErrorCode;
}
