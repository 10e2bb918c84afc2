#include "hnxentrywidget.h"
#include "hnxhelpwindow.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "winregkey.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>

#include <memory>

namespace
{
// A loopback web server that answers every request with one fixed reply.
class PageServer : public QTcpServer
{
public:
    QByteArray reply;
    QList<QByteArray> requests;

    PageServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    requests << request.left(request.indexOf("\r\n"));
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};

QByteArray httpReply(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}
} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HNXMainWindow> makeWindow()
    {
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        return w;
    }
    // The update probe looks for the checker and its files beside the running program.
    QStringList m_created;
    void createBesideProgram(const QString &name)
    {
        const QString path = QDir(HNXPaths::programDir()).absoluteFilePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\n");
        m_created << path;
    }

private slots:
    void init()
    {
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanup()
    {
        g_mainWindow = nullptr;
        for (const QString &path : qAsConst(m_created))
            QFile::remove(path);
        m_created.clear();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void buttonTopics()
    {
        QCOMPARE(HNXMainWindow::helpTopicForButton(1), QString("/Tagesdaten.htm"));
        QCOMPARE(HNXMainWindow::helpTopicForButton(5), QString("/Ausfhrung.htm"));
        QCOMPARE(HNXMainWindow::helpTopicForButton(8), QString("/Maschinen.htm"));
        QVERIFY(HNXMainWindow::helpTopicForButton(0).isNull());
        QVERIFY(HNXMainWindow::helpTopicForButton(9).isNull());
    }

    void collectionByLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de.qhc";
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << "de.qhc";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "es.qhc";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en.qhc";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "en.qhc";
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::AnyCountry) << "en.qhc";
    }
    void collectionByLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, file);
        const QString path = HNXHelpWindow::collectionFileFor(locale);
        QCOMPARE(path, QDir::cleanPath(HNXPaths::programDir() + "/../Help/" + file));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path)); // the build made it
    }

    // Every help button of the report form opens its own page, in each language's help.
    void topicsOpenInEachLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        const QStringList de{"Bautenstand", "Anwesende", "Störungen",           "Vermerke",
                             "Bauablauf",   "Baustoffe", "Pläne und Dokumente", "Geräte und Maschinen"};
        const QStringList en{"Progress",     "Attendees", "Disturbances",        "Notes",
                             "Construction", "Materials", "Plans and documents", "Equipment and machines"};
        const QStringList es{"Estado de la obra", "Presentes",  "Incidencias",         "Notas",
                             "Ejecución",         "Materiales", "Planos y documentos", "Equipos y máquinas"};
        for (int b = 1; b <= 8; ++b) {
            QTest::addRow("de %d", b) << QLocale(QLocale::German, QLocale::Germany) << b << de[b - 1];
            QTest::addRow("en %d", b) << QLocale(QLocale::French, QLocale::France) << b << en[b - 1];
            QTest::addRow("es %d", b) << QLocale(QLocale::Spanish, QLocale::Spain) << b << es[b - 1];
        }
        QTest::newRow("de start page") << QLocale(QLocale::German, QLocale::Germany) << 0 << "Merkfolio-Hilfe";
        QTest::newRow("es start page") << QLocale(QLocale::Spanish, QLocale::Spain) << 9 << "Ayuda de Merkfolio";
    }
    void topicsOpenInEachLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, button);
        QFETCH(QString, title);
        QLocale::setDefault(locale);
        auto w = makeWindow();
        w->on_widgetEntry_doOpenHelp(button);
        HNXHelpWindow *help = w->helpWindowObject();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        const QString topic = HNXMainWindow::helpTopicForButton(button);
        QCOMPARE(help->currentUrl().path(), "/doc" + (topic.isNull() ? QString("/index.htm") : topic));
        QCOMPARE(help->currentTitle(), title);
        const QString text = help->findChild<QTextBrowser *>("helpBrowser")->toPlainText();
        QVERIFY2(text.size() > 100, qPrintable(text)); // the page itself, not an empty browser
    }

    void helpButtonOfTheFormOpensItsPage()
    {
        auto w = makeWindow();
        auto *entry = w->findChild<HNXEntryWidget *>("widgetEntry");
        QVERIFY(entry);
        entry->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(3);
        auto *button = entry->findChild<QPushButton *>("pushButton_help5");
        QVERIFY(button->isEnabled());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(w->helpWindowObject());
        QCOMPARE(w->helpWindowObject()->currentUrl().path(), QString("/doc/Ausfhrung.htm"));
        // the menu command shows the start page in the same window
        auto *help = w->helpWindowObject();
        w->findChild<QAction *>("actionHelpShowHelp")->trigger();
        QCOMPARE(w->helpWindowObject(), help);
        QCOMPARE(help->currentUrl().path(), QString("/doc/index.htm"));
    }

    void missingHelpIsReported()
    {
        HNXHelpWindow broken(QDir::temp().filePath("no-such-help.qhc"));
        QVERIFY(!broken.isValid());
        QVERIFY(!broken.showTopic("/Tagesdaten.htm"));
        HNXHelpWindow help(HNXHelpWindow::collectionFileFor(QLocale(QLocale::German)));
        QVERIFY(help.isValid());
        QVERIFY(!help.showTopic("/Unbekannt.htm")); // falls back to the start page
        QCOMPARE(help.currentUrl().path(), QString("/doc/index.htm"));
    }

    void versionFromBuildDate_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("version");
        QTest::newRow("two-digit day") << QByteArray("Apr 10 2017") << "2017-04-10";
        QTest::newRow("one-digit day") << QByteArray("Apr  9 2017") << "2017-04-09";
        QTest::newRow("december") << QByteArray("Dec 31 2026") << "2026-12-31";
        QTest::newRow("unknown month") << QByteArray("Foo 10 2017") << "unknown";
    }
    void versionFromBuildDate()
    {
        QFETCH(QByteArray, date);
        QFETCH(QString, version);
        QCOMPARE(HNXMainWindow::versionFromBuildDate(date.constData()), version);
    }

    void aboutBoxNamesTheVersion()
    {
        ScriptedPrompt prompt;
        auto w = makeWindow();
        w->findChild<QAction *>("actionHelpInfoDialog")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages()[0].title, QString("Merkfolio"));
        QVERIFY(prompt.messages()[0].text.contains("Merkfolio"));
        QVERIFY(prompt.messages()[0].text.contains(QRegularExpression("\\nVersion \\d{4}-\\d{2}-\\d{2}$")));
    }

    void updateProbeNeedsTheCheckersFiles()
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        const QString folder = QDir::toNativeSeparators(QDir(HNXPaths::programDir()).absolutePath());
        QAction *probe = w->findChild<QAction *>("actionUpdateTest");
        probe->trigger();
        createBesideProgram("freshcheck");
        probe->trigger();
        createBesideProgram("config.txt");
        probe->trigger();
        QCOMPARE(prompt.messages().size(), 3);
        for (const char *file : {"freshcheck.exe", "config.txt", "versions.txt"})
            QVERIFY(prompt.texts().contains(QString("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die "
                                                    "Datei '%1' im Ordner\n%2\nnicht vorhanden ist.")
                                                .arg(file, folder)));
        QCOMPARE(prompt.messages()[0].title, QString("Update Test"));
        QCOMPARE(prompt.messages()[0].kind, HNXMessageRequest::Critical);
        QVERIFY(desktop.requests.isEmpty());
    }

    // Only the maker's page with status 200 starts the checker; it runs in its manual mode.
    void updateProbe_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("message");
        const QString unreachable = "Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut.";
        const QByteArray page = httpReply("200 OK", "<html><body>Merkfolio 2.0</body></html>");
        QTest::newRow("update page") << 42 << page << "/de/update.php" << QString();
        QTest::newRow("language 52 keeps the default page") << 52 << page << "/de/update.php" << QString();
        QTest::newRow("Spanish page (111)") << 111 << page << "/es/update.php" << QString();
        QTest::newRow("Spanish page (54)") << 54 << page << "/es/update.php" << QString();
        QTest::newRow("English page (31)") << 31 << page << "/en/update.php" << QString();
        QTest::newRow("English page (55)") << 55 << page << "/en/update.php" << QString();
        QTest::newRow("English page (51)") << 51 << page << "/en/update.php" << QString();
        QTest::newRow("no language stored") << -1 << page << "/de/update.php" << QString();
        QTest::newRow("404") << 42 << httpReply("404 Not Found", "Merkfolio") << "/de/update.php" << unreachable;
        QTest::newRow("some other page") << 42 << httpReply("200 OK", "<html>Welcome to this hotspot</html>")
                                         << "/de/update.php" << unreachable;
        QTest::newRow("redirect") << 42 << httpReply("302 Found\r\nLocation: http://127.0.0.1:1/", "Merkfolio")
                                  << "/de/update.php" << unreachable;
    }
    void updateProbe()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, reply);
        QFETCH(QString, requested);
        QFETCH(QString, message);
        for (const char *file : {"freshcheck", "config.txt", "versions.txt"})
            createBesideProgram(file);
        PageServer server;
        server.reply = reply;
        // Stored as the registry helper writes the DWORD value "language" in the program's branch.
        const QString branch = "Software\\Velquist - Software\\Merkfolio";
        if (language < 0)
            HNXSettingKeys::language.remove();
        else
            QVERIFY(WinRegKey::writeDword(HKEY_CURRENT_USER, branch, "language", DWORD(language)));
        HNXSettingKeys::updatePageUrl.setValue(server.url("/de/update.php"));
        HNXSettingKeys::updatePageUrlEnglish.setValue(server.url("/en/update.php"));
        HNXSettingKeys::updatePageUrlSpanish.setValue(server.url("/es/update.php"));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        w->findChild<QAction *>("actionUpdateTest")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages().isEmpty() || !desktop.requests.isEmpty(), 10000);
        QCOMPARE(server.requests.value(0), "GET " + requested.toLatin1() + " HTTP/1.1");
        if (message.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
            QCOMPARE(desktop.requests.size(), 1);
            QCOMPARE(desktop.requests[0].kind, HNXDesktopRequest::StartDetached);
            QCOMPARE(desktop.requests[0].path, QDir(HNXPaths::programDir()).absoluteFilePath("freshcheck"));
            QVERIFY(desktop.requests[0].arguments.isEmpty());
        } else {
            QVERIFY(desktop.requests.isEmpty());
            QCOMPARE(prompt.texts(), QStringList{message});
        }
    }

    void updateProbeWithoutServer()
    {
        for (const char *file : {"freshcheck", "config.txt", "versions.txt"})
            createBesideProgram(file);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        QAction *probe = w->findChild<QAction *>("actionUpdateTest");
        probe->trigger(); // no page configured: the server cannot be asked
        QCOMPARE(prompt.texts(),
                 QStringList{"Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut."});
        prompt.clear();
        HNXSettingKeys::updatePageUrl.setValue("http://127.0.0.1:1/update.php"); // nobody listens
        probe->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages().isEmpty(), 10000);
        QCOMPARE(prompt.texts(), QStringList{"Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte "
                                             "stellen Sie die Verbindung her und versuchen Sie es anschließend "
                                             "erneut."});
        QVERIFY(desktop.requests.isEmpty());
    }
};

HNX_TEST_MAIN(TestHelp)
#include "tst_help.moc"
