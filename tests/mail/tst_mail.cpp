// The mail layer against a recording stand-in for xdg-email, and the two mail dialogs driven as a
// user would, over real diaries.

#include "hnxadresstableview.h"
#include "hnxdocument.h"
#include "hnxmaildialog.h"
#include "hnxmaillauncher.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxsynchronisationmaildialog.h"
#include "hnxtest.h"
#include "mailtestutil.h"
#include "mfevent.h"
#include "mfeventscontroller.h"
#include "printtestutil.h"
#include "storefixture.h"
#include "stubshell.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace
{
// The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
// expected content fails visibly.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestMail : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HNXDocument> m_document;
    hnxtest::StubShell m_shell;
    // Counts the diaries built so far. It is raised before use, giving diary1.mf2, diary2.mf2 and
    // so on, so no test builds over the file of an earlier one.
    int m_diaries = 0;

    void openDiary(const QString &extraSql)
    {
        // The document is shared, so a diary left open by the previous test is closed before the
        // next one is opened. Tests therefore need no closing step of their own.
        if (m_document->isValid())
            m_document->close();
        const QString diary = m_dir.filePath(QStringLiteral("diary%1.mf2").arg(++m_diaries));
        const QString error = storefixture::build(
            diary, {storefixture::currentSchema(), hnxtest::fixture(QStringLiteral("reportprint/base.sql"))}, extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        bool reportFailure = true;
        QVERIFY(m_document->open(diary, &reportFailure));
    }

    // A trigger that refuses a write, put into the open diary (a diary file that holds one is not
    // opened at all).
    static void refuseInOpenDiary(const QString &trigger)
    {
        // Works on the connection of the open diary, so openDiary() has to come first. A trigger
        // that SQLite rejects fails the test here instead of letting the write pass unnoticed
        // later.
        QSqlQuery q(HNXDocument::database());
        QVERIFY2(q.exec(trigger), qPrintable(q.lastError().text()));
    }

    // Opening with WriteOnly truncates, so a second call with the same name replaces the content.
    // The file is closed when f goes out of scope, so the bytes are on disk by the time the caller
    // uses the path.
    QString attachmentFile(const QByteArray &content, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    // Finds the button by object name among all QAbstractButton children, which covers push
    // buttons and tool buttons alike. A wrong name fails with that name as the message, and the
    // helper returns before the null pointer is used.
    static void click(QWidget *dialog, const char *button)
    {
        auto *b = dialog->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Rows of a query on the diary's connection, fields joined by "|", rows by ";".
    static QString dbText(const QString &sql)
    {
        // A failed query gives "<error>", so it cannot pass for an empty result. NULL and an empty
        // string both come out as nothing: a row with two such fields reads "|", and three rows of
        // one field read "1;2;3".
        QSqlQuery q(HNXDocument::database());
        if (!q.exec(sql))
            return QStringLiteral("<error>");
        QStringList rows;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.record().count(); ++i)
                fields << q.value(i).toString();
            rows << fields.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(';'));
    }

    static QString metaRecipients()
    {
        QSqlQuery q(HNXDocument::database());
        q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'synchronisationMailRecipients'"));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // The report mail dialog over the open diary, the list of that row chosen as a user would.
    std::unique_ptr<HNXMailDialog> reportDialog(int listRow)
    {
        // Document and entry are set before the dialog is shown, and the dialog is shown before
        // the click, because visualRect() needs a laid out table to give a usable position. Row 0
        // is address list 1 of the SQL in mailtestutil.cpp. A negative row skips the click and
        // leaves no list chosen.
        auto dialog = std::make_unique<HNXMailDialog>(nullptr);
        dialog->slotDocumentOpened(m_document.get());
        dialog->setEntryId(2);
        dialog->show();
        if (listRow >= 0) {
            auto *lists = dialog->findChild<HNXAdressTableView *>(QStringLiteral("tableViewAddresslist"));
            const QModelIndex index = lists->model()->index(listRow, 1);
            QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, lists->visualRect(index).center());
        }
        return dialog;
    }

private slots:
    void initTestCase()
    {
        // Fonts and shell are in place before the document is created, so code that looks at
        // g_mainWindow finds the stub from the start.
        printtest::registerTestFonts();
        g_mainWindow = &m_shell;
        m_document = std::make_unique<HNXDocument>();
    }

    void cleanupTestCase()
    {
        // The document is released here explicitly. Left to the destructor it would outlive
        // m_shell, because members are destroyed in reverse order of declaration. Clearing
        // g_mainWindow afterwards leaves no pointer to the stub behind.
        m_document.reset();
        g_mainWindow = nullptr;
    }

    // What reaches the mail program: subject, text, every kind of recipient, and each
    // attachment as a copy under its display name in a folder of this user alone.
    void launcherHandsOverTheWholeMail()
    {
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        HNXMailMessage message;
        message.subject = QStringLiteral("Bericht 12 – Größe");
        // Line breaks, quotes, a variable and backticks must arrive letter for letter. If the text
        // passed through a shell on its way, $HOME and `x` would be expanded and the comparison of
        // --body below would fail.
        message.body = QStringLiteral("Zeile 1\n\nZeile \"3\"; $HOME `x`");
        message.to = QStringList{QStringLiteral("max@muster.de"), QStringLiteral("eva@muster.de")};
        message.cc = QStringList{QStringLiteral("cc@muster.de")};
        message.bcc = QStringList{QStringLiteral("bcc1@muster.de"), QStringLiteral("bcc2@muster.de")};
        // The source file has a name of its own, so the checks on the file names prove that the
        // display name is used. Both attachments share one display name: the slash becomes an
        // underscore, and the second copy gets " (2)" before its suffix to keep the two apart.
        const QString source = attachmentFile("%PDF-1.4 inhalt", QStringLiteral("tmp123.pdf"));
        message.attachments << HNXMailAttachment{source, QStringLiteral("Rathaus/Nord - 12.pdf")}
                            << HNXMailAttachment{source, QStringLiteral("Rathaus/Nord - 12.pdf")};

        QCOMPARE(HNXMailLauncher::send(message), HNXMailLauncher::Sent);
        QVERIFY(HNXMailLauncher::report(nullptr, HNXMailLauncher::Sent));
        QVERIFY(prompt.messages().isEmpty());

        // Several recipients and attachments still make a single launch; each Cc, Bcc and
        // attachment has its own option, while the To addresses stand without one.
        QCOMPARE(fake.runs().size(), 1);
        QCOMPARE(fake.values(QStringLiteral("--subject")), QStringList{message.subject});
        QCOMPARE(fake.values(QStringLiteral("--body")), QStringList{message.body});
        QCOMPARE(fake.values(QStringLiteral("--cc")), message.cc);
        QCOMPARE(fake.values(QStringLiteral("--bcc")), message.bcc);
        QCOMPARE(fake.positional(), message.to);
        const QStringList attached = fake.values(QStringLiteral("--attach"));
        QCOMPARE(attached.size(), 2);
        QCOMPARE(QFileInfo(attached.at(0)).fileName(), QStringLiteral("Rathaus_Nord - 12.pdf"));
        QCOMPARE(QFileInfo(attached.at(1)).fileName(), QStringLiteral("Rathaus_Nord - 12 (2).pdf"));
        for (const QString &path : attached) {
            QCOMPARE(fileBytes(path), QByteArray("%PDF-1.4 inhalt"));
            // A path inside m_dir would mean that the source itself was handed over and not a copy
            // of it.
            QVERIFY(!QFileInfo(path).dir().absolutePath().startsWith(m_dir.path()));
        }
        // Nobody but the user may read or replace the copies on the way.
        const QFileInfo root(QFileInfo(QFileInfo(attached.at(0)).absolutePath()).absolutePath());
        QCOMPARE(root.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());

        // A second mail with the same attachment name keeps the first one's copy readable.
        QCOMPARE(HNXMailLauncher::send(message), HNXMailLauncher::Sent);
        // values() looks at the latest run, so it now gives the paths of the second mail, while
        // attached still holds those of the first. The two must differ, and the older file must
        // still be there for a mail program that has yet to read it.
        QVERIFY(fake.values(QStringLiteral("--attach")).first() != attached.first());
        QVERIFY(QFileInfo::exists(attached.first()));
    }

    // Addresses xdg-email would take for an option or refuse (it then refuses the whole mail)
    // are left out; the others still go.
    void launcherLeavesOutAddressesTheLauncherRefuses()
    {
        FakeMailLauncher fake;
        HNXMailMessage message;
        // One address lacks the @, one starts like an option although it has an @, and the blind
        // copy in the next list is a mailto link with a query. Dropping them does not turn the
        // result into a failure: send() still gives Sent.
        message.to = QStringList{QStringLiteral("ohne-at"), QStringLiteral("--attach=/etc/passwd@x.de"),
                                 QStringLiteral("gut@muster.de")};
        message.bcc = QStringList{QStringLiteral("mailto:x@y.de?attach=/etc/passwd"), QStringLiteral("b@muster.de")};
        QCOMPARE(HNXMailLauncher::send(message), HNXMailLauncher::Sent);
        QCOMPARE(fake.positional(), QStringList{QStringLiteral("gut@muster.de")});
        QCOMPARE(fake.values(QStringLiteral("--bcc")), QStringList{QStringLiteral("b@muster.de")});
        // Empty subject and text are left out: the launcher refuses empty option values.
        QVERIFY(!fake.lastRun().contains(QStringLiteral("--subject")));
        QVERIFY(!fake.lastRun().contains(QStringLiteral("--body")));
    }

    void launcherResultsAreTold_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("launcherPresent");
        QTest::addColumn<bool>("attachmentPresent");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << 0 << true << true << int(HNXMailLauncher::Sent) << QString();
        QTest::newRow("no mail program") << 3 << true << true << int(HNXMailLauncher::Failed)
                                         << QStringLiteral("Der Versand ist fehlgeschlagen!");
        QTest::newRow("launcher failed") << 4 << true << true << int(HNXMailLauncher::Failed)
                                         << QStringLiteral("Standard-E-Mail-Programm");
        QTest::newRow("no launcher") << 0 << false << true << int(HNXMailLauncher::LauncherMissing)
                                     << QStringLiteral("xdg-utils");
        QTest::newRow("attachment gone") << 0 << true << false << int(HNXMailLauncher::AttachmentFailed)
                                         << QStringLiteral("Anhang");
    }

    void launcherResultsAreTold()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, launcherPresent);
        QFETCH(bool, attachmentPresent);
        QFETCH(int, result);
        QFETCH(QString, message);
        FakeMailLauncher fake;
        fake.setExitCode(exitCode);
        if (!launcherPresent)
            HNXMailLauncher::setProgram(QStringLiteral("hnx-no-such-mail-launcher"));
        ScriptedPrompt prompt;
        HNXMailMessage mail;
        mail.to << QStringLiteral("a@b.de");
        // weg.pdf is a path that no test creates, so copying the attachment has to fail.
        mail.attachments << HNXMailAttachment{attachmentPresent ? attachmentFile("x", QStringLiteral("a.pdf"))
                                                                : m_dir.filePath(QStringLiteral("weg.pdf")),
                                              QStringLiteral("a.pdf")};

        const auto got = HNXMailLauncher::send(mail);
        // The program name is static and outlives the test. It is put back right after the send,
        // before the comparisons, because a failed comparison returns at once and would leave the
        // wrong name to the following tests.
        HNXMailLauncher::setProgram(QString());
        QCOMPARE(int(got), result);
        // send() gives just the result; report() turns it into a message and says whether the mail
        // went out. The checks on the prompt below therefore depend on this call.
        QCOMPARE(HNXMailLauncher::report(nullptr, got), got == HNXMailLauncher::Sent);
        if (message.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        }
        // Nothing is handed on when the attachment cannot be provided.
        QCOMPARE(fake.runs().size(), launcherPresent && attachmentPresent ? 1 : 0);
    }

    // The recipient field as typed: split at commas and semicolons, trimmed, checked, and kept in
    // the diary when the mail goes out.
    void syncDialogRecipients_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to the invalid-address question: 0 ignore, 1 correct
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<bool>("sent");
        const QString invalid = QStringLiteral("a@b.de; x@y.z, k@l.abcdefg;m@n.d3");
        const QString reported = QStringLiteral("x@y.z\nk@l.abcdefg\nm@n.d3\n");
        QTest::newRow("three, odd separators") << QStringLiteral("a@b.de; c@d.de,,e@f.de") << -1 << QString()
                                               << QStringList{"a@b.de", "c@d.de", "e@f.de"} << true;
        QTest::newRow("spaces around") << QStringLiteral("  max@muster.de  ") << -1 << QString()
                                       << QStringList{"max@muster.de"} << true;
        // An empty field is no error: the mail is handed over without a To address and no question
        // is asked.
        QTest::newRow("none") << QString() << -1 << QString() << QStringList() << true;
        QTest::newRow("invalid, corrected") << invalid << 1 << reported << QStringList() << false;
        QTest::newRow("invalid, ignored")
            << invalid << 0 << reported << QStringList{"a@b.de", "x@y.z", "k@l.abcdefg", "m@n.d3"} << true;
    }

    void syncDialogRecipients()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, reported);
        QFETCH(QStringList, to);
        QFETCH(bool, sent);
        openDiary(QString());
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        // The answer has to be scripted before the click, since the question comes up while the
        // click is being handled. With -1 nothing is scripted, and the test expects no message.
        if (answer >= 0)
            prompt.answer("Folgende Empfänger sind keine gültigen E-Mail Adressen", answer);
        const QString attachment = attachmentFile("diary", QStringLiteral("Projekt.mf2"));
        HNXSynchronisationMailDialog dialog(m_document.get(), attachment, HNXSynchronisationMailDialog::Document,
                                            nullptr);
        dialog.show();
        auto *recipients = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditRecipients"));
        QCOMPARE(recipients->text(), QString());
        QTest::keyClicks(recipients, typed);
        // Cleared after the diary is opened and the text is typed, so that a set flag at the end
        // can come only from the send.
        g_documentModified = false;
        click(&dialog, "pushButtonSend");

        if (reported.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QStringLiteral("E-Mail Empfänger fehlerhaft"));
            QCOMPARE(prompt.text(0),
                     QStringLiteral("Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n") + reported);
        }
        QCOMPARE(fake.runs().size(), sent ? 1 : 0);
        // A QDialog that has not been finished has the result Rejected, so this also holds for the
        // dialog that stays open for correction.
        QCOMPARE(dialog.result() == QDialog::Accepted, sent);
        QCOMPARE(dialog.isVisible(), !sent);
        if (!sent) {
            QCOMPARE(metaRecipients(), QStringLiteral("<none>"));
            return;
        }
        QCOMPARE(fake.positional(), to);
        QCOMPARE(metaRecipients(), typed.isEmpty() ? QStringLiteral("<none>") : typed);
        QCOMPARE(g_documentModified, !typed.isEmpty());
        const QStringList attached = fake.values(QStringLiteral("--attach"));
        QCOMPARE(attached.size(), 1);
        QCOMPARE(QFileInfo(attached.first()).fileName(), QStringLiteral("Projekt.mf2"));
        QCOMPARE(fileBytes(attached.first()), QByteArray("diary"));
    }

    // The recipients are the diary's: the next dialog shows them, and the saved file holds them.
    void syncDialogRecipientsStayWithTheDiary()
    {
        openDiary(QStringLiteral("INSERT INTO meta VALUES ('synchronisationMailRecipients', 'alt@muster.de');"));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        const QString attachment = attachmentFile("x", QStringLiteral("Projekt.mdd"));
        {
            // The first dialog lives in its own block and is gone before the second is built, so
            // the second can have the recipients only from the diary. The two are of different
            // kinds, 2 and 1, which shows that the recipients are shared between kinds while the
            // subjects are not.
            HNXSynchronisationMailDialog dialog(m_document.get(), attachment, 2, nullptr);
            auto *recipients = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditRecipients"));
            QCOMPARE(recipients->text(), QStringLiteral("alt@muster.de"));
            recipients->setText(QStringLiteral("neu@muster.de; alt@muster.de"));
            click(&dialog, "pushButtonSend");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        HNXSynchronisationMailDialog again(m_document.get(), attachment, 1, nullptr);
        QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("lineEditRecipients"))->text(),
                 QStringLiteral("neu@muster.de; alt@muster.de"));
        // Zero means that the save worked. The query after it goes by the path of the file, so it
        // checks what was saved and not just the state of the open document.
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(storefixture::query(m_document->filepath(),
                                     "SELECT value FROM meta WHERE key = 'synchronisationMailRecipients'"),
                 QStringLiteral("neu@muster.de; alt@muster.de"));
    }

    // When the diary refuses the recipients, the user is told and the mail still goes out.
    void syncDialogRecipientsRefusedByTheDiary()
    {
        openDiary(QString());
        // The trigger is limited to the one key, so other writes to meta still work. Its text
        // "gesperrt" has to turn up in the message, which shows that the reason given by the
        // database reaches the user.
        refuseInOpenDiary(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON meta WHEN NEW.key = "
                                         "'synchronisationMailRecipients' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        HNXSynchronisationMailDialog dialog(m_document.get(), attachmentFile("x", QStringLiteral("P.mf2")), 1, nullptr);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEditRecipients"))->setText(QStringLiteral("a@b.de"));
        g_documentModified = false;
        click(&dialog, "pushButtonSend");
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbankfehler"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("gesperrt")),
                 qPrintable(prompt.text(0)));
        // Nothing was written, so the diary must not count as changed, even though the mail went
        // out and the dialog was accepted.
        QVERIFY(!g_documentModified);
        QCOMPARE(fake.positional(), QStringList{QStringLiteral("a@b.de")});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The export counts as done only when the mail reached the mail program: a failure is told
    // and leaves the dialog open, to try again or to cancel.
    void syncDialogAcceptsOnlyWhenSent()
    {
        openDiary(QString());
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        const QString attachment = attachmentFile("x", QStringLiteral("Projekt.mdd"));
        HNXSynchronisationMailDialog dialog(m_document.get(), attachment, 2, nullptr);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEditRecipients"))->setText(QStringLiteral("a@b.de"));

        fake.setExitCode(4);
        click(&dialog, "pushButtonSend");
        QVERIFY(dialog.isVisible());
        QVERIFY(prompt.saw(QStringLiteral("Der Versand ist fehlgeschlagen!")));

        HNXMailLauncher::setProgram(QStringLiteral("hnx-no-such-mail-launcher"));
        click(&dialog, "pushButtonSend");
        HNXMailLauncher::setProgram(QString());
        QVERIFY(dialog.isVisible());
        QVERIFY(prompt.saw(QStringLiteral("xdg-utils")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        fake.setExitCode(0);
        click(&dialog, "pushButtonSend");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Two runs for three clicks: the script writes its record before it exits, so the attempt
        // with code 4 counts, the one without a launcher does not, and the last one does.
        QCOMPARE(fake.runs().size(), 2);

        // A fresh dialog is needed, as the first one has already ended with Accepted. The count of
        // runs staying at 2 shows that cancelling launches nothing.
        HNXSynchronisationMailDialog cancelled(m_document.get(), attachment, 2, nullptr);
        cancelled.show();
        click(&cancelled, "pushButtonCancel");
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(fake.runs().size(), 2);
    }

    // Subject templates per kind: what is shown, and what a send keeps for the next time.
    void syncDialogTemplates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("stored"); // invalid: no such key
        QTest::addColumn<QString>("shown");   // %1 attachment name, %2 time stamp
        QTest::addColumn<QString>("edited");  // the same placeholders; empty: left as shown
        QTest::addColumn<QVariant>("kept");
        // An invalid QVariant means that the key is absent, which differs from a key holding an
        // empty text. The column kept relies on that difference.
        const QVariant none;
        const QString diaryDefault = QStringLiteral("Velquist Synchronisation: %1 vom %2 Uhr");
        QTest::newRow("default, diary") << 1 << none << diaryDefault << QString() << none;
        QTest::newRow("default, master data")
            << 2 << none << QStringLiteral("Velquist Synchronisation: %1 Stammdaten vom %2 Uhr") << QString() << none;
        // Kind 1 is the diary; each other number falls to the master data template, shown here
        // with 7.
        QTest::newRow("other kinds as master data")
            << 7 << none << QStringLiteral("Velquist Synchronisation: %1 Stammdaten vom %2 Uhr") << QString() << none;
        // An empty stored template shows the default text, yet sending it unedited leaves the
        // stored empty text as it is.
        QTest::newRow("empty stored") << 1 << QVariant(QString()) << diaryDefault << QString() << QVariant(QString());
        QTest::newRow("stored without placeholders")
            << 1 << QVariant(QStringLiteral("Fester Betreff")) << QStringLiteral("Fester Betreff") << QString()
            << QVariant(QStringLiteral("Fester Betreff"));
        // On sending, file name and time stamp in the edited subject are turned back into
        // placeholders: with the attachment of this test, "Neu: Bau 50%.mf2 (<stamp>)" is kept as
        // "Neu: %1 (%2)".
        QTest::newRow("edited, both kept")
            << 1 << none << diaryDefault << QStringLiteral("Neu: %1 (%2)") << QVariant(QStringLiteral("Neu: %1 (%2)"));
        // The edited subject no longer holds the time stamp. It is used for this mail, but the
        // stored template stays "Alt %1 %2", so the next mail starts from the old one.
        QTest::newRow("edited, time stamp dropped")
            << 1 << QVariant(QStringLiteral("Alt %1 %2")) << QStringLiteral("Alt %1 %2") << QStringLiteral("Nur %1")
            << QVariant(QStringLiteral("Alt %1 %2"));
    }

    void syncDialogTemplates()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        QFETCH(QVariant, kept);
        openDiary(QString());
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        const HNXSetting &key =
            kind == 1 ? HNXSettingKeys::mailSubject4DatabaseExport : HNXSettingKeys::mailSubject4MasterDataExport;
        // Settings are not part of the diary, so a value from an earlier row or run would still be
        // there. The key is cleared first and set, where the row asks for it, before the dialog is
        // built.
        key.remove();
        if (stored.isValid())
            key.setValue(stored);
        // The percent sign in the name must survive the filling of %1 and %2 and the way back to a
        // template.
        const QString attachment = attachmentFile("x", QStringLiteral("Bau 50%.mf2"));
        HNXSynchronisationMailDialog dialog(m_document.get(), attachment, kind, nullptr);
        auto *subject = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditSubject"));
        // The time stamp is the dialog's own; read it from the field.
        const int at = shown.indexOf(QLatin1String("%2"));
        QString stamp;
        if (at >= 0) {
            const QString before = shown.left(at).replace(QLatin1String("%1"), QLatin1String("Bau 50%.mf2"));
            const QString after = shown.mid(at + 2);
            QVERIFY2(subject->text().startsWith(before) && subject->text().endsWith(after),
                     qPrintable(subject->text()));
            stamp = subject->text().mid(before.size(), subject->text().size() - before.size() - after.size());
            QVERIFY2(!stamp.isEmpty(), qPrintable(subject->text()));
        }
        QString expected = shown;
        expected.replace(QLatin1String("%1"), QLatin1String("Bau 50%.mf2")).replace(QLatin1String("%2"), stamp);
        QCOMPARE(subject->text(), expected);
        // Setting the text of a QLineEdit moves the cursor to its end, so position 0 means that
        // the dialog moved it back and a long subject is seen from its start.
        QCOMPARE(subject->cursorPosition(), 0);
        if (!edited.isEmpty())
            subject->setText(QString(edited)
                                 .replace(QLatin1String("%1"), QLatin1String("Bau 50%.mf2"))
                                 .replace(QLatin1String("%2"), stamp));
        click(&dialog, "pushButtonSend");
        QCOMPARE(fake.values(QStringLiteral("--subject")), QStringList{subject->text()});
        // A missing key is mapped to an invalid QVariant to match none; value() alone could not be
        // relied on to tell it from a stored empty text.
        QCOMPARE(key.exists() ? key.value() : QVariant(), kept);
        key.remove();
    }

    // "Standardtext wiederherstellen" puts back the default texts only when the user says yes.
    void syncDialogResetTexts_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void syncDialogResetTexts()
    {
        QFETCH(int, answer);
        openDiary(QString());
        ScriptedPrompt prompt;
        // Stored before the dialog is built, because the dialog fills its text from the setting at
        // that time. The key is the one for master data, matching kind 2 below.
        HNXSettingKeys::mailContent4MasterDataExport.setValue(QStringLiteral("Eigener Text zu %1"));
        HNXSynchronisationMailDialog dialog(m_document.get(), attachmentFile("x", QStringLiteral("P.mdd")), 2, nullptr);
        auto *subject = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditSubject"));
        auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("textEditContent"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Eigener Text zu P.mdd"));
        // Subject and text differ from the defaults in different ways: the subject is edited in
        // the field, the text comes from the setting. A confirmed reset has to replace both.
        subject->setText(QStringLiteral("Geändert"));
        prompt.answer("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich", answer);
        click(&dialog, "pbResetTextButton");
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("E-Mail zurücksetzen"));
        // Only the beginnings are compared, since a time stamp the test does not know follows
        // them. After "no" both fields must be exactly as before the click.
        if (answer == QMessageBox::Yes) {
            QVERIFY2(subject->text().startsWith(QStringLiteral("Velquist Synchronisation: P.mdd Stammdaten vom ")),
                     qPrintable(subject->text()));
            QVERIFY(text->toPlainText().startsWith(
                QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei befinden sich die aktuellen Stammdaten für das "
                               "Velquist Merkfolio P.mdd vom ")));
        } else {
            QCOMPARE(subject->text(), QStringLiteral("Geändert"));
            QCOMPARE(text->toPlainText(), QStringLiteral("Eigener Text zu P.mdd"));
        }
        HNXSettingKeys::mailContent4MasterDataExport.remove();
    }

    // The report goes as a PDF under the project's and report's name to the entries marked
    // "AN", each as To or Bcc recipient as marked; an entry not marked "AN" gets nothing even
    // with "BCC" set, nor does one without address.
    void reportDialogSendsToActiveEntries()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        auto dialog = reportDialog(0);
        QCOMPARE(dialog->currentAddressListId(), 1);
        click(dialog.get(), "pushButtonSend");
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());

        QCOMPARE(fake.runs().size(), 1);
        // Of the five entries in list 1, Bauleiter is active without bcc and becomes the To
        // address, and Rohbau is active with bcc and becomes the blind copy. Elektro has only bcc
        // set, Gast is active but has no address, and Statik has neither flag, so these three
        // appear nowhere.
        QCOMPARE(fake.positional(), QStringList{QStringLiteral("max@muster.de")});
        QCOMPARE(fake.values(QStringLiteral("--bcc")), QStringList{QStringLiteral("bau@bau.de")});
        QVERIFY(fake.values(QStringLiteral("--cc")).isEmpty());
        QCOMPARE(fake.values(QStringLiteral("--subject")),
                 QStringList{QStringLiteral("Rathaus, Bautagesbericht 13 (Entwurf) vom 03.03.15")});
        QCOMPARE(fake.values(QStringLiteral("--body")),
                 QStringList{QStringLiteral(
                     "Sehr geehrte Damen und Herren,\n\nmit anliegender PDF-Datei erhalten Sie den Bautagesbericht "
                     "13 (Entwurf) vom 03.03.15 zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen "
                     "Aufgaben.\n\nMit "
                     "freundlichen Grüßen\n\nDie Bauleitung")});
        const QStringList attached = fake.values(QStringLiteral("--attach"));
        QCOMPARE(attached.size(), 1);
        QCOMPARE(QFileInfo(attached.first()).fileName(), QStringLiteral("Rathaus - 13 (Entwurf).pdf"));
        // The PDF is read from the path given to the mail program, after the dialog has closed.
        // The copy must last that long, since a real mail program may open it just as late.
        QCOMPARE(printtest::pdfPageCount(attached.first()), 1);
        QVERIFY(printtest::pdfText(attached.first()).contains(QStringLiteral("Nur Leistungsstand.")));
    }

    // Templates stored in the project row; their placeholders are filled for the report sent.
    void reportDialogFillsStoredTemplates()
    {
        openDiary(QLatin1String(mailtest::AddressSql) +
                  QStringLiteral("UPDATE hnx SET name = 'Rathaus/Nord', email_subject = '$Nummer: $Projektname "
                                 "($Datum, $Nummer)', email_body = '' WHERE id = 1;"));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        auto dialog = reportDialog(0);
        // The dialog shows the template with its placeholders; they are filled on sending. An
        // empty stored text stays empty in the field and is not replaced by a default.
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditMailSubject"))->text(),
                 QStringLiteral("$Nummer: $Projektname ($Datum, $Nummer)"));
        QCOMPARE(dialog->findChild<QTextEdit *>(QStringLiteral("textEditMailContent"))->toPlainText(), QString());
        click(dialog.get(), "pushButtonSend");
        // $Nummer stands twice in the template and is filled in both places. The slash of the
        // project name stays in the subject; in the file name below it becomes an underscore.
        QCOMPARE(fake.values(QStringLiteral("--subject")),
                 QStringList{QStringLiteral("13 (Entwurf): Rathaus/Nord (03.03.15, 13 (Entwurf))")});
        QVERIFY(fake.values(QStringLiteral("--body")).isEmpty());
        // The project name may not lead the attachment out of its folder.
        QCOMPARE(QFileInfo(fake.values(QStringLiteral("--attach")).value(0)).fileName(),
                 QStringLiteral("Rathaus_Nord - 13 (Entwurf).pdf"));
    }

    void reportDialogRefusesWithoutRecipients_data()
    {
        QTest::addColumn<int>("listRow");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no list chosen") << -1
                                        << QStringLiteral("Bitte wählen Sie eine Adress-Liste aus, um die Empfänger "
                                                          "festzulegen!");
        // Row 1 is list 2: its one active entry is a blind copy, and the entry without bcc is not
        // active, so no To address is left. Row 2 is list 3, which has no entries and gets a
        // different message.
        QTest::newRow("only blind copies") << 1
                                           << QStringLiteral("Sie müssen mindestens einen Empfänger festlegen, der "
                                                             "die E-Mail nicht als BCC empfängt!\nEs empfiehlt sich, "
                                                             "sich persönlich als einzigen NICHT-BCC Empfänger "
                                                             "einzutragen.");
        QTest::newRow("empty list") << 2 << QStringLiteral("Sie haben keine Empfänger festgelegt!");
    }

    void reportDialogRefusesWithoutRecipients()
    {
        QFETCH(int, listRow);
        QFETCH(QString, warning);
        openDiary(QLatin1String(mailtest::AddressSql));
        FakeMailLauncher fake;
        ScriptedPrompt prompt;
        auto dialog = reportDialog(listRow);
        click(dialog.get(), "pushButtonSend");
        QVERIFY(prompt.sawTexts(QStringList{warning}));
        QCOMPARE(prompt.title(0), QStringLiteral("Hinweis"));
        // The dialog stays open after the hint, so the user can choose or change a list and send
        // again.
        QVERIFY(dialog->isVisible());
        QVERIFY(fake.runs().isEmpty());
    }

    // A new list is filled from the company lists on request; importing again adds only what
    // changed, and frozen copies of companies are never imported.
    void reportDialogImportsCompaniesOnce()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        ScriptedPrompt prompt;
        auto dialog = reportDialog(-1);
        auto *lists = dialog->findChild<HNXAdressTableView *>(QStringLiteral("tableViewAddresslist"));
        // Scripted before the click on the add button, because the question is asked while the new
        // list is being created.
        prompt.answer("Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt", QMessageBox::Yes);
        QTest::mouseClick(lists->addButton(), Qt::LeftButton);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?"));
        const int list = dialog->currentAddressListId();
        // The ids 1 to 3 are taken by the fixture and its counter stands at 3, so a new list must
        // lie above that. It is also the current list at once, without a click on its row.
        QVERIFY(list > 3);
        HNXSqlTableModel *items = m_document->modelAddressListItem(list);
        auto rows = [items] {
            QStringList out;
            for (int r = 0; r < items->rowCount(); ++r)
                out << QStringList{items->value(r, "type", Qt::EditRole).toString(),
                                   items->value(r, "lastname", Qt::EditRole).toString(),
                                   items->value(r, "company", Qt::EditRole).toString(),
                                   items->value(r, "email", Qt::EditRole).toString(),
                                   items->value(r, "active", Qt::EditRole).toBool() ? "AN" : "-",
                                   items->value(r, "bcc", Qt::EditRole).toBool() ? "BCC" : "-"}
                           .join(QLatin1Char('|'));
            return out;
        };
        const QStringList imported{"Bauleiter|Muster|Bau GmbH|max@muster.de|AN|BCC",
                                   "Rohbau||Bau GmbH|bau@bau.de|AN|BCC", "Elektro||Strom AG|strom@strom.de|AN|BCC"};
        QCOMPARE(rows(), imported);

        click(dialog.get(), "pushButtonImportCompanies");
        QCOMPARE(rows(), imported);

        HNXSqlTableModel *firms = m_document->modelCompany2();
        // The changed address makes the firm count as new: the import adds a fourth entry and
        // leaves the one with the old address in place, since existing entries are not updated.
        firms->setValue(firms->rowById(2), QStringLiteral("email"), QStringLiteral("neu@strom.de"));
        click(dialog.get(), "pushButtonImportCompanies");
        QCOMPARE(rows(), imported + QStringList{"Elektro||Strom AG|neu@strom.de|AN|BCC"});
        // Drops the changed address of the firm again. The entry made from it belongs to the list
        // and stays, which gives the three first entries plus one, 4 in the count below.
        firms->revertAll();

        // Kept with "Speichern && Schließen".
        click(dialog.get(), "pushButtonClose");
        QCOMPARE(dbText(QStringLiteral("SELECT COUNT(*) FROM addresslist_item WHERE addresslist_id = %1").arg(list)),
                 QStringLiteral("4"));
    }

    // Lists, entries and texts are kept by both "Speichern" buttons and dropped by "Abbrechen":
    // a deleted list comes back with its entries.
    void reportDialogKeepsOrDropsEdits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lists");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("subject");
        // Cancel must bring back all three lists and seven entries; the single "|" is the row of
        // subject and text with both empty.
        QTest::newRow("cancel") << "pushButtonCancel"
                                << "1|2|3"
                                << "7"
                                << "|";
        // List 1 goes with its five entries, so 7 - 5 = 2 remain, those of list 2. "Neu|" is the
        // new subject with the cleared text.
        QTest::newRow("close") << "pushButtonClose"
                               << "2|3"
                               << "2"
                               << "Neu|";
    }

    void reportDialogKeepsOrDropsEdits()
    {
        QFETCH(QString, button);
        QFETCH(QString, lists);
        QFETCH(QString, items);
        QFETCH(QString, subject);
        openDiary(QLatin1String(mailtest::AddressSql));
        ScriptedPrompt prompt;
        auto dialog = reportDialog(0);
        auto *view = dialog->findChild<HNXAdressTableView *>(QStringLiteral("tableViewAddresslist"));
        prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
        QTest::mouseClick(view->deleteButton(), Qt::LeftButton);
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Soll der gewählte Eintrag tatsächlich entfernt werden?")}));
        // After the deletion no list is current; the selection does not move on to the next row.
        QCOMPARE(dialog->currentAddressListId(), -1);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEditMailSubject"))->setText(QStringLiteral("Neu"));
        dialog->findChild<QTextEdit *>(QStringLiteral("textEditMailContent"))->clear();
        click(dialog.get(), button.toLatin1().constData());
        QVERIFY(!dialog->isVisible());
        // dbText() separates rows by ";", which is turned into "|" here to match the form of the
        // column: "2;3" becomes "2|3".
        QCOMPARE(dbText(QStringLiteral("SELECT id FROM addresslist ORDER BY id")).replace(QLatin1Char(';'), '|'),
                 lists);
        QCOMPARE(dbText(QStringLiteral("SELECT COUNT(*) FROM addresslist_item")), items);
        QCOMPARE(dbText(QStringLiteral("SELECT email_subject, email_body FROM hnx WHERE id = 1")), subject);
        // The next run shows what the diary holds.
        dialog->show();
        // The same dialog object is shown a second time, so it must load its fields again and not
        // keep "Neu" from before the cancel. Where the diary holds no subject, the default
        // appears.
        const QString shownSubject = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditMailSubject"))->text();
        QCOMPARE(shownSubject, subject == "|" ? HNXMailDialog::defaultSubject() : QStringLiteral("Neu"));
    }

    // Closing stores the lists and texts; a table the diary refuses is told, its edits stay pending for
    // the next save and the diary counts as changed.
    void reportDialogTellsARefusedStore()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        // Refuses updates of the project row, which holds subject and text. The edit of the
        // subject below is needed, because without a change there would be nothing to write and
        // nothing to refuse.
        refuseInOpenDiary(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON hnx BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        ScriptedPrompt prompt;
        auto dialog = reportDialog(0);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEditMailSubject"))->setText(QStringLiteral("Neu"));
        g_documentModified = false;
        click(dialog.get(), "pushButtonClose");
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbankfehler"));
        // The flag was cleared before the click, so it is set by the refused store. Together with
        // the pending changes it makes sure that the edit can still be saved with the diary later.
        QVERIFY(g_documentModified);
        QVERIFY(m_document->modelHnx()->hasPendingChanges());
    }

    // A finished report in the editor locks the report's tables, not the address tables.
    void reportDialogTablesStayEditableForLockedReports()
    {
        openDiary(QLatin1String(mailtest::AddressSql));
        auto dialog = reportDialog(0);
        const auto views = dialog->findChildren<HNXAdressTableView *>();
        // Makes sure that the loop below really checks both address tables; with no views found it
        // would pass without testing anything.
        QCOMPARE(views.size(), 2);
        HNXTableView plain; // a report table beside them for comparison
        MfEventsController::instance()->post(MfEventType::EntryEditableChanged, false);
        // The event may arrive some time after post(), so the test waits until the plain table is
        // locked. Checked earlier, the address tables would be enabled merely because the event
        // had not been delivered yet.
        QTRY_VERIFY_WITH_TIMEOUT(!plain.addButton()->isEnabled(), hnxtest::hangGuard());
        for (HNXAdressTableView *view : views) {
            QVERIFY(view->addButton()->isEnabled());
            QVERIFY(view->deleteButton()->isEnabled());
        }
        // The controller is shared by the whole program, so the editable state is put back.
        // Waiting for the plain table once more shows that the lock is lifted by the same event
        // before the test ends.
        MfEventsController::instance()->post(MfEventType::EntryEditableChanged, true);
        QTRY_VERIFY_WITH_TIMEOUT(plain.addButton()->isEnabled(), hnxtest::hangGuard());
    }
};

HNX_TEST_MAIN(TestMail)
#include "tst_mail.moc"
