#include "hnxdiaryowner.h"

#include "hnxcontenthash.h"
#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxlockfile.h"
#include "hnxlogging.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxshell.h"
#include "hnxstagedfile.h"
#include "hnxstagedleftovers.h"
#include "hnxsystemerror.h"
#include "hnxworkingcopy.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

// The lock files and working copies this process holds, by file: a look at one of them must not
// open it (closing that descriptor would drop SQLite's locks on the working copy, and on a file
// system that emulates flock by fcntl locks, the lock).
std::set<std::pair<dev_t, ino_t>> &heldLocks()
{
    static std::set<std::pair<dev_t, ino_t>> held;
    return held;
}

bool heldHere(const QString &lockPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(lockPath).constData(), &st) == 0 && heldLocks().count({st.st_dev, st.st_ino}) > 0;
}

QString workingCopiesBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/workingcopies");
}

// A folder of this user beneath parent that nobody else can read or write into; made when missing.
HNXDiaryFolder privateFolderIn(const HNXDiaryFolder &parent, const QString &name, QString *error)
{
    const HNXDiaryFolder door = parent.subfolder(name, true, 0700);
    if (!door.isOpen()) {
        *error = HNXSystemError::text(door.error() ? door.error() : errno);
        return door;
    }
    const HNXDiaryFolder::Look self = door.self();
    if (!self.folder() || self.st.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 is no folder of this user").arg(door.path());
        return HNXDiaryFolder();
    }
    if ((self.st.st_mode & 077) != 0 && !door.restrict(0700)) {
        *error = HNXSystemError::text(errno);
        return HNXDiaryFolder();
    }
    return door;
}

// The private folder that holds every working copy, made when missing.
HNXDiaryFolder workingCopiesDoor(QString *error)
{
    const QString base = workingCopiesBase();
    const HNXDiaryFolder parent = HNXDiaryFolder::made(QFileInfo(base).absolutePath());
    if (!parent.isOpen()) {
        *error = !parent.linkRefusal().isEmpty() ? parent.linkRefusal() : HNXSystemError::text(parent.error());
        return parent;
    }
    return privateFolderIn(parent, QFileInfo(base).fileName(), error);
}

// A private folder (path) beneath the working copies' folder, made when missing.
bool privateFolder(const QString &folder, QString *error, HNXDiaryFolder *door = nullptr)
{
    const HNXDiaryFolder base = workingCopiesDoor(error);
    if (!base.isOpen())
        return false;
    const HNXDiaryFolder made = privateFolderIn(base, QFileInfo(folder).fileName(), error);
    if (door)
        *door = made;
    return made.isOpen();
}

// Removes the file (or, folder set, the empty folder) at path through its folder's door.
bool removeThroughDoor(const QString &path, bool folder = false)
{
    QString name;
    const HNXDiaryFolder door = HNXDiaryFolder::of(path, &name);
    return folder ? door.removeFolder(name) : door.remove(name);
}

// A complete copy of in (open and judged by the caller) takes the place of path: written beside
// it through its folder's door, synced, checked by accept (when given), renamed over it.
bool replaceFromDescriptor(int in, const QString &path, QString *error, HNXContentHash *hash = nullptr,
                           bool hashAsCopied = false, const std::function<bool(const QString &)> &accept = {})
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(path, &name);
    HNXStagedFile staged = HNXSafeFile::copyFromDescriptor(in, folder, name, error, nullptr, hash, hashAsCopied);
    if (!staged.isValid())
        return false;
    if (accept && !accept(staged.path())) {
        if (error && error->isEmpty())
            *error = HNXSystemError::text(errno);
        return false;
    }
    // Whatever lies under the name now is what is replaced (the folder is the program's own).
    const HNXStagedFile::Placed placed = staged.place(folder.look(name));
    if (!placed.ok()) {
        if (error && error->isEmpty())
            *error = HNXSystemError::text(placed.status == HNXStagedFile::Placed::Changed ? ESTALE : placed.error);
        return false;
    }
    return true;
}

// The same from the regular file at source (read without following a link).
bool replaceFromFile(const QString &source, const QString &path, QString *error)
{
    QString name;
    const int in = HNXDiaryFolder::of(source, &name).openPlain(name);
    if (in < 0) {
        if (error)
            *error = HNXSystemError::text(errno);
        return false;
    }
    const bool replaced = replaceFromDescriptor(in, path, error);
    ::close(in);
    return replaced;
}

const char *const RecordName = "origin";

bool removeRecord(const QString &folder)
{
    return HNXDiaryFolder(folder).remove(QLatin1String(RecordName));
}

enum class Record {
    Missing, // no record (and no folder)
    Read,    // its three lines: the diary, the content hash, when the diary was opened
    Damaged  // empty, cut off, no text, or no regular file of this user (a pipe, a link, a folder)
};

// The record beside a working copy, read without following a link or waiting on a pipe.
Record readRecord(const QString &folder, QStringList *lines)
{
    lines->clear();
    const HNXDiaryFolder door(folder);
    if (!door.isOpen())
        return door.error() == ENOENT || door.error() == ENOTDIR ? Record::Missing : Record::Damaged;
    const HNXDiaryFolder::Look found = door.look(QLatin1String(RecordName));
    if (!found.exists)
        return found.error ? Record::Damaged : Record::Missing;
    const int fd = door.openPlain(QLatin1String(RecordName), O_RDONLY, nullptr, true);
    if (fd < 0)
        return Record::Damaged;
    QByteArray content(64 * 1024, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, content.data(), size_t(content.size()), 0);
    ::close(fd);
    if (n <= 0)
        return Record::Damaged;
    content.truncate(int(n));
    *lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    if (lines->size() < 3 || lines->at(0).isEmpty() || lines->at(1).isEmpty())
        return Record::Damaged;
    return Record::Read;
}

// The content hash of a regular file, read without following a link or waiting on a pipe; empty
// when it cannot be read.
QByteArray hashOfFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    const QByteArray hash =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? HNXContentHash::ofDescriptor(fd) : QByteArray();
    ::close(fd);
    return hash;
}

// Whether a file is a regular file of this user with no other name.
bool ownSingleFile(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// Kept without language: the run that shows it may speak another than the run that wrote it.
QString openedNow()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

// A byte of the diary far beyond anything SQLite locks: the holder's lock on the diary file
// itself, so that a removed or replaced lock file lets nobody in.
constexpr off_t DiaryLockByte = off_t(1) << 62;

// The lock that keeps other instances out: an open-file-description lock over the whole lock
// file. Unlike a process's fcntl lock, no other descriptor of this process drops it, and unlike
// flock it reaches the file server of a network folder (NFS, SMB), so that a second computer
// sees it too. An flock is taken as well, for programs that look only for that; one that an
// earlier version holds keeps the file its. A descriptor only to read gets a read lock, given
// back when another's lock stands beside it.
bool takeLock(int fd, bool writable)
{
    struct flock lock = {};
    lock.l_type = writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
        return false;
    int code = 0;
    if (!writable && HNXRegularFile::lockedElsewhere(fd, 0, 0, false))
        code = EAGAIN;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        code = EWOULDBLOCK;
    if (code == 0)
        return true;
    lock.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &lock);
    errno = code;
    return false;
}

// Takes the byte lock of the diary file open at fd: a read lock (whoever may read the diary can
// hold it), given back when another lock of any kind stands on the file, so that of two
// instances at most one keeps it.
bool lockDiaryByte(int fd)
{
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = DiaryLockByte;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
        return false;
    // Any other lock on the diary, wherever in the file and of whatever kind, is someone's hold.
    if (!HNXRegularFile::lockedElsewhere(fd, 0, 0, true))
        return true;
    lock.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &lock);
    return false;
}

