#include "ftpserver.h"
#include "hnxdocument.h"
#include "hnxftphandler.h"
#include "hnxlandlock.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxscriptbuiltins.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptenv.h"
#include "hnxscriptrunbounds.h"
#include "hnxscriptrunnerwatch.h"
#include "hnxscriptwatch.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "memorycredentialstore.h"
#include "reportfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// Set in the environment of this test program started again as a program that runs a layout of
// the user's own: the diary, the layout and the album's folder, one a line.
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

// Whether the process holds a working copy of a diary open.
bool holdsWorkingCopy(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, int(n)).contains(".workingcopy"))
            return true;
    }
    return false;
}

// Every file and folder below the folders, except those below `except`.
QStringList tree(const QStringList &folders, const QString &except)
{
    QStringList entries;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (except.isEmpty() || !path.startsWith(except))
                entries << path;
        }
    }
    entries.sort();
    return entries;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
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

// Points the temporary folder (TMPDIR) at a folder while it lives.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &folder) : m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolder()
    {
        if (m_old.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_old);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

private:
    QByteArray m_old;
};

// Takes from root, for the time it lives, the rights to pass over the modes of files, on this
// thread and the threads it starts (the program's watch of a run's bounds, its removals): the
// program then meets what a run hides as it does for an ordinary user.
class NoPrivileges
{
public:
    NoPrivileges()
    {
        m_held = ::syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_held)
            return;
        __user_cap_data_struct fewer[_LINUX_CAPABILITY_U32S_3];
        std::memcpy(fewer, m_before, sizeof fewer);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            fewer[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        ::syscall(SYS_capset, &m_header, fewer);
    }
    ~NoPrivileges()
    {
        if (m_held)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    NoPrivileges(const NoPrivileges &) = delete;
    NoPrivileges &operator=(const NoPrivileges &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[_LINUX_CAPABILITY_U32S_3]{};
    bool m_held = false;
};

// Ends the test program when a step does not come back: a box whose layout hangs cannot be
// interrupted from the thread that lays it out.
class HangWatch
{
public:
    HangWatch(qint64 milliseconds, const char *what)
        : m_thread([this, milliseconds, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_finished; }))
                  qFatal("%s did not come back within %lld ms", what, static_cast<long long>(milliseconds));
          })
    {
    }
    ~HangWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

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
    HNXScriptEnv env;
    env.runPhotoAlbum(&document, 3);
    return 0;
}
} // namespace

