#include "albumtestcase.h"
#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptenv.h"
#include "hnxscriptrunfiles.h"
#include "hnxtempfolder.h"
#include "ownnamespace.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The user's file at path gets a line added in place, as `echo ... >> path` adds it: the same
// file, longer.
bool addInPlace(const QString &path, const QByteArray &line)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const bool added = fd >= 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size();
    if (fd >= 0)
        ::close(fd);
    return added;
}

// What the process holds in memory now, or at most since the peak was last set back, in bytes.
qint64 memory(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() << 10;
    return -1;
}

// Sets the peak of the process's memory back to what it holds now.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A copy as it grows, watched from the window's event loop: the most it grew between two turns of
// the loop, and "Abbrechen" pressed in the run's window once it holds cancelAt bytes (never for
// 0). The copy is held open once found, so that its size is seen also once it is gone.
class CopyWatch
{
public:
    CopyWatch(qint64 cancelAt, std::function<QString()> find) : m_find(std::move(find))
    {
        QObject::connect(&m_look, &QTimer::timeout, [this, cancelAt] {
            const qint64 now = size();
            longestStep = qMax(longestStep, now - m_seen);
            m_seen = now;
            auto *window = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (cancelAt <= 0 || atCancel >= 0 || now < cancelAt || !window)
                return;
            atCancel = now;
            QTest::mouseClick(window->findChild<QPushButton *>(), Qt::LeftButton);
        });
        m_look.start(0);
    }
    ~CopyWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CopyWatch(const CopyWatch &) = delete;
    CopyWatch &operator=(const CopyWatch &) = delete;
    void stop() { m_look.stop(); }
    qint64 size()
    {
        if (m_fd < 0) {
            const QString path = m_find();
            if (!path.isEmpty())
                m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        }
        struct stat st = {};
        return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
    }
    // Whether it was found and is gone now.
    bool gone() const
    {
        struct stat st = {};
        return m_fd >= 0 && ::fstat(m_fd, &st) == 0 && st.st_nlink == 0;
    }
    qint64 longestStep = 0;
    qint64 atCancel = -1;

private:
    std::function<QString()> m_find;
    QTimer m_look;
    int m_fd = -1;
    qint64 m_seen = 0;
};
} // namespace

// The files of a run of a layout of the user's own, as the program writes them for the script
// helper: what it counts is what they take now, what it could not write whole never takes a name,
// they take their names all or none and only while each name holds what it held, long work for
// one request leaves the window alive, and pictures the run holds open cost one copy each.
class TestAlbumFiles : public AlbumTestCase
{
    Q_OBJECT

public:
    TestAlbumFiles() : AlbumTestCase(false) {}

private:
    // Runs the layout in the album's folder, with no box expected; the errors the run met.
    QStringList runGuarded(const QString &layout, const QString &album)
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const HangWatch watch(hnxtest::hangGuard(6000), "a layout of the user's own");
        return runOwnLayout(prompt, layout, album);
    }

    // The watches of the door's renames and staged files end with the test function.
    static auto unwatched()
    {
        return qScopeGuard([] {
            HNXDiaryFolder::setRenameWatcher({});
            HNXDiaryFolder::setStagingWatcher({});
            HNXDiaryFolder::setExchangeWatcher({});
            HNXScriptConfinement::setHelperProgram(QString());
            HNXScriptConfinement::setDiskLimit(0);
            HNXScriptEnv::setScriptTimeLimit(0);
        });
    }