// A regular file of this user that their rights do not let them read: its lock cannot be
// taken, yet nobody need hold it.
bool ownButInaccessible(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    return ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           ::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Who can clear a name that holds another user's file: empty for one of the user's own.
QString freeNameHint(const HNXDiaryFolder::Look &found)
{
    if (found.st.st_uid == ::geteuid())
        return QString();
    return QLatin1Char(' ') +
           HNXDiaryOwner::tr("Den Namen frei machen kann nur der Benutzer %1 oder ein Administrator.")
               .arg(HNXLockFile::ownerName(found.st.st_uid));
}

// What lies under the lock name of diary instead of a lock file, and whose it is.
QString lockNameTakenText(const QString &diary, const QString &lockPath, const HNXDiaryFolder::Look &found)
{
    return HNXDiaryOwner::tr("Die Datei\n%1\nwird weder geöffnet noch ersetzt: Unter dem Namen ihrer "
                             "Sperrdatei\n%2\nliegt %3 und keine Sperrdatei. Ob jemand die Datei bearbeitet, "
                             "lässt sich so nicht feststellen; Merkfolio öffnet, ändert und entfernt dort nichts.")
               .arg(native(diary), native(lockPath), HNXDiaryFolder::kindAndOwner(found)) +
           freeNameHint(found);
}

// Opens the file at path for the diary's byte lock and takes it: the descriptor, or -1 with held
// set when another instance holds it or it cannot be opened or locked. Nothing there (or no
// regular file, which no route takes for a diary) is -1 and not held. The lock counts only while
// it is on the file under the name: a holder's save may put its new file there between the open
// and the lock, and the file locked then is the former diary, which nobody holds any more.
int lockDiary(const QString &path, bool *held)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 8; ++attempt) {
        *held = false;
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            *held = errno != ENOENT && errno != ENOTDIR;
            return -1;
        }
        struct stat st;
        const bool looked = ::fstat(fd, &st) == 0;
        if (looked && S_ISREG(st.st_mode) && lockDiaryByte(fd)) {
            struct stat named;
            if (::lstat(name.constData(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino)
                return fd;
            ::close(fd);
            continue;
        }
        *held = !looked || S_ISREG(st.st_mode);
        ::close(fd);
        return -1;
    }
    // A name that keeps changing under the look is someone's save in progress.
    *held = true;
    return -1;
}

enum State {
    LockFree,      // a lock file nobody holds: stale
    LockHeld,      // held by a running instance
    LockUnreadable // cannot be opened, read or probed: held by someone it cannot name
};

// The state of the lock file open at fd, with its lines.
State lockFileStateOf(int fd, QStringList *lines)
{
    lines->clear();
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > HNXLockFile::MaxBytes)
        return LockUnreadable;
    QByteArray content(HNXLockFile::MaxBytes + 1, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, content.data(), size_t(content.size()), 0);
    if (n >= 0)
        content.truncate(int(n));
    const bool readable = n >= 0 && HNXLockFile::parse(content, lines);
    if (HNXRegularFile::lockedElsewhere(fd, 0, 0, true))
        return LockHeld;
    return readable ? LockFree : LockUnreadable;
}

// Opens the lock file name in folder only to read and judges it: its state, its lines and what
// the opened file is. False (with errno) when it cannot be opened.
bool judgeOnlyToRead(const HNXDiaryFolder &folder, const QString &name, State *state, QStringList *lines,
                     HNXDiaryFolder::Look *seen)
{
    const int fd = folder.open(name, O_RDONLY);
    if (fd < 0)
        return false;
    *state = lockFileStateOf(fd, lines);
    *seen = HNXDiaryFolder::lookAt(fd);
    ::close(fd);
    return true;
}

// Whether anyone holds a lock of any kind on the diary file (another instance's byte lock, a
// program writing it), or it cannot be told (the file cannot be opened or probed). Never opens
// a file this process holds. A save puts its new file, locked, in the diary's place and only then
// lets the former file go: a former file found free counts only while the name still leads to it.
bool diaryLockedElsewhere(const QString &diary)
{
    if (heldHere(diary))
        return true;
    const QByteArray name = QFile::encodeName(diary);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return errno != ENOENT && errno != ENOTDIR;
        struct stat st;
        const bool looked = ::fstat(fd, &st) == 0;
        const bool locked = !looked || (S_ISREG(st.st_mode) && HNXRegularFile::lockedElsewhere(fd, 0, 0, true));
        ::close(fd);
        if (locked)
            return true;
        struct stat now;
        if (::lstat(name.constData(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            return false;
    }
    return true;
}

} // namespace

HNXDiaryOwner::~HNXDiaryOwner()
{
    // Destroyed without close (the program ends): the working copy stays for the next run to
    // adopt, the lock goes with the descriptor.
    letGo(false);
    if (m_workingCopyHeld)
        heldLocks().erase({m_workingCopyDevice, m_workingCopyInode});
}

QString HNXDiaryOwner::resolve(const QString &diaryPath)
{
    // Only links no other user could have made or changed are followed: the lock file and the
    // working copy of a diary reached through another's link are not put where it points.
    return HNXDiaryFolder::reachedPath(diaryPath);
}

HNXDiaryOwner::Hold::Hold(const QString &diaryPath)
{
    const QString diary = resolve(diaryPath);
    const QString lockPath = HNXLockFile::pathFor(diary);
    // This run's open diary is its document's, not a route's.
    if (heldHere(lockPath) || heldHere(diary)) {
        m_inUseText = HNXLockFile::inUseText(QStringList(), false);
        return;
    }
    QString lockName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(lockPath, &lockName);
    if (!folder.linkRefusal().isEmpty()) {
        m_linkRefusal = folder.linkRefusal();
        m_inUseText = m_linkRefusal;
        return;
    }
    QStringList lines;
    bool named = false;
    for (int attempt = 0; attempt < 8 && m_lockFd < 0; ++attempt) {
        const HNXDiaryFolder::Look found = folder.look(lockName);
        if (!found.exists) {
            if (!found.error || found.error == ENOENT || found.error == ENOTDIR)
                break;
            m_inUseText = HNXLockFile::unreadableText(lockPath);
            return;
        }
        const struct stat &seen = found.st;
        if (!S_ISREG(seen.st_mode) || seen.st_size > HNXLockFile::MaxBytes) {
            m_inUseText = HNXLockFile::unreadableText(lockPath);
            return;
        }
        // Another user's lock file, which an open neither takes over nor removes, keeps the diary
        // from being replaced by every route alike.
        const bool ownable = seen.st_uid == ::geteuid();
        int fd = ownable ? folder.open(lockName, O_RDWR) : -1;
        const bool writable = fd >= 0;
        if (!ownable || (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)))
            fd = folder.open(lockName, O_RDONLY);
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0) {
            m_inUseText = HNXLockFile::unreadableText(lockPath);
            return;
        }
        const State state = lockFileStateOf(fd, &lines);
        named = state != LockUnreadable;
        if (state == LockFree && !ownable) {
            ::close(fd);
            m_inUseText = HNXLockFile::unremovableText(lockPath, lines, HNXLockFile::ownerName(seen.st_uid));
            return;
        }
        if (state != LockFree || !takeLock(fd, writable)) {
            ::close(fd);
            m_inUseText = named ? HNXLockFile::inUseText(lines, true) : HNXLockFile::unreadableText(lockPath);
            if (named && !ownable)
                m_inUseText += QStringLiteral("\n\n") + HNXLockFile::foreignLockText(lockPath, seen.st_uid);
            return;
        }
        // Judged once locked: a lock file put under the name meanwhile is looked at anew.
        if (HNXDiaryFolder::lookAt(fd).sameFile(folder.look(lockName)))
            m_lockFd = fd;
        else
            ::close(fd);
    }
    bool diaryHeld = false;
    m_diaryFd = lockDiary(diary, &diaryHeld);
    // An earlier program version keeps its working copy beside the diary, locked by SQLite.
    for (const QString &name : {diary, QFileInfo(diaryPath).absoluteFilePath()})
        diaryHeld = diaryHeld || HNXWorkingCopy::heldByEarlierVersion(HNXWorkingCopy::pathFor(name));
    if (diaryHeld) {
        m_inUseText = HNXLockFile::inUseText(lines, named);
        return;
    }
    m_taken = true;
    // Counted among the files this process holds: a replace the route runs meanwhile with
    // callerHolds is believed.
    for (int fd : {m_diaryFd, m_lockFd}) {
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0)
            heldLocks().insert({st.st_dev, st.st_ino});
    }
}

