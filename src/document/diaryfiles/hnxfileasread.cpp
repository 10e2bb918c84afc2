#include "hnxfileasread.h"

#include "hnxdiaryfolder.h"

#include "hnxcontenthash.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct HNXFileAsRead::Reading::Stat {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds
    qint64 changed = 0;  // nanoseconds; no program can set it back
    bool regular = false;

    static Stat of(const struct stat &st)
    {
        Stat s;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        s.regular = S_ISREG(st.st_mode);
        return s;
    }
    bool sameFile(const Stat &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const Stat &other) const
    {
        return regular && other.regular && sameFile(other) && size == other.size && modified == other.modified &&
               changed == other.changed;
    }
};

namespace
{
using Stat = HNXFileAsRead::Reading::Stat;

qint64 g_bytesHashed = 0;

struct Mark {
    Stat stat;
    QByteArray hash; // empty: nothing can match
};

QHash<QString, Mark> &marks()
{
    static QHash<QString, Mark> noted;
    return noted;
}

QString key(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

bool statOf(int fd, Stat *out)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    *out = Stat::of(st);
    return true;
}

bool lstatOf(const QString &path, Stat *out)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *out = Stat::of(st);
    return true;
}

// The hash of the regular file under path as it is now (not through a link, without waiting on
// a pipe); empty when it cannot be read whole.
QByteArray hashOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    HNXFileAsRead::Reading reading;
    reading.begin(fd);
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), size_t(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        reading.addData(block.constData(), n);
    }
    reading.end(fd);
    ::close(fd);
    return ok ? reading.hash() : QByteArray();
}

// What lies under path is the file the mark was made of: the same file with nothing written since
// (nobody can set a file's change time back), or, where the file system tells otherwise but the
// size stayed (touched, copied back, put there anew), the same content.
bool matches(const QString &path, const Mark &mark)
{
    Stat now;
    if (mark.hash.isEmpty() || !lstatOf(path, &now) || !now.regular || now.size != mark.stat.size)
        return false;
    if (now == mark.stat)
        return true;
    return hashOf(path) == mark.hash;
}
} // namespace

HNXFileAsRead::Reading::Reading() : m_before(std::make_unique<Stat>()), m_hash(std::make_unique<HNXContentHash>()) {}

HNXFileAsRead::Reading::~Reading() = default;

void HNXFileAsRead::Reading::begin(int fd)
{
    m_hash = std::make_unique<HNXContentHash>();
    m_bytes = 0;
    m_steady = false;
    if (!statOf(fd, m_before.get()))
        *m_before = Stat();
}

void HNXFileAsRead::Reading::addData(const char *data, qint64 size)
{
    m_hash->addData(data, size);
    m_bytes += size;
    g_bytesHashed += size;
}

void HNXFileAsRead::Reading::end(int fd)
{
    Stat after;
    m_steady = statOf(fd, &after) && after == *m_before && m_bytes == after.size;
}

QByteArray HNXFileAsRead::Reading::hash() const
{
    return m_steady ? m_hash->result() : QByteArray();
}

void HNXFileAsRead::remember(const QString &path, const Reading &reading)
{
    Mark mark;
    Stat now;
    // The name must still lead to the file read, not through a link.
    if (lstatOf(path, &now) && now == *reading.m_before) {
        mark.stat = now;
        mark.hash = reading.hash();
    }
    marks().insert(key(path), mark);
}

bool HNXFileAsRead::changedSinceRead(const QString &path)
{
    const auto noted = marks().constFind(key(path));
    return noted != marks().constEnd() && QFileInfo::exists(path) && !matches(path, *noted);
}

bool HNXFileAsRead::removeIfAsRead(const QString &path)
{
    if (changedSinceRead(path))
        return false;
    forget(path);
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(path, &name);
    return !folder.look(name).exists || folder.remove(name);
}

void HNXFileAsRead::forget(const QString &path)
{
    marks().remove(key(path));
}

qint64 HNXFileAsRead::bytesHashed()
{
    return g_bytesHashed;
}
