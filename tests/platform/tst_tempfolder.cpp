// The program's private folders: where they are made (the temporary folder is judged as every
// folder on a path is), which folders a start takes for leftovers of its own (only what it can
// prove it made, whatever else looks like it), and what removing them costs (one task in the
// background, counted in threads and descriptors). Some cases run this test program again as a
// child: a process that holds its folder (killed, it leaves the folder behind), makers of folders,
// a remover, and the real start of the program.

#include "cmfprintoutreport.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprogramchild.h"
#include "hnxtempfolder.h"
#include "hnxtempfolderjudge.h"
#include "hnxtest.h"
#include "ownnamespace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// What the child does: "hold", "make <count>", "leave <count>", "remove" or "start".
const char *const ChildVariable = "HNX_TEMPFOLDER_CHILD";
const char *const FindingsVariable = "HNX_TEMPFOLDER_FINDINGS";
// The start's limit of open files.
const char *const FilesVariable = "HNX_TEMPFOLDER_FILES";
// Where the started program writes a PDF of its new diary, when set.
const char *const PdfVariable = "HNX_TEMPFOLDER_PDF";
// Set: the started program has no rights over files beyond an ordinary user's.
const char *const NoPrivilegesVariable = "HNX_TEMPFOLDER_NOPRIVILEGES";

void nameProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
}

bool inputEnded()
{
    pollfd input{0, POLLIN, 0};
    char c;
    return ::poll(&input, 1, 0) > 0 && ::read(0, &c, 1) <= 0;
}

// --- the children ------------------------------------------------------------------------------

// Makes its process's folder, says where, and keeps it until its input ends.
int holdFolder()
{
    nameProgram();
    const HNXTempFolder &folder = HNXTempFolder::process();
    std::printf("%s\n", folder.isValid() ? QFile::encodeName(folder.path()).constData() : "invalid");
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

// Whether the folder's path still leads to the folder made, with the file written into it.
bool stillThere(const HNXTempFolder &folder)
{
    struct stat named;
    struct stat held;
    return ::stat(QFile::encodeName(folder.path()).constData(), &named) == 0 &&
           ::fstat(folder.descriptor(), &held) == 0 && named.st_ino == held.st_ino &&
           QFileInfo::exists(folder.filePath(QStringLiteral("Arbeit")));
}

// Makes a process's folder count times, each in a process of its own that ends without removing
// it (as a killed run does). With watch, each writes into its folder and looks after a while
// whether it is still there, the steps of the making drawn out so that a remover meets them, and
// every other one ends regularly. Prints how many folders were taken from their living process.
int makeFolders(int count, bool watch)
{
    nameProgram();
    int taken = 0;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid < 0)
            return 2;
        if (pid == 0) {
            if (!watch) {
                const bool made = HNXTempFolder::process().isValid();
                ::_exit(made ? 0 : 1);
            }
            HNXTempFolder::setMakingWatcher([](const QString &, const QString &) { ::usleep(20000); });
            const HNXTempFolder &folder = HNXTempFolder::process();
            QFile work(folder.filePath(QStringLiteral("Arbeit")));
            bool kept = folder.isValid() && work.open(QIODevice::WriteOnly) && work.write("x") == 1;
            work.close();
            ::usleep(20000);
            kept = kept && stillThere(folder);
            if (i % 2)
                ::_exit(kept ? 0 : 1);
            std::exit(kept ? 0 : 1);
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++taken;
    }
    std::printf("taken %d\n", taken);
    return 0;
}

// Looks for leftovers again and again until its input ends.
int removeAgain()
{
    nameProgram();
    int rounds = 0;
    while (!inputEnded()) {
        HNXTempFolder::removeLeftovers();
        HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard()));
        ++rounds;
        ::usleep(1000);
    }
    std::printf("rounds %d\n", rounds);
    return 0;
}

int entriesOf(const char *folder)
{
    DIR *dir = ::opendir(folder);
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent *entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ++count;
    ::closedir(dir);
    return count;
}

// The most threads and open descriptors the start had at once (the count's own taken off).
std::atomic<int> g_threads{0};
std::atomic<int> g_descriptors{0};

