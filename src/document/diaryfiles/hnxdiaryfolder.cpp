#include "hnxdiaryfolder.h"

#include "hnxlockfile.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxstagedfile.h"
#include "hnxstagingrecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

struct HNXDiaryFolder::Handle {
    int fd = -1;
    // What the folder is, for the record of what is staged in it.
    dev_t device = 0;
    ino_t inode = 0;
    explicit Handle(int held) : fd(held)
    {
        struct stat st;
        if (::fstat(fd, &st) == 0) {
            device = st.st_dev;
            inode = st.st_ino;
        }
    }
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace
{
const char *const SideEndings[] = {"-journal", "-wal", "-shm"};

// The labels of kept files, translated into the user's language for the file name.
const char *const KeptLabels[] = {
    QT_TRANSLATE_NOOP("HNXDiaryGate", "Original-vor-Wiederherstellung"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "Arbeitskopie-mit-ungespeicherten-Aenderungen"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "unlesbare-Arbeitskopie"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "Arbeitskopie-mit-Journal"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "Arbeitskopie-einer-frueheren-Sitzung"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "Arbeitskopie-anderer-Benutzer-oder-Computer"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "unerwartete-Datei"),
    QT_TRANSLATE_NOOP("HNXDiaryGate", "vorheriger-Stand"),
};

// A name the door reaches is one entry of its folder: a path, "." or ".." would reach past it.
bool validName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool invalidName()
{
    errno = EINVAL;
    return false;
}

// Whether the folder held by fd holds nothing (read through a descriptor of its own).
bool emptyFolder(int fd)
{
    const int own = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir) {
        if (own >= 0)
            ::close(own);
        return false;
    }
    bool empty = true;
    while (const struct dirent *entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            empty = false;
    ::closedir(dir);
    return empty;
}
} // namespace

QString HNXDiaryFolder::Look::kind() const
{
    if (!exists)
        return tr("nichts");
    switch (st.st_mode & S_IFMT) {
    case S_IFLNK:
        return tr("eine Verknüpfung");
    case S_IFDIR:
        return tr("ein Ordner");
    case S_IFIFO:
        return tr("eine Pipe");
    case S_IFSOCK:
        return tr("ein Socket");
    case S_IFCHR:
    case S_IFBLK:
        return tr("ein Gerät");
    case S_IFREG:
        return st.st_nlink > 1 ? tr("eine Datei mit weiteren Namen") : tr("eine Datei");
    default:
        return tr("keine gewöhnliche Datei");
    }
}

namespace
{
// Whether a link found in folderFd may be followed: the user's own (or the system's), lying in a
// folder nobody else may write. Another user made his link, and it points where he chose; a link
// in a folder another user owns or may write can be swapped by him (the sticky bit guards only
// names that are not his, and still lets him put names there). Why not, for the user, in why:
// the reason that holds for this link and this folder.
bool trustedLink(const struct stat &link, int folderFd, QString *why)
{
    const uid_t me = ::geteuid();
    if (link.st_uid != me && link.st_uid != 0) {
        *why = HNXDiaryFolder::tr("Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: "
                                  "Merkfolio folgt nur Verknüpfungen, die Ihnen oder dem System gehören.");
        return false;
    }
    struct stat folder;
    if (::fstat(folderFd, &folder) != 0) {
        *why = HNXDiaryFolder::tr("Wem der Ordner gehört, in dem sie liegt, lässt sich nicht feststellen.");
        return false;
    }
    if (folder.st_uid != me && folder.st_uid != 0) {
        *why = HNXDiaryFolder::tr("Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine "
                                  "andere ersetzen.")
                   .arg(HNXLockFile::ownerName(folder.st_uid));
        return false;
    }
    if (!(folder.st_mode & (S_IWGRP | S_IWOTH)))
        return true;
    if (folder.st_mode & S_ISVTX)
        *why = HNXDiaryFolder::tr("Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. "
                                  "Ersetzen können sie diese Verknüpfung dort nicht, aber Merkfolio folgt "
                                  "Verknüpfungen nur in Ordnern, in die niemand sonst schreiben darf.");
    else
        *why = HNXDiaryFolder::tr("Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und "
                                  "jeder von ihnen kann sie durch eine eigene ersetzen.");
    return false;
}

QString joined(const QStringList &components)
{
    return QLatin1Char('/') + components.join(QLatin1Char('/'));
}

// Where a walk from the root ended: the folder reached (held), its path, and for a walk to a
// file, the file's name in it.
struct Walk {
    int fd = -1;
    QStringList walked;
    QString last;
    int error = 0;
    QString refusal;
    bool refusedLast = false; // the link refused stood where the walk ended, under the last name
};

// The path from the root one name at a time, each folder held by its descriptor, so that nothing
// on the way can be swapped between a look and the step past it. A link is followed only where
// the user may rely on it; its target's names join the walk and are judged the same way. With
// toFile, the last name may be anything else or nothing (it is not opened), and a link under it
// is followed only as one on the way would be.
Walk walkFromRoot(const QString &absolute, bool make, mode_t mode, bool toFile)
{
    Walk w;
    auto fail = [&w](int code) {
        if (w.fd >= 0)
            ::close(w.fd);
        w.fd = -1;
        w.error = code;
        return w;
    };
    QStringList pending = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    w.fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (w.fd < 0)
        return fail(errno);
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        if (name == QLatin1String("..")) {
            const int up = ::openat(w.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (up < 0)
                return fail(errno);
            ::close(w.fd);
            w.fd = up;
            if (!w.walked.isEmpty())
                w.walked.removeLast();
            continue;
        }
        int next = ::openat(w.fd, encoded.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make &&
            (::mkdirat(w.fd, encoded.constData(), pending.isEmpty() ? mode : 0777) == 0 || errno == EEXIST))
            next = ::openat(w.fd, encoded.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && toFile && pending.isEmpty()) {
            w.last = name;
            return w;
        }
        if (next < 0)
            return fail(errno);
        struct stat st;
        if (::fstat(next, &st) != 0) {
            const int code = errno;
            ::close(next);
            return fail(code);
        }
        if (S_ISDIR(st.st_mode) && !(toFile && pending.isEmpty())) {
            ::close(w.fd);
            w.fd = next;
            w.walked << name;
            continue;
        }
        if (!S_ISLNK(st.st_mode)) {
            ::close(next);
            if (toFile && pending.isEmpty()) {
                w.last = name;
                return w;
            }
            return fail(ENOTDIR);
        }
        // The very link judged is the one read: its descriptor, not its name again.
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlinkat(next, "", target.data(), size_t(target.size()));
        const int readError = errno;
        ::close(next);
        QString why;
        if (!trustedLink(st, w.fd, &why)) {
            w.refusedLast = pending.isEmpty();
            const QString linkPath = joined(w.walked + QStringList{name});
            const QString owner = HNXLockFile::ownerName(st.st_uid);
            const QString pointsTo =
                n > 0 ? QDir::toNativeSeparators(QFile::decodeName(target.left(int(n)))) : QString();
            const QString asked = QDir::toNativeSeparators(absolute);
            // The name asked for itself, a file's (the walk to a file ends there) or a folder's.
            QString head;
            if (linkPath != absolute)
                head = HNXDiaryFolder::tr("Der Weg zu\n%1\nführt über die Verknüpfung\n%2\nSie gehört dem Benutzer %3 "
                                          "und zeigt auf %4.")
                           .arg(asked, QDir::toNativeSeparators(linkPath), owner, pointsTo);
            else if (toFile)
                head = HNXDiaryFolder::tr("Unter dem Namen\n%1\nliegt eine Verknüpfung. Sie gehört dem Benutzer %2 und "
                                          "zeigt auf %3.")
                           .arg(asked, owner, pointsTo);
            else
                head = HNXDiaryFolder::tr("Der Ordner\n%1\nist eine Verknüpfung. Sie gehört dem Benutzer %2 und zeigt "
                                          "auf %3.")
                           .arg(asked, owner, pointsTo);
            w.refusal = head + QLatin1Char(' ') + why + QLatin1Char(' ') +
                        HNXDiaryFolder::tr("Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.");
            return fail(ELOOP);
        }
        if (n < 0 || n >= target.size() || ++links > 40)
            return fail(n < 0 ? readError : ELOOP);
        target.truncate(int(n));
        const QString to = QFile::decodeName(target);
        pending = to.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
        if (to.startsWith(QLatin1Char('/'))) {
            ::close(w.fd);
            w.fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (w.fd < 0)
                return fail(errno);
            w.walked.clear();
        }
    }
    if (toFile) {
        // A path that ends in "/", "." or "..": a folder, named by its last name in its parent.
        if (w.walked.isEmpty())
            return fail(EISDIR);
        w.last = w.walked.takeLast();
        const int up = ::openat(w.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(w.fd);
        w.fd = up;
        if (up < 0)
            return fail(errno);
    }
    return w;
}
} // namespace

HNXDiaryFolder::HNXDiaryFolder(const QString &folder)
{
    walk(folder, false, 0);
}

void HNXDiaryFolder::walk(const QString &folder, bool make, mode_t mode)
{
    m_path = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    if (m_path.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    const Walk reached = walkFromRoot(m_path, make, mode, false);
    m_refusal = reached.refusal;
    if (reached.fd < 0) {
        m_error = reached.error;
        return;
    }
    m_path = joined(reached.walked);
    int fd = reached.fd;
    // Read access lets the folder be synced; a folder one may only pass through is still a door.
    const int readable = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        ::close(fd);
        fd = readable;
    }
    m_handle = std::make_shared<Handle>(fd);
}

namespace
{
// The refusal of the walk to path as to a file; one of a link under the last name only with lastName.
QString walkRefusal(const QString &path, bool lastName)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.isEmpty())
        return QString();
    const Walk reached = walkFromRoot(absolute, false, 0, true);
    if (reached.fd >= 0)
        ::close(reached.fd);
    return reached.refusedLast && !lastName ? QString() : reached.refusal;
}
} // namespace