HNXDiaryOwner::Hold::~Hold()
{
    for (int fd : {m_diaryFd, m_lockFd}) {
        if (fd < 0)
            continue;
        struct stat st;
        if (m_taken && ::fstat(fd, &st) == 0)
            heldLocks().erase({st.st_dev, st.st_ino});
        ::close(fd);
    }
}

QString HNXDiaryOwner::leftCopyOf(const QString &diaryPath)
{
    const QString diary = resolve(diaryPath);
    for (const QString &copy : {workingCopyFor(diary), HNXWorkingCopy::pathFor(diary),
                                HNXWorkingCopy::pathFor(QFileInfo(diaryPath).absoluteFilePath())}) {
        struct stat st;
        if (::lstat(QFile::encodeName(copy).constData(), &st) == 0 || errno != ENOENT)
            return copy;
    }
    return QString();
}

bool HNXDiaryOwner::heldByThisProcess(const QString &path)
{
    return heldHere(path);
}

bool HNXDiaryOwner::heldByThisProcess(const HNXDiaryFolder::Look &file)
{
    if (!file.exists)
        return false;
    if (heldLocks().count({file.st.st_dev, file.st.st_ino}) > 0)
        return true;
    // Record locks of this process, by device and file: "<n>: POSIX ADVISORY WRITE <pid>
    // <major>:<minor>:<inode> <start> <end>", the device's numbers in hex (a waiting request has
    // "->" after the number, and this process waits for none). Open file description locks
    // belong to no process and are not dropped by a close.
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return true;
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "POSIX" || fields.at(4) != pid)
            continue;
        const QList<QByteArray> at = fields.at(5).split(':');
        bool majorOk = false, minorOk = false, inodeOk = false;
        if (at.size() == 3 && at.at(0).toUInt(&majorOk, 16) == major(file.st.st_dev) &&
            at.at(1).toUInt(&minorOk, 16) == minor(file.st.st_dev) &&
            at.at(2).toULongLong(&inodeOk) == quint64(file.st.st_ino) && majorOk && minorOk && inodeOk)
            return true;
    }
    return false;
}

void HNXDiaryOwner::closeAfterLook(int fd)
{
    static std::vector<int> kept;
    if (fd >= 0)
        kept.push_back(fd);
    for (auto it = kept.begin(); it != kept.end();) {
        if (heldByThisProcess(HNXDiaryFolder::lookAt(*it))) {
            ++it;
            continue;
        }
        ::close(*it);
        it = kept.erase(it);
    }
}

void HNXDiaryOwner::setWorkingCopy(const QString &path)
{
    if (m_workingCopyHeld)
        heldLocks().erase({m_workingCopyDevice, m_workingCopyInode});
    m_workingCopyHeld = false;
    m_workingCopy = path;
    struct stat st;
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0) {
        m_workingCopyDevice = st.st_dev;
        m_workingCopyInode = st.st_ino;
        m_workingCopyHeld = true;
        heldLocks().insert({st.st_dev, st.st_ino});
    }
}

QString HNXDiaryOwner::nameTooLongText(const QString &diaryPath)
{
    const QFileInfo real(resolve(diaryPath));
    const QString name = real.fileName();
    const long length = QFile::encodeName(name).size();
    // The longest names made for it: the save's in-flight name beside it, and the journal SQLite
    // keeps beside its working copy in the private folder; each against its folder's limit.
    const auto limitOf = [](const QString &folder) {
        const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
        return limit > 0 ? limit : long(NAME_MAX);
    };
    const long beside = QFile::encodeName(QFileInfo(HNXSafeFile::keptPreviousPath(name)).fileName()).size();
    const long journal =
        QFile::encodeName(QFileInfo(workingCopyFor(real.filePath())).fileName()).size() + long(qstrlen("-journal"));
    const long room =
        qMin(limitOf(real.absolutePath()) - (beside - length), limitOf(workingCopiesBase()) - (journal - length));
    if (length <= room)
        return QString();
    return tr("Der Name der Datei\n%1\nist zu lang: Merkfolio legt für sie Dateien an, deren Namen länger sind als "
              "ihrer, und so lange Namen lässt der Datenträger nicht zu. Der Name eines Merkfolios darf hier höchstens "
              "%2 Bytes lang sein (ein Buchstabe wie „ä“ zählt zwei), dieser hat %3. Geben Sie der Datei einen "
              "kürzeren Namen.")
        .arg(native(diaryPath))
        .arg(room)
        .arg(length);
}

QString HNXDiaryOwner::privateFolderFor(const QString &diaryPath)
{
    const QByteArray key = resolve(diaryPath).toUtf8();
    return workingCopiesBase() + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
}

QString HNXDiaryOwner::workingCopyFor(const QString &diaryPath)
{
    return privateFolderFor(diaryPath) + QLatin1Char('/') + QFileInfo(resolve(diaryPath)).fileName() +
           QStringLiteral(".workingcopy");
}

HNXDiaryOwner::Claim HNXDiaryOwner::claim(const QString &diaryPath, QString *inUseText, QString *error)
{
    return claim(HNXDiaryFolder::place(resolve(diaryPath)), inUseText, error);
}