void reportAndQuit(HNXMainWindow *window)
{
    const bool done = HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard(60000)));
    // A PDF of the new diary's report, where there is a diary to print.
    QString pdf = QStringLiteral("none");
    if (qEnvironmentVariableIsSet(PdfVariable) && currentDocument && currentDocument->isValid()) {
        CMfPrintoutReport report(nullptr, {1});
        const QString file = qEnvironmentVariable(PdfVariable);
        report.print(CMfPrintoutReport::PrintToPdfFile, file, false, QString());
        QFile written(file);
        pdf = report.lastRunSucceeded() && written.open(QIODevice::ReadOnly) && written.read(4) == "%PDF"
                  ? QStringLiteral("written")
                  : QStringLiteral("failed");
    }
    QFile out(qEnvironmentVariable(FindingsVariable));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write the child's findings");
    QTextStream s(&out);
    s << "done\t" << (done ? "yes" : "no") << '\n';
    s << "threads\t" << g_threads.load() << '\n';
    s << "descriptors\t" << g_descriptors.load() << '\n';
    QStringList said = hnxtest::programMessages();
    for (QString &message : said)
        message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s << "messages\t" << said.join(QLatin1Char('|')) << '\n';
    s << "pdf\t" << pdf << '\n';
    s << "base\t" << HNXTempFolder::base() << '\n';
    s << "left\t"
      << QDir(QDir::tempPath())
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
             .join(QLatin1Char('|'))
      << '\n';
    out.close();
    window->close();
}

// Takes from root the rights to pass over the modes of files, for the process's life: it then
// meets the folders' modes as an ordinary user does.
void dropFilePrivileges()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        data[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        qFatal("cannot give up the rights over files");
}

// The real start, with its threads and descriptors counted from the first moment on.
int startAndCount(char *program)
{
    if (qEnvironmentVariableIsSet(NoPrivilegesVariable))
        dropFilePrivileges();
    if (qEnvironmentVariableIsSet(FilesVariable)) {
        rlimit files;
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = rlim_t(qEnvironmentVariableIntValue(FilesVariable));
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0)
            qFatal("cannot set the limit of open files");
    }
    std::atomic<bool> stop{false};
    std::thread counter([&stop] {
        while (!stop) {
            g_threads = std::max(g_threads.load(), entriesOf("/proc/self/task") - 1);
            g_descriptors = std::max(g_descriptors.load(), entriesOf("/proc/self/fd") - 1);
            ::usleep(500);
        }
    });
    const int result = hnxtest::runProgram(program, reportAndQuit);
    stop = true;
    counter.join();
    return result;
}

int runAsChild(char *program)
{
    const QStringList what = qEnvironmentVariable(ChildVariable).split(QLatin1Char(' '));
    if (what.first() == QLatin1String("hold"))
        return holdFolder();
    if (what.first() == QLatin1String("make") || what.first() == QLatin1String("leave"))
        return makeFolders(what.value(1).toInt(), what.first() == QLatin1String("make"));
    if (what.first() == QLatin1String("remove"))
        return removeAgain();
    return startAndCount(program);
}

// --- the test ----------------------------------------------------------------------------------

// Sets TMPDIR for as long as it lives.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &path) : m_former(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder()
    {
        if (m_former.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_former);
    }

private:
    QByteArray m_former;
};

// A child of this program in one of its modes, with TMPDIR at temp.
class Child
{
public:
    Child(const QString &mode, const QString &temp)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), mode);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // The first line it printed.
    QString firstLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(int(hnxtest::hangGuard()))) {
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    // Ends its input and waits for it; what it printed.
    QString finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(int(hnxtest::hangGuard(60000)));
        return QString::fromLocal8Bit(m_process.readAllStandardOutput()).trimmed();
    }
    // Kills it, as a crash or the user would.
    bool kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        return m_process.waitForFinished(int(hnxtest::hangGuard()));
    }

private:
    QProcess m_process;
};

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool setTime(const QString &path, qint64 seconds)
{
    const struct timeval times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    return ::lutimes(QFile::encodeName(path).constData(), times) == 0;
}

// Runs a command as the user 65534 (which takes root).
bool asOtherUser(const QStringList &command)
{
    return QProcess::execute(QStringLiteral("setpriv"),
                             QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                         QStringLiteral("--clear-groups")} +
                                 command) == 0;
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/temp");
}

