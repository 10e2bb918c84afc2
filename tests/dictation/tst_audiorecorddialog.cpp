/*
 * Exercises the dialog that attaches an mp3 dictation to a report and starts an external recording
 * program. Each test builds a Dialog, which fills a diary with one report and shows the dialog on
 * that report's row. The slots are called directly, and because they ask their questions while
 * they run, the ScriptedPrompt answers have to be queued first. Outcomes are then read from
 * several places: the dialog's state, the database by SQL, the stored settings and the recorded
 * prompt or desktop requests. The settings are shared by the tests and are therefore removed in
 * setUp().
 */
#include "dictationtestutil.h"
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxaudiorecorddialog.h"
#include "hnxdocument.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>

using dictationtest::Diary;
using dictationtest::Recordings;

namespace
{
constexpr int ReportId = 5;

struct Dialog {
    // Declared before the dialog because members are destroyed in reverse order: the dialog holds
    // a plain pointer to the diary's document and has to go first.
    Diary diary;
    std::unique_ptr<HNXAudioRecordDialog> dialog;
    Dialog()
    {
        diary.addReport(ReportId, QStringLiteral("005"));
        diary.reload();
        // The dialog takes a table row, not a report id, so the report must be added and the diary
        // reloaded before rowOf() can look it up.
        dialog.reset(new HNXAudioRecordDialog(diary.document.get(), diary.rowOf(ReportId), nullptr));
        dialog->show();
    }
    QString reference() const
    {
        // SQL NULL is turned into the text NULL, so a reference that was never set can be told
        // apart from 0 and from an empty result.
        return diary.query(
            QStringLiteral("SELECT ifnull(progress_audio_id, 'NULL') FROM entry WHERE id = %1").arg(ReportId));
    }
};

// Creates the parent folders as needed and returns the path, or a null string if the file cannot
// be opened. The extra permissions are added to those the new file already has.
QString writeFile(const QString &path, const QByteArray &content, QFile::Permissions extra = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    file.close();
    if (extra)
        file.setPermissions(file.permissions() | extra);
    return path;
}
} // namespace

class TestAudioRecordDialog : public HNXTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        // Without these settings the dialog has no program to start and falls back to its default
        // folder, which several tests take as their starting point.
        HNXSettingKeys::audioRecordApp.remove();
        HNXSettingKeys::audioRecordPath.remove();
    }