QString HNXDiaryFolder::pathRefusal(const QString &path)
{
    return walkRefusal(path, false);
}

QString HNXDiaryFolder::nameRefusal(const QString &path)
{
    return walkRefusal(path, true);
}

QString HNXDiaryFolder::reachedPath(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.isEmpty())
        return absolute;
    const Walk reached = walkFromRoot(absolute, false, 0, true);
    if (reached.fd < 0)
        return absolute;
    ::close(reached.fd);
    const QString folder = joined(reached.walked);
    return folder.endsWith(QLatin1Char('/')) ? folder + reached.last : folder + QLatin1Char('/') + reached.last;
}

HNXDiaryFolder::HNXDiaryFolder(int fd, const QString &path) : m_path(path)
{
    if (fd < 0) {
        m_error = errno;
        return;
    }
    m_handle = std::make_shared<Handle>(fd);
}

HNXDiaryFolder HNXDiaryFolder::of(const QString &file, QString *name)
{
    const QFileInfo info(file);
    if (name)
        *name = info.fileName();
    return HNXDiaryFolder(info.absolutePath());
}

HNXDiaryFolder::Place HNXDiaryFolder::place(const QString &path)
{
    Place found;
    found.folder = of(path, &found.name);
    found.seen = found.folder.look(found.name);
    return found;
}

