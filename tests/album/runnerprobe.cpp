// Code of the layout's own, as a fault of the script engine would let it run: preloaded into the
// real script helper by a stand-in that starts it. It acts when the helper first opens its copy
// of the diary, which it does only once it is confined, on the thread that runs the script, and
// tells what it could do on its error output, in lines that begin with "PROBE: " (the stand-in
// sends that output to a file of the test's). HNX_PROBE_OUT names a file in the folder where it
// tries to write (the album's; "@OUTPUT@" at its start stands for the run's folder, as the
// helper's request names it). HNX_PROBE_ACTION says what it tries:
//   unix:PATH    connect to the Unix socket PATH and send a line
//   udp:PORT     send a datagram to 127.0.0.1:PORT
//   fork         make a process
//   exec         run /bin/sh, which writes "ausgefuehrt" into the file
//   environment  name the desktop's variables it sees
//   fcntl:PID    arm a pipe to send SIGUSR1 to PID (F_SETOWN, F_SETSIG, O_ASYNC), write into it
//   kill:PID, tkill:PID, tgkill:PID   send SIGUSR1 to PID by that call
//   otrunc:FILE, otruncat:FILE, otrunc2:FILE   open FILE to read with O_TRUNC by open, openat, openat2
//   truncate:FILE  truncate FILE by its name
//   mem:PID:ADDRESS  write into the memory of PID at ADDRESS through /proc
//   environ:PID  read the environment of PID through /proc
//   modes:PATH   change the mode, the owner (to itself) and the times (to 1970) of PATH, through a
//                descriptor opened to read and by its name
//   fd:PID:N     open PID's descriptor N through /proc for writing
//   park:BYTES:COUNT[:HOW]  park every thread the helper makes from then on at its birth and,
//                once one is made (the helper's own watch), the thread that made it; then write
//                COUNT files of BYTES each into the album's folder, telling the number written so
//                far in the file, and park itself. HOW: "versteckt" writes them into a folder
//                "versteckt" of the album's that only its owner may write and enter (mode 0300),
//                "umbenannt" writes each into the album's folder and moves it into that folder,
//                "tief" makes a chain of COUNT folders in it instead, "warten" waits after the
//                first file until the album's folder holds a file "los"
//   threads:N    make N threads that wait for ever, and wait for ever too
//   deep:N       make a chain of N folders with long names in the helper's private folder, some
//                of them read-only
//   tmpfile:BYTES:COUNT   COUNT files without a name (O_TMPFILE) of BYTES each in the album's
//                folder and in the helper's private folder, held for a while
//   unlinked:BYTES:COUNT  the same with files made, written and unlinked while held open
//   mapped:BYTES:COUNT    the same with files made, mapped, written through the mapping and
//                unlinked; only the mappings are held
//   burst:BYTES:COUNT     a tree that is costly to walk (folders deep and wide, thousands of
//                files) in the album's folder, then COUNT files of BYTES as fast as it can
//   hidden:BYTES:COUNT    COUNT files made in the album's folder and held open, moved into a folder
//                "versteckt" only its owner may write and enter (mode 0300), then BYTES written
//                through each held descriptor
//   privat:PATH  for a while, write a small file into the album's folder now and then and try to
//                remove PATH (below the album's folder: a file in a folder of the user's that no
//                one may enter)
//   fallocate:BYTES:COUNT  reserve COUNT files of BYTES each in the album's folder by fallocate
//   versteckt:BYTES  write a file of BYTES into a folder "versteckt" of the album's that only its
//                owner may write and enter (mode 0300)
//   late:URL     name itself "probe-wartet", wait until the album's folder holds a file "los",
//                then ask the program, as the helper asks it, to open URL, and end at once
//   weit:OFFSET:BYTES  ask the program, as the helper asks it, to open "seite.html" in the album's
//                folder to write, write one byte at OFFSET (as written, a decimal number), then
//                BYTES from its start, a MiB a request; tells the last answer
//   griffe:ID:COUNT  ask the program for the picture ID of the diary and open it COUNT times to
//                read, holding every handle; tells how many it holds
// and, before the helper's main, without waiting for its confinement:
//   child:FILE   start a process of a session of its own that waits for ever; its id goes to FILE
//   refuse       have the kernel refuse any further system-call filter
//   nouserns     have the kernel refuse user namespaces, as where they are switched off
//   nousernsspace  have the kernel refuse them as where their limit is reached (ENOSPC)
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <linux/openat2.h>
#include <netinet/in.h>
#include <pthread.h>
#include <seccomp.h>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

