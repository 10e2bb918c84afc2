/*
 * Runs the update check against a loopback server, with temporary folders for the program's files
 * and the user's data and with scripted answers in place of its dialogs. A case writes
 * "config.txt" and "versions.txt", sets the server's reply, calls runCheck() and then looks at the
 * dialogs shown, the pages opened, the requests received and the files left in the data folder.
 * Those files carry the user's choices from one automatic run to the next, so several cases run
 * the check more than once. The last cases drive the real dialog and the real program instead.
 */
#include "freshcheck.h"
#include "freshcheckdialog.h"
#include "freshchecklines.h"
#include "freshcheckprompt.h"
#include "hnxtest.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

namespace
{

// A loopback HTTP/1.0 server: answers each request with a fixed reply, or stalls.
class TestServer : public QTcpServer
{
public:
    // Stall takes the request and sends nothing, StallAfterHeader sends a header and the start of
    // a list, and both leave the connection open. CloseAtOnce hangs up without reading.
    enum Behaviour { Answer, Stall, StallAfterHeader, CloseAtOnce };

    QByteArray reply;
    Behaviour behaviour = Answer;
    // Holds complete requests only; a connection closed at once adds none.
    QList<QByteArray> requests;

    TestServer()
    {
        // Without a port given the system picks a free one, so address() has to ask for it.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                if (behaviour == CloseAtOnce) {
                    socket->disconnectFromHost();
                    continue;
                }
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so they are collected per socket until the
                    // blank line that ends the header.
                    QByteArray &request = m_pending[socket];
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    requests << request;
                    if (behaviour == Stall)
                        return;
                    if (behaviour == StallAfterHeader) {
                        socket->write("HTTP/1.0 200 OK\r\n\r\nP:5");
                        return;
                    }
                    socket->write(reply);
                    // Closing the connection marks the end of the body, as the replies from ok()
                    // carry no length.
                    socket->disconnectFromHost();
                });
            }
        });
    }

    // In the form of the first line of "config.txt": host, port and path without a scheme.
    QByteArray address(const QByteArray &path = "/versions.txt") const
    {
        return "127.0.0.1:" + QByteArray::number(serverPort()) + path;
    }

private:
    QHash<QTcpSocket *, QByteArray> m_pending;
};

QByteArray ok(const QByteArray &body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}

// Answers the checker's dialogs in order and records them, and records opened pages.
class ScriptedDialogs
{
public:
    // The handlers are global and capture this object, so it must outlive each check that uses
    // them, and the destructor takes them out again. A case with several runs gives each its own
    // block to start with empty records.
    ScriptedDialogs()
    {
        FreshCheckPrompt::setHandler([this](const FreshCheckPrompt::Request &r) {
            shown << r;
            // Without a scripted answer the dialog is accepted with its box unchecked, which on an
            // update opens the page.
            return answers.isEmpty() ? FreshCheckPrompt::Answer{FreshCheckPrompt::Accepted, false}
                                     : answers.takeFirst();
        });
        FreshCheckPrompt::setUrlHandler([this](const QUrl &url) {
            opened << url;
            return openResult;
        });
    }
    ~ScriptedDialogs()
    {
        FreshCheckPrompt::setHandler({});
        FreshCheckPrompt::setUrlHandler({});
    }
    void answer(FreshCheckPrompt::Button button, bool checked = false)
    {
        answers << FreshCheckPrompt::Answer{button, checked};
    }

    QList<FreshCheckPrompt::Request> shown;
    QList<FreshCheckPrompt::Answer> answers;
    QList<QUrl> opened;
    // What opening a page reports back to the checker; false plays a desktop that cannot open it.
    bool openResult = true;
};

