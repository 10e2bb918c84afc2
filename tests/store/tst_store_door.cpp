#include "hnxdiaryfolder.h"
#include "hnxdiaryreplace.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxtest.h"
#include "oddfiles.h"
#include "storefixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storefixture;

namespace
{
// Runs step in a child process: its exit code, or -1 when it did not end within the hang
// guard (it is killed then), so that a door that waits on a pipe fails in seconds.
int inChild(const std::function<int()> &step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step());
    if (child < 0)
        return -2;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > hnxtest::hangGuard()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        ::usleep(2000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

struct Entry {
    QString name;
    ino_t inode;
    QByteArray content;
    bool operator==(const Entry &other) const
    {
        return name == other.name && inode == other.inode && content == other.content;
    }
};

// Every name in folder with the file it stands for and, for a regular file, what it holds.
QList<Entry> listing(const QString &folder)
{
    QList<Entry> entries;
    for (const QString &path : oddfiles::entries({folder})) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        entries << Entry{QFileInfo(path).fileName(), st.st_ino, S_ISREG(st.st_mode) ? readFile(path) : QByteArray()};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

// Statements of a source file, comments left out, each on one line.
QStringList statements(const QString &source)
{
    QString text = source;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return text.split(QRegularExpression(QStringLiteral("[;{}]")));
}
// The calls in source that create, write, rename or remove a file by its path.
QStringList pathCalls(const QString &source)
{
    static const QList<QRegularExpression> always{
        QRegularExpression(QStringLiteral("\\b(QSaveFile|QTemporaryFile|QLockFile)\\b")),
        QRegularExpression(QStringLiteral("\\bQFile::(remove|rename|copy|link|setPermissions|resize)\\s*\\(")),
        QRegularExpression(QStringLiteral(
            "\\bQDir\\s*\\([^)]*\\)\\s*\\.\\s*(remove|rename|mkpath|mkdir|rmdir|removeRecursively)\\s*\\(")),
        QRegularExpression(QStringLiteral("\\bQFile\\s*\\([^)]*\\)\\s*\\.\\s*open\\s*\\(")),
        QRegularExpression(
            QStringLiteral("::(rename|renameat2?|unlink|unlinkat|remove|link|linkat|symlink|symlinkat|mkdir|mkdirat|"
                           "rmdir|truncate|chmod|fchmodat|chown|lchown|fchownat|mkfifo|mkfifoat|mknod|mknodat|creat|"
                           "mkstemp|mkostemp|mkdtemp|utimensat|utimes?)\\s*\\(")),
        QRegularExpression(QStringLiteral("\\bstd::(remove|rename)\\s*\\(|\\bstd::(ofstream|fstream)\\b")),
        QRegularExpression(QStringLiteral("\\bstd::filesystem::\\w*(remove|rename|copy|create|resize|permissions)")),
        QRegularExpression(QStringLiteral("\\bfopen\\s*\\([^,]*,\\s*\"[^\"]*[wa+]")),
    };
    static const QRegularExpression openCall(QStringLiteral("(^|[^\\w.>])::open(at|64)?\\s*\\("));
    static const QRegularExpression writeFlags(QStringLiteral("\\bO_(CREAT|WRONLY|RDWR|TRUNC|APPEND|TMPFILE)\\b"));
    static const QRegularExpression fileVariable(QStringLiteral("\\b(QFile|QDir)\\s+(\\w+)\\s*(\\(|=|$)"));
    const QStringList all = statements(source);
    // The names of QFile and QDir objects, whose changing calls count too.
    QList<QRegularExpression> checks = always;
    for (const QString &statement : all) {
        for (auto it = fileVariable.globalMatch(statement); it.hasNext();) {
            const QString variable = it.next().captured(2);
            checks << QRegularExpression(
                QStringLiteral("\\b%1\\s*\\.\\s*(remove|rename|copy|link|resize|setPermissions|mkpath|mkdir|rmdir|"
                               "removeRecursively)\\s*\\(")
                    .arg(variable));
            checks << QRegularExpression(
                QStringLiteral(
                    "\\b%1\\s*\\.\\s*open\\s*\\(\\s*(QIODevice|QFile|QFileDevice)::.*(WriteOnly|ReadWrite|Append)")
                    .arg(variable));
        }
    }
    QStringList found;
    for (const QString &statement : all) {
        bool hit = openCall.match(statement).hasMatch() && writeFlags.match(statement).hasMatch();
        for (const QRegularExpression &check : qAsConst(checks))
            hit = hit || check.match(statement).hasMatch();
        if (hit)
            found << statement.trimmed();
    }
    return found;
}
} // namespace

// The door to a diary's files (HNXDiaryFolder) on its own: what it refuses, whatever the routes
// above it look at first, and that no other code of the diary files, the owner and the
// synchronisation reaches those names by path.
class TestStoreDoor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { HNXRegularFile::setWalkOnly(false); }

    void refusesWhatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("walk"); // the walk of kernels without openat2
        // A link within the folder: the one kind of link that a walk kept beneath the folder alone
        // would still follow.
        const QStringList kinds = oddfiles::kinds() + QStringList{"link to a file beside it"};
        for (bool walk : {false, true})
            for (const QString &kind : kinds)
                for (const char *step : {"open for writing", "open for reading", "rename onto", "write whole"})
                    QTest::addRow("%s, %s%s", qPrintable(kind), step, walk ? ", walk" : "")
                        << kind << QString::fromLatin1(step) << walk;
    }