HNXDiaryOwner::Claim HNXDiaryOwner::claim(const HNXDiaryFolder::Place &diary, QString *inUseText, QString *error)
{
    letGo(false);
    m_folder = diary.folder;
    m_diaryName = diary.name;
    m_lockName = HNXLockFile::pathFor(diary.name);
    m_diary = diary.path();
    m_lockPath = m_folder.filePath(m_lockName);
    setWorkingCopy(QString());
    m_formerLines.clear();
    m_formerExisted = false;
    m_madeWorkingCopy = false;
    auto inUse = [&](const QStringList &lines, bool readable) {
        if (inUseText)
            *inUseText = HNXLockFile::inUseText(lines, readable);
        return InUse;
    };
    // What cannot be opened, read or locked is someone's lock the program cannot name.
    auto unreadable = [&] {
        if (inUseText)
            *inUseText = HNXLockFile::unreadableText(m_lockPath);
        return InUse;
    };
    // Something that no run could hold as a lock file: refused all the same (nobody can tell
    // what it stands for), with what it is and whose.
    auto noLockFile = [&](const HNXDiaryFolder::Look &found) {
        if (inUseText)
            *inUseText = lockNameTakenText(m_diary, m_lockPath, found);
        return InUse;
    };
    // The diary's own lock cannot be taken: held, or, for the user's own file that their rights
    // do not let them open, named as that.
    auto diaryNotLockable = [&](const QStringList &lines, bool readable) {
        if (!ownButInaccessible(m_diary))
            return inUse(lines, readable);
        if (inUseText)
            *inUseText = HNXDiaryFolder::ownInaccessibleText(m_diary);
        return Inaccessible;
    };
    m_claimErrorNumber = 0;
    auto unlockable = [&](int code) {
        m_claimErrorNumber = code;
        return Unlockable;
    };
    if (!m_folder.isOpen()) {
        if (error)
            *error = !m_folder.linkRefusal().isEmpty()
                         ? m_folder.linkRefusal()
                         : HNXSystemError::text(m_folder.error() ? m_folder.error() : EBADF);
        return unlockable(m_folder.error());
    }
    // A lock file that was replaced or removed between our open and our lock is not the one
    // another instance looks at: such a race is lost by trying again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        bool created = false;
        const HNXDiaryFolder::Look named = m_folder.look(m_lockName);
        if (named.exists && !named.regular())
            return noLockFile(named);
        if (named.exists && named.st.st_size > HNXLockFile::MaxBytes)
            return unreadable();
        if (named.exists && named.st.st_uid != ::geteuid()) {
            // Another user's file under the lock name stays his: it is neither written nor
            // removed, whatever the folder and its mode allow. Held when it is locked or cannot be
            // read; otherwise the diary file's own lock keeps other instances out, and the diary
            // can be read but not saved under its name.
            State state = LockUnreadable;
            QStringList lines;
            HNXDiaryFolder::Look seen;
            if (!judgeOnlyToRead(m_folder, m_lockName, &state, &lines, &seen)) {
                if (errno == ENOENT)
                    continue;
                return unreadable();
            }
            if (state == LockHeld) {
                inUse(lines, true);
                if (inUseText)
                    *inUseText += QStringLiteral("\n\n") + HNXLockFile::foreignLockText(m_lockPath, seen.st.st_uid);
                return InUse;
            }
            if (state != LockFree)
                return unreadable();
            if (!seen.sameFile(m_folder.look(m_lockName)))
                continue;
            bool diaryHeld = false;
            const int diaryFd = lockDiary(m_diary, &diaryHeld);
            if (diaryHeld)
                return diaryNotLockable(lines, true);
            m_formerExisted = true;
            m_formerLines = lines;
            m_lockFileOwner = HNXLockFile::ownerName(seen.st.st_uid);
            holdDiaryFile(diaryFd);
            QString folderError;
            if (!ensurePrivateFolder(privateFolderFor(m_diary), &folderError)) {
                if (error)
                    *error = folderError;
                letGo(false);
                return Failed;
            }
            if (inUseText)
                *inUseText = HNXLockFile::unremovableText(m_lockPath, lines, m_lockFileOwner);
            return ReadOnly;
        }
        int fd = m_folder.open(m_lockName, O_RDWR);
        if (fd < 0 && errno == ENOENT) {
            // The lock of a holder whose lock file was removed stays on the diary.
            if (diaryLockedElsewhere(m_diary))
                return diaryNotLockable({}, false);
            fd = m_folder.createExclusive(m_lockName, 0600, O_RDWR | O_NONBLOCK);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                // A folder only to read (the sample project where it is installed): nothing to
                // hold, nobody else holds it.
                return unlockable(errno);
            // Whoever may read the diary can tell who holds it, whatever this user's umask.
            ::fchmod(fd, 0644);
        } else if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            // This user's lock file only to read, or one on a file system only to read: held when
            // it is locked or cannot be read; a stale one is replaced where the folder allows it.
            State state = LockUnreadable;
            QStringList lines;
            HNXDiaryFolder::Look seen;
            if (!judgeOnlyToRead(m_folder, m_lockName, &state, &lines, &seen))
                return unreadable();
            if (state == LockHeld)
                return inUse(lines, true);
            if (state != LockFree || !seen.exists)
                return unreadable();
            // Another user's file took the name meanwhile: it is judged as such.
            if (seen.st.st_uid != ::geteuid())
                continue;
            if (m_folder.look(m_lockName).sameFile(seen) && m_folder.remove(m_lockName))
                continue;
            // Nobody can hold the diary here (a folder or a file system only to read).
            return unlockable(EROFS);
        } else if (fd < 0) {
            return unreadable();
        }
        QStringList lines;
        const State state = lockFileStateOf(fd, &lines);
        if (state != LockFree) {
            ::close(fd);
            return state == LockHeld ? inUse(lines, true) : unreadable();
        }
        if (!takeLock(fd, true)) {
            const int code = errno;
            ::close(fd);
            // Taken by another instance since the look; any other refusal leaves it unknown.
            return code == EAGAIN || code == EACCES || code == EWOULDBLOCK ? inUse(lines, true) : unreadable();
        }
        // Judged only now that it is locked: a file put under the name since the open is the one
        // another instance looks at, not this; another user's is not this run's to write.
        const HNXDiaryFolder::Look held = HNXDiaryFolder::lookAt(fd);
        if (!held.regular() || held.st.st_uid != ::geteuid() || !held.sameFile(m_folder.look(m_lockName))) {
            ::close(fd);
            continue;
        }
        if (held.st.st_nlink != 1) {
            // A second name of another file (writing the lines would write into that file): this
            // name is dropped and made anew.
            m_folder.remove(m_lockName);
            ::close(fd);
            continue;
        }
        if (!created) {
            m_formerExisted = true;
            m_formerLines = lines;
        }
        m_fd = fd;
        heldLocks().insert({held.st.st_dev, held.st.st_ino});
        // The diary's own lock is taken, not probed: of two instances that both found the lock
        // file free (one of them after it was removed by hand), one keeps it.
        bool diaryHeld = false;
        const int diaryFd = lockDiary(m_diary, &diaryHeld);
        if (diaryHeld) {
            letGo(created);
            return diaryNotLockable({}, false);
        }
        holdDiaryFile(diaryFd);
        // The lines say who holds the diary; written through the held descriptor, never by
        // replacing the file. Lines that cannot be written (a full disk) would name nobody.
        if (!writeLines(HNXLockFile::content())) {
            const int code = errno;
            restoreFormerLines();
            letGo(created);
            if (error)
                *error = tr("In die Sperrdatei\n%1\nlässt sich nicht schreiben, wer die Datei bearbeitet (%2).")
                             .arg(native(m_lockPath), HNXSystemError::text(code));
            return unlockable(code);
        }
        QString folderError;
        if (!ensurePrivateFolder(privateFolderFor(m_diary), &folderError)) {
            if (error)
                *error = folderError;
            letGo(created);
            return Failed;
        }
        return Claimed;
    }
    if (error)
        *error = QStringLiteral("the lock file %1 keeps changing").arg(m_lockPath);
    return Failed;
}

bool HNXDiaryOwner::ensurePrivateFolder(const QString &folder, QString *error) const
{
    return privateFolder(folder, error);
}

bool HNXDiaryOwner::writeLines(const QByteArray &lines)
{
    // Written over the former lines and cut after: a write that fails leaves no empty file.
    const ssize_t n = ::pwrite(m_fd, lines.constData(), size_t(lines.size()), 0);
    if (n != lines.size()) {
        if (n >= 0)
            errno = ENOSPC;
        return false;
    }
    return ::ftruncate(m_fd, lines.size()) == 0;
}

