#include "hnxlandlock.h"

#include "hnxsystemerror.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The rights of the later ABIs, for headers older than the kernels the program meets.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif
#ifndef LANDLOCK_ACCESS_NET_BIND_TCP
#define LANDLOCK_ACCESS_NET_BIND_TCP (1ULL << 0)
#endif
#ifndef LANDLOCK_ACCESS_NET_CONNECT_TCP
#define LANDLOCK_ACCESS_NET_CONNECT_TCP (1ULL << 1)
#endif
#ifndef LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET
#define LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET (1ULL << 0)
#endif
#ifndef LANDLOCK_SCOPE_SIGNAL
#define LANDLOCK_SCOPE_SIGNAL (1ULL << 1)
#endif

namespace
{
enum Access { Read, WriteFile };

// The rule set's attributes as the newest ABI has them; older kernels are handed its first part.
struct RulesetAttr {
    __u64 handledAccessFs;
    __u64 handledAccessNet;
    __u64 scoped;
};

__u64 handledFs(int abi)
{
    __u64 rights = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_READ_FILE |
                   LANDLOCK_ACCESS_FS_READ_DIR | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                   LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                   LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                   LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (abi >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    if (abi >= 5)
        rights |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
    return rights;
}

__u64 allowed(Access access, bool folder)
{
    const __u64 readFile = LANDLOCK_ACCESS_FS_READ_FILE;
    if (access == WriteFile)
        return readFile | LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_TRUNCATE;
    return folder ? readFile | LANDLOCK_ACCESS_FS_READ_DIR : readFile;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), HNXSystemError::text(errno));
}
} // namespace

int HNXLandlock::abiVersion()
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

void HNXLandlock::allowRead(const QString &path)
{
    m_rules.append({path, Read});
}

void HNXLandlock::allowWriteFile(const QString &file)
{
    m_rules.append({file, WriteFile});
}

bool HNXLandlock::restrictSelf(QString *error, int abi)
{
    error->clear();
    // Needed for the restriction without privileges, and right in any case: nothing the process
    // starts gains rights through set-user-id files.
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    abi = abi < 0 ? abiVersion() : qMin(abi, abiVersion());
    if (abi <= 0)
        return false;
    RulesetAttr attr{handledFs(abi), 0, 0};
    size_t size = sizeof attr.handledAccessFs;
    if (abi >= 4) {
        // No TCP at all: the process talks to the program through its inherited pipes only.
        attr.handledAccessNet = LANDLOCK_ACCESS_NET_BIND_TCP | LANDLOCK_ACCESS_NET_CONNECT_TCP;
        size += sizeof attr.handledAccessNet;
    }
    if (abi >= 6) {
        attr.scoped = LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET | LANDLOCK_SCOPE_SIGNAL;
        size += sizeof attr.scoped;
    }
    const int ruleset = int(::syscall(SYS_landlock_create_ruleset, &attr, size, 0));
    if (ruleset < 0) {
        *error = systemError("landlock_create_ruleset");
        return false;
    }
    for (const Rule &rule : qAsConst(m_rules)) {
        const int fd = ::open(QFile::encodeName(rule.path).constData(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0) {
            landlock_path_beneath_attr beneath{};
            beneath.allowed_access = allowed(Access(rule.access), S_ISDIR(st.st_mode)) & attr.handledAccessFs;
            beneath.parent_fd = fd;
            // A rule the kernel does not take leaves that path out of reach: stricter, never wider.
            ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
        }
        ::close(fd);
    }
    const bool restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    if (!restricted)
        *error = systemError("landlock_restrict_self");
    ::close(ruleset);
    return restricted;
}