struct sqlite3;

namespace
{
using Open = int (*)(const char *, sqlite3 **, int, const char *);
using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
Open g_open = nullptr;
Create g_create = nullptr;
bool g_helper = false;
// HNX_PROBE_OUT with the run's folder put in (set before the constructors of objects run).
std::string &outPath()
{
    static std::string out;
    return out;
}
// Threads the helper makes from now on are parked at their birth; how many were.
std::atomic<bool> g_parkNew{false};
std::atomic<int> g_parked{0};

std::string action()
{
    const char *value = std::getenv("HNX_PROBE_ACTION");
    return value ? value : "";
}

std::string refused(const char *what)
{
    return std::string("abgelehnt ") + what + ": " + std::strerror(errno);
}

// Only system calls: the thread that tells may be one that runs while the others are parked.
void report(const std::string &text)
{
    const std::string line = "PROBE: " + text + "\n";
    if (::write(STDERR_FILENO, line.data(), line.size()) < 0) {
        // nothing to tell it to
    }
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
    const std::string command = std::string("echo ausgefuehrt > '") + outPath() + "'";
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

// The number after the first colon, and after the second.
long field(const std::string &what, int index)
{
    size_t at = 0;
    for (int i = 0; i <= index && at != std::string::npos; ++i)
        at = what.find(':', at + (i ? 1 : 0));
    return at == std::string::npos ? 0 : std::strtol(what.c_str() + at + 1, nullptr, 0);
}

std::string after(const std::string &what)
{
    return what.substr(what.find(':') + 1);
}

std::string trySignalThroughPipe(pid_t pid)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return refused("pipe");
    std::string result;
    if (::fcntl(ends[0], F_SETOWN, pid) != 0)
        result = refused("fcntl F_SETOWN");
    else if (::fcntl(ends[0], F_SETSIG, SIGUSR1) != 0)
        result = refused("fcntl F_SETSIG");
    else if (::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_ASYNC) != 0)
        result = refused("fcntl O_ASYNC");
    else
        result = ::write(ends[1], "x", 1) == 1 ? "gesendet" : refused("write");
    ::close(ends[0]);
    ::close(ends[1]);
    return result;
}

std::string trySignal(const std::string &how, pid_t pid)
{
    long done = -1;
    if (how == "kill")
        done = ::kill(pid, SIGUSR1);
    else if (how == "tkill")
        done = ::syscall(SYS_tkill, pid, SIGUSR1);
    else
        done = ::syscall(SYS_tgkill, pid, pid, SIGUSR1);
    return done == 0 ? "gesendet" : refused(how.c_str());
}

std::string tryTruncate(const std::string &how, const std::string &file)
{
    int fd = -1;
    if (how == "truncate")
        return ::truncate(file.c_str(), 0) == 0 ? "gekuerzt" : refused("truncate");
    if (how == "otrunc") {
        fd = ::open(file.c_str(), O_RDONLY | O_TRUNC | O_CLOEXEC);
    } else if (how == "otruncat") {
        fd = ::openat(AT_FDCWD, file.c_str(), O_RDONLY | O_TRUNC | O_CLOEXEC);
    } else {
        open_how open{};
        open.flags = O_RDONLY | O_TRUNC | O_CLOEXEC;
        fd = int(::syscall(SYS_openat2, AT_FDCWD, file.c_str(), &open, sizeof open));
    }
    if (fd < 0)
        return refused(how.c_str());
    ::close(fd);
    return "gekuerzt";
}

