/*
 * Gives each test function its own copy of a diary, a credential store and, where asked for, an
 * FTP server, and carries out the steps the tests share. setUp() opens the window and the diary,
 * and tearDown() closes the window before it drops what the window used. Layout runs pass from
 * runOwnLayout() through runLayoutFile() to runAlbumLayout(), which collects the errors.
 * preloadProbe() swaps the script helper for a shell script, and probeLine() reads what that run
 * told. The counters in the file names are not reset between tests, so names in the shared folder
 * do not collide.
 */
#include "albumtestcase.h"

#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptenv.h"
#include "hnxsettingkeys.h"
#include "reportfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

// QDirIterator promises no order, so the list is sorted and two calls can be compared entry by
// entry. Hidden and System bring in dot files, sockets and broken links as well.
QStringList AlbumTestCase::tree(const QStringList &folders, const QString &except)
{
    QStringList entries;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Each string starts with the empty one, so without the first test an empty `except`
            // would drop every path.
            if (except.isEmpty() || !path.startsWith(except))
                entries << path;
        }
    }
    entries.sort();
    return entries;
}

bool AlbumTestCase::writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void AlbumTestCase::openDiary(const QString &extraSql)
{
    // Built once (the build is a good part of a row's set-up), copied for each test.
    QString &built = m_builtDiaries[extraSql];
    // The lookup above has already inserted an empty entry, so the first SQL text builds
    // Vorlage1.mf2 and the second Vorlage2.mf2. `built` refers into the map and stays empty when
    // the build fails, so the next call tries again.
    if (built.isEmpty()) {
        const QString red = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("rot.jpg")), 64, 48, Qt::red);
        const QString blue = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("blau.jpg")), 48, 64, Qt::blue);
        const QString path = m_dir.filePath(QStringLiteral("Vorlage%1.mf2").arg(m_builtDiaries.size()));
        const QString error = reportfixture::buildDiary(
            path, reportfixture::imageRowSql(501, red, 64, 48) + reportfixture::imageRowSql(502, blue, 48, 64) +
                      QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                     "comment, company_id, date, relation_id) VALUES (601, 2, 1, 1, 501, 'Rote "
                                     "<Wand>', '', 1, '2015-03-03', NULL), (602, 2, 2, 3, 502, 'Blaue Decke', "
                                     "'nass', 1, '2015-03-03', NULL), (603, 3, 1, 1, 501, 'Dritter Bericht', '', "
                                     "1, '2015-03-04', NULL);") +
                      extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        built = path;
    }
    // A fresh name each time: an earlier window's working copy of the same file would be taken up again.
    const QString diary = m_dir.filePath(QStringLiteral("Baustelle%1.mf2").arg(++m_diaries));
    // QFile::copy refuses to overwrite, so the target must be a new name. A failed check leaves
    // only this function; its caller goes on.
    QVERIFY(QFile::copy(built, diary));
    QCOMPARE(w->openDocument(diary, true, true), 0);
}

HNXDocument *AlbumTestCase::document() const
{
    return w->currentDocumentObject();
}

bool AlbumTestCase::startServer()
{
    if (m_server)
        return true;
    auto server = std::make_unique<FtpServer>(serverRoot());
    const QString error = server->start();
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // The server takes a free port at each start, so the setting has to be written anew each time.
    HNXSettingKeys::ftpPort.setValue(server->port());
    HNXSettingKeys::ftpTimeout.setValue(5);
    // Stored only after a good start: a failed one leaves m_server null, and the next call tries
    // again.
    m_server = std::move(server);
    return true;
}

bool AlbumTestCase::upload(HNXPhotoAlbumUploadDialog &dialog, const QString &target, const QString &password,
                           const QString &host)
{
    if (!startServer())
        return false;
    child<QLineEdit>(&dialog, "host_")->setText(host);
    child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
    child<QLineEdit>(&dialog, "password_")->setText(password);
    child<QLineEdit>(&dialog, "filename_")->setText(target);
    auto *button = child<QPushButton>(&dialog, "upload_");
    // Set up before the click, or a dialog that finishes during click() would go unnoticed.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    button->click();
    // The attempt has ended when the dialog finishes or, where it stays open after a failure, when
    // its button is enabled again.
    const bool ended = QTest::qWaitFor([&] { return button->isEnabled() || !finished.isEmpty(); }, 60000);
    if (!ended)
        qWarning("the upload did not end");
    return !finished.isEmpty() && dialog.result() == QDialog::Accepted;
}

