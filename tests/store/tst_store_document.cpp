#include "craftedjournal.h"
#include "hnxallentrytablemodel.h"
#include "hnxdatarepair.h"
#include "hnxdiarygate.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxlockfile.h"
#include "hnxpaths.h"
#include "hnxsafefile.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxworkingcopy.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"
#include "sqlwork.h"
#include "storefixture.h"
#include "stubshell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace storefixture;

namespace
{

// The main window as far as the store sees it: records what the store asks of it.
class RecordingShell : public hnxtest::StubShell
{
public:
    void compactDatabase(bool save) override { compactions << save; }
    void removeFromRecentFileList(const QString &path) override { removedFromRecent << path; }
    bool isInSyncFileList(const QString &) const override { return synchronised; }
    bool saveSettingsFile(const QString &fileName) override
    {
        settingsFiles << fileName;
        return writeFile(fileName, "settings");
    }

    QList<bool> compactions;
    QStringList removedFromRecent;
    QStringList settingsFiles;
    bool synchronised = false;
};

// Closes the document before a file system it has its working copy on goes away.
struct CloseFirst {
    HNXDocument *document;
    ~CloseFirst()
    {
        if (document->isValid())
            document->close();
    }
};

struct ShellGuard {
    explicit ShellGuard(HNXShell *shell) { g_mainWindow = shell; }
    ~ShellGuard() { g_mainWindow = nullptr; }
};

QString metaValue(const QString &file, const QString &key)
{
    return query(file, QStringLiteral("SELECT value FROM meta WHERE key = '%1';").arg(key));
}

// The files of a folder, without SQLite's journal that an open working copy keeps beside it.
QStringList filesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QString &name) { return name.endsWith(QLatin1String("-journal")); }),
                files.end());
    files.sort();
    return files;
}

// Runs a script (SQL and dot commands, one a line) through the sqlite3 program on file; the
// program's standard output, or a null string when it failed or ran out of time.
QString sqlite3Script(const QString &file, const QString &script)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    if (!shell.waitForStarted(10000))
        return QString();
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(60000)) {
        shell.kill();
        shell.waitForFinished(5000);
        return QString();
    }
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0) {
        qWarning("sqlite3: %s", shell.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(shell.readAllStandardOutput()) + QLatin1Char(' ');
}

// Four reports, each with a long progress text that fills many pages.
#define REPORT_COLUMNS                                                                                                 \
    "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "     \
    "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "                \
    "construction_material_sample, print_notice, print_telephone_notice) "
const char *const FourReports =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4) " REPORT_COLUMNS
    "SELECT i, 0, '00' || i, '2024-01-0' || i, '', '', '', '', '', '', '', '', hex(randomblob(60000)), '', 0, 1, 1 "
    "FROM n;";
const char *const FifthReport = REPORT_COLUMNS
    "VALUES (5, 0, '005', '2024-01-05', '', '', '', '', '', '', '', '', 'nur im Protokoll', '', 0, 1, 1);";

// Reports as an earlier version left them: locked, each with its defects as a free text besides
// two defect rows, a workforce row with two working times and a defect photo.
QString oldDefectsSql(int reports)
{
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) " REPORT_COLUMNS
               "SELECT i, 1, printf('%03d', i), '2024-01-01', '', '', '', '', '', '', '', '', '', 'Riss ' || i, 0, 1, "
               "1 "
               "FROM n;"
               "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
               "roombook_number, pos, image_cnt) SELECT 2 * id - 1 + k, id, 4, 'Mangel', NULL, NULL, '', '', k + 1, "
               "k = 0 FROM entry, (SELECT 0 AS k UNION ALL SELECT 1);"
               "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, "
               "pos) SELECT id, id, NULL, '', 2, 'Maurer', 16, 1 FROM entry;"
               "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, "
               "time_to, breaks, hours, pos) SELECT 2 * id - 1 + k, id, id, 1, 'Maurer', '07:00', '16:00', 60, 8, "
               "k + 1 FROM entry, (SELECT 0 AS k UNION ALL SELECT 1);"
               "INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, company_id, date, "
               "relation_id) SELECT id, id, 1, 2, NULL, '', '', NULL, '2024-01-01', 2 * id - 1 FROM entry;"
               "INSERT OR REPLACE INTO id_generator VALUES ('entry', %1), ('entry_progress', 2 * %1), "
               "('entry_workforce', %1), "
               "('entry_time_recording', 2 * %1), ('entry_photo', %1);")
        .arg(reports);
}

QStringList sideFilesOf(const QString &diary)
{
    QStringList present;
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(diary + QLatin1String(suffix)))
            present << QLatin1String(suffix);
    return present;
}

// Whether a route that acts on the diary finds it held: the lock every route takes for as long
// as it acts, taken here and let go at once.
bool heldForRoutes(const QString &diary)
{
    const HNXDiaryOwner::Hold hold(diary);
    return !hold.isTaken();
}

void setMeta(const QString &key, const QString &value)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (:k, :v)"));
    query.bindValue(QStringLiteral(":k"), key);
    query.bindValue(QStringLiteral(":v"), value);
    QVERIFY(query.exec());
}

} // namespace

// Opening and saving a diary through the document: working copy and lock file, refusals and
// their messages, migrations on open, backups and signals on save, and the reliability cases
// (second instance, corrupt files, full disk, a saving process killed).
class TestStoreDocument : public HNXTestCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HNXDocument> m_document;
    std::unique_ptr<QTemporaryDir> m_anyUser;

    QString freshFolder(const QString &name)
    {
        const QString folder = m_dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }
    // A diary of the current layout with one project row, built by sqlite3.
    QString makeDiary(const QString &folder, const QString &extraSql = QString(),
                      const QString &name = QStringLiteral("Projekt.mf2"))
    {
        const QString diary = folder + QLatin1Char('/') + name;
        const QString error = buildCurrent(
            diary, QStringLiteral("INSERT INTO meta VALUES('fileversion','0.3');"
                                  "INSERT INTO hnx (id, name, logo_align, headline_left, headline_center, "
                                  "headline_right, footer_left, footer_center, footer_right, createdate, entrycounter, "
                                  "email_subject, email_body, display_empty_categories) VALUES (1, 'Rathaus', 2, '', "
                                  "'', '', '', '', '', '2024-01-02', 0, '', '', 0);") +
                       extraSql);
        if (!error.isEmpty())
            qWarning() << error;
        return diary;
    }

    // A pipe ("fifo"), a "folder" or a "link" to target under path.
    static bool makeOddFile(const QString &path, const QString &kind, const QString &target)
    {
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        return QFile::link(target, path);
    }

    // A copy of the store helper with the libraries it loads, in a folder every user can reach
    // (the build may lie where only its owner can): made once, the path of the helper's copy.
    QString helperForAnyUser()
    {
        if (!m_anyUser) {
            m_anyUser = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/merkfolio-helper-XXXXXX"));
            const QString root = m_anyUser->path();
            const QDir libraries(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
            bool copied = m_anyUser->isValid() && QDir().mkpath(root + QStringLiteral("/tests")) &&
                          QDir().mkpath(root + QStringLiteral("/lib")) &&
                          QFile::copy(helperPath(), root + QStringLiteral("/tests/store_helper"));
            for (const QString &library : libraries.entryList({QStringLiteral("*.so*")}, QDir::Files, QDir::Name))
                copied = copied && QFile::copy(libraries.filePath(library), root + QStringLiteral("/lib/") + library);
            for (const QString &folder : {root, root + QStringLiteral("/tests"), root + QStringLiteral("/lib")})
                copied = copied && ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
            copied = copied &&
                     ::chmod(QFile::encodeName(root + QStringLiteral("/tests/store_helper")).constData(), 0755) == 0;
            if (!copied)
                return QString();
        }
        return m_anyUser->path() + QStringLiteral("/tests/store_helper");
    }

    static bool secondUserAvailable() { return hnxtest::secondUserAvailable(); }

    // What a route of the store helper said: its standard output and the boxes it showed.
    struct RouteRun {
        bool ended = false;
        QByteArray out;
        QString boxes;
    };
    // Runs a route of the store helper on path: as the user 65534 with home as its home folder
    // (asOther, which takes root), or as this user.
    RouteRun runRoute(const QString &route, const QString &path, bool asOther, const QString &home = QString(),
                      const QStringList &more = {})
    {
        RouteRun run;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QString program = helperPath();
        QStringList arguments = QStringList{route, path} + more;
        if (asOther) {
            environment.insert(QStringLiteral("HOME"), home);
            for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
            process.setWorkingDirectory(home);
            program = QStringLiteral("setpriv");
            arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), helperForAnyUser()} +
                        arguments;
        }
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // A route that holds what it opened lets it go at once.
        process.closeWriteChannel();
        run.ended = process.waitForFinished(int(hnxtest::hangGuard()));
        if (!run.ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        run.out = process.readAllStandardOutput().trimmed();
        run.boxes = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Four reports whose texts are made of one letter, the same length for every letter, so that
    // diaries of different letters have the same pages.
    static QString lettered(const QString &letter)
    {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4) ") +
               QLatin1String(REPORT_COLUMNS) +
               QStringLiteral("SELECT i, 0, '00' || i, '2024-01-0' || i, '', '', '', '', '', '', '', '', "
                              "replace(hex(zeroblob(30000)), '0', '%1'), '', 0, 1, 1 FROM n;")
                   .arg(letter);
    }

    // A diary in folder as a writer killed in the middle of a transaction leaves it: pages of the
    // transaction already in the file, their former content in the hot journal beside it. The
    // sqlite3 program copies both while its transaction is open. Empty on failure.
    QString makeTornDiary(const QString &folder, const QString &letter)
    {
        const QString source = makeDiary(freshFolder(QStringLiteral("torn-source")), lettered(letter));
        const QByteArray committed = readFile(source);
        const QString diary = folder + QStringLiteral("/Projekt.mf2");
        // A small page cache makes the transaction write its pages into the file before it ends.
        const QString out = sqlite3Script(
            source, QStringLiteral("PRAGMA cache_size = 10;\nBEGIN;\nUPDATE entry SET progress = replace(progress, "
                                   "'%3', 'Z');\n.shell cp '%1' '%2'\n.shell cp '%1-journal' '%2-journal'\nROLLBACK;\n")
                        .arg(source, diary, letter));
        if (out.isNull() || !QFileInfo::exists(diary + QStringLiteral("-journal")) || readFile(diary) == committed) {
            qWarning("no torn diary came out");
            return QString();
        }
        return diary;
    }