// A failed QVERIFY here marks the test as failed but returns from this helper only; the calling
// case goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A missing file and an empty one both give an empty array, so cases that care about the
// difference ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFreshCheck : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TestServer> m_server;

    QString programFile(const QString &name) const { return m_program->filePath(name); }
    QString dataFile(const QString &name) const { return m_data->filePath(name); }
    // The first line names the server and the page entries start at the fourth. The entries differ
    // in the blanks around "=", and both forms have to be read.
    void setUpFiles(const QByteArray &versions, const QByteArray &serverList)
    {
        writeFile(programFile("config.txt"), m_server->address() +
                                                 "\r\nline 2\r\nline 3\r\npageUrl=https://update.invalid/de\r\n"
                                                 "pageUrlSpanish = https://update.invalid/es\r\n");
        writeFile(programFile("versions.txt"), versions);
        m_server->reply = ok(serverList);
    }
    // Builds a new checker for each run, so that what one run remembers for the next can come only
    // from the files.
    int runCheck(bool automatic, int language = FreshCheck::German)
    {
        FreshCheck check(m_program->path(), m_data->path(), language);
        // Short limits keep the stalling cases quick: 1 s until the first data, 2 s for the whole
        // request.
        check.http().setFirstDataTimeout(1000);
        check.http().setTotalTimeout(2000);
        return check.run(automatic);
    }