private slots:
    // Every figure the helper sends is judged against the run's bound before any sum is made:
    // code in the helper that asks, as the helper asks, for one byte written near 2^63 and then
    // for 8 MiB ends at the bound of 1 MiB, with nothing of it left.
    void ownLayoutFiguresAreJudgedFirst()
    {
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty() && writeFileBytes(album + QStringLiteral("/alt.html"), "alt"));
        const auto restore = unwatched();
        HNXScriptConfinement::setDiskLimit(qint64(1) << 20);
        const QString told = preloadProbe(QStringLiteral("weit:9223372036854767616:8388608"), album);
        QVERIFY(!told.isEmpty());
        const QStringList errors = runGuarded(QStringLiteral("var a = 1;"), album);
        QVERIFY2(errors.size() == 1 &&
                     errors.first().contains(QStringLiteral("hat mehr als 1 MB in Dateien geschrieben")),
                 qPrintable(errors.join('\n') + QStringLiteral(" / ") + probeLine(told)));
        QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/alt.html")});
    }

    // A byte written far past a file's end makes the file that long, and the hole before it counts
    // as if written: two files with one byte each at 600 KiB pass a bound of 1 MiB at the second
    // (which is not written); within a bound of 2 MiB both are placed, 600 KiB and a byte each.
    void holesCount_data()
    {
        QTest::addColumn<int>("boundMB");
        QTest::newRow("1 MiB") << 1;
        QTest::newRow("2 MiB") << 2;
    }

    void holesCount()
    {
        QFETCH(int, boundMB);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const qint64 at = 600 << 10;
        const HNXTempFolder pictures(QStringLiteral("bilder-"));
        HNXScriptRunFiles files(nullptr, HNXDiaryFolder(album), album, HNXDiaryFolder(pictures.path()),
                                qint64(boundMB) << 20, 10);
        QStringList written;
        for (const QString &name : {QStringLiteral("a.bin"), QStringLiteral("b.bin")}) {
            const HNXScriptRunFiles::Opened opened = files.open(album + QLatin1Char('/') + name, QIODevice::WriteOnly);
            QVERIFY(opened.handle);
            qint64 size = 0;
            QString error;
            if (files.write(opened.handle, at, QByteArray("x"), &size, &error)) {
                QCOMPARE(size, at + 1);
                written << name;
            }
            files.close(opened.handle);
        }
        if (boundMB == 1) {
            QCOMPARE(written, QStringList{QStringLiteral("a.bin")});
            QCOMPARE(files.exceeded(), HNXScriptRunFiles::Bound::Bytes);
            return;
        }
        QCOMPARE(written.size(), 2);
        QCOMPARE(files.exceeded(), HNXScriptRunFiles::Bound::None);
        QString why;
        QVERIFY2(files.place(&why), qPrintable(why));
        for (const QString &name : written) {
            QFile file(album + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray(int(at), '\0') + 'x');
        }
    }

    // The program's own album layouts have their files written and placed as a layout of the user's
    // own has them: on a file system nearly full, layout 0 over an earlier album ends with a box
    // that says which file could not be written, and the earlier album's page and photos stay
    // exactly as they were, with nothing of the run beside them and no album shown.
    void programLayoutOnAFullDiskKeepsTheEarlierAlbum()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString disk = freshFolder(QStringLiteral("klein"));
        QVERIFY(!disk.isEmpty());
        const TestMount small(TestMount::SmallDisk, disk, QStringLiteral("256k"));
        QVERIFY2(small.isMounted(), qPrintable(small.error()));
        const QString album = disk + QStringLiteral("/album");
        QVERIFY(QDir().mkpath(album));
        const QMap<QString, QByteArray> earlier{{QStringLiteral("album.html"), "<html>fruehere Seite</html>"},
                                                {QStringLiteral("album_1.jpg"), "frueheres Foto 1"},
                                                {QStringLiteral("album_2.jpg"), "frueheres Foto 2"}};
        QStringList earlierFiles;
        for (auto it = earlier.begin(); it != earlier.end(); ++it) {
            QVERIFY(writeFileBytes(album + QLatin1Char('/') + it.key(), it.value()));
            earlierFiles << album + QLatin1Char('/') + it.key();
        }
        // Filled to the last page, then one page given back: the run can begin, not end.
        const QString filler = disk + QStringLiteral("/voll");
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray page(4096, 'v');
            while (fill.write(page) == page.size() && fill.flush()) {
            }
            fill.close();
            QVERIFY(fill.size() >= 4096 && fill.resize(fill.size() / 4096 * 4096 - 4096));
        }
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QStringList errors;
        {
            const HangWatch watch(hnxtest::hangGuard(6000), "the program's album layout on a full disk");
            errors = runAlbumLayout(0, album);
        }
        QVERIFY2(!errors.isEmpty() && errors.join('\n').contains(QStringLiteral("wurde nicht geschrieben")),
                 qPrintable(errors.join('\n')));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(desktop.requests.size(), 0);
        QCOMPARE(tree({album}, QString()), earlierFiles);
        for (auto it = earlier.begin(); it != earlier.end(); ++it) {
            QFile file(album + QLatin1Char('/') + it.key());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), it.value());
        }
    }

    // A line of the helper with a number JSON cannot hold ends the run at once with that reason,
    // not by the long wait for a helper that makes no progress; the file it had opened is gone.
    void ownLayoutUnreadableNumberEndsTheRun_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("beyond a double") << "1e400";
        QTest::newRow("below a double") << "-1e400";
        QTest::newRow("not a number") << "NaN";
        QTest::newRow("infinite") << "Infinity";
    }

    void ownLayoutUnreadableNumberEndsTheRun()
    {
        QFETCH(QString, number);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty() && writeFileBytes(album + QStringLiteral("/alt.html"), "alt"));
        const auto restore = unwatched();
        const QString told = preloadProbe(QStringLiteral("weit:%1:0").arg(number), album);
        QVERIFY(!told.isEmpty());
        const QStringList errors = runGuarded(QStringLiteral("var a = 1;"), album);
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("nicht lesen kann")) &&
                     errors.first().contains(QStringLiteral("\"at\":") + number),
                 qPrintable(errors.join('\n') + QStringLiteral(" / ") + probeLine(told)));
        QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/alt.html")});
    }

    // What the program counts is what the run's files take now: a page emptied and written anew
    // counts what it holds (and all it holds: written anew past the bound, it ends the run there),
    // and a file emptied, written shorter and added to holds exactly what was written, in that
    // order.
    void ownLayoutCountsWhatItsFilesHold_data()
    {
        QTest::addColumn<QString>("script");  // `f`: the page
        QTest::addColumn<QByteArray>("page"); // null: the run ends at its bound, leaving nothing
        QTest::addColumn<int>("diskMB");      // 0: the run's own
        QTest::newRow("a page of 600 KiB emptied and written anew three times within 1 MiB")
            << QStringLiteral("var part = new Array(614401).join('x');\nfor (var i = 0; i < 3; i++)\n"
                              "    writeText(f, part);\n")
            << QByteArray(614400, 'x') << 1;
        QTest::newRow("a page of 600 KiB emptied and written anew with 1.1 MiB")
            << QStringLiteral("writeText(f, new Array(614401).join('x'));\nvar half = new Array(563201).join('x');\n"
                              "writeText(f, half + half);\n")
            << QByteArray() << 1;
        QTest::newRow("emptied, written shorter, added to")
            << QStringLiteral("writeText(f, 'AAAAAAAAAA');\nwriteText(f, 'BBB');\n"
                              "var s = io.api.openFileStream(f, io.flags.WriteOnly | io.flags.Append);\n"
                              "s.write('CC');\ns.flush();\n")
            << QByteArray("BBBCC") << 0;
        QTest::newRow("added to, emptied by another stream, added to again")
            << QStringLiteral("var a = io.api.openFileStream(f, io.flags.WriteOnly | io.flags.Append);\n"
                              "a.write('AAAAAAAAAA');\na.flush();\nwriteText(f, 'BBB');\na.write('CC');\na.flush();\n")
            << QByteArray("BBBCC") << 0;
    }

    void ownLayoutCountsWhatItsFilesHold()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, page);
        QFETCH(int, diskMB);
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const auto restore = unwatched();
        HNXScriptConfinement::setDiskLimit(qint64(diskMB) << 20);
        const QStringList errors =
            runGuarded(QStringLiteral("var f = albumTarget().folder + '/seite.html';\n") + script, album);
        if (page.isNull()) {
            QVERIFY2(errors.size() == 1 &&
                         errors.first().contains(QStringLiteral("hat mehr als 1 MB in Dateien geschrieben")),
                     qPrintable(errors.join('\n')));
            QCOMPARE(tree({album}, QString()), QStringList());
            return;
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(tree({album}, QString()), QStringList{album + QStringLiteral("/seite.html")});
        QFile file(album + QStringLiteral("/seite.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), page);
    }

    // A file of the user's that another program adds to in place (the same file, longer) while a
    // run writes a new version of it, or just as the run's files take their names, stays as that
    // program left it: the run's file does not take its name, nor does any other file of the run,
    // and the box says why.
    void ownLayoutKeepsAFileChangedDuringTheRun_data()
    {
        QTest::addColumn<bool>("atPlacing");
        QTest::newRow("while the layout runs") << false;
        QTest::newRow("as the files take their names") << true;
    }

    void ownLayoutKeepsAFileChangedDuringTheRun()
    {
        QFETCH(bool, atPlacing);
        const QString album = freshFolder(QStringLiteral("album"));
        const QString note = album + QStringLiteral("/notiz.txt");
        QVERIFY(!album.isEmpty() && writeFileBytes(note, "vom Nutzer\n"));
        const auto restore = unwatched();
        bool added = false;
        int staged = 0;
        if (atPlacing) {
            HNXDiaryFolder::setRenameWatcher([&](const HNXDiaryFolder &, const QString &, const QString &to) {
                if (!added && to == QLatin1String("notiz.txt"))
                    added = addInPlace(note, "angefügt\n");
            });
        } else {
            // The run stages the page first, then its copy of the note.
            HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &, const QString &) {
                if (++staged == 2)
                    added = addInPlace(note, "angefügt\n");
            });
        }
        const QStringList errors =
            runGuarded(QStringLiteral("var t = albumTarget();\nwriteText(t.folder + '/seite.html', 'Seite');\n"
                                      "var s = io.api.openFileStream(t.folder + '/notiz.txt', io.flags.WriteOnly | "
                                      "io.flags.Append);\ns.write('vom Layout\\n');\ns.flush();\n"),
                       album);
        QVERIFY(added);
        QVERIFY2(errors.size() == 1 && errors.first().contains(note + QStringLiteral("\nwurde nicht geschrieben")) &&
                     errors.first().contains(QStringLiteral("während des Laufs geändert")) &&
                     errors.first().contains(QStringLiteral("wurden entfernt")),
                 qPrintable(errors.join('\n')));
        QCOMPARE(readFile(note), QStringLiteral("vom Nutzer\nangefügt\n"));
        QCOMPARE(tree({album}, QString()), QStringList{note});
    }

    // The run's files take their names all or none: where one cannot take its name midway (a
    // folder was put under it), the file that already replaced the user's is put back, and the box
    // calls the folder a folder and says the run's files are gone. Where the one placed cannot be
    // put back (the album's folder was made read-only meanwhile), the box names the file that
    // took its name, where the user's file it replaced lies now, and the file that did not. The same
    // on a file system that cannot exchange two names: the user's file is never gone.
    void ownLayoutPlacesAllOrNone_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("exchange"); // whether the file system exchanges two names
        for (const bool exchange : {true, false}) {
            const char *system = exchange ? "names exchanged" : "no exchange";
            QTest::addRow("put back, %s", system) << false << exchange;
            QTest::addRow("not to be put back, %s", system) << true << exchange;
        }
    }

    void ownLayoutPlacesAllOrNone()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, exchange);
        const QString album = freshFolder(QStringLiteral("album"));
        const QString a = album + QStringLiteral("/a.txt");
        const QString b = album + QStringLiteral("/b.txt");
        QVERIFY(!album.isEmpty() && writeFileBytes(a, "a alt"));
        const auto restore = unwatched();
        if (!exchange)
            HNXDiaryFolder::setExchangeWatcher([](const HNXDiaryFolder &, const QString &) { return EINVAL; });
        const QByteArray folder = QFile::encodeName(album);
        const auto writable = qScopeGuard([folder] { ::chmod(folder.constData(), 0700); });
        bool midway = false;
        HNXDiaryFolder::setRenameWatcher([&](const HNXDiaryFolder &, const QString &, const QString &to) {
            if (midway || to != QLatin1String("b.txt"))
                return;
            midway = QDir().mkdir(b) && (!readOnly || ::chmod(folder.constData(), 0500) == 0);
        });
        QStringList errors;
        {
            const NoPrivileges asUser;
            errors = runGuarded(QStringLiteral("var t = albumTarget();\nwriteText(t.folder + '/a.txt', 'a neu');\n"
                                               "writeText(t.folder + '/b.txt', 'b neu');\n"),
                                album);
        }
        QCOMPARE(::chmod(folder.constData(), 0700), 0);
        QVERIFY(midway);
        QVERIFY2(errors.size() == 1 && errors.first().contains(b + QStringLiteral("\nwurde nicht geschrieben")) &&
                     errors.first().contains(QStringLiteral("liegt jetzt ein Ordner")) &&
                     !errors.first().contains(QStringLiteral("existiert")),
                 qPrintable(errors.join('\n')));
        QVERIFY(QFileInfo(b).isDir());
        if (!readOnly) {
            QVERIFY2(errors.first().contains(QStringLiteral("wurden entfernt")), qPrintable(errors.first()));
            QCOMPARE(readFile(a), QStringLiteral("a alt"));
            QCOMPARE(tree({album}, QString()), QStringList({a, b}));
            return;
        }
        // The run's a.txt has the name; the user's lies where the box says.
        QCOMPARE(readFile(a), QStringLiteral("a neu"));
        const QString message = errors.first();
        QVERIFY2(!message.contains(QStringLiteral("wurden entfernt")), qPrintable(message));
        const int took = message.indexOf(QStringLiteral("haben ihren Namen eingenommen"));
        const int stayed = message.indexOf(QStringLiteral("Diese blieben, wie sie waren:\n") + b);
        QVERIFY2(took > 0 && stayed > took && message.indexOf(a, took) > took, qPrintable(message));
        const QString kept = message.mid(message.indexOf(QStringLiteral("liegt jetzt unter "), took) + 18)
                                 .section(QLatin1Char(')'), 0, 0);
        QCOMPARE(readFile(kept), QStringLiteral("a alt"));
    }

    // In an album's folder that anyone may write (mode 0777), another user who swaps a file of the
    // run under its staged name just before it takes its name gains nothing: the program places
    // only the very file it wrote, and the user's name holds what it held.
    void ownLayoutPlacesOnlyTheFilesItWrote_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("over the user's file") << true;
        QTest::newRow("under a new name") << false;
    }

    void ownLayoutPlacesOnlyTheFilesItWrote()
    {
        QFETCH(bool, existing);
        const QString album = freshFolder(QStringLiteral("geteilt"));
        const QString page = album + QStringLiteral("/seite.html");
        QVERIFY(!album.isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(album).constData(), 0777), 0);
        if (existing)
            QVERIFY(writeFileBytes(page, "alt"));
        const QString theirs = m_dir.filePath(QStringLiteral("fremd%1-%2.html").arg(m_runs).arg(++m_layouts));
        QVERIFY(writeFileBytes(theirs, "fremd"));
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        const auto restore = unwatched();
        bool swapped = false;
        HNXDiaryFolder::setRenameWatcher([&](const HNXDiaryFolder &folder, const QString &from, const QString &to) {
            if (swapped || to != QLatin1String("seite.html"))
                return;
            const QString staged = folder.filePath(from);
            swapped = QFile::rename(staged, staged + QStringLiteral("-weg")) && QFile::rename(theirs, staged);
        });
        const QStringList errors =
            runGuarded(QStringLiteral("writeText(albumTarget().folder + '/seite.html', 'Seite');\n"), album);
        QVERIFY(swapped);
        QVERIFY2(errors.size() == 1 && errors.first().contains(page + QStringLiteral("\nwurde nicht geschrieben")) &&
                     errors.first().contains(QStringLiteral("lag nicht mehr unverändert")),
                 qPrintable(errors.join('\n')));
        if (existing)
            QCOMPARE(readFile(page), QStringLiteral("alt"));
        else
            QVERIFY(!QFileInfo::exists(page));
    }

    // A copy of a large file (900 MiB) for a run, asked for by the layout or made where the layout
    // opens the user's file to add to it, goes on a piece at a time: between every few MiB the
    // program looks after its windows, and "Abbrechen" pressed during the copy ends it at the next
    // piece, leaving nothing of the run.
    void ownLayoutLongCopyKeepsTheWindowAlive_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("a copy") << QStringLiteral(
            "io.api.copyFile(t.folder + '/gross.bin', t.folder + '/kopie.bin');\n");
        QTest::newRow("the user's file opened to add to") << QStringLiteral(
            "io.api.openFileStream(t.folder + '/gross.bin', io.flags.WriteOnly | io.flags.Append);\n");
    }

    void ownLayoutLongCopyKeepsTheWindowAlive()
    {
        QFETCH(QString, script);
        const QString album = freshFolder(QStringLiteral("album"));
        const QString source = album + QStringLiteral("/gross.bin");
        QVERIFY(!album.isEmpty());
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(900) << 20));
        }
        const auto restore = unwatched();
        HNXScriptEnv::setScriptTimeLimit(600000);
        // The staged copy lies in the program's own folder beside the place (name holds both).
        QString staged;
        HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &folder, const QString &name) {
            if (staged.isEmpty())
                staged = folder.filePath(name);
        });
        CopyWatch watch(qint64(64) << 20, [&staged] { return staged; });
        const QStringList errors = runGuarded(QStringLiteral("var t = albumTarget();\n") + script +
                                                  QStringLiteral("writeText(t.folder + '/seite.html', 'Seite');\n"),
                                              album);
        watch.stop();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(watch.atCancel > 0);
        QVERIFY2(watch.longestStep <= (qint64(16) << 20), qPrintable(QString::number(watch.longestStep)));
        QVERIFY2(watch.size() - watch.atCancel <= (qint64(8) << 20),
                 qPrintable(QString::number(watch.size() - watch.atCancel)));
        QVERIFY(watch.gone());
        QCOMPARE(tree({album}, QString()), QStringList{source});
        QCOMPARE(QFileInfo(source).size(), qint64(900) << 20);
    }

    void ownLayoutOnALargeDiaryKeepsTheWindowAlive_data()
    {
        QTest::addColumn<int>("pieces");  // of 240 MiB each
        QTest::addColumn<bool>("cancel"); // "Abbrechen" once the copy has 256 MiB
        QTest::newRow("a diary of more than 1 GiB, cancelled") << 5 << true;
        QTest::newRow("a diary of 240 MiB, run through") << 1 << false;
    }

    // The copy of the diary a run gets is made a piece at a time with the window alive: between
    // every few MiB the program looks after its windows, "Abbrechen" pressed during the copy ends
    // the run at the next piece, with nothing of it left, and a copy made in pieces is the diary
    // whole (the layout reads the figures of a picture stored after all the rest).
    void ownLayoutOnALargeDiaryKeepsTheWindowAlive()
    {
        QFETCH(int, pieces);
        QFETCH(bool, cancel);
        const qint64 piece = qint64(240) << 20;
        // The bulk goes into the open diary's working copy alone, neither built and copied for the
        // test nor synced to the disk, and as a record's last column, which SQLite writes without
        // holding it in memory (a picture's bytes are not its last column): the copy takes pages
        // as they are, whatever they hold.
        QSqlQuery synchronous(QStringLiteral("PRAGMA synchronous"), HNXDocument::database());
        QVERIFY(synchronous.next());
        const QString before = synchronous.value(0).toString();
        const auto resync = qScopeGuard(
            [before] { QSqlQuery(HNXDocument::database()).exec(QStringLiteral("PRAGMA synchronous = ") + before); });
        QSqlQuery bulk(HNXDocument::database());
        QVERIFY(bulk.exec(QStringLiteral("PRAGMA synchronous = OFF")));
        QVERIFY2(bulk.exec(QStringLiteral("CREATE TABLE bulk (id INTEGER PRIMARY KEY, data BLOB)")),
                 qPrintable(bulk.lastError().text()));
        for (int i = 0; i < pieces; ++i)
            QVERIFY2(bulk.exec(QStringLiteral("INSERT INTO bulk (data) VALUES (zeroblob(%1))").arg(piece)),
                     qPrintable(bulk.lastError().text()));
        QVERIFY2(bulk.exec(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, "
                                          "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (800, "
                                          "x'00', 'image/jpeg', %1, 48, x'00', 'image/jpeg', 1, 1)")
                               .arg(100 + pieces)),
                 qPrintable(bulk.lastError().text()));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const auto restore = unwatched();
        HNXScriptEnv::setScriptTimeLimit(600000);
        // The run's copy of the diary, in the run's own folder.
        const QDir process(HNXTempFolder::process().path());
        CopyWatch watch(cancel ? qint64(256) << 20 : 0, [&process] {
            const QStringList runs = process.entryList({QStringLiteral("hnxscriptrun-*")}, QDir::Dirs);
            return runs.isEmpty() ? QString() : process.filePath(runs.first() + QStringLiteral("/diary.mf2"));
        });
        const QStringList errors = runGuarded(
            QStringLiteral("var t = albumTarget();\n"
                           "writeText(t.folder + '/seite.html', '' + document.getImageMetadata(800).image_width);\n"),
            album);
        watch.stop();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(watch.longestStep <= (qint64(16) << 20), qPrintable(QString::number(watch.longestStep)));
        const qint64 copied = watch.size();
        QVERIFY(watch.gone());
        if (cancel) {
            QVERIFY(watch.atCancel > 0);
            QVERIFY2(copied - watch.atCancel <= (qint64(8) << 20),
                     qPrintable(QString::number(copied - watch.atCancel)));
            QCOMPARE(tree({album}, QString()), QStringList());
        } else {
            QVERIFY(copied > pieces * piece);
            QCOMPARE(readFile(album + QStringLiteral("/seite.html")), QString::number(100 + pieces));
        }
    }

    // Handles of one picture share one copy of its bytes: code in the helper that holds 64 handles
    // of a picture of 20 MiB costs the program at most about three such pictures.
    void ownLayoutPictureHandlesShareTheirBytes()
    {
        const qint64 picture = qint64(20) << 20;
        openDiary(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (700, randomblob(%1), "
                                 "'image/jpeg', 64, 48, x'00', 'image/jpeg', 1, 1);")
                      .arg(picture));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        const auto restore = unwatched();
        const QString told = preloadProbe(QStringLiteral("griffe:700:64"), album);
        QVERIFY(!told.isEmpty());
        QVERIFY(resetPeak());
        const qint64 before = memory("VmRSS:");
        const QStringList errors = runGuarded(QStringLiteral("var a = 1;"), album);
        const qint64 peak = memory("VmHWM:");
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(probeLine(told), QStringLiteral("gehalten 64"));
        QVERIFY2(before > 0 && peak - before <= 3 * picture + (qint64(8) << 20),
                 qPrintable(QStringLiteral("%1 MiB more").arg((peak - before) >> 20)));
    }
};

int main(int argc, char *argv[])
{
    hnxtest::prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAlbumFiles tc;
    hnxtest::checkTestObject(&tc);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_albumfiles.moc"
