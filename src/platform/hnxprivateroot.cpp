#include "hnxprivateroot.h"

#include "hnxsystemerror.h"

#include <QByteArrayList>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Links followed on the way to one path, as many as the kernel follows.
constexpr int MaxLinks = 40;

QByteArrayList components(const QByteArray &path)
{
    QByteArrayList names;
    for (const QByteArray &name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            names << name;
    return names;
}

// Why the kernel made no user namespace. Its "no space" there means no full disk but the limit of
// such namespaces (user.max_user_namespaces, or how deep they may nest); "not permitted" that they
// are switched off or forbidden for this user.
QString namespaceRefusal(int code)
{
    switch (code) {
    case ENOSPC:
    case EUSERS:
        return HNXPrivateRoot::tr("Die Höchstzahl der Benutzer-Namensräume ist erreicht "
                                  "(user.max_user_namespaces, oder wie tief sie ineinander liegen dürfen).");
    case EPERM:
    case EACCES:
        return HNXPrivateRoot::tr("Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.");
    default:
        return QStringLiteral("unshare: %1").arg(HNXSystemError::text(code));
    }
}

bool writeSelf(const char *file, const QByteArray &text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    const int code = errno;
    ::close(fd);
    errno = code;
    return written;
}

// The new root, built beneath a folder before it becomes "/": every path shown is made there as
// the machine has it, with the links on its way, and the thing itself mounted onto its place.
class Builder
{
public:
    explicit Builder(const QByteArray &root) : m_root(root) {}

    // Shows `path` (missing: left out) for reading only or also for writing.
    bool show(const QByteArray &path, bool writable)
    {
        QByteArrayList pending = components(path);
        QByteArrayList walked;
        int links = 0;
        while (!pending.isEmpty()) {
            const QByteArray name = pending.takeFirst();
            if (name == "..") {
                if (!walked.isEmpty())
                    walked.removeLast();
                continue;
            }
            const QByteArray here = '/' + (walked + QByteArrayList{name}).join('/');
            struct stat st;
            if (::lstat(here.constData(), &st) != 0)
                return true;
            if (S_ISLNK(st.st_mode)) {
                char target[PATH_MAX];
                const ssize_t n = ::readlink(here.constData(), target, sizeof target);
                if (++links > MaxLinks || n <= 0 || n >= ssize_t(sizeof target))
                    return true;
                const QByteArray to(target, int(n));
                // Where the link lies in a folder shown already, it is there as it is.
                if (::symlink(to.constData(), (m_root + here).constData()) != 0 && errno != EEXIST)
                    return fail("symlink", here);
                if (to.startsWith('/'))
                    walked.clear();
                pending = components(to) + pending;
                continue;
            }
            walked << name;
            if (pending.isEmpty())
                return place(here, st, writable);
            if (!S_ISDIR(st.st_mode))
                return true;
            if (::mkdir((m_root + here).constData(), 0755) != 0 && errno != EEXIST)
                return fail("mkdir", here);
        }
        return true;
    }

    bool fail(const char *step, const QByteArray &path)
    {
        const QString reason = HNXSystemError::text(errno);
        m_error = path.isEmpty()
                      ? QStringLiteral("%1: %2").arg(QLatin1String(step), reason)
                      : QStringLiteral("%1 %2: %3").arg(QLatin1String(step), QFile::decodeName(path), reason);
        return false;
    }
    QString error() const { return m_error; }

private:
    bool place(const QByteArray &path, const struct stat &st, bool writable)
    {
        const QByteArray target = m_root + path;
        struct stat there;
        if (::lstat(target.constData(), &there) != 0) {
            const int made = S_ISDIR(st.st_mode)
                                 ? ::mkdir(target.constData(), 0755)
                                 : ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (made < 0)
                return fail("make", path);
            if (!S_ISDIR(st.st_mode))
                ::close(made);
        }
        // Alone where it can be: mounts beneath it that came with the namespace may only come along.
        bool beneath = false;
        if (::mount(path.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
            if (errno != EINVAL ||
                ::mount(path.constData(), target.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
                return fail("mount", path);
            beneath = true;
        }
        if (writable)
            return true;
        if (!readOnly(target))
            return fail("remount", path);
        return !beneath || readOnlyBeneath(target);
    }

    // A mount made read-only keeps the flags the namespace holds fast (no set-user-id, no
    // devices, no programs, its access times).
    static bool readOnly(const QByteArray &mountPoint)
    {
        struct statvfs fs;
        if (::statvfs(mountPoint.constData(), &fs) != 0)
            return false;
        unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
        const struct {
            unsigned long has;
            unsigned long keep;
        } kept[] = {{ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
                    {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
        for (const auto &flag : kept)
            if (fs.f_flag & flag.has)
                flags |= flag.keep;
        return ::mount(nullptr, mountPoint.constData(), nullptr, flags, nullptr) == 0;
    }

    bool readOnlyBeneath(const QByteArray &mountPoint)
    {
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        if (!table.open(QIODevice::ReadOnly))
            return fail("read", "/proc/self/mountinfo");
        // "id parent major:minor root mount-point ...", the mount point with blanks and the like
        // written as octal escapes.
        for (const QByteArray &line : table.readAll().split('\n')) {
            QByteArray point = line.split(' ').value(4);
            for (int at = point.indexOf('\\'); at >= 0 && at + 3 < point.size(); at = point.indexOf('\\', at + 1))
                point.replace(at, 4, QByteArray(1, char(point.mid(at + 1, 3).toInt(nullptr, 8))));
            if (point.startsWith(mountPoint + '/') && !readOnly(point))
                return fail("remount", point);
        }
        return true;
    }

    QByteArray m_root;
    QString m_error;
};
} // namespace

void HNXPrivateRoot::allowRead(const QString &path)
{
    m_rules.append({path, Read});
}

void HNXPrivateRoot::allowWriteFile(const QString &file)
{
    m_rules.append({file, WriteFile});
}

bool HNXPrivateRoot::enter(const QString &base, QString *error)
{
    error->clear();
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    char cwd[PATH_MAX];
    const bool hasCwd = ::getcwd(cwd, sizeof cwd) != nullptr;
    const QByteArray root = QFile::encodeName(base) + "/.root";
    Builder builder(root);
    auto failed = [&](const char *step, const QByteArray &path = QByteArray()) {
        builder.fail(step, path);
        *error = builder.error();
        return false;
    };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        *error = namespaceRefusal(errno);
        return false;
    }
    // The same ids inside as outside: files keep the owners they have, for the kernel and for
    // what the process asks of them.
    if (!writeSelf("/proc/self/setgroups", "deny") && errno != ENOENT)
        return failed("setgroups");
    if (!writeSelf("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1\n"))
        return failed("uid_map");
    if (!writeSelf("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1\n"))
        return failed("gid_map");
    // Nothing done here reaches the namespace it came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed("mount", "/");
    if (::mkdir(root.constData(), 0700) != 0)
        return failed("mkdir", root);
    if (::mount("tmpfs", root.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755,size=256k,nr_inodes=4096") != 0)
        return failed("mount", root);
    // A folder before what lies in it, so that a folder shown for writing inside one shown only for
    // reading stays writable.
    QList<Rule> rules = m_rules;
    std::stable_sort(rules.begin(), rules.end(), [](const Rule &a, const Rule &b) {
        return QFile::encodeName(a.path).size() < QFile::encodeName(b.path).size();
    });
    for (const Rule &rule : qAsConst(rules)) {
        if (!builder.show(QFile::encodeName(rule.path), rule.access != Read)) {
            *error = builder.error();
            return false;
        }
    }
    if (::chdir(root.constData()) != 0)
        return failed("chdir", root);
    if (::syscall(SYS_pivot_root, ".", ".") != 0)
        return failed("pivot_root", root);
    // The machine's root lies on top of the new one now: gone with it.
    if (::umount2(".", MNT_DETACH) != 0)
        return failed("umount", root);
    // Nothing is made in the new root outside what is shown for writing.
    if (::chdir("/") != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
        return failed("remount", "/");
    if (!hasCwd || ::chdir(cwd) != 0) {
        if (::chdir("/") != 0)
            return failed("chdir", "/");
    }
    return true;
}