void HNXDiaryOwner::restoreFormerLines()
{
    if (m_fd >= 0 && m_formerExisted)
        writeLines(m_formerLines.isEmpty() ? QByteArray()
                                           : (m_formerLines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void HNXDiaryOwner::abandon()
{
    letGo(false);
    setWorkingCopy(QString());
    m_madeWorkingCopy = false;
}

void HNXDiaryOwner::holdDiaryFile(int fd)
{
    unlockDiaryFile();
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_diaryFd = fd;
    m_lockedDiaryDevice = st.st_dev;
    m_lockedDiaryInode = st.st_ino;
    heldLocks().insert({st.st_dev, st.st_ino});
}

bool HNXDiaryOwner::lockIncoming(const HNXStagedFile &staged)
{
    dropIncoming();
    // The very file staged, opened through the program's own folder it lies in.
    const int fd = staged.open(O_RDONLY);
    if (fd >= 0 && lockDiaryByte(fd)) {
        m_incomingFd = fd;
        return true;
    }
    if (fd >= 0)
        ::close(fd);
    qCDebug(lcDocument) << "no lock on the file that is to become the diary:" << staged.path();
    return false;
}

void HNXDiaryOwner::incomingInPlace()
{
    if (m_incomingFd < 0)
        return;
    const int fd = m_incomingFd;
    m_incomingFd = -1;
    holdDiaryFile(fd);
}

void HNXDiaryOwner::dropIncoming()
{
    if (m_incomingFd >= 0)
        ::close(m_incomingFd);
    m_incomingFd = -1;
}

std::function<bool(const HNXStagedFile &)> HNXDiaryOwner::incomingLocker()
{
    return [this](const HNXStagedFile &staged) { return lockIncoming(staged); };
}

void HNXDiaryOwner::unlockDiaryFile()
{
    if (m_diaryFd < 0)
        return;
    heldLocks().erase({m_lockedDiaryDevice, m_lockedDiaryInode});
    ::close(m_diaryFd);
    m_diaryFd = -1;
}

void HNXDiaryOwner::letGo(bool removeLockFile)
{
    dropIncoming();
    unlockDiaryFile();
    m_lockFileOwner.clear();
    if (m_fd < 0)
        return;
    const HNXDiaryFolder::Look held = HNXDiaryFolder::lookAt(m_fd);
    // Only the file this run holds is removed, never one that took its name since.
    if (removeLockFile && held.sameFile(m_folder.look(m_lockName)))
        m_folder.remove(m_lockName);
    if (held.exists)
        heldLocks().erase({held.st.st_dev, held.st.st_ino});
    ::close(m_fd);
    m_fd = -1;
}

// The record beside a working copy: the diary it belongs to, the content hash of the diary it was
// made from or that its last save wrote, and when the diary was opened. Written whole: a
// temporary in the private folder, synced, renamed over the former record, so that a crash or a
// full disk leaves the former record or the new one, never an empty or cut one.
void HNXDiaryOwner::writeRecord(const QString &openedAt, const QByteArray &hash)
{
    const QString folder = privateFolderFor(m_diary);
    QStringList former;
    readRecord(folder, &former);
    const QString opened = !openedAt.isEmpty() ? openedAt : former.size() > 2 ? former.at(2) : openedNow();
    const QByteArray content =
        (QStringList{m_diary, QString::fromLatin1(hash), opened}).join(QLatin1Char('\n')).toUtf8();
    const HNXDiaryFolder door(folder);
    QString temporary;
    const int fd = door.createFresh(QStringLiteral(".origin-"), &temporary);
    bool written =
        fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size() && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    written = written && door.rename(temporary, QLatin1String(RecordName), true) && door.sync();
    if (!written) {
        qCDebug(lcDocument) << "the working copy's record not written:" << std::strerror(errno);
        if (!temporary.isEmpty())
            door.remove(temporary);
    }
}

bool HNXDiaryOwner::diaryUnchangedSinceRecord(QString *openedAt) const
{
    QStringList lines;
    if (readRecord(privateFolderFor(m_diary), &lines) != Record::Read || lines.at(0) != m_diary)
        return false;
    *openedAt = lines.at(2);
    const QByteArray now = hashOfFile(m_diary);
    if (now.isEmpty())
        return false;
    if (now == lines.at(1).toLatin1())
        return true;
    // A run ended between a save's replace of the diary and the note of what it wrote: the diary
    // then holds exactly the working copy, and taking that over loses nothing.
    return now == hashOfFile(workingCopyFor(m_diary));
}

void HNXDiaryOwner::noteDiary()
{
    struct stat st;
    m_diaryKnown = ::lstat(QFile::encodeName(m_diary).constData(), &st) == 0 && S_ISREG(st.st_mode);
    m_diaryDevice = m_diaryKnown ? st.st_dev : 0;
    m_diaryInode = m_diaryKnown ? st.st_ino : 0;
}

QString HNXDiaryOwner::whyNotTheDiary() const
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(m_diary, &name);
    const HNXDiaryFolder::Look now = folder.look(name);
    const int error = folder.isOpen() ? now.error : folder.error();
    // A link on the way that is not followed (another user's folder put in its place) is named.
    if (!folder.linkRefusal().isEmpty())
        return folder.linkRefusal();
    if (!now.exists && error != 0 && error != ENOENT && error != ENOTDIR)
        return tr("Sie lässt sich nicht ansehen (%1).").arg(HNXSystemError::text(error));
    if (!now.exists) {
        if (m_diaryKnown)
            return tr("Unter ihrem Namen liegt nichts mehr.");
    } else if (now.link()) {
        const QFileInfo link(m_diary);
        if (!link.exists())
            return tr("Unter ihrem Namen liegt jetzt eine Verknüpfung auf eine Datei, die es nicht gibt:\n%1")
                .arg(native(link.symLinkTarget()));
        return tr("Unter ihrem Namen liegt jetzt eine Verknüpfung auf\n%1").arg(native(link.symLinkTarget()));
    } else if (!now.regular()) {
        return tr("Unter ihrem Namen liegt jetzt %1.").arg(now.kind());
    } else if (m_diaryKnown && (quint64(now.st.st_dev) != m_diaryDevice || quint64(now.st.st_ino) != m_diaryInode)) {
        if (now.st.st_uid != ::geteuid())
            return tr("Unter ihrem Namen liegt jetzt eine Datei des Benutzers %1.")
                .arg(HNXLockFile::ownerName(now.st.st_uid));
        return tr("Unter ihrem Namen liegt jetzt eine andere Datei (%1).")
            .arg(QLocale().formattedDataSize(qint64(now.st.st_size)));
    }
    if (!m_userPath.isEmpty() && resolve(m_userPath) != m_diary)
        return tr("Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.");
    return QString();
}

bool HNXDiaryOwner::refuseReplaced(const std::function<void()> &beforeMessage) const
{
    const QString why = whyNotTheDiary();
    if (why.isEmpty())
        return false;
    if (beforeMessage)
        beforeMessage();
    HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                        tr("Die Datei\n%1\nwurde nicht gespeichert: Sie wurde ersetzt oder verschoben, seit sie "
                           "geöffnet wurde. %2\n\nWas jetzt unter ihrem Namen liegt, wird nicht überschrieben. Ihre "
                           "Änderungen sind nicht verloren: Wählen Sie im Menü 'Datei' den Menüpunkt 'Speichern "
                           "unter', um sie unter einem anderen Namen zu sichern.")
                            .arg(native(m_userPath.isEmpty() ? m_diary : m_userPath), why));
    return true;
}

QStringList HNXDiaryOwner::keepAsideCopiesOfLostDiaries()
{
    QStringList notices;
    const QDir base(workingCopiesBase());
    const QString kept = keptFolder();
    for (const QString &key : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString folder = base.filePath(key);
        if (folder == kept)
            continue;
        QStringList lines;
        // A record that is missing, empty or no file says nothing about the diary: the copy is
        // kept and named as one whose diary is unknown, never as one whose diary is gone.
        const bool known = readRecord(folder, &lines) == Record::Read;
        const QString diary = known ? lines.at(0) : QString();
        struct stat st;
        if (known && ::lstat(QFile::encodeName(diary).constData(), &st) == 0)
            continue;
        if (known && errno != ENOENT && errno != ENOTDIR)
            continue;
        for (const QString &name :
             QDir(folder).entryList({QStringLiteral("*.workingcopy")}, QDir::Files | QDir::Hidden)) {
            const QString wc = folder + QLatin1Char('/') + name;
            // One another program instance works on is not lost.
            if (heldHere(wc) || HNXWorkingCopy::heldByEarlierVersion(wc))
                continue;
            QString error;
            const QString stem = name.left(name.size() - int(qstrlen(".workingcopy")));
            const QString target = privateFolder(kept, &error)
                                       ? HNXDiaryGate::keepAside(wc, kept + QLatin1Char('/') + stem,
                                                                 QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"))
                                       : QString();
            if (target.isEmpty()) {
                qCDebug(lcDocument) << "working copy of a lost diary not kept aside:" << wc << error;
                continue;
            }
            removeRecord(folder);
            removeThroughDoor(folder, true);
            if (known)
                notices << tr("Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, gehört zur Datei\n%1\n"
                              "die es dort nicht mehr gibt (umbenannt, verschoben oder ihr Laufwerk ist nicht "
                              "erreichbar). Sie enthält die nicht gespeicherten Änderungen jener Sitzung und wurde "
                              "aufbewahrt als\n%2\n\n%3 Was Sie daraus brauchen, übernehmen Sie von dort.")
                               .arg(native(diary), native(target), HNXDiaryFolder::openKeptText());
            else
                notices << tr("Die Arbeitskopie einer Sitzung, die nicht regulär beendet wurde, trägt den Namen der "
                              "Datei %1; zu welcher Datei sie gehört, lässt sich nicht feststellen, weil ihre "
                              "Aufzeichnung fehlt oder beschädigt ist (etwa nach einem Stromausfall). Sie enthält die "
                              "nicht gespeicherten Änderungen jener Sitzung und wurde aufbewahrt als\n%2\n\n%3 Was Sie "
                              "daraus brauchen, übernehmen Sie von dort.")
                               .arg(stem, native(target), HNXDiaryFolder::openKeptText());
        }
    }
    return notices;
}

void HNXDiaryOwner::tidyFolderOf(const QString &diaryPath)
{
    QString diaryName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(resolve(diaryPath), &diaryName);
    HNXStagedLeftovers::removeIn(folder);
    // Staged copies, this version's and an earlier one's, are no file of their diary.
    static const QRegularExpression staging(QStringLiteral("\\.mfsave-[A-Za-z0-9]{6}([A-Za-z0-9]{6})?$"));
    // A lock file with no file of its diary beside it is what a save as left that was cut off
    // before its file took the name; a file of that name, or a kept one, keeps it for its open.
    const QStringList names = folder.names();
    for (const QString &name : names) {
        if (!name.endsWith(QLatin1String(".udf")))
            continue;
        const QString stem = name.left(name.size() - 3);
        const bool alone = std::none_of(names.cbegin(), names.cend(), [&](const QString &other) {
            return other != name && other.startsWith(stem) && !staging.match(other).hasMatch();
        });
        if (!alone)
            continue;
        HNXDiaryFolder::Look seen;
        const int fd = folder.openPlain(name, O_RDONLY, &seen, true);
        if (fd < 0)
            continue;
        QStringList lines;
        const bool stale = lockFileStateOf(fd, &lines) == LockFree && lines.size() >= 2 &&
                           lines.at(0) == HNXLockFile::userLine() && lines.at(1) == HNXLockFile::computerLine();
        ::close(fd);
        if (stale)
            folder.removeIfSame(name, seen);
    }
}

bool HNXDiaryOwner::clearPrivateSideFiles(QStringList *notices) const
{
    const HNXDiaryFolder folder(privateFolderFor(m_diary));
    bool clear = true;
    for (const QString &side : HNXDiaryFile::sideFiles(QFileInfo(workingCopyFor(m_diary)).fileName())) {
        const HNXDiaryFolder::Look found = folder.look(side);
        if (!found.exists || (found.plain() && found.st.st_uid == ::geteuid() && folder.remove(side)))
            continue;
        // Anything else there would stop SQLite or be played into the working copy: it goes
        // into the folder of kept files, and the user learns where.
        QString error;
        HNXDiaryFolder kept;
        const QString where =
            privateFolder(keptFolder(), &error, &kept)
                ? folder.keepAside(side, QStringLiteral("unerwartete-Datei"), HNXDiaryFolder::Aside::Move, side, &kept)
                : QString();
        *notices << HNXDiaryFolder::oddFileText(folder.filePath(side), found, where);
        clear = clear && !where.isEmpty();
    }
    return clear;
}

QString HNXDiaryOwner::keptFolder()
{
    return workingCopiesBase() + QStringLiteral("/kept");
}

QString HNXDiaryOwner::keepAsidePrivate(const QString &label)
{
    QString error;
    const QString kept = keptFolder();
    if (!privateFolder(kept, &error))
        return QString();
    const QString target = HNXDiaryGate::keepAside(workingCopyFor(m_diary),
                                                   kept + QLatin1Char('/') + QFileInfo(m_diary).fileName(), label);
    if (!target.isEmpty())
        removeRecord(privateFolderFor(m_diary));
    return target;
}

HNXDiaryOwner::Leftovers HNXDiaryOwner::takeLeftovers(const QString &userPath)
{
    m_userPath = QFileInfo(userPath).absoluteFilePath();
    Leftovers found;
    handlePrivate(&found);
    handleLegacy(HNXWorkingCopy::pathFor(m_diary), &found);
    const QString beside = HNXWorkingCopy::pathFor(QFileInfo(userPath).absoluteFilePath());
    if (beside != HNXWorkingCopy::pathFor(m_diary))
        handleLegacy(beside, &found);
    return found;
}

void HNXDiaryOwner::handlePrivate(Leftovers *found)
{
    const QString wc = workingCopyFor(m_diary);
    struct stat st;
    if (::lstat(QFile::encodeName(wc).constData(), &st) != 0) {
        // Side files whose main file is gone hold nothing to play into anything.
        if (!clearPrivateSideFiles(&found->notices))
            found->failure = found->notices.takeLast();
        return;
    }
    auto keep = [&](const QString &label, const QString &why) {
        const QString kept = keepAsidePrivate(label);
        if (kept.isEmpty()) {
            found->failure = tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(wc));
            return;
        }
        found->notices << tr("Die Arbeitskopie einer früheren Sitzung dieser Datei wurde nicht übernommen: %1\n\nSie "
                             "wurde mit den Änderungen jener Sitzung aufbewahrt als\n%2\n\n%3 Was Sie daraus "
                             "brauchen, übernehmen Sie von dort. Die Datei wird in ihrem zuletzt gespeicherten Stand "
                             "geöffnet.")
                              .arg(why, native(kept), HNXDiaryFolder::openKeptText());
    };
    if (!ownSingleFile(st))
        return keep(QStringLiteral("fremde-Arbeitskopie"),
                    tr("Sie ist keine gewöhnliche Datei dieses Benutzers mit nur einem Namen."));
    QString openedAt;
    QStringList record;
    if (readRecord(privateFolderFor(m_diary), &record) != Record::Read)
        return keep(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                    tr("Ihre Aufzeichnung, von welchem Stand der Datei sie stammt, fehlt oder ist beschädigt."));
    if (!diaryUnchangedSinceRecord(&openedAt))
        return keep(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                    tr("Die Datei wurde seither verändert (gespeichert, ersetzt oder von anderswo kopiert)."));
    // Only a save of this program that was cut off leaves a journal or log here; what SQLite
    // makes of the two is worked out on a copy first.
    if (!HNXDiaryGate::presentSideFiles(wc).isEmpty()) {
        const HNXDiaryGate::Recovery recovery = HNXDiaryGate::recoverOnCopy(wc);
        QString error;
        const bool recovered = recovery.state == HNXDiaryGate::Recovery::Recovered;
        if (recovery.state == HNXDiaryGate::Recovery::NoCopy ||
            (recovered && !replaceFromFile(recovery.copy, wc, &error))) {
            // Not the copy's fault but the system's (a full disk): it stays as it is, for the
            // next open to offer once that is put right.
            const int code = recovered ? HNXSafeFile::lastErrorNumber() : 0;
            const QString why = HNXSystemError::noRoom(code) ? HNXSystemError::text(code)
                                : recovered                  ? error
                                                             : recovery.reason;
            found->failure = tr("Die Arbeitskopie einer früheren Sitzung dieser Datei, die ungespeicherte Änderungen "
                                "enthalten kann, lässt sich jetzt nicht übernehmen: %1\n\nSie blieb unverändert "
                                "unter\n%2\n\nÖffnen Sie die Datei erneut, wenn das behoben ist: Dann wird sie Ihnen "
                                "wieder angeboten.")
                                 .arg(why, native(wc));
            return;
        }
        if (!recovered)
            return keep(
                QStringLiteral("unlesbare-Arbeitskopie"),
                tr("Neben ihr lag ein Journal, aus dem sich kein vollständiger Stand wiederherstellen "
                   "ließ. %1")
                    .arg(recovery.reason.isEmpty() ? tr("Sie ist unvollständig oder beschädigt.") : recovery.reason));
        HNXDiaryFile::removeSideFiles(wc);
    }
    if (!HNXDiaryFile::isCompleteDatabase(wc) || !HNXDiaryGate::schemaFault(wc).isEmpty())
        return keep(QStringLiteral("unlesbare-Arbeitskopie"), tr("Sie ist unvollständig oder beschädigt."));
    setWorkingCopy(wc);
    noteDiary();
    found->adopted = true;
    found->openedAt = openedAtText(openedAt);
    // The copy is this run's now: should it end without closing too, its record names this run.
    writeRecord(openedNow(), hashOfFile(m_diary));
}

void HNXDiaryOwner::handleLegacy(const QString &legacy, Leftovers *found)
{
    struct stat st;
    if (!found->failure.isEmpty() || ::lstat(QFile::encodeName(legacy).constData(), &st) != 0)
        return;
    if (S_ISREG(st.st_mode) && HNXWorkingCopy::heldByEarlierVersion(legacy)) {
        found->heldByOlder = true;
        return;
    }
    // What is not taken over is kept under a name that says what it is, never deleted: it may
    // hold the only copy of unsaved work. Renames never open or follow anything.
    const HNXDiaryFolder::Look look{true, 0, st};
    auto keep = [&](const QString &label, const QString &why) {
        const QString kept = HNXWorkingCopy::setAside(legacy, label);
        if (kept.isEmpty()) {
            // What stays in the way, and whose it is: the user can only act on that.
            found->failure = tr("Die Datei\n%1\nwird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie\n%2\nliegt "
                                "%3. Merkfolio übernimmt nichts davon, und beiseitelegen lässt es sich nicht.")
                                 .arg(native(m_diary), native(legacy), HNXDiaryFolder::kindAndOwner(look)) +
                             freeNameHint(look);
            return;
        }
        found->notices << tr("Neben der Datei\n%1\nlag %2").arg(native(m_diary), why) + QLatin1Char(' ') +
                              tr("Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht "
                                 "gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als\n%1\n\n%2 Die Datei "
                                 "wird in ihrem zuletzt gespeicherten Stand geöffnet.")
                                  .arg(native(kept), HNXDiaryFolder::openKeptText());
    };
    if (!ownSingleFile(st))
        return keep(QStringLiteral("fremde-Arbeitskopie"),
                    tr("unter dem Namen einer Arbeitskopie %1. Davon wurde nichts geöffnet oder übernommen.")
                        .arg(HNXDiaryFolder::kindAndOwner(look)));
    QString fault;
    const QString side = HNXDiaryGate::sideFileThatActs(legacy, &fault);
    if (!side.isEmpty())
        return keep(QStringLiteral("Arbeitskopie-mit-Journal"),
                    tr("eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie "
                       "übernommen hätte. Es wurde nicht angewendet.")
                        .arg(QFileInfo(side).fileName()));
    const QString unreadable = QStringLiteral("unlesbare-Arbeitskopie");
    const QString unreadableWhy = tr("eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.");
    if (!HNXDiaryFile::isCompleteDatabase(legacy))
        return keep(unreadable, unreadableWhy);
    switch (
        HNXWorkingCopy::staleAction(m_formerExisted, m_formerLines, HNXPaths::userName(), HNXPaths::computerName())) {
    case HNXWorkingCopy::TakeOver: {
        if (found->adopted)
            return keep(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                        tr("eine Arbeitskopie einer früheren Programmversion, die nicht regulär beendet wurde; "
                           "übernommen wurde die neuere Arbeitskopie dieses Programms."));
        // No record says from which state of the diary it was made: the diary may have been saved
        // elsewhere since, and taking the copy over would replace that work at the next save. Only
        // a copy that is the diary itself, byte for byte, proves it.
        const QByteArray copyHash = hashOfFile(legacy);
        if (copyHash.isEmpty() || copyHash != hashOfFile(m_diary))
            return keep(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                        tr("die Arbeitskopie einer früheren Sitzung, die nicht regulär beendet wurde. Ob die Datei "
                           "seither anderswo gespeichert wurde, lässt sich nicht feststellen; darum wurde sie nicht "
                           "übernommen."));
        QString error;
        if (!adoptThroughCopy(legacy, &error)) {
            qCDebug(lcDocument) << "earlier working copy not adopted:" << error;
            return keep(unreadable, unreadableWhy);
        }
        found->adopted = true;
        found->openedAt = m_formerLines.size() >= 4
                              ? tr("%1 um %2 Uhr").arg(m_formerLines.at(2), m_formerLines.at(3))
                              : openedAtText(QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).toString(Qt::ISODate));
        noteDiary();
        writeRecord(openedNow(), hashOfFile(m_diary));
        // Its content is this run's working copy now; the names beside the diary go (a spent
        // journal or index beside it is only unlinked, never written).
        HNXDiaryFile::removeSideFiles(legacy);
        removeThroughDoor(legacy);
        return;
    }
    case HNXWorkingCopy::KeepAsideUnknown:
        return keep(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                    tr("eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet wurde; welcher "
                       "Benutzer sie bearbeitet hat, ist nicht bekannt (keine Sperrdatei)."));
    case HNXWorkingCopy::KeepAsideOthers:
        return keep(QStringLiteral("Arbeitskopie-anderer-Benutzer-oder-Computer"),
                    tr("die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht regulär beendet wurde.")
                        .arg(m_formerLines.value(0), m_formerLines.value(1)));
    }
}

