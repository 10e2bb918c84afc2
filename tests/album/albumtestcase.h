#pragma once

#include "ftpserver.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "memorycredentialstore.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <mutex>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

class HNXDocument;
class HNXPhotoAlbumUploadDialog;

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

// What the album's test programs share: the main window with a diary open, a real FTP server and
// the keyring's stand-in for each test function, and the steps their tests take (an upload through
// the dialog, a run of a layout of the user's own in the script helper, a probe preloaded into
// that helper, fresh folders below the test's folder).
class AlbumTestCase : public HNXWindowTestCase
{
    Q_OBJECT

protected:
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

    // Without a server for each test function, the first upload of one starts it: most tests of
    // the script helper send nothing, and the server is a good part of a row's set-up.
    explicit AlbumTestCase(bool serverForEachTest = true) : m_serverForEachTest(serverForEachTest) {}

    QTemporaryDir m_dir;
    std::unique_ptr<FtpServer> m_server;
    std::unique_ptr<MemoryCredentialStore> m_store;
    int m_runs = 0;
    int m_diaries = 0;
    int m_layouts = 0;

    QString serverRoot() const { return m_dir.filePath(QStringLiteral("server%1/root").arg(m_runs)); }

    HNXDocument *document() const;

    template <typename T> static T *child(QObject *parent, const char *name)
    {
        auto *c = parent->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    // Report 2 holds two photos, report 3 one.
    void openDiary(const QString &extraSql = QString());

    // Starts the test function's FTP server unless it runs; false when it could not.
    bool startServer();

    // Fills the form, presses "Hochladen" and waits until the attempt has ended; true when the
    // dialog closed as accepted (the album went up).
    bool upload(HNXPhotoAlbumUploadDialog &dialog, const QString &target, const QString &password,
                const QString &host = QStringLiteral("127.0.0.1"));

    // Files and folders below the server's root ("a/b/", "a/b/x.html"), sorted; where no server
    // ran, a line that says so (an empty list would pass for "nothing was sent").
    QStringList serverEntries() const;

    static QString readFile(const QString &path);

    static int count(const ScriptedPrompt &prompt, const QString &fragment);

    // Runs the script as a layout of the user's own (written into `folder`, the test's folder when
    // empty) from the album dialog's run, with its album in `album`; the errors the run met.
    QStringList runOwnLayout(ScriptedPrompt &prompt, const QString &script, const QString &album,
                             const QString &folder = QString());

    // Called with each error of a run of runAlbumLayout as the run tells it, at the moment its box
    // would stand; the test function's own (none at its start).
    std::function<void(const QString &message)> m_whenTold;

    // The same with a layout file that is there already.
    QStringList runLayoutFile(ScriptedPrompt &prompt, const QString &path, const QString &album);
    // Makes report 2's album into `album` with the album dialog's layout `layout` (3: the user's
    // own, asked for in a file dialog); the errors told, "no run" where it made none.
    QStringList runAlbumLayout(int layout, const QString &album);

    // Runs use a stand-in for the script helper, a shell script, until the test function ends.
    static bool useStandIn(const QString &path, const QByteArray &script);

    // A fresh folder below the test's folder.
    QString freshFolder(const QString &name);

    // "Fotoalbum öffnen" as the user runs it: the command, the layout chosen in its dialog, "OK".
    bool chooseAlbumLayout(int layout);

    // A stand-in for the script helper that starts the real one with the probe of runnerprobe.cpp
    // preloaded, to try `action` in `album`; the file the probe tells its findings in (the
    // helper's error output, outside the album's folder).
    QString preloadProbe(const QString &action, const QString &album);
    // The last finding the probe told in that file, "(none)" when it told none.
    static QString probeLine(const QString &told);

    static QString firstLine(const QString &path);

    void setUp() override;
    void tearDown() override;

    // Every file and folder below the folders, except those below `except`.
    static QStringList tree(const QStringList &folders, const QString &except);

    static bool writeFileBytes(const QString &path, const QByteArray &bytes);

private:
    const bool m_serverForEachTest;
    // The diaries built so far by the SQL added to the fixture's; each test gets a copy.
    QMap<QString, QString> m_builtDiaries;
};