    // A link (to a file elsewhere or beside it, or to nowhere), a pipe, a folder or a second name
    // of another file under a name: the door's own opens for writing and reading, its rename that
    // must not overwrite and its whole write are refused, at once, and neither the file the name
    // leads to nor the folder changes.
    void refusesWhatIsNoPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, step);
        QFETCH(bool, walk);
        HNXRegularFile::setWalkOnly(walk);
        const QString folder = m_dir.filePath(QStringLiteral("door"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
        QDir(folder).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        const bool beside = kind == QLatin1String("link to a file beside it");
        const QString victim = (beside ? folder : elsewhere) + QStringLiteral("/Angebot.odt");
        const QString nowhere = elsewhere + QStringLiteral("/nirgends");
        QVERIFY(writeFile(victim, "Angebot"));
        const QString name = QStringLiteral("Bau.mf2");
        if (beside) {
            QCOMPARE(::symlink("Angebot.odt", QFile::encodeName(folder + QLatin1Char('/') + name).constData()), 0);
        } else {
            struct stat planted;
            QVERIFY(oddfiles::plant(kind, folder + QLatin1Char('/') + name, victim, nowhere, &planted));
        }
        QVERIFY(writeFile(folder + QStringLiteral("/Neu.part"), "neu"));
        const QList<Entry> before = listing(folder);

        const HNXDiaryFolder door(folder);
        QVERIFY(door.isOpen());
        const int result = inChild([&] {
            if (step == QLatin1String("rename onto"))
                return door.rename(QStringLiteral("Neu.part"), name, false) ? 1 : 0;
            if (step == QLatin1String("write whole")) {
                QString why;
                return door.writeWhole(name, "neu", &why) ? 1 : (why.isEmpty() ? 2 : 0);
            }
            const bool writing = step == QLatin1String("open for writing");
            const int fd = door.openPlain(name, writing ? O_RDWR | O_TRUNC : O_RDONLY);
            if (fd < 0)
                return 0;
            // What an accepted descriptor would be used for.
            char byte = 'x';
            if (writing)
                (void)::write(fd, &byte, 1);
            else
                (void)::read(fd, &byte, 1);
            return 1;
        });
        QVERIFY2(result != -1, "the door waited");
        QCOMPARE(result, 0);
        QCOMPARE(readFile(victim), QByteArray("Angebot"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(listing(folder) == before);
    }

    // A replace whose last step before the rename refuses (the owner cannot lock the new file)
    // leaves the target and everything beside it as it was: what was kept aside is back under its
    // name, the second name of the former file and the staged file are gone.
    void refusedBeforeRenameLeavesAllAsItWas()
    {
        const QString folder = m_dir.filePath(QStringLiteral("refused"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        // A journal that acts, a working copy of an earlier run, a log without its backup.
        QVERIFY(writeFile(target + QStringLiteral("-journal"), QByteArray(1, '\xd9') + QByteArray(511, 'j')));
        QVERIFY(writeFile(target + QStringLiteral(".workingcopy"), "ungespeichert"));
        QVERIFY(writeFile(target + QStringLiteral(".01.bak-wal"), QByteArray(32, 'w')));
        QVERIFY(writeFile(target + QStringLiteral(".bak"), "Backup 0"));
        const QList<Entry> before = listing(folder);

        HNXDiaryReplace::Request request;
        request.target = target;
        request.kind = HNXDiaryReplace::Target::Diary;
        request.judge = HNXDiaryReplace::Judge::None;
        request.backups = 3;
        request.rotate = true;
        request.place = HNXDiaryFolder::place(target);
        bool asked = false;
        request.beforeRename = [&asked](const QString &) {
            asked = true;
            return false;
        };
        const QString staged = HNXDiaryReplace::stagingFile(request.place);
        QVERIFY(writeFile(staged, "neu"));
        const HNXDiaryReplace::Result result = HNXDiaryReplace::replace(staged, request);
        QVERIFY(asked);
        QVERIFY(!result.ok());
        QVERIFY(listing(folder) == before);
    }

    // No code of the diary files, the owner, the synchronisation and the shared-folder pass (nor
    // the successor, the company list export and the user dictionary) creates, writes, renames or removes a file by its
    // path: all of it goes through the door.
    void pathCallsOnlyInTheDoor()
    {
        const QString root = hnxtest::sourceDir();
        QStringList files;
        for (const QString &folder : {QStringLiteral("src/document/diaryfiles"), QStringLiteral("src/sync")})
            for (QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                                 QDir::Files);
                 it.hasNext();)
                files << it.next();
        for (QDirIterator it(root + QStringLiteral("/src/app"), {QStringLiteral("hnxmainwindow_dropbox*.cpp")},
                             QDir::Files);
             it.hasNext();)
            files << it.next();
        files << root + QStringLiteral("/src/document/hnxsuccessordiary.cpp")
              << root + QStringLiteral("/src/addresses/hnxexportoptionsdialog.cpp")
              << root + QStringLiteral("/src/widgets/spellchecker.cpp");
        QVERIFY(files.size() > 20);
        const QString door = QStringLiteral("/src/document/diaryfiles/hnxdiaryfolder.cpp");

        QStringList found;
        for (const QString &file : qAsConst(files)) {
            if (file.endsWith(door))
                continue;
            QFile source(file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            for (const QString &call : pathCalls(QString::fromUtf8(source.readAll())))
                found << file.mid(root.size() + 1) + QStringLiteral(": ") + call;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The check finds what it looks for: a path call of each kind in a file outside the door.
    void pathCallCheckFindsEachKind_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("QFile::remove") << "QFile::remove(path);";
        QTest::newRow("QSaveFile") << "QSaveFile file(path);";
        QTest::newRow("QDir().rmdir") << "QDir().rmdir(folder);";
        QTest::newRow("QDir object") << "QDir folder(path); folder.remove(name);";
        QTest::newRow("QFile object") << "QFile out(path); out.open(QIODevice::ReadOnly | QIODevice::Append);";
        QTest::newRow("open to create") << "const int fd = ::open(name, O_RDWR | O_CREAT, 0600);";
        QTest::newRow("rename") << "::rename(a, b);";
        QTest::newRow("unlink") << "::unlink(name.constData());";
        QTest::newRow("std::ofstream") << "std::ofstream out(name);";
    }

    void pathCallCheckFindsEachKind()
    {
        QFETCH(QString, call);
        QCOMPARE(pathCalls(QStringLiteral("void f()\n{\n    ") + call + QStringLiteral("\n}\n")).size(), 1);
        // What goes through the door, reads, or changes no file, is no path call.
        QCOMPARE(pathCalls(QStringLiteral(
                     "void f()\n{\n    QBuffer buffer;\n    buffer.open(QIODevice::WriteOnly);\n"
                     "    text.remove(QStringLiteral(\".mf2\"));\n    door.remove(name); // QFile::remove\n"
                     "    QFile out;\n    out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);\n"
                     "    const int fd = ::open(path, O_RDONLY | O_NOFOLLOW);\n}\n")),
                 QStringList());
    }
};

HNX_TEST_MAIN(TestStoreDoor)

#include "tst_store_door.moc"