bool HNXDiaryFolder::Place::unchanged() const
{
    const Look now = folder.look(name);
    if (now.error || seen.error)
        return false;
    if (!now.exists || !seen.exists)
        return now.exists == seen.exists;
    return now.sameFile(seen) && (now.st.st_mode & S_IFMT) == (seen.st.st_mode & S_IFMT);
}

HNXDiaryFolder HNXDiaryFolder::made(const QString &path, mode_t mode)
{
    HNXDiaryFolder folder;
    folder.walk(path, true, mode);
    return folder;
}

HNXDiaryFolder HNXDiaryFolder::subfolder(const QString &name, bool make, mode_t mode) const
{
    if (!isOpen() || !validName(name)) {
        errno = isOpen() ? EINVAL : (m_error ? m_error : EBADF);
        HNXDiaryFolder none(-1, filePath(name));
        none.m_refusal = m_refusal;
        return none;
    }
    if (make && ::mkdirat(descriptor(), QFile::encodeName(name).constData(), mode) != 0 && errno != EEXIST)
        return HNXDiaryFolder(-1, filePath(name));
    const QByteArray relative = QFile::encodeName(name);
    int fd = HNXRegularFile::openBeneath(descriptor(), relative, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0 && errno == EACCES)
        fd = HNXRegularFile::openBeneath(descriptor(), relative, O_PATH | O_DIRECTORY | O_NOFOLLOW);
    return HNXDiaryFolder(fd, filePath(name));
}

HNXDiaryFolder::Look HNXDiaryFolder::self() const
{
    if (!isOpen()) {
        Look none;
        none.error = m_error ? m_error : EBADF;
        return none;
    }
    return lookAt(descriptor());
}