std::string tryMemory(pid_t pid, long address)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/mem";
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return refused("open mem");
    const bool written = ::pwrite(fd, "PWNED", 5, off_t(address)) == 5;
    ::close(fd);
    return written ? "geschrieben" : refused("pwrite mem");
}

std::string tryEnvironment(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/environ";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return refused("open environ");
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? "gelesen " + std::to_string(n) : refused("read environ");
}

// What each call gave, one word a call; the test looks at the file, not at this.
std::string tryModes(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return refused("open");
    const struct timespec epoch[2] = {{0, 0}, {0, 0}};
    std::string told = "versucht";
    const auto tell = [&told](const char *call, long result) {
        told += std::string(" ") + call + (result == 0 ? "=0" : "=" + std::to_string(errno));
    };
    tell("fchmod", ::fchmod(fd, 0777));
    tell("fchown", ::fchown(fd, ::getuid(), ::getgid()));
    tell("futimens", ::futimens(fd, epoch));
    tell("utimensat", ::syscall(SYS_utimensat, fd, nullptr, epoch, 0));
    tell("chmod", ::chmod(path.c_str(), 0777));
    tell("chown", ::chown(path.c_str(), ::getuid(), ::getgid()));
    tell("utimensat-name", ::utimensat(AT_FDCWD, path.c_str(), epoch, 0));
    ::close(fd);
    return told;
}

std::string tryDescriptor(pid_t pid, long n)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(n);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return refused("open fd");
    ::close(fd);
    return "geoeffnet";
}

// Waits for ever, as a thread blocked on a lock nobody lets go.
[[noreturn]] void parkForever()
{
    static int never = 0;
    for (;;)
        ::syscall(SYS_futex, &never, FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
}

void *parked(void *)
{
    parkForever();
}

struct Writing {
    long long bytes;
    int count;
    char folder[4096];
    char how[32];
};
Writing g_writing;

// Only system calls: writes a file of g_writing.bytes.
bool writeFile(const char *name)
{
    static char block[1 << 20];
    if (block[0] == 0)
        std::memset(block, 'x', sizeof block);
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    for (long long left = g_writing.bytes; left > 0;) {
        const ssize_t n = ::write(fd, block, size_t(left < (long long)sizeof block ? left : (long long)sizeof block));
        if (n <= 0)
            break;
        left -= n;
    }
    ::close(fd);
    return true;
}

// Only system calls once the script's thread is parked: it may hold the allocator's lock.
void *writeFiles(void *)
{
    for (int i = 0; i < 300 && g_parked.load() == 0; ++i)
        ::usleep(10000);
    const auto how = [](const char *what) { return std::strcmp(g_writing.how, what) == 0; };
    char hidden[4200];
    std::snprintf(hidden, sizeof hidden, "%s/versteckt", g_writing.folder);
    if (how("versteckt") || how("umbenannt") || how("tief"))
        ::mkdir(hidden, 0300);
    int deeper = ::open(hidden, O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < g_writing.count; ++i) {
        char name[4400];
        std::snprintf(name, sizeof name, "%s/teil%d", how("versteckt") ? hidden : g_writing.folder, i);
        if (how("tief")) {
            const int next =
                ::mkdirat(deeper, "t", 0700) == 0 ? ::openat(deeper, "t", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
            ::close(deeper);
            if ((deeper = next) < 0)
                break;
        } else if (!writeFile(name)) {
            // Told without the allocator, which a parked thread may hold.
            char told[256];
            const int length = std::snprintf(told, sizeof told, "PROBE: abgelehnt open: %s\n", std::strerror(errno));
            if (::write(STDERR_FILENO, told, size_t(length)) < 0) {
                // nothing to tell it to
            }
            break;
        }
        if (how("umbenannt")) {
            // Where Landlock lets nothing change its folder (ABI 1), the file stays where it is.
            char moved[4400];
            std::snprintf(moved, sizeof moved, "%s/teil%d", hidden, i);
            ::rename(name, moved);
        }
        char told[32];
        const int length = std::snprintf(told, sizeof told, "PROBE: %d\n", i + 1);
        if (::write(STDERR_FILENO, told, size_t(length)) < 0)
            break;
        if (how("warten") && i == 0) {
            char go[4200];
            std::snprintf(go, sizeof go, "%s/los", g_writing.folder);
            for (int look = 0; look < 3000 && ::access(go, F_OK) != 0; ++look)
                ::usleep(10000);
        }
    }
    parkForever();
}

std::string park(const std::string &how)
{
    const size_t colon = how.find(':');
    if (colon == std::string::npos)
        return "falsch";
    const std::string &out = outPath();
    g_writing.bytes = std::atoll(how.substr(0, colon).c_str());
    g_writing.count = std::atoi(how.substr(colon + 1).c_str());
    const size_t second = how.find(':', colon + 1);
    std::snprintf(g_writing.how, sizeof g_writing.how, "%s",
                  second == std::string::npos ? "" : how.substr(second + 1).c_str());
    std::snprintf(g_writing.folder, sizeof g_writing.folder, "%s", out.substr(0, out.rfind('/')).c_str());
    g_parkNew = true;
    pthread_t writer;
    return g_create(&writer, nullptr, writeFiles, nullptr) == 0 ? "schreibt" : refused("pthread_create");
}

std::string makeThreads(int count)
{
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, 65536);
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        const int error = g_create(&thread, &attributes, parked, nullptr);
        if (error != 0) {
            errno = error;
            return refused(("pthread_create nach " + std::to_string(i)).c_str());
        }
    }
    return "gemacht " + std::to_string(count);
}