private slots:
    // Runs before each case and each data row, so no file, request or reply carries over from the
    // one before.
    void init()
    {
        m_program = std::make_unique<QTemporaryDir>();
        m_data = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->isListening());
    }

    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<QByteArray>>("lines");
        // A break at the end leaves an empty last line; two lines with their breaks give three
        // entries.
        QTest::newRow("crlf and trailing break")
            << QByteArray("a:1\r\nb:2\r\n") << 20 << QList<QByteArray>{"a:1", "b:2", ""};
        QTest::newRow("no break") << QByteArray("host/path") << 3 << QList<QByteArray>{"host/path"};
        // Only the first n lines are kept; the rest is dropped, not joined to the last one.
        QTest::newRow("cut after n") << QByteArray("1\n2\n3\n4\n5") << 3 << QList<QByteArray>{"1", "2", "3"};
        // A carriage return counts as part of a break only when a line feed follows it.
        QTest::newRow("lone cr stays") << QByteArray("a\rb\n") << 3 << QList<QByteArray>{"a\rb", ""};
    }
    void splitsLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, n);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(FreshCheckLines::split(text, n), lines);
    }

    void comparesKeysExactly()
    {
        // The key is the part before the colon, compared with regard to case and in full: "p" is
        // not "P", and "P" does not match "P2". The first match wins, so "P:1" finds index 2 and
        // not the later "P:2".
        const QList<QByteArray> server{"p:1", "P2:1", "P", "P:2"};
        QCOMPARE(FreshCheckLines::findKeyIndex(server, "P:1"), 2); // "P" without version has the key too
        QCOMPARE(FreshCheckLines::findKeyIndex(server, "p"), 0);
        QCOMPARE(FreshCheckLines::findKeyIndex(server, "P2:7"), 1);
        QCOMPARE(FreshCheckLines::findKeyIndex(server, "Q:1"), -1);
    }

    void languageAndMode_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("language");
        for (int v : {31, 51, 55})
            QTest::addRow("%d", v) << v << int(FreshCheck::English);
        for (int v : {54, 111})
            QTest::addRow("%d", v) << v << int(FreshCheck::Spanish);
        // German is the fallback: 0 is among the values that give it, and so is a missing setting
        // in the case below.
        for (int v : {0, 42, 52, 53, 96})
            QTest::addRow("%d", v) << v << int(FreshCheck::German);
    }
    void languageAndMode()
    {
        QFETCH(int, setting);
        QFETCH(int, language);
        QCOMPARE(FreshCheck::languageForSetting(setting), language);
        QVERIFY(FreshCheck::isAutomatic({"-s"}));
        QVERIFY(FreshCheck::isAutomatic({"-silent"}));
        QVERIFY(!FreshCheck::isAutomatic({"-f"}));
        QVERIFY(!FreshCheck::isAutomatic({}));
    }

    // The diary program's own settings store decides the dialogs' language.
    void languageFromTheDiaryProgramsSettings()
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Velquist - Software", "Merkfolio");
        // An earlier value would hide the default, so it is removed and the removal written out
        // before the first look.
        settings.remove("language");
        settings.sync();
        QCOMPARE(FreshCheck::detectLanguage(), int(FreshCheck::German));
        settings.setValue("language", 111);
        settings.sync();
        QCOMPARE(FreshCheck::detectLanguage(), int(FreshCheck::Spanish));
        settings.setValue("language", 31);
        settings.sync();
        QCOMPARE(FreshCheck::detectLanguage(), int(FreshCheck::English));
        // Leaves the store without a language again for whatever reads it next.
        settings.remove("language");
    }

    void manualUpdateOpensThePage()
    {
        setUpFiles("P:5.1\r\n", "P:5.2\r\n");
        ScriptedDialogs dialogs;
        // The script is empty, so the update dialog gets the default Accepted, and that opens the
        // page.
        QCOMPARE(runCheck(false), 0);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, FreshCheckPrompt::Updates);
        // One line per program: key, tab, installed version, tab, offered version, ended by CR LF.
        QCOMPARE(dialogs.shown[0].text, QString("P\t 5.1\t Update: 5.2\r\n"));
        QVERIFY(!dialogs.shown[0].checkBoxVisible);
        QCOMPARE(dialogs.opened.size(), 1);
        QVERIFY(dialogs.opened[0].toString().endsWith("/de"));
        // The request is compared byte for byte: HTTP/1.0, and a Host line without the port.
        QCOMPARE(m_server->requests.value(0), QByteArray("GET /versions.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
        // The list of known versions belongs to the automatic mode; a manual run must not silence
        // later automatic offers.
        QVERIFY(!QFile::exists(dataFile("versions_known.txt")));
    }

    void updatePageThatCannotOpenIsReported()
    {
        setUpFiles("P:5.1\r\n", "P:5.2\r\n");
        ScriptedDialogs dialogs;
        dialogs.openResult = false;
        // The check itself succeeded, so the result is 0 although the page did not open. The
        // warning has to name the Spanish page, so that the user can open it by hand.
        QCOMPARE(runCheck(false, FreshCheck::Spanish), 0);
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown[1].kind, FreshCheckPrompt::Warning);
        QVERIFY(dialogs.shown[1].text.contains("/es"));
    }

    // The pages come from "config.txt": a language without its own page gets the German one, and
    // without any page "&Update..." says that none is configured.
    void updatePageFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("pages");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("warning");
        QTest::newRow("English falls back to German")
            << QByteArray("pageUrl=https://update.invalid/de\n") << int(FreshCheck::English)
            << "https://update.invalid/de" << QString();
        QTest::newRow("own page") << QByteArray(
                                         "pageUrl=https://update.invalid/de\npageUrlEnglish=https://u.invalid/en\n")
                                  << int(FreshCheck::English) << "https://u.invalid/en" << QString();
        // An entry with nothing after the "=" counts as no page at all.
        QTest::newRow("none") << QByteArray("pageUrl=\n") << int(FreshCheck::German) << QString()
                              << "Es ist keine Update-Seite eingerichtet (Eintrag 'pageUrl' in 'config.txt').";
    }
    void updatePageFromTheConfiguration()
    {
        QFETCH(QByteArray, pages);
        QFETCH(int, language);
        QFETCH(QString, opened);
        QFETCH(QString, warning);
        setUpFiles("P:5.1\r\n", "P:5.2\r\n");
        writeFile(programFile("config.txt"), m_server->address() + "\n\n\n" + pages);
        ScriptedDialogs dialogs;
        QCOMPARE(runCheck(false, language), 0);
        QCOMPARE(dialogs.shown.value(0).kind, FreshCheckPrompt::Updates);
        QCOMPARE(dialogs.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(dialogs.opened[0].toString(), opened);
        // The update dialog comes first in each row; a second one appears only where no page could
        // be found.
        QCOMPARE(dialogs.shown.size(), warning.isEmpty() ? 1 : 2);
        if (!warning.isEmpty()) {
            QCOMPARE(dialogs.shown[1].kind, FreshCheckPrompt::Warning);
            QCOMPARE(dialogs.shown[1].text, warning);
        }
    }

    // The shipped "config.txt" names no update server: the automatic check at every start stays
    // quiet instead of reporting a failure, the manual check says plainly why it does nothing.
    void shippedConfigurationNamesNoServer_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");
        QTest::newRow("automatic") << true << int(FreshCheck::German) << QString();
        QTest::newRow("manual") << false << int(FreshCheck::German)
                                << "Es ist kein Update-Server eingerichtet (erste Zeile von 'config.txt').";
        QTest::newRow("manual, Spanish") << false << int(FreshCheck::Spanish)
                                         << "No hay ningún servidor de actualizaciones configurado (primera línea de "
                                            "'config.txt').";
    }
    void shippedConfigurationNamesNoServer()
    {
        QFETCH(bool, automatic);
        QFETCH(int, language);
        QFETCH(QString, notice);
        const QString shipped = qEnvironmentVariable("HNX_BIN_DIR") + "/config.txt";
        // QFile::copy() does not overwrite, so this relies on the new program folder from init()
        // and on setUpFiles() not having run.
        QVERIFY(QFile::copy(shipped, programFile("config.txt")));
        writeFile(programFile("versions.txt"), "P:5.1\r\n");
        ScriptedDialogs dialogs;
        QCOMPARE(runCheck(automatic, language), 0);
        QCOMPARE(dialogs.shown.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            QCOMPARE(dialogs.shown[0].kind, FreshCheckPrompt::Information);
            QCOMPARE(dialogs.shown[0].text, notice);
        }
        // The test server is listening but named nowhere, so no request may reach it.
        QVERIFY(m_server->requests.isEmpty());
        // A missing server is not a failure, so nothing about silenced failures is written either.
        QVERIFY(!QFile::exists(dataFile("msg1.txt")));
    }

    // Automatic mode: "do not show again" on an update keeps the server's list, which then
    // silences that version; an update brings the other messages back.
    void automaticUpdateRemembersTheOfferedVersions()
    {
        setUpFiles("P:5.1\r\nQ:1.0\r\n", "P:5.2\r\nQ:1.0\r\n");
        // Both notes are put in place beforehand to show that an offered update removes them:
        // msg1.txt silences failures, msg2.txt the "up to date" message.
        writeFile(dataFile("msg1.txt"), "no messages");
        writeFile(dataFile("msg2.txt"), "no messages");
        {
            ScriptedDialogs dialogs;
            // Cancelling with the box checked is enough to remember the offer; the page need not
            // be opened for it.
            dialogs.answer(FreshCheckPrompt::Cancelled, true);
            QCOMPARE(runCheck(true), 0);
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY(dialogs.shown[0].checkBoxVisible);
            QCOMPARE(dialogs.shown[0].checkBoxText, QString("&Nicht mehr anzeigen"));
            QVERIFY(dialogs.opened.isEmpty());
        }
        // The server's list is kept whole and unchanged, including Q, which had no update.
        QCOMPARE(readFile(dataFile("versions_known.txt")), QByteArray("P:5.2\r\nQ:1.0\r\n"));
        QVERIFY(!QFile::exists(dataFile("msg1.txt")));
        QVERIFY(!QFile::exists(dataFile("msg2.txt")));
        {
            ScriptedDialogs dialogs;
            QCOMPARE(runCheck(true), 0);
            QVERIFY(dialogs.shown.isEmpty()); // known and up to date: silent
        }
        {
            ScriptedDialogs dialogs; // the manual mode ignores the known list
            QCOMPARE(runCheck(false), 0);
            QCOMPARE(dialogs.shown.value(0).kind, FreshCheckPrompt::Updates);
        }
        // The known list still says 5.2, so 5.3 is news and the dialog has to come back.
        m_server->reply = ok("P:5.3\r\n");
        {
            ScriptedDialogs dialogs; // a newer version than the known one is offered again
            dialogs.answer(FreshCheckPrompt::Closed, true);
            QCOMPARE(runCheck(true), 0);
            QCOMPARE(dialogs.shown.value(0).text, QString("P\t 5.1\t Update: 5.3\r\n"));
        }
        QCOMPARE(readFile(dataFile("versions_known.txt")), QByteArray("P:5.2\r\nQ:1.0\r\n")); // closing writes nothing
    }

    void upToDate()
    {
        setUpFiles("P:5.2\r\n", "P:5.2\r\n");
        {
            ScriptedDialogs dialogs;
            dialogs.answer(FreshCheckPrompt::Accepted, true); // hidden check box: nothing written
            QCOMPARE(runCheck(false, FreshCheck::English), 0);
            QCOMPARE(dialogs.shown.value(0).kind, FreshCheckPrompt::UpToDate);
            QCOMPARE(dialogs.shown.value(0).heading, QString("Your programs are up to date."));
            QVERIFY(!dialogs.shown.value(0).checkBoxVisible);
        }
        QVERIFY(!QFile::exists(dataFile("msg2.txt")));
        {
            ScriptedDialogs dialogs;
            // The same answer as in the manual run above, but here the box is visible and
            // therefore counts.
            dialogs.answer(FreshCheckPrompt::Accepted, true);
            QCOMPARE(runCheck(true), 0);
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY(dialogs.shown[0].checkBoxVisible);
        }
        // This exact text is the mark that keeps the next automatic run quiet.
        QCOMPARE(readFile(dataFile("msg2.txt")), QByteArray("no messages"));
        {
            ScriptedDialogs dialogs;
            QCOMPARE(runCheck(true), 0);
            QVERIFY(dialogs.shown.isEmpty());
            QCOMPARE(runCheck(false), 0); // the manual mode always answers
            QCOMPARE(dialogs.shown.size(), 1);
        }
    }

    void uninterestingLinesProduceNothing()
    {
        // S is the only line that may be reported. P behind a semicolon, Q behind a blank, MacOS
        // and R without an installed version are skipped although the server has 2 for each. The
        // lines for p and for the key of odd bytes are equal on both sides, T is missing on the
        // server and U is not installed.
        setUpFiles(";P:1\r\n Q:1\r\n\r\nMacOS:1\r\nR\r\np:5.1\r\n\x01\xff:9\r\nS:1\r\nT:1\r\n",
                   "P:2\r\nQ:2\r\nMacOS:2\r\nR:2\r\np:5.1\r\n\x01\xff:9\r\ngarbage\r\n\r\nU:3\r\nS:2\r\n");
        ScriptedDialogs dialogs;
        QCOMPARE(runCheck(false), 0);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].text, QString("S\t 1\t Update: 2\r\n"));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("config"); // "-" for a missing file, "@" for the server's address
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QByteArray>("reply");
        // A sum of flags: 1 no "config.txt", 2 "config.txt" corrupted, 4 no "versions.txt", 8 no
        // connection, 16 server not reachable, 32 server file invalid, 64 for the "versions.txt"
        // with an overlong line. No usable answer at all gives 8 + 16 + 32 = 56.
        QTest::addColumn<int>("errors");
        // Tells whether the check got as far as asking the server, which the error flags alone do
        // not show.
        QTest::addColumn<int>("requests");
        const QByteArray good = "@\r\n2\r\n3\r\n";
        const int answer = TestServer::Answer;
        const QByteArray list = ok("P:5.2\r\n");
        // One character over the limit, the shortest line that must be refused.
        const QByteArray tooLong(FreshCheckLines::MaxLineLength + 1, 'x');
        QTest::newRow("no config") << QByteArray("-") << QByteArray("P:5.1") << answer << list << 1 << 0;
        // The address alone is enough to ask the server, so the short file is reported (2) but the
        // request still goes out.
        QTest::newRow("short config is still tried")
            << QByteArray("@") << QByteArray("P:5.1") << answer << list << 2 << 1;
        // The address comes on top of MaxFileSize line breaks, so the file is over the limit and
        // the address in it is not used.
        QTest::newRow("oversized config")
            << "@" + QByteArray(FreshCheck::MaxFileSize, '\n') << QByteArray("P:5.1") << answer << list << 2 << 0;
        QTest::newRow("config line too long") << "@" + tooLong + "\r\n2\r\n3\r\n"
                                              << QByteArray("P:5.1") << answer << list << 2 << 0;
        // A missing local list does not stop the request; the good reply adds no flag, which
        // leaves 4.
        QTest::newRow("no versions") << good << QByteArray("-") << answer << list << 4 << 1;
        QTest::newRow("versions line too long") << good << "P:5.1\r\n" + tooLong << answer << list << 64 << 1;
        // Both files are reported in one go: 1 + 4 = 5.
        QTest::newRow("no config, no versions") << QByteArray("-") << QByteArray("-") << answer << list << 5 << 0;
        // Relies on nothing listening on port 1 of this machine.
        QTest::newRow("nobody listening")
            << QByteArray("127.0.0.1:1/x\r\n2\r\n3\r\n") << QByteArray("P:5.1") << answer << list << 56 << 0;
        QTest::newRow("unknown host") << QByteArray("no-such-host.invalid/x\r\n2\r\n3\r\n") << QByteArray("P:5.1")
                                      << answer << list << 56 << 0;
        // The server hangs up before it reads, so it records no request although the checker did
        // connect.
        QTest::newRow("closed without reply")
            << good << QByteArray("P:5.1") << int(TestServer::CloseAtOnce) << list << 56 << 0;
        // The body contains "200 OK" on purpose: the status has to be taken from the first line,
        // not searched for in the whole reply.
        QTest::newRow("404") << good << QByteArray("P:5.1") << answer
                             << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n<p>200 OK</p>") << 16 << 1;
        // A redirect is not followed: one request, and the server counts as not reachable.
        QTest::newRow("redirect") << good << QByteArray("P:5.1") << answer
                                  << QByteArray("HTTP/1.0 302 Found\r\nLocation: http://elsewhere/\r\n\r\n") << 16 << 1;
        // The status is good but the blank line is missing, so there is no body to read and the
        // file is invalid (32).
        QTest::newRow("no header end") << good << QByteArray("P:5.1") << answer << QByteArray("HTTP/1.0 200 OK\r\n")
                                       << 32 << 1;
        // The request arrives but not a byte comes back, which looks the same as no connection:
        // 56. In the next row the good header has come, so only the list is at fault: 32.
        QTest::newRow("stalling server") << good << QByteArray("P:5.1") << int(TestServer::Stall) << list << 56 << 1;
        QTest::newRow("stalls after the header")
            << good << QByteArray("P:5.1") << int(TestServer::StallAfterHeader) << list << 32 << 1;
        // The body alone is as long as the limit, so the reply with its header is longer.
        QTest::newRow("oversized reply") << good << QByteArray("P:5.1") << answer
                                         << ok(QByteArray(FreshCheckHttp::DefaultMaxReplySize, 'x')) << 32 << 1;
        // The good first line must not save the list: one overlong line makes the whole reply
        // invalid.
        QTest::newRow("server line too long")
            << good << QByteArray("P:5.1") << answer << ok("P:5.2\r\n" + tooLong) << 32 << 1;
    }
    void failures()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, versions);
        QFETCH(int, behaviour);
        QFETCH(QByteArray, reply);
        QFETCH(int, errors);
        QFETCH(int, requests);
        // The address is known only once the server listens, so the rows carry "@" and it is
        // filled in here.
        if (config != "-")
            writeFile(programFile("config.txt"), QByteArray(config).replace("@", m_server->address()));
        if (versions != "-")
            writeFile(programFile("versions.txt"), versions);
        m_server->behaviour = TestServer::Behaviour(behaviour);
        m_server->reply = reply;

        ScriptedDialogs dialogs;
        QElapsedTimer clock;
        clock.start();
        // A failure that was shown to the user still ends with 0; only a silenced one gives -1, as
        // automaticFailureMessages() checks.
        QCOMPARE(runCheck(false), 0);
        // The waits end after 1 s without data and 2 s in all; this only catches one that does not.
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(2000), "every wait is bounded");
        QCOMPARE(m_server->requests.size(), requests);
        // However many errors there are, they share one dialog.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, FreshCheckPrompt::CheckFailed);
        QCOMPARE(dialogs.shown[0].heading, QString("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:"));
        QCOMPARE(dialogs.shown[0].text, FreshCheck::errorText(errors, FreshCheck::German));
        QVERIFY(dialogs.opened.isEmpty());
    }

    void errorTextsInOrder()
    {
        // One line per flag in rising order, whatever the language, each ended by CR LF.
        QCOMPARE(FreshCheck::errorText(8 | 16 | 32, FreshCheck::German),
                 QString("- Es wurde keine Internet-Verbindung gefunden.\r\n- Der Update-Server ist nicht "
                         "erreichbar.\r\n- Die Server-Datei ist ungültig.\r\n"));
        QCOMPARE(FreshCheck::errorText(1 | 4, FreshCheck::Spanish),
                 QString("- El archivo 'config.txt' no está en la carpeta del programa.\r\n- El archivo "
                         "'versions.txt' no está en la carpeta del programa.\r\n"));
        QCOMPARE(FreshCheck::errorText(2, FreshCheck::English), QString("- The file 'config.txt' is corrupted.\r\n"));
    }

    void automaticFailureMessages()
    {
        // There is no "config.txt", so each run in this case fails with flag 1 and needs no
        // server.
        writeFile(programFile("versions.txt"), "P:5.1");
        {
            ScriptedDialogs dialogs;
            dialogs.answer(FreshCheckPrompt::Accepted, true);
            QCOMPARE(runCheck(true), 0);
            QCOMPARE(dialogs.shown.value(0).kind, FreshCheckPrompt::CheckFailed);
            QVERIFY(dialogs.shown.value(0).checkBoxVisible);
        }
        QCOMPARE(readFile(dataFile("msg1.txt")), QByteArray("no messages"));
        {
            ScriptedDialogs dialogs;
            // With the failure silenced there is no dialog, and -1 is the only sign of it.
            QCOMPARE(runCheck(true), -1);
            QVERIFY(dialogs.shown.isEmpty());
            dialogs.answer(FreshCheckPrompt::Accepted, true);
            QCOMPARE(runCheck(false), 0); // the manual mode shows it and writes nothing
            QCOMPARE(dialogs.shown.size(), 1);
        }
        QVERIFY(QFile::exists(dataFile("msg1.txt")));
        // Only the exact text silences failures, so with other content in the file the dialog is
        // shown again.
        writeFile(dataFile("msg1.txt"), "other text");
        {
            ScriptedDialogs dialogs;
            dialogs.answer(FreshCheckPrompt::Closed, true); // closing the window writes nothing
            QCOMPARE(runCheck(true), 0);
            QCOMPARE(readFile(dataFile("msg1.txt")), QByteArray("other text"));
            // Confirming with the box unchecked takes the choice back: the file goes, whatever it
            // holds.
            dialogs.answer(FreshCheckPrompt::Accepted, false);
            QCOMPARE(runCheck(true), 0);
            QVERIFY(!QFile::exists(dataFile("msg1.txt")));
        }
    }

    void dataFolderFallsBack()
    {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // The call also creates the folder, which the next line checks. The argument is the
        // program's folder, used only when that fails.
        QCOMPARE(FreshCheck::dataFolder("/prog"), base + "/Velquist - Software/Update");
        QVERIFY(QFileInfo(base + "/Velquist - Software/Update").isDir());
        // ensureDirectory() gives 1 for a folder that is there and 2, as below, where none can be
        // made.
        QCOMPARE(FreshCheck::ensureDirectory(base + "/Velquist - Software"), 1);
        QDir(base + "/Velquist - Software").removeRecursively();
        // A plain file under the folder's name makes it impossible to create, whoever runs the
        // test, which missing permissions would not do for root.
        writeFile(base + "/Velquist - Software", "a file in the way");
        QCOMPARE(FreshCheck::ensureDirectory(base + "/Velquist - Software"), 2);
        QCOMPARE(FreshCheck::dataFolder("/prog"), QString("/prog"));
        // Must go again, or the data folder could not be created by anything that runs later.
        QFile::remove(base + "/Velquist - Software");
    }

    // The three dialogs as the user sees them: texts, the check box and the buttons' answers.
    void dialogsAnswer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("update") << int(FreshCheckPrompt::Updates) << true << "acceptButton"
                                << int(FreshCheckPrompt::Accepted);
        QTest::newRow("cancel") << int(FreshCheckPrompt::Updates) << true << "cancelButton"
                                << int(FreshCheckPrompt::Cancelled);
        QTest::newRow("failed ok") << int(FreshCheckPrompt::CheckFailed) << false << "acceptButton"
                                   << int(FreshCheckPrompt::Accepted);
        // No button name stands for closing the window, which has to be told apart from Cancel.
        QTest::newRow("up to date closed")
            << int(FreshCheckPrompt::UpToDate) << true << "" << int(FreshCheckPrompt::Closed);
    }
    void dialogsAnswer()
    {
        QFETCH(int, kind);
        QFETCH(bool, checkBox);
        QFETCH(QString, button);
        QFETCH(int, expected);
        FreshCheckPrompt::Request request;
        request.kind = FreshCheckPrompt::Kind(kind);
        request.heading = "Überschrift";
        request.text = "P\t 5.1\t Update: 5.2\r\n";
        request.checkBoxText = "&Nicht mehr anzeigen";
        request.checkBoxVisible = checkBox;
        FreshCheckDialog dialog(request);
        QCOMPARE(dialog.windowTitle(), QString("Velquist Update"));
        auto *box = dialog.findChild<QCheckBox *>("checkBox");
        QVERIFY(box);
        // run() blocks until the dialog ends, so the user's part is queued first and carried out
        // by the dialog's own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(box->isVisible(), checkBox);
            // Clicks close to the left edge, where the box itself is drawn; the middle of a wide
            // widget may lie beyond its text, where a click does nothing.
            if (checkBox)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            // Not each kind of dialog need have this field or the heading, so they are compared
            // only where they exist. The text is expected without its final line break.
            if (auto *edit = dialog.findChild<QPlainTextEdit *>())
                QCOMPARE(edit->toPlainText(), QString("P\t 5.1\t Update: 5.2"));
            if (auto *heading = dialog.findChild<QLabel *>("heading"))
                QCOMPARE(heading->text(), request.heading);
            if (button.isEmpty())
                dialog.reject();
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        });
        const FreshCheckPrompt::Answer answer = dialog.run();
        QCOMPARE(int(answer.button), expected);
        // The box was clicked only where it is visible, so a hidden one has to come back
        // unchecked.
        QCOMPARE(answer.checked, checkBox);
    }

    // The real program: a child process that must never block on a dialog here.
    void programRunsAndExits()
    {
        const QString program = qEnvironmentVariable("HNX_BIN_DIR") + "/freshcheck";
        QVERIFY(QFile::exists(program));
        // The copy runs in the temporary program folder, next to the "config.txt" and
        // "versions.txt" written below.
        const QString copy = programFile("freshcheck");
        QVERIFY(QFile::copy(program, copy));
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets data and settings folders of its own, so the user's files neither
        // influence it nor change. With no language stored there it starts from the default.
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        const QString data = home.filePath("data/Velquist - Software/Update");
        QVERIFY(QDir().mkpath(data));

        // Returns the exit code, or a negative number where there is none: -100 not started, -200
        // crashed, -300 still running after 20 s. A real exit code lies between 0 and 255, so the
        // two cannot be confused.
        auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(copy, arguments);
            if (!process.waitForStarted(int(hnxtest::hangGuard())))
                return -100;
            // the loopback server answers from this event loop while the program runs
            QElapsedTimer clock;
            clock.start();
            // Waiting in waitForFinished() instead would stop this event loop, and the child would
            // get no reply.
            while (process.state() != QProcess::NotRunning && clock.elapsed() < 20000)
                QTest::qWait(20);
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(5000);
                return -300; // it waited for an answer nobody can give
            }
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
        };
        // No configuration, failures silenced: no dialog and the failure code.
        writeFile(programFile("versions.txt"), "P:5.1\r\n");
        writeFile(data + "/msg1.txt", "no messages");
        // The -1 of a silenced failure, seen from outside: an exit code keeps only the low eight
        // bits.
        QCOMPARE(run({"-s"}), 255);
        // The known list already holds what the server offers: quiet success.
        writeFile(programFile("config.txt"), m_server->address() + "\r\n\r\n\r\n");
        m_server->reply = ok("P:5.2\r\n");
        // The installed version is 5.1, so without this list the program would open the update
        // dialog and wait.
        writeFile(data + "/versions_known.txt", "P:5.2\r\n");
        QCOMPARE(run({"-s"}), 0);
        // The single request comes from the second run; the first had no server to ask.
        QCOMPARE(m_server->requests.size(), 1);
    }
};

HNX_TEST_MAIN(TestFreshCheck)
#include "tst_freshcheck.moc"
