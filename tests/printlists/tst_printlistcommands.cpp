#include "cmfprintout.h"
#include "cmfprintouttimerecording.h"
#include "cmfprojectlogodialog.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprinttextseditor.h"
#include "hnxprojectdatawidget.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAction>
#include <QBitArray>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace reportfixture;

// The main window's company list, logo and print-text commands.
class TestPrintListCommands : public HNXWindowTestCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_diaries = 0;

    void openDiary()
    {
        const QString diary = m_dir.filePath(QStringLiteral("Rathaus%1.mf2").arg(++m_diaries));
        const QString error = buildDiary(diary, QString());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }
    QAction *action(const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }
    // The time records as sqlite3 lists them, read from the diary the window has open.
    static QString openTimeRecords(const QString &sql)
    {
        QStringList lines;
        QSqlQuery query(HNXDocument::database());
        if (!query.exec(sql))
            return QStringLiteral("query failed");
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            lines << fields.join(QLatin1Char('|'));
        }
        return lines.join(QLatin1Char('\n'));
    }

protected:
    void setUp() override { openWindow(); }
    void tearDown() override { CMfPrintout::setPrintDialogHandler({}); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        printtest::registerTestFonts();
    }

    void commandsAreOffered()
    {
        for (const char *name : {"actionFilePrintCompanyList", "actionToolbarPrintCompanyList",
                                 "actionSettingsProjectLogo", "actionDrucktexte"})
            QVERIFY2(action(name)->isEnabled(), name);
    }

    // The menu command asks for printer or PDF first; PDF suggests "<project> - Firmenliste.pdf"
    // in the diary's folder and writes the chosen file; cancelled, nothing happens.
    void companyListFromMenu()
    {
        openDiary();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer("Ausgabe wählen", 2); // "&Abbrechen"
        action("actionFilePrintCompanyList")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Ausgabe wählen"));
        QCOMPARE(
            prompt.messages().first().customButtons,
            QStringList({QStringLiteral("&PDF speichern"), QStringLiteral("&Drucken"), QStringLiteral("&Abbrechen")}));
        QVERIFY(prompt.fileRequests().isEmpty());

        const QString pdf = m_dir.filePath(QStringLiteral("Firmen.pdf"));
        prompt.answer("Ausgabe wählen", 0); // "&PDF speichern"
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        action("actionFilePrintCompanyList")->trigger();
        QCOMPARE(prompt.fileRequests().size(), 1);
        const QString suggested = QDir::fromNativeSeparators(prompt.fileRequests().first().directory);
        QVERIFY2(suggested.endsWith(QStringLiteral("/Rathaus - Firmenliste.pdf")), qPrintable(suggested));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Strom AG")));
    }

    // The print button of the project data window's address lists starts the same command.
    void companyListFromProjectData()
    {
        openDiary();
        auto *projectData = w->findChild<HNXProjectDataWidget *>();
        QVERIFY(projectData);
        projectData->setCurrentTab(1);
        auto *print = projectData->findChild<QPushButton *>(QStringLiteral("pbPrint"));
        QVERIFY(print && print->isEnabled());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_dir.filePath(QStringLiteral("Adressen.pdf"));
        prompt.answer("Ausgabe wählen", 0);
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        print->click();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Ausgabe wählen"));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Firmenliste")));
    }

    // The printer, from the menu ("&Drucken") and from the tool bar without a question: the
    // print dialog gets the pages.
    void companyListToPrinter()
    {
        openDiary();
        ScriptedPrompt prompt;
        int dialogs = 0;
        QStringList printed;
        CMfPrintout::setPrintDialogHandler([&](QPrinter *printer) {
            const QString file = m_dir.filePath(QStringLiteral("printer%1.pdf").arg(++dialogs));
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            printed << file;
            return true;
        });
        prompt.answer("Ausgabe wählen", 1);
        action("actionFilePrintCompanyList")->trigger();
        action("actionToolbarPrintCompanyList")->trigger();
        // the menu's choice of output only; the tool bar prints at once
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Ausgabe wählen"));
        QCOMPARE(printed.size(), 2);
        for (const QString &file : printed)
            QVERIFY(printtest::pdfText(file).contains(QStringLiteral("Firmenliste")));
    }

    // The sample diary, opened by its menu command: opening leaves its time records as shipped
    // (they agree with their workforce rows), so its staffing and hour list prints persons,
    // times and hours for every firm, and its project data sheet shows address, description and
    // participants.
    void sampleDiaryShowsItsHours()
    {
        const QString installed = HNXMainWindow::sampleProjectPath();
        QVERIFY(QFile::exists(installed));
        const QString sql =
            QStringLiteral("SELECT id, entry_id, workforce_id, person_count, person_type, time_from, "
                           "time_to, breaks, printf('%.2f', hours) FROM entry_time_recording ORDER BY id");
        const QString shipped = hnxtest::sqlite3(installed, sql + QLatin1Char(';')).trimmed();
        QVERIFY(shipped.contains(QStringLiteral("|Polier/e|06:30:00|16:00:00|45|8.75")));

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        action("actionOpenDemoProject")->trigger();
        QVERIFY(w->currentDocumentObject()->isSampleProject());
        QCOMPARE(openTimeRecords(sql), shipped);
        QVERIFY(prompt.messages().isEmpty());

        const QString pdf = m_dir.filePath(QStringLiteral("Baubesetzung.pdf"));
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintoutTimeRecording list(nullptr, 0, {});
        QBitArray allReports(3), ascending(2);
        allReports.setBit(1); // rows without a firm too
        ascending.setBit(0);
        ascending.setBit(1);
        QVERIFY(list.print(true, allReports, ascending, false, QDate(), QDate(), {}, 1, QStringLiteral("Stunden.pdf"),
                           m_dir.path()));
        const QString hours = printtest::pdfText(pdf).simplified();
        QVERIFY2(!hours.contains(QStringLiteral("keine Stunden erfasst")), qPrintable(hours));
        for (const char *expected : {"Baustellenbesetzung am Donnerstag, 07.03.24:", "8 Personen", "63,00 Mannstunden",
                                     "06:30-16:00 Uhr", "(- 45 min)", "Polier/e", "Gesamtstunden nach Firmen:",
                                     "Bauunternehmung Hartmann GmbH vom 04.03.24 bis 08.03.24 180,75 Mannstunden",
                                     "Transportbeton Südbaden am 07.03.24 15,50 Mannstunden"})
            QVERIFY2(hours.contains(QString::fromUtf8(expected)), expected);

        // The templates the build put into the program's folder (the tests run from another one).
        HNXSettingKeys::stdReportDir.setValue(qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/reports"));
        const QString sheet = m_dir.filePath(QStringLiteral("Projektdatenblatt.pdf"));
        prompt.answer("Ausgabe wählen", 0); // "&PDF speichern"
        prompt.answerFile("PDF", sheet);
        action("actionProjektdatenblatt")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Ausgabe wählen"));
        const QString data = printtest::pdfText(sheet).simplified();
        for (const char *expected : {"Projektanschrift:", "Lindenweg 12", "zweigeschossigen Kindertagesstätte",
                                     "Kröger", "Brenner", "Hofmann"})
            QVERIFY2(data.contains(QString::fromUtf8(expected)), qPrintable(data));
    }

    // The logo and print-text commands open their dialogs with the main window as parent.
    void settingsDialogs()
    {
        openDiary();
        bool logo = false;
        printtest::onNextDialog<CMfProjectLogoDialog>([&](CMfProjectLogoDialog *d) {
            logo = d->parentWidget() == w.get() && d->windowTitle() == QStringLiteral("Logo bearbeiten");
        });
        action("actionSettingsProjectLogo")->trigger();
        QVERIFY(logo);
        bool texts = false;
        printtest::onNextDialog<HNXPrintTextsEditor>(
            [&](HNXPrintTextsEditor *d) { texts = d->parentWidget() == w.get(); });
        action("actionDrucktexte")->trigger();
        QVERIFY(texts);
    }
};

HNX_TEST_MAIN(TestPrintListCommands)
#include "tst_printlistcommands.moc"