protected:
    void setUp() override { m_document.reset(new HNXDocument); }
    void tearDown() override
    {
        if (m_document->isValid())
            m_document->close();
        m_document.reset();
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("MFODOC")));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A new diary saved as a file, closed and opened again: the files beside it come and go.
    void createSaveAsCloseOpen()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("roundtrip"));
        const QString diary = folder + QStringLiteral("/Bau.2024.mf2");
        QVERIFY(m_document->create());
        setMeta(QStringLiteral("marker"), QStringLiteral("eins"));
        QCOMPARE(m_document->save(diary), 0);
        QCOMPARE(filesIn(folder), (QStringList{"Bau.2024.mf2", "Bau.2024.udf"}));
        QCOMPARE(m_document->filepath(), diary);
        QCOMPARE(m_document->filepathWorkingCopy(), HNXDiaryOwner::workingCopyFor(diary));
        QVERIFY(m_document->isSaved() && !m_document->isNew() && m_document->isValid());
        QCOMPARE(metaValue(diary, QStringLiteral("marker")), QStringLiteral("eins"));
        QCOMPARE(metaValue(diary, QStringLiteral("fileversion")), QStringLiteral("0.3"));
        // The lock file of a new diary is written by its first save only.
        QVERIFY(QFile::remove(folder + QStringLiteral("/Bau.2024.udf")));
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Bau.2024.udf")));
        QVERIFY(m_document->close());
        QCOMPARE(filesIn(folder), (QStringList{"Bau.2024.mf2", "Bau.2024.mf2.bak"}));

        QSignalSpy opened(m_document.get(), &HNXDocument::documentOpened);
        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        QCOMPARE(opened.count(), 1);
        QVERIFY(m_document->isValid() && !m_document->isNew() && !m_document->isSaved());
        QCOMPARE(m_document->fileVersion(), QStringLiteral("0.3"));
        QCOMPARE(m_document->lockFilePath(), folder + QStringLiteral("/Bau.2024.udf"));
        QStringList lines;
        QVERIFY(HNXLockFile::read(m_document->lockFilePath(), &lines));
        QCOMPARE(lines.mid(0, 2), (QStringList{HNXPaths::userName(), HNXPaths::computerName()}));
        QCOMPARE(prompt.messages().size(), 0);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void openRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title"); // empty: no message
        QTest::addColumn<QString>("text");  // a part of the message
        QTest::addColumn<bool>("report");   // the caller still has to report the failure

        QTest::newRow("missing") << "missing"
                                 << "Dateifehler"
                                 << "existiert nicht." << false;
        QTest::newRow("not a database") << "text"
                                        << "Dateifehler"
                                        << "ist beschädigt oder keine Merkfolio-Datei." << false;
        QTest::newRow("empty file") << "empty"
                                    << "Dateifehler"
                                    << "ist beschädigt" << false;
        QTest::newRow("truncated diary") << "truncated"
                                         << "Dateifehler"
                                         << "ist beschädigt" << false;
        QTest::newRow("no project table") << "nohnx"
                                          << "Datenbankfehler"
                                          << "Tabelle hnx fehlt" << true;
        QTest::newRow("project table is a view") << "view"
                                                 << "Datenbankfehler"
                                                 << "Tabelle hnx fehlt" << true;
        QTest::newRow("no photo table") << "nophoto"
                                        << "Datenbankfehler"
                                        << "Tabelle entry_photo fehlt" << true;
        QTest::newRow("newer version 0.4") << "v0.4"
                                           << "Datei öffnen"
                                           << "neueren Version" << false;
        QTest::newRow("newer version 0.10") << "v0.10"
                                            << "Datei öffnen"
                                            << "neueren Version" << false;
        QTest::newRow("newer version 1.0") << "v1.0"
                                           << "Datei öffnen"
                                           << "neueren Version" << false;
        QTest::newRow("migration lacks a table") << "nomaterial"
                                                 << "Datenbankfehler"
                                                 << "Tabelle entry_constructionmaterial fehlt" << true;
        QTest::newRow("no address list table") << "noaddresslist"
                                               << "Datenbankfehler"
                                               << "Tabelle addresslist fehlt" << true;
        QTest::newRow("a trigger") << "trigger"
                                   << "Datenbankfehler"
                                   << "Die Datei enthält Trigger oder Sichten" << true;
        QTest::newRow("a view") << "otherview"
                                << "Datenbankfehler"
                                << "Die Datei enthält Trigger oder Sichten" << true;
        QTest::newRow("migration statement fails") << "halfconverted"
                                                   << "SQL Error"
                                                   << "count1" << true;
    }

    // A refused open says why (or leaves that to the caller), keeps no connection, and leaves
    // the diary file byte for byte as it was.
    void openRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, report);
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("refused"));
        QString diary = folder + QStringLiteral("/Projekt.mf2");
        if (kind == QLatin1String("text"))
            QVERIFY(writeFile(diary, QByteArray("Bautagebuch Rathaus\n").repeated(300)));
        else if (kind == QLatin1String("empty"))
            QVERIFY(writeFile(diary, QByteArray()));
        else if (kind == QLatin1String("truncated")) {
            diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(50000));"));
            QVERIFY(QFile::resize(diary, QFileInfo(diary).size() / 2));
        } else if (kind == QLatin1String("nohnx"))
            diary = makeDiary(folder, QStringLiteral("DROP TABLE hnx;"));
        else if (kind == QLatin1String("view"))
            diary = makeDiary(folder, QStringLiteral("DROP TABLE hnx; CREATE VIEW hnx AS SELECT 1 AS id;"));
        else if (kind == QLatin1String("nophoto"))
            diary = makeDiary(folder, QStringLiteral("DROP TABLE entry_photo;"));
        else if (kind.startsWith(QLatin1Char('v')))
            diary = makeDiary(
                folder, QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'fileversion';").arg(kind.mid(1)));
        else if (kind == QLatin1String("nomaterial"))
            diary = makeDiary(folder, QStringLiteral("DROP TABLE entry_constructionmaterial;"));
        else if (kind == QLatin1String("noaddresslist"))
            diary = makeDiary(folder, QStringLiteral("DROP TABLE addresslist;"));
        else if (kind == QLatin1String("trigger"))
            // It would run on the open's own lock write and empty the report list.
            diary = makeDiary(folder, QLatin1String(FourReports) +
                                          QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON meta BEGIN DELETE FROM "
                                                         "entry; END;"));
        else if (kind == QLatin1String("otherview"))
            diary = makeDiary(folder, QStringLiteral("CREATE VIEW reports AS SELECT * FROM entry;"));
        else if (kind == QLatin1String("halfconverted")) {
            QFile f(sql(QStringLiteral("half_converted.sql")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            diary = makeDiary(folder, QString::fromUtf8(f.readAll()));
        }
        const QByteArray before = readFile(diary);
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        bool reportFailure = !report;
        QVERIFY(!m_document->open(diary, &reportFailure));
        QCOMPARE(reportFailure, report);
        QVERIFY(!m_document->isValid());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("MFODOC")));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        if (title.isEmpty()) {
            QCOMPARE(prompt.messages().size(), 0);
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), title);
            QVERIFY2(prompt.text(0).contains(text), qPrintable(prompt.text(0)));
        }
        QCOMPARE(readFile(diary), before);
        // Nothing the open made stays behind: no working copy, no journal, no lock file.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
        if (kind == QLatin1String("missing"))
            QCOMPARE(shell.removedFromRecent, QStringList{diary});
    }

    void openWhileOpen()
    {
        ScriptedPrompt prompt;
        QVERIFY(m_document->create());
        bool report = false;
        QVERIFY(!m_document->open(makeDiary(freshFolder(QStringLiteral("twice"))), &report));
        QVERIFY(report);
        QVERIFY(m_document->isNew());
        QCOMPARE(prompt.messages().size(), 0);
    }

    // A diary that another program instance has open is refused at once with who has it and
    // since when; with its lock file gone the short text is shown. Once that instance closed
    // the diary it opens here.
    void secondInstance()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("second")));
        const QByteArray before = readFile(diary);
        {
            SecondInstance other(QStringLiteral("openhold"), diary);
            QCOMPARE(other.firstLine(), QByteArray("opened"));
            QStringList lines;
            QVERIFY(HNXLockFile::read(HNXLockFile::pathFor(diary), &lines));
            QCOMPARE(lines.size(), 4);

            QElapsedTimer timer;
            timer.start();
            bool report = true;
            QVERIFY(!m_document->open(diary, &report));
            QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
            QVERIFY(!report);
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QStringLiteral("Datenbank in Bearbeitung"));
            QCOMPARE(prompt.text(0),
                     QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                                    "%1\nComputer: %2\nseit dem %3 %4 Uhr.")
                         .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3)));
            QCOMPARE(lines.at(0), HNXPaths::userName());
        }
        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        QCOMPARE(readFile(diary), before);
    }

    // Another instance saves the diary again and again while this one tries to open it: the
    // diary is held all through every save (also while its working copy is copied and the
    // connection closed), so no attempt gets in, and each says who holds it.
    void secondInstanceWhileSaving()
    {
        ScriptedPrompt prompt;
        // Big enough that each save takes a while to copy.
        const QString diary = makeDiary(freshFolder(QStringLiteral("saving")),
                                        QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, "
                                                       "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) "
                                                       "VALUES (randomblob(6000000), 'image/jpeg', 1, 1, x'00', "
                                                       "'image/jpeg', 1, 1);"));
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(helperPath(), {QStringLiteral("saveloop"), diary});
        struct Stop {
            QProcess &process;
            ~Stop()
            {
                process.kill();
                process.waitForFinished(10000);
            }
        } stop{saver};
        QVERIFY(saver.waitForReadyRead(hnxtest::hangGuard()));
        QCOMPARE(saver.readLine().trimmed(), QByteArray("opened"));
        QRandomGenerator random(65);
        QElapsedTimer cycle;
        qint64 cycleTime = 20;
        for (int attempt = 0; attempt < 60; ++attempt) {
            // Tried at every point of a save cycle: after a save ends, somewhere within the next
            // cycle's length (paced by the saver, not by a clock bound).
            while (!saver.canReadLine())
                QVERIFY2(saver.waitForReadyRead(hnxtest::hangGuard()), "the saving instance stopped");
            saver.readAll();
            if (cycle.isValid())
                cycleTime = qBound<qint64>(5, cycle.restart(), 2000);
            else
                cycle.start();
            QThread::usleep(random.bounded(quint32(cycleTime * 1000)));
            bool report = true;
            QVERIFY2(!m_document->open(diary, &report), qPrintable(QString::number(attempt)));
            QVERIFY(!report);
            QCOMPARE(prompt.title(-1), QStringLiteral("Datenbank in Bearbeitung"));
            QVERIFY2(prompt.text(-1).contains(QStringLiteral("User: ") + HNXPaths::userName() + QLatin1Char('\n')),
                     qPrintable(prompt.text(-1)));
        }
        QCOMPARE(prompt.messages().size(), 60);
        // Every save of the other instance went through.
        QCOMPARE(saver.state(), QProcess::Running);
    }

    // A copy that would replace a diary another instance holds (as the shared-folder routes try
    // it) is refused before anything is written beside the diary: a copy staged there would be that
    // instance's to tidy away at its next save, and the refusal would come out as a failed copy.
    void replaceOfHeldDiaryWritesNothingBesideIt()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("heldreplace"));
        const QString diary = makeDiary(folder);
        const QString incoming = makeDiary(freshFolder(QStringLiteral("heldreplace-incoming")));
        SecondInstance other(QStringLiteral("openhold"), diary);
        QCOMPARE(other.firstLine(), QByteArray("opened"));
        const QByteArray before = readFile(diary);
        // Every name made, moved or removed and every file written in the diary's folder.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        struct Close {
            int fd;
            ~Close() { ::close(fd); }
        } closeWatch{watch};
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                                    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY) >= 0);
        HNXDiaryReplace::Request request;
        request.target = diary;
        request.keepTime = true;
        request.backups = 5;
        request.rotate = true;
        request.backupRequired = true;
        QCOMPARE(int(HNXDiaryReplace::replaceWithCopyOf(incoming, request).status),
                 int(HNXDiaryReplace::Result::InUse));
        QStringList touched;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                touched << QString::fromLocal8Bit(event->len ? event->name : "");
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QStringLiteral(", "))));
        QCOMPARE(readFile(diary), before);
        QCOMPARE(prompt.messages().size(), 0);
    }

    // Looking at whether the program's own open diary is held (as the replacing routes do before
    // they touch a diary) keeps it held: the lock file stays locked, SQLite's lock on the working
    // copy stays, and a second instance is refused.
    void lookAtOwnDiaryKeepsItsLock()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("ownlook")));
        QVERIFY(m_document->open(diary, nullptr));
        const QString workingCopy = m_document->filepathWorkingCopy();
        QVERIFY(heldForRoutes(diary));
        // The look for an earlier version's hold never opens a file this run holds.
        QVERIFY(!HNXWorkingCopy::heldByEarlierVersion(workingCopy));
        QVERIFY(!HNXWorkingCopy::heldByEarlierVersion(HNXWorkingCopy::pathFor(diary)));
        // As the first import onto its name would try it, not knowing it is the open one.
        const QString incoming = makeDiary(freshFolder(QStringLiteral("ownlook-incoming")));
        HNXDiaryReplace::Request request;
        request.target = diary;
        QCOMPARE(int(HNXDiaryReplace::replaceWithCopyOf(incoming, request).status),
                 int(HNXDiaryReplace::Result::InUse));
        QVERIFY(heldForRoutes(diary));

        QCOMPARE(QProcess::execute(QStringLiteral("flock"),
                                   {QStringLiteral("-n"), m_document->lockFilePath(), QStringLiteral("true")}),
                 1);
        QProcess outside;
        outside.start(QStringLiteral("sqlite3"), {workingCopy, QStringLiteral("BEGIN IMMEDIATE;")});
        QVERIFY(outside.waitForFinished(hnxtest::hangGuard()));
        QVERIFY2(outside.exitCode() != 0, "an outside write could begin on the working copy");
        SecondInstance other(QStringLiteral("openhold"), diary);
        QCOMPARE(other.firstLine(), QByteArray("failed"));
        QCOMPARE(prompt.messages().size(), 0);
    }

    void lockFileThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("kind");  // what lies under the lock file's name
        QTest::addColumn<QString>("route"); // what wants the diary
        for (const char *kind : {"fifo", "folder", "link", "huge", "garbled"})
            for (const char *route : {"open", "saveas", "replace"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(route))))
                    << QString::fromLatin1(kind) << QString::fromLatin1(route);
    }

    // A lock file the program cannot open or read as one means the diary is held by someone it
    // cannot name: the open, a save as onto the diary and a replace of it (as the shared-folder
    // routes do) are refused within seconds, the box names the lock file, and nothing of the
    // diary, beside it or where a link leads changes.
    void lockFileThatCannotBeRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, route);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("unreadable-lock"));
        const QString diary = makeDiary(folder);
        const QString lock = HNXLockFile::pathFor(diary);
        const QString elsewhere = freshFolder(QStringLiteral("unreadable-lock-target")) + QStringLiteral("/fremd.txt");
        QVERIFY(writeFile(elsewhere, "fremd\n"));
        if (kind == QLatin1String("fifo") || kind == QLatin1String("folder") || kind == QLatin1String("link"))
            QVERIFY(makeOddFile(lock, kind, elsewhere));
        else if (kind == QLatin1String("huge"))
            QVERIFY(writeFile(lock, QByteArray(20 * 1024 * 1024, 'x') + '\n'));
        else
            QVERIFY(writeFile(lock, QByteArray("eva\n\0\xff\xfe\x01", 8)));
        const QByteArray diaryBefore = readFile(diary);
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();

        QElapsedTimer timer;
        timer.start();
        if (route == QLatin1String("open")) {
            bool report = true;
            QVERIFY(!m_document->open(diary, &report));
            QVERIFY(!report);
            QVERIFY(!m_document->isValid());
        } else if (route == QLatin1String("saveas")) {
            QVERIFY(m_document->create());
            QCOMPARE(m_document->save(diary), 2);
        } else {
            const QString incoming = makeDiary(freshFolder(QStringLiteral("unreadable-lock-incoming")));
            HNXDiaryReplace::Request request;
            request.target = diary;
            QCOMPARE(int(HNXDiaryReplace::replaceWithCopyOf(incoming, request).status),
                     int(HNXDiaryReplace::Result::InUse));
            QVERIFY(heldForRoutes(diary));
        }
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        if (route != QLatin1String("replace")) {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QStringLiteral("Datenbank in Bearbeitung"));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("\n") + QDir::toNativeSeparators(lock) + QLatin1Char('\n')),
                     qPrintable(prompt.text(0)));
        }
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(entries(), before);
        QCOMPARE(readFile(elsewhere), QByteArray("fremd\n"));
    }

    void lockOfAnotherUser_data()
    {
        QTest::addColumn<QString>("lock");  // "held" by this run, "held, lock file removed", or a stale lock file
        QTest::addColumn<int>("mask");      // the holder's umask
        QTest::addColumn<QString>("route"); // what the other user tries
        const QList<QPair<QString, int>> situations{{QStringLiteral("held"), 077},
                                                    {QStringLiteral("held"), 022},
                                                    {QStringLiteral("held, lock file removed"), 077},
                                                    {QStringLiteral("stale, unreadable"), 077},
                                                    {QStringLiteral("stale, sticky folder"), 022}};
        for (const auto &situation : situations)
            for (const char *route : {"openhold", "saveas", "replace"})
                QTest::newRow(qPrintable(QStringLiteral("%1, umask %2, %3")
                                             .arg(situation.first)
                                             .arg(situation.second, 3, 8, QLatin1Char('0'))
                                             .arg(QLatin1String(route))))
                    << situation.first << situation.second << QString::fromLatin1(route);
    }

    // Two users on one group folder. The diary this run holds, whatever its umask, also once its
    // lock file was removed (the diary 0600: the other user cannot even open it for a look), is
    // refused to the other user's open (with this run's user in the box), save as and replace;
    // this run's diary stays as it was and its next save goes through. A stale lock file of this
    // user that the other user cannot read is held as well, with the lock file named; one the
    // other user can read refuses his save as and replace, and his open only reads the diary. The other user runs a
    // copy of the helper and its libraries from a folder it can reach, wherever the build lies.
    void lockOfAnotherUser()
    {
        QFETCH(QString, lock);
        QFETCH(int, mask);
        QFETCH(QString, route);
        if (!secondUserAvailable())
            return;
        const uid_t other = 65534;
        ScriptedPrompt prompt;
        QTemporaryDir shared(QDir::tempPath() + QStringLiteral("/merkfolio-group-XXXXXX"));
        QVERIFY(shared.isValid());
        const bool sticky = lock == QLatin1String("stale, sticky folder");
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), sticky ? 01777 : 0777), 0);
        const QString home = shared.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkdir(home));
        QCOMPARE(::chown(QFile::encodeName(home).constData(), other, other), 0);
        const QString helper = helperForAnyUser();
        QVERIFY2(!helper.isEmpty(), "the helper could not be copied where another user can run it");
        const QStringList asOther{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups")};
        QVERIFY2(QProcess::execute(QStringLiteral("setpriv"),
                                   asOther + QStringList{QStringLiteral("test"), QStringLiteral("-x"), helper}) == 0,
                 "the other user cannot run the helper's copy");

        const QString diary = makeDiary(shared.path());
        const QString lockFile = HNXLockFile::pathFor(diary);
        const bool held = lock.startsWith(QLatin1String("held"));
        QByteArray before;
        if (held) {
            const mode_t former = ::umask(mode_t(mask));
            const bool opened = m_document->open(diary, nullptr);
            ::umask(former);
            QVERIFY2(opened, qPrintable(prompt.messages().isEmpty() ? QString() : prompt.text(0)));
            setMeta(QStringLiteral("marker"), QStringLiteral("vom Halter"));
            QCOMPARE(m_document->save(QString()), 0);
            if (lock == QLatin1String("held, lock file removed")) {
                QVERIFY(QFile::remove(lockFile));
                QCOMPARE(::chmod(QFile::encodeName(diary).constData(), 0600), 0);
            }
        } else {
            QVERIFY(writeFile(lockFile, "eva\nbaubuero\n01.02.24\n09:10\n"));
            QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), sticky ? 0644 : 0600), 0);
        }
        before = readFile(diary);
        const QByteArray lockBefore = readFile(lockFile);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home);
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home);
        process.start(QStringLiteral("setpriv"), asOther + QStringList{helper, route, diary});
        // A diary that opens is let go at once.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(int(hnxtest::hangGuard())));
        const QByteArray out = process.readAllStandardOutput();
        const QString boxes = QString::fromUtf8(process.readAllStandardError());
        if (route == QLatin1String("openhold") && sticky) {
            // Only to read: the stale lock file stays this user's, and the box says so.
            QCOMPARE(out.trimmed(), QByteArray("opened"));
            QVERIFY2(boxes.contains(QStringLiteral("box: Datei-Warnung\nUnter dem Namen der Sperrdatei\n%1\n")
                                        .arg(QDir::toNativeSeparators(lockFile))),
                     qPrintable(boxes));
        } else if (route == QLatin1String("openhold"))
            QCOMPARE(out.trimmed(), QByteArray("failed"));
        else if (route == QLatin1String("saveas"))
            QCOMPARE(out.trimmed(), QByteArray("result 2"));
        else
            QCOMPARE(out.trimmed(), QByteArray("status ") + QByteArray::number(int(HNXDiaryReplace::Result::InUse)));
        if (route == QLatin1String("openhold") && lock == QLatin1String("held, lock file removed")) {
            // The diary is the holder's alone to read (0600): that is what keeps the other user out.
            QVERIFY2(boxes.contains(QStringLiteral("Sie haben kein Recht, sie zu lesen.")), qPrintable(boxes));
        } else if (route != QLatin1String("replace") && !(route == QLatin1String("openhold") && sticky)) {
            QVERIFY2(boxes.contains(QStringLiteral("box: Datenbank in Bearbeitung\n")), qPrintable(boxes));
            if (!held)
                QVERIFY2(boxes.contains(QLatin1Char('\n') + QDir::toNativeSeparators(lockFile) + QLatin1Char('\n')),
                         qPrintable(boxes));
        }
        if (route == QLatin1String("openhold") && lock == QLatin1String("held"))
            QVERIFY2(boxes.contains(QStringLiteral("User: ") + HNXPaths::userName() + QLatin1Char('\n')),
                     qPrintable(boxes));
        if (sticky && route == QLatin1String("saveas"))
            QVERIFY2(boxes.contains(QStringLiteral("User: eva\n")), qPrintable(boxes));

        QCOMPARE(readFile(diary), before);
        QCOMPARE(readFile(lockFile), lockBefore);
        if (!held)
            return;
        QVERIFY(m_document->isValid());
        setMeta(QStringLiteral("marker"), QStringLiteral("wieder vom Halter"));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(metaValue(diary, QStringLiteral("marker")), QStringLiteral("wieder vom Halter"));
        QVERIFY(m_document->close());
    }

    void lockOfAnyKindHeld_data()
    {
        QTest::addColumn<QString>("where"); // "lock file" or "diary"
        QTest::addColumn<QString>("kind");  // the lock someone holds there
        QTest::addColumn<QString>("route");
        for (const char *where : {"lock file", "diary"})
            for (const char *kind :
                 {"shared flock", "exclusive flock", "OFD read", "OFD write", "POSIX read", "POSIX write"})
                for (const char *route : {"openhold", "replace"})
                    QTest::addRow("%s, %s, %s", where, kind, route)
                        << QString::fromLatin1(where) << QString::fromLatin1(kind) << QString::fromLatin1(route);
    }

    // Any lock anyone holds on a diary's lock file or on the diary itself (shared or exclusive,
    // flock, open-file-description or process lock, on any part of the file) means the diary is
    // held: the open and a replace are refused, and the lock file is neither removed nor made
    // anew. The lock file is one the route's user may not write (another user's, as root runs
    // the suite; a file only to read otherwise), so that it is judged through a descriptor only
    // to read.
    void lockOfAnyKindHeld()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        QFETCH(QString, route);
        const bool asOther = ::geteuid() == 0;
        QTemporaryDir shared(QDir::tempPath() + QStringLiteral("/merkfolio-anylock-XXXXXX"));
        QVERIFY(shared.isValid());
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
        const QString home = shared.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkdir(home));
        if (asOther) {
            QCOMPARE(::chown(QFile::encodeName(home).constData(), 65534, 65534), 0);
            QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");
        }
        const QString diary = makeDiary(shared.path());
        QCOMPARE(::chmod(QFile::encodeName(diary).constData(), 0644), 0);
        const QString lockFile = HNXLockFile::pathFor(diary);
        if (where == QLatin1String("lock file"))
            QVERIFY(writeFile(lockFile, "eva\nbaubuero\n01.02.24\n09:10\n"));
        const QString locked = where == QLatin1String("lock file") ? lockFile : diary;
        const QByteArray diaryBefore = readFile(diary), lockBefore = readFile(lockFile);
        struct stat lockSeen = {};
        ::lstat(QFile::encodeName(lockFile).constData(), &lockSeen);
        const auto entries = [&] {
            return QDir(shared.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();

        // The lock is held by this process, which is someone else to the route; where SQLite locks.
        const bool write = kind.endsWith(QLatin1String("write"));
        const int fd = ::open(QFile::encodeName(locked).constData(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        QVERIFY(fd >= 0);
        if (kind.endsWith(QLatin1String("flock"))) {
            QCOMPARE(::flock(fd, kind.startsWith(QLatin1String("shared")) ? LOCK_SH : LOCK_EX), 0);
        } else {
            struct flock lock = {};
            lock.l_type = write ? F_WRLCK : F_RDLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 0x40000000;
            lock.l_len = 512;
            QCOMPARE(::fcntl(fd, kind.startsWith(QLatin1String("OFD")) ? F_OFD_SETLK : F_SETLK, &lock), 0);
        }
        if (where == QLatin1String("lock file") && !asOther)
            QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0444), 0);

        const RouteRun run = runRoute(route, diary, asOther, home);
        ::close(fd);
        QVERIFY2(run.ended, qPrintable(run.boxes));
        if (route == QLatin1String("openhold")) {
            QCOMPARE(run.out, QByteArray("failed"));
            QVERIFY2(run.boxes.contains(QStringLiteral("box: Datenbank in Bearbeitung\n")), qPrintable(run.boxes));
        } else {
            QCOMPARE(run.out, QByteArray("status ") + QByteArray::number(int(HNXDiaryReplace::Result::InUse)));
        }
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(readFile(lockFile), lockBefore);
        struct stat lockAfter = {};
        ::lstat(QFile::encodeName(lockFile).constData(), &lockAfter);
        QCOMPARE(quint64(lockAfter.st_ino), quint64(lockSeen.st_ino));
        QCOMPARE(entries(), before);
    }

    // Diaries whose names differ only in their suffix share one lock file: saving the open one as
    // the other is no clash with itself, and the lock stays held for the new name.
    void saveAsSameStem()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("samestem"));
        const QString diary = makeDiary(folder);
        const QString copy = folder + QStringLiteral("/Projekt.kopie");
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(m_document->save(copy), 0);
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(m_document->filepath(), copy);
        QCOMPARE(m_document->lockFilePath(), HNXLockFile::pathFor(diary));
        QCOMPARE(QProcess::execute(QStringLiteral("flock"),
                                   {QStringLiteral("-n"), m_document->lockFilePath(), QStringLiteral("true")}),
                 1);
        SecondInstance other(QStringLiteral("openhold"), copy);
        QCOMPARE(other.firstLine(), QByteArray("failed"));
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(m_document->close());
        QVERIFY(!QFileInfo::exists(HNXLockFile::pathFor(diary)));
    }

    // A save as onto a diary another instance holds touches none of that instance's files: not
    // the copy its save is writing beside the diary, nor the former diary it keeps meanwhile.
    void saveAsOntoHeldDiaryLeavesItsSaveAlone()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("heldsave")));
        SecondInstance other(QStringLiteral("openhold"), diary);
        QCOMPARE(other.firstLine(), QByteArray("opened"));
        const QString writing = HNXSafeFile::temporaryPrefix(diary) + QStringLiteral("Ab12Cd");
        QVERIFY(writeFile(writing, "halb geschrieben"));
        const QByteArray before = readFile(diary);
        QVERIFY(m_document->create());
        QCOMPARE(m_document->save(diary), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbank in Bearbeitung"));
        QCOMPARE(readFile(writing), QByteArray("halb geschrieben"));
        QCOMPARE(readFile(diary), before);
    }

    // A diary is never saved under the name of a lock file: nothing is made there, and the user
    // is told why.
    void saveAsOntoLockFileName()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("udfname"));
        QVERIFY(m_document->create());
        QCOMPARE(m_document->save(folder + QStringLiteral("/Plan.udf")), 1);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("\".udf\"")) &&
                     !prompt.text(0).contains(QLatin1String("Bearbeitung ist")),
                 qPrintable(prompt.text(0)));
        QVERIFY(m_document->isNew());
    }

    // A lock file deleted by hand while the diary is open lets no second instance in: the diary
    // itself stays locked, also after a save has put a new file in its place.
    void lockFileRemovedWhileHeld()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("lockremoved")));
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(QFile::remove(HNXLockFile::pathFor(diary)));
        for (int round = 0; round < 2; ++round) {
            // The refused instance leaves no lock file behind either.
            QVERIFY(!QFileInfo::exists(HNXLockFile::pathFor(diary)));
            {
                SecondInstance other(QStringLiteral("openhold"), diary);
                QCOMPARE(other.firstLine(), QByteArray("failed"));
            }
            QVERIFY(heldForRoutes(diary));
            setMeta(QStringLiteral("runde"), QString::number(round));
            QCOMPARE(m_document->save(QString()), 0);
        }
        QCOMPARE(metaValue(diary, QStringLiteral("runde")), QStringLiteral("1"));
        QVERIFY(m_document->close());
        SecondInstance after(QStringLiteral("openhold"), diary);
        QCOMPARE(after.firstLine(), QByteArray("opened"));
    }

    void lockHeldInEveryWay_data()
    {
        QTest::addColumn<QString>("holder"); // who holds the diary, or how the probe goes
        QTest::addColumn<QString>("route");  // what the helper tries
        for (const char *holder : {"earlier version's flock", "failing probes, stale lock file", "failing probes"})
            for (const char *route : {"openhold", "saveas", "replace"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(holder), QLatin1String(route))))
                    << QString::fromLatin1(holder) << QString::fromLatin1(route);
    }

    // An earlier version holds its diary by an flock on the lock file alone; a probe for another's
    // lock that fails (as on a file system that cannot answer it, here made to fail by the kernel)
    // may hide one. Either way the open, a save as onto the diary and a replace of it are refused
    // as "in Bearbeitung", and nothing is written.
    void lockHeldInEveryWay()
    {
        QFETCH(QString, holder);
        QFETCH(QString, route);
        const QString folder = freshFolder(QStringLiteral("heldeveryway"));
        const QString diary = makeDiary(folder);
        const QString lock = HNXLockFile::pathFor(diary);
        if (holder != QLatin1String("failing probes"))
            QVERIFY(writeFile(lock, "eva\nbaubuero\n01.02.24\n09:10\n"));
        QProcess flock;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (holder == QLatin1String("earlier version's flock")) {
            flock.start(QStringLiteral("flock"), {lock, QStringLiteral("cat")});
            QElapsedTimer waited;
            waited.start();
            while (QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), lock, QStringLiteral("true")}) ==
                   0)
                QVERIFY(waited.elapsed() < hnxtest::hangGuard());
        } else {
            environment.insert(QStringLiteral("HNX_HELPER_LOCK_PROBES_FAIL"), QStringLiteral("1"));
        }
        const QByteArray diaryBefore = readFile(diary), lockBefore = readFile(lock);
        QProcess helper;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        helper.setProcessEnvironment(environment);
        helper.start(helperPath(), {route, diary});
        QVERIFY(helper.waitForFinished(int(hnxtest::hangGuard())));
        const QByteArray out = helper.readAllStandardOutput().trimmed();
        const QString boxes = QString::fromUtf8(helper.readAllStandardError());
        if (route == QLatin1String("openhold"))
            QCOMPARE(out, QByteArray("failed"));
        else if (route == QLatin1String("saveas"))
            QCOMPARE(out, QByteArray("result 2"));
        else
            QCOMPARE(out, QByteArray("status ") + QByteArray::number(int(HNXDiaryReplace::Result::InUse)));
        if (route != QLatin1String("replace"))
            QVERIFY2(boxes.contains(QStringLiteral("box: Datenbank in Bearbeitung\n")), qPrintable(boxes));
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(readFile(lock), lockBefore);
        flock.closeWriteChannel();
        flock.waitForFinished(int(hnxtest::hangGuard()));
    }

    // This run holds its diary's lock file by an open-file-description lock, which a probe from
    // another computer over a network folder sees, and by an flock, which earlier versions look
    // for, and the diary file itself by its own lock.
    void holderLockSeenByEveryProbe()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("everyprobe")));
        QVERIFY(m_document->open(diary, nullptr));
        auto lockedAt = [](const QString &path, off_t start) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            struct flock probe = {};
            probe.l_type = F_WRLCK;
            probe.l_whence = SEEK_SET;
            probe.l_start = start;
            probe.l_len = start ? 1 : 0;
            const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
            if (fd >= 0)
                ::close(fd);
            return locked;
        };
        QVERIFY(lockedAt(m_document->lockFilePath(), 0));
        QVERIFY(lockedAt(diary, off_t(1) << 62));
        QCOMPARE(QProcess::execute(QStringLiteral("flock"),
                                   {QStringLiteral("-n"), m_document->lockFilePath(), QStringLiteral("true")}),
                 1);
        QVERIFY(m_document->close());
    }

    // A save as onto a file whose lock cannot be taken (its stale lock file lies on a file system
    // only to read) is refused and names the lock file: without the lock another instance could
    // open the file while it is written.
    void saveAsWhereNoLockCanBeTaken()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString folder = freshFolder(QStringLiteral("saveas-nolock"));
        const QString target = makeDiary(folder);
        const QString lock = HNXLockFile::pathFor(target);
        QVERIFY(writeFile(lock, "eva\nbaubuero\n01.02.24\n09:10\n"));
        const QByteArray before = readFile(target);
        TestMount readOnly(TestMount::ReadOnly, lock);
        QVERIFY2(readOnly.isMounted(), qPrintable(readOnly.error()));
        ScriptedPrompt prompt;
        QVERIFY(m_document->create());
        QCOMPARE(m_document->save(target), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QLatin1Char('\n') + QDir::toNativeSeparators(lock) + QLatin1Char('\n')),
                 qPrintable(prompt.text(0)));
        QCOMPARE(readFile(target), before);
        QVERIFY(m_document->close());
    }

    void holderWithoutLockFile_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("after a recovering open") << "recovered";
        QTest::newRow("during a save loop") << "saving";
    }

    // The diary's lock follows the diary onto every file that takes its name (the state recovered
    // at the open, each save's new file) before it takes it: with the lock file removed by hand, a
    // second instance is refused and every probe finds the diary held, whenever it comes.
    void holderWithoutLockFile()
    {
        QFETCH(QString, holder);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("nolockfile"));
        if (holder == QLatin1String("recovered")) {
            const QString diary = makeTornDiary(folder, QStringLiteral("A"));
            QVERIFY(!diary.isEmpty());
            QVERIFY(m_document->open(diary, nullptr));
            QVERIFY(prompt.saw(QStringLiteral("Geöffnet wurde der Stand")));
            QVERIFY(QFile::remove(HNXLockFile::pathFor(diary)));
            SecondInstance other(QStringLiteral("openhold"), diary);
            QCOMPARE(other.firstLine(), QByteArray("failed"));
            QVERIFY(m_document->close());
            return;
        }
        const QString diary = makeDiary(folder, QLatin1String(FourReports));
        QProcess saving;
        saving.start(helperPath(), {QStringLiteral("saveloop"), diary});
        QVERIFY(saving.waitForReadyRead(int(hnxtest::hangGuard())));
        QCOMPARE(saving.readLine().trimmed(), QByteArray("opened"));
        QVERIFY(QFile::remove(HNXLockFile::pathFor(diary)));
        // Probes as fast as they come, across many saves, and now and then a whole second instance.
        int saves = 0, probes = 0, instances = 0, free = 0;
        QElapsedTimer timer;
        timer.start();
        while (saves < 40 && saving.state() == QProcess::Running && timer.elapsed() < hnxtest::hangGuard(60000)) {
            ++probes;
            if (!heldForRoutes(diary))
                ++free;
            if (probes % 500 == 0 && saves / 10 >= instances) {
                ++instances;
                SecondInstance other(QStringLiteral("openhold"), diary);
                QCOMPARE(other.firstLine(), QByteArray("failed"));
            }
            saving.waitForReadyRead(0);
            while (saving.canReadLine())
                if (saving.readLine().startsWith("saved "))
                    ++saves;
        }
        saving.kill();
        saving.waitForFinished(int(hnxtest::hangGuard()));
        // Saves that ended while a second instance started are read together: at least 40.
        QVERIFY2(saves >= 40, qPrintable(QString::number(saves)));
        QVERIFY(instances > 0);
        QVERIFY2(free == 0, qPrintable(QStringLiteral("%1 of %2 probes found the diary free").arg(free).arg(probes)));
        // The killed holder's lock went with it: the diary is free again, and its last save whole.
        QVERIFY(!heldForRoutes(diary));
        QVERIFY(!metaValue(diary, QStringLiteral("counter")).isEmpty());
    }

    void crashedCopyWhereNoLockCanBeTaken_data()
    {
        QTest::addColumn<bool>("staleLockFile"); // the crashed run's lock file is still there
        QTest::newRow("lock file gone") << false;
        QTest::newRow("stale lock file") << true;
    }

    // A run crashed with unsaved work; then the diary's folder is only to read (a stick mounted
    // read-only). The open, which cannot take the lock there, is refused and names the crashed
    // run's copy, which stays exactly as it was with its record; once the folder can be written
    // again, the open offers it.
    void crashedCopyWhereNoLockCanBeTaken()
    {
        QFETCH(bool, staleLockFile);
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString folder = freshFolder(QStringLiteral("crash-readonly"));
        const QString diary = makeDiary(folder);
        QProcess crashing;
        crashing.start(helperPath(), {QStringLiteral("crash"), diary});
        QVERIFY(crashing.waitForFinished(int(hnxtest::hangGuard())));
        QCOMPARE(crashing.exitCode(), 9);
        if (!staleLockFile)
            QVERIFY(QFile::remove(HNXLockFile::pathFor(diary)));
        const QString copy = HNXDiaryOwner::workingCopyFor(diary);
        const QString record = HNXDiaryOwner::privateFolderFor(diary) + QStringLiteral("/origin");
        const QByteArray work = readFile(copy), recorded = readFile(record);
        QCOMPARE(metaValue(copy, QStringLiteral("geschrieben")), QStringLiteral("ja"));
        {
            TestMount readOnly(TestMount::ReadOnly, folder);
            QVERIFY2(readOnly.isMounted(), qPrintable(readOnly.error()));
            ScriptedPrompt prompt;
            QVERIFY(!m_document->open(diary, nullptr));
            QCOMPARE(prompt.messages().size(), 1);
            QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Die Working Copy Datei konnte nicht erstellt werden.")),
                     qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(0).contains(QLatin1Char('\n') + QDir::toNativeSeparators(copy) + QLatin1Char('\n')),
                     qPrintable(prompt.text(0)));
            QCOMPARE(readFile(copy), work);
            QCOMPARE(readFile(record), recorded);
            QVERIFY(QDir(HNXDiaryOwner::keptFolder()).entryList(QDir::Files).isEmpty());
        }
        ScriptedPrompt prompt;
        g_documentModified = false;
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY2(prompt.saw(QStringLiteral("Arbeitskopie wurde übernommen")), qPrintable(prompt.text(0)));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'geschrieben'")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ja"));
        query = QSqlQuery();
        QVERIFY(m_document->close());
        g_documentModified = false;
    }

    void oddRecordOfACrashedCopy_data()
    {
        QTest::addColumn<QString>("record"); // what lies under the record's name
        QTest::addColumn<QString>("route");  // "open" the diary, the program's "start", "save" the open diary
        for (const char *record : {"empty", "fifo", "link", "folder"})
            for (const char *route : {"open", "start", "save"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(record), QLatin1String(route))))
                    << QString::fromLatin1(record) << QString::fromLatin1(route);
    }

    // The record beside a working copy that is empty (a power cut), a pipe, a link or a folder
    // says nothing about the diary: a crashed run's copy is kept and named, at the open of its
    // diary as at the start, and never called the copy of a diary that is gone; a save writes a
    // whole new record; nothing waits on the pipe or writes through the link.
    void oddRecordOfACrashedCopy()
    {
        QFETCH(QString, record);
        QFETCH(QString, route);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("oddrecord"));
        const QString diary = makeDiary(folder);
        QDir(HNXDiaryOwner::privateFolderFor(diary)).removeRecursively();
        const QString victim = freshFolder(QStringLiteral("oddrecord-victim")) + QStringLiteral("/fremd.txt");
        QVERIFY(writeFile(victim, "fremd\n"));
        if (route == QLatin1String("save")) {
            QVERIFY(m_document->open(diary, nullptr));
        } else {
            QProcess crashing;
            crashing.start(helperPath(), {QStringLiteral("crash"), diary});
            QVERIFY(crashing.waitForFinished(int(hnxtest::hangGuard())));
            QCOMPARE(crashing.exitCode(), 9);
        }
        const QString origin = HNXDiaryOwner::privateFolderFor(diary) + QStringLiteral("/origin");
        QVERIFY(QFile::remove(origin));
        if (record == QLatin1String("empty"))
            QVERIFY(writeFile(origin, QByteArray()));
        else
            QVERIFY(makeOddFile(origin, record, victim));
        const PipeUnblocker unblocker({origin}, int(hnxtest::hangGuard()));
        QElapsedTimer timer;
        timer.start();
        QString told;
        if (route == QLatin1String("save")) {
            setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
            QCOMPARE(m_document->save(QString()), 0);
            QCOMPARE(prompt.messages().size(), 0);
            QVERIFY(m_document->close());
            QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        } else {
            if (route == QLatin1String("open")) {
                QVERIFY(m_document->open(diary, nullptr));
                QCOMPARE(prompt.messages().size(), 1);
                told = prompt.text(0);
                QVERIFY(m_document->close());
            } else {
                const QStringList notices = HNXDiaryOwner::keepAsideCopiesOfLostDiaries();
                QCOMPARE(notices.size(), 1);
                told = notices.first();
            }
            const QStringList kept =
                QDir(HNXDiaryOwner::keptFolder())
                    .entryList({QStringLiteral("Projekt.Arbeitskopie-einer-frueheren-Sitzung-*")}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            const QString keptFile = HNXDiaryOwner::keptFolder() + QLatin1Char('/') + kept.first();
            QVERIFY2(told.contains(QStringLiteral("aufbewahrt als\n") + QDir::toNativeSeparators(keptFile)),
                     qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("Aufzeichnung")), qPrintable(told));
            QVERIFY2(!told.contains(QStringLiteral("nicht mehr")) && !told.contains(QStringLiteral("seither")),
                     qPrintable(told));
            QCOMPARE(metaValue(keptFile, QStringLiteral("geschrieben")), QStringLiteral("ja"));
            QVERIFY(QFile::remove(keptFile));
        }
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!unblocker.unblockedReader());
        QCOMPARE(readFile(victim), QByteArray("fremd\n"));
        g_documentModified = false;
    }

    void earlierWorkingCopyThatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("kind");    // what lies under the name of a working copy beside the diary
        QTest::addColumn<bool>("forgedLock"); // a lock file naming this user and computer
        QTest::newRow("link, lock file naming this user") << "link" << true;
        QTest::newRow("link, no lock file") << "link" << false;
        QTest::newRow("second name of another diary, lock file naming this user") << "hardlink" << true;
    }

    // What lies beside the diary under a working copy's name and is no plain file of this user
    // (a link to another diary with a journal beside it that names a file; a second name of
    // another diary) is never opened, played or taken over, however the lock file reads: the
    // named file survives, the other diary stays as it was, and the diary opens from its file.
    void earlierWorkingCopyThatIsNoPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, forgedLock);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("linkcopy"));
        const QString diary = makeDiary(folder);
        QDir().mkpath(folder + QStringLiteral("/sub"));
        const QString other =
            makeDiary(folder + QStringLiteral("/sub"), QStringLiteral("INSERT INTO meta VALUES('herkunft','andere');"),
                      QStringLiteral("x.db"));
        const QString victim = folder + QStringLiteral("/opfer.txt");
        QVERIFY(writeFile(victim, "bleibt"));
        QVERIFY(craftedjournal::writeBeside(other, victim));
        const QByteArray otherBefore = readFile(other), journalBefore = readFile(other + QStringLiteral("-journal"));
        const QString legacy = HNXWorkingCopy::pathFor(diary);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("sub/x.db"), legacy));
        else
            QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(legacy).constData()), 0);
        if (forgedLock)
            QVERIFY(
                writeFile(HNXLockFile::pathFor(diary),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));

        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als")), qPrintable(prompt.text(0)));
        QVERIFY(!prompt.text(0).contains(QStringLiteral("wurde übernommen")));
        QCOMPARE(readFile(victim), QByteArray("bleibt"));
        QCOMPARE(readFile(other), otherBefore);
        QCOMPARE(readFile(other + QStringLiteral("-journal")), journalBefore);
        QVERIFY(!QFileInfo::exists(legacy) && !QFileInfo(legacy).isSymLink());
        QVERIFY(!m_document->filepathWorkingCopy().startsWith(folder));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'herkunft'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(metaValue(diary, QStringLiteral("herkunft")), QString());
        QCOMPARE(readFile(other), otherBefore);
        QCOMPARE(readFile(victim), QByteArray("bleibt"));
    }

    // A spent journal and a log index beside a working copy an earlier run of this user left are
    // second names of another file: the working copy (the diary itself) is taken over through a
    // private copy, and that file is never written, neither at the open nor by the saves after it.
    void hardLinkedSideFileNeverWritten()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("hardside"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('unsaved','ja');"));
        const QString legacy = HNXWorkingCopy::pathFor(diary);
        QVERIFY(QFile::copy(diary, legacy));
        QVERIFY(writeFile(HNXLockFile::pathFor(diary),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));
        const QString victim = folder + QStringLiteral("/fremd.bin");
        const QByteArray content(4096, '\0'); // reads as a spent journal: a cleared header
        QVERIFY(writeFile(victim, content));
        for (const char *suffix : {"-journal", "-shm"})
            QCOMPARE(::link(QFile::encodeName(victim).constData(),
                            QFile::encodeName(legacy + QLatin1String(suffix)).constData()),
                     0);

        g_documentModified = false;
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(prompt.saw(QStringLiteral("Arbeitskopie wurde übernommen")));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'unsaved'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        QCOMPARE(m_document->save(QString()), 0);
        setMeta(QStringLiteral("stand"), QStringLiteral("neuer"));
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(m_document->close());
        QCOMPARE(readFile(victim), content);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neuer"));
        g_documentModified = false;
    }

    // A journal that keeps appearing beside the diary's working copy name while the diary is
    // opened (with its box about a file only to read) and saved (with its box about the older
    // format) is never played: the working copy lies in a private folder of this user, where only
    // this run writes, and SQLite opens nothing else.
    void journalAppearingDuringBoxes()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("racing"));
        const QString diary = makeDiary(folder);
        const QString victim = folder + QStringLiteral("/opfer.txt");
        QVERIFY(writeFile(victim, "bleibt"));
        quint32 pageSize = 0, pageCount = 0;
        QVERIFY(craftedjournal::pageLayout(diary, &pageSize, &pageCount));
        const QByteArray journal = craftedjournal::namingSuperJournal(victim, pageSize, pageCount);
        std::atomic<bool> stop{false};
        // Put in place whole by a rename, again and again, beside the name an earlier version
        // used and beside the private working copy's name as seen from the diary's folder.
        const QString saved = folder + QStringLiteral("/Kopie.mf2");
        std::thread racer([&] {
            const QStringList names{HNXWorkingCopy::pathFor(diary) + QStringLiteral("-journal"),
                                    HNXWorkingCopy::pathFor(saved) + QStringLiteral("-journal")};
            const QString temp = folder + QStringLiteral("/racer.tmp");
            for (int n = 0; !stop; ++n) {
                writeFile(temp, journal);
                ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(names.at(n % 2)).constData());
            }
        });
        struct Join {
            std::atomic<bool> &stop;
            std::thread &thread;
            ~Join()
            {
                stop = true;
                thread.join();
            }
        } join{stop, racer};
        QVERIFY(QFile::setPermissions(diary, QFile::ReadOwner | QFile::ReadUser));
        // (Whoever may write anything, root, gets no box about it.)
        const bool readOnly = !QFileInfo(diary).isWritable();
        prompt.tolerate(QStringLiteral("Datei öffnen"));
        // Save As keeps aside what the racer put beside the new name, and says so.
        prompt.tolerate(QStringLiteral("Speichern unter"));
        for (int round = 0; round < 8; ++round) {
            if (readOnly)
                prompt.answer(QStringLiteral("Sie haben keine Schreibrechte"), QMessageBox::Ok);
            QVERIFY(m_document->open(diary, nullptr));
            const QString workingCopy = m_document->filepathWorkingCopy();
            struct stat folderInfo, copyInfo;
            QCOMPARE(::lstat(QFile::encodeName(QFileInfo(workingCopy).absolutePath()).constData(), &folderInfo), 0);
            QCOMPARE(folderInfo.st_mode & 0777, mode_t(0700));
            QCOMPARE(folderInfo.st_uid, ::geteuid());
            QCOMPARE(::lstat(QFile::encodeName(workingCopy).constData(), &copyInfo), 0);
            QVERIFY(S_ISREG(copyInfo.st_mode) && copyInfo.st_nlink == 1);
            setMeta(QStringLiteral("runde"), QString::number(round));
            QCOMPARE(m_document->save(saved), 0);
            QVERIFY(m_document->close());
            QVERIFY2(QFileInfo::exists(victim), qPrintable(QString::number(round)));
            QCOMPARE(metaValue(saved, QStringLiteral("runde")), QString::number(round));
            QVERIFY(QFile::remove(saved));
        }
    }

    // After a crash the working copy is taken over, and the box says truthfully what came back:
    // what was written into the working copy (up to the last change of report), not what was
    // still in the open report's fields, and what the user can do.
    void crashTakeoverSaysWhatCameBack()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("crash")));
        const QByteArray before = readFile(diary);
        {
            QProcess crashing;
            crashing.start(helperPath(), {QStringLiteral("crash"), diary});
            QVERIFY(crashing.waitForFinished(hnxtest::hangGuard()));
            QCOMPARE(crashing.readAllStandardOutput().trimmed(), QByteArray("changed"));
            QCOMPARE(crashing.exitCode(), 9);
        }
        QVERIFY(!heldForRoutes(diary));
        g_documentModified = false;
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        for (const QString &part : {QStringLiteral("Arbeitskopie wurde übernommen"),
                                    QStringLiteral("bis zum letzten Wechsel des Tagesberichts"),
                                    QStringLiteral("noch nicht übernommen war, ist nicht darin"),
                                    QStringLiteral("schließen Sie ohne zu speichern")})
            QVERIFY2(prompt.text(0).contains(part), qPrintable(prompt.text(0)));
        QVERIFY(!prompt.text(0).contains(QStringLiteral("mit den ungespeicherten Änderungen")));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'geschrieben'")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ja"));
        QVERIFY(query.exec(QStringLiteral("SELECT name FROM hnx")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Rathaus"));
        QVERIFY(g_documentModified);
        QCOMPARE(readFile(diary), before);
        g_documentModified = false;
    }

    // Runs crash one after the other, each in a language of its own; the later ones take over the
    // working copy the one before left. The box of the next open names the run that crashed last,
    // in the language of the run that shows it. A record an earlier version wrote (the time as
    // text) still reads.
    void crashBoxNamesTheRunThatCrashed_data()
    {
        QTest::addColumn<QStringList>("languages"); // of the runs that crash, in order
        QTest::addColumn<QString>("firstRecord");   // the time the first run's record is given, if any
        QTest::addColumn<QString>("shown");         // what the box says of the time; empty: the last run's
        QTest::newRow("Finnish, then Romanian") << QStringList{"fi", "ro"} << QString() << QString();
        QTest::newRow("the first run long ago") << QStringList{"fi", "ro"} << "2020-01-02T03:04:05" << QString();
        QTest::newRow("an earlier version's record") << QStringList{"fi"} << "02.01.20 um 03:04 Uhr"
                                                     << "Sitzung vom 02.01.20 um 03:04 Uhr";
    }
    void crashBoxNamesTheRunThatCrashed()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, firstRecord);
        QFETCH(QString, shown);
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("crash-twice")));
        const QString record = HNXDiaryOwner::privateFolderFor(diary) + QStringLiteral("/origin");
        QDateTime lastStart;
        for (int run = 0; run < languages.size(); ++run) {
            lastStart = QDateTime::currentDateTime();
            QProcess crashing;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HNX_HELPER_LANGUAGE"), languages.at(run));
            crashing.setProcessEnvironment(environment);
            crashing.start(helperPath(), {QStringLiteral("crash"), diary});
            QVERIFY(crashing.waitForFinished(int(hnxtest::hangGuard())));
            QCOMPARE(crashing.exitCode(), 9);
            if (run == 0 && !firstRecord.isEmpty()) {
                QList<QByteArray> lines = readFile(record).split('\n');
                QCOMPARE(lines.size(), 3);
                lines[2] = firstRecord.toUtf8();
                QVERIFY(writeFile(record, lines.join('\n')));
            }
        }
        const QDateTime lastEnd = QDateTime::currentDateTime();
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        const QString text = prompt.text(0);
        QVERIFY2(text.contains(QStringLiteral("Arbeitskopie wurde übernommen")), qPrintable(text));
        if (shown.isEmpty()) {
            bool named = false;
            for (QDateTime t = lastStart.addSecs(-lastStart.time().second()); t <= lastEnd; t = t.addSecs(60))
                named = named || text.contains(QStringLiteral("Sitzung vom %1 um %2 Uhr")
                                                   .arg(QLocale().toString(t.date(), QLocale::ShortFormat),
                                                        t.toString(QStringLiteral("hh:mm"))));
            QVERIFY2(named, qPrintable(text));
        } else {
            QVERIFY2(text.contains(shown), qPrintable(text));
        }
        g_documentModified = false;
    }

    void staleWorkingCopy_data()
    {
        QTest::addColumn<QString>("lockFile"); // "none", "mine", "other", "empty", "oneline"
        QTest::addColumn<QString>("copy");     // "diary" with an unsaved change, "dummy" row left, "same" as the diary
        QTest::addColumn<QString>("keptAs");   // the name the copy is kept under; empty: taken over

        // Without a record of the state it was made from, only a copy that is the diary itself
        // proves that the diary was not saved elsewhere since.
        QTest::newRow("same user and computer, the diary itself: taken over") << "mine"
                                                                              << "same"
                                                                              << "";
        QTest::newRow("same user and computer, changed: kept aside") << "mine"
                                                                     << "diary"
                                                                     << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("another user: kept aside") << "other"
                                                  << "diary"
                                                  << "Arbeitskopie-anderer-Benutzer-oder-Computer";
        QTest::newRow("no lock file: kept aside") << "none"
                                                  << "diary"
                                                  << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("empty lock file: kept aside") << "empty"
                                                     << "same"
                                                     << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("one-line lock file: kept aside") << "oneline"
                                                        << "same"
                                                        << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("probe row left by a killed run: kept aside") << "mine"
                                                                    << "dummy"
                                                                    << "Arbeitskopie-einer-frueheren-Sitzung";
    }

    // A working copy left beside the diary by a program run that ended without closing it holds
    // unsaved work and is never deleted. That of this user on this computer that is provably made
    // from the diary as it is (the diary itself) is taken over: the open says so once, from when,
    // and the document counts as changed so that closing asks. Any other (the diary may have been
    // saved elsewhere since) is kept under a name that says what it is, and the open says where.
    void staleWorkingCopy()
    {
        QFETCH(QString, lockFile);
        QFETCH(QString, copy);
        QFETCH(QString, keptAs);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("stale"));
        const QString diary = makeDiary(folder);
        const QString wc = HNXWorkingCopy::pathFor(diary);
        const QString lock = HNXLockFile::pathFor(diary);
        const QByteArray before = readFile(diary);
        QVERIFY(QFile::copy(diary, wc));
        if (copy != QLatin1String("same")) {
            QCOMPARE(
                query(wc, copy == QLatin1String("dummy")
                              ? "INSERT INTO meta VALUES('unsaved','ja'); INSERT INTO meta VALUES('dummy','dummy'); "
                                "SELECT 1;"
                              : "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"),
                QStringLiteral("1"));
        }
        const QByteArray left = readFile(wc);
        const QString me = HNXPaths::userName() + QLatin1Char('\n') + HNXPaths::computerName() + "\n01.02.24\n09:10\n";
        if (lockFile == QLatin1String("mine"))
            QVERIFY(writeFile(lock, me.toUtf8()));
        else if (lockFile == QLatin1String("other"))
            QVERIFY(writeFile(lock, "jemand\nanderswo\n01.02.24\n09:10\n"));
        else if (lockFile == QLatin1String("empty"))
            QVERIFY(writeFile(lock, ""));
        else if (lockFile == QLatin1String("oneline"))
            QVERIFY(writeFile(lock, HNXPaths::userName().toUtf8() + '\n'));

        g_documentModified = false;
        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'unsaved'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'dummy'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QCOMPARE(g_documentModified, keptAs.isEmpty());
        if (keptAs.isEmpty()) {
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")),
                     qPrintable(prompt.text(0)));
            if (lockFile == QLatin1String("mine"))
                QVERIFY2(prompt.text(0).contains(QStringLiteral("01.02.24 um 09:10 Uhr")), qPrintable(prompt.text(0)));
        } else {
            const QStringList kept =
                QDir(folder).entryList({QStringLiteral("Projekt.") + keptAs + QStringLiteral("-*")}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), left);
            QVERIFY2(
                prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + kept.at(0)),
                qPrintable(prompt.text(0)));
            if (lockFile == QLatin1String("other"))
                QVERIFY2(prompt.text(0).contains(QStringLiteral("von jemand auf dem Computer anderswo")),
                         qPrintable(prompt.text(0)));
        }
        QStringList lines;
        QVERIFY(HNXLockFile::read(lock, &lines));
        QCOMPARE(lines.value(0), HNXPaths::userName());
        QCOMPARE(readFile(diary), before);
        g_documentModified = false;
    }

    void takenOverWorkingCopyWithSideFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("mine"); // the crashed run was this user's on this computer
        QTest::newRow("this user's copy, journal") << "-journal" << true;
        QTest::newRow("this user's copy, log") << "-wal" << true;
        QTest::newRow("another user's copy, journal") << "-journal" << false;
        QTest::newRow("another user's copy, log") << "-wal" << false;
    }

    // A crashed run's working copy (with unsaved changes, no record of the state it was made
    // from) is found while a journal or log lies beside the diary: the side file is kept aside
    // with the diary, the working copy is kept aside too, and one box says both.
    void takenOverWorkingCopyWithSideFile()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, mine);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("takenside"));
        const QString diary = makeDiary(folder);
        const QString wc = HNXWorkingCopy::pathFor(diary);
        QVERIFY(QFile::copy(diary, wc));
        QCOMPARE(query(wc, "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"), QStringLiteral("1"));
        QVERIFY(writeFile(
            HNXLockFile::pathFor(diary),
            mine
                ? (HNXPaths::userName() + QLatin1Char('\n') + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()
                : QByteArray("jemand\nanderswo\n01.02.24\n09:10\n")));
        if (suffix == QLatin1String("-wal"))
            QVERIFY(writeFile(diary + suffix, QByteArray(32, '\0')));
        else
            QVERIFY(craftedjournal::writeBeside(diary, QString()));
        const QByteArray sideBefore = readFile(diary + suffix), diaryBefore = readFile(diary);

        g_documentModified = false;
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
        const QStringList kept = QDir(folder).entryList({QStringLiteral("Projekt.Original-vor-Wiederherstellung-*")},
                                                        QDir::Files, QDir::Name);
        QCOMPARE(kept, QStringList({kept.value(0), kept.value(0) + suffix}));
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), diaryBefore);
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(1)), sideBefore);
        QVERIFY(!QFileInfo::exists(diary + suffix));
        QStringList parts{QStringLiteral("lag ") + QFileInfo(diary + suffix).fileName(),
                          QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + kept.at(0)};
        const QStringList keptCopy = QDir(folder).entryList(
            {QStringLiteral("Projekt.Arbeitskopie-") +
             (mine ? QStringLiteral("einer-frueheren-Sitzung-*") : QStringLiteral("anderer-Benutzer-oder-Computer-*"))},
            QDir::Files);
        QCOMPARE(keptCopy.size(), 1);
        parts << QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + keptCopy.at(0);
        if (!mine)
            parts << QStringLiteral("von jemand auf dem Computer anderswo");
        for (const QString &part : qAsConst(parts))
            QVERIFY2(prompt.text(0).contains(part), qPrintable(prompt.text(0)));
        QVERIFY(!prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'unsaved'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QCOMPARE(g_documentModified, false);
        g_documentModified = false;
    }

    void unusableWorkingCopySetAside_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("cut off") << "truncated";
    }

    // A working copy left behind that cannot be used as a diary may still hold the only copy of
    // unsaved work: it is kept under a name that says what it is, the user is
    // told where, and the diary opens from its last saved state.
    void unusableWorkingCopySetAside()
    {
        QFETCH(QString, copy);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("unusable"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(50000));"));
        const QString wc = HNXWorkingCopy::pathFor(diary);
        if (copy == QLatin1String("garbage")) {
            QVERIFY(writeFile(wc, QByteArray(8192, '\x17')));
        } else {
            QVERIFY(QFile::copy(diary, wc));
            QVERIFY(QFile::resize(wc, QFileInfo(wc).size() / 2));
        }
        const QByteArray left = readFile(wc);
        QVERIFY(writeFile(HNXLockFile::pathFor(diary),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));

        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        const QStringList kept =
            QDir(folder).entryList({QStringLiteral("Projekt.unlesbare-Arbeitskopie-*")}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), left);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
        QVERIFY2(prompt.text(0).contains(folder + QLatin1Char('/') + kept.at(0)), qPrintable(prompt.text(0)));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void earlierWorkingCopyJudgedByOwnReading_data()
    {
        QTest::addColumn<QString>("copy"); // what lies under the working copy's name beside the diary
        QTest::addColumn<QString>(
            "side"); // what lies beside it: "", "hot journal", "super journal", "spent journal", "log"
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("a link") << "link"
                                << ""
                                << "fremde-Arbeitskopie";
        QTest::newRow("not a database") << "garbage"
                                        << ""
                                        << "unlesbare-Arbeitskopie";
        QTest::newRow("no meta table") << "tables"
                                       << ""
                                       << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("journal with a header beside it") << "diary"
                                                         << "hot journal"
                                                         << "Arbeitskopie-mit-Journal";
        QTest::newRow("journal naming another file") << "diary"
                                                     << "super journal"
                                                     << "Arbeitskopie-mit-Journal";
        QTest::newRow("journal whose header SQLite cleared") << "diary"
                                                             << "spent journal"
                                                             << "Arbeitskopie-einer-frueheren-Sitzung";
        QTest::newRow("log beside it") << "diary"
                                       << "log"
                                       << "Arbeitskopie-mit-Journal";
    }

    // A working copy an earlier program version left beside the diary is judged by our own
    // reading, never by SQLite: a journal or log beside it is never played, a journal naming
    // another file never deletes it, and what is not taken over is kept aside with what lay
    // beside it, unchanged.
    void earlierWorkingCopyJudgedByOwnReading()
    {
        QFETCH(QString, copy);
        QFETCH(QString, side);
        QFETCH(QString, keptAs);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("legacyjudged"));
        const QString diary = makeDiary(folder);
        const QString wc = HNXWorkingCopy::pathFor(diary);
        const QString named = folder + QStringLiteral("/named.txt");
        QVERIFY(writeFile(named, "named"));
        if (copy == QLatin1String("garbage")) {
            QVERIFY(writeFile(wc, QByteArray(4096, 'x')));
        } else if (copy == QLatin1String("link")) {
            const QString target = makeDiary(freshFolder(QStringLiteral("legacyjudged-target")));
            QVERIFY(QFile::link(target, wc));
        } else if (copy == QLatin1String("tables")) {
            QCOMPARE(build(wc, {}, QStringLiteral("CREATE TABLE x(a);")), QString());
        } else {
            QVERIFY(QFile::copy(diary, wc));
            QCOMPARE(query(wc, "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"), QStringLiteral("1"));
        }
        if (side == QLatin1String("hot journal") || side == QLatin1String("spent journal"))
            QVERIFY(craftedjournal::writeBeside(wc, QString()));
        if (side == QLatin1String("super journal"))
            QVERIFY(craftedjournal::writeBeside(wc, named));
        if (side == QLatin1String("spent journal")) {
            QFile journal(wc + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::ReadWrite) && journal.write(QByteArray(28, '\0')) == 28);
        }
        if (side == QLatin1String("log"))
            QVERIFY(writeFile(wc + QStringLiteral("-wal"), QByteArray(32, '\0')));
        QVERIFY(writeFile(HNXLockFile::pathFor(diary),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));
        const QByteArray left = readFile(wc), journal = readFile(wc + QStringLiteral("-journal")),
                         log = readFile(wc + QStringLiteral("-wal")), diaryBefore = readFile(diary);

        QVERIFY(m_document->open(diary, nullptr));
        const QStringList kept = QDir(folder).entryList({QStringLiteral("Projekt.") + keptAs + QStringLiteral("-*")},
                                                        QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
        QVERIFY2(!kept.isEmpty(), qPrintable(QDir(folder).entryList(QDir::AllEntries | QDir::System).join(u' ')));
        const QString keptCopy = folder + QLatin1Char('/') + kept.first();
        QCOMPARE(readFile(keptCopy), left);
        if (side != QLatin1String("spent journal")) {
            QCOMPARE(readFile(keptCopy + QStringLiteral("-journal")), journal);
            QCOMPARE(readFile(keptCopy + QStringLiteral("-wal")), log);
        }
        QCOMPARE(readFile(named), QByteArray("named"));
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + keptCopy), qPrintable(prompt.text(0)));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'unsaved'")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    // A kept working copy is named as it is (its name ends in ".mf2-kept", so the open dialog does
    // not list it), the box says how to open one, and it opens by that name with its changes.
    void keptCopyOpensByItsName()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("keptopens"));
        const QString diary = makeDiary(folder);
        const QString wc = HNXWorkingCopy::pathFor(diary);
        QVERIFY(QFile::copy(diary, wc));
        QCOMPARE(query(wc, "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"), QStringLiteral("1"));
        QVERIFY(writeFile(HNXLockFile::pathFor(diary), "jemand\nanderswo\n01.02.24\n09:10\n"));
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(m_document->close());
        const QStringList kept = QDir(folder).entryList({QStringLiteral("*-kept")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QString keptFile = folder + QLatin1Char('/') + kept.first();
        QVERIFY(keptFile.endsWith(QStringLiteral(".mf2-kept")));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(
            prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + keptFile + QStringLiteral("\n\n") +
                                    QStringLiteral("Die Liste von Datei → Öffnen zeigt nur Dateien, deren Name auf "
                                                   ".mf2 endet: Um die aufbewahrte Datei zu öffnen, geben Sie dort "
                                                   "ihren vollständigen Namen ein")),
            qPrintable(prompt.text(0)));
        prompt.clear();
        QVERIFY(m_document->open(keptFile, nullptr));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'unsaved'")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ja"));
        QCOMPARE(prompt.messages().size(), 0);
    }

    void editsThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty required field") << "notnull";
        QTest::newRow("full disk under an untitled diary") << "full";
    }

    // A save whose pending edits cannot be written says why (table and field), stops before
    // anything is closed or written, and keeps the edits pending and the diary unsaved; once the
    // cause is gone the same edits are saved.
    void editsThatCannotBeWritten()
    {
        QFETCH(QString, cause);
        const bool full = cause == QLatin1String("full");
        if (full && !hnxtest::inOwnMountNamespace())
            return;
        const QString folder = freshFolder(QStringLiteral("unwritable"));
        const QString temp = folder + QStringLiteral("/temp");
        QDir().mkpath(temp);
        std::unique_ptr<TmpfsMount> tmpfs;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        if (full) {
            tmpfs.reset(new TmpfsMount(temp, QStringLiteral("2m")));
            QVERIFY2(tmpfs->isMounted(), qPrintable(tmpfs->error()));
            // The untitled diary's working copy lies in the temporary folder.
            qputenv("TMPDIR", temp.toLocal8Bit());
            m_document.reset(new HNXDocument);
        }
        struct Restore {
            QByteArray temp;
            std::unique_ptr<HNXDocument> &document;
            ~Restore()
            {
                if (document->isValid())
                    document->close();
                qputenv("TMPDIR", temp);
            }
        } restore{oldTemp, m_document};

        ScriptedPrompt prompt;
        QString diary;
        if (full) {
            QVERIFY(m_document->create());
            diary = folder + QStringLiteral("/Neu.mf2");
        } else {
            diary = makeDiary(folder);
            QVERIFY(m_document->open(diary, nullptr));
        }
        const QByteArray before = readFile(diary);
        HNXSqlTableModel *hnx = m_document->modelHnx();
        HNXSqlTableModel *companies = m_document->modelCompany2();
        QVERIFY(hnx->setValue(0, QStringLiteral("name"), QStringLiteral("Rathaus Nord")));
        const int company = m_document->appendCompany2();
        QVERIFY(company >= 0);
        if (full) {
            QVERIFY(companies->setValue(company, QStringLiteral("company"), QStringLiteral("Dach KG")));
            // Long enough to need pages the working copy does not have yet.
            QVERIFY(hnx->setValue(0, QStringLiteral("headline_center"), QString(400000, QLatin1Char('x'))));
            QVERIFY(fillDisk(temp));
        } else {
            // Empty, not an empty text: the column does not take it.
            QVERIFY(companies->setValue(company, QStringLiteral("company"), QVariant()));
        }
        g_documentModified = true;

        QSignalSpy closed(m_document.get(), &HNXDocument::documentClosed);
        QCOMPARE(m_document->save(full ? diary : QString()), 2);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbankfehler"));
        const QString text = prompt.text(0);
        if (full)
            QVERIFY2(text.startsWith(QStringLiteral("Der Datenträger ist voll")), qPrintable(text));
        else
            QVERIFY2(
                text.startsWith(QStringLiteral("Das Feld \"company\" der Tabelle \"company\" darf nicht leer sein.")),
                qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Der Befehl konnte nicht")));
        QVERIFY(m_document->isValid());
        QVERIFY(g_documentModified);
        QVERIFY(companies->isDirty());
        QCOMPARE(hnx->value(0, QStringLiteral("name"), Qt::EditRole).toString(), QStringLiteral("Rathaus Nord"));
        QCOMPARE(readFile(diary), before);
        QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(diary, 0)));

        prompt.clear();
        if (full)
            QVERIFY(QFile::remove(temp + QStringLiteral("/filler")));
        else
            QVERIFY(companies->setValue(company, QStringLiteral("company"), QStringLiteral("Bau GmbH")));
        QCOMPARE(m_document->save(full ? diary : QString()), 0);
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(query(diary, "SELECT name FROM hnx;"), QStringLiteral("Rathaus Nord"));
        QCOMPARE(query(diary, "SELECT group_concat(company) FROM company WHERE category = 2;"),
                 full ? QStringLiteral("Dach KG") : QStringLiteral("Bau GmbH"));
    }

    void saveThroughLink_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("save") << false;
        QTest::newRow("save as onto a link") << true;
    }

    // A diary reached through a symbolic link is saved where the link points, with its backups
    // beside it; the link stays a link.
    void saveThroughLink()
    {
        QFETCH(bool, saveAs);
        ScriptedPrompt prompt;
        const QString real = freshFolder(QStringLiteral("linkreal"));
        const QString links = freshFolder(QStringLiteral("links"));
        const QString diary = makeDiary(real);
        const QString link = links + QStringLiteral("/Projekt.mf2");
        QVERIFY(QFile::link(diary, link));
        const QByteArray before = readFile(diary);
        if (saveAs) {
            QVERIFY(m_document->create());
            setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
            QCOMPARE(m_document->save(link), 0);
        } else {
            QVERIFY(m_document->open(link, nullptr));
            setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
            QCOMPARE(m_document->save(QString()), 0);
            QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, 0)), before);
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), diary);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        // Lock file and backups go with the real file.
        QCOMPARE(filesIn(links), QStringList{"Projekt.mf2"});
        QVERIFY(filesIn(real).contains(QStringLiteral("Projekt.udf")));
        QCOMPARE(m_document->lockFilePath(), HNXLockFile::pathFor(diary));
        QCOMPARE(prompt.messages().size(), 0);
    }

    void saveAsOntoALinkNotRelied_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("folder others may write") << "folder others may write";
        QTest::newRow("sticky folder others may write") << "sticky folder";
        QTest::newRow("link to a file that is no diary") << "no diary";
        QTest::newRow("link to nowhere") << "nowhere";
        // Only root can give a link to another user.
        if (::geteuid() == 0)
            QTest::newRow("another user's link") << "another user's link";
    }

    // A save as follows a link only where the user may rely on it: the user's own link, in a
    // folder no one else may write, to a diary of the user's. Any other link under the name the
    // user chose (one another user could have put there) is refused with a box that says what
    // lies there; nothing is written where it points, and nothing is made beside either name.
    void saveAsOntoALinkNotRelied()
    {
        QFETCH(QString, situation);
        ScriptedPrompt prompt;
        const QString real = freshFolder(QStringLiteral("linkfar"));
        const QString links = freshFolder(QStringLiteral("linknear"));
        QString far = makeDiary(real);
        if (situation == QLatin1String("no diary")) {
            far = real + QStringLiteral("/Angebot.odt");
            QVERIFY(writeFile(far, "Angebot"));
        } else if (situation == QLatin1String("nowhere")) {
            far = real + QStringLiteral("/nirgends.mf2");
        }
        const QByteArray farBefore = readFile(far);
        const QStringList realBefore = filesIn(real);
        const QString link = links + QStringLiteral("/Neu.mf2");
        QCOMPARE(::symlink(QFile::encodeName(far).constData(), QFile::encodeName(link).constData()), 0);
        if (situation == QLatin1String("folder others may write"))
            QCOMPARE(::chmod(QFile::encodeName(links).constData(), 0777), 0);
        if (situation == QLatin1String("sticky folder"))
            QCOMPARE(::chmod(QFile::encodeName(links).constData(), 01777), 0);
        if (situation == QLatin1String("another user's link"))
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);

        QVERIFY(m_document->create());
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        QCOMPARE(m_document->save(link), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Verknüpfung")), qPrintable(prompt.text(0)));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), far);
        QCOMPARE(readFile(far), farBefore);
        QCOMPARE(filesIn(real), realBefore);
        QCOMPARE(QDir(links).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Neu.mf2"});
        // The new diary is still open, unsaved, and can be saved elsewhere.
        QVERIFY(m_document->isValid());
        QCOMPARE(m_document->save(real + QStringLiteral("/Anders.mf2")), 0);
        QCOMPARE(metaValue(real + QStringLiteral("/Anders.mf2"), QStringLiteral("stand")), QStringLiteral("neu"));
        QVERIFY(m_document->close());
    }

    // A diary with a few damaged pages opens; once a query reaches them the user is told once, in
    // German, which backups lie beside the diary, and neither the diary nor a backup is written
    // over from then on. Save as into a new file still keeps the edits.
    void damagedDiary()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("damaged"));
        const QString diary =
            makeDiary(folder, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                             "400) INSERT INTO entry_concern (id, entry_id, pos, description) SELECT "
                                             "i, 1, i, hex(randomblob(300)) FROM n;"));
        for (int k : {0, 1})
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), "B" + QByteArray::number(k)));
        // Overwrite an inner page of the table's tree.
        const int pageSize = query(diary, QStringLiteral("PRAGMA page_size;")).toInt();
        const int root = query(diary, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                                     "'entry_concern';"))
                             .toInt();
        QVERIFY(pageSize > 0 && root > 1);
        {
            QFile file(diary);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(qint64(root - 1) * pageSize));
            QVERIFY(file.write(QByteArray(pageSize, '\xa5')) == pageSize);
        }
        const QByteArray before = readFile(diary);

        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        QCOMPARE(prompt.messages().size(), 0);
        // A save whose edits reach the damaged pages.
        QVERIFY(m_document->appendEntryConcern(1) >= 0);
        QCOMPARE(m_document->save(QString()), 2);
        QVERIFY(m_document->isDamaged());
        // A statement reaching them, its error shown as the program shows statement errors.
        QSqlQuery reading(HNXDocument::database());
        QVERIFY(!reading.exec(QStringLiteral("SELECT count(description) FROM entry_concern")));
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), reading.lastError().text());

        QVERIFY(prompt.messages().size() >= 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei beschädigt"));
        const QString notice = prompt.text(0);
        QVERIFY2(notice.contains(QStringLiteral("ist beschädigt")), qPrintable(notice));
        QVERIFY(notice.contains(HNXDiaryWriter::backupPath(diary, 0)));
        QVERIFY(notice.contains(HNXDiaryWriter::backupPath(diary, 1)));
        int notices = 0;
        for (int i = 0; i < prompt.messages().size(); ++i) {
            QVERIFY2(!prompt.text(i).contains(QStringLiteral("malformed")), qPrintable(prompt.text(i)));
            notices += prompt.title(i) == QStringLiteral("Datei beschädigt") ? 1 : 0;
        }
        QCOMPARE(notices, 1);

        prompt.clear();
        QCOMPARE(m_document->save(QString()), 1);
        QCOMPARE(m_document->save(HNXDiaryWriter::backupPath(diary, 1)), 1);
        QCOMPARE(prompt.messages().size(), 2);
        for (int i : {0, 1})
            QVERIFY2(prompt.text(i).contains(QStringLiteral("ist beschädigt. Sie wird ebenso wenig überschrieben")) &&
                         prompt.text(i).contains(QStringLiteral("Speichern unter")),
                     qPrintable(prompt.text(i)));
        QCOMPARE(readFile(diary), before);
        for (int k : {0, 1})
            QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, k)), "B" + QByteArray::number(k));
        QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(diary, 2)));

        // The edit of the damaged table still cannot be written; without it the rest is saved.
        prompt.clear();
        const QString rescue = folder + QStringLiteral("/Gerettet.mf2");
        QCOMPARE(m_document->save(rescue), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(
            prompt.text(0).startsWith(QStringLiteral("Die Änderungen der Tabelle \"entry_concern\" konnten nicht")));
        m_document->modelEntryConcern(1)->revertAll();
        QCOMPARE(m_document->save(rescue), 0);
        QCOMPARE(metaValue(rescue, QStringLiteral("fileversion")), QStringLiteral("0.3"));
    }

    // SQLite's words about another damaged file (an import) concern not the diary: shown as they
    // are, and the diary is saved as usual.
    void otherFileDamaged()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("otherdamaged")));
        QVERIFY(m_document->open(diary, nullptr));
        const QString text = QStringLiteral("database disk image is malformed Unable to execute statement");
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), text);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), text);
        QVERIFY(!m_document->isDamaged());
        QCOMPARE(m_document->save(QString()), 0);
    }

    void migratedOnOpen_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("notice"); // start of the notice given at open
        QTest::newRow("oldest layout: structure extended")
            << "oldest.sql"
            << "Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie "
               "Struktur des Dokuments wird jetzt erweitert.";
        QTest::newRow("import stamp missing: converted only")
            << "no_import_version.sql"
            << "Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nWenn Sie";
    }

    // An older diary is migrated in its working copy only; the save asks before it writes the
    // current format, and Cancel leaves everything open and unwritten.
    void migratedOnOpen()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, notice);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("migrated"));
        const QString diary = folder + QStringLiteral("/Alt.mf2");
        QStringList files{sql(fixture)};
        if (fixture != QLatin1String("oldest.sql"))
            files.prepend(currentSchema());
        QCOMPARE(build(diary, files), QString());
        const QByteArray before = readFile(diary);

        bool report = false;
        QVERIFY(m_document->open(diary, &report));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).startsWith(notice), qPrintable(prompt.text(0)));
        QCOMPARE(readFile(diary), before);

        prompt.clear();
        prompt.answer("Das Dokument wurde mit einer früheren Programmversion", QMessageBox::Cancel);
        QSignalSpy closed(m_document.get(), &HNXDocument::documentClosed);
        QCOMPARE(m_document->save(QString()), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei-Warnung"));
        QVERIFY(prompt.text(0).endsWith(QStringLiteral("Vorgang fortsetzen?")));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(readFile(diary), before);

        prompt.clear();
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.saw("Das Dokument wurde mit einer früheren Programmversion"));
        QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, 0)), before);
        const QString fresh = m_dir.filePath(QStringLiteral("fresh.mf2"));
        QCOMPARE(buildCurrent(fresh), QString());
        QCOMPARE(schemaDifferences(diary, fresh), QStringList());
        // Converted once: the next save asks nothing.
        prompt.clear();
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(prompt.messages().size(), 0);
    }

    void oldestLayoutRepairedOnOpen()
    {
        ScriptedPrompt prompt;
        const QString diary = m_dir.filePath(QStringLiteral("repair.mf2"));
        QCOMPARE(build(diary, {sql(QStringLiteral("oldest.sql"))}), QString());
        QVERIFY(m_document->open(diary, nullptr));
        // A version 0.1 file: the companies of its locked report are frozen, and the user is
        // asked to save that.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei-Warnung"));
        QVERIFY(prompt.text(0).startsWith(
            QStringLiteral("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.")));
        prompt.clear();
        QVERIFY(g_documentModified);
        QVERIFY(m_document->masterDataChanged.reportsLocked);
        QSqlQuery frozen(HNXDocument::database());
        QVERIFY(frozen.exec(QStringLiteral("SELECT DISTINCT c.category FROM entry_workforce w JOIN company c ON "
                                           "c.id = w.company_id WHERE w.entry_id = 2")));
        QVERIFY(frozen.next());
        QCOMPARE(frozen.value(0).toInt(), -2);
        QVERIFY(!frozen.next());
        QVERIFY(frozen.exec(QStringLiteral("SELECT DISTINCT c.category FROM entry_workforce w JOIN company c ON "
                                           "c.id = w.company_id WHERE w.entry_id = 1")));
        QVERIFY(frozen.next());
        QCOMPARE(frozen.value(0).toInt(), 2);
        frozen = QSqlQuery();
        const QString wc = m_document->filepathWorkingCopy();
        m_document->close();
        QVERIFY(!QFileInfo::exists(wc));
        // Seen in the saved state of a second open's working copy: do it through a save.
        QVERIFY(m_document->open(diary, nullptr));
        prompt.answer("Das Dokument wurde mit einer früheren Programmversion", QMessageBox::Ok);
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(prompt.saw(QStringLiteral("früheren Programmversion"))); // the second open says it again
        QCOMPARE(query(diary, "SELECT id, description, pos, image_cnt FROM entry_progress WHERE type = 4 ORDER BY id;"),
                 QStringLiteral("1|Fliesen lose|1|\n3|Riss|2|2\n4|Putz rissig|3|0"));
        QCOMPARE(query(diary, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"), QStringLiteral("done"));
        QCOMPARE(query(diary, "SELECT deficiencies FROM entry WHERE id = 1;"), QString());
    }

    // An earlier version's diary whose working times were never put right, and whose rows
    // really disagree with their workforce rows: a time row whose workforce row is in its own
    // report stays with it, a persons text the time recording joined from types with commas
    // agrees with its rows, and what goes (rows of a workforce row that is gone) is named with its
    // report and hours in one box once the diary is open.
    void earlierTimeRecordingLosesNoHourUnsaid()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(
            freshFolder(QStringLiteral("times")),
            QStringLiteral(
                REPORT_COLUMNS "VALUES (1, 1, '001', '2024-05-02', '', '', '', '', '', '', '', '', '', '', 0, 1, 1), "
                               "(2, 0, '002 (Entwurf)', '2024-05-03', '', '', '', '', '', '', '', '', '', '', 0, 1, 1);"
                               "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                               "person_type, man_hours, pos) VALUES (10, 1, NULL, '', 2, 'Maurer', 16, 1), "
                               "(11, 1, NULL, '', 2, 'Lahtinen, Aho, Nieminen', 16, 2), "
                               "(20, 2, NULL, '', 1, 'Polier', 8, 1);"
                               "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                               "person_type, time_from, time_to, breaks, hours, pos) VALUES "
                               // Three persons for a row of two.
                               "(100, 1, 10, 2, 'Maurer', '07:00:00', '11:00:00', NULL, 8, 1), "
                               "(101, 1, 10, 1, 'Helfer', '07:00:00', '15:00:00', NULL, 8, 2), "
                               "(110, 1, 11, 1, 'Lahtinen, Aho', '07:00:00', '15:00:00', NULL, 8, 1), "
                               "(111, 1, 11, 1, 'Nieminen', '07:00:00', '15:00:00', NULL, 8, 2), "
                               "(200, 2, 20, 1, 'Polier', '07:00:00', '15:00:00', NULL, 8, 1), "
                               // Of a workforce row that is gone.
                               "(201, 2, 99, 1, 'Maurer', '07:00:00', '14:30:00', NULL, 7.5, 2), "
                               "(202, 2, 99, 1, 'Maurer', '07:00:00', '11:00:00', NULL, 4, 3);"
                               "INSERT OR REPLACE INTO id_generator VALUES ('entry', 2), ('entry_workforce', 20), "
                               "('entry_time_recording', 202);"));
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(prompt.sawTexts({QString::fromUtf8(
            "Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres Tagesberichts "
            "gehören:\n\nTagesbericht 002 (Entwurf) vom 03.05.24: 11,50 Mannstunden, Zeilen: 2\n\nDie Datei selbst "
            "bleibt unverändert, bis Sie speichern.")}));
        QCOMPARE(prompt.title(0), QStringLiteral("Zeiterfassung"));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(query(diary, "SELECT id, workforce_id FROM entry_time_recording ORDER BY id;"),
                 QStringLiteral("100|10\n101|10\n110|11\n111|11\n200|20"));
        QCOMPARE(query(diary, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"), QStringLiteral("done"));
        m_document->close();
        // Done once: the next open says nothing.
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(prompt.messages().size() == 1);
    }

    // Opening counts its work in SQLite: a diary of 500 reports with old free-text defects,
    // defect rows before them, working times and defect photos takes as many steps per report to
    // open and repair as one of 50.
    void openingCostsTheSamePerReport()
    {
        ScriptedPrompt prompt;
        const auto open = [this](int reports) {
            SqlWork::PerUnit work;
            [&] {
                const QString diary =
                    makeDiary(freshFolder(QStringLiteral("repairs%1").arg(reports)), oldDefectsSql(reports));
                SqlWork counted;
                QVERIFY(m_document->open(diary, nullptr));
                work = counted.perUnit(reports);
                const auto value = [](const QString &sql) {
                    QSqlQuery query(HNXDocument::database());
                    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
                };
                // Each old text became the report's third defect, with an id of the counter.
                QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM entry_progress WHERE type = 4 AND pos = 3 AND "
                                              "description = 'Riss ' || entry_id AND company_id IS NULL")),
                         reports);
                QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM entry WHERE deficiencies <> ''")), 0);
                QCOMPARE(value(QStringLiteral("SELECT MAX(id) FROM entry_progress")), 3 * reports);
                QCOMPARE(value(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = "
                                              "'entry_progress'")),
                         3 * reports);
                QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM entry_time_recording")), 2 * reports);
                m_document->close();
            }();
            return work;
        };
        const SqlWork::PerUnit small = open(50);
        const SqlWork::PerUnit large = open(500);
        QVERIFY2(SqlWork::sameCost(small, large), qPrintable(SqlWork::compared(small, large)));
    }

    // A diary of an earlier version, whose reports were locked before the copies of their firms
    // were recorded, opens with as much work as the same diary once saved: the copies are traced
    // when first needed, not at every open. Counted in SQLite on every connection of the opens;
    // the save traces them, so that the file it writes carries what an earlier version needs.
    void earlierDiaryOpensAsItsSavedSelf()
    {
        ScriptedPrompt prompt;
        const int reports = 300, firms = 20, copiesPerReport = 5;
        const QString diary = makeDiary(
            freshFolder(QStringLiteral("earlier")),
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                "telephone, telefax, mobile, email, pos) SELECT i, 2, 'Gewerk ' || i, '', 'Kolonne', 'Firma ' || i, "
                "'Str. ' || i, '79100', 'Freiburg', '0761 ' || i, '', '', '', i FROM n;"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) " REPORT_COLUMNS
                "SELECT i, 1, printf('%03d', i), date('2024-01-01', i || ' days'), '', '', '', '', '', '', '', '', "
                "'', '', 0, 1, 1 FROM n;"
                "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                "telephone, telefax, mobile, email, pos) SELECT 1000 + %3 * e.id + k.k, -2, c.type, c.firstname, "
                "c.lastname, c.company, c.street, c.plz, c.city, c.telephone, c.telefax, c.mobile, c.email, "
                "1000 + %3 * e.id + k.k FROM entry e JOIN (WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k + 1 "
                "FROM m WHERE k < %3 - 1) SELECT k FROM m) k JOIN company c ON c.id = 1 + (e.id + k.k) % %1;"
                "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, "
                "man_hours, pos) SELECT id, (id - 1000) / %3, id, '', 1, 'Maurer', 8, 1 + (id - 1000) % %3 FROM "
                "company WHERE category = -2;"
                "INSERT OR REPLACE INTO id_generator VALUES ('entry', %2), ('company', 1000 + %3 * (%2 + 1)), "
                "('entry_workforce', 1000 + %3 * (%2 + 1));"
                // Its working times were put right by the version that wrote it.
                "INSERT INTO meta VALUES ('timeRecordingRepair', 'done');")
                .arg(firms)
                .arg(reports)
                .arg(copiesPerReport));
        const auto records = [&diary] {
            return query(diary, "SELECT count(*) FROM sqlite_master WHERE name = 'company_copy_origin';") ==
                           QLatin1String("1")
                       ? query(diary, "SELECT count(*) FROM company_copy_origin;")
                       : QStringLiteral("none");
        };
        QCOMPARE(records(), QStringLiteral("none"));
        struct Work {
            qint64 statements = 0, steps = 0;
        };
        const auto open = [this, &diary] {
            Work work;
            [&] {
                SqlWork counted;
                QVERIFY(m_document->open(diary, nullptr));
                work = {counted.statements(), counted.steps()};
            }();
            return work;
        };
        const Work earlier = open();
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(m_document->close());
        QCOMPARE(records(), QString::number(reports * copiesPerReport));
        const Work saved = open();
        QVERIFY(m_document->close());
        const QString figures = QStringLiteral("earlier: %1 statements, %2 steps; saved: %3 statements, %4 steps")
                                    .arg(earlier.statements)
                                    .arg(earlier.steps)
                                    .arg(saved.statements)
                                    .arg(saved.steps);
        QVERIFY2(saved.steps > 0, qPrintable(figures));
        QVERIFY2(earlier.statements <= 1.5 * saved.statements && earlier.steps <= 1.5 * saved.steps,
                 qPrintable(figures));
    }

    // Reports whose draft markers do not fit their lock state, as older versions left them, are
    // put right when the diary opens with its report list: the numbers are right and the open
    // runs as many statements and commits at 500 reports as at 50.
    void staleDraftMarkersPutRightAtOpen_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("stored"); // after the digits, in the file
        QTest::addColumn<QString>("shown");  // after the digits, once open
        QTest::newRow("open without marker") << false << QString() << QStringLiteral(" (Entwurf)");
        QTest::newRow("closed with marker") << true << QStringLiteral(" (Entwurf)") << QString();
    }
    void staleDraftMarkersPutRightAtOpen()
    {
        QFETCH(bool, locked);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ScriptedPrompt prompt;
        struct Work {
            qint64 statements = 0;
            qint64 commits = 0;
        };
        const auto open = [&](int reports) {
            Work work;
            [&] {
                const QString diary = makeDiary(
                    freshFolder(QStringLiteral("markers%1").arg(reports)),
                    QStringLiteral(
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) " REPORT_COLUMNS
                        "SELECT i, %2, ")
                            .arg(reports)
                            .arg(locked ? 1 : 0) +
                        QStringLiteral("printf('%03d', i) || '") + stored +
                        QStringLiteral("', '2024-01-01', '', '', '', '', '', '', '', '', '', '', 0, 1, 1 FROM n;"));
                HNXEntryListWidget list;
                connect(m_document.get(), &HNXDocument::documentOpened, &list, &HNXEntryListWidget::slotDocumentOpened);
                connect(m_document.get(), &HNXDocument::documentClosed, &list, &HNXEntryListWidget::slotDocumentClosed);
                {
                    SqlWork counted;
                    QVERIFY(m_document->open(diary, nullptr));
                    work.statements = counted.statements();
                    work.commits = counted.commits();
                }
                QVERIFY(!g_documentModified);
                HNXSqlTableModel *all = m_document->modelEntryAll();
                QCOMPARE(all->rowCount(), reports);
                QVERIFY(!all->isDirty());
                for (int row = 0; row < reports; ++row) {
                    const int id = all->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
                    QCOMPARE(all->value(row, QStringLiteral("number"), Qt::EditRole).toString(),
                             QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')) + shown);
                }
                QSqlQuery right(HNXDocument::database());
                QVERIFY(right.exec(QStringLiteral("SELECT COUNT(*) FROM entry WHERE number = printf('%03d', id) || '") +
                                   shown + QStringLiteral("'")));
                QVERIFY(right.next());
                QCOMPARE(right.value(0).toInt(), reports);
                right = QSqlQuery();
                m_document->close();
            }();
            return work;
        };
        const Work small = open(50);
        const Work large = open(500);
        const QString figures = QStringLiteral("%1 statements and %2 commits at 50 reports, %3 and %4 at 500")
                                    .arg(small.statements)
                                    .arg(small.commits)
                                    .arg(large.statements)
                                    .arg(large.commits);
        QVERIFY2(large.statements == small.statements && large.commits == small.commits, qPrintable(figures));
        QVERIFY2(large.commits <= 10, qPrintable(figures));
    }

    // Right after the link columns came, the comments of defect photos become defect rows: at 500
    // reports that costs as many steps per report as at 50.
    void defectPhotoCommentsCostTheSamePerReport()
    {
        const auto repair = [this](int reports) {
            SqlWork::PerUnit work;
            [&] {
                const QString diary = makeDiary(
                    freshFolder(QStringLiteral("comments%1").arg(reports)),
                    oldDefectsSql(reports) +
                        QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                       "comment, company_id, date, relation_id) SELECT 10000 + 2 * id + k, id, 2 + k, "
                                       "2, NULL, '', CASE k WHEN 0 THEN 'Mangel' ELSE 'Neu' END, NULL, '2024-01-01', "
                                       "NULL FROM entry, (SELECT 0 AS k UNION ALL SELECT 1);"));
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("comments"));
                db.setDatabaseName(diary);
                QVERIFY(db.open());
                {
                    SqlWork counted(db);
                    HNXDataRepair repair(db);
                    QVERIFY2(repair.repairPhotosAndDefects(true), qPrintable(repair.errorText()));
                    work = counted.perUnit(reports);
                    const auto value = [&db](const QString &sql) {
                        QSqlQuery query(db);
                        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
                    };
                    // "Mangel" joined the first defect of its report, "Neu" is a defect of its own.
                    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM entry_progress WHERE description = 'Mangel' "
                                                  "AND pos = 1 AND image_cnt = 2")),
                             reports);
                    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM entry_progress d JOIN entry_photo p ON "
                                                  "p.relation_id = d.id AND p.entry_id = d.entry_id WHERE "
                                                  "d.description = 'Neu' AND d.pos = 3 AND d.image_cnt = 1 AND "
                                                  "p.comment = ''")),
                             reports);
                }
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("comments"));
            }();
            return work;
        };
        const SqlWork::PerUnit small = repair(50);
        const SqlWork::PerUnit large = repair(500);
        QVERIFY2(SqlWork::sameCost(small, large), qPrintable(SqlWork::compared(small, large)));
    }

    void backups_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("files"); // beside the diary after two saves
        const QStringList always{"Projekt.mf2", "Projekt.udf"};
        QTest::newRow("0") << 0 << always;
        QTest::newRow("1") << 1 << always + QStringList{"Projekt.mf2.bak"};
        QTest::newRow("5") << 5 << always + QStringList{"Projekt.mf2.01.bak", "Projekt.mf2.bak"};
        QTest::newRow("12") << 12 << always + QStringList{"Projekt.mf2.01.bak", "Projekt.mf2.bak"};
        // A count no dialog offers (from a foreign settings file) keeps as many as the dialog allows.
        QTest::newRow("2000000000") << 2000000000 << always + QStringList{"Projekt.mf2.01.bak", "Projekt.mf2.bak"};
    }

    // Two saves of one opening: the first rotates (the former diary becomes backup 0, the former
    // backup 0 backup 1), the second only replaces backup 0.
    void backups()
    {
        QFETCH(int, count);
        QFETCH(QStringList, files);
        ScriptedPrompt prompt;
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), count);
        const QString folder = freshFolder(QStringLiteral("backups"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand','0');"));
        QVERIFY(QFile::copy(diary, HNXDiaryWriter::backupPath(diary, 0)));
        QCOMPARE(query(HNXDiaryWriter::backupPath(diary, 0), "UPDATE meta SET value = 'alt' WHERE key = 'stand'; "
                                                             "SELECT 1;"),
                 QStringLiteral("1"));
        if (count == 0)
            QFile::remove(HNXDiaryWriter::backupPath(diary, 0));
        QVERIFY(m_document->open(diary, nullptr));
        setMeta(QStringLiteral("stand"), QStringLiteral("1"));
        QCOMPARE(m_document->save(QString()), 0);
        setMeta(QStringLiteral("stand"), QStringLiteral("2"));
        QCOMPARE(m_document->save(QString()), 0);

        QStringList got = filesIn(folder);
        files.sort();
        QCOMPARE(got, files);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("2"));
        if (count >= 1)
            QCOMPARE(metaValue(HNXDiaryWriter::backupPath(diary, 0), QStringLiteral("stand")), QStringLiteral("1"));
        if (count >= 2)
            QCOMPARE(metaValue(HNXDiaryWriter::backupPath(diary, 1), QStringLiteral("stand")), QStringLiteral("alt"));
        QCOMPARE(prompt.messages().size(), 0);
    }

    // A diary of 100 MB opens and saves with as many waits for the disk as one of 1 MB: each copy
    // goes to the disk in one go, not piece by piece, so that other programs writing meanwhile
    // hold it up no more than they hold up a plain copy and sync.
    void largeDiaryWaitsForTheDiskAsOften()
    {
        ScriptedPrompt prompt;
        struct Waits {
            quint64 open = 0, save = 0;
        };
        const auto waits = [this](int megabytes) {
            Waits counted;
            [&] {
                const QString diary = makeDiary(
                    freshFolder(QStringLiteral("waits%1").arg(megabytes)),
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                   "thumbnail_ct, thumbnail_width, thumbnail_height) SELECT randomblob(1048576), "
                                   "'image/jpeg', 1, 1, x'', 'image/jpeg', 1, 1 FROM n;")
                        .arg(megabytes));
                QVERIFY(QFileInfo(diary).size() > qint64(megabytes) << 20);
                quint64 before = HNXSafeFile::diskSyncCalls();
                QVERIFY(m_document->open(diary, nullptr));
                counted.open = HNXSafeFile::diskSyncCalls() - before;
                setMeta(QStringLiteral("marker"), QString::number(megabytes));
                before = HNXSafeFile::diskSyncCalls();
                QCOMPARE(m_document->save(QString()), 0);
                counted.save = HNXSafeFile::diskSyncCalls() - before;
                QVERIFY(m_document->close());
                QCOMPARE(metaValue(diary, QStringLiteral("marker")), QString::number(megabytes));
                QCOMPARE(query(diary, QStringLiteral("SELECT COUNT(*) FROM image WHERE length(image) = 1048576;")),
                         QString::number(megabytes));
            }();
            return counted;
        };
        const Waits small = waits(1);
        const Waits large = waits(100);
        QCOMPARE(large.open, small.open);
        QCOMPARE(large.save, small.save);
        // The working copy's sync; the new diary's and its folder's.
        QVERIFY2(large.open <= 1 && large.save <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(large.open).arg(large.save)));
        QCOMPARE(prompt.messages().size(), 0);
    }

    void interruptedSaveRecoveredOnOpen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("keptPrevious"); // the save died between its rename and the backup
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("stands"); // "stand" of backup 0, 1, … after the open
        const QStringList always{"Projekt.mf2", "Projekt.udf"};
        QTest::newRow("half copy only") << 5 << false << always + QStringList{"Projekt.mf2.bak"} << QStringList{"alt"};
        QTest::newRow("former diary becomes backup 0")
            << 5 << true << always + QStringList{"Projekt.mf2.01.bak", "Projekt.mf2.bak"}
            << QStringList{"vorher", "alt"};
        QTest::newRow("one backup kept") << 1 << true << always + QStringList{"Projekt.mf2.bak"}
                                         << QStringList{"vorher"};
        QTest::newRow("no backups kept") << 0 << true << always + QStringList{"Projekt.mf2.bak"} << QStringList{"alt"};
    }

    // A save or shared-folder copy killed part way leaves a half copy (proved its own by the
    // killed process's record) and perhaps the former diary under its second name; opening the
    // diary clears the first and files the second as the newest backup, and says so.
    void interruptedSaveRecoveredOnOpen()
    {
        QFETCH(int, count);
        QFETCH(bool, keptPrevious);
        QFETCH(QStringList, files);
        QFETCH(QStringList, stands);
        ScriptedPrompt prompt;
        const OwnTemporaryFolder temporary;
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), count);
        const QString folder = freshFolder(QStringLiteral("interrupted"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand','neu');"));
        const QString backup = HNXDiaryWriter::backupPath(diary, 0);
        QVERIFY(QFile::copy(diary, backup));
        QCOMPARE(query(backup, "UPDATE meta SET value = 'alt' WHERE key = 'stand'; SELECT 1;"), QStringLiteral("1"));
        QVERIFY(!killedStagedCopy(diary).isEmpty());
        // the backup copy that a copy from the Dropbox folder makes, cut off
        QVERIFY(!killedStagedCopy(backup).isEmpty());
        if (keptPrevious) {
            const QString previous = diary + QStringLiteral(".mfsave-backup");
            QVERIFY(QFile::copy(diary, previous));
            QCOMPARE(query(previous, "UPDATE meta SET value = 'vorher' WHERE key = 'stand'; SELECT 1;"),
                     QStringLiteral("1"));
        }

        QVERIFY(m_document->open(diary, nullptr));
        files.sort();
        QCOMPARE(filesIn(folder), files);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        for (int k = 0; k < stands.size(); ++k)
            QCOMPARE(metaValue(HNXDiaryWriter::backupPath(diary, k), QStringLiteral("stand")), stands.at(k));
        // The open says what it put in place: the former diary as the newest backup.
        const bool placed = keptPrevious && count > 0;
        QCOMPARE(prompt.messages().size(), placed ? 1 : 0);
        if (placed)
            QVERIFY2(prompt.saw(QStringLiteral("Der Stand vor jenem Speichern ist jetzt die Backup-Datei\n") + backup +
                                QLatin1Char('\n')),
                     qPrintable(prompt.text(0)));
    }

    void killedAtEveryRename_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("backups"); // how many the diary has before its first save: B0, B1, ...
        QTest::addColumn<int>("saves");   // of one opening
        QTest::newRow("room for a third backup") << 3 << 2 << 1;
        QTest::newRow("every backup taken, the oldest goes") << 3 << 3 << 1;
        QTest::newRow("one backup kept") << 1 << 1 << 1;
        QTest::newRow("the second save of an opening") << 3 << 2 << 2;
    }

    // A save is killed just before its first rename, then its second, and so on until one runs
    // through; each time the diary is opened again. No backup that was there before the killed
    // save is lost beyond the one a whole save drops for want of room: the diary and its backups
    // hold the states newest first without a gap, and the box says what the open put in place.
    void killedAtEveryRename()
    {
        QFETCH(int, count);
        QFETCH(int, backups);
        QFETCH(int, saves);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), count);
        // A state of the diary: the stand it was built with, and the save that wrote it.
        const auto stateOf = [](const QString &file) {
            if (!QFileInfo::exists(file))
                return QString();
            const QString counter = metaValue(file, QStringLiteral("counter"));
            return metaValue(file, QStringLiteral("stand")) +
                   (counter.isEmpty() ? QString() : QLatin1Char('/') + counter);
        };
        bool ranThrough = false;
        for (int killAt = 1; !ranThrough; ++killAt) {
            QVERIFY2(killAt < 100, "no save ran through");
            const QString folder = freshFolder(QStringLiteral("killed-at-rename"));
            const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand','D0');"));
            QStringList before{QStringLiteral("D0")};
            for (int k = 0; k < backups; ++k) {
                const QString backup = HNXDiaryWriter::backupPath(diary, k);
                QVERIFY(QFile::copy(diary, backup));
                QCOMPARE(query(backup,
                               QStringLiteral("UPDATE meta SET value = 'B%1' WHERE key = 'stand'; SELECT 1;").arg(k)),
                         QStringLiteral("1"));
                before << QStringLiteral("B%1").arg(k);
            }
            QProcess saving;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HNX_HELPER_KILL_AT_RENAME"), QString::number(killAt));
            saving.setProcessEnvironment(environment);
            saving.start(helperPath(), {saves == 1 ? QStringLiteral("saveonce") : QStringLiteral("savetwice"), diary});
            saving.closeWriteChannel();
            QVERIFY(saving.waitForFinished(int(hnxtest::hangGuard())));
            const QList<QByteArray> results = saving.readAllStandardOutput().trimmed().split('\n');
            ranThrough = saving.exitCode() == 0;
            QVERIFY2(ranThrough || saving.exitCode() == 9, qPrintable(QString::number(saving.exitCode())));
            const int done = int(results.count("result 0"));
            if (ranThrough) {
                QCOMPARE(done, saves);
                QVERIFY2(killAt > backups + 1, "the saves made too few renames to be killed at each");
            }
            // The states before the save that ran or was killed, newest first, and the one it wrote.
            for (int n = 1; n <= qMin(done, saves - 1); ++n) {
                before.prepend(QStringLiteral("D0/%1").arg(n));
                while (before.size() > count + 1)
                    before.removeLast();
            }
            const QString written = QStringLiteral("D0/%1").arg(qMin(done + 1, saves));
            const bool inFlight = QFileInfo::exists(HNXSafeFile::keptPreviousPath(diary));

            ScriptedPrompt prompt;
            prompt.tolerate(QStringLiteral("Datei öffnen"));
            QVERIFY(m_document->open(diary, nullptr));
            QVERIFY(m_document->close());
            const QString now = stateOf(diary);
            QStringList states{now};
            for (int k = 0; k < count; ++k)
                states << stateOf(HNXDiaryWriter::backupPath(diary, k));
            while (!states.isEmpty() && states.last().isEmpty())
                states.removeLast();
            const QString seen =
                QStringLiteral("killed at rename %1: %2").arg(killAt).arg(states.join(QLatin1Char(' ')));
            QVERIFY2(!states.contains(QString()), qPrintable(seen));
            QStringList expected = before;
            if (now == written)
                expected.prepend(written);
            else
                QVERIFY2(now == before.first(), qPrintable(seen));
            // In order, and as many as there is room for.
            QVERIFY2(states.size() == qMin(expected.size(), count + 1), qPrintable(seen));
            int at = 0;
            for (const QString &state : qAsConst(states)) {
                while (at < expected.size() && expected.at(at) != state)
                    ++at;
                QVERIFY2(at < expected.size(), qPrintable(seen));
                ++at;
            }
            QVERIFY2(QDir(folder)
                         .entryList({QStringLiteral("*.mfsave-*")}, QDir::Files | QDir::Dirs | QDir::Hidden)
                         .isEmpty(),
                     qPrintable(seen));
            // The former diary a killed save left beside the new one is put in place, and the box says where.
            if (inFlight && now == written)
                QVERIFY2(prompt.saw(QStringLiteral("wurde unterbrochen")) &&
                             prompt.saw(QLatin1Char('\n') + HNXDiaryWriter::backupPath(diary, 0) + QLatin1Char('\n')),
                         qPrintable(seen + QLatin1Char('\n') + prompt.texts().join(QLatin1Char('\n'))));
        }
    }

    void sideFileBesideDiary_data()
    {
        QTest::addColumn<QString>("left");   // what lies beside the diary
        QTest::addColumn<QString>("opened"); // a part of the message: what was opened
        QTest::addColumn<QString>("letter"); // the letter every report's text is made of afterwards
        QTest::addColumn<int>("reports");
        const QString recovered = QStringLiteral("Geöffnet wurde der Stand, den SQLite aus beiden");
        const QString alone = QStringLiteral("Geöffnet wurde deshalb die Datei allein");
        QTest::newRow("hot journal of a killed writer") << "own journal" << recovered << "A" << 4;
        QTest::newRow("write-ahead log not yet in the file") << "log" << recovered << "A" << 5;
        QTest::newRow("hot journal of another diary") << "foreign journal" << recovered << "B" << 4;
        QTest::newRow("crafted journal cutting the file to three pages") << "crafted journal" << alone << "A" << 4;
        QTest::newRow("no journal of SQLite") << "garbage" << alone << "A" << 4;
    }

    // The program never writes a diary through SQLite in place, so a journal or log beside it
    // may belong to a write that was cut off or to another file. Open works out what SQLite
    // makes of the two on a copy of its own; a whole diary from that becomes the diary at once
    // (so that no later open meets the torn file), else the file alone is opened unchanged. The
    // untouched pair is kept under a name that says what it is, and one message says what was
    // found, what was opened and where the pair is.
    void sideFileBesideDiary()
    {
        QFETCH(QString, left);
        QFETCH(QString, opened);
        QFETCH(QString, letter);
        QFETCH(int, reports);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("side-file"));
        QString diary;
        QString side = QStringLiteral("-journal");
        if (left == QLatin1String("own journal")) {
            diary = makeTornDiary(folder, QStringLiteral("A"));
        } else if (left == QLatin1String("log")) {
            side = QStringLiteral("-wal");
            diary = makeDiary(folder, lettered(QStringLiteral("A")));
            QVERIFY(
                !sqlite3Script(diary, QStringLiteral(".dbconfig no_ckpt_on_close on\nPRAGMA journal_mode = WAL;\n") +
                                          QLatin1String(FifthReport) + QLatin1Char('\n'))
                     .isNull());
            QVERIFY(QFileInfo(diary + side).size() > 0);
        } else {
            diary = makeDiary(folder, lettered(QStringLiteral("A")));
            QByteArray journal;
            if (left == QLatin1String("foreign journal")) {
                const QString other =
                    makeTornDiary(freshFolder(QStringLiteral("side-file-other")), QStringLiteral("B"));
                QVERIFY(!other.isEmpty());
                journal = readFile(other + side);
            } else if (left == QLatin1String("crafted journal")) {
                // A valid header, no records, an original size of three pages of 4096 bytes.
                journal = QByteArray::fromHex("d9d505f920a163d7") + QByteArray::fromHex("00000000") +
                          QByteArray::fromHex("2a2a2a2a") + QByteArray::fromHex("00000003") +
                          QByteArray::fromHex("00000200") + QByteArray::fromHex("00001000");
                journal.append(512 - journal.size(), '\0');
                QVERIFY(QFileInfo(diary).size() > 12288);
            } else {
                journal = QByteArray("Schaden!").repeated(64);
            }
            QVERIFY(writeFile(diary + side, journal));
        }
        QVERIFY(!diary.isEmpty());
        const QByteArray diaryBefore = readFile(diary), sideBefore = readFile(diary + side);

        QElapsedTimer timer;
        timer.start();
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        {
            QSqlQuery rows(HNXDocument::database());
            QVERIFY(rows.exec(QStringLiteral("SELECT count(*), sum(substr(progress, 1, 1) = ?) FROM entry")
                                  .replace(QLatin1Char('?'), QLatin1Char('\'') + letter + QLatin1Char('\''))));
            QVERIFY(rows.next());
            QCOMPARE(rows.value(0).toInt(), reports);
            QCOMPARE(rows.value(1).toInt(), left == QLatin1String("log") ? 4 : reports);
        }
        // A recovered state is the diary now, whole; the file alone stays as it was. The pair is
        // kept aside as it was.
        const bool wasRecovered = opened.startsWith(QStringLiteral("Geöffnet wurde der Stand"));
        QCOMPARE(readFile(diary) == diaryBefore, !wasRecovered);
        if (wasRecovered)
            QCOMPARE(query(diary, QStringLiteral("PRAGMA quick_check;")), QStringLiteral("ok"));
        if (wasRecovered)
            QCOMPARE(query(diary, QStringLiteral("SELECT count(*) FROM entry;")), QString::number(reports));
        const QByteArray diaryOpened = readFile(diary);
        QCOMPARE(sideFilesOf(diary), QStringList());
        const QStringList kept = QDir(folder).entryList({QStringLiteral("Projekt.Original-vor-Wiederherstellung-*")},
                                                        QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 2);
        const QString keptDiary = folder + QLatin1Char('/') + kept.at(0);
        QCOMPARE(kept.at(1), kept.at(0) + side);
        QCOMPARE(readFile(keptDiary), diaryBefore);
        QCOMPARE(readFile(keptDiary + side), sideBefore);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("lag Projekt.mf2") + side), qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(opened), qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + QDir::toNativeSeparators(keptDiary)),
                 qPrintable(prompt.text(0)));
        prompt.clear();

        // Saving writes what was opened; nothing of the pair comes back beside the diary.
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(sideFilesOf(diary), QStringList());
        QCOMPARE(query(diary, QStringLiteral("PRAGMA quick_check;")), QStringLiteral("ok"));
        QCOMPARE(query(diary, QStringLiteral("SELECT count(*) FROM entry;")), QString::number(reports));
        QCOMPARE(readFile(diary + QStringLiteral(".bak")), diaryOpened);
        QCOMPARE(prompt.messages().size(), 0);
    }

    // What SQLite recovers from a hot journal is judged like any diary: a result that lacks a
    // table every diary has is not opened, the file alone is (it is whole), and one box says so
    // with the reason. The journal here restores every page of a copy without that table.
    void recoveryWithoutARequiredTableOpensTheFileAlone()
    {
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("recovery-lacks-table"));
        const QString diary = makeDiary(folder, lettered(QStringLiteral("A")));
        const QString other = makeDiary(freshFolder(QStringLiteral("recovery-lacks-table-other")));
        QCOMPARE(query(other, "DROP TABLE addresslist_item; VACUUM; SELECT 1;"), QStringLiteral("1"));
        quint32 pageSize = 0, pages = 0, otherPageSize = 0, otherPages = 0;
        QVERIFY(craftedjournal::pageLayout(diary, &pageSize, &pages));
        QVERIFY(craftedjournal::pageLayout(other, &otherPageSize, &otherPages));
        QCOMPARE(otherPageSize, pageSize);
        QVERIFY(writeFile(diary + "-journal", craftedjournal::restoring(readFile(other), pageSize)));
        const QByteArray before = readFile(diary);

        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Tabelle addresslist_item fehlt")), qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Geöffnet wurde deshalb die Datei allein")),
                 qPrintable(prompt.text(0)));
        QCOMPARE(readFile(diary), before);
        QCOMPARE(sideFilesOf(diary), QStringList());
        QSqlQuery rows(HNXDocument::database());
        QVERIFY(rows.exec(QStringLiteral("SELECT count(*) FROM entry")) && rows.next());
        QCOMPARE(rows.value(0).toInt(), 4);
    }

    void unsafeSideFileRefused_data()
    {
        QTest::addColumn<QString>("side"); // the name's ending
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("pipe as journal") << "-journal"
                                         << "pipe"
                                         << "Projekt.mf2-journal ist keine gewöhnliche Datei";
        QTest::newRow("pipe as log") << "-wal"
                                     << "pipe"
                                     << "Projekt.mf2-wal ist keine gewöhnliche Datei";
        QTest::newRow("link to /dev/zero as journal") << "-journal"
                                                      << "zero"
                                                      << "Projekt.mf2-journal ist keine gewöhnliche Datei";
        QTest::newRow("huge journal") << "-journal"
                                      << "huge"
                                      << "Projekt.mf2-journal ist zu groß für ein Journal dieser Datei";
    }

    // A side file that is no regular file, or larger than any journal of the diary, is never
    // read: the open is refused at once with the program's own words, and nothing changes.
    void unsafeSideFileRefused()
    {
        QFETCH(QString, side);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("unsafe-side-file"));
        const QString diary = makeDiary(folder, lettered(QStringLiteral("A")));
        const QString file = diary + side;
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        else
            QVERIFY(writeFile(file, QByteArray()) && QFile::resize(file, qint64(200) << 20));
        const QByteArray before = readFile(diary);
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);

        // A reader stuck on the pipe is let go after a while, so that a hang fails the test.
        PipeUnblocker unblocker({file}, hnxtest::hangGuard());
        bool report = true;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_document->open(diary, &report));
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!unblocker.unblockedReader());
        QVERIFY(!report);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QVERIFY2(prompt.text(0).contains(text), qPrintable(prompt.text(0)));
        QVERIFY2(!prompt.text(0).contains(QStringLiteral("is damaged")), qPrintable(prompt.text(0)));
        QCOMPARE(readFile(diary), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void journalNamingAnotherFile_data()
    {
        QTest::addColumn<QString>("beside"); // "diary" or "working copy": the file the journal lies beside
        QTest::addColumn<QString>("named");  // what the journal names
        for (const char *beside : {"diary", "working copy"}) {
            for (const char *named : {"file elsewhere", "file relative to the working folder", "the diary", "pipe"})
                QTest::newRow(qPrintable(QStringLiteral("beside the %1, naming %2").arg(beside, named)))
                    << beside << named;
        }
    }

    // A journal that names a super-journal asks SQLite, once it has played the journal back, to
    // delete the file named. This program writes no such journal: our own code reads the journal
    // before SQLite meets it, and SQLite never does. Beside the diary the open is refused and
    // nothing changes; beside the working copy of a crashed run, the copy is kept aside with the
    // journal, unplayed, and the diary opens as last saved. The file named stays as it was.
    void journalNamingAnotherFile()
    {
        QFETCH(QString, beside);
        QFETCH(QString, named);
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("super-journal"));
        const QString elsewhere = freshFolder(QStringLiteral("super-journal-elsewhere"));
        const QString diary = makeDiary(folder, lettered(QStringLiteral("A")));
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        QVERIFY(writeFile(victim, "Angebot, nicht gespeichert anderswo"));
        QString superJournal = victim;
        const QString workingFolder = QDir::currentPath();
        struct BackHome {
            QString folder;
            ~BackHome() { QDir::setCurrent(folder); }
        } backHome{workingFolder};
        if (named == QLatin1String("file relative to the working folder")) {
            QVERIFY(QDir::setCurrent(elsewhere));
            superJournal = QStringLiteral("Angebot.odt");
        } else if (named == QLatin1String("the diary")) {
            superJournal = diary;
        } else if (named == QLatin1String("pipe")) {
            superJournal = elsewhere + QStringLiteral("/pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(superJournal).constData(), 0600), 0);
        }
        const QString wc = HNXWorkingCopy::pathFor(diary);
        const QString carrier = beside == QLatin1String("diary") ? diary : wc;
        if (carrier == wc) {
            QVERIFY(QFile::copy(diary, wc));
            QCOMPARE(query(wc, "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"), QStringLiteral("1"));
            QVERIFY(
                writeFile(HNXLockFile::pathFor(diary),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));
        }
        QVERIFY(craftedjournal::writeBeside(carrier, superJournal));
        const QByteArray diaryBefore = readFile(diary), victimBefore = readFile(victim);
        const QByteArray carrierBefore = readFile(carrier), journalBefore = readFile(carrier + "-journal");
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);

        // A reader stuck on the pipe is let go after a while, so that a hang fails the test.
        PipeUnblocker unblocker({elsewhere + QStringLiteral("/pipe")}, 10000);
        bool report = true;
        const bool opened = m_document->open(diary, &report);
        QVERIFY(!unblocker.unblockedReader());
        QCOMPARE(readFile(victim), victimBefore);
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 named == QLatin1String("pipe") ? 2 : 1);
        QCOMPARE(prompt.messages().size(), 1);
        if (carrier == diary) {
            QVERIFY(!opened);
            QVERIFY(!report);
            QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Projekt.mf2-journal nennt eine weitere Datei")),
                     qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Die Dateien wurden nicht verändert.")),
                     qPrintable(prompt.text(0)));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
            QCOMPARE(readFile(diary + "-journal"), journalBefore);
        } else {
            QVERIFY(opened);
            const QStringList kept =
                QDir(folder).entryList({QStringLiteral("Projekt.Arbeitskopie-mit-Journal-*")}, QDir::Files, QDir::Name);
            QCOMPARE(kept.size(), 2);
            QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-journal"));
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), carrierBefore);
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(1)), journalBefore);
            QCOMPARE(prompt.title(0), QStringLiteral("Datei öffnen"));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Projekt.mf2.workingcopy-journal")),
                     qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(0).contains(folder + QLatin1Char('/') + kept.at(0)), qPrintable(prompt.text(0)));
            QSqlQuery rows(HNXDocument::database());
            QVERIFY(rows.exec(QStringLiteral("SELECT count(*) FROM meta WHERE key = 'unsaved'")) && rows.next());
            QCOMPARE(rows.value(0).toInt(), 0);
        }
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A journal that came beside the diary while it was open (another program, a sync client) is
    // not played into it by the save: the former diary and the journal are kept aside untouched,
    // the user is told where, and the new diary has nothing beside it.
    void sideFileAppearedBeforeSave()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("side-file-save"));
        const QString diary = makeDiary(folder, lettered(QStringLiteral("A")));
        QVERIFY(m_document->open(diary, nullptr));
        const QString other = makeTornDiary(freshFolder(QStringLiteral("side-file-save-other")), QStringLiteral("B"));
        QVERIFY(!other.isEmpty());
        QVERIFY(QFile::copy(other + QStringLiteral("-journal"), diary + QStringLiteral("-journal")));
        const QByteArray diaryBefore = readFile(diary), journal = readFile(diary + QStringLiteral("-journal"));
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));

        prompt.answer(QStringLiteral("Sie wird nicht angewendet"), QMessageBox::Ok);
        QCOMPARE(m_document->save(QString()), 0);
        const QStringList kept = QDir(folder).entryList({QStringLiteral("Projekt.Original-vor-Wiederherstellung-*")},
                                                        QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), diaryBefore);
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(1)), journal);
        QVERIFY2(prompt.text(0).contains(QDir::toNativeSeparators(folder + QLatin1Char('/') + kept.at(0))),
                 qPrintable(prompt.text(0)));
        QCOMPARE(sideFilesOf(diary), QStringList());
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        QCOMPARE(query(diary, QStringLiteral("SELECT count(*) FROM entry WHERE substr(progress, 1, 1) = 'A';")),
                 QStringLiteral("4"));
        QCOMPARE(readFile(diary + QStringLiteral(".bak")), diaryBefore);
    }

    // Where the pair cannot be kept aside (a folder nobody may write to), the diary is not
    // opened: the user is told why, and the diary, its journal and its folder stay as they were.
    void sideFileThatCannotBeKeptAside()
    {
        // The folder nobody may write to is a small file system mounted read-only, in the case's
        // own mount namespace (file modes do not stop root).
        if (!hnxtest::inOwnMountNamespace())
            return;
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("interrupted-readonly"));
        auto tmpfs = std::make_unique<TmpfsMount>(folder, QStringLiteral("8m"));
        QVERIFY2(tmpfs->isMounted(), qPrintable(tmpfs->error()));
        const QString diary = makeTornDiary(folder, QStringLiteral("A"));
        QVERIFY(!diary.isEmpty());
        const QString journal = diary + QStringLiteral("-journal");
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,bind,ro", folder}), 0);
        const QByteArray diaryBefore = readFile(diary), journalBefore = readFile(journal);
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        bool report = true;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_document->open(diary, &report));
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!report);
        QVERIFY(!m_document->isValid());
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        // The recovered state cannot be written beside the diary, so nothing is set aside either.
        QVERIFY2(prompt.text(0).contains(QStringLiteral("lässt sich nicht neben sie schreiben")),
                 qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Die Dateien wurden nicht verändert.")),
                 qPrintable(prompt.text(0)));
        QVERIFY(prompt.text(0).contains(QDir::toNativeSeparators(diary)));
        QCOMPARE(readFile(diary), diaryBefore);
        QCOMPARE(readFile(journal), journalBefore);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void onlySavedDiariesBecomeBackups_data()
    {
        QTest::addColumn<QString>("left"); // what lies under the save's in-flight name
        QTest::addColumn<QString>("when"); // found by the "open", or by a "save" after it
        for (const char *left :
             {"a line of text", "a damaged diary", "a second name of the diary elsewhere", "a diary of this user"})
            for (const char *when : {"open", "save"})
                QTest::addRow("%s, %s", left, when) << QString::fromLatin1(left) << QString::fromLatin1(when);
    }

    // Only a whole diary of this user under the save's in-flight name is the former diary of a
    // save that was cut off, and becomes the newest backup. Anything else there (a line of text,
    // a damaged diary, a second name of a file elsewhere) costs no backup: it is kept aside, the
    // user is told where, and it is never moved among the backups.
    void onlySavedDiariesBecomeBackups()
    {
        QFETCH(QString, left);
        QFETCH(QString, when);
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Datei öffnen"));
        prompt.tolerate(QStringLiteral("Dateifehler"));
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 3);
        const QString folder = freshFolder(QStringLiteral("inflight"));
        const QString elsewhere = freshFolder(QStringLiteral("inflight-elsewhere"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand','neu');"));
        for (int k = 0; k < 3; ++k)
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), "Backup " + QByteArray::number(k)));
        const QString inFlight = HNXSafeFile::keptPreviousPath(diary);
        auto plant = [&] {
            if (left == QLatin1String("a line of text")) {
                QVERIFY(writeFile(inFlight, "nur eine Zeile\n"));
            } else if (left == QLatin1String("a damaged diary")) {
                QVERIFY(QFile::copy(diary, inFlight));
                QVERIFY(QFile::resize(inFlight, QFileInfo(inFlight).size() / 2));
            } else if (left == QLatin1String("a second name of the diary elsewhere")) {
                const QString other = makeDiary(elsewhere, QStringLiteral("INSERT INTO meta VALUES('stand','fremd');"));
                QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(inFlight).constData()), 0);
            } else {
                QVERIFY(QFile::copy(diary, inFlight));
                QCOMPARE(query(inFlight, "UPDATE meta SET value = 'vorher' WHERE key = 'stand'; SELECT 1;"),
                         QStringLiteral("1"));
            }
        };
        const bool saved = left == QLatin1String("a diary of this user");
        if (when == QLatin1String("open"))
            plant();
        QByteArray planted = readFile(inFlight);
        QVERIFY(m_document->open(diary, nullptr));
        QByteArrayList expected{"Backup 0", "Backup 1", "Backup 2"};
        if (when == QLatin1String("save")) {
            plant();
            planted = readFile(inFlight);
            setMeta(QStringLiteral("stand"), QStringLiteral("neuer"));
            QCOMPARE(m_document->save(QString()), 0);
            QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neuer"));
            // The first save of an opening moves the backups up by design; the former diary is backup 0.
            expected = QByteArrayList{"<diary>", "Backup 0", "Backup 1"};
        }
        // A former diary the save left becomes the newest backup before the save's own.
        if (saved)
            expected.insert(when == QLatin1String("save") ? 1 : 0, planted);
        for (int k = 0; k < 3; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            if (expected.at(k) == "<diary>")
                QCOMPARE(metaValue(backup, QStringLiteral("stand")), QStringLiteral("neu"));
            else
                QCOMPARE(readFile(backup), expected.at(k));
        }
        QVERIFY(!QFileInfo::exists(inFlight));
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.text(i);
        const QStringList kept = QDir(folder).entryList({QStringLiteral("*unerwartete-Datei*")}, QDir::Files);
        if (saved) {
            QVERIFY(kept.isEmpty());
            return;
        }
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(folder + QLatin1Char('/') + kept.first()), planted);
        QVERIFY2(told.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("beiseitegelegt als\n") + folder + QLatin1Char('/') + kept.first()),
                 qPrintable(told.join(QLatin1Char('\n'))));
    }

    void anotherUsersFilesAmongTheBackups_data()
    {
        QTest::addColumn<QStringList>("theirs"); // the names under which another user's file lies
        QTest::newRow("the in-flight name") << QStringList{"Projekt.mf2.mfsave-backup"};
        QTest::newRow("backup 0") << QStringList{"Projekt.mf2.bak"};
        QTest::newRow("backup 1") << QStringList{"Projekt.mf2.01.bak"};
        QTest::newRow("the in-flight name and every backup name")
            << QStringList{"Projekt.mf2.mfsave-backup", "Projekt.mf2.bak", "Projekt.mf2.01.bak", "Projekt.mf2.02.bak"};
    }

    // Two users on a sticky folder, where neither may move or remove the other's files. The user
    // opens the diary and saves it three times (three backups kept) while another user's files lie
    // under the save's in-flight name and backup names: those files are never moved or changed and
    // are named, they cost the user no backup (with one under the in-flight name or backup 0 no
    // backup is made and every one stays; past one under backup 1 the chain stops there and backup
    // 2 stays), and every save goes through.
    void anotherUsersFilesAmongTheBackups()
    {
        QFETCH(QStringList, theirs);
        if (!secondUserAvailable())
            return;
        const uid_t user = 65534;
        QTemporaryDir shared(QDir::tempPath() + QStringLiteral("/merkfolio-sticky-XXXXXX"));
        QVERIFY(shared.isValid());
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QString home = shared.filePath(QStringLiteral("home"));
        const QString settings = home + QStringLiteral("/.config/Velquist - Software/Merkfolio.conf");
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QVERIFY(writeFile(settings, "[file]\nNumberOfBackups=3\n"));
        for (const QString &mine :
             {home, home + QStringLiteral("/.config"), QFileInfo(settings).absolutePath(), settings})
            QCOMPARE(::chown(QFile::encodeName(mine).constData(), user, user), 0);
        QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");

        const QString diary = makeDiary(shared.path());
        QCOMPARE(::chown(QFile::encodeName(diary).constData(), user, user), 0);
        QMap<QString, QByteArray> expected; // name: what it holds at the end; "<saved>": a state of the diary
        for (int k = 0; k < 3; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            if (theirs.contains(QFileInfo(backup).fileName()))
                continue;
            QVERIFY(writeFile(backup, "Backup " + QByteArray::number(k)));
            QCOMPARE(::chown(QFile::encodeName(backup).constData(), user, user), 0);
            expected[QFileInfo(backup).fileName()] = "Backup " + QByteArray::number(k);
        }
        QMap<QString, quint64> planted;
        for (const QString &name : theirs) {
            const QString file = shared.filePath(name);
            QVERIFY(writeFile(file, "gehört einem anderen: " + name.toUtf8()));
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
            expected[name] = "gehört einem anderen: " + name.toUtf8();
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(file).constData(), &st), 0);
            planted[name] = quint64(st.st_ino);
        }
        // Past another's file under backup 1 the chain stops: backup 0 takes each save's former
        // diary, and backup 2 stays.
        if (theirs == QStringList{QStringLiteral("Projekt.mf2.01.bak")})
            expected[QStringLiteral("Projekt.mf2.bak")] = "<saved>";

        QString told;
        const RouteRun opened = runRoute(QStringLiteral("openclose"), diary, true, home);
        QCOMPARE(opened.out, QByteArray("result 1"));
        told += opened.boxes;
        for (int save = 0; save < 3; ++save) {
            const RouteRun saved = runRoute(QStringLiteral("saveonce"), diary, true, home);
            QVERIFY2(saved.out == "result 0", qPrintable(saved.out + '\n' + saved.boxes));
            told += saved.boxes;
        }
        QCOMPARE(metaValue(diary, QStringLiteral("counter")), QStringLiteral("1"));
        QStringList names =
            QDir(shared.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("home"));
        QStringList expectedNames = expected.keys() + QStringList{QStringLiteral("Projekt.mf2")};
        expectedNames.sort();
        QCOMPARE(names, expectedNames);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (it.value() == "<saved>")
                QCOMPARE(metaValue(shared.filePath(it.key()), QStringLiteral("counter")), QStringLiteral("1"));
            else
                QCOMPARE(readFile(shared.filePath(it.key())), it.value());
        }
        for (auto it = planted.cbegin(); it != planted.cend(); ++it) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(shared.filePath(it.key())).constData(), &st), 0);
            QCOMPARE(quint64(st.st_ino), it.value());
        }
        // The file that stopped the backups is named (those past it were never reached).
        QVERIFY2(told.contains(QLatin1Char('\n') + shared.filePath(theirs.first()) + QLatin1Char('\n')),
                 qPrintable(told));
        // Where the chain stops past backup 0, the state backup 0 held makes room at each save,
        // and the box says so.
        const QString dropped = QStringLiteral("Der Stand, den die Backup-Datei\n%1\nenthielt, wurde gelöscht")
                                    .arg(HNXDiaryWriter::backupPath(diary, 0));
        QCOMPARE(told.count(dropped), theirs == QStringList{QStringLiteral("Projekt.mf2.01.bak")} ? 3 : 0);
    }

