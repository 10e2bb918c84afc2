// Another user in a folder every user may write (mode 0777, no sticky bit), acting at the moment
// the program gives a written file its name: on every route that stages a file beside its place
// (a save, a step of the backup rotation, save as, a PDF, the master-data export, the diary copy,
// a layout run's files), paused at the program's rename step, and in a real race with the
// master-data export and the save.

#include "cmfprintoutreport.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryreplace.h"
#include "hnxdocument.h"
#include "hnxlockfile.h"
#include "hnxreportsynchronisation.h"
#include "hnxsafefile.h"
#include "hnxscriptrunfiles.h"
#include "hnxshell.h"
#include "hnxtempfolder.h"
#include "hnxtest.h"
#include "storefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace storefixture;

namespace
{
// The other user.
constexpr uid_t Other = 65534;

// Runs action in a child process that is the other user and nothing else (no group of root's);
// its exit code: 0 when action returned true, 1 when not, 3 when the child could not become him.
int asOtherUser(const std::function<bool()> &action)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return 3;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Other) != 0 || ::setuid(Other) != 0)
            ::_exit(3);
        ::_exit(action() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// What the other user puts under path (a name that is free): his link to victim, his file or his
// pipe.
bool plantHis(const QByteArray &path, const QString &kind, const QByteArray &victim)
{
    if (kind == QLatin1String("link"))
        return ::symlink(victim.constData(), path.constData()) == 0;
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(path.constData(), 0666) == 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const bool written = fd >= 0 && ::write(fd, "seine Datei", 11) == 11;
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Whether path holds what the other user planted there, as he planted it.
bool holdsHis(const QString &path, const QString &kind)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != Other)
        return false;
    if (kind == QLatin1String("link"))
        return S_ISLNK(st.st_mode);
    if (kind == QLatin1String("fifo"))
        return S_ISFIFO(st.st_mode);
    return S_ISREG(st.st_mode) && readFile(path) == QByteArray("seine Datei");
}

// A regular file of this user's under path (no link followed).
bool ownFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// The value of the meta key "stand" in the diary at path (read by the sqlite3 program).
QString stand(const QString &path)
{
    return hnxtest::sqlite3(path, QStringLiteral("SELECT value FROM meta WHERE key = 'stand';")).trimmed();
}

bool setStand(const QString &value)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('stand', ?)"));
    query.addBindValue(value);
    const bool done = query.exec();
    g_documentModified = true;
    return done;
}
} // namespace

