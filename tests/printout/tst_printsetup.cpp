/*
 * Triggers the print actions of one main window, shared by the whole test run, and checks what
 * each leaves behind: a PDF, a stored margin or a dialog title. Every test that opens a dialog
 * installs its answer before triggering the action, because the checks right after the trigger
 * expect the dialog to be finished already.
 */
#include "cmfconfig.h"
#include "cmfconfigdialog.h"
#include "cmfprintout.h"
#include "cmfprintoutsettings.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprintpreviewwidget.h"
#include "hnxtest.h"
#include "printtestutil.h"

#include <QPrinter>
#include <QSettings>
#include <QSpinBox>

// The main window's print configuration commands and the blank form.
class TestPrintSetup : public QObject
{
    Q_OBJECT
private:
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        printtest::registerTestFonts();
        m_window = std::make_unique<HNXMainWindow>();
        g_mainWindow = m_window.get();
    }

    void cleanupTestCase()
    {
        // The global goes first, so nothing that runs while the window is being destroyed can
        // reach it through this pointer.
        g_mainWindow = nullptr;
        m_window.reset();
    }

    void commandsEnabled()
    {
        // The null test comes first so that a missing action fails under its name instead of being
        // dereferenced.
        for (const char *name : {"actionFilePrintEmptyEntry", "actionPrintoutSettings", "actionSchriftarten"})
            QVERIFY2(action(name) && action(name)->isEnabled(), name);
        QCOMPARE(action("actionFilePrintEmptyEntry")->text(), QString("Leeres Formblatt"));
        // The print-view dock holds the page viewer.
        QVERIFY(m_window->findChild<HNXPrintPreviewWidget *>());
    }

    // "Leeres Formblatt" prints the form of the open diary on the printer the dialog chose.
    void blankFormCommand()
    {
        QVERIFY(m_window->currentDocumentObject()->isValid());
        QTemporaryDir dir;
        const QString file = dir.filePath("drucker.pdf");
        int asked = 0;
        int resolution = 0;
        CMfPrintout::setPrintDialogHandler([&](QPrinter *printer) -> bool {
            ++asked;
            // Read before the handler changes the output format, so this is the resolution the
            // printout itself had set.
            resolution = printer->resolution();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return true;
        });
        action("actionFilePrintEmptyEntry")->trigger();
        // The handler captures locals by reference. It is removed before the checks because a
        // failing QCOMPARE returns from the function at once.
        CMfPrintout::setPrintDialogHandler({});
        QCOMPARE(asked, 1);
        QCOMPARE(resolution, 300);
        const int pages = printtest::pdfPageCount(file);
        QVERIFY(pages >= 2);
        QVERIFY(printtest::pdfText(file).contains("Baubegehung vom:"));
        // One arg() fills both %1 markers, so with 3 pages the last one must read "Seite 3/3".
        QVERIFY(printtest::pdfText(file, pages).contains(QString("Seite %1/%1").arg(pages)));
    }

    void marginCommand()
    {
        // A start value other than 25 ensures that the comparison below proves the dialog stored
        // something.
        CMfConfig::instance()->topMargin = 10;
        printtest::onNextDialog<CMfPrintoutSettings>([](CMfPrintoutSettings *dialog) {
            QCOMPARE(dialog->parentWidget(), g_mainWindow->shellWindow());
            dialog->topMargin->setValue(25);
            dialog->save_clicked();
        });
        action("actionPrintoutSettings")->trigger();
        QCOMPARE(CMfConfig::instance()->topMargin, 25);
        QCOMPARE(QSettings().value("Printout/Top Margin").toInt(), 25);
    }

    void fontCommand()
    {
        // Stays false if no dialog opens, so the final check catches a missing dialog as well as a
        // wrong title.
        bool seen = false;
        printtest::onNextDialog<CMfConfigDialog>([&](CMfConfigDialog *dialog) {
            seen = dialog->windowTitle() == "Schriftarten ändern";
            dialog->reject();
        });
        action("actionSchriftarten")->trigger();
        QVERIFY(seen);
    }

private:
    std::unique_ptr<HNXMainWindow> m_window;
};

HNX_TEST_MAIN(TestPrintSetup)
#include "tst_printsetup.moc"