private:
    // A folder every user may write (0777), or may only add to (1777, where no user may move
    // another's file), with a home folder for the user 65534 in it; the diary in it is that user's.
    struct SharedFolder {
        std::unique_ptr<QTemporaryDir> dir;
        QString home;
        QString diary;
    };
    SharedFolder sharedFolderOfTwo(mode_t mode)
    {
        SharedFolder shared;
        shared.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/merkfolio-shared-XXXXXX"));
        if (!shared.dir->isValid() || ::chmod(QFile::encodeName(shared.dir->path()).constData(), mode) != 0)
            return {};
        shared.home = shared.dir->filePath(QStringLiteral("home"));
        const QString settings = shared.home + QStringLiteral("/.config/Velquist - Software/Merkfolio.conf");
        if (!QDir().mkpath(QFileInfo(settings).absolutePath()) || !writeFile(settings, "[file]\nNumberOfBackups=3\n"))
            return {};
        for (const QString &mine :
             {shared.home, shared.home + QStringLiteral("/.config"), QFileInfo(settings).absolutePath(), settings})
            if (::chown(QFile::encodeName(mine).constData(), 65534, 65534) != 0)
                return {};
        shared.diary = makeDiary(shared.dir->path());
        if (::chown(QFile::encodeName(shared.diary).constData(), 65534, 65534) != 0)
            return {};
        return shared;
    }

