/*
 * Exercises the dialog that exports the dictations of selected reports as mp3 files and deletes
 * them from the diary. A test describes its reports, and Manager::open() stores them, reloads the
 * diary and shows the dialog. The test then sets the selection through the dialog's own widgets,
 * queues the prompt answers and calls the export or delete slot directly. Exports are checked by
 * the files in a temporary folder, deletions by SQL on the entry and audio tables. A deletion may
 * also ask the main window for a compaction, which tests observe by pointing g_mainWindow at a
 * recording shell.
 */
#include "dictationtestutil.h"
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentryselectorwidget4audio.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "stubshell.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

using dictationtest::Diary;

namespace
{
// Records the compaction the manager asks for.
class CompactingShell : public hnxtest::StubShell
{
public:
    void compactDatabase(bool save) override { calls << save; }
    // One element per call, holding its save argument; an empty list means that no compaction was
    // asked for.
    QList<bool> calls;
};

// Of the status values used here, 2 counts as completed and passes the "completed only" filter,
// while 0 and 1 do not. With -1 no dictation is stored for the report at all.
struct Report {
    int id;
    QString number;
    int status; // -1: no dictation
    QString userId;
};

// Bundles diary and dialog for one test. The diary is declared first so that it is destroyed last,
// after the dialog that holds a pointer to its document.
struct Manager {
    Diary diary;
    // Filled for reports that have a dictation. Dictation ids are handed out on insertion and need
    // not equal the report ids, so expected references are built from this map.
    QHash<int, int> audioIds; // report id -> dictation id
    std::unique_ptr<HNXEntrySelectorWidget4Audio> dialog;