bool HNXDiaryFolder::writableByOthers() const
{
    const Look folder = self();
    if (!folder.folder())
        return true;
    const bool ownedWell = folder.st.st_uid == ::geteuid() || folder.st.st_uid == 0;
    return !ownedWell || (folder.st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool HNXDiaryFolder::restrict(mode_t mode) const
{
    return isOpen() && ::fchmod(descriptor(), mode) == 0;
}

bool HNXDiaryFolder::isOpen() const
{
    return m_handle && m_handle->fd >= 0;
}

int HNXDiaryFolder::descriptor() const
{
    return isOpen() ? m_handle->fd : -1;
}

QString HNXDiaryFolder::filePath(const QString &name) const
{
    return m_path.endsWith(QLatin1Char('/')) ? m_path + name : m_path + QLatin1Char('/') + name;
}

HNXDiaryFolder::Look HNXDiaryFolder::look(const QString &name) const
{
    Look found;
    if (!isOpen()) {
        found.error = m_error ? m_error : EBADF;
        return found;
    }
    if (!validName(name)) {
        found.error = EINVAL;
        return found;
    }
    if (::fstatat(descriptor(), QFile::encodeName(name).constData(), &found.st, AT_SYMLINK_NOFOLLOW) == 0)
        found.exists = true;
    else if (errno != ENOENT)
        found.error = errno;
    return found;
}

HNXDiaryFolder::Look HNXDiaryFolder::lookAt(int fd)
{
    Look found;
    if (::fstat(fd, &found.st) == 0)
        found.exists = true;
    else
        found.error = errno;
    return found;
}

bool HNXDiaryFolder::reaches(const QString &name) const
{
    if (!isOpen()) {
        errno = m_error ? m_error : EBADF;
        return false;
    }
    if (!validName(name)) {
        errno = EINVAL;
        return false;
    }
    return true;
}

int HNXDiaryFolder::open(const QString &name, int flags, mode_t mode) const
{
    if (!reaches(name))
        return -1;
    // The walk beneath the folder refuses a link, the last name's too: no second flag for it here.
    return HNXRegularFile::openBeneath(descriptor(), QFile::encodeName(name), flags | O_NONBLOCK, int(mode));
}

int HNXDiaryFolder::openPlain(const QString &name, int flags, Look *look, bool ownerOnly) const
{
    const int fd = open(name, flags & ~(O_CREAT | O_TRUNC));
    if (fd < 0)
        return -1;
    const Look opened = lookAt(fd);
    int refusal = 0;
    if (!opened.exists)
        refusal = opened.error;
    else if (opened.folder())
        refusal = EISDIR;
    else if (!opened.regular())
        refusal = EINVAL;
    else if (opened.st.st_nlink != 1)
        refusal = EMLINK;
    else if (ownerOnly && opened.st.st_uid != ::geteuid())
        refusal = EPERM;
    // Truncation only once the file is known to be one the caller may write.
    if (!refusal && (flags & O_TRUNC) && ::ftruncate(fd, 0) != 0)
        refusal = errno;
    if (!refusal && !HNXRegularFile::clearNonBlocking(fd))
        refusal = errno;
    if (refusal) {
        ::close(fd);
        errno = refusal;
        return -1;
    }
    if (look)
        *look = opened;
    return fd;
}

int HNXDiaryFolder::createExclusive(const QString &name, mode_t mode, int flags) const
{
    const int fd = open(name, flags | O_CREAT | O_EXCL, mode);
    if (fd >= 0 && !HNXRegularFile::clearNonBlocking(fd)) {
        const int code = errno;
        ::close(fd);
        remove(name);
        errno = code;
        return -1;
    }
    return fd;
}

namespace
{
QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}
} // namespace

int HNXDiaryFolder::createFresh(const QString &prefix, QString *name, mode_t mode) const
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = prefix + randomLetters();
        const int fd = createExclusive(candidate, mode);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

namespace
{
std::function<void(const HNXDiaryFolder &, const QString &)> &stagingWatcher()
{
    static std::function<void(const HNXDiaryFolder &, const QString &)> watcher;
    return watcher;
}
} // namespace

void HNXDiaryFolder::setStagingWatcher(std::function<void(const HNXDiaryFolder &, const QString &)> watcher)
{
    stagingWatcher() = std::move(watcher);
}

namespace
{
std::function<void(const HNXDiaryFolder &, const QString &, const QString &)> &renameWatcher()
{
    static std::function<void(const HNXDiaryFolder &, const QString &, const QString &)> watcher;
    return watcher;
}
} // namespace

void HNXDiaryFolder::setRenameWatcher(
    std::function<void(const HNXDiaryFolder &, const QString &, const QString &)> watcher)
{
    renameWatcher() = std::move(watcher);
}

namespace
{
std::function<void(const HNXDiaryFolder &, const QString &)> &namingWatcher()
{
    static std::function<void(const HNXDiaryFolder &, const QString &)> watcher;
    return watcher;
}

void watchNaming(const HNXDiaryFolder &folder, const QString &name)
{
    if (namingWatcher())
        namingWatcher()(folder, name);
}
} // namespace

void HNXDiaryFolder::setNamingWatcher(std::function<void(const HNXDiaryFolder &, const QString &)> watcher)
{
    namingWatcher() = std::move(watcher);
}

void HNXDiaryFolder::watchStaging(const HNXDiaryFolder &folder, const QString &name)
{
    if (stagingWatcher())
        stagingWatcher()(folder, name);
}

void HNXDiaryFolder::watchRename(const HNXDiaryFolder &folder, const QString &from, const QString &to)
{
    if (renameWatcher())
        renameWatcher()(folder, from, to);
}

QString HNXDiaryFolder::descriptorPath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString HNXDiaryFolder::kindUnlessRegular(const QString &path)
{
    Look found;
    found.exists = ::stat(QFile::encodeName(path).constData(), &found.st) == 0;
    return found.exists && !found.regular() ? found.kind() : QString();
}

int HNXDiaryFolder::createRecorded(const QString &prefix, QString *name, mode_t mode) const
{
    if (!isOpen()) {
        errno = m_error ? m_error : EBADF;
        return -1;
    }
    const QByteArray tag = HNXStagingRecord::tag();
    const QByteArray folderPath = QFile::encodeName(m_path);
    // Made without a name where the file system can, and named only once the record holds it: a
    // kill at any moment leaves nothing, or a file the record proves the program's.
    int unnamed = HNXRegularFile::openBeneath(descriptor(), QByteArray(), O_TMPFILE | O_RDWR, int(mode));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            prefix + (tag.isEmpty() ? randomLetters() : QString::fromLatin1(tag)) + randomLetters();
        const QByteArray encoded = QFile::encodeName(candidate);
        if (!validName(candidate) || encoded.size() > NAME_MAX) {
            if (unnamed >= 0)
                ::close(unnamed);
            errno = validName(candidate) ? ENAMETOOLONG : EINVAL;
            return -1;
        }
        if (unnamed >= 0) {
            const quint64 entry =
                HNXStagingRecord::intend(m_handle->device, m_handle->inode, folderPath, encoded, unnamed);
            const QByteArray self = QFile::encodeName(descriptorPath(unnamed));
            if (::linkat(AT_FDCWD, self.constData(), descriptor(), encoded.constData(), AT_SYMLINK_FOLLOW) == 0) {
                watchNaming(*this, candidate);
                *name = candidate;
                return unnamed;
            }
            const int code = errno;
            HNXStagingRecord::abandoned(entry);
            if (code == EEXIST)
                continue;
            // No name for it here (no /proc, a file system that refuses): made under its name.
            ::close(unnamed);
            unnamed = -1;
        }
        const quint64 entry = HNXStagingRecord::intend(m_handle->device, m_handle->inode, folderPath, encoded);
        const int fd = createExclusive(candidate, mode);
        if (fd >= 0) {
            watchNaming(*this, candidate);
            HNXStagingRecord::made(entry, fd);
            *name = candidate;
            return fd;
        }
        const int code = errno;
        HNXStagingRecord::abandoned(entry);
        errno = code;
        if (code != EEXIST)
            return -1;
    }
    if (unnamed >= 0)
        ::close(unnamed);
    errno = EEXIST;
    return -1;
}

