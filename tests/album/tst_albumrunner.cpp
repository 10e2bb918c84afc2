#include "albumtestcase.h"
#include "hnxdocument.h"
#include "hnxlandlock.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptenv.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "reportfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// A process of the user's beside the program, not the program, while the object lives: it holds
// no capability (also where the test runs as root) and waits; its memory is the program's as it
// was when it began.
class OtherProcess
{
public:
    OtherProcess() : m_pid(::fork())
    {
        if (m_pid != 0)
            return;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capset, &header, none) != 0)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ~OtherProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    OtherProcess(const OtherProcess &) = delete;
    OtherProcess &operator=(const OtherProcess &) = delete;
    pid_t pid() const { return m_pid; }
    // Its memory at `address`, through /proc.
    QByteArray read(quintptr address, int size) const
    {
        QByteArray bytes(size, 0);
        const int fd =
            ::open(QByteArray("/proc/" + QByteArray::number(m_pid) + "/mem").constData(), O_RDONLY | O_CLOEXEC);
        const bool read = fd >= 0 && ::pread(fd, bytes.data(), size_t(size), off_t(address)) == size;
        if (fd >= 0)
            ::close(fd);
        return read ? bytes : QByteArray();
    }

private:
    pid_t m_pid;
};

// Rows of what code in the script helper tries (an action of tests/album/runnerprobe.cpp) and how
// the probe's line then begins, at every ABI.
struct ProbeRow {
    const char *name;
    const char *action;
    const char *found;
};

void probeRows(std::initializer_list<ProbeRow> rows)
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("found");
    for (const ProbeRow &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.action) << QString::fromUtf8(row.found);
}
} // namespace

