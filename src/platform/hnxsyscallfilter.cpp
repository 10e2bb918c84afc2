#include "hnxsyscallfilter.h"

#include "hnxsystemerror.h"

#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace
{
// What a confined process needs for its work. Names its architecture does not have are passed over.
const char *const Allowed[] = {
    // Memory (the script engine compiles into memory of its own).
    "brk", "mmap", "munmap", "mremap", "mprotect", "madvise", "mincore",
    // Files: which names it may open and change is Landlock's (or its read-only root's) to say;
    // descriptors it holds.
    "read", "write", "readv", "writev", "pread64", "pwrite64", "preadv", "pwritev", "preadv2", "pwritev2", "lseek",
    "creat", "close", "close_range", "dup", "dup2", "dup3", "flock", "fstat", "stat", "lstat", "newfstatat", "statx",
    "statfs", "fstatfs", "access", "faccessat", "faccessat2", "readlink", "readlinkat", "getdents", "getdents64",
    "getcwd", "fsync", "fdatasync", "sync_file_range", "ftruncate", "fadvise64", "sendfile", "copy_file_range",
    "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat", "renameat2",
    // Waiting and waking, its threads and clocks.
    "poll", "ppoll", "select", "pselect6", "epoll_create", "epoll_create1", "epoll_ctl", "epoll_wait", "epoll_pwait",
    "epoll_pwait2", "eventfd", "eventfd2", "pipe", "pipe2", "futex", "futex_waitv", "set_robust_list",
    "get_robust_list", "rseq", "set_tid_address", "sched_yield", "sched_getaffinity", "nanosleep", "clock_nanosleep",
    "clock_gettime", "clock_getres", "gettimeofday", "time",
    // Its own signals.
    "rt_sigaction", "rt_sigprocmask", "rt_sigreturn", "sigaltstack", "restart_syscall",
    // About itself.
    "getpid", "gettid", "getppid", "getuid", "geteuid", "getgid", "getegid", "getresuid", "getresgid", "getgroups",
    "getrusage", "times", "uname", "sysinfo", "getrandom", "getrlimit", "exit", "exit_group"};

// Refused as not permitted, the calls the filter is for: the same as any call not allowed, with
// an answer that says so.
const char *const Refused[] = {"socket",
                               "socketpair",
                               "connect",
                               "bind",
                               "listen",
                               "accept",
                               "accept4",
                               "sendto",
                               "sendmsg",
                               "sendmmsg",
                               "recvfrom",
                               "recvmsg",
                               "recvmmsg",
                               "fork",
                               "vfork",
                               "execve",
                               "execveat",
                               "ptrace",
                               "process_vm_readv",
                               "process_vm_writev",
                               "kill",
                               "tkill",
                               "unshare",
                               "setns",
                               "link",
                               "linkat",
                               "symlink",
                               "symlinkat",
                               "mknod",
                               "mknodat",
                               "truncate",
                               "setxattr",
                               "lsetxattr",
                               "fsetxattr",
                               "removexattr",
                               "lremovexattr",
                               "fremovexattr",
                               "open_by_handle_at",
                               "name_to_handle_at",
                               "memfd_create",
                               "io_uring_setup",
                               "bpf",
                               "userfaultfd",
                               "perf_event_open",
                               "keyctl",
                               "add_key",
                               "request_key",
                               "mount",
                               "umount2",
                               "pivot_root",
                               "chroot",
                               "setrlimit",
                               "ioctl"};

// Changes of a file's mode, owner or times, in every form (fchmodat2 takes flags, utimensat
// with no name works on a descriptor).
const char *const ModeOwnerTimes[] = {"chmod",  "fchmod",    "fchmodat",  "fchmodat2",       "chown",    "fchown",
                                      "lchown", "fchownat",  "chown32",   "fchown32",        "lchown32", "utime",
                                      "utimes", "futimesat", "utimensat", "utimensat_time64"};

// Flags of clone that make something other than a thread of this process: a namespace, or a
// process of its own (without CLONE_THREAD).
constexpr scmp_datum_t CloneChecked = CLONE_THREAD | CLONE_NEWNS | CLONE_NEWUTS | CLONE_NEWIPC | CLONE_NEWUSER |
                                      CLONE_NEWPID | CLONE_NEWNET | CLONE_NEWCGROUP | CLONE_UNTRACED | CLONE_PTRACE;
#if defined(__s390__) || defined(__s390x__)
constexpr unsigned CloneFlagsArgument = 1; // the stack comes first there
#else
constexpr unsigned CloneFlagsArgument = 0;
#endif

// What fcntl may do: its descriptors' flags and locks, never a signal to anyone (an owner, a
// signal of its own, leases, notifications of a folder). F_SETFL is judged by its flags apart.
const int FcntlAllowed[] = {F_DUPFD,    F_DUPFD_CLOEXEC, F_GETFD,      F_SETFD,      F_GETFL,    F_GETLK,     F_SETLK,
                            F_SETLKW,   F_OFD_GETLK,     F_OFD_SETLK,  F_OFD_SETLKW, F_GETOWN,   F_GETOWN_EX, F_GETSIG,
                            F_GETLEASE, F_GETPIPE_SZ,    F_SETPIPE_SZ, F_GET_SEALS,  F_ADD_SEALS};
const int FcntlRefused[] = {F_SETOWN, F_SETOWN_EX, F_SETSIG, F_SETLEASE, F_NOTIFY};
} // namespace