bool HNXDiaryOwner::adoptThroughCopy(const QString &legacy, QString *error)
{
    const QString wc = workingCopyFor(m_diary);
    // Judged on the descriptor that is read: a name swapped for a link after the look is not followed.
    QString legacyName;
    const int in = HNXDiaryFolder::of(legacy, &legacyName).open(legacyName, O_RDONLY);
    if (in < 0) {
        *error = HNXSystemError::text(errno);
        return false;
    }
    struct stat st;
    if (::fstat(in, &st) != 0 || !ownSingleFile(st)) {
        ::close(in);
        *error = QStringLiteral("no regular file of this user");
        return false;
    }
    const bool adopted = replaceFromDescriptor(in, wc, error, nullptr, false, [](const QString &staged) {
        return HNXDiaryFile::isCompleteDatabase(staged) && HNXDiaryGate::schemaFault(staged).isEmpty();
    });
    ::close(in);
    if (!adopted)
        return false;
    setWorkingCopy(wc);
    return true;
}

bool HNXDiaryOwner::makeWorkingCopy(const QString &source, QString *error)
{
    const QString wc = workingCopyFor(m_diary);
    if (!ensurePrivateFolder(privateFolderFor(m_diary), error))
        return false;
    QString sourceName;
    const int in = HNXDiaryFolder::of(source, &sourceName).open(sourceName, O_RDONLY);
    if (in < 0) {
        *error = HNXSystemError::text(errno);
        return false;
    }
    struct stat st;
    // What the diary held is hashed as it is copied: a later open proves by it that the diary is
    // still the file this copy was made from.
    HNXContentHash hash;
    const bool regular = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular)
        *error = QStringLiteral("%1 is no regular file").arg(source);
    const bool made = regular && replaceFromDescriptor(in, wc, error, &hash, true, [this, error](const QString &) {
                          // Nothing SQLite left beside a former copy is played into this one.
                          QStringList odd;
                          if (clearPrivateSideFiles(&odd))
                              return true;
                          *error = odd.join(QLatin1Char('\n'));
                          return false;
                      });
    ::close(in);
    if (!made)
        return false;
    setWorkingCopy(wc);
    m_madeWorkingCopy = true;
    if (source == m_diary) {
        m_diaryKnown = true;
        m_diaryDevice = st.st_dev;
        m_diaryInode = st.st_ino;
    }
    writeRecord(openedNow(), hash.result());
    return true;
}

