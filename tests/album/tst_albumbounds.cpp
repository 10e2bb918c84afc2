#include "albumtestcase.h"
#include "hnxdocument.h"
#include "hnxlandlock.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxscriptbuiltins.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptenv.h"
#include "hnxscriptrunbounds.h"
#include "hnxscriptrunfiles.h"
#include "hnxscriptrunnerwatch.h"
#include "hnxscriptwatch.h"
#include "hnxsettingkeys.h"
#include "hnxstagingrecord.h"
#include "hnxtempfolder.h"
#include "hnxtest.h"
#include "ownnamespace.h"
#include "reportfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace
{
// Set in the environment of this test program started again as a program that runs a layout of
// the user's own: the diary, the layout and the album's folder, one a line, and where given the
// run's bound of bytes in MB, after which the program ends as soon as a box comes.
constexpr char OwnLayoutChild[] = "HNX_ALBUM_OWN_LAYOUT_CHILD";

// The script helpers running now whose command line contains marker (their private folder lies
// in a temporary folder of the test's own).
QList<qint64> runners(const QString &marker)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        if (comm.readAll().trimmed() == "hnxscriptrun" &&
            QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' ')).contains(marker))
            found << pid;
    }
    return found;
}

// Whether the helper holds its copy of the diary open (it runs the script then).
bool holdsDiaryCopy(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        const QByteArray path(target, int(qMax(ssize_t(0), n)));
        if (path.contains("/hnxscriptrun-") && path.endsWith("/diary.mf2"))
            return true;
    }
    return false;
}

// Every file this process writes ends at `bytes` while the object lives, as on a full disk.
class FileSizeBound
{
public:
    explicit FileSizeBound(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        m_held = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        struct rlimit cut = m_before;
        cut.rlim_cur = qMin(bytes, m_before.rlim_max);
        m_held = m_held && ::setrlimit(RLIMIT_FSIZE, &cut) == 0;
    }
    ~FileSizeBound()
    {
        if (m_held)
            ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeBound(const FileSizeBound &) = delete;
    FileSizeBound &operator=(const FileSizeBound &) = delete;
    bool held() const { return m_held; }

private:
    struct rlimit m_before = {};
    sighandler_t m_signal;
    bool m_held = false;
};

// The bytes free for anyone on the file system of path; -1 when it cannot be told.
qint64 freeBytes(const QString &path)
{
    struct statvfs fs;
    return ::statvfs(QFile::encodeName(path).constData(), &fs) == 0 ? qint64(fs.f_bavail) * qint64(fs.f_frsize) : -1;
}

// The least free space seen on a file system while the object lives, looked at every millisecond.
class FreeSpaceLow
{
public:
    explicit FreeSpaceLow(const QString &path) : m_least(freeBytes(path))
    {
        m_thread = std::thread([this, path] {
            while (!m_stop) {
                const qint64 now = freeBytes(path);
                if (now >= 0 && now < m_least)
                    m_least = now;
                ::usleep(1000);
            }
        });
    }
    ~FreeSpaceLow() { stop(); }
    FreeSpaceLow(const FreeSpaceLow &) = delete;
    FreeSpaceLow &operator=(const FreeSpaceLow &) = delete;
    qint64 stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_least;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_least;
    std::thread m_thread;
};

// Landlock ABI 0 (none, a root of its own), 2 (of Debian 12's kernel) and the kernel's own.
QList<int> someAbis()
{
    QList<int> abis{0};
    for (const int abi : {2, HNXLandlock::abiVersion()})
        if (abi <= HNXLandlock::abiVersion() && !abis.contains(abi))
            abis << abi;
    return abis;
}

// A chain of `depth` folders with long names below `folder` (its path longer than a path may be),
// some of them read-only, with a file at its end.
bool makeDeepTree(const QString &folder, int depth)
{
    const QByteArray name(200, 'd');
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        const int next = ::mkdirat(fd, name.constData(), 0700) == 0
                             ? ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                             : -1;
        // Some folders on the way are read-only, the last one closed to all.
        if (i % 10 == 5)
            ::fchmod(fd, 0500);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "unten.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::fchmod(fd, 0);
    ::close(fd);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}

// The program in the child: opens the diary and builds the album with the layout as the user's
// own; its parent kills it during the run.
int ownLayoutChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
    const QStringList request = QString::fromLocal8Bit(qgetenv(OwnLayoutChild)).split(QLatin1Char('\n'));
    HNXDocument document;
    bool report = false;
    if (!document.open(request.value(0), &report))
        return 3;
    document.setPhotoAlbumOutput(request.value(2), QStringLiteral("album"), QStringLiteral("html"));
    document.setPhotoAlbumEntryIds({2});
    HNXScriptEnv::setScriptTimeLimit(600000);
    const QString layout = request.value(1);
    HNXPrompt::setFileHandler([layout](const HNXFileRequest &) { return QStringList{layout}; });
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &) { return int(QMessageBox::Ok); });
    if (request.size() > 3) {
        HNXScriptConfinement::setDiskLimit(request.value(3).toLongLong() << 20);
        HNXPrompt::setMessageHandler([](const HNXMessageRequest &) -> int { ::_exit(0); });
    }
    HNXScriptEnv env;
    env.runPhotoAlbum(&document, 3);
    return 0;
}
} // namespace

// Layouts of the user's own in the real script helper: the limits a run ends with, the bounds the
// program keeps from outside it, what a run stopped at a bound removes, and how a run ends (by
// itself, without progress, by a cancel, with the program) leaving no process and no file behind.
class TestAlbumBounds : public AlbumTestCase
{
    Q_OBJECT

public:
    TestAlbumBounds() : AlbumTestCase(false) {}

private:
    // The runs' helper, confinement and bounds as the program has them.
    static void defaultRuns()
    {
        HNXScriptConfinement::setHelperProgram(QString());
        HNXScriptConfinement::setDiskLimit(0);
        HNXScriptConfinement::setFileLimit(0);
        HNXScriptConfinement::setTestConfinement({});
    }

    // Starts this test program again as a program that runs a layout of the user's own (see
    // ownLayoutChild), with a temporary folder and a home of its own.
    static void startChild(QProcess &program, const QStringList &request, const QString &temp, const QString &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QLatin1String(OwnLayoutChild), request.join(QLatin1Char('\n')));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
    }

    // Every file below a folder with its size and time of change.
    static QStringList folderState(const QString &folder)
    {
        QStringList state;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            state << QStringLiteral("%1 %2 %3")
                         .arg(it.filePath())
                         .arg(it.fileInfo().size())
                         .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        state.sort();
        return state;
    }