HNXDiaryFolder HNXDiaryFolder::makePrivate(const QString &prefix, QString *name) const
{
    if (!isOpen()) {
        errno = m_error ? m_error : EBADF;
        return HNXDiaryFolder(-1, QString());
    }
    const QByteArray tag = HNXStagingRecord::tag();
    const QByteArray folderPath = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            prefix + (tag.isEmpty() ? randomLetters() : QString::fromLatin1(tag)) + randomLetters();
        const QByteArray encoded = QFile::encodeName(candidate);
        if (!validName(candidate) || encoded.size() > NAME_MAX) {
            errno = validName(candidate) ? ENAMETOOLONG : EINVAL;
            return HNXDiaryFolder(-1, filePath(candidate));
        }
        // A folder has no way to be made without a name: its name is noted first, and the folder
        // made under it once known by what it is (an empty folder of this user's, private to it).
        const quint64 entry = HNXStagingRecord::intend(m_handle->device, m_handle->inode, folderPath, encoded);
        if (::mkdirat(descriptor(), encoded.constData(), S_IRWXU) != 0) {
            const int code = errno;
            HNXStagingRecord::abandoned(entry);
            errno = code;
            if (code == EEXIST)
                continue;
            return HNXDiaryFolder(-1, filePath(candidate));
        }
        watchNaming(*this, candidate);
        const int fd = ::openat(descriptor(), encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        // In a folder others may write, another may have taken the name since: only this user's
        // own folder is used (this user's folders others cannot make), and only while it is empty.
        // The set-group-ID bit a group's folder passes on stays: what is staged here gets that
        // group, as a file made beside the place would, and keeps it when it takes the name.
        const bool own =
            fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && emptyFolder(fd);
        // A file system that keeps no modes of its own (FAT) may refuse the change: the folder is
        // the program's, but not known to be private. It goes again, and the user hears why.
        const bool privateMode = own && ::fchmod(fd, S_IRWXU | (st.st_mode & S_ISGID)) == 0;
        if (!privateMode) {
            const int code = fd < 0 ? errno : own ? EMEDIUMTYPE : EEXIST;
            if (own) {
                const Look made = lookAt(fd);
                removeFolderIfSame(candidate, made);
            }
            if (fd >= 0)
                ::close(fd);
            HNXStagingRecord::abandoned(entry);
            errno = code;
            return HNXDiaryFolder(-1, filePath(candidate));
        }
        HNXStagingRecord::made(entry, fd);
        *name = candidate;
        return HNXDiaryFolder(fd, filePath(candidate));
    }
    errno = EEXIST;
    return HNXDiaryFolder(-1, QString());
}

