#include "hnxscriptrunfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{
// The private folders of the runs, in the temporary folder, and the file whose lock tells that the
// run's program still lives.
constexpr char Prefix[] = "hnxscriptrun-";
constexpr char OwnerFile[] = "owner";
// Deeper than anything a run makes: its files lie in a few folders.
constexpr int MaxDepth = 32;

// Removes `name` in the folder `parent`, a folder with everything below it; no link is followed.
void removeEntry(int parent, const char *name, int depth)
{
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT || (errno != EISDIR && errno != EPERM) || depth > MaxDepth)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                removeEntry(::dirfd(dir), entry->d_name, depth + 1);
        }
        ::closedir(dir);
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno != ENOTEMPTY)
            return;
    }
}

// Removes the folder, then lets the lock go.
void removeFolder(const QByteArray &parent, const QByteArray &name, int lock)
{
    const int fd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        removeEntry(fd, name.constData(), 0);
        ::close(fd);
    }
    if (lock >= 0)
        ::close(lock);
}

// The same on a thread of its own; where no thread can be had, here.
void removeApart(const QString &folder, int lock)
{
    const QByteArray parent = QFile::encodeName(QFileInfo(folder).absolutePath());
    const QByteArray name = QFile::encodeName(QFileInfo(folder).fileName());
    try {
        std::thread(removeFolder, parent, name, lock).detach();
    } catch (const std::system_error &) {
        removeFolder(parent, name, lock);
    }
}
} // namespace

HNXScriptRunFolder::HNXScriptRunFolder()
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + QLatin1String(Prefix)) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_path = QFile::decodeName(pattern);
    m_lock = ::open(QFile::encodeName(filePath(QLatin1String(OwnerFile))).constData(),
                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
    if (m_lock < 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

HNXScriptRunFolder::~HNXScriptRunFolder()
{
    if (!m_path.isEmpty())
        removeApart(m_path, m_lock);
}

void HNXScriptRunFolder::removeLeftovers()
{
    const QDir temp(QDir::tempPath());
    const QStringList names = temp.entryList({QLatin1String(Prefix) + QLatin1Char('*')},
                                             QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString folder = temp.filePath(name);
        struct stat st;
        if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        // A folder whose owner file is missing may be one that is being made (or removed): it stays.
        const int fd = ::open(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(OwnerFile)).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeApart(folder, fd);
        else
            ::close(fd);
    }
}