    // currentId is a report id and is turned into a table row after the reload; a negative value
    // opens the dialog without a current report.
    void open(const QList<Report> &reports, int currentId = -1)
    {
        for (const Report &r : reports) {
            diary.addReport(r.id, r.number, r.userId);
            // The content carries the report number, for example "mp3 von 004a", so an exported
            // file shows which report its dictation came from.
            if (r.status >= 0)
                audioIds[r.id] = diary.addDictation(r.id, "mp3 von " + r.number.toUtf8(), r.status);
        }
        diary.reload();
        dialog.reset(new HNXEntrySelectorWidget4Audio(diary.document.get(), currentId < 0 ? -1 : diary.rowOf(currentId),
                                                      nullptr));
        dialog->show();
    }
    // Looks the widget up by type and object name and gives null if either does not match, so a
    // widget renamed in the dialog has to be renamed in the tests too.
    template <typename T> T *child(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    // setText() does not emit textEdited as typing does, so the range button is checked explicitly
    // and the helper does not rely on the dialog switching to it.
    void chooseRange(const QString &from, const QString &to)
    {
        child<QLineEdit>("lineEditEntry5From")->setText(from);
        child<QLineEdit>("lineEditEntry5To")->setText(to);
        child<QRadioButton>("radioButtonEntry5")->setChecked(true);
    }
    void completedOnly(bool on) { child<QCheckBox>("cbCompletedDictationsOnly")->setChecked(on); }
    // The inner join drops reports whose reference is NULL, 0 or points to a dictation that is
    // gone. If none is left, the result is an empty string.
    QString remainingDictations() const
    {
        return diary.query(QStringLiteral("SELECT group_concat(e.number, ',') FROM entry e JOIN audio a ON "
                                          "a.id = e.progress_audio_id ORDER BY e.id"));
    }
};

// Hidden files are listed too, so a leftover temporary file would make a comparison fail. Folders
// are left out, and sorting by name gives the expected lists a fixed order.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Ids count up from 1 in list order, so the second number belongs to report id 2, whatever the
// number says.
QList<Report> numbered(const QStringList &numbers, int status = 2)
{
    QList<Report> reports;
    int id = 0;
    for (const QString &n : numbers)
        reports << Report{++id, n, status, QString()};
    return reports;
}
} // namespace

class TestDictationManager : public HNXTestCase
{
    Q_OBJECT

protected:
    // An export remembers its folder; without the removal the start folder of the next export
    // would depend on the test before it.
    void setUp() override { HNXSettingKeys::audioExportPath.remove(); }

private slots:
    void numberFields_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Without reports the range runs from 99999 down to 0, so no number can lie in it.
        QTest::newRow("no reports") << QStringList() << "99999"
                                    << "0";
        // The numbers are unsorted on purpose. The fields show the smallest and largest without
        // leading zeros: 001 becomes 1 and 012 becomes 12.
        QTest::newRow("001 to 012") << QStringList{"003", "001", "012", "007a (Entwurf)"} << "1"
                                    << "12";
    }
    void numberFields()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Manager m;
        m.open(numbered(numbers));
        QCOMPARE(m.child<QLineEdit>("lineEditEntry5From")->text(), from);
        QCOMPARE(m.child<QLineEdit>("lineEditEntry5To")->text(), to);
        QVERIFY(m.child<QRadioButton>("radioButtonEntry4")->isChecked());
        QVERIFY(m.child<QCheckBox>("cbCompletedDictationsOnly")->isChecked());
        // Real key presses, unlike setText(), count as editing by the user; typing in a number
        // field must switch the selection to the range.
        QTest::keyClicks(m.child<QLineEdit>("lineEditEntry5From"), QStringLiteral("3"));
        QVERIFY(m.child<QRadioButton>("radioButtonEntry5")->isChecked());
        QVERIFY(!m.child<QRadioButton>("radioButtonEntry4")->isChecked());
    }

    void noReportChosen_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("to");
        QTest::newRow("empty diary") << QStringList() << "0";
        QTest::newRow("empty Bis field") << QStringList{"001", "002"} << "";
    }
    void noReportChosen()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, to);
        Manager m;
        m.open(numbered(numbers));
        // The From field keeps the value the dialog gave it, so in the second row the empty To
        // field alone is what leaves nothing selected.
        m.chooseRange(m.child<QLineEdit>("lineEditEntry5From")->text(), to);
        ScriptedPrompt prompt;
        m.dialog->on_pbExportDictations_clicked();
        m.dialog->on_pbDeleteDictations_clicked();
        // One text from the export and one from the deletion, which share the prompt.
        QVERIFY(prompt.sawTexts(QStringList({QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!"),
                                             QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!")})));
        // An empty selection is noticed before a folder is asked for.
        QVERIFY(prompt.fileRequests().isEmpty());
        QVERIFY(m.dialog->isVisible());
    }

    void exportsRangeWithFileNames()
    {
        Manager m;
        // The range 3 to 5 with completed dictations only picks three of these: 003, 004a and 005
        // (Entwurf). 004 has status 1, 005a and 006 lie above the range, and 002 lies below it and
        // has no dictation.
        m.open({{1, "001", 2, ""},
                {2, "003", 2, ""},
                {3, "004", 1, ""},
                {4, "004a", 2, " 7 "},
                {5, "005 (Entwurf)", 2, "   "},
                {6, "005a", 2, ""},
                {7, "006", 2, ""},
                {8, "002", -1, ""}});
        QTemporaryDir diaryDir;
        ScriptedPrompt prompt;
        // Saving gives the diary a name and a folder: the base name "Neubau" becomes the prefix of
        // the exported files, and the folder is where the first export starts looking.
        QCOMPARE(m.diary.document->save(diaryDir.path() + QStringLiteral("/Neubau.mf2")), 0);
        QTemporaryDir out;
        m.chooseRange(QStringLiteral("3"), QStringLiteral("5"));
        // Drops whatever the save left in the prompt, so index 0 below means the export.
        prompt.clear();
        prompt.answerFile("Export-Ordner wählen", out.path());
        m.dialog->on_pbExportDictations_clicked();
        QCOMPARE(prompt.caption(0), QStringLiteral("Export-Ordner wählen"));
        QCOMPARE(prompt.fileRequests().first().directory, diaryDir.path());
        // 004 is not transcribed yet; 005a sorts after the bound 005.
        QCOMPARE(filesIn(out.path()), (QStringList{"Neubau_Bericht_003_Leistungsstand_Diktat.mp3",
                                                   "Neubau_Bericht_004a-7_Leistungsstand_Diktat.mp3",
                                                   "Neubau_Bericht_005-_Leistungsstand_Diktat.mp3"}));
        QCOMPARE(dictationtest::Recordings::bytes(out.path() + "/Neubau_Bericht_004a-7_Leistungsstand_Diktat.mp3"),
                 QByteArray("mp3 von 004a"));
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Es wurden 3 Diktate exportiert.")}));
        QCOMPARE(HNXSettingKeys::audioExportPath.toString(), out.path());
        QVERIFY(m.dialog->isVisible());

        // All dictations, open ones too, into the remembered folder.
        m.completedOnly(false);
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        QTemporaryDir second;
        prompt.clear();
        prompt.answerFile("Export-Ordner wählen", second.path());
        m.dialog->on_pbExportDictations_clicked();
        // The folder remembered from the first export now takes the place of the diary's own
        // folder.
        QCOMPARE(prompt.fileRequests().first().directory, out.path());
        // Eight reports were added, but 002 has no dictation, which leaves seven.
        QCOMPARE(filesIn(second.path()).size(), 7);
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Es wurden 7 Diktate exportiert.")}));
    }

    void userIdCannotLeaveTheFolder()
    {
        Manager m;
        // The second argument makes report 1 the current one, which is what the preselected button
        // exports.
        m.open({{1, "001", 2, "../../x"}}, 1);
        QTemporaryDir out;
        // Exporting into a subfolder lets the test look at the parent as well. "sub" itself does
        // not show up there, since filesIn() leaves folders out.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("sub")));
        ScriptedPrompt prompt;
        prompt.answerFile("Export-Ordner wählen", out.path() + QStringLiteral("/sub"));
        m.dialog->on_pbExportDictations_clicked();
        // Each '/' of the user id becomes '_' while the dots stay: ../../x turns into .._.._x and
        // remains part of one file name.
        QCOMPARE(filesIn(out.path() + QStringLiteral("/sub")),
                 QStringList{QStringLiteral("Bericht_001-.._.._x_Leistungsstand_Diktat.mp3")});
        QCOMPARE(filesIn(out.path()), QStringList());
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Es wurden 1 Diktate exportiert.")}));
    }

    void sameNumberTwiceLosesNothing()
    {
        Manager m;
        m.open({{1, "007", 2, ""}, {2, "007", 2, ""}, {3, "008", 2, ""}});
        QTemporaryDir out;
        ScriptedPrompt prompt;
        prompt.answerFile("Export-Ordner wählen", out.path());
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        m.dialog->on_pbExportDictations_clicked();
        // Two reports of the same export share a name, so the second gets "_2" instead of
        // replacing the first or raising a question.
        QCOMPARE(filesIn(out.path()),
                 (QStringList{"Bericht_007_Leistungsstand_Diktat.mp3", "Bericht_007_Leistungsstand_Diktat_2.mp3",
                              "Bericht_008_Leistungsstand_Diktat.mp3"}));
        QCOMPARE(dictationtest::Recordings::bytes(out.path() + "/Bericht_007_Leistungsstand_Diktat_2.mp3"),
                 QByteArray("mp3 von 007"));

        prompt.answer("Es wurden 3 Diktate gelöscht.", 1); // keep the manager open after the deletion
        m.dialog->on_pbDeleteDictations_clicked();
        // The prompt was not cleared after the export, so the deletion's text is the last one and
        // the export's count is still there to be found.
        QVERIFY(prompt.texts().last().startsWith(QStringLiteral("Es wurden 3 Diktate gelöscht.")));
        QVERIFY(prompt.saw("Es wurden 3 Diktate exportiert."));
        QCOMPARE(m.diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("0"));
    }

    void existingFiles_data()
    {
        QTest::addColumn<QList<int>>("answers"); // per question: 0 replace, 1 keep; +10: "Für alle"
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("replaced");
        // 11 means keep, for all: one question covers the three old files, and just 004, which has
        // none, is written.
        QTest::newRow("keep for all") << QList<int>{11} << 1 << 1 << 0;
        // 10 means replace, for all: after one question the three old files and 004 are written,
        // four in total.
        QTest::newRow("replace for all") << QList<int>{10} << 1 << 4 << 3;
        // 001 and 003 are replaced and 002 is kept; together with 004 that makes three files
        // written, two of them replacements.
        QTest::newRow("one by one") << QList<int>{0, 1, 0} << 3 << 3 << 2;
    }
    void existingFiles()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(int, count);
        QFETCH(int, replaced);
        Manager m;
        m.open(numbered({"001", "002", "003", "004"}));
        QTemporaryDir out;
        // 004 gets no old file, so each row has one dictation that is exported without a question.
        for (const QString n : {"001", "002", "003"}) {
            QFile old(out.path() + QStringLiteral("/Bericht_%1_Leistungsstand_Diktat.mp3").arg(n));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        ScriptedPrompt prompt;
        prompt.answerFile("Export-Ordner wählen", out.path());
        // The last digit is the button index and the tens digit ticks the "Für alle" box: 11 gives
        // button 1 with the box ticked, 0 gives button 0 without it.
        for (int a : answers)
            prompt.answer("Es existiert bereits eine Datei", a % 10, a >= 10);
        m.dialog->on_pbExportDictations_clicked();
        const QList<HNXMessageRequest> &asked = prompt.messages();
        // The extra message is the closing count.
        QCOMPARE(asked.size(), questions + 1);
        QCOMPARE(asked.first().title, QStringLiteral("Diktate exportieren"));
        QCOMPARE(asked.first().checkBoxText, QStringLiteral("Für alle"));
        QCOMPARE(asked.first().customButtons, (QStringList{"Datei ersetzen", "Datei behalten"}));
        QCOMPARE(asked.first().text,
                 QStringLiteral("Es existiert bereits eine Datei\nBericht_001_Leistungsstand_Diktat.mp3\nim "
                                "Zielordner.\nSoll die Datei ersetzt werden?"));
        // Index -1 reads the last message.
        QCOMPARE(prompt.text(-1), QStringLiteral("Es wurden %1 Diktate exportiert.").arg(count));
        // Counts the files that hold new content. Those kept still read "alt", so the result is
        // the replaced files plus 004: 2 + 1 = 3 when answered one by one.
        int nowNew = 0;
        for (const QString &f : filesIn(out.path()))
            nowNew += dictationtest::Recordings::bytes(out.path() + QLatin1Char('/') + f).startsWith("mp3 von");
        QCOMPARE(nowNew, replaced + 1);
    }

    void unwritableFolder()
    {
        Manager m;
        m.open(numbered({"001"}), 1);
        ScriptedPrompt prompt;
        // Root may write anywhere by the permission bits, but not into sysfs.
        prompt.answerFile("Export-Ordner wählen", QStringLiteral("/sys"));
        m.dialog->on_pbExportDictations_clicked();
        // The error is the only message; no export count follows it.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY(prompt.text(0).contains(QStringLiteral("kann nicht geschrieben werden")));
        QVERIFY(m.dialog->isVisible());
    }

    void fileThatCannotBeWrittenIsReported()
    {
        Manager m;
        m.open(numbered({"001", "002"}));
        QTemporaryDir out;
        // A folder in the place of the first file: that file fails, the next one is written. Only
        // a file of the user's own is offered for replacing, so no question comes; the box says
        // what lies there.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("Bericht_001_Leistungsstand_Diktat.mp3")));
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        ScriptedPrompt prompt;
        prompt.answerFile("Export-Ordner wählen", out.path());
        m.dialog->on_pbExportDictations_clicked();
        // value(0) gives an empty string if no message came, so the check fails instead of reading
        // past the end of the list.
        QVERIFY(prompt.texts().value(0).startsWith(QStringLiteral("Fehler beim Export der Datei\n%1\n\n")
                                                       .arg(out.path() + "/Bericht_001_Leistungsstand_Diktat.mp3")));
        QVERIFY(prompt.texts().value(0).contains(QStringLiteral("lag ein Ordner")));
        QVERIFY(prompt.saw("Fehler beim Export der Datei"));
        QVERIFY(prompt.saw("Es wurden 1 Diktate exportiert."));
        // The count covers files actually written: one of the two selected. It comes last, after
        // the error for the other file.
        QCOMPARE(prompt.texts().last(), QStringLiteral("Es wurden 1 Diktate exportiert."));
        QVERIFY(QFile::exists(out.path() + "/Bericht_002_Leistungsstand_Diktat.mp3"));
    }

    void deletesAndOffersCompaction_data()
    {
        QTest::addColumn<int>("answer"); // -1: the box is closed (Escape)
        QTest::addColumn<bool>("compacted");
        QTest::newRow("Datenbank bereinigen") << 0 << true;
        QTest::newRow("Abbrechen") << 1 << false;
        QTest::newRow("box closed") << -1 << false;
    }
    void deletesAndOffersCompaction()
    {
        QFETCH(int, answer);
        QFETCH(bool, compacted);
        CompactingShell shell;
        // The dialog reaches the main window through this global pointer, so the recording shell
        // must be in place before the deletion runs.
        g_mainWindow = &shell;
        Manager m;
        // Completed dictations only is the dialog's default, so 001 and 004 are deleted while 002
        // and 003 stay. 005 starts without a dictation and is given a dangling reference below.
        m.open({{1, "001", 2, ""}, {2, "002", 1, ""}, {3, "003", 0, ""}, {4, "004", 2, ""}, {5, "005", -1, ""}});
        // A reference to a dictation that is gone is passed over.
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 99 WHERE id = 5")));
        // The UPDATE went past the table model, which has to be reloaded to show the reference 99.
        m.diary.reload();
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        ScriptedPrompt prompt;
        if (answer < 0)
            prompt.close("Es wurden 2 Diktate gelöscht.");
        else
            prompt.answer("Es wurden 2 Diktate gelöscht.", answer);
        m.dialog->on_pbDeleteDictations_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        // The order matters for the scripted answers: index 0 is the compaction and index 1 the
        // refusal.
        QCOMPARE(prompt.messages().first().customButtons,
                 (QStringList{QStringLiteral("Datenbank bereinigen"), QStringLiteral("Abbrechen")}));
        QVERIFY(prompt.text(0).startsWith(
            QStringLiteral("Es wurden 2 Diktate gelöscht.\n\nDas Löschen von Daten führt zur Fragmentierung")));
        QCOMPARE(m.remainingDictations(), QStringLiteral("002,003"));
        // A deleted dictation leaves 0 in its report, not NULL. The open dictations keep their
        // ids, and the dangling 99 is left as it was.
        QCOMPARE(m.diary.query(QStringLiteral("SELECT group_concat(progress_audio_id, ',') FROM entry ORDER BY id")),
                 QStringLiteral("0,%1,%2,0,99").arg(m.audioIds[2]).arg(m.audioIds[3]));
        QVERIFY(g_documentModified);
        // Holds for each of the three answers, so declining the compaction resets the count as
        // well.
        QCOMPARE(m.diary.document->deletedAudioCount(), 0);
        // An accepted offer leads to exactly one compaction, with save set to true.
        QCOMPARE(shell.calls, compacted ? QList<bool>{true} : QList<bool>());
        // The manager closes when the compaction is accepted and stays open when it is declined or
        // the box is closed.
        QCOMPARE(m.dialog->isVisible(), !compacted);
        if (compacted)
            return;
        // Still open: a second deletion finds nothing left and closes with the count.
        prompt.clear();
        // What is left is not completed, so the filter finds nothing. With a count of 0 the plain
        // text appears without the compaction offer.
        m.dialog->on_pbDeleteDictations_clicked();
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Es wurden 0 Diktate gelöscht.")}));
        QVERIFY(!m.dialog->isVisible());
        g_mainWindow = nullptr;
    }

    void sampleProjectOnlyCounts()
    {
        CompactingShell shell;
        g_mainWindow = &shell;
        Manager m;
        m.open(numbered({"001"}), 1);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Musterprojekt.mf2");
        ScriptedPrompt prompt;
        QCOMPARE(m.diary.document->save(path), 0);
        // The document is closed before another process writes to its file, and opened again
        // afterwards so that the changed meta table is read.
        QVERIFY(m.diary.document->close());
        int code = -1;
        // This meta row is what makes the reopened document count as a sample project, which is
        // confirmed below before the dialog is used.
        hnxtest::sqlite3(path, QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('isdp', '42')"), &code);
        QCOMPARE(code, 0);
        bool report = false;
        QVERIFY(m.diary.document->open(path, &report));
        QVERIFY(m.diary.document->isSampleProject());
        // The dialog made by open() was set up before the document was closed, so a new one is
        // built for the reopened document. Row 0 is its only report.
        m.dialog.reset(new HNXEntrySelectorWidget4Audio(m.diary.document.get(), 0, nullptr));
        m.dialog->show();
        prompt.clear();
        m.dialog->on_pbDeleteDictations_clicked();
        // The exact text shows that the count comes without the compaction offer; the dialog then
        // closes by itself.
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Es wurden 1 Diktate gelöscht.")}));
        QVERIFY(shell.calls.isEmpty());
        QVERIFY(!m.dialog->isVisible());
        g_mainWindow = nullptr;
    }

    void databaseErrorStopsDeletion()
    {
        Manager m;
        m.open(numbered({"001", "002", "003"}));
        // Only the second dictation is refused, so one deletion succeeds before the error and one
        // would still be to come after it.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON audio WHEN old.id = %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'gesperrt'); END")
                                  .arg(m.audioIds[2])));
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        ScriptedPrompt prompt;
        m.dialog->on_pbDeleteDictations_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Diktate löschen"));
        QCOMPARE(prompt.text(0), QStringLiteral("Das Diktat konnte nicht gelöscht werden."));
        // An error keeps the manager open, unlike a deletion that ends with a plain count.
        QVERIFY(m.dialog->isVisible());
        // The first is gone with its reference; the refused one and the rest stay whole.
        QCOMPARE(m.remainingDictations(), QStringLiteral("002,003"));
        // The reference of the deleted dictation was cleared in step with it, so the stop in the
        // middle leaves no report pointing to a missing dictation.
        QCOMPARE(m.diary.query(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = 1")),
                 QStringLiteral("0"));
    }

    // The reports' cleared references that the diary refuses are told; no count and no compaction
    // follow, and the manager stays open.
    void refusedReferencesAreTold()
    {
        CompactingShell shell;
        g_mainWindow = &shell;
        Manager m;
        m.open(numbered({"001", "002"}));
        // The store clears the reference itself; the report list's own write of it is refused.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON entry WHEN "
                                             "old.progress_audio_id = 0 AND new.progress_audio_id = 0 BEGIN SELECT "
                                             "RAISE(ABORT, 'gesperrt'); END")));
        m.child<QRadioButton>("radioButtonEntry1")->setChecked(true);
        ScriptedPrompt prompt;
        // The first write changes a reference from its id to 0 and passes, as the old value is not
        // 0. The second writes 0 over 0, matches the trigger's condition and is aborted.
        m.dialog->on_pbDeleteDictations_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        // The message has to name the table whose changes were refused.
        QVERIFY2(prompt.text(0).contains(QStringLiteral("entry")), qPrintable(prompt.text(0)));
        QVERIFY(m.dialog->isVisible());
        QVERIFY(shell.calls.isEmpty());
        // The dictations themselves are gone: the refusal concerned just the list's later write.
        QCOMPARE(m.remainingDictations(), QString());
        g_mainWindow = nullptr;
    }

    void currentReportOnly()
    {
        Manager m;
        // Report id 2 is number 002. No radio button is touched, so the preselected choice of the
        // current report applies and 001 keeps its dictation.
        m.open(numbered({"001", "002"}), 2);
        ScriptedPrompt prompt;
        m.dialog->on_pbDeleteDictations_clicked();
        QCOMPARE(m.remainingDictations(), QStringLiteral("001"));
        QVERIFY(prompt.texts().first().startsWith(QStringLiteral("Es wurden 1 Diktate gelöscht.")));
        QVERIFY(prompt.saw("Es wurden 1 Diktate gelöscht."));
    }
};

// As the Q_OBJECT class is defined in this source file, its generated .moc is included at the end.
HNX_TEST_MAIN(TestDictationManager)
#include "tst_dictationmanager.moc"