private slots:
    // A layout of the user's own runs in the script helper: whatever it does, the program goes on,
    // the run ends with the message of the limit it met, nothing is written outside the album's
    // folder and the diary can be saved. Lowered limits (10000 characters, 1000 elements, a second
    // counted in looks at the clock, 64 MB for the memory's row); texts doubled past 2^31
    // characters meet the helper's address space.
    void ownLayoutsEndWithTheirLimits_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("memoryMB");  // 0: the run's own limit; -1: see below
        QTest::addColumn<int>("timeLimit"); // milliseconds, one per look at the clock
        const QString deep = QStringLiteral("Die Werte sind zu tief ineinander verschachtelt (mehr als 1000 Ebenen)");
        const QString tooLong = QStringLiteral("Der Text wäre zu lang (höchstens 10000 Zeichen)");
        const QString crashed = QStringLiteral("ist abgestürzt und wurde beendet");
        // The helper's address space ends the engine's try to lay such a text out in one piece.
        const QString outOfMemory = QStringLiteral("Error: Out of memory");
        const QString nested = QStringLiteral("var a = [];\nfor (var i = 0; i < 5000; i++)\n    a = [a];\n");
        QTest::newRow("nested arrays joined") << nested + "a.join(',');" << deep << 0 << 10000000;
        QTest::newRow("nested arrays as a text") << nested + "String(a);" << deep << 0 << 10000000;
        QTest::newRow("nested arrays in JSON") << nested + "JSON.stringify(a);" << deep << 0 << 10000000;
        const QString big = QStringLiteral("var t = new Array(501).join('\\u00e4\\u00e4\\u00e4\\u00e4');\n");
        QTest::newRow("escaped") << big + "escape(t + t);" << tooLong << 0 << 10000000;
        QTest::newRow("encoded as a URI component") << big + "encodeURIComponent(t);" << tooLong << 0 << 10000000;
        QTest::newRow("encoded as a URI") << big + "encodeURI(t);" << tooLong << 0 << 10000000;
        QTest::newRow("JSON") << big + "JSON.stringify([t, t, t, t, t, t]);" << tooLong << 0 << 10000000;
        QTest::newRow("joined") << big + "[t, t, t, t, t, t].join('');" << tooLong << 0 << 10000000;
        QTest::newRow("replaced") << big + "t.replace(/\\u00e4/g, 'xxxxxxxx');" << tooLong << 0 << 10000000;
        QTest::newRow("concatenated") << big + "t.concat(t, t, t, t, t);" << tooLong << 0 << 10000000;
        QTest::newRow("split") << big + "t.split('');" << QStringLiteral("Das Array wäre zu lang") << 0 << 10000000;
        // Ways past the source scan: the helper's engine crashes, the program does not.
        const QString doubled = QStringLiteral("    %1 = %1 + %1;\n");
        QTest::newRow("doubled in an element")
            << "var a = ['xxxx'];\nfor (var i = 0; i < 29; i++)\n" + doubled.arg("a[0]") + "a[0].charCodeAt(1);"
            << outOfMemory << 0 << 10000000;
        QTest::newRow("doubled through eval")
            << QStringLiteral("var s = 'xxxx';\nfor (var i = 0; i < 29; i++)\n    s = eval('s+s');\ns.charCodeAt(1);")
            << outOfMemory << 0 << 10000000;
        QTest::newRow("doubled in a computed property") << "var o = { k: 'xxxx' };\nfor (var i = 0; i < 29; i++)\n" +
                                                               doubled.arg("o['k']") + "o['k'].charCodeAt(1);"
                                                        << outOfMemory << 0 << 10000000;
        QTest::newRow("doubled in arguments")
            << QStringLiteral("function f() {\n    for (var i = 0; i < 29; i++)\n        arguments[0] = arguments[0] + "
                              "arguments[0];\n    return arguments[0].charCodeAt(1);\n}\nf('xxxx');")
            << outOfMemory << 0 << 10000000;
        QTest::newRow("doubled in object literals")
            << QStringLiteral("var o = { s: 'xxxx' };\nfor (var i = 0; i < 29; i++)\n    o = { s: o.s + o.s };\n"
                              "o.s.charCodeAt(1);")
            << outOfMemory << 0 << 10000000;
        QTest::newRow("doubled with carriage returns only")
            << QStringLiteral(
                   "var a = ['xxxx'];\rfor (var i = 0; i < 29; i++)\r    a[0] = a[0] + a[0];\ra[0].charCodeAt(1);")
            << outOfMemory << 0 << 10000000;
        // The engine in the helper crashes for real when its address space is too small for what
        // it reserves (-1: a helper with 512 MB beyond its start).
        QTest::newRow("crash of the helper") << QStringLiteral("var a = 1;") << crashed << -1 << 10000000;
        QTest::newRow("memory")
            << QStringLiteral("var a = [];\nwhile (true)\n    a.push(new Array(900).join('xxxxxxxxxx') + a.length);")
            << QStringLiteral("brauchte mehr als 64 MB Speicher und wurde abgebrochen") << 64 << 10000000;
        QTest::newRow("time") << QStringLiteral("var a = 1;\nwhile (a > 0) { a = (a % 5) + 1; }")
                              << QStringLiteral("lief länger als 1 Sekunden und wurde abgebrochen") << 0 << 1000;
        QTest::newRow("writing outside the album")
            << QStringLiteral("var s = io.api.openFileStream('%1', io.flags.WriteOnly);\nthrow new Error(s === null ? "
                              "'abgelehnt' : 'geschrieben');")
                   .arg(m_dir.filePath(QStringLiteral("draussen.txt")))
            << QStringLiteral("Error: abgelehnt") << 0 << 10000000;
    }

    void ownLayoutsEndWithTheirLimits()
    {
        QFETCH(QString, script);
        QFETCH(QString, told);
        QFETCH(int, memoryMB);
        QFETCH(int, timeLimit);
        HNXScriptEnv::setScriptTimeLimit(timeLimit);
        HNXScriptEnv::setScriptMemoryLimit(qint64(qMax(0, memoryMB)) << 20);
        HNXScriptConfinement::setHelperLimits(memoryMB < 0 ? qint64(512) << 20 : 0, 0);
        HNXScriptBuiltIns::setLimits(1000, 10000);
        HNXScriptConfinement::setCountedClock(1);
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptEnv::setScriptMemoryLimit(0);
            HNXScriptBuiltIns::setLimits(0, 0);
            HNXScriptConfinement::setCountedClock(0);
            HNXScriptConfinement::setHelperLimits(0, 0);
        });
        const QString path = m_dir.filePath(QStringLiteral("eigen.js"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(script.toUtf8());
        }
        const QStringList before = folderState(m_dir.path());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answerFile("Layout-Datei auswählen", path);
        document()->setPhotoAlbumEntryIds({2});
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXPhotoAlbumDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            child<QComboBox>(dialog, "comboBoxLayout")->setCurrentIndex(3);
            child<QPushButton>(dialog, "pushButtonOk")->click();
        });
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionViewPhotoAlbum"));
        QVERIFY(action && action->isEnabled());
        QElapsedTimer clock;
        clock.start();
        action->trigger();
        // Only against a hang: the limits above are counted, not timed.
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(3000), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("eigen.js")) && prompt.text(0).contains(told),
                 qPrintable(prompt.text(0)));
        QVERIFY(desktop.requests.isEmpty());
        QCOMPARE(folderState(m_dir.path()), before);
        QCOMPARE(document()->save(QString()), 0);
    }

    // However a run of a layout of the user's own ends (by itself, by an error, by a crash of its
    // helper or by a kill), it leaves no file outside the album's folder and no helper behind.
    void ownLayoutRunsLeaveNothing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("told"); // empty: the run meets no error
        QTest::addColumn<int>("end");      // 0: by the script; 1: the helper crashes; 2: the test kills it
        const QString crashed = QStringLiteral("ist abgestürzt und wurde beendet");
        QTest::newRow("ends") << QStringLiteral("var t = albumTarget();\nwriteText(t.file, 'Seite');") << QString()
                              << 0;
        QTest::newRow("throws") << QStringLiteral("throw new Error('kaputt');") << QStringLiteral("kaputt") << 0;
        QTest::newRow("crashes") << QStringLiteral("var a = 1;") << crashed << 1;
        QTest::newRow("killed") << QStringLiteral("while (true) {}") << crashed + QStringLiteral(" (Signal 9)") << 2;
    }

    void ownLayoutRunsLeaveNothing()
    {
        QFETCH(QString, script);
        QFETCH(QString, told);
        QFETCH(int, end);
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        // This process's own folder there, which the run's folder goes into, lives as long as it.
        QVERIFY(HNXTempFolder::process().isValid());
        HNXScriptEnv::setScriptTimeLimit(600000);
        HNXScriptConfinement::setHelperLimits(end == 1 ? qint64(512) << 20 : 0, 0);
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptConfinement::setHelperLimits(0, 0);
        });
        // The private home with the data, cache and settings folders, and the temporary folder.
        const QStringList folders{temp, QString::fromLocal8Bit(qgetenv("HOME"))};
        const QStringList before = tree(folders, album);
        QTimer killer;
        QObject::connect(&killer, &QTimer::timeout, [&temp] {
            for (const qint64 pid : runners(temp))
                if (holdsDiaryCopy(pid))
                    ::kill(pid_t(pid), SIGKILL);
        });
        if (end == 2)
            killer.start(10);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors = runOwnLayout(prompt, script, album);
        killer.stop();
        if (told.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        else
            QVERIFY2(errors.size() == 1 && errors.first().contains(told), qPrintable(errors.join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(runners(temp).isEmpty(), hnxtest::hangGuard(1000));
        // The run's folder goes apart from the window, soon after the run; the record of what this
        // process stages, made in its folder when a run first wrote a file, stays with the process.
        const QString record = HNXTempFolder::process().filePath(QLatin1String(HNXStagingRecord::FileName));
        const auto left = [&] {
            QStringList now = tree(folders, album);
            if (!before.contains(record))
                now.removeAll(record);
            return now;
        };
        QTRY_COMPARE_WITH_TIMEOUT(left(), before, hnxtest::hangGuard(1000));
    }

    // The helper of a run ends with the program, also when the program is killed; what the run
    // left in the temporary folder goes at the next run.
    void ownLayoutRunnerEndsWithTheProgram()
    {
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString home = freshFolder(QStringLiteral("home"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !home.isEmpty() && !album.isEmpty());
        const QString diary = m_dir.filePath(QStringLiteral("Kind%1.mf2").arg(m_runs));
        const QString error = reportfixture::buildDiary(diary, QString());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString layout = m_dir.filePath(QStringLiteral("endlos%1.js").arg(m_runs));
        {
            QFile file(layout);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("while (true) {}\n");
        }
        QProcess program;
        startChild(program, {diary, layout, album}, temp, home);
        QVERIFY(program.waitForStarted());
        const auto end = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });
        // Only a hang guard: the program opens, copies and syncs a diary before the helper holds its
        // copy, and beside the suite's other savers those syncs have taken 50 s. Once seen it counts:
        // the check is looked at again after it held.
        bool held = false;
        const auto holds = [&temp, &held] {
            const QList<qint64> found = runners(temp);
            return held = held || (!found.isEmpty() && holdsDiaryCopy(found.first()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(holds(), hnxtest::hangGuard(30000));
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(int(hnxtest::hangGuard())));
        QTRY_VERIFY_WITH_TIMEOUT(runners(temp).isEmpty(), hnxtest::hangGuard(1000));
        QVERIFY2(tree({home}, QString()).filter(QStringLiteral("hnxscriptrun")).isEmpty(),
                 qPrintable(tree({home}, QString()).join('\n')));

        // The next run in the same temporary folder.
        const TemporaryFolder temporary(temp);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors = runOwnLayout(prompt, QStringLiteral("var a = 1;"), album);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QTRY_VERIFY2_WITH_TIMEOUT(tree({temp}, QString()).filter(QStringLiteral("hnxscriptrun")).isEmpty(),
                                  qPrintable(tree({temp}, QString()).join('\n')), hnxtest::hangGuard(1000));
    }

    // What a layout of the user's own asks of the program is bounded: boxes, opens, the files it
    // writes in all, its processor time and its time on the program's clock, also while the script
    // stays inside one call of the engine (sorting a long array by text, again and again) where the
    // helper's own watch cannot stop it; that watch would stop those two rows only after 30 s with
    // its own message.
    void ownLayoutRunsStopAtTheirBounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("cpuSeconds");  // 0: the run's own
        QTest::addColumn<int>("programStep"); // milliseconds on the program's clock per look at it; 0: its own clock
        QTest::addColumn<int>("diskMB");      // 0: the run's own
        QTest::addColumn<int>("timeLimit");   // the script's, in milliseconds
        QTest::addColumn<int>("files");       // files the run may make; 0: the run's own
        const QString asked = QStringLiteral("zu oft um etwas gebeten");
        const QString sorted = QStringLiteral("var a = new Array(500000);\nfor (var i = 0; i < a.length; i++)\n"
                                              "    a[i] = Math.random();\nwhile (true) {\n    a.reverse();\n"
                                              "    a.sort();\n}\n");
        QTest::newRow("box after box") << QStringLiteral("for (var i = 0; i < 10000; i++)\n"
                                                         "    gui.api.information('Frage', 'Meldung ' + i, 0);")
                                       << asked << 0 << 0 << 0 << 600000 << 0;
        QTest::newRow("opens") << QStringLiteral("var t = albumTarget();\nwriteText(t.file, 'Seite');\n"
                                                 "for (var i = 0; i < 1000; i++) {\n    gui.api.shellExec(t.file);\n"
                                                 "    gui.api.shellExec('https://example.org/' + i);\n}")
                               << asked << 0 << 0 << 0 << 600000 << 0;
        QTest::newRow("processor time inside one call")
            << sorted << QStringLiteral("brauchte mehr als 3 Sekunden Rechenzeit") << 3 << 0 << 0 << 30000 << 0;
        // The program's clock reaches the run's 630 s after about 63 looks, some 3 s.
        QTest::newRow("wall clock inside one call")
            << sorted << QStringLiteral("lief samt der Arbeit") << 30 << 10000 << 0 << 30000 << 0;
        QTest::newRow("many files under the total")
            << QStringLiteral("var t = albumTarget();\nvar part = new Array(65537).join('x');\n"
                              "for (var i = 0; i < 100; i++)\n    writeText(t.folder + '/teil' + i + '.txt', part);")
            << QStringLiteral("hat mehr als 1 MB in Dateien geschrieben") << 0 << 0 << 1 << 600000 << 0;
        // Empty files take the disk too, and their number is bounded.
        QTest::newRow("many empty files under the total")
            << QStringLiteral("var t = albumTarget();\nfor (var i = 0; i < 1000; i++)\n"
                              "    writeText(t.folder + '/leer' + i + '.txt', '');")
            << QStringLiteral("hat mehr als 1 MB in Dateien geschrieben") << 0 << 0 << 1 << 600000 << 0;
        QTest::newRow("a flood of empty files")
            << QStringLiteral("var t = albumTarget();\nfor (var i = 0; i < 30000; i++)\n"
                              "    writeText(t.folder + '/leer' + i + '.txt', '');")
            << QStringLiteral("hat mehr als 10000 Dateien angelegt") << 0 << 0 << 0 << 600000 << 0;
        // Only the script's own texts count against its translations.
        QTest::newRow("translations up to the bound")
            << QStringLiteral("for (var i = 0; i < 19980; i++)\n    tr('Text ' + i);\nthrow new Error('fertig');")
            << QStringLiteral("Error: fertig") << 0 << 0 << 0 << 600000 << 0;
        // Once the run is stopped, the script writes nothing more.
        QTest::newRow("writes after the opens")
            << QStringLiteral("var t = albumTarget();\nfor (var i = 0; i < 1000; i++) {\n"
                              "    gui.api.shellExec('https://example.org/' + i);\n"
                              "    writeText(t.folder + '/nach' + i + '.txt', 'x');\n}")
            << asked << 0 << 0 << 0 << 600000 << 0;
        // Every picture and thumbnail the program writes for the script is a file of the run (the
        // diary holds 400 pictures besides its own here): a loop of them ends at the bound.
        QTest::newRow("the picture loop")
            << QStringLiteral("for (var i = 0; i < 400; i++) {\n    if (document.getImagePath(1000 + i) === '')\n"
                              "        throw new Error('kein Bild');\n    document.getImageThumbnailPath(1000 + i);\n}")
            << QStringLiteral("hat mehr als 300 Dateien angelegt") << 0 << 0 << 0 << 600000 << 300;
        // Each kind counts on its own.
        for (const QString &kind : {QStringLiteral("getImagePath"), QStringLiteral("getImageThumbnailPath")})
            QTest::newRow(qPrintable(QStringLiteral("the picture loop, %1 only").arg(kind)))
                << QStringLiteral("for (var i = 0; i < 400; i++) {\n    if (document.%1(1000 + i) === '')\n"
                                  "        throw new Error('kein Bild');\n}")
                       .arg(kind)
                << QStringLiteral("hat mehr als 300 Dateien angelegt") << 0 << 0 << 0 << 600000 << 300;
        QTest::newRow("the picture loop for an upload")
            << QStringLiteral(
                   "for (var i = 0; i < 400; i++) {\n    if (document.getImagePath4Upload(1000 + i) === '')\n"
                   "        throw new Error('kein Bild');\n"
                   "    document.getImageThumbnailPath4Upload(1000 + i);\n}")
            << QStringLiteral("hat mehr als 300 Dateien angelegt") << 0 << 0 << 0 << 600000 << 300;
    }

    void ownLayoutRunsStopAtTheirBounds()
    {
        QFETCH(QString, script);
        QFETCH(QString, told);
        QFETCH(int, cpuSeconds);
        QFETCH(int, programStep);
        QFETCH(int, diskMB);
        QFETCH(int, timeLimit);
        QFETCH(int, files);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        if (QString::fromUtf8(QTest::currentDataTag()).startsWith(QLatin1String("the picture loop")))
            openDiary(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 1399) "
                               "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                               "thumbnail_ct, thumbnail_width, thumbnail_height) SELECT i, image, image_ct, "
                               "image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
                               "thumbnail_height FROM n, image WHERE image.id = 501;"));
        HNXScriptEnv::setScriptTimeLimit(timeLimit);
        HNXScriptConfinement::setHelperLimits(0, cpuSeconds);
        HNXScriptConfinement::setDiskLimit(qint64(diskMB) << 20);
        HNXScriptConfinement::setFileLimit(files);
        if (programStep > 0) {
            auto looks = std::make_shared<qint64>(0);
            HNXScriptWatch::setClock([looks, programStep] { return ++*looks * programStep; });
        }
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptConfinement::setHelperLimits(0, 0);
            HNXScriptConfinement::setDiskLimit(0);
            HNXScriptConfinement::setFileLimit(0);
            HNXScriptWatch::setClock({});
        });
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Frage"));
        RecordingDesktop desktop;
        QElapsedTimer clock;
        clock.start();
        const QStringList errors = runOwnLayout(prompt, script, album);
        // Only against a hang.
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(6000), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY2(errors.size() == 1 && errors.first().contains(told), qPrintable(errors.join('\n')));
        QVERIFY(prompt.messages().size() <= HNXScriptConfinement::MaxBoxes);
        QVERIFY(desktop.requests.size() <= 1 + HNXScriptConfinement::MaxWebPages);
        qint64 written = 0;
        for (const QString &path : tree({album}, QString()))
            written += QFileInfo(path).size();
        QVERIFY2(written <= HNXScriptConfinement::diskLimit() * 2, qPrintable(QString::number(written)));
        QVERIFY(tree({album}, QString()).size() <= HNXScriptConfinement::fileLimit() + 1);
        QVERIFY(tree({album}, QString()).filter(QStringLiteral("/nach")).size() <=
                HNXScriptConfinement::MaxOpenRequests);
    }

    // A run's bounds are exact: the program counts each file it writes for the run (4 KiB for the
    // file and its bytes in whole blocks of 4 KiB), so a run that makes what its bounds hold, to the
    // file and to the byte, succeeds, and one that makes one more file or byte ends at the bound
    // with nothing of it left.
    void ownLayoutBoundsAreExact_data()
    {
        QTest::addColumn<int>("count");    // files of 4096 bytes
        QTest::addColumn<int>("last");     // the last file's bytes
        QTest::addColumn<int>("files");    // the run's bound of files
        QTest::addColumn<QString>("told"); // empty: the run succeeds
        // 1 MiB holds 128 files of 8 KiB each.
        QTest::newRow("as many files as the bound") << 300 << 1 << 300 << QString();
        QTest::newRow("one file more") << 301 << 1 << 300 << QStringLiteral("hat mehr als 300 Dateien angelegt");
        QTest::newRow("as many bytes as the bound") << 128 << 4096 << 0 << QString();
        QTest::newRow("one byte more") << 128 << 4097 << 0
                                       << QStringLiteral("hat mehr als 1 MB in Dateien geschrieben");
    }

    void ownLayoutBoundsAreExact()
    {
        QFETCH(int, count);
        QFETCH(int, last);
        QFETCH(int, files);
        QFETCH(QString, told);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        HNXScriptConfinement::setDiskLimit(files > 0 ? 0 : qint64(1) << 20);
        HNXScriptConfinement::setFileLimit(files);
        const auto restore = qScopeGuard(defaultRuns);
        // What the album's folder holds while the run's box stands.
        QStringList atTheBox{QStringLiteral("(no box)")};
        m_whenTold = [&](const QString &) { atTheBox = tree({album}, QString()); };
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt,
                         QStringLiteral("var t = albumTarget();\nvar block = new Array(4097).join('x');\n"
                                        "for (var i = 1; i < %1; i++)\n    writeText(t.folder + '/teil' + i, block);\n"
                                        "writeText(t.folder + '/letzter', new Array(%2).join('x'));\n")
                             .arg(count)
                             .arg(last + 1),
                         album);
        if (told.isEmpty()) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            QCOMPARE(tree({album}, QString()).size(), count);
            QCOMPARE(QFileInfo(album + QStringLiteral("/letzter")).size(), qint64(last));
        } else {
            QVERIFY2(errors.size() == 1 && errors.first().contains(told) &&
                         errors.first().contains(QStringLiteral("wurden entfernt")),
                     qPrintable(errors.join('\n')));
            // Gone before the box is shown, not once it is closed.
            QCOMPARE(atTheBox, QStringList());
            QCOMPARE(tree({album}, QString()), QStringList());
        }
    }

    // A run whose helper makes no progress (stopped, or silent in the middle of a line) ends within
    // seconds and says so, and so does one whose helper closed its way to the program; the helper
    // is gone afterwards. The run's limit is ten minutes: only its progress ends it. The stopped
    // helper is given the program's own time without progress, the silent one a second of it.
    void ownLayoutRunsWithoutProgressEnd_data()
    {
        QTest::addColumn<QString>("standIn"); // empty: the real helper, stopped by the test
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("stallTime"); // milliseconds without progress; 0: the program's own
        const QString silent = QStringLiteral("weder gerechnet noch etwas gemeldet");
        QTest::newRow("stopped") << QString() << silent << 0;
        QTest::newRow("silent in the middle of a line")
            << QStringLiteral("printf '{\"tell\":\"res'\nexec sleep 120\n") << silent << 1000;
        QTest::newRow("its output closed while it computes")
            << QStringLiteral("exec >&-\nend=$(($(date +%s) + 120))\nwhile [ $(date +%s) -lt $end ]; do :; done\n")
            << QStringLiteral("hat seine Verbindung zum Programm geschlossen") << 0;
    }

    void ownLayoutRunsWithoutProgressEnd()
    {
        QFETCH(QString, standIn);
        QFETCH(QString, told);
        QFETCH(int, stallTime);
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        if (!standIn.isEmpty())
            QVERIFY(useStandIn(temp + QStringLiteral("/stand-in.sh"), standIn.toUtf8()));
        HNXScriptEnv::setScriptTimeLimit(600000);
        HNXScriptRunnerWatch::setStallTime(stallTime);
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptRunnerWatch::setStallTime(0);
            HNXScriptConfinement::setHelperProgram(QString());
        });
        QList<qint64> stopped;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            for (const qint64 pid : runners(temp))
                if (!stopped.contains(pid) && holdsDiaryCopy(pid) && ::kill(pid_t(pid), SIGSTOP) == 0)
                    stopped << pid;
        });
        if (standIn.isEmpty())
            stopper.start(10);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QStringList errors;
        {
            // The run's own bound lies far beyond: only a run that looks at its helper's progress
            // comes back.
            const HangWatch watch(hnxtest::hangGuard(6000), "a run whose helper makes no progress");
            errors = runOwnLayout(prompt, QStringLiteral("while (true) {}"), album);
        }
        stopper.stop();
        QVERIFY2(errors.size() == 1 && errors.first().contains(told), qPrintable(errors.join('\n')));
        QCOMPARE(stopped.size(), standIn.isEmpty() ? 1 : 0);
        QTRY_VERIFY_WITH_TIMEOUT(runners(temp).isEmpty(), hnxtest::hangGuard(1000));
    }

    // A run's window offers "Abbrechen": pressed, it ends the run at once and leaves no helper;
    // the upload then says it was cancelled and sends nothing.
    void ownLayoutRunIsCancelled_data()
    {
        QTest::addColumn<bool>("viaUpload");
        QTest::newRow("album") << false;
        QTest::newRow("upload") << true;
    }

    void ownLayoutRunIsCancelled()
    {
        QFETCH(bool, viaUpload);
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        HNXScriptEnv::setScriptTimeLimit(600000);
        const auto defaults = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        QElapsedTimer sinceClick;
        QTimer canceller;
        QObject::connect(&canceller, &QTimer::timeout, [&] {
            auto *window = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            // Pressed once the helper runs the script.
            if (sinceClick.isValid() || !window || window->objectName() != QLatin1String("scriptRunProgress") ||
                runners(temp).isEmpty() || !holdsDiaryCopy(runners(temp).first()))
                return;
            auto *cancel = window->findChild<QPushButton *>();
            QVERIFY(cancel && cancel->isVisible());
            sinceClick.start();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        canceller.start(10);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        {
            const HangWatch watch(hnxtest::hangGuard(6000), "a cancelled run");
            if (viaUpload) {
                const QString layout = m_dir.filePath(QStringLiteral("endlos-upload%1.js").arg(m_runs));
                QFile file(layout);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("while (true) {}\n");
                file.close();
                HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
                HNXSettingKeys::photoAlbumLayout.setValue(layout);
                HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
                QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
                QCOMPARE(child<QLabel>(&dialog, "lblProgressBar_")->text(), QStringLiteral("Hochladen abgebrochen."));
                QCOMPARE(serverEntries(), QStringList());
            } else {
                const QStringList errors = runOwnLayout(prompt, QStringLiteral("while (true) {}"), album);
                QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            }
        }
        canceller.stop();
        QVERIFY(sinceClick.isValid());
        // Only against a hang: the run ends at the next look at its window.
        QVERIFY2(sinceClick.elapsed() < hnxtest::hangGuard(1000), qPrintable(QString::number(sinceClick.elapsed())));
        QVERIFY(prompt.messages().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(runners(temp).isEmpty(), hnxtest::hangGuard(1000));
    }

    // A fresh album's folder (`album`) below `below` (the test's folder when empty) holding a file of
    // the user's, "alt.html", and the probe set to try `action` in the run's helper at Landlock ABI
    // `abi`; the file the probe tells its findings in, or nothing.
    // The helper whose probe waits to send a request late (its name says so), 0 while none does.
    static qint64 waitingProbe()
    {
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "probe-wartet" ||
                !stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": a helper of this program's.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.value(1).toLongLong() == QCoreApplication::applicationPid())
                return entry.toLongLong();
        }
        return 0;
    }

    // A run the user cancelled does nothing more it asked for: a request of its helper that
    // reaches the program only once the run is stopped (a web page to be opened, sent as the user
    // cancelled) is not carried out.
    void ownLayoutRunIsCancelledWithARequestUnread()
    {
        QString album;
        QVERIFY(!albumWithProbe(QStringLiteral("late:https://example.org/spaet"), -1, &album).isEmpty());
        const auto restore = qScopeGuard([] { defaultRuns(); });
        bool clicked = false;
        bool ended = false;
        QTimer canceller;
        QObject::connect(&canceller, &QTimer::timeout, [&] {
            auto *window = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            const qint64 pid = clicked ? 0 : waitingProbe();
            if (!window || window->objectName() != QLatin1String("scriptRunProgress") || pid <= 0)
                return;
            auto *cancel = window->findChild<QPushButton *>();
            QVERIFY(cancel && cancel->isVisible());
            clicked = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
            // The helper sends its request and ends while the program has not looked at it yet.
            QVERIFY(writeFileBytes(album + QStringLiteral("/los"), ""));
            QElapsedTimer waited;
            waited.start();
            while (alive(pid) && waited.elapsed() < hnxtest::hangGuard(1000))
                ::usleep(1000);
            ended = !alive(pid);
        });
        canceller.start(5);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QStringList errors;
        {
            const HangWatch watch(hnxtest::hangGuard(6000), "a cancelled run with a request unread");
            errors = runOwnLayout(prompt, QStringLiteral("var a = 1;"), album);
        }
        canceller.stop();
        QVERIFY(clicked && ended);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(desktop.requests.size(), 0);
    }

    QString albumWithProbe(const QString &action, int abi, QString *album, const QString &below = QString())
    {
        *album = below.isEmpty() ? freshFolder(QStringLiteral("album"))
                                 : below + QStringLiteral("/album%1-%2").arg(m_runs).arg(++m_layouts);
        if (album->isEmpty() || !QDir().mkpath(*album) || !writeFileBytes(*album + QStringLiteral("/alt.html"), "alt"))
            return QString();
        HNXScriptConfinement::setTestConfinement({abi, true, true});
        HNXScriptConfinement::setHelperProgram(QString());
        return preloadProbe(action, *album);
    }

    // Runs a layout that does nothing itself (the probe acts in its helper), with no box expected;
    // the errors the run met.
    QStringList runPastItsBounds(const QString &album)
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const HangWatch watch(hnxtest::hangGuard(6000), "a run past its bounds");
        return runOwnLayout(prompt, QStringLiteral("var a = 1;"), album);
    }

    // Whether a process lives (a zombie does not).
    static bool alive(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        return end < 0 || line.mid(end + 2, 1) != "Z";
    }

    // The helper has no place it may write: code running in it that makes files without a name
    // (made so, or unlinked while held open or mapped), a tree costly to walk and then a burst of
    // files, files moved into a folder no one may read and written through the descriptors it
    // held, or writes with every other thread of the helper parked, is refused by the kernel, or
    // ends at the bound having taken at most twice the bound of the file system's space at any
    // moment (measured on a small file system that holds the album's folder and the run's own):
    // with the rule set of Landlock ABI 2, of the kernel's own and without Landlock.
    void ownLayoutRunnerHasNowhereToWrite_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("files without a name") << "tmpfile:3145728:5";
        QTest::newRow("files unlinked while held open") << "unlinked:3145728:5";
        QTest::newRow("files unlinked while mapped") << "mapped:3145728:5";
        QTest::newRow("a tree costly to walk, then a burst") << "burst:1048576:30";
        QTest::newRow("written through held descriptors after a move into a hidden folder") << "hidden:3145728:10";
        QTest::newRow("threads parked, then files") << "park:1048576:25";
        QTest::newRow("threads parked, then files in a hidden folder") << "park:1048576:25:versteckt";
        QTest::newRow("threads parked, then files moved into a hidden folder") << "park:1048576:25:umbenannt";
    }

    void ownLayoutRunnerHasNowhereToWrite()
    {
        QFETCH(QString, action);
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString disk = freshFolder(QStringLiteral("klein"));
        QVERIFY(!disk.isEmpty());
        const TestMount small(TestMount::SmallDisk, disk, QStringLiteral("64m"));
        QVERIFY2(small.isMounted(), qPrintable(small.error()));
        const QString temp = disk + QStringLiteral("/temp");
        QVERIFY(QDir().mkpath(temp));
        const TemporaryFolder temporary(temp);
        const qint64 bound = qint64(4) << 20;
        HNXScriptConfinement::setDiskLimit(bound);
        HNXScriptRunnerWatch::setStallTime(1000);
        const QString stalled = QStringLiteral("1 Sekunden lang weder gerechnet noch etwas gemeldet");
        const auto restore = qScopeGuard([] {
            defaultRuns();
            HNXScriptRunnerWatch::setStallTime(0);
        });
        for (const int abi : someAbis()) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            QString album;
            const QString out = albumWithProbe(action, abi, &album, disk);
            QVERIFY(!out.isEmpty());
            QStringList errors;
            qint64 before = 0;
            qint64 least = 0;
            {
                // The program meets what the helper made as an ordinary user does.
                const NoPrivileges asUser;
                FreeSpaceLow low(disk);
                before = freeBytes(disk);
                errors = runPastItsBounds(album);
                least = low.stop();
            }
            const QString line = probeLine(out);
            const qint64 taken = before - least;
            QVERIFY2(taken <= 2 * bound,
                     qPrintable(where + QStringLiteral(": %1 bytes taken (%2)").arg(taken).arg(line).toUtf8()));
            // The run goes on, or makes no progress where the probe parked its script's thread.
            const bool refused = line.startsWith(QStringLiteral("abgelehnt")) &&
                                 (errors.isEmpty() || (errors.size() == 1 && errors.first().contains(stalled)));
            const bool atBound = errors.size() == 1 &&
                                 errors.first().contains(QStringLiteral("hat mehr als 4 MB in Dateien geschrieben"));
            QVERIFY2(refused || atBound, qPrintable(where + ": " + line + " / " + errors.join('\n')));
            QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/alt.html")});
            QCOMPARE(readFile(album + QStringLiteral("/alt.html")), QStringLiteral("alt"));
        }
    }

    // The program keeps the bound of a run's threads itself: code running in the helper that makes
    // threads past it is ended at the bound, with the rule set of every Landlock ABI up to the
    // kernel's and without Landlock.
    void ownLayoutBoundsHoldOutsideTheHelper()
    {
        const auto restore = qScopeGuard(defaultRuns);
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            QString album;
            const QString out = albumWithProbe(QStringLiteral("threads:300"), abi, &album);
            QVERIFY(!out.isEmpty());
            const QStringList errors = runPastItsBounds(album);
            QVERIFY2(errors.size() == 1 &&
                         errors.first().contains(
                             QStringLiteral("hat mehr als %1 Threads gestartet").arg(HNXScriptRunBounds::MaxThreads)),
                     qPrintable(where + ": " + errors.join('\n')));
            QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/alt.html")});
        }
    }

    // A folder of the user's in the album's folder that no one may enter (mode 0000), with a file in
    // it, stays as it is whatever code in the helper tries: the helper can remove nothing, and the
    // program opens no folder of the user's for any count. With the rule set of Landlock ABI 2, of
    // the kernel's own and without Landlock.
    void ownLayoutLeavesTheUsersClosedFolder()
    {
        const auto restore = qScopeGuard(defaultRuns);
        for (const int abi : someAbis()) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            QString album;
            const QString out = albumWithProbe(QStringLiteral("privat:privat/geheim.txt"), abi, &album);
            QVERIFY(!out.isEmpty());
            QVERIFY(QDir().mkpath(album + QStringLiteral("/privat")));
            QVERIFY(writeFileBytes(album + QStringLiteral("/privat/geheim.txt"), "geheim"));
            const QByteArray folder = QFile::encodeName(album + QStringLiteral("/privat"));
            QCOMPARE(::chmod(folder.constData(), 0), 0);
            QStringList errors;
            {
                const NoPrivileges asUser;
                errors = runPastItsBounds(album);
            }
            struct stat st = {};
            QCOMPARE(::stat(folder.constData(), &st), 0);
            const mode_t mode = st.st_mode & 07777;
            QCOMPARE(::chmod(folder.constData(), 0700), 0);
            const QString left = readFile(album + QStringLiteral("/privat/geheim.txt"));
            QCOMPARE(::chmod(folder.constData(), 0), 0);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            QVERIFY2(probeLine(out).startsWith(QStringLiteral("abgelehnt")), qPrintable(where + ": " + probeLine(out)));
            QVERIFY2(mode == 0, qPrintable(where + ": " + QString::number(mode, 8)));
            QVERIFY2(left == QStringLiteral("geheim"), qPrintable(where + ": " + left));
            QCOMPARE(::chmod(folder.constData(), 0700), 0);
            QCOMPARE(tree({album}, QString()),
                     QStringList({album + QStringLiteral("/alt.html"), album + QStringLiteral("/privat"),
                                  album + QStringLiteral("/privat/geheim.txt")}));
        }
    }

    // A run stopped at its bound removes only what it made: a file of the user's saved meanwhile
    // by writing beside it and renaming (as editors save), one moved in and one another program
    // wrote anew, readable by the user alone, all stay, at every Landlock ABI, whatever the user's
    // file mask.
    void ownLayoutBoundRemovesOnlyTheRuns_data()
    {
        QTest::addColumn<int>("mask"); // the program's file mask, as its user's session has it
        QTest::newRow("the user's files readable by others") << 022;
        QTest::newRow("the user's files private") << 077;
    }

    void ownLayoutBoundRemovesOnlyTheRuns()
    {
        QFETCH(int, mask);
        const mode_t before = ::umask(mode_t(mask));
        HNXScriptConfinement::setDiskLimit(qint64(20) << 20);
        const QString temp = freshFolder(QStringLiteral("temp"));
        QVERIFY(!temp.isEmpty());
        const TemporaryFolder temporary(temp);
        const auto restore = qScopeGuard([before] {
            ::umask(before);
            defaultRuns();
        });
        // One file of the run, then, once the user's files are there, files past the bound.
        const QString layout =
            QStringLiteral("var t = albumTarget();\nwriteText(t.folder + '/teil0', 'x');\n"
                           "while (io.api.openFileStream(t.folder + '/los', io.flags.ReadOnly) === null) {}\n"
                           "var part = new Array(1048576).join('x') + 'x';\nfor (var i = 1; i < 25; i++)\n"
                           "    writeText(t.folder + '/teil' + i, part);\n");
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            HNXScriptConfinement::setTestConfinement({abi, true, true});
            const QString brought = m_dir.filePath(QStringLiteral("mitgebracht%1-%2.txt").arg(m_runs).arg(abi));
            QVERIFY(writeFileBytes(brought, "mitgebracht"));
            const QString album = freshFolder(QStringLiteral("album"));
            QVERIFY(!album.isEmpty() && writeFileBytes(album + QStringLiteral("/alt.html"), "alt"));
            bool saved = false;
            QTimer user;
            QObject::connect(&user, &QTimer::timeout, [&] {
                if (saved || runners(temp).isEmpty() || !holdsDiaryCopy(runners(temp).first()))
                    return;
                const QByteArray note = QFile::encodeName(album + QStringLiteral("/notiz.txt"));
                const int fd = ::open(note.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                saved = fd >= 0 && ::write(fd, "notiz", 5) == 5 && ::close(fd) == 0 &&
                        writeFileBytes(album + QStringLiteral("/alt.html.neu"), "neu") &&
                        ::rename(QFile::encodeName(album + QStringLiteral("/alt.html.neu")).constData(),
                                 QFile::encodeName(album + QStringLiteral("/alt.html")).constData()) == 0 &&
                        QFile::rename(brought, album + QStringLiteral("/mitgebracht.txt")) &&
                        writeFileBytes(album + QStringLiteral("/los"), "");
            });
            user.start(5);
            ScriptedPrompt prompt;
            RecordingDesktop desktop;
            QStringList errors;
            {
                const HangWatch watch(hnxtest::hangGuard(6000), "a run past its bound");
                errors = runOwnLayout(prompt, layout, album);
            }
            user.stop();
            QVERIFY2(saved, where);
            QVERIFY2(errors.size() == 1 &&
                         errors.first().contains(QStringLiteral("hat mehr als 20 MB in Dateien geschrieben")) &&
                         !errors.first().contains(QStringLiteral("bleiben erhalten")),
                     qPrintable(where + ": " + errors.join('\n')));
            // What the run made is gone before its box is shown.
            QCOMPARE(tree({album}, QString()),
                     QStringList({album + QStringLiteral("/alt.html"), album + QStringLiteral("/los"),
                                  album + QStringLiteral("/mitgebracht.txt"), album + QStringLiteral("/notiz.txt")}));
            QCOMPARE(readFile(album + QStringLiteral("/alt.html")), QStringLiteral("neu"));
            QCOMPARE(readFile(album + QStringLiteral("/mitgebracht.txt")), QStringLiteral("mitgebracht"));
            QCOMPARE(readFile(album + QStringLiteral("/notiz.txt")), QStringLiteral("notiz"));
            struct stat note = {};
            QCOMPARE(::stat(QFile::encodeName(album + QStringLiteral("/notiz.txt")).constData(), &note), 0);
            QCOMPARE(note.st_mode & 07777, mode_t(0600));
        }
    }

    // A file of the user's that a run opens to add to is copied for the run first; where that copy
    // is cut short (the disk full), the run is refused the file and ends with the reason: no cut
    // copy takes the file's place, whatever the run asks next (it reads the user's own where it
    // asks again).
    void ownLayoutKeepsAFileItCouldNotCopyWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("appended to") << int(QIODevice::WriteOnly | QIODevice::Append);
        QTest::newRow("written into") << int(QIODevice::ReadWrite);
    }

    void ownLayoutKeepsAFileItCouldNotCopyWhole()
    {
        QFETCH(int, mode);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const QString page = album + QStringLiteral("/Seite.html");
        QByteArray content;
        for (int i = 0; content.size() < (256 << 10); ++i)
            content += "<p>Eintrag " + QByteArray::number(i) + "</p>\n";
        QVERIFY(writeFileBytes(page, content));
        const HNXTempFolder pictures(QStringLiteral("bilder-"));
        HNXScriptRunFiles files(nullptr, HNXDiaryFolder(album), album, HNXDiaryFolder(pictures.path()),
                                qint64(16) << 20, 10);
        {
            const FileSizeBound full(64 << 10);
            QVERIFY(full.held());
            QCOMPARE(files.open(page, mode).handle, 0);
        }
        const HNXScriptRunFiles::Opened reread = files.open(page, QIODevice::ReadOnly);
        QVERIFY(reread.handle);
        QCOMPARE(files.read(reread.handle, 0, content.size() + 1), content);
        files.close(reread.handle);
        QString why;
        QVERIFY(!files.place(&why));
        QVERIFY2(why.contains(page + QStringLiteral("\nwurde nicht geschrieben")), qPrintable(why));
        QCOMPARE(files.placed(), QStringList());
        QCOMPARE(readFile(page).toUtf8(), content);
        QCOMPARE(tree({album}, QString()), QStringList{page});
    }

    // A copy or a write the program cannot make whole for a run (the disk full) ends the run with
    // the reason, whether the layout does not look at what the copy gave or catches the error and
    // goes on: the file it was to replace stays as it was, and the run leaves none of its files.
    void ownLayoutCopyCutShortEndsTheRun_data()
    {
        QTest::addColumn<QString>("copy");
        const QString copy = QStringLiteral("io.api.copyFile(t.folder + '/gross.bin', t.folder + '/Ziel.jpg');\n");
        QTest::newRow("not looked at") << copy;
        QTest::newRow("its error caught") << QStringLiteral("try {\n    %1} catch (e) {\n}\n").arg(copy);
        QTest::newRow("a write's error caught")
            << QStringLiteral("var w = 'w';\nwhile (w.length < (8 << 20))\n    w += w;\n"
                              "try {\n    writeText(t.folder + '/Ziel.jpg', w);\n} catch (e) {\n}\n");
    }

    void ownLayoutCopyCutShortEndsTheRun()
    {
        QFETCH(QString, copy);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        QVERIFY(writeFileBytes(album + QStringLiteral("/gross.bin"), QByteArray(8 << 20, 'g')));
        QVERIFY(writeFileBytes(album + QStringLiteral("/Ziel.jpg"), "alt"));
        const QString layout = QStringLiteral("var t = albumTarget();\n") + copy +
                               QStringLiteral("writeText(t.folder + '/seite.html', 'Seite');\n");
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QStringList errors;
        {
            const FileSizeBound full(4 << 20);
            QVERIFY(full.held());
            const HangWatch watch(hnxtest::hangGuard(3000), "a run whose copy was cut short");
            errors = runOwnLayout(prompt, layout, album);
        }
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("Ziel.jpg\nwurde nicht geschrieben")),
                 qPrintable(errors.join('\n')));
        QCOMPARE(tree({album}, QString()),
                 QStringList({album + QStringLiteral("/Ziel.jpg"), album + QStringLiteral("/gross.bin")}));
        QCOMPARE(readFile(album + QStringLiteral("/Ziel.jpg")), QStringLiteral("alt"));
    }

    // A program that ends as soon as the box of a run stopped at its bound is shown leaves none of
    // the run's files: they are gone before the box, with the run's own folder.
    void ownLayoutBoundLeavesNothingWhenTheProgramEnds()
    {
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString home = freshFolder(QStringLiteral("home"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !home.isEmpty() && !album.isEmpty());
        QVERIFY(writeFileBytes(album + QStringLiteral("/alt.html"), "alt"));
        const QString diary = m_dir.filePath(QStringLiteral("Ende%1.mf2").arg(m_runs));
        const QString error = reportfixture::buildDiary(diary, QString());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString layout = m_dir.filePath(QStringLiteral("viele%1.js").arg(m_runs));
        QVERIFY(writeFileBytes(layout, "var t = albumTarget();\nfor (var i = 0; i < 2000; i++)\n"
                                       "    writeText(t.folder + '/klein' + i, 'x');\n"
                                       "var part = new Array(1048576).join('x') + 'x';\nfor (var i = 0; i < 30; i++)\n"
                                       "    writeText(t.folder + '/gross' + i, part);\n"));
        QProcess program;
        startChild(program, {diary, layout, album, QStringLiteral("20")}, temp, home);
        QVERIFY(program.waitForStarted());
        // Only a hang guard.
        QVERIFY(program.waitForFinished(int(hnxtest::hangGuard(30000))));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/alt.html")});
        QVERIFY2(tree({temp}, QString()).filter(QStringLiteral("hnxscriptrun")).isEmpty(),
                 qPrintable(tree({temp}, QString()).join('\n')));
    }

    // The helper can hide nothing among the document's temporary files (a folder only its owner may
    // write and enter, with a file): neither with an album to view nor with an upload; the
    // document's temporary files go when the window closes.
    void ownLayoutHidesNothingAmongTheTemporaryFiles_data()
    {
        QTest::addColumn<bool>("viaUpload");
        QTest::newRow("album to view") << false;
        QTest::newRow("upload") << true;
    }

    void ownLayoutHidesNothingAmongTheTemporaryFiles()
    {
        QFETCH(bool, viaUpload);
        const NoPrivileges asUser;
        const QString layout = freshFolder(QStringLiteral("eigen")) + QStringLiteral("/eigen.js");
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + (viaUpload ? QStringLiteral("/photoalbum-tab.upload.js")
                                                                    : QStringLiteral("/photoalbum-tab.js")),
                            layout));
        const QString out = preloadProbe(QStringLiteral("versteckt:1048576"), QStringLiteral("@OUTPUT@"));
        QVERIFY(!out.isEmpty());
        const auto restore = qScopeGuard([] { HNXScriptConfinement::setHelperProgram(QString()); });
        const QString temporary = QFileInfo(document()->tempFolderPath()).absolutePath();
        const auto hidden = [&temporary] { return tree({temporary}, QString()).filter(QStringLiteral("/versteckt")); };
        bool seen = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] { seen = seen || !hidden().isEmpty(); });
        look.start(5);
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Eigene Layouts ohne Landlock"));
        RecordingDesktop desktop;
        if (viaUpload) {
            HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
            HNXSettingKeys::photoAlbumLayout.setValue(layout);
            prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden"
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            QVERIFY(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        } else {
            prompt.answerFile("Layout-Datei auswählen", layout);
            QVERIFY(chooseAlbumLayout(3));
            QCOMPARE(desktop.requests.size(), 1);
        }
        look.stop();
        QVERIFY2(!seen && hidden().isEmpty(), qPrintable(hidden().join('\n')));
        QVERIFY2(probeLine(out).startsWith(QStringLiteral("abgelehnt")), qPrintable(probeLine(out)));
        closeWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(temporary), hnxtest::hangGuard(1000));
    }

    // A run's private folder goes however a run ends, whatever its depth, and the helper can make
    // nothing in it. A folder under a run folder's name that nothing proves the program's (an
    // earlier version's, without an owner file, long unchanged) stays whole.
    void ownLayoutRunFoldersGoAtAnyDepth_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("the run's own folder, 40 folders deep tried") << false;
        QTest::newRow("an earlier run's, without its owner file") << true;
    }

    void ownLayoutRunFoldersGoAtAnyDepth()
    {
        QFETCH(bool, earlier);
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        QString out;
        QStringList earlierRun;
        if (earlier) {
            const QString left = temp + QStringLiteral("/hnxscriptrun-Ab12Cd");
            QVERIFY(QDir().mkpath(left));
            QVERIFY(makeDeepTree(left, 40));
            // Its program ended long ago.
            const QByteArray name = QFile::encodeName(left);
            const struct timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            QVERIFY(::utimensat(AT_FDCWD, name.constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
            earlierRun = tree({temp}, QString()).filter(QStringLiteral("hnxscriptrun"));
        } else {
            out = preloadProbe(QStringLiteral("deep:40"), album);
            QVERIFY(!out.isEmpty());
        }
        const auto restore = qScopeGuard([] { HNXScriptConfinement::setHelperProgram(QString()); });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors = runOwnLayout(prompt, QStringLiteral("var a = 1;"), album);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        if (!earlier)
            QVERIFY2(probeLine(out).startsWith(QStringLiteral("abgelehnt mkdirat")), qPrintable(probeLine(out)));
        QTRY_COMPARE_WITH_TIMEOUT(tree({temp}, QString()).filter(QStringLiteral("hnxscriptrun")), earlierRun,
                                  hnxtest::hangGuard(1000));
    }

    // A run ends with every process it made: one its helper started before it was confined and
    // that left for a session of its own, and one in the group of a helper that makes no progress,
    // which the program ends.
    void ownLayoutRunLeavesNoProcess_data()
    {
        QTest::addColumn<bool>("realHelper");
        QTest::addColumn<QString>("told"); // empty: the run meets no error
        QTest::newRow("left its group before the helper was confined") << true << QString();
        QTest::newRow("in the group of a helper without progress")
            << false << QStringLiteral("weder gerechnet noch etwas gemeldet");
    }

    void ownLayoutRunLeavesNoProcess()
    {
        QFETCH(bool, realHelper);
        QFETCH(QString, told);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const QString pidFile = m_dir.filePath(QStringLiteral("kind%1-%2.pid").arg(m_runs).arg(++m_layouts));
        if (realHelper) {
            QVERIFY(!preloadProbe(QStringLiteral("child:") + pidFile, album).isEmpty());
        } else {
            const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
            QVERIFY(!sleep.isEmpty());
            const QString standIn = m_dir.filePath(QStringLiteral("gruppe%1-%2.sh").arg(m_runs).arg(m_layouts));
            QFile file(standIn);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QStringLiteral("#!/bin/sh\n'%1' 1000 &\necho $! > '%2'\nexec '%1' 1000\n")
                           .arg(sleep, pidFile)
                           .toLocal8Bit());
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            HNXScriptConfinement::setHelperProgram(standIn);
            HNXScriptRunnerWatch::setStallTime(1000);
        }
        HNXScriptEnv::setScriptTimeLimit(600000);
        qint64 pid = 0;
        const auto restore = qScopeGuard([&pid] {
            HNXScriptConfinement::setHelperProgram(QString());
            HNXScriptRunnerWatch::setStallTime(0);
            HNXScriptEnv::setScriptTimeLimit(0);
            if (pid > 0 && alive(pid))
                ::kill(pid_t(pid), SIGKILL);
        });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors = runOwnLayout(prompt, QStringLiteral("var a = 1;"), album);
        if (told.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        else
            QVERIFY2(errors.size() == 1 && errors.first().contains(told), qPrintable(errors.join('\n')));
        pid = firstLine(pidFile).toLongLong();
        QVERIFY2(pid > 0, qPrintable(firstLine(pidFile)));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), hnxtest::hangGuard(1000));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(OwnLayoutChild))
        return ownLayoutChild(argc, argv);
    hnxtest::prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAlbumBounds tc;
    hnxtest::checkTestObject(&tc);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_albumbounds.moc"