bool HNXSyscallFilter::restrictSelf(QString *error, bool landlockTruncates)
{
    error->clear();
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(ENOSYS));
    if (!filter) {
        *error = QStringLiteral("seccomp_init");
        return false;
    }
    const auto release = qScopeGuard([filter] { seccomp_release(filter); });
    const char *failed = nullptr;
    int rc = 0;
    auto step = [&](const char *what, int result) {
        if (result < 0 && !failed) {
            failed = what;
            rc = result;
        }
    };
    auto rule = [&](const char *name, uint32_t action, unsigned count = 0, scmp_arg_cmp first = {},
                    scmp_arg_cmp second = {}) {
        const int call = seccomp_syscall_resolve_name(name);
        if (call < 0)
            return; // not a call of this architecture
        const scmp_arg_cmp conditions[] = {first, second};
        step(name, seccomp_rule_add_array(filter, action, call, count, conditions));
    };
    // A call in another architecture's numbering ends the process: the list is of this one's.
    // (Kernels before 4.14 end the calling thread only.)
    if (seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) < 0)
        step("badarch", seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL));
    // Every thread of the process, also one started before.
    step("tsync", seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1));
    step("rawrc", seccomp_attr_set(filter, SCMP_FLTATR_API_SYSRAWRC, 1));
    for (const char *name : Allowed)
        rule(name, SCMP_ACT_ALLOW);
    for (const char *name : Refused)
        rule(name, SCMP_ACT_ERRNO(EPERM));
    // Threads only. clone3 hides its flags in memory the filter cannot read: it gets the default
    // answer, "not implemented", and the C library takes clone.
    rule("clone", SCMP_ACT_ALLOW, 1, SCMP_CMP(CloneFlagsArgument, SCMP_CMP_MASKED_EQ, CloneChecked, CLONE_THREAD));
    rule("clone", SCMP_ACT_ERRNO(EPERM), 1,
         SCMP_CMP(CloneFlagsArgument, SCMP_CMP_MASKED_EQ, CLONE_THREAD, scmp_datum_t(0)));
    // A thread's name; signals to its own threads (abort); its limits read, never raised.
    rule("prctl", SCMP_ACT_ALLOW, 1, SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME));
    rule("prctl", SCMP_ACT_ALLOW, 1, SCMP_A0(SCMP_CMP_EQ, PR_GET_NAME));
    rule("tgkill", SCMP_ACT_ALLOW, 1, SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(::getpid())));
    rule("prlimit64", SCMP_ACT_ALLOW, 2, SCMP_A0(SCMP_CMP_EQ, 0), SCMP_A2(SCMP_CMP_EQ, 0));
    // A mode, an owner or times changed, by name or through a descriptor, is reported as done and
    // changes nothing: Landlock has no right for these, so a file or folder the process may only
    // read (or holds open) keeps them.
    for (const char *name : ModeOwnerTimes)
        rule(name, SCMP_ACT_ERRNO(0));
    // No space is reserved unwritten, and the mask stays as set (reported as 0).
    rule("fallocate", SCMP_ACT_ERRNO(EOPNOTSUPP));
    rule("umask", SCMP_ACT_ERRNO(0));
    // Every other command (also one with bits beyond its number) gets the default answer.
    for (const char *name : {"fcntl", "fcntl64"}) {
        for (const int command : FcntlAllowed)
            rule(name, SCMP_ACT_ALLOW, 1, SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(command)));
        for (const int command : FcntlRefused)
            rule(name, SCMP_ACT_ERRNO(EPERM), 1, SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(command)));
        rule(name, SCMP_ACT_ALLOW, 2, SCMP_A1(SCMP_CMP_EQ, F_SETFL), SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, 0));
        rule(name, SCMP_ACT_ERRNO(EPERM), 2, SCMP_A1(SCMP_CMP_EQ, F_SETFL),
             SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, O_ASYNC));
    }
    // An open truncates only what it opens for writing, which Landlock judges: without a write
    // access mode (read only, or the mode of neither) O_TRUNC is refused as the kernel refuses
    // a write it does not allow.
    const scmp_datum_t truncating = O_ACCMODE | O_TRUNC;
    for (const auto &[name, flags] : {std::pair<const char *, unsigned>{"open", 1}, {"openat", 2}}) {
        const auto withFlags = [flags](scmp_datum_t value) {
            return SCMP_CMP(flags, SCMP_CMP_MASKED_EQ, truncating, value);
        };
        rule(name, SCMP_ACT_ALLOW, 1, SCMP_CMP(flags, SCMP_CMP_MASKED_EQ, O_TRUNC, 0));
        rule(name, SCMP_ACT_ALLOW, 1, withFlags(O_TRUNC | O_WRONLY));
        rule(name, SCMP_ACT_ALLOW, 1, withFlags(O_TRUNC | O_RDWR));
        rule(name, SCMP_ACT_ERRNO(EACCES), 1, withFlags(O_TRUNC | O_RDONLY));
        rule(name, SCMP_ACT_ERRNO(EACCES), 1, withFlags(O_TRUNC | O_ACCMODE));
    }
    if (landlockTruncates)
        rule("openat2", SCMP_ACT_ALLOW);
    if (!failed)
        step("seccomp_load", seccomp_load(filter));
    if (failed)
        *error = QStringLiteral("%1: %2").arg(QLatin1String(failed), HNXSystemError::text(-rc));
    return !failed;
}