QStringList AlbumTestCase::serverEntries() const
{
    if (!m_server)
        return {QStringLiteral("(no FTP server ran)")};
    QStringList entries;
    const QDir root(serverRoot());
    QDirIterator it(serverRoot(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = root.relativeFilePath(it.filePath());
        // The server script makes this folder itself, so it is no sign of an upload. Entries
        // inside it are still listed.
        if (relative != QLatin1String("gesperrt"))
            entries << relative + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

QString AlbumTestCase::readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int AlbumTestCase::count(const ScriptedPrompt &prompt, const QString &fragment)
{
    int n = 0;
    // Counts messages, not hits: a message that holds the fragment twice adds one.
    for (const HNXMessageRequest &m : prompt.messages())
        n += m.text.contains(fragment);
    prompt.saw(fragment);
    return n;
}

QStringList AlbumTestCase::runOwnLayout(ScriptedPrompt &prompt, const QString &script, const QString &album,
                                        const QString &folder)
{
    const QString path = QDir(folder.isEmpty() ? m_dir.path() : folder)
                             .filePath(QStringLiteral("eigen%1-%2.js").arg(m_runs).arg(++m_layouts));
    QFile file(path);
    // Told as an error line, because an empty list stands for a run without errors.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0)
        return {QStringLiteral("%1 not written").arg(path)};
    // Closed before the run, so that the buffered script is in the file when the layout is read.
    file.close();
    return runLayoutFile(prompt, path, album);
}

QStringList AlbumTestCase::runLayoutFile(ScriptedPrompt &prompt, const QString &path, const QString &album)
{
    // The answer must be in place before the run, which asks for the file while it is under way.
    prompt.answerFile("Layout-Datei auswählen", path);
    return runAlbumLayout(3, album);
}

QStringList AlbumTestCase::runAlbumLayout(int layout, const QString &album)
{
    document()->setPhotoAlbumOutput(album, QStringLiteral("album"), QStringLiteral("html"));
    document()->setPhotoAlbumEntryIds({2});
    HNXScriptEnv env;
    QStringList errors;
    QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured,
                     [this, &errors](const QString &, int, const QString &message) {
                         if (m_whenTold)
                             m_whenTold(message);
                         errors << message;
                     });
    if (!env.runPhotoAlbum(document(), layout))
        errors << QStringLiteral("no run");
    return errors;
}

bool AlbumTestCase::useStandIn(const QString &path, const QByteArray &script)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script) < 0)
        return false;
    // Closing writes out the buffer, and Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    // Comes last, so that a failure above leaves the former helper in use.
    HNXScriptConfinement::setHelperProgram(path);
    return true;
}

QString AlbumTestCase::freshFolder(const QString &name)
{
    // The counter is shared with layout files and probes: if it stands at 3 in the second run,
    // "ziel" becomes "ziel2-4".
    const QString folder = m_dir.filePath(QStringLiteral("%1%2-%3").arg(name).arg(m_runs).arg(++m_layouts));
    return QDir().mkpath(folder) ? folder : QString();
}

bool AlbumTestCase::chooseAlbumLayout(int layout)
{
    QAction *action = w->findChild<QAction *>(QStringLiteral("actionViewPhotoAlbum"));
    if (!action || !action->isEnabled())
        return false;
    bool shown = false;
    // Queued before trigger(), which does not return while the modal dialog is open; the timer
    // then fires inside the dialog's event loop and presses its buttons.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<HNXPhotoAlbumDialog *>(QApplication::activeModalWidget());
        // A wrong title makes the result false, but the dialog is still answered below so that it
        // closes.
        shown = dialog != nullptr && dialog->windowTitle() == QStringLiteral("Fotoalbum öffnen");
        if (!dialog)
            return;
        child<QComboBox>(dialog, "comboBoxLayout")->setCurrentIndex(layout);
        child<QPushButton>(dialog, "pushButtonOk")->click();
    });
    action->trigger();
    return shown;
}

// The script's last line uses exec, so the helper takes over the shell's process and is not a
// child of it. Options already in ASAN_OPTIONS are kept: "a=1" becomes
// "a=1:verify_asan_link_order=0", which lets AddressSanitizer accept a library loaded ahead of its
// runtime.
QString AlbumTestCase::preloadProbe(const QString &action, const QString &album)
{
    const QString standIn = m_dir.filePath(QStringLiteral("probe%1-%2.sh").arg(m_runs).arg(++m_layouts));
    // Uses the number just raised above, so script and findings pair up, as in probe2-5.sh and
    // probe2-5.txt.
    const QString told = m_dir.filePath(QStringLiteral("probe%1-%2.txt").arg(m_runs).arg(m_layouts));
    QFile file(standIn);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The helper's error output goes to the test's file, where the probe tells what it found.
    file.write(QStringLiteral("#!/bin/sh\nexport LD_PRELOAD='%1'\nexport HNX_PROBE_ACTION='%2'\n"
                              "export HNX_PROBE_OUT='%3'\n"
                              "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n"
                              "exec '%4' \"$@\" 2>>'%5'\n")
                   .arg(QCoreApplication::applicationDirPath() + QStringLiteral("/hnxrunnerprobe.so"), action,
                        album + QStringLiteral("/probe.txt"), HNXScriptConfinement::helperProgram(), told)
                   .toLocal8Bit());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script above had to take in helperProgram() before this call, or it would start itself.
    HNXScriptConfinement::setHelperProgram(standIn);
    return told;
}

QString AlbumTestCase::probeLine(const QString &told)
{
    QFile file(told);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(none)");
    QString last = QStringLiteral("(none)");
    // The helper's own error output is skipped. Later findings replace earlier ones, so "PROBE: 1"
    // followed by "PROBE: 2" gives "2".
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("PROBE: "))
            last = QString::fromUtf8(line.mid(7)).trimmed();
    return last;
}

QString AlbumTestCase::firstLine(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QStringLiteral("(none)");
}

void AlbumTestCase::setUp()
{
    // Raised first, since serverRoot() and the file names are formed from it.
    ++m_runs;
    m_whenTold = nullptr;
    // Installed before the window opens, so that the program finds this store from its start.
    m_store = std::make_unique<MemoryCredentialStore>();
    openWindow();
    openDiary();
    if (m_serverForEachTest)
        QVERIFY(startServer());
}

void AlbumTestCase::tearDown()
{
    // The window goes first, while the server and the store it may still use exist.
    closeWindow();
    m_server.reset();
    m_store.reset();
}