// The findings of the real start in a child, with TMPDIR at temp (and files as its limit of open
// files, when not 0), and what more the environment given says.
QMap<QString, QString> startProgram(const QString &temp, int files = 0,
                                    const QProcessEnvironment &more = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(more);
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("start"));
    environment.insert(QStringLiteral("TMPDIR"), temp);
    if (files)
        environment.insert(QString::fromLatin1(FilesVariable), QString::number(files));
    const hnxtest::ChildRun run = hnxtest::runChild(FindingsVariable, environment, int(hnxtest::hangGuard(120000)));
    QMap<QString, QString> found;
    for (const QString &line : run.lines)
        found.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    if (!run.finished || found.value(QStringLiteral("done")) != QLatin1String("yes"))
        found.insert(QStringLiteral("failed"), run.output);
    return found;
}
} // namespace

class TestTempFolder : public QObject
{
    Q_OBJECT

    // Leaves count folders in temp as killed runs leave theirs: a hundred from killed processes,
    // the rest copies of one of them, each with its owner file saying what that one's says of it.
    static bool leaveMany(const QString &temp, int count)
    {
        Child leaver(QStringLiteral("leave 100"), temp);
        if (leaver.finish() != QLatin1String("taken 0"))
            return false;
        const QStringList made = namesIn(temp);
        if (made.size() != 100)
            return false;
        const QString model = made.first();
        const QByteArray owner = readFile(temp + QLatin1Char('/') + model + QStringLiteral("/.owner"));
        if (!owner.contains(model.toUtf8()))
            return false;
        for (int i = 0; i < count - 100; ++i) {
            const QString name = QStringLiteral("merkfolio-%1").arg(i, 6, 36, QLatin1Char('0'));
            const QString folder = temp + QLatin1Char('/') + name;
            if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0 ||
                !writeFile(folder + QStringLiteral("/.owner"),
                           QByteArray(owner).replace(model.toUtf8(), name.toUtf8())) ||
                ::chmod(QFile::encodeName(folder + QStringLiteral("/.owner")).constData(), 0600) != 0 ||
                !writeFile(folder + QStringLiteral("/Seite-1.pic"), "Seite"))
                return false;
        }
        return true;
    }

