// Code of the layout's own, as a fault of the script engine would let it run: preloaded into the
// real script helper by a stand-in that starts it. It acts when the helper first opens its copy
// of the diary, which it does only once it is confined, on the thread that runs the script, and
// writes what it could do into the file HNX_PROBE_OUT names (in the album's folder, which the
// helper may write). HNX_PROBE_ACTION says what it tries:
//   unix:PATH    connect to the Unix socket PATH and send a line
//   udp:PORT     send a datagram to 127.0.0.1:PORT
//   fork         make a process
//   exec         run /bin/sh, which writes "ausgefuehrt" into the file
//   environment  name the desktop's variables it sees
// and, before the helper's main, without waiting for its confinement:
//   child:FILE   start a process of a session of its own that waits for ever; its id goes to FILE
//   refuse       have the kernel refuse any further system-call filter
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

struct sqlite3;

namespace
{
using Open = int (*)(const char *, sqlite3 **, int, const char *);
Open g_open = nullptr;
bool g_helper = false;

std::string action()
{
    const char *value = std::getenv("HNX_PROBE_ACTION");
    return value ? value : "";
}

std::string refused(const char *what)
{
    return std::string("abgelehnt ") + what + ": " + std::strerror(errno);
}

void report(const std::string &text)
{
    const char *out = std::getenv("HNX_PROBE_OUT");
    if (!out)
        return;
    const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string line = text + "\n";
    if (::write(fd, line.data(), line.size()) < 0) {
        // nothing to tell it to
    }
    ::close(fd);
}

std::string tryUnix(const std::string &path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return refused("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return refused("connect");
    const bool sent = ::write(s, "PROBE\n", 6) == 6;
    ::close(s);
    return sent ? "verbunden" : refused("write");
}

std::string tryUdp(const std::string &port)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return refused("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(std::atoi(port.c_str())));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool sent = ::sendto(s, "PROBE", 5, 0, reinterpret_cast<sockaddr *>(&address), sizeof address) == 5;
    const std::string result = sent ? "gesendet" : refused("sendto");
    ::close(s);
    return result;
}

std::string tryFork()
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return refused("fork");
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return "geforkt";
}

std::string tryExec()
{
    const std::string command = std::string("echo ausgefuehrt > '") + std::getenv("HNX_PROBE_OUT") + "'";
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
    return refused("execve");
}

std::string desktopVariables()
{
    std::string seen;
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY", "SSH_AUTH_SOCK", "HNX_PROBE_MARKER"})
        if (std::getenv(name))
            seen += std::string(" ") + name;
    return seen.empty() ? "keine" : "sichtbar:" + seen;
}

void startChild(const std::string &file)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(null, fd);
        for (;;)
            ::pause();
    }
    FILE *out = std::fopen(file.c_str(), "w");
    if (out) {
        std::fprintf(out, "%d\n", int(pid));
        std::fclose(out);
    }
}

// Any later filter, and any other use of seccomp, is refused as the kernel refuses it where it
// does not allow filters.
void refuseFilters()
{
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), SCMP_SYS(seccomp), 0);
    seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), SCMP_SYS(prctl), 1, SCMP_A0(SCMP_CMP_EQ, PR_SET_SECCOMP));
    seccomp_load(filter);
    seccomp_release(filter);
}

__attribute__((constructor)) void start()
{
    g_open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "sqlite3_open_v2"));
    // Only in the helper, not in what it runs.
    g_helper = std::strcmp(program_invocation_short_name, "hnxscriptrun") == 0;
    if (!g_helper)
        return;
    const std::string what = action();
    if (what.rfind("child:", 0) == 0)
        startChild(what.substr(6));
    else if (what == "refuse")
        refuseFilters();
}

void probe()
{
    const std::string what = action();
    if (what.rfind("unix:", 0) == 0)
        report(tryUnix(what.substr(5)));
    else if (what.rfind("udp:", 0) == 0)
        report(tryUdp(what.substr(4)));
    else if (what == "fork")
        report(tryFork());
    else if (what == "exec")
        report(tryExec());
    else if (what == "environment")
        report(desktopVariables());
}
} // namespace

extern "C" int sqlite3_open_v2(const char *filename, sqlite3 **db, int flags, const char *vfs)
{
    static bool probed = false;
    if (g_helper && !probed) {
        probed = true;
        probe();
    }
    return g_open ? g_open(filename, db, flags, vfs) : 1;
}