private slots:
    void okAddsNothing()
    {
        Dialog d;
        d.dialog->slotOk();
        QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
        QVERIFY(!d.dialog->audioAdded);
        QCOMPARE(d.reference(), QStringLiteral("NULL"));
    }

    void addsMp3ByteIdentical()
    {
        Dialog d;
        // Deleted pictures count towards the compaction offer; a dictation must not lower it.
        const int image = d.diary.document->createImage(QPixmap(4, 4));
        QVERIFY(d.diary.document->deleteImage(image));
        // Taken after the deletion and required to be above zero; with a count of 0 the comparison
        // at the end could not notice a drop.
        const int deletedImages = d.diary.document->deletedImageCount();
        QVERIFY(deletedImages > 0);

        ScriptedPrompt prompt;
        prompt.answerFile("Diktat auswählen", Recordings::speech());
        // The stored time is compared in whole seconds. A dictation added at 12:00:05.700 reads
        // back as 12:00:05, which would lie before an unadjusted start time; one second less gives
        // 12:00:04.700 and the comparison holds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        d.dialog->slotAddAudioRecord();

        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.caption(0), QStringLiteral("Diktat auswählen"));
        QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Diktate (*.mp3)"));
        // With no remembered folder the file box starts in the music folder. value(0) gives an
        // empty string where the platform names none.
        QCOMPARE(prompt.fileRequests().first().directory,
                 QStandardPaths::standardLocations(QStandardPaths::MusicLocation).value(0));
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Das Dikat wurde dem Merkfolio hinzugefügt.")}));
        QVERIFY(d.dialog->audioAdded);
        QCOMPARE(d.dialog->result(), int(QDialog::Accepted));

        const int id = d.reference().toInt();
        QVERIFY(id > 0);
        QVERIFY(d.diary.storedEquals(id, Recordings::speech()));
        // The columns come back separated by '|', so date and time are joined with 'T' in SQL to
        // arrive as one ISO field.
        const QStringList row =
            d.diary.query(QStringLiteral("SELECT recording_status, recording_date || 'T' || recording_time FROM audio"))
                .split(QLatin1Char('|'));
        QCOMPARE(row.value(0), QStringLiteral("1"));
        // 19 characters are exactly yyyy-MM-ddTHH:mm:ss; anything behind the seconds is cut off.
        const QDateTime stored = QDateTime::fromString(row.value(1).left(19), Qt::ISODate);
        QVERIFY2(stored >= before && stored <= QDateTime::currentDateTime(), qPrintable(row.value(1)));
        // Read from the table model with no reload in between: the new id must have reached the
        // model as well as the database.
        QCOMPARE(d.diary.document->modelEntryAll()
                     ->value(d.diary.rowOf(ReportId), QStringLiteral("progress_audio_id"), Qt::EditRole)
                     .toInt(),
                 id);
        QCOMPARE(d.diary.document->deletedImageCount(), deletedImages);
        QVERIFY(g_documentModified);
        // The folder of the chosen file is remembered, not the file itself.
        QCOMPARE(HNXSettingKeys::audioRecordPath.toString(), QFileInfo(Recordings::speech()).absolutePath());
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        // A size of -1 leaves the file as written; a positive size makes the test stretch it
        // afterwards.
        QTest::newRow("not mp3") << QByteArray("%PDF-1.4\n") << qint64(-1) << "ist keine mp3-Datei";
        QTest::newRow("0 bytes") << QByteArray() << qint64(-1) << "ist leer";
        // Stretching fills the file with zeros, so it is no mp3 either. Expecting the size message
        // here means that the size takes precedence over the format.
        QTest::newRow("huge") << QByteArray() << qint64(300) * 1024 * 1024 << "zu groß";
    }
    void refusesBadFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        Dialog d;
        QTemporaryDir dir;
        const QString path = writeFile(dir.path() + QStringLiteral("/Aufnahmen/montag.mp3"), content);
        if (size > 0)
            QVERIFY(QFile(path).resize(size));
        ScriptedPrompt prompt;
        prompt.answerFile("Diktat auswählen", path);
        d.dialog->slotAddAudioRecord();
        // One message means that a refused file is neither followed by a success text nor reported
        // twice.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Diktat hinzufügen"));
        QVERIFY2(prompt.text(0).contains(message), qPrintable(prompt.text(0)));
        QVERIFY(!d.dialog->audioAdded);
        QVERIFY(d.dialog->isVisible());
        QCOMPARE(d.diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("0"));
        QCOMPARE(d.reference(), QStringLiteral("NULL"));
        // The next dialog starts where this file was, though it was refused.
        prompt.answerFile("Diktat auswählen", QStringList());
        d.dialog->slotAddAudioRecord();
        // The prompt still holds the request of the first call, so last() picks the second one.
        // Its empty answer stands for a cancelled file box.
        QCOMPARE(prompt.fileRequests().last().directory, dir.path() + QStringLiteral("/Aufnahmen"));
    }

    void reportsFailedInsert()
    {
        Dialog d;
        // The trigger aborts every insert into audio, and its RAISE text takes the place of the
        // database's own error, which the message box has to pass on.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON audio BEGIN SELECT "
                                             "RAISE(ABORT, 'Datenträger voll'); END")));
        ScriptedPrompt prompt;
        prompt.answerFile("Diktat auswählen", Recordings::speech());
        d.dialog->slotAddAudioRecord();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY(
            prompt.text(0).startsWith(QStringLiteral("Das Diktat konnte nicht gespeichert werden.")));
        QVERIFY(prompt.text(0).contains(QStringLiteral("Datenträger voll")));
        QVERIFY(!d.dialog->audioAdded);
        QVERIFY(d.dialog->isVisible());
        // The report must not point to a dictation that was not stored.
        QCOMPARE(d.reference(), QStringLiteral("NULL"));
    }

    void startsChosenProgramWithoutShell()
    {
        Dialog d;
        QTemporaryDir dir;
        // A path with blanks and shell characters stays one program name.
        const QString program = writeFile(dir.path() + QStringLiteral("/Mein Rekorder; echo x/aufnahme $1.sh"),
                                          "#!/bin/sh\ntouch \"$(dirname \"$0\")/gestartet\"\n", QFile::ExeOwner);
        ScriptedPrompt prompt;
        // 0 is the index of the first custom button. It leads on to the file box, whose answer is
        // stored as the program and started in the same call.
        prompt.answer("Es ist kein Aufnahmeprogramm hinterlegt.", 0); // "Programm wählen"
        prompt.answerFile("Aufnahmeprogramm auswählen", program);
        d.dialog->slotStartAudioRecordApp();
        QCOMPARE(prompt.messages().first().customButtons,
                 (QStringList{QStringLiteral("Programm wählen"), QStringLiteral("Abbrechen")}));
        QCOMPARE(HNXSettingKeys::audioRecordApp.toString(), program);
        QCOMPARE(d.dialog->findChild<QLabel *>(QStringLiteral("lblAppPath"))->text(), program);
        // The script is really run and creates "gestartet" beside itself. It runs on its own, so
        // the file may appear after the slot has returned and has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QFileInfo(program).absolutePath() + QStringLiteral("/gestartet")),
                                 hnxtest::hangGuard());
        // Still just the question from the beginning: no error box was added by the start.
        QCOMPARE(prompt.messages().size(), 1);
    }

    void startWithoutProgram_data()
    {
        QTest::addColumn<int>("answer"); // -1: the box is closed (Escape)
        QTest::newRow("Abbrechen") << 1;
        QTest::newRow("Escape") << -1;
        QTest::newRow("Programm wählen, then cancelled") << 0;
    }
    void startWithoutProgram()
    {
        QFETCH(int, answer);
        Dialog d;
        RecordingDesktop desktop;
        ScriptedPrompt prompt;
        if (answer < 0)
            prompt.close("Es ist kein Aufnahmeprogramm hinterlegt.");
        else
            prompt.answer("Es ist kein Aufnahmeprogramm hinterlegt.", answer);
        // No file answer is queued, so with answer 0 the file box opens and comes back without a
        // choice.
        d.dialog->slotStartAudioRecordApp();
        QCOMPARE(prompt.fileRequests().size(), answer == 0 ? 1 : 0);
        QCOMPARE(prompt.sawFile("Aufnahmeprogramm auswählen"), answer == 0);
        QVERIFY(desktop.requests.isEmpty());
        // Checks for the entry itself, since an empty stored path would also be a change to the
        // settings.
        QVERIFY(!HNXSettingKeys::audioRecordApp.exists());
    }

    void reportsProgramThatCannotStart()
    {
        Dialog d;
        // With false the desktop records the request and lets it fail, so no real program is
        // needed for the error path.
        RecordingDesktop desktop(false);
        HNXSettingKeys::audioRecordApp.setValue(QStringLiteral("/opt/Rekorder/rec"));
        ScriptedPrompt prompt;
        d.dialog->slotStartAudioRecordApp();
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().kind, HNXDesktopRequest::StartDetached);
        QCOMPARE(desktop.requests.first().path, QStringLiteral("/opt/Rekorder/rec"));
        // The whole path is passed as the program name, with nothing split off as an argument.
        QVERIFY(desktop.requests.first().arguments.isEmpty());
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral(
                                     "Das Aufnahmeprogramm\n/opt/Rekorder/rec\nkonnte nicht gestartet werden.")}));
    }

    void refusesNonExecutableProgram()
    {
        Dialog d;
        QTemporaryDir dir;
        // Written without extra permissions, so the file lacks the execute bit that the recorder
        // script above is given.
        const QString notes = writeFile(dir.path() + QStringLiteral("/notizen.txt"), "x");
        ScriptedPrompt prompt;
        prompt.answerFile("Aufnahmeprogramm auswählen", notes);
        d.dialog->slotSetAudioRecordApp();
        QCOMPARE(prompt.caption(0), QStringLiteral("Aufnahmeprogramm auswählen"));
        QVERIFY(prompt.saw(QStringLiteral("ist kein ausführbares Programm")));
        QVERIFY(!HNXSettingKeys::audioRecordApp.exists());
    }

    void opensStorePage()
    {
        Dialog d;
        RecordingDesktop desktop;
        d.dialog->slotOpenAppUrl();
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().kind, HNXDesktopRequest::OpenUrl);
        // Host and the beginning of the query are compared, not the id value. The recording
        // desktop takes the request, so no browser is opened.
        QCOMPARE(desktop.requests.first().url.host(), QStringLiteral("play.google.com"));
        QVERIFY(desktop.requests.first().url.query().startsWith(QStringLiteral("id=")));
        QVERIFY(d.dialog->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// after it.
HNX_TEST_MAIN(TestAudioRecordDialog)
#include "tst_audiorecorddialog.moc"