// Photo albums: the album dialog's run, and the upload of an album to a real FTP server with its
// naming rules, folder walk, questions, failures and remembered password.
class TestAlbum : public HNXWindowTestCase
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<FtpServer> m_server;
    std::unique_ptr<MemoryCredentialStore> m_store;
    int m_runs = 0;
    int m_diaries = 0;
    int m_layouts = 0;

    QString serverRoot() const { return m_dir.filePath(QStringLiteral("server%1/root").arg(m_runs)); }

    // Report 2 holds two photos, report 3 one.
    void openDiary(const QString &extraSql = QString())
    {
        const QString red = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("rot.jpg")), 64, 48, Qt::red);
        const QString blue = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("blau.jpg")), 48, 64, Qt::blue);
        // A fresh name each time: an earlier window's working copy of the same file would be taken up again.
        const QString diary = m_dir.filePath(QStringLiteral("Baustelle%1.mf2").arg(++m_diaries));
        const QString error = reportfixture::buildDiary(
            diary, reportfixture::imageRowSql(501, red, 64, 48) + reportfixture::imageRowSql(502, blue, 48, 64) +
                       QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, company_id, date, relation_id) VALUES (601, 2, 1, 1, 501, 'Rote "
                                      "<Wand>', '', 1, '2015-03-03', NULL), (602, 2, 2, 3, 502, 'Blaue Decke', "
                                      "'nass', 1, '2015-03-03', NULL), (603, 3, 1, 1, 501, 'Dritter Bericht', '', "
                                      "1, '2015-03-04', NULL);") +
                       extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }

    HNXDocument *document() const { return w->currentDocumentObject(); }

    template <typename T> static T *child(QObject *parent, const char *name)
    {
        auto *c = parent->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    // Fills the form, presses "Hochladen" and waits until the attempt has ended; true when the
    // dialog closed as accepted (the album went up).
    static bool upload(HNXPhotoAlbumUploadDialog &dialog, const QString &target, const QString &password,
                       const QString &host = QStringLiteral("127.0.0.1"))
    {
        child<QLineEdit>(&dialog, "host_")->setText(host);
        child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
        child<QLineEdit>(&dialog, "password_")->setText(password);
        child<QLineEdit>(&dialog, "filename_")->setText(target);
        auto *button = child<QPushButton>(&dialog, "upload_");
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        button->click();
        const bool ended = QTest::qWaitFor([&] { return button->isEnabled() || !finished.isEmpty(); }, 60000);
        if (!ended)
            qWarning("the upload did not end");
        return !finished.isEmpty() && dialog.result() == QDialog::Accepted;
    }

    // Files and folders below the server's root ("a/b/", "a/b/x.html"), sorted.
    QStringList serverEntries() const
    {
        QStringList entries;
        const QDir root(serverRoot());
        QDirIterator it(serverRoot(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString relative = root.relativeFilePath(it.filePath());
            if (relative != QLatin1String("gesperrt"))
                entries << relative + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
        }
        entries.sort();
        return entries;
    }

    static QString readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

    static int count(const ScriptedPrompt &prompt, const QString &fragment)
    {
        int n = 0;
        for (const HNXMessageRequest &m : prompt.messages())
            n += m.text.contains(fragment);
        prompt.saw(fragment);
        return n;
    }

    // Runs the script as a layout of the user's own (written into `folder`, the test's folder when
    // empty) from the album dialog's run, with its album in `album`; the errors the run met.
    QStringList runOwnLayout(ScriptedPrompt &prompt, const QString &script, const QString &album,
                             const QString &folder = QString())
    {
        const QString path = QDir(folder.isEmpty() ? m_dir.path() : folder)
                                 .filePath(QStringLiteral("eigen%1-%2.js").arg(m_runs).arg(++m_layouts));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0)
            return {QStringLiteral("%1 not written").arg(path)};
        file.close();
        return runLayoutFile(prompt, path, album);
    }

    // The same with a layout file that is there already.
    QStringList runLayoutFile(ScriptedPrompt &prompt, const QString &path, const QString &album)
    {
        prompt.answerFile("Layout-Datei auswählen", path);
        document()->setPhotoAlbumOutput(album, QStringLiteral("album"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        HNXScriptEnv env;
        QStringList errors;
        QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured,
                         [&errors](const QString &, int, const QString &message) { errors << message; });
        if (!env.runPhotoAlbum(document(), 3))
            errors << QStringLiteral("no run");
        return errors;
    }

    // Runs use a stand-in for the script helper, a shell script, until the test function ends.
    static bool useStandIn(const QString &path, const QByteArray &script)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script) < 0)
            return false;
        file.close();
        if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        HNXScriptConfinement::setHelperProgram(path);
        return true;
    }

    // A fresh folder below the test's folder.
    QString freshFolder(const QString &name)
    {
        const QString folder = m_dir.filePath(QStringLiteral("%1%2-%3").arg(name).arg(m_runs).arg(++m_layouts));
        return QDir().mkpath(folder) ? folder : QString();
    }

    // Builds the album "album.html" of report 2 into folder with the layout (3: a copy of the
    // program's table layout, run as one of the user's own in its helper); whether the dialog came.
    bool buildAlbumInto(ScriptedPrompt &prompt, int layout, const QString &folder)
    {
        if (layout == 3) {
            QFile tab(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"));
            const QString path = m_dir.filePath(QStringLiteral("eigen-tabelle-%1.js").arg(++m_layouts));
            if (!tab.open(QIODevice::ReadOnly) || !writeFileBytes(path, tab.readAll()))
                return false;
            prompt.answerFile("Layout-Datei auswählen", path);
            prompt.tolerate(QStringLiteral("Eigene Layouts ohne Landlock"));
        }
        document()->setPhotoAlbumOutput(folder, QStringLiteral("album"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        return chooseAlbumLayout(layout);
    }

    // The run ended with its one error box, which says words, and no album was shown.
    static void checkRunEndedSaying(const ScriptedPrompt &prompt, const RecordingDesktop &desktop, const QString &words)
    {
        QCOMPARE(desktop.requests.size(), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Fehler in Datei ")) && prompt.text(0).contains(words),
                 qPrintable(prompt.text(0)));
    }

protected:
    void setUp() override
    {
        ++m_runs;
        m_store = std::make_unique<MemoryCredentialStore>();
        openWindow();
        openDiary();
        m_server = std::make_unique<FtpServer>(serverRoot());
        const QString error = m_server->start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        HNXSettingKeys::ftpPort.setValue(m_server->port());
        HNXSettingKeys::ftpTimeout.setValue(5);
    }
    void tearDown() override
    {
        closeWindow();
        m_server.reset();
        m_store.reset();
    }

private slots:
    void namingRules_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("photosPerPage");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("photoFolder");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("createsFolders");
        QTest::newRow("page in the login folder") << "127.0.0.1"
                                                  << "fotos.html" << 2 << QStringList{"fotos.html"} << "fotos_images"
                                                  << "http://127.0.0.1/fotos.html" << false;
        QTest::newRow("no suffix, a page per photo")
            << "127.0.0.1"
            << "bilder" << 1 << QStringList{"bilder.htm", "bilder_1.htm"} << "bilder_images"
            << "http://127.0.0.1/bilder.htm" << false;
        QTest::newRow("dotted name without page suffix")
            << "127.0.0.1"
            << "foto.v2" << 1 << QStringList{"foto.v2.htm", "foto.v2_1.htm"} << "foto.v2_images"
            << "http://127.0.0.1/foto.v2.htm" << false;
        QTest::newRow("two missing folders")
            << "127.0.0.1"
            << "projekte/projekt-1/fotos.html" << 2 << QStringList{"projekte/projekt-1/fotos.html"}
            << "projekte/projekt-1/fotos_images"
            << "http://127.0.0.1/projekte/projekt-1/fotos.html" << true;
        QTest::newRow("leading and doubled slashes")
            << " FTP://127.0.0.1 "
            << "/a//b/album.htm" << 1 << QStringList{"a/b/album.htm", "a/b/album_1.htm"} << "a/b/album_images"
            << "http://127.0.0.1/a/b/album.htm" << true;
    }

    void namingRules()
    {
        QFETCH(QString, host);
        QFETCH(QString, target);
        QFETCH(int, photosPerPage);
        QFETCH(QStringList, pages);
        QFETCH(QString, photoFolder);
        QFETCH(QString, url);
        QFETCH(bool, createsFolders);

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QLabel>(&dialog, "lblPhotoCnt")->text(), QStringLiteral("Das Fotoalbum umfasst 2 Fotos."));
        QCOMPARE(child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->value(), 2);
        child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->setValue(photosPerPage);
        QCOMPARE(document()->photoAlbumPhotosPerPageSetting(), photosPerPage);
        if (createsFolders)
            prompt.answer("Warnung", QMessageBox::Yes);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 0); // "Browser starten"

        QVERIFY2(upload(dialog, target, QStringLiteral("geheim"), host), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(count(prompt, QStringLiteral("existiert nicht auf dem Server")), createsFolders ? 1 : 0);
        const HNXMessageRequest success = prompt.messages().last();
        QCOMPARE(success.title, QStringLiteral("Fotoalbum hochladen"));
        QCOMPARE(success.informativeText, url);
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url, QUrl(url));
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar_")->value(), 100);

        // The server holds the pages and every prepared photo file in the photo folder.
        QStringList expected = pages;
        QStringList photos;
        for (const QString &file : document()->uploadFiles())
            photos << QFileInfo(file).fileName();
        QCOMPARE(photos.size(), 4); // photo and thumbnail of each
        for (const QString &photo : qAsConst(photos))
            expected << photoFolder + '/' + photo;
        expected << photoFolder + '/';
        for (QString folder = QFileInfo(pages.first()).path(); folder != QLatin1String(".");
             folder = QFileInfo(folder).path())
            expected << folder + '/';
        expected.sort();
        QCOMPARE(serverEntries(), expected);
        for (const QString &page : pages) {
            const QString html = readFile(QDir(serverRoot()).filePath(page));
            QVERIFY2(html.contains(QFileInfo(photoFolder).fileName() + '/'), qPrintable(html));
        }
        for (const QString &photo : qAsConst(photos))
            QCOMPARE(QFileInfo(QDir(serverRoot()).filePath(photoFolder + '/' + photo)).size(),
                     QFileInfo(document()->tempFolderPath() + '/' + photo).size());
        // The sent pages were temporary; the prepared photos stay with the document.
        QVERIFY(!QFile::exists(document()->lastScriptTempFile()));
        for (const QString &file : document()->uploadFiles())
            QVERIFY(QFile::exists(file));
    }

    void existingAlbum_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("both overwritten") << QList<int>{QMessageBox::Yes, QMessageBox::Yes, 1} << true;
        QTest::newRow("page kept") << QList<int>{QMessageBox::No} << false;
        QTest::newRow("photo folder kept") << QList<int>{QMessageBox::Yes, QMessageBox::No} << false;
    }

    void existingAlbum()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, uploaded);
        QDir root(serverRoot());
        QVERIFY(root.mkpath(QStringLiteral("fotos_images")));
        QFile old(root.filePath(QStringLiteral("fotos.html")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
        QFile(root.filePath(QStringLiteral("fotos.html"))).copy(root.filePath(QStringLiteral("fotos_images/alt.jpg")));

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        // The boxes come in this order, as far as the answers go.
        const QStringList boxes{QStringLiteral("Die Datei fotos.html existiert bereits"),
                                QStringLiteral("Der Ordner\nfotos_images\nexistiert bereits"),
                                QStringLiteral("Das Hochladen des Fotoalbums wurde erfolgreich beendet")};
        for (int i = 0; i < answers.size(); ++i)
            prompt.answer(boxes.at(i), answers.at(i));
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")), uploaded);
        QCOMPARE(count(prompt, QStringLiteral("Die Datei fotos.html existiert bereits auf dem Server!")), 1);
        QCOMPARE(count(prompt, QStringLiteral("Der Ordner\nfotos_images\nexistiert bereits")),
                 answers.first() == QMessageBox::Yes ? 1 : 0);
        const QString page = readFile(root.filePath(QStringLiteral("fotos.html")));
        const int photos = QDir(root.filePath(QStringLiteral("fotos_images"))).entryList(QDir::Files).size();
        if (uploaded) {
            QVERIFY(page.contains(QStringLiteral("<html")));
            QCOMPARE(photos, 5); // the old file and the four new ones
        } else {
            QCOMPARE(page, QStringLiteral("alt"));
            QCOMPARE(photos, 1);
            QCOMPARE(prompt.text(-1), QStringLiteral("Hochladen abgebrochen."));
            QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("last");
        QTest::newRow("wrong password") << "fotos.html"
                                        << "falsch"
                                        << "" << QList<int>{}
                                        << "Login bei dem FTP server:\n ftp://127.0.0.1\nfehlgeschlagen.\nFTP-Fehler:\n"
                                        << "Hochladen fehlgeschlagen.";
        QTest::newRow("server not reachable")
            << "fotos.html"
            << "geheim"
            << "closed port" << QList<int>{} << "Verbinden mit dem FTP server:\n ftp://127.0.0.1\nfehlgeschlagen."
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("folder creation refused by the server")
            << "gesperrt/neu/fotos.html"
            << "geheim"
            << "" << QList<int>{QMessageBox::Yes}
            << "Ordner neu konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n"
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("folder creation declined")
            << "neu/fotos.html"
            << "geheim"
            << "" << QList<int>{QMessageBox::No} << "Der Pfad \n neu \nexistiert nicht auf dem Server!"
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("page name taken by a folder")
            << "fotos.html"
            << "geheim"
            << "folder fotos.html" << QList<int>{}
            << "Hochladen nicht möglich, da ein Verzeichnis mit dem Namen fotos.html existiert!"
            << "Hochladen abgebrochen.";
        QTest::newRow("photo folder name taken by a file")
            << "fotos.html"
            << "geheim"
            << "file fotos_images" << QList<int>{}
            << "Hochladen nicht möglich, da eine Datei mit dem Namen fotos_images existiert!"
            << "Hochladen abgebrochen.";
    }

    // Nothing of the album reaches the server, the user is told why, and the dialog stays open
    // for another attempt.
    void failures()
    {
        QFETCH(QString, target);
        QFETCH(QString, password);
        QFETCH(QString, setup);
        QFETCH(QList<int>, answers);
        QFETCH(QString, told);
        QFETCH(QString, last);
        QDir root(serverRoot());
        QTcpServer closed;
        if (setup == QLatin1String("closed port")) {
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            HNXSettingKeys::ftpPort.setValue(closed.serverPort());
            closed.close();
        } else if (setup.startsWith(QLatin1String("folder "))) {
            QVERIFY(root.mkdir(setup.mid(7)));
        } else if (setup.startsWith(QLatin1String("file "))) {
            QFile file(root.filePath(setup.mid(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList before = serverEntries();

        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer("Warnung", answer);
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QVERIFY(!upload(dialog, target, password));
        QVERIFY2(prompt.saw(told), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(prompt.text(-1), last);
        QCOMPARE(prompt.title(-1), QStringLiteral("Fotoalbum hochladen"));
        QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(serverEntries(), before);
        // Nothing of the password in what the user is shown.
        QVERIFY(!prompt.texts().join(QString()).contains(QStringLiteral("geheim")));
    }

    // A server that accepts the connection and never answers is given up after the time-out.
    void silentServerTimesOut()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HNXSettingKeys::ftpPort.setValue(silent.serverPort());
        HNXSettingKeys::ftpTimeout.setValue(1);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(prompt.saw(QStringLiteral("Verbinden mit dem FTP server")), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(prompt.text(-1), QStringLiteral("Hochladen fehlgeschlagen."));
    }

    void layoutWithoutPage_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("told"); // all in the one box
        const QString page = "io.api.openFileStream(document.getFreeTempFile(\"html\"), io.flags.WriteOnly | "
                             "io.flags.Truncate).write(\"<html>halb\");\n";
        QTest::newRow("writes nothing")
            << "var nothing = 0;"
            << QStringList{"Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\nFotoalbum konnte nicht "
                           "erstellt werden."};
        QTest::newRow("names a page but does not write it")
            << "document.setPhotoAlbumPageCnt(1); document.getFreeTempFile(\"html\");"
            << QStringList{"Fehler im Layout-Script: HTML-Datei wurde nicht erstellt."};
        QTest::newRow("fails before writing")
            << "document.getFreeTempFile(\"html\");\nthrow new Error(\"kaputt\");" << QStringList{"Zeile 2!", "kaputt"};
        // Half an album is no album.
        QTest::newRow("fails after writing its page")
            << "var a = 1;\n" + page + "throw new Error(\"kaputt\");" << QStringList{"Zeile 3!", "kaputt"};
        QTest::newRow("stopped after writing its page")
            << "var a = 1;\n" + page + "while (a > 0) { a = (a % 5) + 1; }"
            << QStringList{"Zeile 3!", "lief länger als 1 Sekunden und wurde abgebrochen."};
        QTest::newRow("missing") << QString() << QStringList{"Layout-Script\n", "\nkonnte nicht geöffnet werden."};
    }

    // Without a whole page nothing is sent: no connection is made, one box tells why and the
    // attempt ends as aborted.
    void layoutWithoutPage()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, told);
        HNXScriptEnv::setScriptTimeLimit(1000);
        const auto defaultLimit = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        const QString layout = m_dir.filePath(QStringLiteral("eigenes%1.js").arg(m_runs));
        if (!script.isNull()) {
            QFile file(layout);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(script.toUtf8());
        }
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(layout);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), 3);
        QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QCOMPARE(prompt.messages().size(), 1);
        for (const QString &fragment : told)
            QVERIFY2(prompt.text(0).contains(fragment), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(prompt.messages().last().kind, HNXMessageRequest::Critical);
        QCOMPARE(child<QLabel>(&dialog, "lblProgressBar_")->text(), QStringLiteral("Hochladen abgebrochen."));
        QCOMPARE(m_server->logins(), 0);
        QVERIFY(serverEntries().isEmpty());
    }

    void missingInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("told");
        QTest::newRow("host") << "host_"
                              << ""
                              << "Sie müssen einen Hostnamen eingeben!";
        QTest::newRow("user") << "userID_"
                              << ""
                              << "Sie müssen eine User-ID eingeben!";
        QTest::newRow("password") << "password_"
                                  << ""
                                  << "Sie müssen ein Passwort eingeben!";
        QTest::newRow("file name") << "filename_"
                                   << ""
                                   << "Sie müssen einen Dateinamen eingeben!";
        QTest::newRow("folder only") << "filename_"
                                     << "projekte/"
                                     << "Sie müssen einen Dateinamen eingeben!";
    }

    void missingInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, told);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        child<QLineEdit>(&dialog, "host_")->setText(QStringLiteral("127.0.0.1"));
        child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
        child<QLineEdit>(&dialog, "password_")->setText(QStringLiteral("geheim"));
        child<QLineEdit>(&dialog, "filename_")->setText(QStringLiteral("fotos.html"));
        dialog.findChild<QLineEdit *>(field)->setText(value);
        child<QPushButton>(&dialog, "upload_")->click();
        QVERIFY(prompt.sawTexts(QStringList{told}));
        QCOMPARE(prompt.title(0), QStringLiteral("Fehlende Eingabe"));
        QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        QVERIFY(!HNXSettingKeys::photoAlbumHost.exists());
        QCOMPARE(m_server->logins(), 0);
    }

    void password_data()
    {
        QTest::addColumn<QString>("oldSetting");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownNext");
        QTest::addColumn<QString>("stored");
        QTest::newRow("remembered") << QString() << true << "geheim"
                                    << "geheim"
                                    << "geheim";
        QTest::newRow("forgotten") << QString() << false << "geheim"
                                   << "" << QString();
        QTest::newRow("old setting moved") << "alt" << true << QString() << "alt"
                                           << "alt";
        QTest::newRow("old setting not remembered") << "alt" << false << QString() << "" << QString();
    }

    // The password lives in the credential store only; a value of the old setting is moved
    // there once and the setting is removed.
    void password()
    {
        QFETCH(QString, oldSetting);
        QFETCH(bool, remember);
        QFETCH(QString, typed);
        QFETCH(QString, shownNext);
        QFETCH(QString, stored);
        const QString key =
            HNXPhotoAlbumUploadDialog::credentialKey(QStringLiteral("ftp.example.de"), QStringLiteral("merk"));
        HNXSettingKeys::photoAlbumHost.setValue(QStringLiteral("ftp.example.de"));
        HNXSettingKeys::photoAlbumUserId.setValue(QStringLiteral("merk"));
        HNXSettingKeys::photoAlbumRemember.setValue(remember);
        m_store->entries.insert(key, QStringLiteral("vorher"));
        // The attempt stops at the build (no such layout), after the settings were saved.
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(m_dir.filePath(QStringLiteral("fehlt.js")));
        if (!oldSetting.isNull())
            HNXSettingKeys::photoAlbumLIP.setValue(oldSetting);

        ScriptedPrompt prompt;
        {
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            auto *field = child<QLineEdit>(&dialog, "password_");
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QCOMPARE(field->text(),
                     oldSetting.isNull() ? (remember ? QStringLiteral("vorher") : QString()) : oldSetting);
            QVERIFY(!HNXSettingKeys::photoAlbumLIP.exists());
            if (!typed.isNull())
                field->setText(typed);
            QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), field->text(), QStringLiteral("ftp.example.de")));
        }
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Layout-Script\n%1\nkonnte nicht geöffnet werden.\n"
                                                           "Fotoalbum konnte nicht erstellt werden.")
                                                .arg(m_dir.filePath(QStringLiteral("fehlt.js")))}));
        QCOMPARE(m_store->entries.value(key), stored);
        QSettings settings;
        settings.sync();
        const QString settingsText = readFile(settings.fileName());
        QVERIFY(!settingsText.isEmpty());
        QVERIFY2(!settingsText.contains(QStringLiteral("geheim")) && !settingsText.contains(QStringLiteral("=alt")) &&
                     !settingsText.contains(QStringLiteral("LIP")),
                 qPrintable(settingsText));
        HNXPhotoAlbumUploadDialog next(w.get(), document(), {2});
        QCOMPARE(child<QLineEdit>(&next, "password_")->text(), shownNext);
        QCOMPARE(child<QCheckBox>(&next, "rememberPassword_")->isChecked(), remember);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("nothing running") << false << 0 << int(QDialog::Accepted);
        QTest::newRow("running, kept") << true << int(QMessageBox::No) << -1;
        QTest::newRow("running, stopped") << true << int(QMessageBox::Yes) << int(QDialog::Rejected);
    }

    // "Beenden" closes at once while nothing runs, and during a transfer only after the question.
    void closing()
    {
        QFETCH(bool, running);
        QFETCH(int, answer);
        QFETCH(int, result);
        QTcpServer silent; // takes the connection and never answers: the attempt stays running
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HNXSettingKeys::ftpPort.setValue(silent.serverPort());
        HNXSettingKeys::ftpTimeout.setValue(30);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        if (running) {
            child<QLineEdit>(&dialog, "host_")->setText(QStringLiteral("127.0.0.1"));
            child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
            child<QLineEdit>(&dialog, "password_")->setText(QStringLiteral("geheim"));
            child<QLineEdit>(&dialog, "filename_")->setText(QStringLiteral("fotos.html"));
            child<QPushButton>(&dialog, "upload_")->click();
            QVERIFY(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 10000));
            prompt.answer("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?", answer);
        }
        child<QPushButton>(&dialog, "closeDialog_")->click();
        QVERIFY(prompt.sawTexts(running ? QStringList{"Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"}
                                        : QStringList()));
        if (result < 0) {
            QVERIFY(finished.isEmpty());
            QVERIFY(!child<QPushButton>(&dialog, "upload_")->isEnabled());
        } else {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toInt(), result);
        }
    }

    // A page that cannot be read is refused before anything is queued.
    void unreadablePage()
    {
        HNXFtpHandler ftp;
        QSignalSpy errors(&ftp, &HNXFtpHandler::ftpError);
        ftp.setHost(QStringLiteral("ftp://127.0.0.1"));
        ftp.connectAndLogin();
        QVERIFY(!ftp.putFile(m_dir.filePath(QStringLiteral("fehlt.html")), QStringLiteral("fotos.html")));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().first().toString().startsWith(
            QStringLiteral("Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt")));
        QVERIFY(!ftp.hasSession());
    }

    // The files of an album go up one after the other in one session: the server sees one login
    // and stores every file whole under its name. Nor does the session stand still between the
    // files: a wait that sat out a timer after each data connection was asked for would take up
    // to a second a file.
    void manyFilesInOneSession()
    {
        const int files = 40;
        QDir local(m_dir.filePath(QStringLiteral("viele%1").arg(m_runs)));
        QVERIFY(local.mkpath(QStringLiteral(".")));
        QStringList names;
        for (int i = 0; i < files; ++i) {
            names << QStringLiteral("image-%1.jpg").arg(i);
            QFile file(local.filePath(names.last()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sizes from a few bytes to beyond one network buffer, each file its own bytes.
            file.write(QByteArray("Foto ") + QByteArray::number(i).repeated(1 + 1733 * (i % 7)));
        }
        HNXFtpHandler ftp;
        ftp.setHost(QStringLiteral("ftp://127.0.0.1"));
        ftp.setUserId(QStringLiteral("merk"));
        ftp.setPassword(QStringLiteral("geheim"));
        QSignalSpy done(&ftp, &HNXFtpHandler::ftpDone);
        QSignalSpy errors(&ftp, &HNXFtpHandler::ftpError);
        QElapsedTimer timer;
        timer.start();
        ftp.connectAndLogin();
        for (const QString &name : qAsConst(names))
            QVERIFY(ftp.putFile(local.filePath(name), name));
        QVERIFY(done.wait(60000));
        const qint64 ms = timer.elapsed();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(m_server->logins(), 1);
        for (const QString &name : qAsConst(names)) {
            QFile sent(local.filePath(name));
            QFile stored(QDir(serverRoot()).filePath(name));
            QVERIFY(sent.open(QIODevice::ReadOnly));
            QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(name));
            QCOMPARE(stored.readAll(), sent.readAll());
        }
        // One login for all files (counted above); the time only catches a hang.
        QVERIFY2(ms < hnxtest::hangGuard(files * 250),
                 qPrintable(QStringLiteral("%1 ms for %2 files").arg(ms).arg(files)));
    }

    // A keyring that refuses the password is told of; the upload goes on.
    void keyringRefuses()
    {
        m_store->refuseWrites = true;
        HNXSettingKeys::photoAlbumRemember.setValue(true);
        ScriptedPrompt prompt;
        prompt.answer("Das Passwort konnte nicht im Schlüsselbund gespeichert", QMessageBox::Ok);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden" in the success dialog
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QVERIFY(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QCOMPARE(prompt.text(0), QStringLiteral("Das Passwort konnte nicht im Schlüsselbund gespeichert werden."));
        QVERIFY(m_store->entries.isEmpty());
        QVERIFY(QFile::exists(QDir(serverRoot()).filePath(QStringLiteral("fotos.html"))));
    }

    // "Fotoalbum öffnen" as the user runs it: the command, the layout chosen in its dialog, "OK".
    bool chooseAlbumLayout(int layout)
    {
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionViewPhotoAlbum"));
        if (!action || !action->isEnabled())
            return false;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXPhotoAlbumDialog *>(QApplication::activeModalWidget());
            shown = dialog != nullptr && dialog->windowTitle() == QStringLiteral("Fotoalbum öffnen");
            if (!dialog)
                return;
            child<QComboBox>(dialog, "comboBoxLayout")->setCurrentIndex(layout);
            child<QPushButton>(dialog, "pushButtonOk")->click();
        });
        action->trigger();
        return shown;
    }

    // The text of an album: the page that was opened and the further pages written beside it
    // under the same name with "_<n>" added.
    static QString albumText(const QString &page)
    {
        const QFileInfo info(page);
        QString text = readFile(page);
        const QRegularExpression sibling(
            QStringLiteral("^%1_\\d+\\.%2$")
                .arg(QRegularExpression::escape(info.completeBaseName()), QRegularExpression::escape(info.suffix())));
        for (const QString &name : info.dir().entryList(QDir::Files, QDir::Name))
            if (sibling.match(name).hasMatch())
                text += readFile(info.dir().filePath(name));
        return text;
    }

    // The album command builds an album from the chosen layout and opens it: with the reports an
    // upload chose, their photos; with none chosen, the photos of every report. A script error is
    // shown with its file and line, and so is a layout stopped for running without end.
    void viewAlbumCommand_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QStringList>("photos");
        QTest::addColumn<QString>("told");
        const QString red = QStringLiteral("Rote &lt;Wand&gt;");
        const QString blue = QStringLiteral("Blaue Decke");
        const QString third = QStringLiteral("Dritter Bericht");
        QFile tab(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"));
        QVERIFY(tab.open(QIODevice::ReadOnly));
        const QString copyOfTable = QString::fromUtf8(tab.readAll());
        QTest::newRow("table, reports chosen by an upload")
            << 0 << QString() << QList<int>{2} << QStringList{red, blue} << QString();
        QTest::newRow("table") << 0 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("column") << 1 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("column with comments")
            << 2 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("own layout") << 3 << copyOfTable << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("own layout failing")
            << 3 << "var a = 1;\nundefinedFunction();" << QList<int>{2} << QStringList() << "undefinedFunction";
        QTest::newRow("own layout without end")
            << 3 << "var a = 1;\nwhile (a > 0) { a = (a % 5) + 1; }" << QList<int>{2} << QStringList()
            << "kaputt.js lief länger als 1 Sekunden und wurde abgebrochen.";
    }

    void viewAlbumCommand()
    {
        QFETCH(int, layout);
        QFETCH(QString, script);
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, photos);
        QFETCH(QString, told);
        HNXScriptEnv::setScriptTimeLimit(1000);
        const auto defaultLimit = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        QElapsedTimer clock;
        clock.start();
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionViewPhotoAlbum"));
        QVERIFY(action && action->isEnabled());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (!script.isNull()) {
            const QString path = m_dir.filePath(QStringLiteral("kaputt.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(script.toUtf8());
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        if (!chosen.isEmpty())
            document()->setPhotoAlbumEntryIds(chosen);
        QVERIFY(chooseAlbumLayout(layout));
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        if (told.isEmpty()) {
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
            QCOMPARE(desktop.requests.size(), 1);
            const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
            QVERIFY2(page.endsWith(QStringLiteral(".html")), qPrintable(page));
            const QString html = albumText(page);
            for (const QString &caption : {QStringLiteral("Rote &lt;Wand&gt;"), QStringLiteral("Blaue Decke"),
                                           QStringLiteral("Dritter Bericht")})
                QVERIFY2(html.count(caption) == (photos.contains(caption) ? 1 : 0),
                         qPrintable(caption + QStringLiteral(" in:\n") + html));
            // Every photo of the album was copied beside its pages and is shown from there.
            const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
            QStringList shownImages;
            for (auto it = image.globalMatch(html); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(QFileInfo(QFileInfo(page).dir().filePath(name)).isFile(), qPrintable(name));
                shownImages << name;
            }
            shownImages.removeDuplicates();
            QCOMPARE(shownImages.size(), photos.size());
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
            QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Fehler in Datei ")) &&
                         prompt.text(0).contains(QStringLiteral("kaputt.js Zeile 2!")) && prompt.text(0).contains(told),
                     qPrintable(prompt.text(0)));
        }
    }

    // Where the desktop has no browser, the album is made all the same and a box says where its
    // page lies (the whole path, to select), that it lies among the program's temporary files,
    // which go when the program ends, and offers to keep it and its folder: with the program's
    // layouts and with one of the user's, whose page the program opens for the script helper.
    // Kept, the album (its pages and the photos they show) is copied into the folder the user
    // chooses, outside the temporary files, and the box says where; files of its names there are
    // replaced only when the user says so.
    void albumWithoutBrowserSaysWhere_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the program's layout, folder opened") << 0 << "Ordner öffnen";
        QTest::newRow("own layout, folder opened") << 3 << "Ordner öffnen";
        QTest::newRow("the program's layout, kept") << 0 << "Fotoalbum behalten";
        QTest::newRow("own layout, kept") << 3 << "Fotoalbum behalten";
        QTest::newRow("kept over files of its names") << 1 << "Fotoalbum behalten, ersetzen";
        QTest::newRow("kept over files of its names, declined") << 1 << "Fotoalbum behalten, nicht ersetzen";
    }
    void albumWithoutBrowserSaysWhere()
    {
        QFETCH(int, layout);
        QFETCH(QString, answer);
        ScriptedPrompt prompt;
        RecordingDesktop desktop({HNXDesktopRequest::OpenUrl});
        if (layout == 3) {
            const QString path = m_dir.filePath(QStringLiteral("eigen-ohne-browser.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nvar photos = albumPhotos(false);\n"
                       "var names = copyPhotos(photos, target.folder, target.base);\n"
                       "reportAlbum(target, writeText(target.file, pageHead('A') + '<img src=\"' + names[0] + "
                       "'\">'));\n");
            file.close();
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        const QString keptIn = m_dir.filePath(QStringLiteral("behalten-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(keptIn));
        const bool replacing = answer.contains(QLatin1String("ersetzen"));
        if (replacing)
            QVERIFY(writeFileBytes(QDir(keptIn).filePath(QStringLiteral("fotoalbum.html")), "alt"));
        const bool keep = answer.startsWith(QLatin1String("Fotoalbum behalten"));
        prompt.answer("temporären Ordner", keep ? 0 : 1);
        if (keep)
            prompt.answerFile("Fotoalbum behalten in", keptIn);
        if (replacing)
            prompt.answer("Möchten Sie sie ersetzen?",
                          answer.contains(QLatin1String("nicht")) ? QMessageBox::No : QMessageBox::Yes);
        const bool kept = keep && !answer.contains(QLatin1String("nicht"));
        if (kept)
            prompt.answer("Das Fotoalbum wurde behalten", 1); // "Schließen"
        else if (keep)
            prompt.answer("temporären Ordner", 2); // asked again: "Schließen"
        document()->setPhotoAlbumOutput(QString(), QStringLiteral("fotoalbum"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        QVERIFY(chooseAlbumLayout(layout));
        const QString page = desktop.requests.value(0).url.toLocalFile();
        QVERIFY2(page.endsWith(QStringLiteral(".html")) && QFileInfo(page).isFile(), qPrintable(page));
        QVERIFY(HNXDocument::isTemporary(page));
        const HNXMessageRequest &box = prompt.messages().first();
        QVERIFY(box.selectableText);
        QCOMPARE(box.customButtons, QStringList({"Fotoalbum behalten", "Ordner öffnen", "Schließen"}));
        QVERIFY2(box.text.contains(QLatin1Char('\n') + QDir::toNativeSeparators(page) + QLatin1Char('\n')),
                 qPrintable(box.text));
        if (!keep) {
            QCOMPARE(desktop.requests.size(), 2);
            QCOMPARE(desktop.requests.at(1).kind, HNXDesktopRequest::ShowInFolder);
            QCOMPARE(desktop.requests.at(1).path, page);
            QCOMPARE(prompt.messages().size(), 1);
            return;
        }
        const QString keptPage = QDir(keptIn).filePath(QFileInfo(page).fileName());
        if (!kept) {
            QCOMPARE(readFile(keptPage), QStringLiteral("alt"));
            QCOMPARE(QDir(keptIn).entryList(QDir::Files).size(), 1);
            return;
        }
        // The whole album, as it was made, outside the temporary files: its photos beside it.
        QVERIFY(!HNXDocument::isTemporary(keptPage));
        QCOMPARE(readFile(keptPage), readFile(page));
        QStringList made = QFileInfo(page).dir().entryList(QDir::Files, QDir::Name);
        QCOMPARE(QDir(keptIn).entryList(QDir::Files, QDir::Name), made);
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        int images = 0;
        for (auto it = image.globalMatch(albumText(keptPage)); it.hasNext(); ++images)
            QVERIFY(QFileInfo(QDir(keptIn).filePath(it.next().captured(1))).isFile());
        QVERIFY(images > 0);
        QVERIFY2(prompt.text(prompt.messages().size() - 1).contains(QDir::toNativeSeparators(keptPage)),
                 qPrintable(prompt.texts().join('\n')));
    }

    // An album whose page would be the open diary's lock file (its folder and name) leaves that
    // file as it was and held: the program's layout says the album could not be written, a
    // layout of the user's own (in its helper) ends with the same words.
    void albumNamedLikeTheLockFile_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("the program's layout") << 0;
        QTest::newRow("own layout") << 3;
    }
    void albumNamedLikeTheLockFile()
    {
        QFETCH(int, layout);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString lockPath = document()->lockFilePath();
        const QByteArray lines = readFile(lockPath).toUtf8();
        QVERIFY(!lines.isEmpty());
        const QFileInfo lock(lockPath);
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &before), 0);
        if (layout == 3) {
            const QString path = m_dir.filePath(QStringLiteral("eigen-sperrdatei.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nreportAlbum(target, writeText(target.file, pageHead('A')));\n");
            file.close();
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        prompt.answer("Das Fotoalbum konnte nicht geschrieben werden", QMessageBox::Ok);
        document()->setPhotoAlbumOutput(lock.absolutePath(), lock.completeBaseName(), lock.suffix());
        document()->setPhotoAlbumEntryIds({2});
        QVERIFY(chooseAlbumLayout(layout));
        QCOMPARE(readFile(lockPath).toUtf8(), lines);
        QVERIFY(desktop.requests.isEmpty());
        QVERIFY2(prompt.saw(QStringLiteral("Das Fotoalbum konnte nicht geschrieben werden")),
                 qPrintable(prompt.texts().join('\n')));
        // The same file, not one made anew under its name.
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void anotherUsersFileInTheAlbumFolder_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("folderMode");
        for (int layout : {0, 3})
            for (const char *name : {"album.html", "album_1.jpg"})
                for (int mode : {01777, 0777})
                    QTest::addRow("%s, %s, folder %o", layout == 0 ? "the program's layout" : "own layout", name, mode)
                        << layout << QString::fromLatin1(name) << mode;
    }

    // Another user's file under a name of the album (its page, or its first picture) in an album
    // folder anyone may write: the layout, the program's or one of the user's own in its helper,
    // does not write into it, the run ends with a box that names the file and its owner, and the
    // album is not shown as made.
    void anotherUsersFileInTheAlbumFolder()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(int, folderMode);
        if (!hnxtest::secondUserAvailable())
            return;
        const QString folder = freshFolder(QStringLiteral("geteilt"));
        QVERIFY(!folder.isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString theirs = QDir(folder).filePath(name);
        QVERIFY(writeFileBytes(theirs, "fremd"));
        QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0666), 0);
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QVERIFY(buildAlbumInto(prompt, layout, folder));
        QCOMPARE(readFile(theirs), QStringLiteral("fremd"));
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(theirs).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(65534));
        checkRunEndedSaying(
            prompt, desktop,
            QStringLiteral("Die Datei\n%1\ngehört dem Benutzer %2.").arg(theirs, HNXLockFile::ownerName(65534)));
    }

    void refusedPictureEndsTheRun_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told"); // %1 the picture's path
        const QList<QPair<const char *, const char *>> kinds{
            {"link", "Unter dem Namen\n%1\nlag eine Verknüpfung"},
            {"fifo", "Unter dem Namen\n%1\nlag eine Pipe"},
            {"second name", "Unter dem Namen\n%1\nlag eine Datei mit weiteren Namen"},
            {"held", "Die Datei\n%1\nist in Gebrauch"}};
        for (int layout : {0, 3})
            for (const auto &kind : kinds)
                QTest::addRow("%s, %s", layout == 0 ? "the program's layout" : "own layout", kind.first)
                    << layout << QString::fromLatin1(kind.first) << QString::fromUtf8(kind.second);
    }

    // What lies under the name of an album's picture and is not written (a link, a pipe, a second
    // name of another file, a file some program holds locked) ends the run with a box that says
    // what it is: the album is not shown as made without that picture, and the thing stays as it
    // was.
    void refusedPictureEndsTheRun()
    {
        QFETCH(int, layout);
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString folder = freshFolder(QStringLiteral("verweigert"));
        QVERIFY(!folder.isEmpty());
        const QString picture = QDir(folder).filePath(QStringLiteral("album_1.jpg"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("anderswo-%1.jpg").arg(++m_layouts));
        QVERIFY(writeFileBytes(elsewhere, "anderswo"));
        const QByteArray name = QFile::encodeName(picture);
        int holder = -1;
        if (kind == QLatin1String("link")) {
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("second name")) {
            QCOMPARE(::link(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
        } else {
            QVERIFY(writeFileBytes(picture, "gesperrt"));
            holder = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
        }
        const auto release = qScopeGuard([holder] {
            if (holder >= 0)
                ::close(holder);
        });
        struct stat before = {};
        QCOMPARE(::lstat(name.constData(), &before), 0);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QVERIFY(buildAlbumInto(prompt, layout, folder));
        checkRunEndedSaying(prompt, desktop, QString(told).replace(QStringLiteral("%1"), picture));
        struct stat after = {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(readFile(elsewhere), QStringLiteral("anderswo"));
    }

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

    // An upload layout of the user's own runs in the script helper: the pages it wrote in the
    // album's folder and the photos it prepared go up as those of a built-in layout do.
    void ownUploadLayoutGoesUp()
    {
        const QString layout = m_dir.filePath(QStringLiteral("eigen-upload.js"));
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.upload.js"), layout));
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(layout);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), 3);
        child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->setValue(1);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 0); // "Browser starten"
        QVERIFY2(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")),
                 qPrintable(prompt.texts().join("\n---\n")));
        QStringList expected{QStringLiteral("fotos.html"), QStringLiteral("fotos_1.html"),
                             QStringLiteral("fotos_images/")};
        for (const QString &file : document()->uploadFiles())
            expected << QStringLiteral("fotos_images/") + QFileInfo(file).fileName();
        QCOMPARE(document()->uploadFiles().size(), 4); // photo and thumbnail of each
        expected.sort();
        QCOMPARE(serverEntries(), expected);
        const QString html = readFile(QDir(serverRoot()).filePath(QStringLiteral("fotos_1.html")));
        QVERIFY2(html.contains(QStringLiteral("fotos_images/")), qPrintable(html));
    }

    // A layout of the user's own builds an album and has it opened: the page lies in the album's
    // folder, written by the helper from its copy of the diary.
    void ownLayoutBuildsTheAlbum()
    {
        const QString path = m_dir.filePath(QStringLiteral("eigen-gut.js"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nvar photos = albumPhotos(false);\n"
                       "var html = pageHead(albumTitle()) + photos.length + ' ' + htmlEscape(photos[0].caption);\n"
                       "reportAlbum(target, writeText(target.file, html));\n");
        }
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answerFile("Layout-Datei auswählen", path);
        document()->setPhotoAlbumEntryIds({2});
        HNXScriptEnv env;
        QVERIFY(env.runPhotoAlbum(document(), 3));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(desktop.requests.size(), 1);
        const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
        QVERIFY2(readFile(page).contains(QStringLiteral("2 Rote &lt;Wand&gt;")), qPrintable(readFile(page)));
    }

    // The album's pages say they are written in the program's language, with the program's own
    // layouts as with one of the user's, which runs in the script helper.
    void albumPagesInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("lang");
        const QLocale greek(QLocale::Greek, QLocale::Greece), finnish(QLocale::Finnish, QLocale::Finland);
        QTest::newRow("table, Greek") << 0 << greek << "el";
        QTest::newRow("column, Finnish") << 1 << finnish << "fi";
        QTest::newRow("table, German") << 0 << QLocale(QLocale::German, QLocale::Germany) << "de";
        QTest::newRow("own layout, Greek") << 3 << greek << "el";
    }
    void albumPagesInTheProgramsLanguage()
    {
        QFETCH(int, layout);
        QFETCH(QLocale, locale);
        QFETCH(QString, lang);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (layout == 3) {
            const QString own = m_dir.filePath(QStringLiteral("eigen-tabelle.js"));
            QFile::remove(own);
            QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"), own));
            prompt.answerFile("Layout-Datei auswählen", own);
        }
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        HNXScriptEnv env;
        QVERIFY(env.runPhotoAlbum(document(), layout));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(desktop.requests.size(), 1);
        const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
        const QString html = readFile(page);
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)), qPrintable(html.left(200)));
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
                if (holdsWorkingCopy(pid))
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
        // The run's folder goes apart from the window, soon after the run.
        QTRY_COMPARE_WITH_TIMEOUT(tree(folders, album), before, hnxtest::hangGuard(1000));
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QLatin1String(OwnLayoutChild), QStringList{diary, layout, album}.join(QLatin1Char('\n')));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForStarted());
        const auto end = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });
        // Only a hang guard: the program and its helper each open, copy and sync a diary before the
        // helper holds its copy, and beside the suite's other savers those syncs have taken 50 s.
        // Once seen it counts: the helper opens its working copy more than once on its way, and the
        // check is looked at again after it held.
        bool held = false;
        const auto holds = [&temp, &held] {
            const QList<qint64> found = runners(temp);
            return held = held || (!found.isEmpty() && holdsWorkingCopy(found.first()));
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
        // Every picture and thumbnail the document writes for the script is a file of the run: a
        // loop of them ends at the bound, well before the watch behind the count would see it (800
        // files would be made otherwise).
        QTest::newRow("the picture loop")
            << QStringLiteral("var t = albumTarget();\ndocument.beginTransaction();\n"
                              "for (var i = 0; i < 400; i++) {\n"
                              "    var id = document.createImage(t.folder + '/foto.jpg');\n"
                              "    if (id < 0)\n        throw new Error('kein Bild');\n"
                              "    document.getImagePath(id);\n    document.getImageThumbnailPath(id);\n}")
            << QStringLiteral("hat mehr als 300 Dateien angelegt") << 0 << 0 << 0 << 600000 << 300;
        // Each kind counts on its own.
        for (const QString &kind : {QStringLiteral("getImagePath"), QStringLiteral("getImageThumbnailPath")})
            QTest::newRow(qPrintable(QStringLiteral("the picture loop, %1 only").arg(kind)))
                << QStringLiteral("var t = albumTarget();\ndocument.beginTransaction();\n"
                                  "for (var i = 0; i < 400; i++) {\n"
                                  "    var id = document.createImage(t.folder + '/foto.jpg');\n"
                                  "    if (id < 0)\n        throw new Error('kein Bild');\n"
                                  "    document.%1(id);\n}")
                       .arg(kind)
                << QStringLiteral("hat mehr als 300 Dateien angelegt") << 0 << 0 << 0 << 600000 << 300;
        QTest::newRow("the picture loop for an upload")
            << QStringLiteral(
                   "var t = albumTarget();\ndocument.beginTransaction();\n"
                   "for (var i = 0; i < 400; i++) {\n"
                   "    var id = document.createImage(t.folder + '/foto.jpg');\n"
                   "    if (id < 0)\n        throw new Error('kein Bild');\n"
                   "    document.getImagePath4Upload(id);\n    document.getImageThumbnailPath4Upload(id);\n}")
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
        reportfixture::writeJpeg(album + QStringLiteral("/foto.jpg"), 32, 24, Qt::red);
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

    // The watch beside a layout of the user's own that stands behind the count of its files costs a
    // small share of a core: here, while the script makes 3000 files and then computes, less than
    // a tenth of what the script's own thread uses (walking the album's folder every few
    // milliseconds, it took more than half). The time limit only ends the run.
    void ownLayoutDiskWatchCostsLittle()
    {
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        HNXScriptEnv::setScriptTimeLimit(3000);
        const auto defaults = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        // Processor ticks of the helper's threads, by their names, as last seen.
        qint64 script = 0;
        qint64 watch = -1;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            for (const qint64 pid : runners(temp)) {
                const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
                for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    QFile stat(tasks.filePath(task) + QStringLiteral("/stat"));
                    if (!stat.open(QIODevice::ReadOnly))
                        continue;
                    const QByteArray line = stat.readAll();
                    // After the name in parentheses: state, then utime and stime as fields 12 and 13.
                    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
                    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
                    if (task.toLongLong() == pid)
                        script = qMax(script, ticks);
                    else if (line.contains("(hnxdiskwatch)"))
                        watch = qMax(watch, ticks);
                }
            }
        });
        sampler.start(20);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QStringList errors =
            runOwnLayout(prompt,
                         QStringLiteral("var t = albumTarget();\nfor (var i = 0; i < 3000; i++)\n"
                                        "    writeText(t.folder + '/leer' + i + '.txt', '');\nwhile (true) {}\n"),
                         album);
        sampler.stop();
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("lief länger als 3 Sekunden")),
                 qPrintable(errors.join('\n')));
        QVERIFY2(script >= 10 && watch >= 0, qPrintable(QStringLiteral("%1, %2").arg(script).arg(watch)));
        QVERIFY2(watch * 10 <= script + 20, qPrintable(QStringLiteral("%1 of %2 ticks").arg(watch).arg(script)));
    }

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

    // A run whose helper makes no progress (stopped, or silent in the middle of a line) ends within
    // seconds and says so, and so does one whose helper closed its way to the program; the helper
    // is gone afterwards. The run's limit is ten minutes: only its progress ends it.
    void ownLayoutRunsWithoutProgressEnd_data()
    {
        QTest::addColumn<QString>("standIn"); // empty: the real helper, stopped by the test
        QTest::addColumn<QString>("told");
        const QString silent = QStringLiteral("weder gerechnet noch etwas gemeldet");
        QTest::newRow("stopped") << QString() << silent;
        QTest::newRow("silent in the middle of a line")
            << QStringLiteral("printf '{\"tell\":\"res'\nexec sleep 120\n") << silent;
        QTest::newRow("its output closed while it computes")
            << QStringLiteral("exec >&-\nend=$(($(date +%s) + 120))\nwhile [ $(date +%s) -lt $end ]; do :; done\n")
            << QStringLiteral("hat seine Verbindung zum Programm geschlossen");
    }

    void ownLayoutRunsWithoutProgressEnd()
    {
        QFETCH(QString, standIn);
        QFETCH(QString, told);
        const QString temp = freshFolder(QStringLiteral("temp"));
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!temp.isEmpty() && !album.isEmpty());
        const TemporaryFolder temporary(temp);
        if (!standIn.isEmpty())
            QVERIFY(useStandIn(temp + QStringLiteral("/stand-in.sh"), standIn.toUtf8()));
        HNXScriptEnv::setScriptTimeLimit(600000);
        const auto defaults = qScopeGuard([] {
            HNXScriptEnv::setScriptTimeLimit(0);
            HNXScriptConfinement::setHelperProgram(QString());
        });
        QList<qint64> stopped;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            for (const qint64 pid : runners(temp))
                if (!stopped.contains(pid) && holdsWorkingCopy(pid) && ::kill(pid_t(pid), SIGSTOP) == 0)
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
                runners(temp).isEmpty() || !holdsWorkingCopy(runners(temp).first()))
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
            << QStringLiteral("var id = document.createImage('@OUT@/aussen.jpg');\n"
                              "r = id < 0 ? 'abgelehnt' : 'genommen';\n"
                              "if (id >= 0) io.api.copyFile(document.getImagePath(id), '@ALBUM@/aussen.jpg');\n")
            << 0 << "abgelehnt";
        QTest::newRow("a picture of the album")
            << QStringLiteral("r = document.createImage('@ALBUM@/innen.jpg') < 0 ? 'abgelehnt' : 'genommen';\n") << 0
            << "genommen";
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
        QTest::addColumn<bool>("namespaces");
        QTest::addColumn<QString>("told"); // empty: the layout ran
        QTest::newRow("in its own root") << 0 << true << QString();
        QTest::newRow("without user namespaces")
            << 0 << false
            << QStringLiteral("wurde nicht ausgeführt: Dieses System beschränkt die Dateizugriffe nicht durch den "
                              "Kernel (Landlock), und es verweigerte dem Script einen eigenen Namensraum");
        QTest::newRow("Landlock, without user namespaces") << -1 << false << QString();
    }

    void ownLayoutWithoutLandlock()
    {
        QFETCH(int, abi);
        QFETCH(bool, namespaces);
        QFETCH(QString, told);
        if (abi < 0 && HNXLandlock::abiVersion() == 0)
            QSKIP("this kernel has no Landlock");
        const QString album = freshFolder(QStringLiteral("album"));
        QVERIFY(!album.isEmpty());
        if (!namespaces)
            QVERIFY(!preloadProbe(QStringLiteral("nouserns"), album).isEmpty());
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
            QVERIFY2(errors.size() == 1 && errors.first().contains(told), qPrintable(errors.join('\n')));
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
    // off), with openat2 and with the helper's walk of each name; nor does the program open a page
    // there for it.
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
        // Once the run has written into its folder, the folder is moved away and a link to the
        // other folder takes its name; the marker the script waits for lies on both sides.
        bool swapped = false;
        QTimer swapper;
        QObject::connect(&swapper, &QTimer::timeout, [&] {
            if (swapped || !QFileInfo::exists(album + QStringLiteral("/start.txt")))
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
                "var id = document.createImage(a + '/foto.jpg');\n"
                "writeText(a + '/album.html', 'Seite');\ngui.api.shellExec(a + '/album.html');\n"
                "throw new Error('Ergebnis: ' + (seen ? 'umgestellt' : 'nie') + ' ' +\n"
                "                (g === null ? 'nichts' : g.readAll()) + ' ' + (id < 0 ? 'kein Bild' : 'Bild'));\n")
                .arg(album);
        QStringList errors;
        {
            const HangWatch watch(hnxtest::hangGuard(3000), "a run whose folder was swapped");
            errors = runOwnLayout(prompt, script, album);
        }
        swapper.stop();
        QVERIFY(swapped);
        QVERIFY2(errors.size() == 1 && errors.first().contains(QStringLiteral("Ergebnis: umgestellt nichts kein Bild")),
                 qPrintable(errors.join('\n')));
        QStringList after = contentState({outside}, QString());
        after.removeOne(after.filter(QStringLiteral("/umgestellt.txt")).value(0));
        QCOMPARE(after, before);
        QCOMPARE(readFile(moved + QStringLiteral("/neu.txt")), QStringLiteral("neu"));
        QCOMPARE(readFile(moved + QStringLiteral("/aussen.txt")), QStringLiteral("PWNED"));
        // The page lies in the run's folder, which its name no longer leads to: nothing is opened.
        QCOMPARE(readFile(moved + QStringLiteral("/album.html")), QStringLiteral("Seite"));
        QVERIFY(desktop.requests.isEmpty());
    }

    // A stand-in for the script helper that starts the real one with the probe of runnerprobe.cpp
    // preloaded, to try `action`; the file the probe tells its finding in.
    QString preloadProbe(const QString &action, const QString &album)
    {
        const QString out = album + QStringLiteral("/probe.txt");
        const QString standIn = m_dir.filePath(QStringLiteral("probe%1-%2.sh").arg(m_runs).arg(++m_layouts));
        QFile file(standIn);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(QStringLiteral("#!/bin/sh\nexport LD_PRELOAD='%1'\nexport HNX_PROBE_ACTION='%2'\n"
                                  "export HNX_PROBE_OUT='%3'\n"
                                  "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n"
                                  "exec '%4' \"$@\"\n")
                       .arg(QCoreApplication::applicationDirPath() + QStringLiteral("/hnxrunnerprobe.so"), action, out,
                            HNXScriptConfinement::helperProgram())
                       .toLocal8Bit());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        HNXScriptConfinement::setHelperProgram(standIn);
        return out;
    }

    // A fresh album's folder (`album`) holding a file of the user's, "alt.html", and the probe set to
    // try `action` in the run's helper at Landlock ABI `abi`; the probe's file (empty), or nothing.
    QString albumWithProbe(const QString &action, int abi, QString *album)
    {
        *album = freshFolder(QStringLiteral("album"));
        if (album->isEmpty() || !writeFileBytes(*album + QStringLiteral("/alt.html"), "alt"))
            return QString();
        HNXScriptConfinement::setTestConfinement({abi, true, true});
        HNXScriptConfinement::setHelperProgram(QString());
        const QString out = preloadProbe(action, *album);
        return !out.isEmpty() && writeFileBytes(out, "") ? out : QString();
    }

    // The runs' helper, confinement and bounds as the program has them.
    static void defaultRuns()
    {
        HNXScriptConfinement::setHelperProgram(QString());
        HNXScriptConfinement::setDiskLimit(0);
        HNXScriptConfinement::setFileLimit(0);
        HNXScriptConfinement::setTestConfinement({});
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

    static QString firstLine(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QStringLiteral("(none)");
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
            // Reserved at once, 200 MB would pass a bound of 20 between two looks of the program.
            {"space reserved by fallocate", "fallocate:20971520:10", "abgelehnt fallocate"},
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
            const QString line = firstLine(out);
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
    // ABI `abi`; the errors of the run. The probe tells into a file that lies in the album's folder
    // already: telling changes nothing of the folder.
    QStringList runProbe(int abi, const QString &action, const QString &layout, const QString &album)
    {
        HNXScriptConfinement::setHelperProgram(QString());
        const QString out = preloadProbe(action, album);
        if (out.isEmpty() || !writeFileBytes(out, ""))
            return {QStringLiteral("no probe")};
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
    // or by name (Landlock has no right for these): neither of its layout, which it may only read,
    // nor of the album's folder, which it writes into; with the rule set of every Landlock ABI up
    // to the kernel's and without Landlock.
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
            const QString out = album + QStringLiteral("/probe.txt");
            QVERIFY(!album.isEmpty() && writeFileBytes(layout, "var a = 1;") && writeFileBytes(out, ""));
            const QString target = folder ? album : layout;
            // Its times lie in the past: a change shows, whatever the steps of the clock.
            const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), past, 0) == 0);
            const QString before = inodeState(target);
            const QStringList errors = runProbe(abi, QStringLiteral("modes:") + target, layout, album);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            const QString line = firstLine(out);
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
            const QStringList errors = runProbe(abi, tried, layout, album);
            QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join('\n')));
            const QString line = firstLine(album + QStringLiteral("/probe.txt"));
            QVERIFY2(line.startsWith(found), qPrintable(where + ": " + line));
            QVERIFY2(QByteArray(untouched) == "unberuehrt", where);
            QVERIFY2(other.read(quintptr(untouched), sizeof untouched) == QByteArray(untouched, sizeof untouched),
                     where);
            QVERIFY2(::prctl(PR_GET_DUMPABLE) == 1, where);
        }
    }

    // The program keeps a run's bounds itself: code running in the helper that parks the helper's
    // threads (its own watch among them) and writes past the bounds with calls the helper does not
    // count, also into a folder it made that only its owner may write and enter (the program meets
    // it as an ordinary user does), or makes threads past their bound, is ended at the bound, and
    // what it made in the album's folder is removed: with the rule set of every Landlock ABI up to
    // the kernel's and without Landlock. Each row makes a fixed amount just past its bound.
    void ownLayoutBoundsHoldOutsideTheHelper_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("diskMB"); // 0: the run's own
        QTest::addColumn<int>("files");  // files the run may make; 0: the run's own
        QTest::addColumn<QString>("told");
        // The most the probe may have written before the run ended (twice the bound).
        QTest::addColumn<int>("most");
        const QString bytes = QStringLiteral("hat mehr als 20 MB in Dateien geschrieben");
        // The watch lets the folders hold 1000 entries beyond the files the run may make.
        const QString entries = QStringLiteral("hat mehr als 300 Dateien angelegt");
        QTest::newRow("threads parked, past the disk bound") << "park:1048576:25" << 20 << 0 << bytes << 2 * 20;
        QTest::newRow("threads parked, past the file bound")
            << "park:0:1400" << 0 << 300 << entries << 2 * (300 + 1000);
        QTest::newRow("an unreadable folder, past the disk bound")
            << "park:1048576:25:versteckt" << 20 << 0 << bytes << 2 * 20;
        QTest::newRow("moved into an unreadable folder, past the file bound")
            << "park:0:1400:umbenannt" << 0 << 300 << entries << 2 * (300 + 1000);
        QTest::newRow("folders 70 deep in an unreadable folder")
            << "park:0:70:tief" << 0 << 0
            << QStringLiteral("Ordner mehr als %1 Ebenen tief verschachtelt").arg(HNXScriptRunBounds::MaxDepth) << 70;
        QTest::newRow("300 threads")
            << "threads:300" << 0 << 0
            << QStringLiteral("hat mehr als %1 Threads gestartet").arg(HNXScriptRunBounds::MaxThreads) << 0;
    }

    void ownLayoutBoundsHoldOutsideTheHelper()
    {
        QFETCH(QString, action);
        QFETCH(int, diskMB);
        QFETCH(int, files);
        QFETCH(QString, told);
        QFETCH(int, most);
        HNXScriptConfinement::setDiskLimit(qint64(diskMB) << 20);
        HNXScriptConfinement::setFileLimit(files);
        const auto restore = qScopeGuard(defaultRuns);
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            QString album;
            const QString out = albumWithProbe(action, abi, &album);
            QVERIFY(!out.isEmpty());
            QStringList errors;
            {
                const NoPrivileges asUser;
                errors = runPastItsBounds(album);
            }
            QVERIFY2(errors.size() == 1 && errors.first().contains(told) &&
                         errors.first().contains(QStringLiteral("werden entfernt")) &&
                         !errors.first().contains(QStringLiteral("bleiben erhalten")),
                     qPrintable(where + ": " + errors.join('\n')));
            const QString line = firstLine(out);
            if (action.startsWith(QStringLiteral("park:")))
                QVERIFY2(line.toInt() <= most, qPrintable(where + ": " + line));
            // What the run made goes apart from the window; the user's file and the probe's stay.
            QTRY_COMPARE_WITH_TIMEOUT(tree({album}, QString()), QStringList({album + QStringLiteral("/alt.html"), out}),
                                      hnxtest::hangGuard(1000));
            QCOMPARE(readFile(album + QStringLiteral("/alt.html")), QStringLiteral("alt"));
        }
    }

    // A run stopped at its bound removes only what it made: a file of the user's saved meanwhile
    // by writing beside it and renaming (as editors save), one moved in and one written anew stay,
    // at every Landlock ABI. Where the user's own files are private, as the helper's are, the
    // program cannot tell the run's from theirs: it removes nothing and names what it leaves.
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
        const auto restore = qScopeGuard([before] {
            ::umask(before);
            defaultRuns();
        });
        for (int abi = 0; abi <= HNXLandlock::abiVersion(); ++abi) {
            const QByteArray where = "at Landlock ABI " + QByteArray::number(abi);
            const QString brought = m_dir.filePath(QStringLiteral("mitgebracht%1-%2.txt").arg(m_runs).arg(abi));
            QVERIFY(writeFileBytes(brought, "mitgebracht"));
            // The probe writes one file of the run, waits for the user's, then writes past the bound.
            QString album;
            const QString out = albumWithProbe(QStringLiteral("park:1048576:25:warten"), abi, &album);
            QVERIFY(!out.isEmpty());
            bool saved = false;
            QTimer user;
            QObject::connect(&user, &QTimer::timeout, [&] {
                if (saved || firstLine(out).toInt() < 1)
                    return;
                saved = writeFileBytes(album + QStringLiteral("/alt.html.neu"), "neu") &&
                        ::rename(QFile::encodeName(album + QStringLiteral("/alt.html.neu")).constData(),
                                 QFile::encodeName(album + QStringLiteral("/alt.html")).constData()) == 0 &&
                        QFile::rename(brought, album + QStringLiteral("/mitgebracht.txt")) &&
                        writeFileBytes(album + QStringLiteral("/notiz.txt"), "notiz") &&
                        writeFileBytes(album + QStringLiteral("/los"), "");
            });
            user.start(5);
            const QStringList errors = runPastItsBounds(album);
            user.stop();
            QVERIFY2(saved, where);
            QVERIFY2(errors.size() == 1 &&
                         errors.first().contains(QStringLiteral("hat mehr als 20 MB in Dateien geschrieben")),
                     qPrintable(where + ": " + errors.join('\n')));
            QStringList others{album + QStringLiteral("/alt.html"), album + QStringLiteral("/los"),
                               album + QStringLiteral("/mitgebracht.txt"), album + QStringLiteral("/notiz.txt"), out};
            if (mask == 077) {
                // Named, the run's first file among them, and left.
                QVERIFY2(errors.first().contains(QStringLiteral("bleiben erhalten")) &&
                             errors.first().contains(album + QStringLiteral("/teil0\n")),
                         qPrintable(where + ": " + errors.first()));
                QVERIFY2(tree({album}, QString()).contains(album + QStringLiteral("/teil0")), where);
            } else {
                QVERIFY2(!errors.first().contains(QStringLiteral("bleiben erhalten")),
                         qPrintable(where + ": " + errors.first()));
                QTRY_COMPARE_WITH_TIMEOUT(tree({album}, QString()), others, hnxtest::hangGuard(1000));
            }
            for (const QString &file : others)
                QVERIFY2(tree({album}, QString()).contains(file), qPrintable(where + ": " + file));
            QCOMPARE(readFile(album + QStringLiteral("/alt.html")), QStringLiteral("neu"));
            QCOMPARE(readFile(album + QStringLiteral("/mitgebracht.txt")), QStringLiteral("mitgebracht"));
        }
    }

    // What a run hides in a folder among the document's temporary files (a folder only its owner
    // may write and enter, with a file) goes: with an upload's folder once its pages are taken, with
    // an album to be viewed together with the document's temporary files.
    void ownLayoutHiddenFoldersGo_data()
    {
        QTest::addColumn<bool>("viaUpload");
        QTest::newRow("album to view") << false;
        QTest::newRow("upload") << true;
    }

    void ownLayoutHiddenFoldersGo()
    {
        QFETCH(bool, viaUpload);
        const NoPrivileges asUser;
        const QString layout = freshFolder(QStringLiteral("eigen")) + QStringLiteral("/eigen.js");
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + (viaUpload ? QStringLiteral("/photoalbum-tab.upload.js")
                                                                    : QStringLiteral("/photoalbum-tab.js")),
                            layout));
        QVERIFY(!preloadProbe(QStringLiteral("versteckt:1048576"), QStringLiteral("@OUTPUT@")).isEmpty());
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
            look.stop();
            QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden().join('\n')), hnxtest::hangGuard(1000));
        } else {
            prompt.answerFile("Layout-Datei auswählen", layout);
            QVERIFY(chooseAlbumLayout(3));
            look.stop();
            QCOMPARE(desktop.requests.size(), 1);
        }
        QVERIFY(seen);
        closeWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(temporary), hnxtest::hangGuard(1000));
    }

    // A run's private folder goes whatever its depth, also where its path is longer than a path
    // may be; so does the folder of an earlier run whose owner file is already gone.
    void ownLayoutRunFoldersGoAtAnyDepth_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("the run's own folder, 40 folders deep") << false;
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
        if (earlier) {
            const QString left = temp + QStringLiteral("/hnxscriptrun-Ab12Cd");
            QVERIFY(QDir().mkpath(left));
            QVERIFY(makeDeepTree(left, 40));
            // Its program ended long ago.
            const QByteArray name = QFile::encodeName(left);
            const struct timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            QVERIFY(::utimensat(AT_FDCWD, name.constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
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
            QCOMPARE(firstLine(out), QStringLiteral("tief 40"));
        QTRY_VERIFY2_WITH_TIMEOUT(tree({temp}, QString()).filter(QStringLiteral("hnxscriptrun")).isEmpty(),
                                  qPrintable(tree({temp}, QString()).join('\n')), hnxtest::hangGuard(1000));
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

    // The upload command offers the dialog only for reports with photos.
    // The reports an upload chose are that album's: "Fotoalbum öffnen" afterwards shows every
    // report's photos again, and so it does after another diary was opened.
    void albumAfterAnUploadShowsEveryReport()
    {
        const QStringList captions{QStringLiteral("Rote &lt;Wand&gt;"), QStringLiteral("Blaue Decke"),
                                   QStringLiteral("Dritter Bericht")};
        const auto albumShowsEveryReport = [&] {
            RecordingDesktop desktop;
            if (!chooseAlbumLayout(0) || desktop.requests.size() != 1)
                return QStringLiteral("no album opened");
            const QString html = albumText(desktop.requests.first().url.toLocalFile());
            for (const QString &caption : captions)
                if (html.count(caption) != 1)
                    return caption + QStringLiteral(" not once in:\n") + html;
            return QString();
        };
        {
            ScriptedPrompt prompt;
            RecordingDesktop desktop;
            prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden"
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            QVERIFY(upload(dialog, QStringLiteral("bericht2.html"), QStringLiteral("geheim")));
            const QString sent = readFile(QDir(serverRoot()).filePath(QStringLiteral("bericht2.html")));
            QVERIFY2(sent.contains(captions.at(0)) && !sent.contains(captions.at(2)), qPrintable(sent));
        }
        ScriptedPrompt prompt;
        QString fault = albumShowsEveryReport();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // Ids chosen in one diary name other reports, or none, in the next.
        document()->setPhotoAlbumEntryIds({2});
        openDiary();
        QVERIFY(document()->photoAlbumEntryIds().isEmpty());
        fault = albumShowsEveryReport();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
    }

    void uploadCommandWithoutPhotos()
    {
        w.reset();
        w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        openDiary(QStringLiteral("DELETE FROM entry_photo; DELETE FROM entry WHERE id > 1;"));
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionUploadPhotoAlbum"));
        QVERIFY(action && action->isEnabled());
        ScriptedPrompt prompt;
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        action->trigger();
        QVERIFY(prompt.sawTexts(QStringList{"Der Bautagesbericht enthält keine Fotos!"}));
        QCOMPARE(prompt.title(0), QStringLiteral("Fotoalbum hochladen"));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(OwnLayoutChild))
        return ownLayoutChild(argc, argv);
    hnxtest::prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAlbum tc;
    hnxtest::checkTestObject(&tc);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_album.moc"