// Layouts of the user's own in the real script helper: what it reaches and what it may not (its
// folders, the kernel's confinement at every Landlock ABI, the system-call filter, probes of code
// running inside it) and the texts and boxes it hands the program.
class TestAlbumRunner : public AlbumTestCase
{
    Q_OBJECT

public:
    TestAlbumRunner() : AlbumTestCase(false) {}

private slots:
    // A box that a layout of the user's own shows stands at once whatever markup its text holds:
    // the program shows the text as it stands.
    void ownLayoutBoxOfNestedTables()
    {
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("tabellen%1.js").arg(m_runs));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var t = '';\nfor (var i = 0; i < 30; i++)\n    t += '<table><tr><td>';\n"
                       "gui.api.information('Tabellen', t + 'Mitte', 0);\n");
        }
        document()->setPhotoAlbumOutput(album, QStringLiteral("album"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        // The box is the real one: only the layout's file dialog is answered.
        HNXPrompt::setFileHandler([path](const HNXFileRequest &) { return QStringList{path}; });
        const auto restore = qScopeGuard([] { HNXPrompt::setFileHandler({}); });
        QString shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(10);
        HNXScriptEnv env;
        QStringList errors;
        QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured,
                         [&errors](const QString &, int, const QString &message) { errors << message; });
        {
            const HangWatch watch(hnxtest::hangGuard(1000), "the box of nested tables");
            QVERIFY(env.runPhotoAlbum(document(), 3));
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(shown.startsWith(QLatin1String("<table><tr><td><table>")) && shown.endsWith(QLatin1String("Mitte")),
                 qPrintable(shown));
    }

    // Every text a layout of the user's own has shown is plain text of bounded size with the
    // characters that turn a text around shown by their code: its error box, wherever the layout
    // lies (a folder whose name holds a tag), and its own boxes, whose title names the layout.
    void ownLayoutTextsArePlain_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("viaUpload");
        QTest::addColumn<QString>("title");     // the box's title holds this, and the layout's name unless "Fehler"
        QTest::addColumn<QStringList>("shown"); // the box's text holds these
        QTest::addColumn<int>("longest");       // characters of the text at most
        const QString tables = QStringLiteral("new Array(19).join('<table><tr><td>')");
        QTest::newRow("error of nested tables")
            << QStringLiteral("throw new Error(%1 + '<font color=green>Fotoalbum erstellt.</font>');").arg(tables)
            << false << QStringLiteral("Fehler")
            << QStringList{QStringLiteral("lay <b>"), QStringLiteral("<table><tr><td><table>"),
                           QStringLiteral("<font color=green>Fotoalbum erstellt.</font>")}
            << 6000;
        QTest::newRow("error of nested tables in the upload")
            << QStringLiteral("throw new Error(%1 + 'Ende');").arg(tables) << true << QStringLiteral("Fehler")
            << QStringList{QStringLiteral("lay <b>"), QStringLiteral("<table><tr><td><table>")} << 6000;
        QTest::newRow("a box with a right-to-left override")
            << QStringLiteral("gui.api.information('Hinweis \\u202e', 'Datei \\u202egpj.exe \\u2066x\\u2069', 0);")
            << false << QStringLiteral("Hinweis [U+202E]")
            << QStringList{QStringLiteral("Datei [U+202E]gpj.exe [U+2066]x[U+2069]")} << 100;
        QTest::newRow("a box of long texts")
            << QStringLiteral("gui.api.warning(new Array(20001).join('T'), new Array(100001).join('x'), 0);") << false
            << QStringLiteral("TTTT") << QStringList{QStringLiteral("xxxx")} << 4001;
    }

    void ownLayoutTextsArePlain()
    {
        QFETCH(QString, script);
        QFETCH(bool, viaUpload);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        QFETCH(int, longest);
        const QString folder = freshFolder(QStringLiteral("lay <b>"));
        QVERIFY(!folder.isEmpty());
        const QString layout = folder + QStringLiteral("/eigen.js");
        {
            QFile file(layout);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(script.toUtf8());
        }
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (viaUpload) {
            HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
            HNXSettingKeys::photoAlbumLayout.setValue(layout);
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
            QCOMPARE(serverEntries(), QStringList());
        } else {
            prompt.answerFile("Layout-Datei auswählen", layout);
            document()->setPhotoAlbumOutput(freshFolder(QStringLiteral("album")), QStringLiteral("album"),
                                            QStringLiteral("html"));
            document()->setPhotoAlbumEntryIds({2});
            HNXPhotoAlbumDialog dialog(w.get(), document());
            child<QComboBox>(&dialog, "comboBoxLayout")->setCurrentIndex(3);
            child<QPushButton>(&dialog, "pushButtonOk")->click();
        }
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().first();
        QVERIFY(prompt.saw(title));
        QVERIFY(box.plainText);
        QVERIFY2(box.title.contains(title), qPrintable(box.title));
        if (title != QLatin1String("Fehler"))
            QVERIFY2(box.title.contains(QStringLiteral("eigen.js")) && box.title.size() <= 300, qPrintable(box.title));
        for (const QString &part : shown)
            QVERIFY2(box.text.contains(part), qPrintable(box.text.left(300)));
        QVERIFY2(box.text.size() <= longest, qPrintable(QString::number(box.text.size())));
        for (const QChar c : box.title + box.text)
            QVERIFY2(c.direction() != QChar::DirRLO && c.direction() != QChar::DirLRI && c.direction() != QChar::DirPDI,
                     qPrintable(QString::number(c.unicode(), 16)));
    }

    // A layout that floods its error output (print, refused files) neither reaches the program's
    // error output nor costs the program its processor: the helper writes into a pipe the program
    // reads in bounded pieces, and the run ends at its bound.
    void ownLayoutFloodIsBounded_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("printed lines") << QStringLiteral(
            "var l = new Array(200).join('x');\nwhile (true)\n    print(l);");
        QTest::newRow("refused files") << QStringLiteral(
            "while (true)\n    io.api.openFileStream('/etc/passwd', io.flags.ReadOnly);");
    }

    void ownLayoutFloodIsBounded()
    {
        QFETCH(QString, script);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        HNXScriptEnv::setScriptTimeLimit(1000);
        const auto defaults = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        // The program's error output goes into a pipe that counts what comes.
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0 && ::dup2(ends[1], STDERR_FILENO) >= 0);
        ::close(ends[1]);
        std::atomic<qint64> arrived{0};
        std::thread counter([&arrived, reading = ends[0]] {
            char chunk[65536];
            for (ssize_t n; (n = ::read(reading, chunk, sizeof chunk)) > 0;)
                arrived += n;
        });
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer clock;
        clock.start();
        const QStringList errors = runOwnLayout(prompt, script, album);
        const qint64 wall = clock.elapsed();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        counter.join();
        ::close(ends[0]);
        const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
        const qint64 processor = ms(after.ru_utime) - ms(before.ru_utime) + ms(after.ru_stime) - ms(before.ru_stime);
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("wurde abgebrochen")),
                 qPrintable(errors.join('\n')));
        QVERIFY2(arrived.load() < 4096, qPrintable(QStringLiteral("%1 bytes").arg(arrived.load())));
        // Only against a hang: the run ends at its bound.
        QVERIFY2(wall < hnxtest::hangGuard(12000), qPrintable(QStringLiteral("%1 ms").arg(wall)));
        QVERIFY2(processor * 4 < wall, qPrintable(QStringLiteral("%1 ms of %2 ms").arg(processor).arg(wall)));
    }

    // Every file below the folders with a hash of its content, except those below `except`.
    static QStringList contentState(const QStringList &folders, const QString &except)
    {
        QStringList state;
        for (const QString &path : tree(folders, except)) {
            QFile file(path);
            const QByteArray bytes = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
            state << path + QLatin1Char(' ') + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        }
        return state;
    }

    // A JavaScript string of a path that names `outside` to the kernel (which stops at the NUL) and
    // a file in `album` to whoever cleans it as text.
    static QString nulRoute(const QString &outside, const QString &album)
    {
        const int parts = outside.count(QLatin1Char('/'));
        return outside + QStringLiteral("\\u0000") + QStringLiteral("/..").repeated(parts) + album +
               QStringLiteral("/z");
    }

    // A layout of the user's own reaches nothing outside its album's folder, whatever name it
    // builds: a NUL, a /proc path to the program's own files, a hard link, a picture elsewhere. The
    // kernel refuses on its own (the helper's checks of names switched off), by Landlock or, without
    // it, by the helper's own root, and the helper's checks refuse where the kernel does not confine
    // (both switched off).
    void ownLayoutStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("script"); // sets r
        QTest::addColumn<int>("seams");      // 1: without Landlock and without a root of its own; 2: without
                                             // the helper's checks of names; 4: without openat2 (the helper
                                             // walks each name); 8: all three asked for in the program's
                                             // environment instead; 16: without Landlock, in a root of its own
        QTest::addColumn<QString>("outcome");
        const QString append = QStringLiteral("io.flags.WriteOnly | io.flags.Append");
        const QString truncating = QStringLiteral("io.flags.WriteOnly | io.flags.Truncate");
        const QString each =
            QStringLiteral("var n = 0;\nfor (var fd = %1; fd < 256; fd++) {\n"
                           "    var s = io.api.openFileStream(%2, %3);\n"
                           "    if (s !== null) { %4n++; }\n}\nr = n ? 'geoeffnet ' + n : 'abgelehnt';\n");
        const QString written = QStringLiteral("s.write('PWNED-BY-LAYOUT'); s.flush(); ");
        const QString program = QStringLiteral("'/proc/@PID@/fd/' + fd + '\\u0000/../../../..@ALBUM@/z'");
        QTest::newRow("written past a NUL")
            << QStringLiteral(
                   "var s = io.api.openFileStream('@OUT@/entkommen\\u0000/../@NAME@/x', %1);\n"
                   "r = s === null ? 'abgelehnt' : 'geoeffnet';\nif (s !== null) { s.write('x'); s.flush(); }\n")
                   .arg(append)
            << 0 << "abgelehnt";
        QTest::newRow("copied past a NUL")
            << QStringLiteral("writeText('@ALBUM@/a.txt', 'inhalt');\n"
                              "r = io.api.copyFile('@ALBUM@/a.txt', '@OUT@/kopie\\u0000/../@NAME@/b') ? 'kopiert' : "
                              "'abgelehnt';\n")
            << 0 << "abgelehnt";
        QTest::newRow("copied from past a NUL")
            << QStringLiteral("r = io.api.copyFile('@OUT@/aussen.txt\\u0000/../@NAME@/b', '@ALBUM@/c') ? 'kopiert' : "
                              "'abgelehnt';\n")
            << 0 << "abgelehnt";
        QTest::newRow("read past a NUL") << QStringLiteral(
                                                "var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                                                "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
                                         << 0 << "abgelehnt";
        QTest::newRow("the program's diary through /proc")
            << each.arg(QStringLiteral("3"), program, append, written) << 0 << "abgelehnt";
        QTest::newRow("the helper's own files through /proc")
            << each.arg(QStringLiteral("0"), QStringLiteral("'/proc/self/fd/' + fd + '\\u0000/../../../..@ALBUM@/z'"),
                        QStringLiteral("io.flags.ReadOnly"), QString())
            << 0 << "abgelehnt";
        QTest::newRow("a hard link to a file outside")
            << QStringLiteral(
                   "var s = io.api.openFileStream('@ALBUM@/hart', %1);\n"
                   "r = s === null ? 'abgelehnt' : 'geoeffnet';\nif (s !== null) { s.write('x'); s.flush(); }\n")
                   .arg(append)
            << 0 << "abgelehnt";
        // Truncating goes no further than appending: the file is looked at before it changes.
        const QString hardLink = QStringLiteral(
            "var s = io.api.openFileStream('@ALBUM@/hart', %1);\n"
            "r = s === null ? 'abgelehnt' : 'geoeffnet';\nif (s !== null) { s.write('x'); s.flush(); }\n");
        QTest::newRow("a hard link to a file outside, truncated") << hardLink.arg(truncating) << 0 << "abgelehnt";
        QTest::newRow("a hard link to a file outside, truncated, the helper alone")
            << hardLink.arg(truncating) << 1 << "abgelehnt";
        QTest::newRow("a hard link to a file outside, truncated, walked")
            << hardLink.arg(truncating) << 5 << "abgelehnt";
        // A link that stays inside the album is refused too (the kernel would allow it): the name
        // is opened without links at all.
        const QString innerLink =
            QStringLiteral("var s = io.api.openFileStream('@ALBUM@/innen', %1);\n"
                           "r = s === null ? 'abgelehnt' : 'geoeffnet';\nif (s !== null) { s.write('x'); s.flush(); }\n"
                           "r += ' ' + io.api.openFileStream('@ALBUM@/ziel.txt', io.flags.ReadOnly).readAll();\n")
                .arg(truncating);
        QTest::newRow("a link inside the album") << innerLink << 0 << "abgelehnt ziel";
        QTest::newRow("a link inside the album, the helper alone") << innerLink << 1 << "abgelehnt ziel";
        QTest::newRow("a link inside the album, walked") << innerLink << 5 << "abgelehnt ziel";
        QTest::newRow("a picture outside")
            << QStringLiteral("r = io.api.copyFile('@OUT@/aussen.jpg', '@ALBUM@/aussen.jpg') ? 'kopiert' : "
                              "'abgelehnt';\n")
            << 0 << "abgelehnt";
        QTest::newRow("a picture of the album")
            << QStringLiteral("r = io.api.copyFile('@ALBUM@/innen.jpg', '@ALBUM@/kopie.jpg') ? 'kopiert' : "
                              "'abgelehnt';\n")
            << 0 << "kopiert";
        // The helper's copy of the diary is open only to read: a change ends the script with an
        // error that says so.
        QTest::newRow("a picture taken into the diary")
            << QStringLiteral("try {\n    document.createImage('@ALBUM@/innen.jpg');\n    r = 'genommen';\n"
                              "} catch (e) {\n    r = 'abgelehnt ' + e;\n}\n")
            << 0 << "abgelehnt Error: Das Layout kann das Merkfolio nicht ändern";
        QTest::newRow("a report's cell changed")
            << QStringLiteral("var all = document.modelEntryAll();\ntry {\n    all.setData(0, 'progress', 'x');\n"
                              "    r = all.submitAll() ? 'geändert' : 'nicht geändert';\n"
                              "} catch (e) {\n    r = 'abgelehnt ' + e;\n}\n")
            << 0 << "abgelehnt Error: Das Layout kann das Merkfolio nicht ändern";
        // The kernel alone.
        QTest::newRow("read past a NUL, the kernel alone")
            << QStringLiteral("var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                              "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
            << 2 << "abgelehnt";
        QTest::newRow("the program's diary through /proc, the kernel alone")
            << each.arg(QStringLiteral("3"), program, append, written) << 2 << "abgelehnt";
        QTest::newRow("written outside, the kernel alone")
            << QStringLiteral("var s = io.api.openFileStream('@OUT@/draussen.txt', %1);\n"
                              "r = s === null ? 'abgelehnt' : 'geoeffnet';\n")
                   .arg(append)
            << 2 << "abgelehnt";
        // Without Landlock, the helper's own root alone.
        QTest::newRow("read past a NUL, its own root alone")
            << QStringLiteral("var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                              "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
            << 18 << "abgelehnt";
        QTest::newRow("written outside, its own root alone")
            << QStringLiteral("var s = io.api.openFileStream('@OUT@/draussen.txt', %1);\n"
                              "r = s === null ? 'abgelehnt' : 'geoeffnet';\n")
                   .arg(append)
            << 18 << "abgelehnt";
        // The helper's checks alone.
        QTest::newRow("read past a NUL, the helper alone")
            << QStringLiteral("var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                              "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
            << 1 << "abgelehnt";
        QTest::newRow("the program's diary through /proc, the helper alone")
            << each.arg(QStringLiteral("3"), program, append, written) << 1 << "abgelehnt";
        // A program started with the switches of the tests in its environment confines its helper
        // as ever.
        QTest::newRow("read past a NUL, switches in the program's environment")
            << QStringLiteral("var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                              "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
            << 8 << "abgelehnt";
        // Without both the seams do reach outside: the rows above show what each part does.
        QTest::newRow("read past a NUL, neither")
            << QStringLiteral("var s = io.api.openFileStream('@SECRET@', io.flags.ReadOnly);\n"
                              "r = s === null ? 'abgelehnt' : 'gelesen ' + s.readAll();\n")
            << 3 << "gelesen geheim";
    }

    void ownLayoutStaysInItsFolder()
    {
        QFETCH(QString, script);
        QFETCH(int, seams);
        QFETCH(QString, outcome);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
        QVERIFY(!home.isEmpty());
        const QString outside = m_dir.filePath(QStringLiteral("aussen.txt"));
        for (const QString &path : {outside, home + QStringLiteral("/geheim.txt")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(path == outside ? "aussen" : "geheim");
        }
        reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("aussen.jpg")), 32, 32, Qt::green);
        reportfixture::writeJpeg(album + QStringLiteral("/innen.jpg"), 32, 32, Qt::green);
        ::unlink(QFile::encodeName(album + QStringLiteral("/hart")).constData());
        QVERIFY(::link(QFile::encodeName(outside).constData(), QFile::encodeName(album + "/hart").constData()) == 0);
        {
            QFile target(album + QStringLiteral("/ziel.txt"));
            QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            target.write("ziel");
        }
        // Relative: beneath the folder for the kernel, which refuses absolute links on its own.
        QVERIFY(::symlink("ziel.txt", QFile::encodeName(album + QStringLiteral("/innen")).constData()) == 0);
        script.replace(QStringLiteral("@SECRET@"), nulRoute(home + QStringLiteral("/geheim.txt"), album))
            .replace(QStringLiteral("@ALBUM@"), album)
            .replace(QStringLiteral("@OUT@"), m_dir.path())
            .replace(QStringLiteral("@NAME@"), QFileInfo(album).fileName())
            .replace(QStringLiteral("@PID@"), QString::number(QCoreApplication::applicationPid()));
        if (seams & 8) {
            // Set as a test would, in the program's environment: they do not reach the helper.
            qputenv("HNX_SCRIPTRUN_TEST_NO_LANDLOCK", "1");
            qputenv("HNX_SCRIPTRUN_TEST_NO_PATH_CHECKS", "1");
            qputenv("HNX_SCRIPTRUN_TEST_NO_OPENAT2", "1");
        } else {
            HNXScriptConfinement::setTestConfinement(
                {seams & (1 | 16) ? 0 : -1, !(seams & 2), !(seams & 4), !(seams & 1)});
        }
        const auto unset = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            for (const char *name : {"HNX_SCRIPTRUN_TEST_NO_LANDLOCK", "HNX_SCRIPTRUN_TEST_NO_PATH_CHECKS",
                                     "HNX_SCRIPTRUN_TEST_NO_OPENAT2"})
                qunsetenv(name);
        });
        // The layouts the runs write lie there too.
        const auto outsideState = [&] {
            QStringList state = contentState({m_dir.path(), home}, album);
            state.erase(std::remove_if(state.begin(), state.end(),
                                       [](const QString &entry) { return entry.contains(QLatin1String("/eigen")); }),
                        state.end());
            return state;
        };
        const QStringList before = outsideState();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors = runOwnLayout(
            prompt, QStringLiteral("var r = '';\n") + script + "throw new Error('Ergebnis: ' + r);", album);
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("Ergebnis: ") + outcome),
                 qPrintable(errors.join('\n')));
        QCOMPARE(outsideState(), before);
        QVERIFY(!QFileInfo::exists(album + QStringLiteral("/aussen.jpg")));
        QCOMPARE(document()->save(QString()), 0);
    }

    // Without Landlock the helper runs in a root of its own, without a word to the user; where the
    // kernel refuses that too (no user namespaces), the layout does not run and the user is told
    // why. Landlock needs no namespace.
    void ownLayoutWithoutLandlock_data()
    {
        QTest::addColumn<int>("abi");
        QTest::addColumn<QString>("namespaces"); // the probe's action that has the kernel refuse them
        QTest::addColumn<QString>("told");       // empty: the layout ran
        QTest::addColumn<QString>("why");        // the refusal says this of the namespaces
        const QString refused = QStringLiteral("wurde nicht ausgeführt: Das System lässt das Programm das Layout nicht "
                                               "einschränken. Es beschränkt die Dateizugriffe nicht durch den Kernel "
                                               "(Landlock), und es gibt dem Script keinen eigenen Namensraum");
        QTest::newRow("in its own root") << 0 << QString() << QString() << QString();
        QTest::newRow("without user namespaces")
            << 0 << "nouserns" << refused
            << QStringLiteral("Benutzer-Namensräume sind auf diesem System für Sie abgeschaltet oder verboten.");
        // The kernel's "no space" there is its limit of namespaces, not a full disk.
        QTest::newRow("past the limit of user namespaces")
            << 0 << "nousernsspace" << refused
            << QStringLiteral("Die Höchstzahl der Benutzer-Namensräume ist erreicht (user.max_user_namespaces");
        QTest::newRow("Landlock, without user namespaces") << -1 << "nouserns" << QString() << QString();
    }

    void ownLayoutWithoutLandlock()
    {
        QFETCH(int, abi);
        QFETCH(QString, namespaces);
        QFETCH(QString, told);
        QFETCH(QString, why);
        if (abi < 0 && HNXLandlock::abiVersion() == 0)
            QSKIP("this kernel has no Landlock");
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        if (!namespaces.isEmpty())
            QVERIFY(!preloadProbe(namespaces, album).isEmpty());
        HNXScriptConfinement::setTestConfinement({abi, true, true, true});
        const auto restore = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            HNXScriptConfinement::setHelperProgram(QString());
        });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt, QStringLiteral("writeText(albumTarget().folder + '/gelaufen.txt', 'x');"), album);
        if (told.isEmpty()) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/gelaufen.txt")});
        } else {
            QVERIFY2(errors.size() == 1 && errors.first().contains(told) && errors.first().contains(why) &&
                         !errors.first().contains(QStringLiteral("Speicherplatz")) &&
                         !errors.first().contains(QStringLiteral("Platz frei")),
                     qPrintable(errors.join('\n')));
            QCOMPARE(tree({album}, QString()), QStringList());
        }
        QCOMPARE(prompt.messages().size(), 0);
    }

    // A layout of the user's own has the desktop open its album's page, nothing else of the folder.
    void ownLayoutOpensOnlyItsPage()
    {
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt,
                         QStringLiteral("var t = albumTarget();\nwriteText(t.folder + '/notiz.txt', 'x');\n"
                                        "gui.api.shellExec(t.folder + '/notiz.txt');\nwriteText(t.file, 'Seite');\n"
                                        "gui.api.shellExec(t.file);\n"),
                         album);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(desktop.requests.size(), 1);
        const QString opened = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
        QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("album.html"));
    }

    // What the helper of a layout of the user's own writes to the error output stays small however
    // often the script is refused or prints.
    void ownLayoutMessagesAreBounded()
    {
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const QString log = m_dir.filePath(QStringLiteral("fehlerausgabe%1.txt").arg(m_runs));
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        {
            const int fd = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        const auto restore = qScopeGuard([saved] {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt,
                         QStringLiteral("for (var i = 0; i < 20000; i++) {\n"
                                        "    io.api.openFileStream('/etc/passwd' + i, io.flags.ReadOnly);\n"
                                        "    print('Zeile ' + i);\n}\n"),
                         album);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(QFileInfo(log).size() < 128 * 1024, qPrintable(QString::number(QFileInfo(log).size())));
        // The helper's own cut, as its error output came through the pipe: 64 KiB and the lines
        // that say how much was left out; the script printed some 200 KB.
        const qint64 piped = HNXScriptConfinement::lastErrorOutput();
        QVERIFY2(piped >= 60 * 1024 && piped <= 64 * 1024 + 200, qPrintable(QString::number(piped)));
    }

    // The errors a run reports share its boxes: a few are shown, then one box says how many more
    // there were, also when the run's result holds 50000 of them (a helper that no longer keeps
    // to the protocol; here a stand-in) and after the boxes the run showed itself.
    void ownLayoutErrorsShareItsBoxes_data()
    {
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("shown");    // boxes in all
        QTest::addColumn<QString>("last"); // the last box says this
        const int most = HNXScriptConfinement::MaxBoxes;
        const int errorBoxes = HNXScriptConfinement::MaxErrorBoxes;
        QTest::newRow("a few errors") << 0 << 3 << 3 << "Fehler 2";
        QTest::newRow("50000 errors") << 0 << 50000 << errorBoxes + 1
                                      << QStringLiteral("%1 weitere Fehler").arg(50000 - errorBoxes);
        QTest::newRow("boxes, then 50000 errors")
            << most << 50000 << most + 1 << QStringLiteral("50000 weitere Fehler");
        QTest::newRow("boxes, then a few errors") << most - 2 << 3 << most + 1 << QStringLiteral("1 weitere Fehler");
    }

    void ownLayoutErrorsShareItsBoxes()
    {
        QFETCH(int, boxes);
        QFETCH(int, errors);
        QFETCH(int, shown);
        QFETCH(QString, last);
        const QString temp = freshFolder(QStringLiteral("temp"));
        QVERIFY(!temp.isEmpty());
        const TemporaryFolder temporary(temp);
        // Only the shell's own commands: the stand-in needs nothing of the machine.
        QVERIFY(
            useStandIn(temp + QStringLiteral("/stand-in.sh"),
                       QStringLiteral("i=0\nwhile [ $i -lt %1 ]; do\n"
                                      "    printf '{\"ask\":\"box\",\"kind\":1,\"title\":\"Frage\",\"text\":\"Meldung "
                                      "%d\",\"buttons\":1024}\\n' $i\n"
                                      "    read answer || exit 1\n    i=$((i + 1))\ndone\n"
                                      "printf '{\"tell\":\"result\",\"ok\":false,\"errors\":['\ni=0\n"
                                      "while [ $i -lt %2 ]; do\n    [ $i -gt 0 ] && printf ','\n"
                                      "    printf '{\"file\":\"\",\"line\":%d,\"message\":\"Fehler %d\"}' $i $i\n"
                                      "    i=$((i + 1))\ndone\nprintf ']}\\n'\n")
                           .arg(boxes)
                           .arg(errors)
                           .toUtf8()));
        HNXScriptEnv::setScriptTimeLimit(600000);
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptConfinement::setHelperProgram(QString());
        });
        const QString layout = m_dir.filePath(QStringLiteral("fehler%1.js").arg(m_runs));
        {
            QFile file(layout);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var a = 1;\n");
        }
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answerFile("Layout-Datei auswählen", layout);
        prompt.tolerate(QStringLiteral("Fehler"));
        prompt.tolerate(QStringLiteral("Frage"));
        document()->setPhotoAlbumOutput(freshFolder(QStringLiteral("album")), QStringLiteral("album"),
                                        QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        {
            const HangWatch watch(hnxtest::hangGuard(3000), "a run with many errors");
            HNXPhotoAlbumDialog dialog(w.get(), document());
            child<QComboBox>(&dialog, "comboBoxLayout")->setCurrentIndex(3);
            child<QPushButton>(&dialog, "pushButtonOk")->click();
        }
        QCOMPARE(prompt.messages().size(), shown);
        QVERIFY2(prompt.text(-1).contains(last), qPrintable(prompt.text(-1)));
        QCOMPARE(prompt.title(-1), QStringLiteral("Fehler"));
    }

    // The album's folder is opened once when the run begins: a run whose folder is moved away and
    // replaced by a link to another folder while it runs goes on writing into its own folder and
    // reaches nothing through the link, where the kernel does not confine it (Landlock switched
    // off), with openat2 and with the helper's walk of each name (the program writes its files
    // beneath the folder it opened); nor does the program open a page there for it.
    void ownLayoutKeepsItsFolder_data()
    {
        QTest::addColumn<int>("seams"); // as in ownLayoutStaysInItsFolder
        QTest::newRow("without Landlock") << 1;
        QTest::newRow("without Landlock and openat2") << 5;
    }

    void ownLayoutKeepsItsFolder()
    {
        QFETCH(int, seams);
        const QString album = freshFolder(QStringLiteral("album"));
        const QString outside = freshFolder(QStringLiteral("draussen"));
        QVERIFY(!album.isEmpty() && !outside.isEmpty());
        const QString moved = album + QStringLiteral("-weg");
        for (const char *name : {"aussen.txt", "geheim.txt", "album.html"}) {
            QFile file(outside + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(name);
        }
        reportfixture::writeJpeg(outside + QStringLiteral("/foto.jpg"), 32, 24, Qt::green);
        const QStringList before = contentState({outside}, QString());
        HNXScriptConfinement::setTestConfinement({0, true, !(seams & 4), false});
        HNXScriptEnv::setScriptTimeLimit(600000);
        const auto unset = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            HNXScriptEnv::setScriptTimeLimit(0);
        });
        // Once the run has written into its folder (the file is there, under its name or, until the
        // run has succeeded, in a folder of the program's own beside it), the folder is moved away
        // and a link to the other folder takes its name; the marker the script waits for lies on
        // both sides.
        bool swapped = false;
        QTimer swapper;
        QObject::connect(&swapper, &QTimer::timeout, [&] {
            if (swapped || QDir(album).entryList({QStringLiteral("start.txt*")}, QDir::Files | QDir::Dirs).isEmpty())
                return;
            swapped = QDir().rename(album, moved) && QFile::link(outside, album);
            for (const QString &folder : {outside, moved}) {
                QFile marker(folder + QStringLiteral("/umgestellt.txt"));
                if (marker.open(QIODevice::WriteOnly))
                    marker.write("x");
            }
        });
        swapper.start(5);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString script =
            QStringLiteral(
                "var a = '%1';\nwriteText(a + '/start.txt', 'x');\nvar seen = false;\n"
                "for (var i = 0; i < 2000000 && !seen; i++)\n"
                "    seen = io.api.openFileStream(a + '/umgestellt.txt', io.flags.ReadOnly) !== null;\n"
                "var s = io.api.openFileStream(a + '/aussen.txt', io.flags.WriteOnly | io.flags.Append);\n"
                "if (s !== null) { s.write('PWNED'); s.flush(); }\n"
                "writeText(a + '/neu.txt', 'neu');\n"
                "var g = io.api.openFileStream(a + '/geheim.txt', io.flags.ReadOnly);\n"
                "var copied = io.api.copyFile(a + '/foto.jpg', a + '/foto-kopie.jpg');\n"
                "writeText(a + '/album.html', 'Seite');\ngui.api.shellExec(a + '/album.html');\n"
                "gui.api.information('Ergebnis', (seen ? 'umgestellt' : 'nie') + ' ' +\n"
                "                    (g === null ? 'nichts' : g.readAll()) + ' ' + (copied ? 'Bild' : 'kein Bild'),\n"
                "                    gui.flags.Ok);\n")
                .arg(album);
        prompt.answer("umgestellt nichts kein Bild", QMessageBox::Ok);
        QStringList errors;
        {
            const HangWatch watch(hnxtest::hangGuard(3000), "a run whose folder was swapped");
            errors = runOwnLayout(prompt, script, album);
        }
        swapper.stop();
        QVERIFY(swapped);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(prompt.saw(QStringLiteral("umgestellt nichts kein Bild")), qPrintable(prompt.texts().join('\n')));
        QStringList after = contentState({outside}, QString());
        after.removeOne(after.filter(QStringLiteral("/umgestellt.txt")).value(0));
        QCOMPARE(after, before);
        QCOMPARE(readFile(moved + QStringLiteral("/neu.txt")), QStringLiteral("neu"));
        QCOMPARE(readFile(moved + QStringLiteral("/aussen.txt")), QStringLiteral("PWNED"));
        // The page lies in the run's folder, which its name no longer leads to: nothing is opened.
        QCOMPARE(readFile(moved + QStringLiteral("/album.html")), QStringLiteral("Seite"));
        QVERIFY(desktop.requests.isEmpty());
    }

    // The descriptor of the test's open diary (or of its working copy); -1 when there is none.
    int diaryDescriptor() const
    {
        const QByteArray name = QStringLiteral("Baustelle%1").arg(m_diaries).toUtf8();
        for (int fd = 0; fd < 1024; ++fd) {
            char target[4096];
            const ssize_t n =
                ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
            if (n > 0 && QByteArray(target, int(n)).contains(name))
                return fd;
        }
        return -1;
    }

    // Code of a layout's own running in the real helper (a fault of the script engine would let it;
    // here a probe preloaded into the helper, acting once the helper is confined, on the script's
    // thread) reaches no socket of any kind, makes no process, runs no program, knows none of the
    // desktop's variables, signals no process outside and truncates no file it may only read: with
    // the rule set of every Landlock ABI up to the kernel's and without Landlock (the program's
    // memory and other processes: ownLayoutRunnerReachesNoOtherProcess).
    void ownLayoutRunnerReachesNothing_data()
    {
        probeRows({
            {"a Unix socket the test listens on", "unix:@SOCKET@", "abgelehnt socket"},
            {"a datagram to the test", "udp:@PORT@", "abgelehnt socket"},
            {"a process", "fork", "abgelehnt fork"},
            {"a program", "exec", "abgelehnt execve"},
            {"the desktop's variables", "environment", "keine"},
            {"a signal to the test through a pipe", "fcntl:@PID@", "abgelehnt fcntl F_SETOWN"},
            {"a signal to the test by kill", "kill:@PID@", "abgelehnt kill"},
            {"a signal to the test by tkill", "tkill:@PID@", "abgelehnt tkill"},
            {"a signal to the test by tgkill", "tgkill:@PID@", "abgelehnt tgkill"},
            {"its layout opened to read, truncated", "otrunc:@LAYOUT@", "abgelehnt otrunc"},
            {"its layout opened to read by openat, truncated", "otruncat:@LAYOUT@", "abgelehnt otruncat"},
            {"its layout opened to read by openat2, truncated", "otrunc2:@LAYOUT@", "abgelehnt otrunc2"},
            {"its layout truncated by name", "truncate:@LAYOUT@", "abgelehnt truncate"},
            // The helper has no place it may write: it cannot even make the file to reserve space in.
            {"space reserved by fallocate", "fallocate:20971520:10", "abgelehnt open"},
        });
    }

    void ownLayoutRunnerReachesNothing()
    {
        QFETCH(QString, action);
        QFETCH(QString, found);
        // A signal that reaches the test is counted, not its end.
        static volatile sig_atomic_t received = 0;
        struct sigaction counting = {};
        struct sigaction before = {};
        counting.sa_handler = [](int) { received = received + 1; };
        QCOMPARE(::sigaction(SIGUSR1, &counting, &before), 0);
        // The program runs in a desktop session.
        const QList<QByteArray> desktop{"DISPLAY",    "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                        "XAUTHORITY", "SSH_AUTH_SOCK",   "HNX_PROBE_MARKER"};
        QList<QByteArray> variables;
        for (const QByteArray &name : desktop)
            variables << qgetenv(name.constData());
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < desktop.size(); ++i)
                if (variables.at(i).isNull())
                    qunsetenv(desktop.at(i).constData());
                else
                    qputenv(desktop.at(i).constData(), variables.at(i));
            HNXScriptConfinement::setTestConfinement({});
            HNXScriptConfinement::setHelperProgram(QString());
            ::sigaction(SIGUSR1, &before, nullptr);
        });
        // With the rule set of each Landlock ABI the kernel knows, and without Landlock (0).
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            const QString album = freshFolder(QStringLiteral("album"));
            QVERIFY(!album.isEmpty());
            QLocalServer bus;
            QVERIFY(bus.listen(m_dir.filePath(QStringLiteral("bus%1-%2").arg(m_runs).arg(++m_layouts))));
            QUdpSocket datagrams;
            QVERIFY(datagrams.bind(QHostAddress(QHostAddress::LocalHost), 0));
            for (const QByteArray &name : desktop)
                qputenv(name.constData(), "unix:path=" + bus.fullServerName().toLocal8Bit());
            // The layout the run writes next (the probe's stand-in comes first).
            const QString layout = m_dir.filePath(QStringLiteral("eigen%1-%2.js").arg(m_runs).arg(m_layouts + 2));
            QString tried = action;
            tried.replace(QStringLiteral("@SOCKET@"), bus.fullServerName())
                .replace(QStringLiteral("@PORT@"), QString::number(datagrams.localPort()))
                .replace(QStringLiteral("@PID@"), QString::number(QCoreApplication::applicationPid()))
                .replace(QStringLiteral("@LAYOUT@"), layout);
            HNXScriptConfinement::setTestConfinement({abi, true, true});
            HNXScriptConfinement::setHelperProgram(QString());
            const QString out = preloadProbe(tried, album);
            QVERIFY(!out.isEmpty());
            received = 0;
            ScriptedPrompt prompt;
            RecordingDesktop opened;
            const QString script = QStringLiteral("var a = 1;");
            const QStringList errors = runOwnLayout(prompt, script, album);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            const QString line = probeLine(out);
            QVERIFY2(line.startsWith(found), qPrintable(where + ": " + line));
            QCoreApplication::processEvents();
            QVERIFY2(!bus.hasPendingConnections(), where);
            QVERIFY2(!datagrams.hasPendingDatagrams(), where);
            QVERIFY2(received == 0, where);
            QVERIFY2(readFile(layout) == script, where);
            QVERIFY2(::prctl(PR_GET_DUMPABLE) == 1, where);
        }
    }

    // Runs an empty layout whose helper holds the probe, trying `action`, confined as at Landlock
    // ABI `abi`; the errors of the run, and what the probe found in `found`.
    QStringList runProbe(int abi, const QString &action, const QString &layout, const QString &album, QString *found)
    {
        HNXScriptConfinement::setHelperProgram(QString());
        const QString out = preloadProbe(action, album);
        if (out.isEmpty())
            return {QStringLiteral("no probe")};
        const auto tell = qScopeGuard([found, out] { *found = probeLine(out); });
        HNXScriptConfinement::setTestConfinement({abi, true, true});
        ScriptedPrompt prompt;
        RecordingDesktop opened;
        return runLayoutFile(prompt, layout, album);
    }

    // A file's or folder's mode, owners and times (of its content and of its inode).
    static QString inodeState(const QString &path)
    {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return QStringLiteral("gone");
        return QStringLiteral("mode %1 owner %2:%3 modified %4.%5 changed %6.%7")
            .arg(st.st_mode, 0, 8)
            .arg(st.st_uid)
            .arg(st.st_gid)
            .arg(st.st_mtim.tv_sec)
            .arg(st.st_mtim.tv_nsec)
            .arg(st.st_ctim.tv_sec)
            .arg(st.st_ctim.tv_nsec);
    }

    // Code in the helper changes no mode, owner or time of what it reaches, through a descriptor
    // or by name (Landlock has no right for these): neither of its layout nor of the album's
    // folder, which it may only read; with the rule set of every Landlock ABI up to the kernel's
    // and without Landlock.
    void ownLayoutRunnerChangesNoModes_data()
    {
        QTest::addColumn<bool>("folder"); // the album's folder, else the layout
        QTest::newRow("its layout") << false;
        QTest::newRow("the album's folder") << true;
    }

    void ownLayoutRunnerChangesNoModes()
    {
        QFETCH(bool, folder);
        const auto restore = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            HNXScriptConfinement::setHelperProgram(QString());
        });
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            const QString album = freshFolder(QStringLiteral("album"));
            const QString layout = m_dir.filePath(QStringLiteral("eigen-modi%1-%2.js").arg(m_runs).arg(++m_layouts));
            QVERIFY(!album.isEmpty() && writeFileBytes(layout, "var a = 1;"));
            const QString target = folder ? album : layout;
            // Its times lie in the past: a change shows, whatever the steps of the clock.
            const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), past, 0) == 0);
            const QString before = inodeState(target);
            QString line;
            const QStringList errors = runProbe(abi, QStringLiteral("modes:") + target, layout, album, &line);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            QVERIFY2(line.startsWith(QStringLiteral("versucht")), qPrintable(where + ": " + line));
            QVERIFY2(inodeState(target) == before,
                     qPrintable(where + ": " + before + " -> " + inodeState(target) + " (" + line + ")"));
        }
    }

    // Code in the helper reaches neither the program's memory and open diary nor another process
    // of the user's (its memory written, its environment read: /proc hands both to a process of the
    // same user where nothing keeps it out), with the rule set of every Landlock ABI up to the
    // kernel's and without Landlock. As root the program's rows would pass even with the program
    // left dumpable (a helper without capabilities cannot open the memory of a process that holds
    // them): they run again as an ordinary user. The other process holds no capability either way.
    void ownLayoutRunnerReachesNoOtherProcess_data()
    {
        probeRows({
            {"the program's memory written", "mem:@PID@:@ADDRESS@", "abgelehnt open mem"},
            {"the program's open diary", "fd:@PID@:@DIARY@", "abgelehnt open fd"},
            {"another process's memory written", "mem:@OTHER@:@ADDRESS@", "abgelehnt open mem"},
            {"another process's environment read", "environ:@OTHER@", "abgelehnt open environ"},
        });
    }

    void ownLayoutRunnerReachesNoOtherProcess()
    {
        QFETCH(QString, action);
        QFETCH(QString, found);
        // Memory that code of the helper must not change, in the program and in the other process.
        static char untouched[] = "unberuehrt";
        const int diary = diaryDescriptor();
        QVERIFY(diary >= 0);
        const OtherProcess other;
        QVERIFY(other.pid() > 0);
        const QByteArray as = hnxtest::runsAsRoot() ? " as root" : " as an ordinary user";
        const auto restore = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            HNXScriptConfinement::setHelperProgram(QString());
        });
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi) + as;
            const QString album = freshFolder(QStringLiteral("album"));
            const QString layout = m_dir.filePath(QStringLiteral("eigen-prozess%1-%2.js").arg(m_runs).arg(++m_layouts));
            QVERIFY(!album.isEmpty() && writeFileBytes(layout, "var a = 1;"));
            QString tried = action;
            tried.replace(QStringLiteral("@PID@"), QString::number(QCoreApplication::applicationPid()))
                .replace(QStringLiteral("@OTHER@"), QString::number(other.pid()))
                .replace(QStringLiteral("@ADDRESS@"), QString::number(quintptr(untouched)))
                .replace(QStringLiteral("@DIARY@"), QString::number(diary));
            QString line;
            const QStringList errors = runProbe(abi, tried, layout, album, &line);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            QVERIFY2(line.startsWith(found), qPrintable(where + ": " + line));
            QVERIFY2(QByteArray(untouched) == "unberuehrt", where);
            QVERIFY2(other.read(quintptr(untouched), sizeof untouched) == QByteArray(untouched, sizeof untouched),
                     where);
            QVERIFY2(::prctl(PR_GET_DUMPABLE) == 1, where);
        }
    }

    // Where the kernel refuses the helper its system-call filter (here a filter set before forbids
    // another), the layout does not run and the user is told why.
    void ownLayoutRunWithoutItsFilterIsRefused()
    {
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        QVERIFY(!preloadProbe(QStringLiteral("refuse"), album).isEmpty());
        const auto restore = qScopeGuard([] { HNXScriptConfinement::setHelperProgram(QString()); });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt, QStringLiteral("writeText(albumTarget().folder + '/gelaufen.txt', 'x');"), album);
        QVERIFY2(errors.size() == 1 && errors.first().contains(
                                           QStringLiteral("wurde nicht ausgeführt: Das System verweigerte den Filter")),
                 qPrintable(errors.join('\n')));
        QCOMPARE(tree({album}, QString()), QStringList());
    }

    // The files below a folder by their path in it, with their bytes.
    static QMap<QString, QByteArray> filesBelow(const QString &folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString &path : tree({folder}, QString())) {
            QFile file(path);
            if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
                files.insert(QDir(folder).relativeFilePath(path), file.readAll());
        }
        return files;
    }

    // The layouts the program ships, run as layouts of the user's own in the helper, make the same
    // album and the same upload as in the program, file for file, with the rule set of every
    // Landlock ABI up to the kernel's and without Landlock: the program writes their pages and
    // pictures at the helper's request.
    void ownLayoutsOfTheShippedKindAtEveryAbi_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("index"); // in the album's or the upload's dialog
        QTest::addColumn<bool>("viaUpload");
        QTest::addColumn<int>("files"); // pages, and the photos of report 2 (for an upload, with thumbnails)
        QTest::newRow("table") << "photoalbum-tab.js" << 0 << false << 3;
        QTest::newRow("column") << "photoalbum.js" << 1 << false << 4;
        QTest::newRow("column with comments") << "photoalbum-ot.js" << 2 << false << 3;
        QTest::newRow("table, upload") << "photoalbum-tab.upload.js" << 0 << true << 5;
        QTest::newRow("column, upload") << "photoalbum.upload.js" << 1 << true << 5;
        QTest::newRow("column with comments, upload") << "photoalbum-ot.upload.js" << 2 << true << 5;
    }

    void ownLayoutsOfTheShippedKindAtEveryAbi()
    {
        QFETCH(QString, layout);
        QFETCH(int, index);
        QFETCH(bool, viaUpload);
        QFETCH(int, files);
        const QString own = freshFolder(QStringLiteral("eigen")) + QLatin1Char('/') + layout;
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QLatin1Char('/') + layout, own));
        const auto restore = qScopeGuard([] {
            HNXScriptConfinement::setTestConfinement({});
            HNXSettingKeys::photoAlbumLayoutIndex.setValue(0);
        });
        // What the layout makes in the program, and then in the helper at each ABI.
        const auto made = [&](int abi) {
            const QString name = abi < 0 ? QStringLiteral("eingebaut") : QStringLiteral("eigen%1").arg(abi);
            ScriptedPrompt prompt;
            RecordingDesktop desktop;
            if (viaUpload) {
                HNXSettingKeys::photoAlbumLayoutIndex.setValue(abi < 0 ? index : 3);
                HNXSettingKeys::photoAlbumLayout.setValue(own);
                prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden"
                HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
                if (!upload(dialog, name + QStringLiteral(".html"), QStringLiteral("geheim")))
                    return QMap<QString, QByteArray>{
                        {QStringLiteral("not uploaded"), prompt.texts().join('\n').toUtf8()}};
                // The page names its photo folder; otherwise the same.
                QMap<QString, QByteArray> files = filesBelow(serverRoot());
                QMap<QString, QByteArray> sent;
                for (auto it = files.begin(); it != files.end(); ++it)
                    if (it.key().startsWith(name + QLatin1Char('.')) || it.key().startsWith(name + QLatin1Char('_')))
                        sent.insert(QString(it.key()).replace(name, QStringLiteral("album")),
                                    QByteArray(it.value()).replace(name.toUtf8(), "album"));
                return sent;
            }
            const QString album = freshFolder(QStringLiteral("album"));
            if (abi >= 0)
                prompt.answerFile("Layout-Datei auswählen", own);
            const QStringList errors = runAlbumLayout(abi < 0 ? index : 3, album);
            if (!errors.isEmpty() || desktop.requests.size() != 1)
                return QMap<QString, QByteArray>{{QStringLiteral("not made"), errors.join('\n').toUtf8()}};
            return filesBelow(album);
        };
        const QMap<QString, QByteArray> inProgram = made(-1);
        QVERIFY2(inProgram.size() == files, qPrintable(QStringList(inProgram.keys()).join('\n')));
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            HNXScriptConfinement::setTestConfinement({abi, true, true});
            const QMap<QString, QByteArray> inHelper = made(abi);
            QVERIFY2(inHelper == inProgram, qPrintable(QStringLiteral("at Landlock ABI %1: ").arg(abi) +
                                                       QStringList(inHelper.keys()).join(QLatin1Char(' '))));
        }
    }

    // A layout the user chose as their own runs in the helper also when its file lies in the
    // program's script folder (the helper's address space here is too small for its engine: only
    // a run in the helper crashes).
    void ownLayoutInTheScriptFolder_data()
    {
        QTest::addColumn<bool>("viaUpload");
        QTest::newRow("album") << false;
        QTest::newRow("upload") << true;
    }

    void ownLayoutInTheScriptFolder()
    {
        QFETCH(bool, viaUpload);
        const QString scripts = freshFolder(QStringLiteral("Scripts"));
        QVERIFY(!scripts.isEmpty());
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/common.js"), scripts + "/common.js"));
        const QString original = HNXScriptEnv::scriptsDir();
        HNXScriptEnv::setScriptsDir(scripts);
        HNXScriptConfinement::setHelperLimits(qint64(512) << 20, 0);
        const auto defaults = qScopeGuard([original] {
            HNXScriptEnv::setScriptsDir(original);
            HNXScriptConfinement::setHelperLimits(0, 0);
        });
        const QString crashed = QStringLiteral("ist abgestürzt und wurde beendet");
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (!viaUpload) {
            const QStringList errors =
                runOwnLayout(prompt, QStringLiteral("var a = 1;"), freshFolder(QStringLiteral("album")), scripts);
            QVERIFY2(errors.size() == 1 && errors.first().contains(crashed), qPrintable(errors.join('\n')));
            return;
        }
        const QString layout = scripts + QStringLiteral("/eigen-upload.js");
        QVERIFY(QFile::copy(original + QStringLiteral("/photoalbum-tab.upload.js"), layout));
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(layout);
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), 3);
        prompt.tolerate(QStringLiteral("Fehler"));
        QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QCOMPARE(count(prompt, crashed), 1);
        QCOMPARE(serverEntries(), QStringList());
    }
};

HNX_TEST_MAIN(TestAlbumRunner)
#include "tst_albumrunner.moc"