private slots:
    // The temporary folder in force is where the program's folder goes only when it is fit for
    // private files; otherwise the folder goes to the user's cache folder and nothing of the
    // program's appears in the temporary folder.
    void temporaryFolderJudged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("the user's own, private") << "private" << true;
        QTest::newRow("open to all, with the sticky bit") << "sticky" << true;
        QTest::newRow("reached through the user's own link in a private folder") << "own link" << true;
        QTest::newRow("open to all, without the sticky bit") << "open" << false;
        QTest::newRow("open to its group, without the sticky bit") << "group" << false;
        QTest::newRow("another user's") << "theirs" << false;
        QTest::newRow("reached through another user's link") << "their link" << false;
    }
    void temporaryFolderJudged()
    {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        if (kind.startsWith(QLatin1String("their")) && !hnxtest::secondUserAvailable())
            return;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(folder));
        const QByteArray name = QFile::encodeName(folder);
        const mode_t modes[] = {0700, 01777, 0777, 0770};
        const QStringList kinds{QStringLiteral("private"), QStringLiteral("sticky"), QStringLiteral("open"),
                                QStringLiteral("group")};
        QCOMPARE(::chmod(name.constData(), kinds.contains(kind) ? modes[kinds.indexOf(kind)] : 0700), 0);
        if (kind == QLatin1String("theirs"))
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        QString temp = folder;
        if (kind.endsWith(QLatin1String("link"))) {
            temp = dir.filePath(QStringLiteral("weg"));
            QVERIFY(QFile::link(folder, temp));
            if (kind == QLatin1String("their link"))
                QCOMPARE(::lchown(QFile::encodeName(temp).constData(), 65534, 65534), 0);
        }
        const TemporaryFolder temporary(temp);
        QCOMPARE(HNXTempFolder::base(), used ? temp : cacheFolder());
        const HNXTempFolder &own = HNXTempFolder::process();
        QVERIFY2(own.isValid(), qPrintable(own.errorString()));
        QVERIFY2(own.path().startsWith((used ? temp : cacheFolder()) + QStringLiteral("/merkfolio-")),
                 qPrintable(own.path()));
        const HNXTempFolder inside(QStringLiteral("probe-"));
        QVERIFY(inside.isValid());
        QCOMPARE(QFileInfo(inside.path()).absolutePath(), own.path());
        QCOMPARE(namesIn(folder).size(), used ? 1 : 0);
    }

    // Another user renames a folder of the user's in a temporary folder open to all without the
    // sticky bit to a name of the program's, with a file in it, from before the system started:
    // the user's next start leaves it as it is, and puts nothing of its own there.
    void folderRenamedByAnotherUserStays_data()
    {
        QTest::addColumn<QString>("renamed");
        QTest::newRow("a process's folder's name") << "merkfolio-Fotos1";
        QTest::newRow("a script run's folder's name") << "hnxscriptrun-Plaene";
    }
    void folderRenamedByAnotherUserStays()
    {
        QFETCH(QString, renamed);
        if (!hnxtest::secondUserAvailable())
            return;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString temp = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(temp));
        QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 0777), 0);
        const QString plans = temp + QStringLiteral("/Plaene");
        QVERIFY(QDir().mkdir(plans));
        QCOMPARE(::chmod(QFile::encodeName(plans).constData(), 0700), 0);
        QVERIFY(writeFile(plans + QStringLiteral("/Plan.pdf"), "Plan"));
        QVERIFY(setTime(plans, hnxtest::systemStart() - 3600));
        const QString target = temp + QLatin1Char('/') + renamed;
        QVERIFY(asOtherUser({QStringLiteral("mv"), plans, target}));

        const QMap<QString, QString> found = startProgram(temp);
        QVERIFY2(!found.contains(QStringLiteral("failed")), qPrintable(found.value(QStringLiteral("failed"))));
        QCOMPARE(found.value(QStringLiteral("left")), renamed);
        QCOMPARE(namesIn(temp), QStringList{renamed});
        QCOMPARE(readFile(target + QStringLiteral("/Plan.pdf")), QByteArray("Plan"));
    }

    // Only a folder the program can prove it made, whose process is gone, is removed: not one
    // that merely has the name of the program's folders (in another letter case, Qt's default
    // name of the program's temporary folders, the user's own), nor one without an owner file
    // that names it, whatever its age, nor the folder of a process that lives, nor a link, nor
    // one whose record of what its run staged elsewhere cannot be read (that would stay for good).
    void onlyProvedLeftoversGo_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("goes");
        QTest::newRow("a killed run's folder") << "killed" << true;
        QTest::newRow("a running instance's folder") << "running" << false;
        QTest::newRow("Qt's default name of the program's temporary folders, empty") << "Merkfolio-ABCDEF" << false;
        QTest::newRow("the name in capitals, with a file") << "MERKFOLIO-OLDOLD" << false;
        QTest::newRow("the user's own folder of such a name") << "merkfolio-Export" << false;
        QTest::newRow("no owner file, with a file") << "merkfolio-Ohne12" << false;
        QTest::newRow("no owner file, empty") << "merkfolio-Leer12" << false;
        QTest::newRow("an empty owner file (an earlier version's)") << "merkfolio-Alt123" << false;
        QTest::newRow("a killed run's folder whose record of what it staged cannot be read")
            << "killed, record unreadable" << false;
        QTest::newRow("a killed run's folder renamed") << "killed, renamed" << false;
        QTest::newRow("a killed run's folder renamed to capitals, its owner file naming that name")
            << "killed, in capitals" << false;
        QTest::newRow("a killed run's folder opened to its group (mode 0750)") << "killed, 0750" << false;
        QTest::newRow("a link to a killed run's folder") << "link" << false;
    }
    void onlyProvedLeftoversGo()
    {
        QFETCH(QString, planted);
        QFETCH(bool, goes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString temp = dir.filePath(QStringLiteral("tmp"));
        const QString elsewhere = dir.filePath(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkdir(temp) && QDir().mkdir(elsewhere));
        std::unique_ptr<Child> running;
        QString folder;
        if (planted == QLatin1String("running") || planted.startsWith(QLatin1String("killed")) ||
            planted == QLatin1String("link")) {
            running =
                std::make_unique<Child>(QStringLiteral("hold"), planted == QLatin1String("link") ? elsewhere : temp);
            folder = running->firstLine();
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            QVERIFY(writeFile(folder + QStringLiteral("/Bericht.pdf"), "PDF"));
            if (planted != QLatin1String("running"))
                QVERIFY(running->kill());
            if (planted == QLatin1String("killed, renamed")) {
                const QString renamed = temp + QStringLiteral("/merkfolio-Neu123");
                QVERIFY(QFile::rename(folder, renamed));
                folder = renamed;
            } else if (planted == QLatin1String("killed, in capitals")) {
                // Proved in every way but the letter case of its name: the owner file names it so.
                const QString name = QFileInfo(folder).fileName();
                const QString renamed = temp + QLatin1Char('/') + HNXTempFolder::programPrefix().toUpper() +
                                        name.mid(HNXTempFolder::programPrefix().size());
                QVERIFY(QFile::rename(folder, renamed));
                QFile owner(renamed + QStringLiteral("/.owner"));
                QVERIFY(owner.open(QIODevice::ReadWrite));
                QByteArray text = owner.readAll();
                QVERIFY(text.contains(name.toUtf8()));
                text.replace(name.toUtf8(), QFileInfo(renamed).fileName().toUtf8());
                QVERIFY(owner.resize(0) && owner.seek(0) && owner.write(text) == text.size());
                owner.close();
                folder = renamed;
            } else if (planted == QLatin1String("killed, 0750")) {
                QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0750), 0);
            } else if (planted == QLatin1String("link")) {
                QVERIFY(QFile::link(folder, temp + QLatin1Char('/') + QFileInfo(folder).fileName()));
            } else if (planted == QLatin1String("killed, record unreadable")) {
                // No file to read where the record should be: what the run staged cannot be told.
                QVERIFY(QDir().mkdir(folder + QLatin1Char('/') + QLatin1String(HNXStagingRecord::FileName)));
            }
        } else {
            folder = temp + QLatin1Char('/') + planted;
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
            if (planted == QLatin1String("merkfolio-Alt123")) {
                QVERIFY(writeFile(folder + QStringLiteral("/.owner"), QByteArray()));
                QCOMPARE(::chmod(QFile::encodeName(folder + QStringLiteral("/.owner")).constData(), 0600), 0);
            }
            if (!planted.contains(QLatin1String("ABCDEF")) && !planted.contains(QLatin1String("Leer")))
                QVERIFY(writeFile(folder + QStringLiteral("/Bericht.pdf"), "PDF"));
            // Unchanged since before the system started.
            QVERIFY(setTime(folder, hnxtest::systemStart() - 3600));
        }
        const QStringList before = namesIn(temp);

        const TemporaryFolder temporary(temp);
        HNXTempFolder::removeLeftovers();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        QStringList expected = before;
        if (goes)
            expected.removeAll(QFileInfo(folder).fileName());
        QCOMPARE(namesIn(temp), expected);
        if (!goes && QFileInfo::exists(folder + QStringLiteral("/Bericht.pdf")))
            QCOMPARE(readFile(folder + QStringLiteral("/Bericht.pdf")), QByteArray("PDF"));
        if (planted == QLatin1String("link"))
            QVERIFY(QFileInfo(folder).isDir());
    }

    // Two processes make folders, each looking after a while whether its folder is still there,
    // while a third looks for leftovers again and again: no living process's folder is taken,
    // and what the makers left behind is gone afterwards.
    void liveFolderNeverTakenForDead()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        Child remover(QStringLiteral("remove"), temp.path());
        Child first(QStringLiteral("make 60"), temp.path());
        Child second(QStringLiteral("make 60"), temp.path());
        QCOMPARE(first.finish(), QStringLiteral("taken 0"));
        QCOMPARE(second.finish(), QStringLiteral("taken 0"));
        QVERIFY(remover.finish().startsWith(QStringLiteral("rounds ")));

        const TemporaryFolder temporary(temp.path());
        HNXTempFolder::removeLeftovers();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        QCOMPARE(namesIn(temp.path()), QStringList());
    }

    // The start hands the search for leftovers over to the background task at once: where to
    // look is judged by that task too, never on the thread that asks for it.
    void removalJudgesNothingOnTheCallingThread()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        Child killed(QStringLiteral("hold"), temp.path());
        const QString dead = killed.firstLine();
        QVERIFY(killed.kill());
        QVERIFY(QFileInfo(dead).isDir());
        std::atomic<int> here{0};
        std::atomic<int> apart{0};
        const std::thread::id caller = std::this_thread::get_id();
        HNXTempFolder::setFolderJudge([&](const QString &folder, bool make, QString *why) {
            ++(std::this_thread::get_id() == caller ? here : apart);
            return HNXTempFolderJudge::judge(folder, make, why);
        });
        const auto restore = qScopeGuard([] { HNXTempFolder::setFolderJudge(&HNXTempFolderJudge::judge); });
        const TemporaryFolder temporary(temp.path());
        HNXTempFolder::removeLeftovers();
        const int judgedHere = here.load();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        QCOMPARE(judgedHere, 0);
        QVERIFY(apart.load() > 0);
        QVERIFY(!QFileInfo::exists(dead));
    }

    // The real start, in a temporary folder that holds a killed run's folder, a running
    // instance's and one that only has the program's name: once the window is up and the
    // background task done, the killed run's folder is gone and the others stay.
    void startRemovesWhatKilledRunsLeft()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        Child killed(QStringLiteral("hold"), temp.path());
        const QString dead = QFileInfo(killed.firstLine()).fileName();
        QVERIFY(killed.kill());
        Child running(QStringLiteral("hold"), temp.path());
        const QString live = QFileInfo(running.firstLine()).fileName();
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("Merkfolio-ABCDEF")));
        QVERIFY(dead.startsWith(QStringLiteral("merkfolio-")) && live.startsWith(QStringLiteral("merkfolio-")));

        const QMap<QString, QString> found = startProgram(temp.path());
        QVERIFY2(!found.contains(QStringLiteral("failed")), qPrintable(found.value(QStringLiteral("failed"))));
        const QStringList left = found.value(QStringLiteral("left")).split(QLatin1Char('|'));
        QVERIFY2(!left.contains(dead), qPrintable(left.join(' ')));
        QVERIFY2(left.contains(live) && left.contains(QStringLiteral("Merkfolio-ABCDEF")), qPrintable(left.join(' ')));
        running.finish();
    }

    void unfitTemporaryFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cacheToo"); // the cache's folder cannot be used either
        QTest::newRow("the system's, mode 0755") << "system's" << false;
        QTest::newRow("the user's own, mode 0500") << "read-only" << false;
        QTest::newRow("on a full disk") << "full" << false;
        QTest::newRow("the user's own, mode 0500, and the cache's folder too") << "read-only" << true;
    }

    // A temporary folder the user may not make files in, or one on a full disk, is no place for
    // the program's private files: the start and a PDF use the private folder in the user's cache
    // folder, and no box comes. Where that folder cannot be used either, the start says why in
    // one box, naming both folders and the reasons.
    void unfitTemporaryFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cacheToo);
        if (kind == QLatin1String("full") && !hnxtest::inOwnMountNamespace())
            return;
        // Root may make files in a folder of its own whatever its mode says to others.
        if (kind == QLatin1String("system's") && hnxtest::runsAsRoot()) {
            qInfo("checked as an ordinary user (tools/test-unprivileged.sh)");
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString temp = dir.filePath(QStringLiteral("tmp"));
        std::unique_ptr<TestMount> disk;
        if (kind == QLatin1String("system's")) {
            temp = QDir::rootPath();
        } else {
            QVERIFY(QDir().mkdir(temp));
            if (kind == QLatin1String("full")) {
                disk = std::make_unique<TestMount>(TestMount::SmallDisk, temp, QStringLiteral("2m"));
                QVERIFY2(disk->isMounted(), qPrintable(disk->error()));
                QFile filler(temp + QStringLiteral("/voll"));
                QVERIFY(filler.open(QIODevice::WriteOnly));
                const QByteArray block(64 * 1024, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            } else {
                QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 0500), 0);
            }
        }
        QProcessEnvironment more;
        more.insert(QString::fromLatin1(NoPrivilegesVariable), QStringLiteral("1"));
        more.insert(QString::fromLatin1(PdfVariable), dir.filePath(QStringLiteral("Bericht.pdf")));
        const QString cacheHome = dir.filePath(QStringLiteral("cache"));
        if (cacheToo) {
            QVERIFY(QDir().mkdir(cacheHome));
            QCOMPARE(::chmod(QFile::encodeName(cacheHome).constData(), 0500), 0);
            more.insert(QString::fromLatin1(hnxtest::ChildCacheVariable), cacheHome);
        }
        const QMap<QString, QString> found = startProgram(temp, 0, more);
        ::chmod(QFile::encodeName(temp).constData(), 0700);
        ::chmod(QFile::encodeName(cacheHome).constData(), 0700);
        QVERIFY2(!found.contains(QStringLiteral("failed")), qPrintable(found.value(QStringLiteral("failed"))));
        const QStringList messages =
            found.value(QStringLiteral("messages")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (!cacheToo) {
            QCOMPARE(messages, QStringList());
            // The private folder in the child's cache folder.
            QVERIFY2(found.value(QStringLiteral("base")).contains(QStringLiteral("/.cache/")) &&
                         found.value(QStringLiteral("base")).endsWith(QStringLiteral("/temp")),
                     qPrintable(found.value(QStringLiteral("base"))));
            QCOMPARE(found.value(QStringLiteral("pdf")), QStringLiteral("written"));
            return;
        }
        QCOMPARE(messages.size(), 1);
        const QString box = messages.first();
        QVERIFY2(box.contains(QDir::toNativeSeparators(temp)) &&
                     box.contains(QStringLiteral("Sie dürfen darin keine "
                                                 "Dateien anlegen.")) &&
                     box.contains(QDir::toNativeSeparators(cacheHome)),
                 qPrintable(box));
    }

    // Many leftovers at Debian's 1,024 open files: the start has as many threads as without
    // any, and a few descriptors more, and every leftover is gone once the background task is
    // done.
    void manyLeftoversAtFewDescriptors_data()
    {
        QTest::addColumn<int>("leftovers");
        QTest::newRow("2,000") << 2000;
        QTest::newRow("20,000") << 20000;
    }
    void manyLeftoversAtFewDescriptors()
    {
        QFETCH(int, leftovers);
        QTemporaryDir none;
        QVERIFY(none.isValid());
        const QMap<QString, QString> alone = startProgram(none.path(), 1024);
        QVERIFY2(!alone.contains(QStringLiteral("failed")), qPrintable(alone.value(QStringLiteral("failed"))));

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(leaveMany(temp.path(), leftovers));
        QCOMPARE(namesIn(temp.path()).filter(QStringLiteral("merkfolio-")).size(), leftovers);

        const QMap<QString, QString> found = startProgram(temp.path(), 1024);
        QVERIFY2(!found.contains(QStringLiteral("failed")), qPrintable(found.value(QStringLiteral("failed"))));
        const int threads = found.value(QStringLiteral("threads")).toInt();
        const int descriptors = found.value(QStringLiteral("descriptors")).toInt();
        QVERIFY2(threads <= alone.value(QStringLiteral("threads")).toInt() + 1,
                 qPrintable(QStringLiteral("%1 threads, %2 without leftovers")
                                .arg(threads)
                                .arg(alone.value(QStringLiteral("threads")))));
        QVERIFY2(descriptors <= alone.value(QStringLiteral("descriptors")).toInt() + 40,
                 qPrintable(QStringLiteral("%1 descriptors, %2 without leftovers")
                                .arg(descriptors)
                                .arg(alone.value(QStringLiteral("descriptors")))));
        // The start's own folder, which lives while it looks.
        QCOMPARE(
            found.value(QStringLiteral("left")).split(QLatin1Char('|')).filter(QStringLiteral("merkfolio-")).size(), 1);
        QCOMPARE(namesIn(temp.path()), QStringList());
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runAsChild(argv[0]);
    hnxtest::prepareEnvironment();
    QApplication app(argc, argv);
    TestTempFolder tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tempfolder.moc"