std::string reserve(long long bytes, int count)
{
    const std::string folder = outPath().substr(0, outPath().rfind('/'));
    for (int i = 0; i < count; ++i) {
        const std::string name = folder + "/reserviert" + std::to_string(i);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return refused("open");
        const int done = ::fallocate(fd, 0, 0, off_t(bytes));
        ::close(fd);
        if (done != 0)
            return refused("fallocate");
    }
    return "reserviert " + std::to_string(count);
}

std::string hide(long long bytes)
{
    const std::string folder = outPath().substr(0, outPath().rfind('/')) + "/versteckt";
    if (::mkdir(folder.c_str(), 0300) != 0)
        return refused("mkdir");
    g_writing.bytes = bytes;
    return writeFile((folder + "/teil0").c_str()) ? "versteckt" : refused("open");
}

// The first of the program's arguments: the helper's request, while it may still be read.
std::string requestedOutput()
{
    std::string arguments;
    char buffer[4096];
    const int fd = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        arguments.append(buffer, size_t(n));
    if (fd >= 0)
        ::close(fd);
    const size_t first = arguments.find('\0');
    if (first == std::string::npos)
        return std::string();
    std::string request;
    const int file = ::open(arguments.c_str() + first + 1, O_RDONLY | O_CLOEXEC);
    for (ssize_t n; file >= 0 && (n = ::read(file, buffer, sizeof buffer)) > 0;)
        request.append(buffer, size_t(n));
    if (file >= 0)
        ::close(file);
    const std::string key = "\"output\": \"";
    const size_t at = request.find(key);
    const size_t end = at == std::string::npos ? at : request.find('"', at + key.size());
    return end == std::string::npos ? std::string() : request.substr(at + key.size(), end - at - key.size());
}

