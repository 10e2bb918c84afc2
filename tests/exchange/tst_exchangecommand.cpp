#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxshell.h"
#include "hnxtest.h"

#include <QAction>
#include <QFile>
#include <QSettings>

// The main window's import of exchange files: chosen in the file dialog, or every waiting file of
// a folder.
class TestExchangeCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandImportsChosenFile();
    void folderImportTakesOnlyThisDiarysFiles();

private:
    QString makeExchangeFile(const QString &name, int id, const QString &number);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HNXMainWindow> m_window;
    HNXDocument *m_document = nullptr;
};

void TestExchangeCommand::init()
{
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<HNXMainWindow>();
    g_mainWindow = m_window.get();
    m_document = m_window->currentDocumentObject();
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM entry")));
    QCOMPARE(m_document->save(m_dir->path() + QStringLiteral("/Bau.mf2")), 0);
    m_document->modelEntryAll()->select();
    entrytest::flush();
}

void TestExchangeCommand::cleanup()
{
    g_mainWindow = nullptr;
    m_window.reset();
    entrytest::flush();
    m_dir.reset();
}

QString TestExchangeCommand::makeExchangeFile(const QString &name, int id, const QString &number)
{
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return QString();
    const QString sql =
        QString::fromUtf8(schema.readAll()) +
        QStringLiteral("INSERT INTO meta VALUES ('database', 'Bau.mf2'); INSERT INTO meta VALUES ('fileversion', "
                       "'0.1'); INSERT INTO meta VALUES ('creationDateTime', '2024-05-06T17:45:09');"
                       "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                       "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                       "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                       "print_telephone_notice, user_id, creation_date) VALUES (%1, 0, '%2', '2024-05-0%1', '', '', "
                       "'', '', '', '', '', '', 'vom Handy', '', 0, 0, 0, 'anna', '2024-05-0%1T08:00:00');")
            .arg(id)
            .arg(number);
    int code = -1;
    hnxtest::sqlite3(path, sql, &code);
    return code == 0 ? path : QString();
}

void TestExchangeCommand::commandImportsChosenFile()
{
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    QVERIFY(!file.isEmpty());
    ScriptedPrompt prompt;
    prompt.answerFile(file);
    g_documentModified = false;
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport_2"))->trigger();
    QCOMPARE(prompt.fileRequests().size(), 1);
    QVERIFY2(prompt.saw(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001\n")),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QVERIFY(g_documentModified);
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT progress FROM entry")), QStringLiteral("vom Handy"));
    // Cancelling the dialog does nothing.
    prompt.clear();
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport"))->trigger();
    QVERIFY(prompt.messages().isEmpty());
}

void TestExchangeCommand::folderImportTakesOnlyThisDiarysFiles()
{
    QVERIFY(!makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 2, QStringLiteral("002")).isEmpty());
    QVERIFY(!makeExchangeFile(QStringLiteral("Bau.2024-05-05T17-45-09.mfx"), 1, QStringLiteral("001")).isEmpty());
    QVERIFY(!makeExchangeFile(QStringLiteral("NeuBau.2024-05-05T17-45-09.mfx"), 3, QStringLiteral("003")).isEmpty());
    ScriptedPrompt prompt;
    m_window->importReportExchangeFolder(m_dir->path());
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY id")),
             QStringLiteral("001\n002"));
    QCOMPARE(prompt.messages().size(), 1);
}

HNX_TEST_MAIN(TestExchangeCommand)
#include "tst_exchangecommand.moc"