void HNXDiaryOwner::discardWorkingCopy()
{
    if (!m_madeWorkingCopy)
        return;
    HNXDiaryFile::removeSideFiles(m_workingCopy);
    removeThroughDoor(m_workingCopy);
    removeRecord(privateFolderFor(m_diary));
    setWorkingCopy(QString());
    m_madeWorkingCopy = false;
}

bool HNXDiaryOwner::save(int numberOfBackups, bool rotate, const std::function<void()> &beforeMessage)
{
    if (refuseReplaced(beforeMessage))
        return false;
    tidyFolderOf(m_diary);
    QByteArray written;
    // The new file carries the diary's lock before it takes the diary's name: no other instance
    // finds the diary unlocked in between.
    const HNXDiaryFolder::Place diary{m_folder, m_diaryName, m_folder.look(m_diaryName)};
    if (!HNXDiaryWriter::save(m_workingCopy, diary, numberOfBackups, rotate, beforeMessage, &written,
                              incomingLocker())) {
        dropIncoming();
        return false;
    }
    incomingInPlace();
    // The working copy now matches this state of the diary: a crash from here on is taken over.
    noteDiary();
    writeRecord(QString(), written);
    return true;
}

HNXDiaryOwner::SaveAs HNXDiaryOwner::saveAs(const QString &workingCopy, const QString &target, QString *inUseText)
{
    const auto copyFailed = [] {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), tr("Fehler beim Kopieren der Working Copy Datei."));
        return SaveAsFailed;
    };
    // The target is looked at once, through its folder's door; every step after acts on that
    // place, never on the name resolved again. A link is followed only where the user may rely
    // on it; anything else under the name (a link of another's, a pipe, a folder, a second name,
    // another user's file) refuses the save as, and nothing is written.
    HNXDiaryReplace::Request judging;
    judging.target = target;
    judging.kind = HNXDiaryReplace::Target::SaveAs;
    HNXDiaryReplace::Result refused;
    const HNXDiaryFolder::Place place = HNXDiaryReplace::judgeTarget(judging, &refused);
    if (!place.isValid()) {
        if (refused.reason.isEmpty())
            return copyFailed();
        // Another user's diary that a run holds is named as held, with what its lock file says.
        if (refused.status == HNXDiaryReplace::Result::InUse) {
            if (inUseText)
                *inUseText = refused.reason;
            return TargetInUse;
        }
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), HNXDiaryReplace::refusedText(target, refused));
        return SaveAsFailed;
    }
    const QString file = place.path();
    // A name that is its own lock file's (it ends in "udf") cannot be a diary and its lock at once.
    if (HNXLockFile::pathFor(file) == file) {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                            tr("Die Datei\n%1\nkann nicht gespeichert werden: Ihr Name endet auf „udf“ wie die "
                               "Sperrdateien, mit denen das Programm geöffnete Dateien kennzeichnet. Wählen Sie einen "
                               "anderen Namen.")
                                .arg(native(target)));
        return SaveAsFailed;
    }
    if (m_fd >= 0 && file == m_diary) {
        QByteArray written;
        if (!HNXDiaryWriter::saveAs(workingCopy, place, &written, incomingLocker())) {
            dropIncoming();
            return SaveAsFailed;
        }
        m_userPath = QFileInfo(target).absoluteFilePath();
        incomingInPlace();
        noteDiary();
        writeRecord(QString(), written);
        return SavedAs;
    }
    // Diaries that differ only in their suffix share one lock file: the one this run holds serves
    // the target too.
    const bool sharedLock = m_fd >= 0 && HNXLockFile::pathFor(file) == m_lockPath;
    HNXDiaryOwner next;
    QString error;
    if (sharedLock) {
        bool held = false;
        const int fd = lockDiary(file, &held);
        if (held && ownButInaccessible(file)) {
            HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), HNXDiaryFolder::ownInaccessibleText(file));
            return SaveAsFailed;
        }
        if (held) {
            if (inUseText)
                *inUseText = HNXLockFile::inUseText(QStringList(), false);
            return TargetInUse;
        }
        next.holdDiaryFile(fd);
        next.m_folder = place.folder;
        next.m_diaryName = place.name;
        next.m_lockName = HNXLockFile::pathFor(place.name);
        next.m_diary = file;
        next.m_lockPath = m_lockPath;
        if (!next.ensurePrivateFolder(privateFolderFor(file), &error)) {
            qCDebug(lcDocument) << "save as: no private folder:" << error;
            return copyFailed();
        }
    } else {
        QString refusal;
        switch (next.claim(place, &refusal, &error)) {
        case InUse:
        case ReadOnly:
            // Another user's file under the target's lock name: the target stays his as well.
            if (inUseText)
                *inUseText = refusal;
            return TargetInUse;
        case Inaccessible:
            HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), refusal);
            return SaveAsFailed;
        case Failed:
            qCDebug(lcDocument) << "save as: no private folder:" << error;
            return copyFailed();
        case Unlockable:
            // Without the target's lock another instance could open it while it is written.
            if (!QFileInfo(QFileInfo(file).absolutePath()).isDir())
                return copyFailed();
            // A full disk is what the user can act on, not the lock file it kept from being made.
            if (HNXSystemError::noRoom(next.claimErrorNumber())) {
                HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                                    tr("Die Datei\n%1\nkann nicht gespeichert werden: %2")
                                        .arg(native(target), HNXSystemError::text(next.claimErrorNumber())));
                return SaveAsFailed;
            }
            HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                                tr("Die Datei\n%1\nkann nicht gespeichert werden: Die Sperrdatei\n%2\nlässt sich "
                                   "nicht anlegen oder übernehmen, und ohne sie könnte ein anderes Programm die "
                                   "Datei gleichzeitig öffnen.")
                                    .arg(native(target), native(HNXLockFile::pathFor(file))));
            return SaveAsFailed;
        case Claimed:
            break;
        }
    }
    // A working copy that a crashed run of this user left for the target may hold unsaved work.
    const QString movedCopy = workingCopyFor(file);
    if (HNXDiaryFolder::place(movedCopy).seen.exists) {
        const QString kept = next.keepAsidePrivate(QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"));
        if (kept.isEmpty()) {
            next.letGo(!next.m_formerExisted);
            return copyFailed();
        }
        HNXPrompt::warning(hnxMessageParent(), tr("Speichern unter"),
                           tr("Für die Datei\n%1\nlag die Arbeitskopie einer früheren Sitzung, die nicht regulär "
                              "beendet wurde. Weil sie ungespeicherte Änderungen enthalten kann, wurde sie nicht "
                              "überschrieben, sondern aufbewahrt als\n%2\n\n%3")
                               .arg(native(target), native(kept), HNXDiaryFolder::openKeptText()));
    }
    QByteArray written;
    if (!HNXDiaryWriter::saveAs(workingCopy, place, &written, next.incomingLocker())) {
        next.letGo(!next.m_formerExisted);
        return SaveAsFailed;
    }
    // The working copy follows the diary into its private folder (a new diary's comes from the
    // temporary folder, maybe another file system).
    QString moveError;
    QString fromName;
    QString toName;
    const HNXDiaryFolder from = HNXDiaryFolder::of(workingCopy, &fromName);
    if (!from.renameInto(fromName, HNXDiaryFolder::of(movedCopy, &toName), toName, true)) {
        if (!replaceFromFile(workingCopy, movedCopy, &moveError)) {
            qCDebug(lcDocument) << "moving the working copy failed:" << moveError;
            next.letGo(!next.m_formerExisted);
            return copyFailed();
        }
        from.remove(fromName);
    }
    // The former diary is no longer held by this run.
    if (isClaimed()) {
        removeRecord(privateFolderFor(m_diary));
        removeThroughDoor(privateFolderFor(m_diary), true);
    }
    next.incomingInPlace();
    if (sharedLock) {
        writeLines(HNXLockFile::content());
        unlockDiaryFile();
    } else {
        letGo(true);
        std::swap(m_fd, next.m_fd);
        m_lockName = next.m_lockName;
    }
    m_folder = next.m_folder;
    m_diaryName = next.m_diaryName;
    // The new diary's lock, taken on its file before it took the name, is this run's now.
    std::swap(m_diaryFd, next.m_diaryFd);
    std::swap(m_lockedDiaryDevice, next.m_lockedDiaryDevice);
    std::swap(m_lockedDiaryInode, next.m_lockedDiaryInode);
    m_diary = next.m_diary;
    m_lockPath = next.m_lockPath;
    m_formerLines.clear();
    m_formerExisted = false;
    setWorkingCopy(movedCopy);
    m_madeWorkingCopy = false;
    m_userPath = QFileInfo(target).absoluteFilePath();
    noteDiary();
    writeRecord(openedNow(), written);
    return SavedAs;
}

bool HNXDiaryOwner::release(bool keepWorkingCopy)
{
    bool removed = true;
    if (!keepWorkingCopy && !m_workingCopy.isEmpty()) {
        removed = !HNXDiaryFolder::place(m_workingCopy).seen.exists || removeThroughDoor(m_workingCopy);
        if (removed) {
            // Its journal and log go with it; they lie in the private folder, where only this run writes.
            HNXDiaryFile::removeSideFiles(m_workingCopy);
            removeRecord(privateFolderFor(m_diary));
            removeThroughDoor(privateFolderFor(m_diary), true);
            setWorkingCopy(QString());
        }
    }
    letGo(removed);
    m_madeWorkingCopy = false;
    return removed;
}

QString HNXDiaryOwner::openedAtText(const QString &recorded)
{
    const QDateTime when = QDateTime::fromString(recorded, Qt::ISODate);
    // Records of earlier versions hold the text as it was shown then.
    if (!when.isValid())
        return recorded;
    return tr("%1 um %2 Uhr")
        .arg(QLocale().toString(when.date(), QLocale::ShortFormat), when.time().toString(QStringLiteral("hh:mm")));
}