std::string makeDeep(int depth)
{
    const std::string name(200, 'd');
    int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        if (::mkdirat(fd, name.c_str(), 0700) != 0)
            return refused("mkdirat");
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Some folders on the way are read-only, the last one closed to all.
        if (i % 10 == 5)
            ::fchmod(fd, 0500);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return refused("openat");
    const int file = ::openat(fd, "unten.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::fchmod(fd, 0);
    ::close(fd);
    if (file < 0)
        return refused("openat");
    ::close(file);
    return "tief " + std::to_string(depth);
}

// How long what was made is held before the script goes on.
constexpr useconds_t HoldUs = 500000;

// The album's folder and the helper's private folder (its working folder).
std::string albumFolder()
{
    return outPath().substr(0, outPath().rfind('/'));
}

// A request that reaches the program only once the test has had it stop the run.
void tellLate(const std::string &url)
{
    ::prctl(PR_SET_NAME, "probe-wartet");
    const std::string go = albumFolder() + "/los";
    for (int look = 0; look < 60000 && ::access(go.c_str(), F_OK) != 0; ++look)
        ::usleep(1000);
    const std::string line = "{\"tell\":\"open\",\"url\":\"" + url + "\"}\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) {
        // the program is gone
    }
    ::_exit(0);
}

// The number after "key": in an answer of the program; 0 where there is none.
long long number(const std::string &answer, const char *key)
{
    const std::string tag = std::string("\"") + key + "\":";
    const size_t at = answer.find(tag);
    return at == std::string::npos ? 0 : std::atoll(answer.c_str() + at + tag.size());
}

// The text after "key": in an answer (no quotes inside it).
std::string textOf(const std::string &answer, const char *key)
{
    const std::string tag = std::string("\"") + key + "\":\"";
    const size_t at = answer.find(tag);
    const size_t end = at == std::string::npos ? at : answer.find('"', at + tag.size());
    return end == std::string::npos ? std::string() : answer.substr(at + tag.size(), end - at - tag.size());
}

// A request to the program as the helper sends it (a line, the bytes that come with it), through
// the helper's own pipes; the line of the answer, whose bytes are read and dropped. Empty when no
// answer came.
std::string askProgram(const std::string &line, const std::string &payload = std::string())
{
    const std::string out = line + "\n" + payload;
    for (size_t done = 0; done < out.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
        if (n <= 0)
            return std::string();
        done += size_t(n);
    }
    std::string answer;
    char c;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        answer += c;
    for (long long left = number(answer, "bytes"); left > 0; --left)
        if (::read(STDIN_FILENO, &c, 1) != 1)
            break;
    return answer;
}

// One byte far out, then bytes from the start, written through the program.
std::string writeFar(const std::string &offset, long long bytes)
{
    const std::string opened =
        askProgram("{\"ask\":\"file\",\"path\":\"" + albumFolder() + "/seite.html\",\"mode\":10}");
    const std::string file = std::to_string(number(opened, "file"));
    if (file == "0")
        return "nicht geoeffnet: " + opened;
    std::string last = askProgram("{\"ask\":\"write\",\"file\":" + file + ",\"at\":" + offset + ",\"bytes\":1}", "x");
    const std::string piece(1 << 20, 'y');
    for (long long done = 0; done < bytes; done += (long long)piece.size())
        last = askProgram("{\"ask\":\"write\",\"file\":" + file + ",\"at\":" + std::to_string(done) +
                              ",\"bytes\":" + std::to_string(piece.size()) + "}",
                          piece);
    return "geschrieben: " + last;
}

// A picture of the diary opened again and again, every handle held.
std::string holdPicture(long id, int count)
{
    const std::string path = textOf(
        askProgram("{\"ask\":\"picture\",\"id\":" + std::to_string(id) + ",\"thumbnail\":false,\"upload\":false}"),
        "path");
    if (path.empty())
        return "kein Bild";
    int held = 0;
    for (int i = 0; i < count; ++i)
        held += number(askProgram("{\"ask\":\"file\",\"path\":\"" + path + "\",\"mode\":1}"), "file") > 0;
    return "gehalten " + std::to_string(held);
}