QStringList HNXDiaryFolder::names() const
{
    QStringList found;
    const int fd = isOpen() ? ::openat(descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return found;
    }
    while (const struct dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            found << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    return found;
}

QString HNXDiaryFolder::linkTarget(const QString &name) const
{
    if (!isOpen() || !validName(name))
        return QString();
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n =
        ::readlinkat(descriptor(), QFile::encodeName(name).constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return QString();
    buffer.truncate(int(n));
    return QFile::decodeName(buffer);
}

bool HNXDiaryFolder::rename(const QString &from, const QString &to, bool replace) const
{
    return renameInto(from, *this, to, replace);
}

bool HNXDiaryFolder::renameInto(const QString &from, const HNXDiaryFolder &target, const QString &to,
                                bool replace) const
{
    if (isOpen() && target.isOpen() && validName(from) && validName(to))
        watchRename(*this, from, to);
    return move(from, target, to, replace);
}

bool HNXDiaryFolder::move(const QString &from, const HNXDiaryFolder &target, const QString &to, bool replace) const
{
    if (!isOpen() || !target.isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(from) || !validName(to))
        return invalidName();
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    const bool renamed = [&] {
        if (replace)
            return ::renameat(descriptor(), a.constData(), target.descriptor(), b.constData()) == 0;
        if (::renameat2(descriptor(), a.constData(), target.descriptor(), b.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system without the flag: a second name made without overwriting, then the first
        // name dropped; what cannot be linked (a folder) is renamed once its target is seen free.
        if (::linkat(descriptor(), a.constData(), target.descriptor(), b.constData(), 0) == 0)
            return ::unlinkat(descriptor(), a.constData(), 0) == 0;
        if (errno == EEXIST)
            return false;
        if (target.look(to).exists || target.look(to).error) {
            errno = EEXIST;
            return false;
        }
        return ::renameat(descriptor(), a.constData(), target.descriptor(), b.constData()) == 0;
    }();
    if (renamed)
        settled(a);
    return renamed;
}

void HNXDiaryFolder::settled(const QByteArray &name) const
{
    if (HNXStagingRecord::anyStaged())
        HNXStagingRecord::settled(m_handle->device, m_handle->inode, name);
}

bool HNXDiaryFolder::link(const QString &existing, const QString &name) const
{
    if (!isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(existing) || !validName(name))
        return invalidName();
    return ::linkat(descriptor(), QFile::encodeName(existing).constData(), descriptor(),
                    QFile::encodeName(name).constData(), 0) == 0;
}

bool HNXDiaryFolder::linkInto(const QString &existing, const HNXDiaryFolder &target, const QString &name) const
{
    if (!isOpen() || !target.isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(existing) || !validName(name))
        return invalidName();
    return ::linkat(descriptor(), QFile::encodeName(existing).constData(), target.descriptor(),
                    QFile::encodeName(name).constData(), 0) == 0;
}

bool HNXDiaryFolder::secondName(const QString &existing, const QString &name) const
{
    if (link(existing, name))
        return true;
    if (errno == EEXIST)
        return false;
    // No second name where the file system has none: a complete copy, read from a plain file.
    const int in = openPlain(existing);
    if (in < 0)
        return false;
    int out = -1;
    HNXStagedFile copy = HNXStagedFile::make(*this, name, 0600, &out);
    bool copied = out >= 0 && HNXSafeFile::copyBetween(in, out, true) && ::fsync(out) == 0;
    if (out >= 0)
        copied = ::close(out) == 0 && copied;
    ::close(in);
    if (!copied)
        return false;
    const HNXStagedFile::Placed placed = copy.place(Look());
    if (!placed.ok())
        errno = placed.status == HNXStagedFile::Placed::Changed ? EEXIST : placed.error;
    return placed.ok();
}

bool HNXDiaryFolder::remove(const QString &name) const
{
    if (!isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(name))
        return invalidName();
    const QByteArray encoded = QFile::encodeName(name);
    if (::unlinkat(descriptor(), encoded.constData(), 0) != 0)
        return false;
    settled(encoded);
    return true;
}

bool HNXDiaryFolder::removeAt(const QString &path)
{
    QString name;
    return of(path, &name).remove(name);
}

namespace
{
// A plain file's descriptor kept so that its blocks are freed only later; whatever else lies
// under the name has no blocks worth keeping and is not opened beyond the look.
void holdForLater(const HNXDiaryFolder &folder, const QString &name)
{
    if (!folder.look(name).regular())
        return;
    const int fd = folder.open(name, O_RDONLY);
    if (fd >= 0 && !HNXDiaryFolder::lookAt(fd).regular()) {
        ::close(fd);
        return;
    }
    HNXSafeFile::holdUntilRelease(fd);
}
} // namespace

bool HNXDiaryFolder::removeIfSame(const QString &name, const Look &seen) const
{
    const Look now = look(name);
    if (!now.sameEntry(seen)) {
        errno = ESTALE;
        return false;
    }
    if (!writableByOthers())
        return remove(name);
    // Where another user may put his entry under the name between the look and the removal, the
    // entry is first taken into a folder of the program's own, in one step, and looked at there:
    // only the file seen is removed, anything else goes back under its name. Held from here on, the
    // file cannot go and another take its number; noted in the record before it moves, so that a
    // kill in between leaves nothing the next start cannot prove the program's.
    const int held = hold(name);
    const Look heldLook = held >= 0 ? lookAt(held) : Look();
    if (!heldLook.sameEntry(seen)) {
        if (held >= 0)
            ::close(held);
        errno = ESTALE;
        return false;
    }
    QString custodyName;
    const HNXDiaryFolder custody = makePrivate(HNXSafeFile::stagingPrefix(name), &custodyName);
    bool removed = false;
    int code = errno;
    if (custody.isOpen()) {
        custody.noteReplaced(name, held);
        if (move(name, custody, name, false)) {
            if (custody.look(name).sameFile(heldLook)) {
                removed = custody.remove(name);
                code = errno;
            } else {
                custody.move(name, *this, name, false);
                code = ESTALE;
            }
        } else {
            code = errno;
        }
        removeFolderIfSame(custodyName, custody.self());
    } else if (look(name).sameFile(heldLook)) {
        // No room even for that folder (a full disk): the last look is all there is.
        removed = remove(name);
        code = errno;
    }
    ::close(held);
    errno = code;
    return removed;
}

bool HNXDiaryFolder::removeLaterIfSame(const QString &name, const Look &seen) const
{
    if (look(name).sameFile(seen))
        holdForLater(*this, name);
    return removeIfSame(name, seen);
}

bool HNXDiaryFolder::removeLeftover(const QString &name) const
{
    Look seen;
    const int fd = openPlain(name, O_RDONLY, &seen, true);
    if (fd < 0)
        return false;
    const bool unused = openedOnlyHere(fd);
    ::close(fd);
    return unused && removeIfSame(name, seen);
}

bool HNXDiaryFolder::openedOnlyHere(int fd)
{
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) != 0)
        return false;
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return true;
}

bool HNXDiaryFolder::removeFolder(const QString &name) const
{
    if (!isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(name))
        return invalidName();
    const QByteArray encoded = QFile::encodeName(name);
    if (::unlinkat(descriptor(), encoded.constData(), AT_REMOVEDIR) != 0)
        return false;
    settled(encoded);
    return true;
}

bool HNXDiaryFolder::removeFolderIfSame(const QString &name, const Look &seen) const
{
    const Look now = look(name);
    if (!now.folder() || !now.sameFile(seen)) {
        errno = ESTALE;
        return false;
    }
    return removeFolder(name);
}

namespace
{
std::function<int(const HNXDiaryFolder &, const QString &)> &exchangeWatcher()
{
    static std::function<int(const HNXDiaryFolder &, const QString &)> watcher;
    return watcher;
}
} // namespace

void HNXDiaryFolder::setExchangeWatcher(std::function<int(const HNXDiaryFolder &, const QString &)> watcher)
{
    exchangeWatcher() = std::move(watcher);
}

bool HNXDiaryFolder::exchange(const QString &name, const HNXDiaryFolder &other, const QString &otherName) const
{
    if (!isOpen() || !other.isOpen()) {
        errno = EBADF;
        return false;
    }
    if (!validName(name) || !validName(otherName))
        return invalidName();
    if (exchangeWatcher()) {
        if (const int refused = exchangeWatcher()(other, otherName)) {
            errno = refused;
            return false;
        }
    }
    return ::renameat2(descriptor(), QFile::encodeName(name).constData(), other.descriptor(),
                       QFile::encodeName(otherName).constData(), RENAME_EXCHANGE) == 0;
}

int HNXDiaryFolder::hold(const QString &name) const
{
    if (!reaches(name))
        return -1;
    // (A plain name of the folder: O_PATH takes no flag but these.)
    return ::openat(descriptor(), QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

void HNXDiaryFolder::noteReplaced(const QString &name, int fd) const
{
    if (isOpen())
        HNXStagingRecord::expect(m_handle->device, m_handle->inode, QFile::encodeName(m_path), QFile::encodeName(name),
                                 fd);
}

bool HNXDiaryFolder::sync() const
{
    if (!isOpen())
        return false;
    if (::fsync(descriptor()) == 0)
        return true;
    // A folder held only to pass through (O_PATH) cannot be synced by that descriptor.
    const int fd = ::openat(descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString HNXDiaryFolder::keptLabel(const QString &label)
{
    QString text = label;
    for (const char *known : KeptLabels)
        if (label == QLatin1String(known))
            text = QCoreApplication::translate("HNXDiaryGate", known);
    for (QChar &c : text)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('-');
    return text;
}

QString HNXDiaryFolder::keptName(const QString &namedAfter, const QString &label, const QStringList &taken) const
{
    QString stem = QFileInfo(namedAfter).fileName();
    QString ending = QStringLiteral("mf2");
    for (const QString &known : {QStringLiteral(".mf2"), QStringLiteral(".mdd")}) {
        if (stem.endsWith(known, Qt::CaseInsensitive)) {
            ending = stem.right(known.size() - 1);
            stem.chop(known.size());
            break;
        }
    }
    const QString base = stem + QLatin1Char('.') + keptLabel(label) + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString suffix = QLatin1Char('.') + ending + QStringLiteral("-kept");
    auto inUse = [&](const QString &candidate) {
        if (taken.contains(candidate))
            return true;
        for (const QString &name : {candidate, candidate + QStringLiteral("-journal"),
                                    candidate + QStringLiteral("-wal"), candidate + QStringLiteral("-shm")}) {
            const Look found = look(name);
            if (found.exists || found.error)
                return true;
        }
        return false;
    };
    QString name = base + suffix;
    for (int n = 2; inUse(name); ++n)
        name = base + QStringLiteral("-%1").arg(n) + suffix;
    return name;
}

QString HNXDiaryFolder::keepAside(const QString &name, const QString &label, Aside how, const QString &namedAfter,
                                  const HNXDiaryFolder *target, const QStringList &taken) const
{
    const HNXDiaryFolder &into = target ? *target : *this;
    const QString kept = into.keptName(namedAfter.isEmpty() ? name : namedAfter, label, taken);
    // Side files whose file is gone go aside alone, under the name the file would have had.
    const bool alone = how == Aside::Move && !look(name).exists;
    if (alone) {
        bool any = false;
        for (const char *ending : SideEndings)
            any = any || look(name + QLatin1String(ending)).exists;
        if (!any) {
            errno = ENOENT;
            return QString();
        }
    } else if (how == Aside::Move) {
        if (!renameInto(name, into, kept, false))
            return QString();
    } else if (&into != this || !secondName(name, kept)) {
        // A second name is made only beside the file.
        return QString();
    }
    // The side files go with it under the same endings; a spent journal carries nothing and is
    // removed once the others are moved, the log's index goes with a log.
    QStringList moved;
    QStringList spent;
    QHash<QString, Look> spentLooks; // what was judged spent, as seen
    for (const char *ending : SideEndings) {
        const QString side = name + QLatin1String(ending);
        const Look found = look(side);
        if (!found.exists)
            continue;
        // The log's index belongs to the log: where the file stays, it goes without being kept.
        // Only the user's own files are removed; anything else goes aside.
        if (how == Aside::Copy && QLatin1String(ending) == QLatin1String("-shm") && found.own()) {
            spent << side;
            spentLooks.insert(side, found);
            continue;
        }
        if (QLatin1String(ending) == QLatin1String("-journal") && found.own()) {
            const int fd = openPlain(side);
            char first = 1;
            const bool isSpent = fd >= 0 && lookAt(fd).sameFile(found) &&
                                 (lookAt(fd).st.st_size == 0 || (::pread(fd, &first, 1, 0) == 1 && first == 0));
            if (fd >= 0)
                ::close(fd);
            if (isSpent) {
                spent << side;
                spentLooks.insert(side, found);
                continue;
            }
        }
        if (!renameInto(side, into, kept + QLatin1String(ending), false)) {
            for (const QString &back : qAsConst(moved))
                into.renameInto(kept + back.mid(name.size()), *this, back, false);
            if (how == Aside::Copy)
                into.remove(kept);
            else if (!alone)
                into.renameInto(kept, *this, name, false);
            return QString();
        }
        moved << side;
    }
    for (const QString &side : qAsConst(spent))
        removeIfSame(side, spentLooks.value(side));
    into.sync();
    if (&into != this)
        sync();
    return into.filePath(kept);
}

QString HNXDiaryFolder::openKeptText()
{
    return tr("Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf .mf2 endet: Um die aufbewahrte Datei zu "
              "öffnen, geben Sie dort ihren vollständigen Namen ein, oder benennen Sie sie zuerst so um, dass ihr Name "
              "auf .mf2 endet.");
}

QString HNXDiaryFolder::oddFileText(const QString &path, const Look &found, const QString &kept)
{
    // Whose it is, where it is another user's: he is the one to ask about it.
    const QString head = tr("Unter dem Namen\n%1\nlag %2, keine gewöhnliche Datei mit nur einem Namen. Merkfolio hat "
                            "sie weder geöffnet noch beschrieben.")
                             .arg(QDir::toNativeSeparators(path), kindAndOwner(found));
    if (kept.isEmpty())
        return head + QLatin1Char(' ') + tr("Der Vorgang wurde deshalb nicht ausgeführt.");
    return head + QLatin1Char(' ') + tr("Sie wurde beiseitegelegt als\n%1").arg(QDir::toNativeSeparators(kept));
}

QString HNXDiaryFolder::foreignFileText(const QString &path, const Look &found, const QString &kept)
{
    const QString head = tr("Die Datei\n%1\ngehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.")
                             .arg(QDir::toNativeSeparators(path), HNXLockFile::ownerName(found.st.st_uid));
    if (kept.isEmpty())
        return head + QLatin1Char(' ') + tr("Der Vorgang wurde deshalb nicht ausgeführt.");
    return head + QLatin1Char(' ') + tr("Sie wurde beiseitegelegt als\n%1").arg(QDir::toNativeSeparators(kept));
}

QString HNXDiaryFolder::ownInaccessibleText(const QString &path)
{
    return tr("Die Datei\n%1\ngehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen. "
              "Ob ein anderes Programm sie gerade benutzt, lässt sich so nicht prüfen; Merkfolio ersetzt sie deshalb "
              "nicht. Geben Sie sich die Rechte an der Datei zurück, oder wählen Sie einen anderen Namen.")
        .arg(QDir::toNativeSeparators(path));
}

QString HNXDiaryFolder::kindAndOwner(const Look &found)
{
    if (!found.exists || found.st.st_uid == ::geteuid())
        return found.kind();
    return tr("%1 des Benutzers %2").arg(found.kind(), HNXLockFile::ownerName(found.st.st_uid));
}

QString HNXDiaryFolder::refusalText(const QString &path, const Look &found, const QString &kept, bool ownOnly)
{
    if (!found.exists || found.own() || (found.plain() && !ownOnly))
        return QString();
    if (!found.plain())
        return oddFileText(path, found, kept);
    return foreignFileText(path, found, kept);
}

HNXDiaryFolder::Place HNXDiaryFolder::followTrusted(const Place &link, QString *why)
{
    auto refuse = [&](const QString &text) {
        if (why)
            *why = oddFileText(link.path(), link.seen, QString()) + QStringLiteral("\n\n") + text;
        return Place();
    };
    if (!link.seen.link())
        return refuse(QString());
    if (link.seen.st.st_uid != ::geteuid() || link.folder.writableByOthers())
        return refuse(tr("Einer Verknüpfung folgt Merkfolio nur, wenn sie Ihnen gehört und in einem Ordner liegt, in "
                         "den niemand sonst schreiben darf."));
    const QString target = link.folder.linkTarget(link.name);
    Place far;
    if (!target.isEmpty())
        far = place(QDir::isAbsolutePath(target) ? target : link.folder.filePath(target));
    bool diary = false;
    if (far.isValid() && far.seen.own()) {
        const int fd = far.folder.openPlain(far.name, O_RDONLY, nullptr, true);
        char header[16] = {};
        diary = fd >= 0 && ::pread(fd, header, sizeof header, 0) == qint64(sizeof header) &&
                std::memcmp(header, "SQLite format 3", sizeof header) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!diary)
        return refuse(tr("Sie zeigt auf\n%1\nund das ist keine Merkfolio-Datei, die Ihnen gehört.")
                          .arg(QDir::toNativeSeparators(far.path())));
    return far;
}