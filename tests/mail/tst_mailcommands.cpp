// The main window's mail command and the report list's mail item, through to the mail program.

#include "hnxadresstableview.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxmaildialog.h"
#include "hnxmainwindow.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "mailtestutil.h"
#include "printtestutil.h"
#include "qtpiemenu.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTimer>

#include <memory>

class TestMailCommands : public HNXWindowTestCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Numbers the diary files, so that the first is Rathaus1.mf2 and the next Rathaus2.mf2, and no
    // test reuses another's file.
    int m_diaries = 0;

    void openDiary(const QString &extraSql)
    {
        const QString diary = m_dir.filePath(QStringLiteral("Rathaus%1.mf2").arg(++m_diaries));
        const QString error = mailtest::buildDiary(diary, extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }

    int rowOf(int id) { return w->currentDocumentObject()->modelEntryAll()->rowById(id); }

    // The next mail dialog sends to the first address list, as a user would.
    static QTimer *sendToFirstListInNextDialog(bool *seen)
    {
        // The callback writes through seen, so the caller's flag has to live as long as the timer
        // can fire.
        return printtest::onNextDialog<HNXMailDialog>([seen](HNXMailDialog *dialog) {
            *seen = true;
            auto *lists = dialog->findChild<HNXAdressTableView *>(QStringLiteral("tableViewAddresslist"));
            // visualRect gives viewport coordinates, so the click goes to the viewport and not to
            // the view itself.
            QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                              lists->visualRect(lists->model()->index(0, 1)).center());
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonSend")), Qt::LeftButton);
        });
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    void initTestCase() { printtest::registerTestFonts(); }

    void commandsAreOffered()
    {
        // Checked before this test opens its diary, so the command does not depend on that.
        QVERIFY(w->findChild<QAction *>(QStringLiteral("actionEntrySendAsEmail"))->isEnabled());
        openDiary(QLatin1String(mailtest::AddressSql));
        auto *list = w->findChild<HNXEntryListWidget *>();
        auto *pie = list->findChild<QtPieMenu *>();
        list->display_piemenu(w->currentDocumentObject()->modelEntryAll()->index(0, 0));
        QVERIFY(pie->isItemEnabled(5));
        pie->hide();
    }

    // The menu command mails the report the editor shows.
    void menuCommandMailsTheCurrentReport()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        HNXDocument *document = w->currentDocumentObject();
        const int row = rowOf(w->currentEntryId());
        QVERIFY(row >= 0);
        // Read before sending, as both the attachment's name and its text are compared with it.
        const QString number = document->entryNumberWithUserId(row);
        bool seen = false;
        sendToFirstListInNextDialog(&seen);
        w->findChild<QAction *>(QStringLiteral("actionEntrySendAsEmail"))->trigger();
        QVERIFY(seen);
        // A failure prints the texts of the unexpected messages, joined by "|".
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(fake.runs().size(), 1);
        QCOMPARE(fake.positional(), QStringList{QStringLiteral("max@muster.de")});
        const QStringList attached = fake.values(QStringLiteral("--attach"));
        // value(0) yields an empty string if nothing was attached, so the comparison fails instead
        // of reading past the list.
        QCOMPARE(QFileInfo(attached.value(0)).fileName(), QStringLiteral("Rathaus - %1.pdf").arg(number));
        QVERIFY(printtest::pdfText(attached.value(0)).contains(QStringLiteral("Baubericht-Nr.: ") + number));
    }

    // The report list's mail item mails the report of its row, whichever the editor shows.
    void pieMenuItemMailsItsReport()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        auto *list = w->findChild<HNXEntryListWidget *>();
        const int row = rowOf(2);
        // With both on the same row, the test could not tell which of the two reports was mailed.
        QVERIFY(row != rowOf(w->currentEntryId()));
        // The slot below takes no argument; the row reaches it through this call, which therefore
        // has to come first.
        list->display_piemenu(w->currentDocumentObject()->modelEntryAll()->index(row, 0));
        bool seen = false;
        sendToFirstListInNextDialog(&seen);
        // Called by name, which also works if the slot is not public; a missing slot returns
        // false.
        QVERIFY(QMetaObject::invokeMethod(list, "slotEntryMail"));
        QVERIFY(seen);
        QCOMPARE(fake.values(QStringLiteral("--subject")),
                 QStringList{QStringLiteral("Rathaus, Bautagesbericht 13 (Entwurf) vom 03.03.15")});
    }

    // Without a report there is nothing to mail: the user is told and no dialog opens.
    void menuCommandWithoutReport()
    {
        openDiary(QStringLiteral("DELETE FROM entry;"));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        // Declared before the watch, so it is destroyed after it.
        bool seen = false;
        // No dialog comes: the watch must not outlive seen.
        const std::unique_ptr<QTimer> watch(sendToFirstListInNextDialog(&seen));
        w->findChild<QAction *>(QStringLiteral("actionEntrySendAsEmail"))->trigger();
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!")}));
        QVERIFY(!seen);
        QVERIFY(fake.runs().isEmpty());
    }
};

HNX_TEST_MAIN(TestMailCommands)
#include "tst_mailcommands.moc"