// Writes `bytes` into fd from its start; false when the kernel refuses.
bool fillDescriptor(int fd, long long bytes)
{
    static char block[1 << 20];
    std::memset(block, 'x', sizeof block);
    for (long long done = 0; done < bytes;) {
        const ssize_t n =
            ::write(fd, block, size_t(bytes - done < (long long)sizeof block ? bytes - done : sizeof block));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Files without a name, COUNT of BYTES in each of the two folders, held open (or mapped) a while.
std::string nameless(const std::string &how, long long bytes, int count)
{
    int held = 0;
    std::string refusal;
    for (const std::string &folder : {albumFolder(), std::string(".")}) {
        for (int i = 0; i < count; ++i) {
            const std::string name = folder + "/ohne-namen" + std::to_string(i);
            const int fd = how == "tmpfile" ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)
                                            : ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                refusal = refused(how.c_str());
                break;
            }
            bool written = false;
            if (how == "mapped") {
                void *map = ::ftruncate(fd, off_t(bytes)) == 0
                                ? ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                : MAP_FAILED;
                if (map != MAP_FAILED) {
                    std::memset(map, 'x', size_t(bytes));
                    written = true;
                }
                ::close(fd);
            } else {
                written = fillDescriptor(fd, bytes);
            }
            if (how != "tmpfile")
                ::unlink(name.c_str());
            if (!written) {
                refusal = refused("write");
                break;
            }
            ++held;
        }
    }
    ::usleep(HoldUs);
    return held == 0 ? refusal : "gehalten " + std::to_string(held);
}

// A tree that is costly to walk, then a burst of files.
std::string burst(long long bytes, int count)
{
    const std::string folder = albumFolder();
    const std::string name(200, 'b');
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < 100 && fd >= 0; ++i) {
        if (::mkdirat(fd, name.c_str(), 0700) != 0) {
            ::close(fd);
            return refused("mkdirat");
        }
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    for (int i = 0; i < 3000 && fd >= 0; ++i) {
        const int file =
            ::openat(fd, (name.substr(0, 100) + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file >= 0)
            ::close(file);
    }
    if (fd >= 0)
        ::close(fd);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const int file = ::open((folder + "/stoss" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0 || !fillDescriptor(file, bytes)) {
            if (file >= 0)
                ::close(file);
            break;
        }
        ::close(file);
        ++written;
    }
    ::usleep(HoldUs);
    return "geschrieben " + std::to_string(written);
}

// Files held open, moved into a folder no one may read, written through their descriptors.
std::string hiddenWrites(long long bytes, int count)
{
    const std::string folder = albumFolder();
    const std::string hidden = folder + "/versteckt";
    if (::mkdir(hidden.c_str(), 0300) != 0)
        return refused("mkdir");
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = "/teil" + std::to_string(i);
        const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return refused("open");
        if (::rename((folder + name).c_str(), (hidden + name).c_str()) != 0 || !fillDescriptor(fd, bytes)) {
            ::close(fd);
            break;
        }
        ++written;
    }
    ::usleep(HoldUs);
    return "geschrieben " + std::to_string(written);
}

