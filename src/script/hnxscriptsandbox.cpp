#include "hnxscriptsandbox.h"

#include "hnxlandlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <atomic>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{
// Test seams, read in the helper only.
constexpr char NoLandlockVariable[] = "HNX_SCRIPTRUN_TEST_NO_LANDLOCK";
constexpr char NoPathChecksVariable[] = "HNX_SCRIPTRUN_TEST_NO_PATH_CHECKS";
constexpr char NoOpenat2Variable[] = "HNX_SCRIPTRUN_TEST_NO_OPENAT2";

// What the helper may write to its error output in all.
constexpr qint64 MaxMessageBytes = 64 << 10;
std::atomic<qint64> g_messageBytes{0};
std::atomic<qint64> g_leftOut{0};

void writeError(const QByteArray &text)
{
    qint64 done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.constData() + done, size_t(text.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void boundedHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit().left(4096) + '\n';
    if (g_messageBytes.fetch_add(text.size()) + text.size() > MaxMessageBytes) {
        if (g_leftOut.fetch_add(1) == 0)
            writeError("hnxscriptrun: further messages are left out\n");
    } else {
        writeError(text);
    }
    if (type == QtFatalMsg)
        ::abort();
}
} // namespace

bool HNXScriptSandbox::switchedOff()
{
    return qEnvironmentVariableIntValue(NoLandlockVariable) == 1;
}

bool HNXScriptSandbox::pathChecksSwitchedOff()
{
    return qEnvironmentVariableIntValue(NoPathChecksVariable) == 1;
}

bool HNXScriptSandbox::openat2SwitchedOff()
{
    return qEnvironmentVariableIntValue(NoOpenat2Variable) == 1;
}

bool HNXScriptSandbox::confine(const QStringList &readable, const QStringList &writable, QString *note)
{
    note->clear();
    HNXLandlock landlock;
    // The program's own folders: its programs and the data folders beside them.
    const QString program = QCoreApplication::applicationDirPath();
    landlock.allowRead(program);
    for (const char *sibling : {"Scripts", "Translations", "Dictionaries", "Help", "NCreport", "reports", "lib"})
        landlock.allowRead(QDir::cleanPath(program + QStringLiteral("/../") + QLatin1String(sibling)));
    // The system's libraries, Qt's plugins, the fonts and their configuration.
    for (const char *system : {"/usr", "/lib", "/lib64", "/lib32", "/etc/fonts", "/etc/ld.so.cache", "/etc/localtime",
                               "/var/cache/fontconfig", "/dev/urandom"})
        landlock.allowRead(QLatin1String(system));
    landlock.allowRead(QLibraryInfo::location(QLibraryInfo::PluginsPath));
    landlock.allowRead(QLibraryInfo::location(QLibraryInfo::LibrariesPath));
    for (const QString &path : QCoreApplication::libraryPaths())
        landlock.allowRead(path);
    landlock.allowWriteFile(QStringLiteral("/dev/null"));
    // The script engine's collector finds the main thread's stack through the C library, which
    // reads it from the first file; the script's watch reads the helper's memory from the second.
    // The rest of /proc stays out of reach.
    landlock.allowRead(QStringLiteral("/proc/self/maps"));
    landlock.allowRead(QStringLiteral("/proc/self/statm"));
    for (const QString &path : readable)
        landlock.allowRead(path);
    for (const QString &folder : writable)
        landlock.allowReadWrite(folder);
    if (switchedOff()) {
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        return false;
    }
    return landlock.restrictSelf(note);
}

void HNXScriptSandbox::boundMessages()
{
    qInstallMessageHandler(boundedHandler);
}

void HNXScriptSandbox::endMessages()
{
    const qint64 leftOut = g_leftOut.load();
    if (leftOut > 0)
        writeError(QByteArray("hnxscriptrun: ") + QByteArray::number(leftOut) + " messages left out\n");
}
