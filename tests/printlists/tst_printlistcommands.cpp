#include "cmfprintout.h"
#include "cmfprojectlogodialog.h"
#include "hnxmainwindow.h"
#include "hnxprinttextseditor.h"
#include "hnxprojectdatawidget.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>

using namespace reportfixture;

// The main window's company list, logo and print-text commands.
class TestPrintListCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HNXMainWindow> w;
    int m_diaries = 0;

    void openDiary()
    {
        const QString diary = m_dir.filePath(QStringLiteral("Rathaus%1.mf2").arg(++m_diaries));
        const QString error = buildDiary(diary, QString());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }
    QAction *action(const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        printtest::registerTestFonts();
    }
    void init()
    {
        QSettings().clear();
        w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
    }
    void cleanup()
    {
        CMfPrintout::setPrintDialogHandler({});
        g_documentModified = false;
        w.reset();
        g_mainWindow = nullptr;
    }

    void commandsAreOffered()
    {
        for (const char *name : {"actionFilePrintCompanyList", "actionToolbarPrintCompanyList",
                                 "actionSettingsProjectLogo", "actionDrucktexte"})
            QVERIFY2(action(name)->isEnabled(), name);
    }

    // The menu command asks for printer or PDF first; PDF suggests "<project> -  Firmenliste.pdf"
    // in the diary's folder and writes the chosen file; cancelled, nothing happens.
    void companyListFromMenu()
    {
        openDiary();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer(2); // "&Abbrechen"
        action("actionFilePrintCompanyList")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().title, QStringLiteral("Ausgabe wählen"));
        QCOMPARE(
            prompt.messages().first().customButtons,
            QStringList({QStringLiteral("&PDF speichern"), QStringLiteral("&Drucken"), QStringLiteral("&Abbrechen")}));
        QVERIFY(prompt.fileRequests().isEmpty());

        const QString pdf = m_dir.filePath(QStringLiteral("Firmen.pdf"));
        prompt.answer(0); // "&PDF speichern"
        prompt.answerFile(pdf);
        action("actionFilePrintCompanyList")->trigger();
        QCOMPARE(prompt.fileRequests().size(), 1);
        const QString suggested = QDir::fromNativeSeparators(prompt.fileRequests().first().directory);
        QVERIFY2(suggested.endsWith(QStringLiteral("/Rathaus -  Firmenliste.pdf")), qPrintable(suggested));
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
        prompt.answer(0);
        prompt.answerFile(pdf);
        print->click();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().title, QStringLiteral("Ausgabe wählen"));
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
        prompt.answer(1);
        action("actionFilePrintCompanyList")->trigger();
        action("actionToolbarPrintCompanyList")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(printed.size(), 2);
        for (const QString &file : printed)
            QVERIFY(printtest::pdfText(file).contains(QStringLiteral("Firmenliste")));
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