class TestStoreSwap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Reached by the other user too: the folder every user may write, and beside it a folder of
    // the user's with a file the other user's links lead to.
    QString m_base;
    QString m_folder;
    QString m_victim;

    // Whether a case of the other user's goes on: he is there (it takes root), and its folders are
    // made afresh.
    bool otherUserCase(const QString &name)
    {
        if (!hnxtest::secondUserAvailable())
            return false;
        freshFolders(name);
        return !QTest::currentTestFailed();
    }

    void freshFolders(const QString &name)
    {
        m_base = m_dir.filePath(name);
        QDir(m_base).removeRecursively();
        QVERIFY(QDir().mkpath(m_base + QStringLiteral("/offen")) && QDir().mkpath(m_base + QStringLiteral("/eigen")));
        QCOMPARE(::chmod(QFile::encodeName(m_base).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_base + QStringLiteral("/eigen")).constData(), 0755), 0);
        m_folder = m_base + QStringLiteral("/offen");
        QCOMPARE(::chmod(QFile::encodeName(m_folder).constData(), 0777), 0);
        m_victim = m_base + QStringLiteral("/eigen/Angebot.odt");
        QVERIFY(writeFile(m_victim, "Angebot"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The other user reaches the test's folders.
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    }

    void swappedAtTheRenameStep_data()
    {
        QTest::addColumn<QString>("route");
        // "staged": what the program stages; "target": the name it fills; "held target": the same
        // between the program's hold of what lies there and its exchange with the staged file
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind"); // what the other user puts there: his "link", "file" or "fifo"
        for (const char *route :
             {"save", "backup rotation", "save as", "pdf", "master-data export", "diary copy", "layout run"})
            for (const char *where : {"staged", "target", "held target"})
                for (const char *kind : {"link", "file", "fifo"})
                    // (A rotation exchanges nothing.)
                    if (qstrcmp(route, "backup rotation") != 0 || qstrcmp(where, "held target") != 0)
                        QTest::addRow("%s, %s, his %s", route, where, kind)
                            << QString::fromLatin1(route) << QString::fromLatin1(where) << QString::fromLatin1(kind);
    }

    // At the program's rename step, the other user renames what the program staged for a name
    // away and puts his link, file or pipe in its place, or does the same to the name it fills.
    // What the program staged lies in a folder of its own that he cannot reach: the program's file
    // takes the name, whatever he put beside it. Where he changed the name itself (or the name a
    // backup moves from or to), the program leaves his entry as it lies, a box names him, no box
    // says the work succeeded, and the new content is where the box says (the open diary keeps
    // the changes of a save). Nothing is ever written through his link. The same where he changes
    // the name after the program has held what lay there, just before the exchange: what comes out
    // of the name is looked at and goes back.
    void swappedAtTheRenameStep()
    {
        QFETCH(QString, route);
        QFETCH(QString, where);
        QFETCH(QString, kind);
        if (!otherUserCase(QStringLiteral("swap")))
            return;
        const bool rotation = route == QLatin1String("backup rotation");
        const QMap<QString, QString> targets{
            {"save", "Bau.mf2"},         {"backup rotation", "Bau.mf2"},      {"save as", "Neu.mf2"},
            {"pdf", "Bericht.pdf"},      {"master-data export", "Stamm.mdd"}, {"diary copy", "Kopie.mf2"},
            {"layout run", "Seite.html"}};
        const QString target = m_folder + QLatin1Char('/') + targets.value(route);
        const QString diary = m_folder + QStringLiteral("/Bau.mf2");
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 3);
        QSettings().sync();
        // The user's own files under every name the routes fill, to be replaced.
        QCOMPARE(buildCurrent(diary, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        if (target != diary)
            QVERIFY(writeFile(target, "alt"));
        QVERIFY(writeFile(diary + QStringLiteral(".bak"), "Backup 0"));
        QVERIFY(writeFile(diary + QStringLiteral(".01.bak"), "Backup 1"));

        // The step: for the rotation, the move of the former diary to backup 0; for the others,
        // the staged file's taking its name.
        const QString former = QFileInfo(HNXSafeFile::keptPreviousPath(diary)).fileName();
        int swaps = 0;
        int reached = -1; // the other user's attempt at the staged file itself: 0 succeeded
        QString his;      // the name his entry took
        const auto plant = [&](const HNXDiaryFolder &in, const QString &name) {
            const QByteArray path = QFile::encodeName(in.filePath(name));
            const QByteArray away = path + ".weg";
            const QByteArray victim = QFile::encodeName(m_victim);
            if (asOtherUser([&] {
                    if (::rename(path.constData(), away.constData()) != 0 && errno != ENOENT)
                        return false;
                    return plantHis(path, kind, victim);
                }) == 0) {
                ++swaps;
                his = in.filePath(name);
            }
        };
        const bool atExchange = where == QLatin1String("held target");
        HNXDiaryFolder::setExchangeWatcher([&](const HNXDiaryFolder &in, const QString &name) {
            if (atExchange && !swaps && name == QFileInfo(target).fileName() &&
                QFileInfo(in.path()).canonicalFilePath() == QFileInfo(m_folder).canonicalFilePath())
                plant(in, name);
            return 0;
        });
        HNXDiaryFolder::setRenameWatcher([&](const HNXDiaryFolder &in, const QString &from, const QString &to) {
            if (atExchange || swaps ||
                QFileInfo(in.path()).canonicalFilePath() != QFileInfo(m_folder).canonicalFilePath())
                return;
            QString name;
            if (rotation) {
                if (from != former || to != QFileInfo(diary).fileName() + QStringLiteral(".bak"))
                    return;
                name = where == QLatin1String("staged") ? from : to;
            } else {
                if (to != QFileInfo(target).fileName() || !from.startsWith(to + QStringLiteral(".mfsave-")))
                    return;
                // What he sees of the staged file: its own name, or the folder it lies in.
                name = where == QLatin1String("staged") ? from.section(QLatin1Char('/'), 0, 0) : to;
                if (where == QLatin1String("staged")) {
                    const QByteArray staged = QFile::encodeName(in.filePath(from));
                    const QByteArray away = QFile::encodeName(m_folder + QStringLiteral("/weg-vorher"));
                    reached = asOtherUser([&] { return ::rename(staged.constData(), away.constData()) == 0; });
                    // Where he could take it, the name is his to fill.
                    if (reached == 0)
                        name = from;
                }
            }
            plant(in, name);
        });
        const auto unwatch = qScopeGuard([] {
            HNXDiaryFolder::setRenameWatcher({});
            HNXDiaryFolder::setExchangeWatcher({});
        });

        ScriptedPrompt prompt;
        bool succeeded = false;
        QString why; // what a layout run's failure says (its box shows it)
        HNXDocument document;
        if (route == QLatin1String("save") || rotation || route == QLatin1String("save as")) {
            QVERIFY(document.open(diary, nullptr));
            QVERIFY(setStand(QStringLiteral("neu")));
            succeeded = document.save(route == QLatin1String("save as") ? target : QString()) == 0;
        } else if (route == QLatin1String("layout run")) {
            const HNXTempFolder pictures(QStringLiteral("bilder-"));
            HNXScriptRunFiles files(nullptr, HNXDiaryFolder(m_folder), m_folder, HNXDiaryFolder(pictures.path()),
                                    qint64(1) << 20, 10);
            const HNXScriptRunFiles::Opened opened = files.open(target, QIODevice::WriteOnly);
            QVERIFY(opened.handle);
            qint64 size = 0;
            QVERIFY2(files.write(opened.handle, 0, QByteArray("<html>neu"), &size, &why), qPrintable(why));
            files.close(opened.handle);
            succeeded = files.place(&why);
        } else {
            // The exports of a diary that lies elsewhere, saved and unchanged.
            QVERIFY(document.create());
            QCOMPARE(document.save(m_base + QStringLiteral("/eigen/Projekt.mf2")), 0);
            g_documentModified = false;
            if (route == QLatin1String("pdf")) {
                CMfPrintoutReport report(nullptr, {1});
                report.print(CMfPrintoutReport::PrintToPdfFile, target, false, QString());
                succeeded = report.lastRunSucceeded();
            } else {
                prompt.answerFile(QStringLiteral("Export-Ordner wählen"), target);
                HNXReportSynchronisation sync(&document);
                succeeded = route == QLatin1String("diary copy") ? sync.copyDocumentToSdCard()
                                                                 : sync.exportMasterDataToSdCard();
            }
        }
        HNXDiaryFolder::setRenameWatcher({});
        HNXDiaryFolder::setExchangeWatcher({});

        QCOMPARE(swaps, 1);
        QVERIFY2(reached != 0, "the other user reached the staged file");
        QVERIFY2(holdsHis(his, kind), qPrintable(his));
        QCOMPARE(readFile(m_victim), QByteArray("Angebot"));
        const QString owner = HNXLockFile::ownerName(Other);
        // Every box is looked at here: what they say is judged below.
        QStringList texts;
        for (int i = 0; i < prompt.messages().size(); ++i)
            texts << prompt.title(i) + QStringLiteral(": ") + prompt.text(i);
        if (!why.isEmpty())
            texts << why;
        const QString told = texts.join(QStringLiteral("\n---\n"));
        const bool toldOfHim = std::any_of(texts.begin(), texts.end(), [&](const QString &text) {
            return text.contains(owner) && text.contains(QDir::toNativeSeparators(his));
        });
        const bool successBox = told.contains(QStringLiteral("erfolgreich"));
        const bool exports = route == QLatin1String("master-data export") || route == QLatin1String("diary copy");
        if (where == QLatin1String("staged") && !rotation) {
            // The program's own file took the name; what he put beside it stays his. The exports
            // say they succeeded, and rightly; nothing else is said.
            QVERIFY2(succeeded, qPrintable(told));
            QVERIFY(ownFile(target));
            QCOMPARE(texts.size(), exports ? 1 : 0);
            QCOMPARE(successBox, exports);
            if (route == QLatin1String("save") || route == QLatin1String("save as") ||
                route == QLatin1String("diary copy"))
                QCOMPARE(stand(target), route == QLatin1String("diary copy") ? QString() : QStringLiteral("neu"));
            else if (route == QLatin1String("pdf"))
                QVERIFY(readFile(target).startsWith("%PDF"));
            else if (route == QLatin1String("master-data export"))
                QVERIFY(readFile(target).startsWith("SQLite format 3"));
            else
                QCOMPARE(readFile(target), QByteArray("<html>neu"));
            QVERIFY(!toldOfHim);
        } else if (rotation) {
            // The new diary is in place; his entry is made no backup, and he is named.
            QVERIFY(succeeded);
            QCOMPARE(stand(diary), QStringLiteral("neu"));
            QVERIFY2(toldOfHim, qPrintable(told));
            const QStringList backups =
                QDir(m_folder).entryList({QStringLiteral("Bau.mf2*.bak")}, QDir::AllEntries | QDir::System);
            for (const QString &backup : backups)
                if (m_folder + QLatin1Char('/') + backup != his)
                    QVERIFY2(ownFile(m_folder + QLatin1Char('/') + backup), qPrintable(backup));
            QByteArrayList contents;
            for (const QString &name : QDir(m_folder).entryList(QDir::Files))
                if (ownFile(m_folder + QLatin1Char('/') + name))
                    contents << readFile(m_folder + QLatin1Char('/') + name);
            QVERIFY(contents.contains("Backup 0") && contents.contains("Backup 1"));
        } else {
            // His entry stays where he put it, he is named, and nothing says it succeeded.
            QVERIFY(!succeeded);
            QVERIFY(!successBox);
            QCOMPARE(his, target);
            QVERIFY2(toldOfHim, qPrintable(told));
            if (route == QLatin1String("save") || route == QLatin1String("save as")) {
                // The changes are still in the open diary, and the box says so.
                QVERIFY(document.isValid());
                QSqlQuery query(QStringLiteral("SELECT value FROM meta WHERE key = 'stand'"), HNXDocument::database());
                QVERIFY(query.next());
                QCOMPARE(query.value(0).toString(), QStringLiteral("neu"));
                QVERIFY2(told.contains(QStringLiteral("geöffneten Merkfolio")), qPrintable(told));
            }
        }
        // Nothing of the program's own is left in the folder but what he moved where it is.
        for (const QString &name :
             QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString path = m_folder + QLatin1Char('/') + name;
            if (name.contains(QLatin1String(".mfsave-")) && path != his && !name.endsWith(QLatin1String(".weg")))
                QFAIL(qPrintable(QStringLiteral("left: ") + name));
        }
        if (document.isValid())
            QVERIFY(document.close());
        prompt.clear();
    }

    void heldFileOfAnotherUser_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *route : {"save as", "master-data export", "diary copy", "pdf", "layout run"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }

    // Under the name a route is to write lies another user's file, which a program of his holds
    // locked: the route leaves it as it is, and its refusal names him.
    void heldFileOfAnotherUser()
    {
        QFETCH(QString, route);
        if (!otherUserCase(QStringLiteral("held")))
            return;
        const QString target = m_folder + (route == QLatin1String("master-data export") ? QStringLiteral("/Fremd.mdd")
                                           : route == QLatin1String("pdf")              ? QStringLiteral("/Fremd.pdf")
                                           : route == QLatin1String("layout run")       ? QStringLiteral("/Fremd.html")
                                                                                        : QStringLiteral("/Fremd.mf2"));
        QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','seins');")), QString());
        QCOMPARE(::chown(QFile::encodeName(target).constData(), Other, Other), 0);
        const QByteArray before = readFile(target);
        SecondInstance holder(QStringLiteral("lockofd"), target);
        QCOMPARE(holder.firstLine(), QByteArray("locked"));

        ScriptedPrompt prompt;
        QString why;
        bool written = true;
        HNXDocument document;
        QVERIFY(document.create());
        QCOMPARE(document.save(m_base + QStringLiteral("/eigen/Projekt.mf2")), 0);
        g_documentModified = false;
        if (route == QLatin1String("save as")) {
            written = document.save(target) == 0;
        } else if (route == QLatin1String("pdf")) {
            CMfPrintoutReport report(nullptr, {1});
            report.print(CMfPrintoutReport::PrintToPdfFile, target, false, QString());
            written = report.lastRunSucceeded();
        } else if (route == QLatin1String("layout run")) {
            const HNXTempFolder pictures(QStringLiteral("bilder-"));
            HNXScriptRunFiles files(nullptr, HNXDiaryFolder(m_folder), m_folder, HNXDiaryFolder(pictures.path()),
                                    qint64(1) << 20, 10);
            const HNXScriptRunFiles::Opened opened = files.open(target, QIODevice::WriteOnly);
            written = opened.handle != 0;
            why = opened.refusal;
        } else {
            prompt.answerFile(QStringLiteral("Export-Ordner wählen"), target);
            HNXReportSynchronisation sync(&document);
            written =
                route == QLatin1String("diary copy") ? sync.copyDocumentToSdCard() : sync.exportMasterDataToSdCard();
        }
        QVERIFY(!written);
        QStringList texts;
        for (int i = 0; i < prompt.messages().size(); ++i)
            texts << prompt.text(i);
        if (!why.isEmpty())
            texts << why;
        const QString owner = HNXLockFile::ownerName(Other);
        QVERIFY2(std::any_of(texts.begin(), texts.end(),
                             [&](const QString &text) {
                                 return text.contains(owner) && text.contains(QDir::toNativeSeparators(target));
                             }),
                 qPrintable(texts.join(QStringLiteral("\n---\n"))));
        QCOMPARE(readFile(target), before);
        QCOMPARE(QFileInfo(target).ownerId(), uint(Other));
        QVERIFY(document.close());
    }

    void takenBeforeTheHold_data()
    {
        QTest::addColumn<QString>("kind"); // what the other user puts under the name
        QTest::newRow("his link") << "link";
        QTest::newRow("his pipe") << "fifo";
    }

    // Between the route's look at a free name and its hold of the name, the other user puts his
    // link or pipe there: the replace leaves it as it lies and names it and him, instead of saying
    // that someone has the file open.
    void takenBeforeTheHold()
    {
        QFETCH(QString, kind);
        if (!otherUserCase(QStringLiteral("hold")))
            return;
        const QString target = m_folder + QStringLiteral("/Kopie.mf2");
        const QString source = m_base + QStringLiteral("/eigen/Quelle.mf2");
        QCOMPARE(buildCurrent(source, QString()), QString());
        HNXDiaryReplace::Request request;
        request.target = target;
        request.judge = HNXDiaryReplace::Judge::None;
        request.place = HNXDiaryFolder::place(target);
        QVERIFY(request.place.isValid() && !request.place.seen.exists);
        const QByteArray path = QFile::encodeName(target);
        const QByteArray victim = QFile::encodeName(m_victim);
        QCOMPARE(asOtherUser([&] { return plantHis(path, kind, victim); }), 0);

        const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(source, request);
        QVERIFY(!result.ok());
        const QString why = result.why();
        QVERIFY2(why.contains(HNXLockFile::ownerName(Other)) && why.contains(QDir::toNativeSeparators(target)),
                 qPrintable(why));
        QVERIFY2(!why.contains(QStringLiteral("zur Bearbeitung geöffnet")), qPrintable(why));
        QVERIFY(holdsHis(target, kind));
        QCOMPARE(readFile(m_victim), QByteArray("Angebot"));
    }

    void raceOverManyRuns_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("master-data export") << "master-data export";
        QTest::newRow("save") << "save";
    }

    // A real race: the other user watches the folder and, a moment (0 to 15 ms) after a name of
    // the program's staging appears there, and again whenever the program opens or closes a file
    // there, renames it away and puts his link to a file of the user's in its place, over many
    // runs of a route. Whenever the route says it succeeded, the
    // name holds the file it wrote; his link never takes the name, nothing is written through it,
    // and every link he made stays his.
    void raceOverManyRuns()
    {
        QFETCH(QString, route);
        if (!otherUserCase(QStringLiteral("race")))
            return;
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 2);
        QSettings().sync();
        const QString target =
            m_folder + (route == QLatin1String("save") ? QStringLiteral("/Bau.mf2") : QStringLiteral("/Stamm.mdd"));
        int swapsPipe[2];
        QCOMPARE(::pipe2(swapsPipe, O_CLOEXEC), 0);
        const QByteArray folder = QFile::encodeName(m_folder);
        const QByteArray victim = QFile::encodeName(m_victim);
        // The watcher: one byte down the pipe for each swap he made.
        const pid_t racer = ::fork();
        QVERIFY(racer >= 0);
        if (racer == 0) {
            ::close(swapsPipe[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(Other) != 0 || ::setuid(Other) != 0)
                ::_exit(3);
            const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            if (watch < 0 ||
                ::inotify_add_watch(watch, folder.constData(), IN_CREATE | IN_MOVED_TO | IN_OPEN | IN_CLOSE) < 0)
                ::_exit(4);
            unsigned seed = unsigned(::getpid());
            const auto now = [] {
                timespec t;
                ::clock_gettime(CLOCK_MONOTONIC, &t);
                return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
            };
            // The staged names he saw appear, each with when he first tries it (0 to 15 ms later)
            // and until when he keeps trying; he tries again whenever the program opens or closes a
            // file there. Each name once: not again the links he makes, nor what he moved away.
            struct Try {
                qint64 first;
                qint64 last;
            };
            QHash<QByteArray, Try> pending;
            QSet<QByteArray> tried;
            int moved = 0;
            alignas(inotify_event) char events[4096];
            for (;;) {
                pollfd ready{watch, POLLIN, 0};
                ::poll(&ready, 1, pending.isEmpty() ? -1 : 0);
                bool touched = false;
                for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
                    for (ssize_t at = 0; at < n;) {
                        const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                        at += ssize_t(sizeof(inotify_event) + event->len);
                        const QByteArray name = event->len ? QByteArray(event->name) : QByteArray();
                        if (event->mask & (IN_OPEN | IN_CLOSE)) {
                            touched = true;
                        } else if (name.contains(".mfsave-") && !name.contains(".weg-") && !tried.contains(name)) {
                            tried.insert(name);
                            const qint64 seen = now();
                            pending.insert(name, {seen + qint64(::rand_r(&seed) % 15001), seen + 15000});
                        }
                    }
                }
                for (auto it = pending.begin(); it != pending.end();) {
                    const qint64 at = now();
                    if (at > it.value().last) {
                        it = pending.erase(it);
                        continue;
                    }
                    if (at < it.value().first && !touched) {
                        ++it;
                        continue;
                    }
                    const QByteArray path = folder + '/' + it.key();
                    const QByteArray away = path + ".weg-" + QByteArray::number(++moved);
                    if (::rename(path.constData(), away.constData()) == 0) {
                        if (::symlink(victim.constData(), path.constData()) != 0 || ::write(swapsPipe[1], "s", 1) != 1)
                            ::_exit(6);
                        it = pending.erase(it);
                    } else if (errno == ENOENT) {
                        it = pending.erase(it);
                    } else {
                        ++it;
                    }
                }
                if (!pending.isEmpty())
                    ::usleep(100);
            }
        }
        ::close(swapsPipe[1]);
        const auto stopRacer = qScopeGuard([&] {
            ::kill(racer, SIGKILL);
            ::waitpid(racer, nullptr, 0);
            ::close(swapsPipe[0]);
        });

        HNXDocument document;
        if (route == QLatin1String("save")) {
            QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','0');")), QString());
            QVERIFY(document.open(target, nullptr));
        } else {
            QVERIFY(document.create());
            QCOMPARE(document.save(m_base + QStringLiteral("/eigen/Projekt.mf2")), 0);
            g_documentModified = false;
        }
        constexpr int Runs = 48;
        int succeeded = 0;
        for (int run = 1; run <= Runs; ++run) {
            ScriptedPrompt prompt;
            prompt.tolerate(QStringLiteral("Dateifehler"));
            prompt.tolerate(QStringLiteral("Fehler"));
            prompt.tolerate(QStringLiteral("Stammdaten"));
            bool said = false;
            if (route == QLatin1String("save")) {
                QVERIFY(setStand(QString::number(run)));
                said = document.save(QString()) == 0;
            } else {
                prompt.answerFile(QStringLiteral("Export-Ordner wählen"), target);
                HNXReportSynchronisation sync(&document);
                said = sync.exportMasterDataToSdCard() && prompt.saw(QStringLiteral("erfolgreich"));
            }
            QVERIFY2(!QFileInfo(target).isSymLink(),
                     qPrintable(QStringLiteral("his link took the name in run %1").arg(run)));
            if (!said)
                qInfo("run %d: %s", run, qPrintable(prompt.texts().join(QStringLiteral(" | "))));
            if (said) {
                ++succeeded;
                QVERIFY2(ownFile(target), qPrintable(QString::number(run)));
                if (route == QLatin1String("save"))
                    QCOMPARE(stand(target), QString::number(run));
                else
                    QVERIFY(readFile(target).startsWith("SQLite format 3"));
            }
            QCOMPARE(readFile(m_victim), QByteArray("Angebot"));
        }
        ::fcntl(swapsPipe[0], F_SETFL, O_NONBLOCK);
        char bytes[4096];
        const ssize_t swaps = ::read(swapsPipe[0], bytes, sizeof bytes);
        qInfo("%d of %d runs succeeded; the other user swapped %d names", succeeded, Runs,
              int(qMax<ssize_t>(0, swaps)));
        // The race was run: he did swap, and the route still did its work.
        QVERIFY(swaps > 0);
        QVERIFY(succeeded > 0);
        // Every link he made is still his, where he made it.
        int links = 0;
        for (const QString &name : QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat entry;
            QCOMPARE(::lstat(QFile::encodeName(m_folder + QLatin1Char('/') + name).constData(), &entry), 0);
            if (S_ISLNK(entry.st_mode)) {
                QCOMPARE(entry.st_uid, Other);
                ++links;
            }
        }
        QCOMPARE(links, int(swaps));
        if (document.isValid())
            QVERIFY(document.close());
    }
};

HNX_TEST_MAIN(TestStoreSwap)
#include "tst_store_swap.moc"