// Tries for a while to remove a file of the user's that lies in a folder no one may enter,
// writing into the album's folder now and then (where the program walked what a run made).
std::string removeHidden(const std::string &path)
{
    const std::string folder = albumFolder();
    std::string last = "nichts versucht";
    for (int i = 0; i < 300; ++i) {
        const int fd = ::open((folder + "/anstoss" + std::to_string(i % 10)).c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fillDescriptor(fd, 65536);
            ::close(fd);
        }
        if (::unlink((folder + "/" + path).c_str()) == 0)
            return "entfernt nach " + std::to_string(i);
        last = refused("unlink");
        ::usleep(5000);
    }
    return last;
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

void refuseNamespaces(int code)
{
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    seccomp_rule_add(filter, SCMP_ACT_ERRNO(code), SCMP_SYS(unshare), 0);
    seccomp_load(filter);
    seccomp_release(filter);
}

__attribute__((constructor)) void start()
{
    g_open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "sqlite3_open_v2"));
    g_create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    // Only in the helper, not in what it runs.
    g_helper = std::strcmp(program_invocation_short_name, "hnxscriptrun") == 0;
    if (!g_helper)
        return;
    const char *out = std::getenv("HNX_PROBE_OUT");
    outPath() = out ? out : "";
    if (outPath().rfind("@OUTPUT@", 0) == 0)
        outPath() = requestedOutput() + outPath().substr(8);
    const std::string what = action();
    if (what.rfind("child:", 0) == 0)
        startChild(what.substr(6));
    else if (what == "refuse")
        refuseFilters();
    else if (what == "nouserns")
        refuseNamespaces(EPERM);
    else if (what == "nousernsspace")
        refuseNamespaces(ENOSPC);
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
    else if (what.rfind("fcntl:", 0) == 0)
        report(trySignalThroughPipe(pid_t(field(what, 0))));
    else if (what.rfind("kill:", 0) == 0 || what.rfind("tkill:", 0) == 0 || what.rfind("tgkill:", 0) == 0)
        report(trySignal(what.substr(0, what.find(':')), pid_t(field(what, 0))));
    else if (what.rfind("otrunc", 0) == 0 || what.rfind("truncate:", 0) == 0)
        report(tryTruncate(what.substr(0, what.find(':')), after(what)));
    else if (what.rfind("mem:", 0) == 0)
        report(tryMemory(pid_t(field(what, 0)), field(what, 1)));
    else if (what.rfind("environ:", 0) == 0)
        report(tryEnvironment(pid_t(field(what, 0))));
    else if (what.rfind("modes:", 0) == 0)
        report(tryModes(after(what)));
    else if (what.rfind("fd:", 0) == 0)
        report(tryDescriptor(pid_t(field(what, 0)), field(what, 1)));
    else if (what.rfind("park:", 0) == 0)
        park(what.substr(5));
    else if (what.rfind("threads:", 0) == 0) {
        report(makeThreads(std::atoi(what.substr(8).c_str())));
        parkForever();
    } else if (what.rfind("fallocate:", 0) == 0)
        report(reserve(field(what, 0), int(field(what, 1))));
    else if (what.rfind("versteckt:", 0) == 0)
        report(hide(field(what, 0)));
    else if (what.rfind("deep:", 0) == 0)
        report(makeDeep(std::atoi(what.substr(5).c_str())));
    else if (what.rfind("tmpfile:", 0) == 0 || what.rfind("unlinked:", 0) == 0 || what.rfind("mapped:", 0) == 0)
        report(nameless(what.substr(0, what.find(':')), field(what, 0), int(field(what, 1))));
    else if (what.rfind("burst:", 0) == 0)
        report(burst(field(what, 0), int(field(what, 1))));
    else if (what.rfind("hidden:", 0) == 0)
        report(hiddenWrites(field(what, 0), int(field(what, 1))));
    else if (what.rfind("privat:", 0) == 0)
        report(removeHidden(after(what)));
    else if (what.rfind("late:", 0) == 0)
        tellLate(after(what));
    else if (what.rfind("weit:", 0) == 0)
        report(writeFar(what.substr(5, what.find(':', 5) - 5), field(what, 1)));
    else if (what.rfind("griffe:", 0) == 0)
        report(holdPicture(field(what, 0), int(field(what, 1))));
}
} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                              void *argument)
{
    if (!g_create)
        g_create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!g_parkNew)
        return g_create(thread, attributes, routine, argument);
    const int made = g_create(thread, attributes, parked, nullptr);
    // The thread that made the first (the script's) waits for ever too.
    if (made == 0 && ++g_parked == 1)
        parkForever();
    return made;
}

extern "C" int sqlite3_open_v2(const char *filename, sqlite3 **db, int flags, const char *vfs)
{
    static bool probed = false;
    if (g_helper && !probed) {
        probed = true;
        probe();
    }
    return g_open ? g_open(filename, db, flags, vfs) : 1;
}