private slots:
    void anotherUsersFileUnderATarget_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        const QList<QPair<const char *, const char *>> routes{{"saveas", "Neu.mf2"},
                                                              {"successor", "Folge.mf2"},
                                                              {"companylist", "Firmen.csv"},
                                                              {"masterdata", "Projekt.mdd"}};
        for (const auto &route : routes)
            for (int mode : {0777, 01777})
                QTest::addRow("%s, %o", route.first, mode) << route.first << route.second << mode;
    }

    // Two users of one folder: the user chooses (or the master-data file has) a name under which
    // another user's file lies. That file is never replaced nor moved: it stays as it was under its
    // name, and the box names it and its owner, in a folder where anyone may rename it as well as
    // in one where no one may.
    void anotherUsersFileUnderATarget()
    {
        QFETCH(QString, route);
        QFETCH(QString, name);
        QFETCH(int, mode);
        if (!secondUserAvailable())
            return;
        QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");
        const SharedFolder shared = sharedFolderOfTwo(mode_t(mode));
        QVERIFY(!shared.diary.isEmpty());
        const QString theirs = shared.dir->filePath(name);
        const QByteArray content = "gehört einem anderen";
        QVERIFY(writeFile(theirs, content));
        QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0644), 0);
        struct stat planted;
        QCOMPARE(::lstat(QFile::encodeName(theirs).constData(), &planted), 0);

        const RouteRun run = route == QLatin1String("saveas")
                                 ? runRoute(route, theirs, true, shared.home)
                                 : runRoute(route, shared.diary, true, shared.home, {theirs});
        QVERIFY2(run.ended, qPrintable(run.boxes));
        // Their file is still theirs, whole, under its name, and nothing was kept aside.
        struct stat now;
        QCOMPARE(::lstat(QFile::encodeName(theirs).constData(), &now), 0);
        QCOMPARE(now.st_ino, planted.st_ino);
        QCOMPARE(readFile(theirs), content);
        QCOMPARE(now.st_uid, ::geteuid());
        QCOMPARE(QDir(shared.dir->path()).entryList({QStringLiteral("*-kept")}), QStringList());
        // The box says whose file it is.
        QVERIFY2(run.boxes.contains(QStringLiteral("Die Datei\n%1\ngehört dem Benutzer").arg(theirs)),
                 qPrintable(run.boxes));
    }

    void saveAsAndSuccessorNameWhatIsInTheWay_data()
    {
        QTest::addColumn<QString>("route");   // "saveas" or "successor", onto target
        QTest::addColumn<QString>("target");  // the name chosen in the folder
        QTest::addColumn<QString>("planted"); // another user's file there
        QTest::addColumn<QString>("holder");  // the store helper's mode that holds it for his run, or ""
        QTest::addColumn<QString>("told");    // %1 the planted file, %2 its owner
        const QString heldLock = QStringLiteral("Die Sperrdatei\n%1\ngehört dem Benutzer %2.");
        const QString heldCopy = QStringLiteral("Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie\n"
                                                "%1\n(eine Datei des Benutzers %2) hält ein laufendes Merkfolio "
                                                "gesperrt.");
        for (const char *route : {"saveas", "successor"}) {
            QTest::addRow("%s beside another user's lock file his run holds", route)
                << route << "Neu.mf2" << "Neu.udf" << "lockofd" << heldLock;
            QTest::addRow("%s beside another user's working copy his run holds", route)
                << route << "Neu.mf2" << "Neu.mf2.workingcopy" << "hold" << heldCopy;
        }
        QTest::newRow("successor beside another user's lock file nobody holds")
            << "successor" << "Neu.mf2" << "Neu.udf" << ""
            << "Die Sperrdatei\n%1\ngehört dem Benutzer %2 und lässt sich von Ihnen weder übernehmen noch entfernen.";
        QTest::newRow("successor onto another user's lock file")
            << "successor" << "Neu.udf" << "Neu.udf" << ""
            << "Die Datei\n%1\ngehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch ersetzt.";
        QTest::newRow("save as onto another user's lock file")
            << "saveas" << "Neu.udf" << "Neu.udf" << ""
            << "Die Datei\n%1\nkann unter diesem Namen nicht gespeichert werden: Dateien mit der Endung \".udf\" sind "
               "die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio kennzeichnet. Wählen Sie einen anderen "
               "Namen. Unter dem Namen liegt eine Datei des Benutzers %2.";
    }

    // Save as and the successor, in a folder anyone may write, onto or beside another user's lock
    // file or working copy (his run holding it, or none): nothing of his changes, and the box says
    // what lies there and whose it is (and who holds it, as far as the lock file tells).
    void saveAsAndSuccessorNameWhatIsInTheWay()
    {
        QFETCH(QString, route);
        QFETCH(QString, target);
        QFETCH(QString, planted);
        QFETCH(QString, holder);
        QFETCH(QString, told);
        if (!secondUserAvailable())
            return;
        QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");
        const SharedFolder shared = sharedFolderOfTwo(0777);
        QVERIFY(!shared.diary.isEmpty());
        const QString his = shared.dir->filePath(planted);
        if (planted.endsWith(QLatin1String(".workingcopy")))
            QCOMPARE(build(his, {}, QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT);")), QString());
        else
            QVERIFY(writeFile(his, "eva\nbaubuero\n01.02.24\n09:10\n"));
        QCOMPARE(::chmod(QFile::encodeName(his).constData(), 0644), 0);
        std::unique_ptr<SecondInstance> holding;
        if (!holder.isEmpty()) {
            holding = std::make_unique<SecondInstance>(holder, his);
            QVERIFY(holding->firstLine() == "locked" || holding->firstLine() == "held");
        }
        struct stat before = {};
        QCOMPARE(::lstat(QFile::encodeName(his).constData(), &before), 0);
        const QString chosen = shared.dir->filePath(target);
        const RouteRun run = route == QLatin1String("saveas")
                                 ? runRoute(route, chosen, true, shared.home)
                                 : runRoute(route, shared.diary, true, shared.home, {chosen});
        QVERIFY2(run.ended, qPrintable(run.boxes));
        QVERIFY2(run.out != "result 0", qPrintable(run.boxes));
        QVERIFY2(run.boxes.contains(told.arg(his, HNXLockFile::ownerName(::geteuid()))), qPrintable(run.boxes));
        struct stat after = {};
        QCOMPARE(::lstat(QFile::encodeName(his).constData(), &after), 0);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(after.st_uid, before.st_uid);
        if (planted != target)
            QVERIFY(!QFileInfo::exists(chosen));
        QCOMPARE(QDir(shared.dir->path()).entryList({QStringLiteral("*-kept")}), QStringList());
    }

    void anotherUsersLockFileStaysHis_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("lockMode");
        for (int folder : {01777, 0777})
            for (int lock : {0666, 0644})
                QTest::addRow("folder %o, lock file %o", folder, lock) << folder << lock;
    }

    // Another user's file under the lock name of the user's diary, which no running instance
    // holds (his left from a run that ended, in his folder that anyone may write, sticky or not):
    // it is neither written nor removed, also where the folder or the file's mode would allow it.
    // The diary opens to be read, the box says whose file is in the way, a save under its name is
    // refused naming him, and a save as elsewhere goes through.
    void anotherUsersLockFileStaysHis()
    {
        QFETCH(int, folderMode);
        QFETCH(int, lockMode);
        if (!secondUserAvailable())
            return;
        QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");
        const SharedFolder shared = sharedFolderOfTwo(mode_t(folderMode));
        QVERIFY(!shared.diary.isEmpty());
        const QString lockFile = HNXLockFile::pathFor(shared.diary);
        const QByteArray lines = "eva\nbaubuero\n01.02.24\n09:10\n";
        QVERIFY(writeFile(lockFile, lines));
        QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), mode_t(lockMode)), 0);
        struct stat planted = {};
        QCOMPARE(::lstat(QFile::encodeName(lockFile).constData(), &planted), 0);
        const QByteArray diaryBefore = readFile(shared.diary);
        const QString copy = shared.home + QStringLiteral("/Kopie.mf2");

        const RouteRun run = runRoute(QStringLiteral("saveandsaveas"), shared.diary, true, shared.home, {copy});
        QVERIFY2(run.ended, qPrintable(run.boxes));
        QCOMPARE(run.out, QByteArray("save 1\nsaveas 0"));
        const QString owner = HNXLockFile::ownerName(::geteuid());
        QVERIFY2(run.boxes.contains(QStringLiteral("box: Datei-Warnung\nUnter dem Namen der Sperrdatei\n%1\nliegt eine "
                                                   "Datei des Benutzers %2.")
                                        .arg(lockFile, owner)),
                 qPrintable(run.boxes));
        QVERIFY2(run.boxes.contains(QStringLiteral("box: Speicher-Fehler\nSie können die Datei %1 nicht unter ihrem "
                                                   "Namen speichern: Unter dem Namen ihrer Sperrdatei\n%2\nliegt eine "
                                                   "Datei des Benutzers %3")
                                        .arg(shared.diary, lockFile, owner)),
                 qPrintable(run.boxes));
        // His file is as it was: its lines, its name, its owner and mode.
        struct stat now = {};
        QCOMPARE(::lstat(QFile::encodeName(lockFile).constData(), &now), 0);
        QCOMPARE(readFile(lockFile), lines);
        QCOMPARE(quint64(now.st_ino), quint64(planted.st_ino));
        QCOMPARE(now.st_uid, planted.st_uid);
        QCOMPARE(now.st_mode, planted.st_mode);
        QCOMPARE(readFile(shared.diary), diaryBefore);
        // The work went into the copy, which the user holds no more.
        QCOMPARE(metaValue(copy, QStringLiteral("marker")), QStringLiteral("vom Leser"));
        QVERIFY(!QFileInfo::exists(HNXLockFile::pathFor(copy)));
    }

    // The words for what is really in the way: a diary the user may not read is named as that
    // (not as held by someone), and a save as whose only obstacle is another user's journal under
    // the new file's name names that journal (not the new file, which does not exist). A file of
    // the user's own that they may not open, under the name a save as chooses, is named as that
    // too; another user's folder, link or pipe under the diary's lock name, and what he left
    // under the name of its working copy, are named by what they are and whose.
    void whatIsInTheWayIsNamed_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("told"); // %1 the name in the way, %2 its owner, %3 the diary
        QTest::newRow("a diary the user may not read") << "unreadable" << 01777 << QString();
        QTest::newRow("save as beside another user's journal") << "journal" << 01777 << QString();
        QTest::newRow("save as onto the user's own file they may not open")
            << "own target" << 01777
            << "box: Dateifehler\nDie Datei\n%1\ngehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen "
               "nicht, sie zu öffnen.";
        QTest::newRow("company list onto the user's own file they may not open")
            << "own export target" << 01777
            << "Die Datei\n%1\ngehört Ihnen, aber Ihre Zugriffsrechte auf sie erlauben Ihnen nicht, sie zu öffnen.";
        const QList<QPair<const char *, const char *>> kinds{
            {"folder", "ein Ordner"}, {"link", "eine Verknüpfung"}, {"fifo", "eine Pipe"}};
        for (const auto &kind : kinds)
            QTest::addRow("another user's %s under the lock name", kind.first)
                << QStringLiteral("lock name: %1").arg(QLatin1String(kind.first)) << 01777
                << QStringLiteral("Unter dem Namen ihrer Sperrdatei\n%1\nliegt ") + QString::fromUtf8(kind.second) +
                       QStringLiteral(" des Benutzers %2 und keine Sperrdatei.");
        for (const auto &kind : kinds)
            QTest::addRow("another user's %s under the working copy's name", kind.first)
                << QStringLiteral("working copy name: %1").arg(QLatin1String(kind.first)) << 01777
                << QStringLiteral(
                       "Die Datei\n%3\nwird nicht geöffnet: Unter dem Namen ihrer Arbeitskopie\n%1\nliegt ") +
                       QString::fromUtf8(kind.second) + QStringLiteral(" des Benutzers %2.");
        QTest::newRow("another user's file under the working copy's name")
            << "working copy name: file" << 01777
            << "Unter dem Namen ihrer Arbeitskopie\n%1\nliegt eine Datei des Benutzers %2.";
        QTest::newRow("another user's file under the working copy's name, kept aside")
            << "working copy name: file" << 0777
            << "Neben der Datei\n%3\nlag unter dem Namen einer Arbeitskopie eine Datei des Benutzers %2.";
    }

    void whatIsInTheWayIsNamed()
    {
        QFETCH(QString, situation);
        QFETCH(int, folderMode);
        QFETCH(QString, told);
        if (!secondUserAvailable())
            return;
        QVERIFY2(!helperForAnyUser().isEmpty(), "the helper could not be copied where another user can run it");
        const SharedFolder shared = sharedFolderOfTwo(mode_t(folderMode));
        QVERIFY(!shared.diary.isEmpty());
        if (!told.isEmpty()) {
            // What lies in the way is this user's (root's) in the shared folder, or the other
            // user's own file he may not open; it stays as it was.
            const bool ownTarget = situation.startsWith(QLatin1String("own"));
            const bool saveAs = situation == QLatin1String("own target");
            QString inTheWay = shared.dir->filePath(saveAs ? QStringLiteral("Neu.mf2") : QStringLiteral("Firmen.csv"));
            const QString kind = situation.section(QStringLiteral(": "), 1);
            if (situation.startsWith(QLatin1String("lock name")))
                inTheWay = HNXLockFile::pathFor(shared.diary);
            else if (situation.startsWith(QLatin1String("working copy name")))
                inTheWay = HNXWorkingCopy::pathFor(shared.diary);
            if (kind == QLatin1String("file") || ownTarget)
                QVERIFY(writeFile(inTheWay, "im Weg"));
            else
                QVERIFY(makeOddFile(inTheWay, kind, shared.dir->filePath(QStringLiteral("anderswo"))));
            if (ownTarget) {
                QCOMPARE(::chown(QFile::encodeName(inTheWay).constData(), 65534, 65534), 0);
                QCOMPARE(::chmod(QFile::encodeName(inTheWay).constData(), 0), 0);
            }
            struct stat planted = {};
            QCOMPARE(::lstat(QFile::encodeName(inTheWay).constData(), &planted), 0);
            const RouteRun run =
                saveAs      ? runRoute(QStringLiteral("saveas"), inTheWay, true, shared.home)
                : ownTarget ? runRoute(QStringLiteral("companylist"), shared.diary, true, shared.home, {inTheWay})
                            : runRoute(QStringLiteral("openclose"), shared.diary, true, shared.home);
            QVERIFY2(run.ended, qPrintable(run.boxes));
            // Only what lay in a folder anyone may write could be kept aside; the diary opens then.
            const bool keptAside = folderMode == 0777;
            QCOMPARE(run.out, QByteArray(saveAs ? "result 2" : keptAside ? "result 1" : "result 0"));
            QVERIFY2(!run.boxes.contains(QStringLiteral("in Gebrauch")), qPrintable(run.boxes));
            const QString words = QString(told)
                                      .replace(QStringLiteral("%1"), inTheWay)
                                      .replace(QStringLiteral("%2"), HNXLockFile::ownerName(planted.st_uid))
                                      .replace(QStringLiteral("%3"), shared.diary);
            QVERIFY2(run.boxes.contains(words), qPrintable(words + QStringLiteral("\n---\n") + run.boxes));
            QVERIFY2(!run.boxes.contains(QStringLiteral("da sie in Bearbeitung ist")), qPrintable(run.boxes));
            QVERIFY2(!run.boxes.contains(QStringLiteral("Umbenennen")), qPrintable(run.boxes));
            if (keptAside)
                return;
            struct stat now = {};
            QCOMPARE(::lstat(QFile::encodeName(inTheWay).constData(), &now), 0);
            QCOMPARE(quint64(now.st_ino), quint64(planted.st_ino));
            QCOMPARE(now.st_mode, planted.st_mode);
            QCOMPARE(now.st_uid, planted.st_uid);
            return;
        }
        if (situation == QLatin1String("unreadable")) {
            QCOMPARE(::chmod(QFile::encodeName(shared.diary).constData(), 0), 0);
            const RouteRun run = runRoute(QStringLiteral("openclose"), shared.diary, true, shared.home);
            QVERIFY2(run.ended, qPrintable(run.boxes));
            QCOMPARE(run.out, QByteArray("result 0"));
            QVERIFY2(run.boxes.contains(QStringLiteral("Die Datei\n%1\nkann nicht geöffnet werden: Sie haben kein "
                                                       "Recht, sie zu lesen.")
                                            .arg(shared.diary)),
                     qPrintable(run.boxes));
            QVERIFY2(!run.boxes.contains(QStringLiteral("in Bearbeitung")), qPrintable(run.boxes));
            return;
        }
        const QString target = shared.dir->filePath(QStringLiteral("Neu.mf2"));
        const QString journal = target + QStringLiteral("-journal");
        const QByteArray content = QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, 'j');
        QVERIFY(writeFile(journal, content));
        QCOMPARE(::chmod(QFile::encodeName(journal).constData(), 0644), 0);
        const RouteRun run = runRoute(QStringLiteral("saveas"), target, true, shared.home);
        QVERIFY2(run.ended, qPrintable(run.boxes));
        QCOMPARE(run.out, QByteArray("result 2"));
        QCOMPARE(readFile(journal), content);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY2(run.boxes.contains(QStringLiteral("Die Datei\n%1\nkann nicht angelegt werden: Unter dem Namen\n%2\n")
                                        .arg(target, journal)),
                 qPrintable(run.boxes));
    }

    // The master-data file shares its lock with the diary of its name: while another program
    // instance has that diary open, the file is that instance's to write; it stays as it was,
    // nothing is left beside it, and the box says who holds it.
    void masterDataFileOfAHeldDiary()
    {
        const QString folder = freshFolder(QStringLiteral("mdd-held"));
        const QString diary = makeDiary(folder);
        const QString other = makeDiary(folder, QString(), QStringLiteral("Anderes.mf2"));
        const QString target = folder + QStringLiteral("/Projekt.mdd");
        QVERIFY(writeFile(target, "alt"));
        SecondInstance holder(QStringLiteral("openhold"), diary);
        QCOMPARE(holder.firstLine(), QByteArray("opened"));
        const RouteRun run = runRoute(QStringLiteral("masterdata"), other, false, QString(), {target});
        QVERIFY2(run.ended, qPrintable(run.boxes));
        QCOMPARE(run.out, QByteArray("result 0"));
        QVERIFY2(run.boxes.contains(QStringLiteral("da sie in Bearbeitung ist von\nUser: %1\nComputer: %2\n")
                                        .arg(HNXLockFile::userLine(), HNXLockFile::computerLine())),
                 qPrintable(run.boxes));
        QCOMPARE(readFile(target), QByteArray("alt"));
        QCOMPARE(filesIn(folder).filter(QStringLiteral("mdd")), QStringList{QStringLiteral("Projekt.mdd")});
    }

    void leftoversOfOtherSavesTidied_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("when");     // found by the "open" of a diary in that folder, or its "save"
        QTest::addColumn<bool>("copyRemoved"); // the half-written copy beside "Neu.mf2"
        QTest::addColumn<bool>("lockRemoved"); // the lock file "Neu.udf"
        const QList<std::tuple<const char *, bool, bool>> situations{
            {"a save as cut off before its file came", true, true},
            {"the lock file names another user", true, false},
            {"the file of the lock file is there", true, false},
            {"another instance holds that file", false, false},
            {"a second name under the copy's name", false, true}};
        for (const auto &situation : situations)
            for (const char *when : {"open", "save"})
                QTest::addRow("%s, %s", std::get<0>(situation), when)
                    << QString::fromLatin1(std::get<0>(situation)) << QString::fromLatin1(when)
                    << std::get<1>(situation) << std::get<2>(situation);
    }

    // A save as that was cut off (a killed program) leaves its half-written copy and the lock
    // file it took for its target in the folder. The next open or save of a diary in that folder
    // tidies both when they are the user's own regular files: the copy as the killed process's
    // record proves it its own, the lock file when it names this user on this computer, nobody
    // holds it and no file of its diary lies beside it. Anything else stays as it is: a running
    // instance's copy (which no record of a gone process proves), a second name of a file.
    void leftoversOfOtherSavesTidied()
    {
        QFETCH(QString, situation);
        QFETCH(QString, when);
        QFETCH(bool, copyRemoved);
        QFETCH(bool, lockRemoved);
        ScriptedPrompt prompt;
        const OwnTemporaryFolder temporary;
        const QString folder = freshFolder(QStringLiteral("othersaves"));
        const QString elsewhere = freshFolder(QStringLiteral("othersaves-elsewhere"));
        const QString diary = makeDiary(folder);
        const QString target = folder + QStringLiteral("/Neu.mf2");
        QString copy = target + QStringLiteral(".mfsave-Xy12Ab");
        const QString lock = HNXLockFile::pathFor(target);
        std::unique_ptr<SecondInstance> holder;
        if (situation.startsWith(QLatin1String("the file of")) ||
            situation.startsWith(QLatin1String("another instance")))
            makeDiary(folder, QString(), QStringLiteral("Neu.mf2"));
        if (situation.startsWith(QLatin1String("another instance"))) {
            holder = std::make_unique<SecondInstance>(QStringLiteral("openhold"), target);
            QCOMPARE(holder->firstLine(), QByteArray("opened"));
        } else {
            const QByteArray who = situation.contains(QLatin1String("another user"))
                                       ? QByteArray("eva\nbaubuero\n")
                                       : (HNXLockFile::userLine() + '\n' + HNXLockFile::computerLine() + '\n').toUtf8();
            QVERIFY(writeFile(lock, who + "01.02.24\n09:10\n"));
        }
        auto plant = [&] {
            if (situation.startsWith(QLatin1String("a second name"))) {
                QVERIFY(writeFile(elsewhere + QStringLiteral("/Angebot.odt"), "Angebot"));
                QCOMPARE(::link(QFile::encodeName(elsewhere + QStringLiteral("/Angebot.odt")).constData(),
                                QFile::encodeName(copy).constData()),
                         0);
            } else if (copyRemoved) {
                copy = killedStagedCopy(target);
                QVERIFY(!copy.isEmpty());
            } else {
                QVERIFY(writeFile(copy, QByteArray(100000, 'h')));
            }
        };
        if (when == QLatin1String("open"))
            plant();
        QVERIFY(m_document->open(diary, nullptr));
        if (when == QLatin1String("save")) {
            plant();
            setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
            QCOMPARE(m_document->save(QString()), 0);
        }
        QCOMPARE(QFileInfo::exists(copy), !copyRemoved);
        QCOMPARE(QFileInfo::exists(lock), !lockRemoved);
        if (!copyRemoved && situation.startsWith(QLatin1String("a second name")))
            QCOMPARE(readFile(elsewhere + QStringLiteral("/Angebot.odt")), QByteArray("Angebot"));
        QVERIFY(QFileInfo::exists(diary) && QFileInfo::exists(HNXLockFile::pathFor(diary)));
        QCOMPARE(prompt.messages().size(), 0);
    }

    void nameNearTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        // What a diary needs made for it: its save's in-flight name beside it (14 bytes more) and
        // its working copy's journal in the private folder (20 more), within 255 bytes a name.
        QTest::newRow("230 bytes") << QString(226, QLatin1Char('B')) + QStringLiteral(".mf2") << true;
        QTest::newRow("235 bytes, the longest that fits") << QString(231, QLatin1Char('B')) + QStringLiteral(".mf2")
                                                         << true;
        QTest::newRow("235 bytes with umlauts") << QString(115, QChar(0xe4)) + QStringLiteral("B.mf2") << true;
        QTest::newRow("236 bytes") << QString(232, QLatin1Char('B')) + QStringLiteral(".mf2") << false;
        QTest::newRow("251 bytes") << QString(247, QLatin1Char('B')) + QStringLiteral(".mf2") << false;
    }

    // A diary whose name is near the file system's limit opens, is saved with its backups and
    // closes where the names made for it fit; a longer one is refused before anything is made,
    // with words that say the name is too long, and so is a save as under such a name.
    void nameNearTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 12);
        const auto backups = qScopeGuard([] { QSettings().remove(QStringLiteral("file/NumberOfBackups")); });
        const QString folder = freshFolder(QStringLiteral("long"));
        const QString diary = makeDiary(folder, QString(), name);
        QVERIFY(!diary.isEmpty() && QFileInfo::exists(diary));
        const QString tooLong = QStringLiteral("Der Name der Datei\n%1\nist zu lang:").arg(diary);
        ScriptedPrompt prompt;
        if (!opens) {
            prompt.answer(tooLong, QMessageBox::Ok);
            QVERIFY(!m_document->open(diary, nullptr));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("dieser hat %1.").arg(QFile::encodeName(name).size())),
                     qPrintable(prompt.text(0)));
            QCOMPARE(filesIn(folder), QStringList{name});
            // Nor does a save as make one under such a name.
            const QString other = makeDiary(freshFolder(QStringLiteral("long-other")));
            QVERIFY(m_document->open(other, nullptr));
            const QString target = folder + QStringLiteral("/Neu") + name.mid(3);
            prompt.answer(QStringLiteral("Der Name der Datei\n%1\nist zu lang:").arg(target), QMessageBox::Ok);
            QCOMPARE(m_document->save(target), 1);
            QVERIFY(!QFileInfo::exists(target));
            QVERIFY(m_document->close());
            return;
        }
        QVERIFY(m_document->open(diary, nullptr));
        setMeta(QStringLiteral("stand"), QStringLiteral("gespeichert"));
        QCOMPARE(m_document->save(QString()), 0);
        setMeta(QStringLiteral("stand"), QStringLiteral("zweimal"));
        QCOMPARE(m_document->save(QString()), 0);
        QVERIFY(m_document->close());
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("zweimal"));
        QCOMPARE(metaValue(HNXDiaryWriter::backupPath(diary, 0), QStringLiteral("stand")), QStringLiteral("gespeichert"));
        QCOMPARE(prompt.messages().size(), 0);
        QStringList expected{name, QFileInfo(HNXDiaryWriter::backupPath(diary, 0)).fileName()};
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
    }

    // A former diary whose diary is gone is the only copy of its work: no clean-up removes it,
    // whatever the backup count.
    void formerDiaryWithoutDiaryIsKept()
    {
        const QString folder = freshFolder(QStringLiteral("orphan"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand','vorher');"));
        const QString previous = diary + QStringLiteral(".mfsave-backup");
        QVERIFY(QFile::rename(diary, previous));
        HNXDiaryWriter::recoverInterruptedSave(diary, 0);
        QCOMPARE(metaValue(previous, QStringLiteral("stand")), QStringLiteral("vorher"));
        HNXDiaryWriter::recoverInterruptedSave(diary, 5);
        QCOMPARE(metaValue(previous, QStringLiteral("stand")), QStringLiteral("vorher"));
        QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(diary, 0)));
    }

    // The closed state around a save: views drop their models on documentClosed and fetch new
    // ones on documentOpened; the settings backup goes through the main window; released
    // attachment files go; edits still held in a model are saved.
    void saveSignalsAndEffects()
    {
        ScriptedPrompt prompt;
        RecordingShell shell;
        ShellGuard guard(&shell);
        const QString folder = freshFolder(QStringLiteral("signals"));
        const QString diary = makeDiary(folder);
        const QString attachment = folder + QStringLiteral("/Plan_0001.pdf");
        QVERIFY(writeFile(attachment, "%PDF"));
        QVERIFY(m_document->open(diary, nullptr));
        m_document->removeFileOnSave(attachment);
        QVERIFY(m_document->modelHnx()->setValue(0, QStringLiteral("name"), QStringLiteral("Rathaus Nord")));
        g_documentModified = true;

        QStringList order;
        QObject view; // receives the signals for as long as this test runs
        connect(m_document.get(), &HNXDocument::documentClosed, &view, [&](HNXDocument *d) {
            order << QStringLiteral("closed");
            QVERIFY(d->isValid() == false || order.size() == 1);
        });
        connect(m_document.get(), &HNXDocument::documentOpened, &view, [&](HNXDocument *d) {
            order << QStringLiteral("opened");
            QVERIFY(d->isValid() && d->modelMeta() != nullptr);
        });
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(order, (QStringList{"closed", "opened"}));
        QVERIFY(m_document->isSaved() && m_document->isValid());
        QVERIFY(!g_documentModified);
        QVERIFY(!QFileInfo::exists(attachment));
        QCOMPARE(query(diary, "SELECT name FROM hnx;"), QStringLiteral("Rathaus Nord"));
        QCOMPARE(shell.settingsFiles.size(), 1);
        QVERIFY(shell.settingsFiles.at(0).endsWith(QStringLiteral("/MFO-Settings.01.sxf")));
        QCOMPARE(prompt.messages().size(), 0);
        // Another program instance finds the saved diary in use right away, before any edit.
        QVERIFY(heldForRoutes(diary));
        SecondInstance other(QStringLiteral("openhold"), diary);
        QCOMPARE(other.firstLine(), QByteArray("failed"));
    }

    void compactionOffer_data()
    {
        QTest::addColumn<int>("answer"); // 0 compact, 1 cancel
        QTest::addColumn<bool>("tick");
        QTest::newRow("compact") << 0 << false;
        QTest::newRow("cancel, do not ask again") << 1 << true;
    }

    // Five deleted pictures bring the offer to compact once; the counts start again whatever
    // the answer; a ticked box stops the offer for good.
    void compactionOffer()
    {
        QFETCH(int, answer);
        QFETCH(bool, tick);
        RecordingShell shell;
        ShellGuard guard(&shell);
        QList<HNXMessageRequest> asked;
        HNXPrompt::setMessageHandler([&](const HNXMessageRequest &r) {
            asked << r;
            if (r.checkBoxChecked)
                *r.checkBoxChecked = tick;
            return answer;
        });
        QVERIFY(m_document->open(makeDiary(freshFolder(QStringLiteral("compact"))), nullptr));
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        for (int i = 0; i < 5; ++i)
            QVERIFY(m_document->deleteImage(m_document->createImage(pixmap)));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).title, QStringLiteral("Speichern"));
        QVERIFY(asked.at(0).text.startsWith(QStringLiteral("Es wurden mehrere Bilder gelöscht.")));
        QCOMPARE(asked.at(0).customButtons, (QStringList{"Datenbank bereinigen", "Abbrechen"}));
        QCOMPARE(asked.at(0).checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
        QCOMPARE(shell.compactions, answer == 0 ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(QSettings().value(QStringLiteral("Messages/dontShowCompactDbMsg"), false).toBool(), tick);
        QCOMPARE(m_document->deletedImageCount(), 0);

        QCOMPARE(m_document->save(QString()), 0);
        for (int i = 0; i < 5; ++i)
            QVERIFY(m_document->deleteImage(m_document->createImage(pixmap)));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(asked.size(), tick ? 1 : 2);
        HNXPrompt::setMessageHandler({});
    }

    void sampleProjectNeverSaved()
    {
        ScriptedPrompt prompt;
        const QString diary =
            makeDiary(freshFolder(QStringLiteral("sample")), QStringLiteral("INSERT INTO meta VALUES('isdp','42');"));
        const QByteArray before = readFile(diary);
        QVERIFY(m_document->open(diary, nullptr));
        QVERIFY(m_document->isSampleProject());
        QCOMPARE(m_document->save(QString()), 1);
        QCOMPARE(m_document->save(m_dir.filePath(QStringLiteral("kopie.mf2"))), 1);
        QVERIFY(prompt.sawTexts(
            {"Das Musterprojekt kann nicht gespeichert werden.", "Das Musterprojekt kann nicht gespeichert werden."}));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("kopie.mf2"))));
        QCOMPARE(readFile(diary), before);
    }

    // In a folder where nothing can be written, the sample project opens through a temporary
    // working copy (and cannot be saved anyway); another diary cannot be opened there.
    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::newRow("sample project") << true;
        QTest::newRow("ordinary diary") << false;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, sample);
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString folder = freshFolder(QStringLiteral("readonly"));
        TmpfsMount tmpfs(folder, QStringLiteral("2m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        const CloseFirst closeFirst{m_document.get()};
        const QString diary =
            makeDiary(folder, sample ? QStringLiteral("INSERT INTO meta VALUES('isdp','42');") : QString());
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,bind,ro", folder}), 0);
        ScriptedPrompt prompt;
        bool report = false;
        QCOMPARE(m_document->open(diary, &report), sample);
        if (sample) {
            QCOMPARE(m_document->filepathWorkingCopy(), HNXDiaryOwner::workingCopyFor(diary));
            QCOMPARE(prompt.messages().size(), 1); // the diary itself cannot be written
            QCOMPARE(prompt.title(0), QStringLiteral("Datei-Warnung"));
            const QString workingCopy = m_document->filepathWorkingCopy();
            QVERIFY(m_document->close());
            QVERIFY(!QFileInfo::exists(workingCopy));
        } else {
            QVERIFY(report);
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.text(0), QStringLiteral("Die Working Copy Datei konnte nicht erstellt werden."));
        }
        QCOMPARE(filesIn(folder), QStringList{"Projekt.mf2"});
    }

    // A failed save as reopens the document on its old file: the diary keeps its name, so a
    // later save does not write somewhere the user never saved to.
    void failedSaveAsKeepsName()
    {
        ScriptedPrompt prompt;
        const QString diary = makeDiary(freshFolder(QStringLiteral("saveasfail")));
        QVERIFY(m_document->open(diary, nullptr));
        QSignalSpy opened(m_document.get(), &HNXDocument::documentOpened);
        QCOMPARE(m_document->save(m_dir.filePath(QStringLiteral("fehlt/Neu.mf2"))), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), QStringLiteral("Fehler beim Kopieren der Working Copy Datei."));
        QCOMPARE(opened.count(), 1);
        QVERIFY(m_document->isValid());
        QCOMPARE(m_document->filepath(), diary);
        QCOMPARE(m_document->filepathWorkingCopy(), HNXDiaryOwner::workingCopyFor(diary));
        QCOMPARE(m_document->save(QString()), 0);
    }

    // Save as onto an existing file replaces it (no backup); the diary held from then on is the
    // new file: its lock file is there, the former's is gone.
    void saveAsOpenedDiary()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("saveas"));
        const QString diary = makeDiary(folder);
        const QString target =
            makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('alt','ja');"), QStringLiteral("Neu.mf2"));
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(m_document->save(target), 0);
        QCOMPARE(filesIn(folder), (QStringList{"Neu.mf2", "Neu.udf", "Projekt.mf2"}));
        QCOMPARE(metaValue(target, QStringLiteral("alt")), QString());
        QCOMPARE(m_document->lockFilePath(), HNXLockFile::pathFor(target));
        QCOMPARE(m_document->filepathWorkingCopy(), HNXDiaryOwner::workingCopyFor(target));
        QVERIFY(heldForRoutes(target) && !heldForRoutes(diary));
        QVERIFY(m_document->close());
        QCOMPARE(filesIn(folder), (QStringList{"Neu.mf2", "Projekt.mf2"}));
    }

    // Saving onto a full file system reports the error, reopens the document and leaves the old
    // diary intact.
    void diskFull()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("full"));
        TmpfsMount tmpfs(mount, QStringLiteral("4m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        const CloseFirst closeFirst{m_document.get()};

        ScriptedPrompt prompt;
        const QString diary = makeDiary(mount, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(1200000));"));
        const QByteArray before = readFile(diary);
        QVERIFY(m_document->open(diary, nullptr));
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        // Fill the disk so that no further copy of the diary fits.
        QVERIFY(fillDisk(mount));

        QCOMPARE(m_document->save(QString()), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QVERIFY(prompt.text(0).startsWith(QStringLiteral("Kopieren der Datei")));
        QVERIFY(m_document->isValid());
        QCOMPARE(readFile(diary), before);
        QCOMPARE(filesIn(mount), (QStringList{"Projekt.mf2", "Projekt.udf", "filler"}));
        // With room again the same document saves.
        QVERIFY(QFile::remove(mount + QStringLiteral("/filler")));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
    }

    // On a full disk the lock file's lines cannot be written: an open that would leave an empty
    // lock file, whose box would name nobody to a second instance, is refused and says why, and
    // no lock file stays behind. With room again the diary opens.
    void lockLinesOnAFullDisk()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("fulllock"));
        TmpfsMount tmpfs(mount, QStringLiteral("1m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        const CloseFirst closeFirst{m_document.get()};
        const QString diary = makeDiary(mount);
        const QString lock = HNXLockFile::pathFor(diary);
        QVERIFY(fillDisk(mount));
        {
            ScriptedPrompt prompt;
            QVERIFY(!m_document->open(diary, nullptr));
            QCOMPARE(prompt.messages().size(), 1);
            QVERIFY2(prompt.text(0).contains(QStringLiteral("In die Sperrdatei\n") + QDir::toNativeSeparators(lock)),
                     qPrintable(prompt.text(0)));
            QVERIFY(!QFileInfo::exists(lock));
        }
        QVERIFY(QFile::remove(mount + QStringLiteral("/filler")));
        ScriptedPrompt prompt;
        QVERIFY(m_document->open(diary, nullptr));
        QStringList lines;
        QVERIFY(HNXLockFile::read(lock, &lines));
        QCOMPARE(lines.value(0), HNXPaths::userName());
        QVERIFY(m_document->close());
    }

    void fullDiskIsToldInTheUsersWords_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("told"); // %1 the diary the route names
        QTest::newRow("open") << "open"
                              << "lässt sich nicht schreiben, wer die Datei bearbeitet (Auf dem Datenträger ist nicht "
                                 "genug Platz frei.)";
        QTest::newRow("save as") << "save as"
                                 << "Die Datei\n%1\nkann nicht gespeichert werden: Auf dem Datenträger ist nicht genug "
                                    "Platz frei.";
    }

    // A full disk is named as a full disk, in the user's language, of the diary the user named:
    // neither the system's English words nor the lock file that the full disk kept from being
    // made stand for it.
    void fullDiskIsToldInTheUsersWords()
    {
        QFETCH(QString, route);
        QFETCH(QString, told);
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("full-words"));
        TmpfsMount tmpfs(mount, QStringLiteral("1m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        const CloseFirst closeFirst{m_document.get()};
        ScriptedPrompt prompt;
        QString diary;
        if (route == QLatin1String("open")) {
            diary = makeDiary(mount);
            QVERIFY(fillDisk(mount));
            QVERIFY(!m_document->open(diary, nullptr));
        } else {
            QVERIFY(m_document->open(makeDiary(freshFolder(QStringLiteral("full-words-source"))), nullptr));
            diary = mount + QStringLiteral("/Neu.mf2");
            QVERIFY(fillDisk(mount));
            QCOMPARE(m_document->save(diary), 2);
            QVERIFY(!prompt.text(0).contains(HNXLockFile::pathFor(diary)));
        }
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QString(told).replace(QStringLiteral("%1"), diary)),
                 qPrintable(prompt.text(0)));
        QVERIFY2(!prompt.text(0).contains(QStringLiteral("No space")), qPrintable(prompt.text(0)));
        QCOMPARE(filesIn(mount).filter(QStringLiteral("Neu")), QStringList());
    }

    // A program instance saving in a loop is killed at random moments: the diary is always
    // there, whole, and holds the content of the last completed save or of the one under way.
    void killDuringSave()
    {
        const QString folder = freshFolder(QStringLiteral("kill"));
        const QString diary =
            makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('counter', '0');"
                                             "INSERT INTO image (image, image_ct, image_width, image_height, "
                                             "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                                             "(randomblob(700000), 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1),"
                                             "(randomblob(700000), 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1);"));
        const QString wc = HNXDiaryOwner::workingCopyFor(diary);
        auto counterOf = [](const QString &file) { return metaValue(file, QStringLiteral("counter")).toInt(); };
        // The integrity check and the counter from one run of sqlite3: a few hundred runs fewer.
        auto checkedCounterOf = [](const QString &file, QString *integrity) {
            const QString out =
                query(file, QStringLiteral("PRAGMA integrity_check; SELECT value FROM meta WHERE key = 'counter';"));
            *integrity = out.section(QLatin1Char('\n'), 0, -2);
            return out.section(QLatin1Char('\n'), -1).toInt();
        };
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        int kills = 0;
        int saves = 0;
        QElapsedTimer total;
        total.start();
        // The kills are timed against the saver's own pace: after its first save, somewhere within
        // the next two save cycles, so that a slow machine still kills mid-save and not mostly
        // while the program starts.
        // Nothing touches the diary between one kill's check and the next start.
        int before = counterOf(diary);
        while (kills < 110 && total.elapsed() < 300000) {
            // A working copy left by the last run is taken over (its half-done change rolled back).
            const int start = QFileInfo::exists(wc) ? counterOf(wc) : before;
            QProcess saver;
            saver.setProcessEnvironment(environment);
            saver.start(helperPath(), {QStringLiteral("saveloop"), diary});
            QVERIFY(saver.waitForStarted(int(hnxtest::hangGuard())));
            QByteArray opened;
            while (!opened.contains('\n') && saver.waitForReadyRead(20000))
                opened += saver.readLine();
            QVERIFY2(opened.startsWith("opened"), opened.constData());
            QElapsedTimer cycle;
            cycle.start();
            QByteArray output;
            while (!output.contains("saved ") && saver.waitForReadyRead(30000))
                output += saver.readAll();
            QVERIFY2(output.contains("saved "), "the saver never completed a save");
            const qint64 saveTime = qBound<qint64>(20, cycle.elapsed(), 2000);
            QThread::msleep(QRandomGenerator::global()->bounded(quint32(2 * saveTime)));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(int(hnxtest::hangGuard())));
            QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                     qPrintable(QStringLiteral("the saver ended by itself: %1").arg(saver.exitCode())));
            ++kills;
            output += saver.readAllStandardOutput();
            int last = -1;
            for (const QByteArray &line : output.split('\n'))
                if (line.startsWith("saved ")) {
                    last = line.mid(6).toInt();
                    ++saves;
                }
            QVERIFY(QFileInfo::exists(diary));
            QString integrity;
            const int now = checkedCounterOf(diary, &integrity);
            QCOMPARE(integrity, QStringLiteral("ok"));
            // A working copy that no longer matches the diary (killed between the diary's rename
            // and the note of its new state) is kept aside, and the run starts from the diary.
            const QList<int> allowed =
                last < 0 ? QList<int>{before, start + 1, before + 1} : QList<int>{last, last + 1};
            QVERIFY2(allowed.contains(now), qPrintable(QStringLiteral("diary holds %1, expected %2 or %3")
                                                           .arg(now)
                                                           .arg(allowed.at(0))
                                                           .arg(allowed.at(1))));
            const QString backup = HNXDiaryWriter::backupPath(diary, 0);
            if (QFileInfo::exists(backup))
                QCOMPARE(query(backup, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
            before = now;
        }
        QVERIFY2(kills >= 100, qPrintable(QStringLiteral("only %1 kills in time").arg(kills)));
        QVERIFY2(saves > kills, "the saves hardly ever completed: the kills did not hit saving");
        qInfo("%d kills, %d completed saves, %lld ms", kills, saves, total.elapsed());
        // The last run's working copy and lock file are taken over by the next open here (or kept
        // aside when the kill left a journal beside it); the open says which.
        ScriptedPrompt prompt;
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")) ||
                     prompt.text(0).contains(QStringLiteral("wurde nicht übernommen")),
                 qPrintable(prompt.text(0)));
        // Nothing half-written of the killed runs is left beside the diary.
        const QStringList files = filesIn(folder);
        QVERIFY2(files.filter(QStringLiteral("mfsave")).isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
    }

    void diaryAfterTheCrash_data()
    {
        QTest::addColumn<QString>("crash");  // the helper's way to crash: "crash", or "savecrash" after a save
        QTest::addColumn<QString>("diary");  // what lies under the diary's name at the next open
        QTest::addColumn<bool>("takenOver"); // the crashed run's working copy becomes this run's
        QTest::newRow("unchanged") << "crash"
                                   << "unchanged" << true;
        QTest::newRow("the last save's file") << "savecrash"
                                              << "unchanged" << true;
        QTest::newRow("exactly the working copy (the note of a save cut off)") << "crash"
                                                                               << "working copy" << true;
        QTest::newRow("same size and header, saved by another run") << "crash"
                                                                    << "sibling" << false;
        QTest::newRow("sibling after a save") << "savecrash"
                                              << "sibling" << false;
        QTest::newRow("grown") << "crash"
                               << "grown" << false;
        QTest::newRow("replaced by another diary") << "crash"
                                                   << "replaced" << false;
    }

    // A crashed run's working copy is taken over only when the diary is provably the file it was
    // made from or the one its last save wrote (by content, not by size and header); otherwise it
    // is kept aside, the user told where, and the diary opens as it is now.
    void diaryAfterTheCrash()
    {
        QFETCH(QString, crash);
        QFETCH(QString, diary);
        QFETCH(bool, takenOver);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("aftercrash"));
        const QString path = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('wer', 'dieser');"));
        {
            QProcess crashing;
            crashing.start(helperPath(), {crash, path});
            QVERIFY(crashing.waitForFinished(hnxtest::hangGuard()));
            QCOMPARE(crashing.readAllStandardOutput().trimmed(), QByteArray("changed"));
            QCOMPARE(crashing.exitCode(), 9);
        }
        const QString wc = HNXDiaryOwner::workingCopyFor(path);
        const QByteArray left = readFile(wc);
        if (diary == QLatin1String("working copy")) {
            QVERIFY(writeFile(path, left));
        } else if (diary == QLatin1String("sibling")) {
            // Another run that opened the same diary and saved one edit of the same length: SQLite's
            // change counter moved once, as in the crashed run, so size and header are the same.
            const QString sibling = folder + QStringLiteral("/sibling.mf2");
            QVERIFY(writeFile(sibling, left));
            QCOMPARE(query(sibling, "UPDATE meta SET value = 'jener' WHERE key = 'wer'; DELETE FROM meta WHERE key = "
                                    "'geschrieben'; SELECT 1;"),
                     QStringLiteral("1"));
            QByteArray bytes = readFile(sibling);
            QCOMPARE(bytes.size(), left.size());
            bytes.replace(0, 100, left.left(100));
            QVERIFY(bytes != left);
            QVERIFY(writeFile(path, bytes));
            QFile::remove(sibling);
        } else if (diary == QLatin1String("grown")) {
            QCOMPARE(query(path, "INSERT INTO meta VALUES('wer2', randomblob(300000)); UPDATE meta SET value = "
                                 "'jener' WHERE key = 'wer'; SELECT 1;"),
                     QStringLiteral("1"));
        } else if (diary == QLatin1String("replaced")) {
            const QString other =
                makeDiary(freshFolder(QStringLiteral("aftercrash-other")), "INSERT INTO meta VALUES('wer', 'jener');");
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(other, path));
        }
        const QByteArray before = readFile(path);
        QVERIFY(m_document->open(path, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        QSqlQuery q(HNXDocument::database());
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'geschrieben'")));
        QCOMPARE(q.next(), takenOver);
        if (takenOver) {
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")),
                     qPrintable(prompt.text(0)));
        } else {
            QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'wer'")) && q.next());
            QCOMPARE(q.value(0).toString(), diary == QLatin1String("sibling") || diary == QLatin1String("grown") ||
                                                    diary == QLatin1String("replaced")
                                                ? QStringLiteral("jener")
                                                : QStringLiteral("dieser"));
            // Kept with its work, where the box says.
            const QStringList kept = QDir(HNXDiaryOwner::keptFolder())
                                         .entryList({QStringLiteral("Projekt.Arbeitskopie-einer-frueheren-Sitzung-*")},
                                                    QDir::Files, QDir::Time);
            QVERIFY(!kept.isEmpty());
            const QString keptFile = HNXDiaryOwner::keptFolder() + QLatin1Char('/') + kept.first();
            QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + keptFile),
                     qPrintable(prompt.text(0)));
            QCOMPARE(metaValue(keptFile, QStringLiteral("geschrieben")), QStringLiteral("ja"));
            QVERIFY(QFile::remove(keptFile));
        }
        QCOMPARE(readFile(path), before);
        g_documentModified = false;
    }

    void oddFileInThePrivateFolder_data()
    {
        QTest::addColumn<QString>("side"); // the name beside the working copy
        QTest::addColumn<QString>("kind");
        for (const char *side : {"-journal", "-wal"})
            for (const char *kind : {"folder", "fifo", "link"})
                QTest::addRow("%s, %s", kind, side) << QString::fromLatin1(side) << QString::fromLatin1(kind);
    }

    // Something that is no file of SQLite's under the name of the working copy's journal or log in
    // the private folder (a folder, a pipe, a link) is met by our own look before SQLite meets it:
    // it is kept aside and named with the words for an odd file, the diary opens, edits and saves
    // as usual, and nothing is written through it.
    void oddFileInThePrivateFolder()
    {
        QFETCH(QString, side);
        QFETCH(QString, kind);
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Datei öffnen"));
        const QString folder = freshFolder(QStringLiteral("oddprivate"));
        const QString elsewhere = freshFolder(QStringLiteral("oddprivate-elsewhere"));
        const QString diary = makeDiary(folder);
        const QString odd = HNXDiaryOwner::workingCopyFor(diary) + side;
        QDir(HNXDiaryOwner::privateFolderFor(diary)).removeRecursively();
        QVERIFY(QDir().mkpath(HNXDiaryOwner::privateFolderFor(diary)));
        QCOMPARE(::chmod(QFile::encodeName(HNXDiaryOwner::privateFolderFor(diary)).constData(), 0700), 0);
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        QVERIFY(writeFile(victim, "Angebot"));
        QVERIFY(makeOddFile(odd, kind, victim));
        PipeUnblocker unblocker({odd}, int(hnxtest::hangGuard()));

        const bool opened = m_document->open(diary, nullptr);
        QVERIFY2(!unblocker.unblockedReader(), "a pipe was waited on");
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.title(i) + QStringLiteral(": ") + prompt.text(i);
        QVERIFY2(opened, qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY2(told.join(QLatin1Char('\n')).contains(QStringLiteral("Unter dem Namen\n") + odd + QLatin1Char('\n')) &&
                     told.join(QLatin1Char('\n')).contains(QStringLiteral("beiseitegelegt als\n")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        // Under the name lies at most SQLite's own journal now.
        struct stat now;
        QVERIFY(::lstat(QFile::encodeName(odd).constData(), &now) != 0 || S_ISREG(now.st_mode));
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        QCOMPARE(readFile(victim), QByteArray("Angebot"));
        QVERIFY(m_document->close());
    }

    // A crash in the middle of a write leaves the working copy with its journal in the private
    // folder, and the home disk is full: what SQLite makes of the two cannot be put in place, and
    // the copy is neither taken over nor kept aside as unreadable. The open is refused with the
    // reason, the copy stays as it is, and once there is room the next open takes it over.
    void crashedCopyOnAFullHomeDisk()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        ScriptedPrompt prompt;
        const QString base =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/workingcopies");
        QDir(base).removeRecursively();
        QVERIFY(QDir().mkpath(base));
        TmpfsMount tmpfs(base, QStringLiteral("3m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        QCOMPARE(::chmod(QFile::encodeName(base).constData(), 0700), 0);
        const QString folder = freshFolder(QStringLiteral("fullhome"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(600000));"));
        {
            QProcess crashing;
            crashing.start(helperPath(), {QStringLiteral("crash"), diary});
            QVERIFY(crashing.waitForFinished(hnxtest::hangGuard()));
            QCOMPARE(crashing.readAllStandardOutput().trimmed(), QByteArray("changed"));
        }
        // As a write cut off leaves it: a journal that, played back, gives the copy as it is.
        const QString wc = HNXDiaryOwner::workingCopyFor(diary);
        const QByteArray left = readFile(wc);
        quint32 pageSize = 0, pageCount = 0;
        QVERIFY(craftedjournal::pageLayout(wc, &pageSize, &pageCount));
        QVERIFY(writeFile(wc + QStringLiteral("-journal"), craftedjournal::restoring(left, pageSize)));
        const QByteArray journal = readFile(wc + QStringLiteral("-journal"));
        QVERIFY(fillDisk(base));

        bool report = true;
        QVERIFY(!m_document->open(diary, &report));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("lässt sich jetzt nicht übernehmen: Auf dem Datenträger ist "
                                                        "nicht genug Platz frei.")) &&
                     prompt.text(0).contains(QStringLiteral("unverändert unter\n") + wc) &&
                     prompt.text(0).contains(QStringLiteral("wieder angeboten")),
                 qPrintable(prompt.text(0)));
        QCOMPARE(readFile(wc), left);
        QCOMPARE(readFile(wc + QStringLiteral("-journal")), journal);
        QCOMPARE(QDir(HNXDiaryOwner::keptFolder()).entryList(QDir::Files), QStringList());

        QVERIFY(QFile::remove(base + QStringLiteral("/filler")));
        prompt.clear();
        QVERIFY(m_document->open(diary, nullptr));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")), qPrintable(prompt.text(0)));
        QSqlQuery q(HNXDocument::database());
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'geschrieben'")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ja"));
        g_documentModified = false;
    }

    // A crashed run's working copy whose diary is no longer where it was (its folder renamed) is
    // kept aside at the next start, never removed, and the notice says where it lies now and
    // which diary it was; the copy of a diary that is still there stays for its next open.
    void crashedCopyOfALostDiaryIsNamed()
    {
        const QString parent = freshFolder(QStringLiteral("lost"));
        const QString folder = parent + QStringLiteral("/Baustelle");
        QVERIFY(QDir().mkpath(folder));
        const QString lost = makeDiary(folder, QString(), QStringLiteral("Verloren.mf2"));
        const QString stays =
            makeDiary(freshFolder(QStringLiteral("lost-stays")), QString(), QStringLiteral("Bleibt.mf2"));
        for (const QString &diary : {lost, stays}) {
            QProcess crashing;
            crashing.start(helperPath(), {QStringLiteral("crash"), diary});
            QVERIFY(crashing.waitForFinished(hnxtest::hangGuard()));
            QCOMPARE(crashing.exitCode(), 9);
        }
        const QString lostCopy = HNXDiaryOwner::workingCopyFor(lost);
        const QByteArray work = readFile(lostCopy);
        QCOMPARE(metaValue(lostCopy, QStringLiteral("geschrieben")), QStringLiteral("ja"));
        QVERIFY(QDir().rename(folder, parent + QStringLiteral("/Baustelle-2024")));

        const QStringList notices = HNXDiaryOwner::keepAsideCopiesOfLostDiaries();
        QCOMPARE(notices.size(), 1);
        const QStringList kept =
            QDir(HNXDiaryOwner::keptFolder())
                .entryList({QStringLiteral("Verloren.Arbeitskopie-einer-frueheren-Sitzung-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QString keptFile = HNXDiaryOwner::keptFolder() + QLatin1Char('/') + kept.first();
        QCOMPARE(readFile(keptFile), work);
        QVERIFY2(notices.first().contains(lost + QLatin1Char('\n')), qPrintable(notices.first()));
        QVERIFY2(notices.first().contains(QStringLiteral("aufbewahrt als\n") + keptFile), qPrintable(notices.first()));
        QVERIFY(!QFileInfo::exists(lostCopy));
        // Named once: the next start finds nothing more to say.
        QCOMPARE(HNXDiaryOwner::keepAsideCopiesOfLostDiaries(), QStringList());
        QVERIFY(QFileInfo::exists(HNXDiaryOwner::workingCopyFor(stays)));
        QVERIFY(QFile::remove(keptFile));
        ScriptedPrompt prompt;
        QVERIFY(m_document->open(stays, nullptr));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")), qPrintable(prompt.text(0)));
        g_documentModified = false;
    }

    void oddFileUnderABackupName_data()
    {
        QTest::addColumn<QString>("kind");  // what lies under the backup name: "pipe", "folder", "dangling link"
        QTest::addColumn<int>("backup");    // its number: 0, or 4 (the oldest of five)
        QTest::addColumn<QString>("route"); // "first save", "later save", "open" after a save cut off
        for (const QString &kind : {QStringLiteral("pipe"), QStringLiteral("folder"), QStringLiteral("link")})
            for (int backup : {0, 4})
                for (const QString &route :
                     {QStringLiteral("first save"), QStringLiteral("later save"), QStringLiteral("open")}) {
                    if (route == QLatin1String("later save") && backup != 0)
                        continue;
                    QTest::newRow(qPrintable(QStringLiteral("%1 at backup %2, %3").arg(kind).arg(backup).arg(route)))
                        << kind << backup << route;
                }
    }

    // Whatever lies under a backup name and is no regular file (a pipe, a folder, a link) is never
    // opened, waited on or followed: the save or open ends at once, keeps it aside under a name
    // that says what it is, and tells the user where.
    void oddFileUnderABackupName()
    {
        QFETCH(QString, kind);
        QFETCH(int, backup);
        QFETCH(QString, route);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("oddbackup"));
        const QString elsewhere = freshFolder(QStringLiteral("oddbackup-elsewhere"));
        const QString diary = makeDiary(folder, QStringLiteral("INSERT INTO meta VALUES('stand', 'alt');"));
        for (int k = 0; k < 4; ++k)
            if (k != backup)
                QVERIFY(QFile::copy(diary, HNXDiaryWriter::backupPath(diary, k)));
        const QString odd = HNXDiaryWriter::backupPath(diary, backup);
        const QByteArray oddName = QFile::encodeName(odd);
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(oddName.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(odd));
        else
            QCOMPARE(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(), oddName.constData()),
                     0);
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(), 0600), 0);
        PipeUnblocker unblocker({odd, elsewhere + QStringLiteral("/pipe")}, int(hnxtest::hangGuard()));
        prompt.tolerate(QStringLiteral("Dateifehler"));
        prompt.tolerate(QStringLiteral("Datei öffnen"));
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        if (route == QLatin1String("open")) {
            // A save that was cut off left the former diary under its second name.
            QVERIFY(QFile::copy(diary, HNXSafeFile::keptPreviousPath(diary)));
            QVERIFY(m_document->open(diary, nullptr));
        } else {
            if (route == QLatin1String("later save")) {
                QVERIFY(QFile::rename(odd, odd + QStringLiteral(".weg")));
                QVERIFY(m_document->open(diary, nullptr));
                QCOMPARE(m_document->save(QString()), 0);
                QVERIFY(QFile::remove(odd));
                QVERIFY(QFile::rename(odd + QStringLiteral(".weg"), odd));
            } else {
                QVERIFY(m_document->open(diary, nullptr));
            }
            setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
            QCOMPARE(m_document->save(QString()), 0);
            QCOMPARE(metaValue(diary, QStringLiteral("stand")), QStringLiteral("neu"));
        }
        QVERIFY2(!unblocker.unblockedReader(), "a pipe was waited on");
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.text(i);
        const QStringList kept =
            QDir(folder).entryList({QFileInfo(odd).fileName() + QStringLiteral(".unerwartete-Datei-*")},
                                   QDir::AllEntries | QDir::System | QDir::Hidden);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(told.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("beiseitegelegt als\n") + folder + QLatin1Char('/') + kept.first()),
                 qPrintable(told.join(QLatin1Char('\n'))));
        if (kind == QLatin1String("link"))
            QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{"pipe"});
        QSettings().remove(QStringLiteral("file/NumberOfBackups"));
        if (m_document->isValid())
            m_document->close();
        QDir(folder).removeRecursively();
    }

    void nameSwappedAfterTheOpen_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::addColumn<QString>("said"); // what the box says lies under the name now
        QTest::newRow("a link to another file") << "link"
                                                << "eine Verknüpfung auf\n";
        QTest::newRow("a link to nowhere") << "link to nowhere"
                                           << "eine Verknüpfung auf eine Datei, die es nicht gibt";
        QTest::newRow("a pipe") << "pipe"
                                << "jetzt eine Pipe.";
        QTest::newRow("a folder") << "folder"
                                  << "jetzt ein Ordner.";
        QTest::newRow("another user's file") << "another user's"
                                             << "eine Datei des Benutzers nobody.";
        QTest::newRow("a larger file") << "file"
                                       << "jetzt eine andere Datei (";
        QTest::newRow("moved away") << "moved"
                                    << "Unter ihrem Namen liegt nichts mehr.";
        QTest::newRow("the link the diary was opened by now leads elsewhere")
            << "opened by link"
            << "Der Name, unter dem sie geöffnet wurde, führt jetzt zu einer anderen Datei.";
    }

    // The open resolves the diary once; a save writes that file and refuses, keeping the work in
    // the working copy, once the name no longer leads there, and the box says that the file was
    // replaced or moved, and by what. The file the name leads to now is not touched.
    void nameSwappedAfterTheOpen()
    {
        QFETCH(QString, swap);
        QFETCH(QString, said);
        if (swap == QLatin1String("another user's") && !secondUserAvailable())
            return;
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("swapped"));
        const QString diary = makeDiary(folder);
        const QString victim = folder + QStringLiteral("/Vertrag.pdf");
        QVERIFY(writeFile(victim, "%PDF Vertrag"));
        QString opened = diary;
        if (swap == QLatin1String("opened by link")) {
            opened = folder + QStringLiteral("/Verknuepfung.mf2");
            QVERIFY(QFile::link(diary, opened));
        }
        QVERIFY(m_document->open(opened, nullptr));
        setMeta(QStringLiteral("stand"), QStringLiteral("neu"));
        const QByteArray diaryBefore = readFile(diary);
        if (swap == QLatin1String("opened by link")) {
            QVERIFY(QFile::remove(opened));
            QVERIFY(QFile::link(victim, opened));
        } else {
            QVERIFY(QFile::rename(diary, diary + QStringLiteral(".weg")));
            const QByteArray name = QFile::encodeName(diary);
            if (swap == QLatin1String("link"))
                QVERIFY(QFile::link(victim, diary));
            else if (swap == QLatin1String("link to nowhere"))
                QVERIFY(QFile::link(folder + QStringLiteral("/nirgends"), diary));
            else if (swap == QLatin1String("pipe"))
                QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            else if (swap == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(diary));
            else if (swap == QLatin1String("file") || swap == QLatin1String("another user's"))
                QVERIFY(writeFile(diary, QByteArray(swap == QLatin1String("file") ? 20 << 20 : 100, 'x')));
            if (swap == QLatin1String("another user's"))
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        }
        struct stat before = {};
        ::lstat(QFile::encodeName(diary).constData(), &before);
        const QByteArray victimBefore = readFile(victim);
        QCOMPARE(m_document->save(QString()), 1);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("wurde nicht gespeichert: Sie wurde ersetzt oder verschoben")),
                 qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(said), qPrintable(prompt.text(0)));
        QVERIFY2(!prompt.text(0).contains(QStringLiteral("Schreibrechte")), qPrintable(prompt.text(0)));
        QCOMPARE(readFile(victim), victimBefore);
        struct stat after = {};
        ::lstat(QFile::encodeName(diary).constData(), &after);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(qint64(after.st_size), qint64(before.st_size));
        if (swap == QLatin1String("opened by link"))
            QCOMPARE(readFile(diary), diaryBefore);
        QVERIFY(!QFileInfo::exists(victim + QStringLiteral(".bak")));
        QVERIFY(!QFileInfo::exists(diary + QStringLiteral(".bak")));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*mfsave*")}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
        // The work is still there, open.
        QVERIFY(m_document->isValid());
        QSqlQuery q(HNXDocument::database());
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'stand'")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("neu"));
        m_document->close();
        QDir(folder).removeRecursively();
    }

    // A later save of a run that finds no room fails, keeps every backup (the state at the open
    // as backup 0 among them) and says so.
    void noRoomForALaterSave()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("noroom"));
        TmpfsMount tmpfs(mount, QStringLiteral("4m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        const CloseFirst closeFirst{m_document.get()};
        ScriptedPrompt prompt;
        const QString diary = makeDiary(mount, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(900000));"));
        QVERIFY(QFile::copy(diary, HNXDiaryWriter::backupPath(diary, 1)));
        QVERIFY(m_document->open(diary, nullptr));
        setMeta(QStringLiteral("stand"), QStringLiteral("1"));
        QCOMPARE(m_document->save(QString()), 0);
        QHash<QString, QByteArray> backups;
        for (int k = 0; k < 5; ++k)
            if (QFileInfo::exists(HNXDiaryWriter::backupPath(diary, k)))
                backups.insert(HNXDiaryWriter::backupPath(diary, k), readFile(HNXDiaryWriter::backupPath(diary, k)));
        QCOMPARE(backups.size(), 2);
        const QByteArray saved = readFile(diary);
        QSqlQuery grow(HNXDocument::database());
        QVERIFY(grow.exec(QStringLiteral("INSERT INTO meta VALUES('mehr', randomblob(2500000))")));
        QCOMPARE(m_document->save(QString()), 2);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("alle ihre Backup-Dateien blieben")),
                 qPrintable(prompt.text(0)));
        QCOMPARE(readFile(diary), saved);
        for (auto it = backups.cbegin(); it != backups.cend(); ++it)
            QVERIFY2(readFile(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(m_document->isValid());
    }

    // A diary with a torn write beside it is only ever opened as what SQLite recovers from both on
    // a private copy: when no such copy can be made, the open is refused and nothing changes.
    void tornDiaryWithoutPrivateCopy()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("torn-nocopy"));
        const QString diary = makeTornDiary(folder, QStringLiteral("B"));
        QVERIFY(!diary.isEmpty());
        const QByteArray before = readFile(diary), journal = readFile(diary + QStringLiteral("-journal"));
        // The temporary folder, where the private copy would go, has no room, nor has the folder
        // in the user's cache that stands in for it.
        const QString temp = freshFolder(QStringLiteral("torn-nocopy-temp"));
        TmpfsMount tmpfs(temp, QStringLiteral("1m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        QVERIFY(fillDisk(temp));
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(QDir().mkpath(cache));
        TmpfsMount cacheTmpfs(cache, QStringLiteral("1m"));
        QVERIFY2(cacheTmpfs.isMounted(), qPrintable(cacheTmpfs.error()));
        QVERIFY(fillDisk(cache));
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        bool report = true;
        const bool opened = m_document->open(diary, &report);
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
        QVERIFY2(!opened, qPrintable(prompt.messages().isEmpty() ? QString() : prompt.text(0)));
        QVERIFY(!report);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("nur an einer Kopie ermittelt")), qPrintable(prompt.text(0)));
        QCOMPARE(readFile(diary), before);
        QCOMPARE(readFile(diary + QStringLiteral("-journal")), journal);
    }
};

HNX_TEST_MAIN(TestStoreDocument)
#include "tst_store_document.moc"
