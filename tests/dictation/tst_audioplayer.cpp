/*
 * Tests the audio player dialog on a diary with a single report. Opened stores the report and its
 * dictation, reloads the report model and passes the matching cells to initPlayer(), which copies
 * the recording into a temporary file for playback. The tests then call the dialog's slots or send
 * keys to its text field, and compare the labels, the media player, the report model and, by SQL,
 * the stored rows. Anything that seeks or needs the length calls waitLoaded() first, because the
 * duration is unknown until playback has run. Positions change asynchronously, so they are polled
 * and not read once.
 */
#include "dictationtestutil.h"
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxaudioplayer.h"
#include "hnxaudioslider.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxspellcheckertextedit4audioplayer.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>

using dictationtest::Diary;
using dictationtest::Recordings;

namespace
{
// Plays without sound hardware: GStreamer's fake sink, synchronised to the clock like a real one.
const bool FakeSink = [] {
    // Runs as the initialiser of a constant, before main() and so before the first media player
    // exists. sync=true makes the sink keep to the clock; without it the recording would rush
    // through and the play time could not be followed second by second.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink sync=true");
    return true;
}();

// Also contained in literals further down, such as "Progress 3" and "WHERE id = 3", which have to
// change with it.
constexpr int ReportId = 3;

// The player is declared after the diary and therefore destroyed first, while the document it was
// given still exists.
struct Opened {
    Diary diary;
    int audioId = 0;
    std::unique_ptr<HNXAudioPlayer> player;

    // A null recording adds no dictation, while an empty one that is not null is stored as a row.
    // The status starts at 1, which the OK test expects to find again when nothing was completed.
    bool open(const QByteArray &recording, const QString &date = QStringLiteral("2024-05-06"))
    {
        if (!diary.addReport(ReportId, QStringLiteral("003"), QStringLiteral("7")))
            return false;
        if (!recording.isNull())
            audioId = diary.addDictation(ReportId, recording, 1, date);
        diary.reload();
        return init();
    }
    // Separate from open() for tests that prepare their rows themselves; they must call reload()
    // before it, or rowOf() works on old data.
    bool init()
    {
        // The player is kept even if initPlayer() refuses, so that a test can still look at its
        // state.
        player.reset(new HNXAudioPlayer(diary.document.get(), nullptr));
        HNXAllEntryTableModel *model = diary.document->modelEntryAll();
        const int row = diary.rowOf(ReportId);
        return player->initPlayer(model, model->index(row, model->fieldIndex(QStringLiteral("progress_audio_id"))),
                                  model->index(row, model->fieldIndex(QStringLiteral("progress"))),
                                  QStringLiteral("Diktat zum Leistungsstand (Baubericht 003-7)"));
    }
    // Finds a widget by object name and type; a wrong name or type gives null.
    template <typename T> T *child(const char *name) const { return player->findChild<T *>(QLatin1String(name)); }
    HNXSpellCheckerTextEdit4AudioPlayer *text() const { return child<HNXSpellCheckerTextEdit4AudioPlayer>("textEdit"); }
    // Reads the file, not the model. The column may be an expression such as typeof(recording).
    // Once the dictation is deleted the result is empty, which the OK test uses as its expected
    // status.
    QString stored(const QString &column) const
    {
        return diary.query(QStringLiteral("SELECT %1 FROM audio WHERE id = %2").arg(column).arg(audioId));
    }
    // The counterpart of stored(): what the open report model holds, whether or not it is in the
    // file.
    QString modelValue(const char *field) const
    {
        return diary.document->modelEntryAll()
            ->value(diary.rowOf(ReportId), QLatin1String(field), Qt::EditRole)
            .toString();
    }
    // GStreamer tells the length once playback runs: play, wait for it, pause at the start.
    bool waitLoaded() const
    {
        QMediaPlayer *media = player->player();
        // The same slot starts and pauses, so the second call below is the pause.
        player->slot_pbPlay_clicked();
        if (!QTest::qWaitFor([media] { return media->duration() > 0; }, 10000))
            return false;
        player->slot_pbPlay_clicked();
        // The new position is reported with a delay, hence the wait. Afterwards the player is
        // paused at 0, not stopped.
        media->setPosition(0);
        return QTest::qWaitFor([media] { return media->position() == 0; }, int(hnxtest::hangGuard()));
    }
};

// Only the press is made, without a release. Callers keep the event in a variable because
// sendEvent takes its address.
QKeyEvent key(int k, Qt::KeyboardModifiers modifiers)
{
    return QKeyEvent(QEvent::KeyPress, k, modifiers);
}
} // namespace

class TestAudioPlayer : public HNXTestCase
{
    Q_OBJECT

private slots:
    void refusesWhatCannotBePlayed_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("empty recording") << QByteArray("") << false;
        // The recording is not used in this row; the report is pointed to an audio id for which no
        // row exists.
        QTest::newRow("dangling progress_audio_id") << QByteArray() << true;
    }
    void refusesWhatCannotBePlayed()
    {
        QFETCH(QByteArray, recording);
        QFETCH(bool, dangling);
        Opened o;
        QVERIFY(o.diary.addReport(ReportId, QStringLiteral("003")));
        // The update has no WHERE because the diary holds just this one report.
        if (dangling)
            QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 42")));
        else
            o.audioId = o.diary.addDictation(ReportId, recording, 1);
        o.diary.reload();
        QVERIFY(!o.init());
        // A refused recording must not leave a temporary copy behind.
        QVERIFY(o.player->temporaryFile().isEmpty());

        HNXAudioPlayer bare(o.diary.document.get(), nullptr);
        QVERIFY(!bare.initPlayer(nullptr, QModelIndex(), QModelIndex(), QString()));
        HNXAudioPlayer noDocument(nullptr, nullptr);
        HNXAllEntryTableModel *model = o.diary.document->modelEntryAll();
        // Model and cells are given here, so the missing document is the reason for the refusal.
        // The call before it has a document but neither model nor cells.
        QVERIFY(!noDocument.initPlayer(model, model->index(0, 0), model->index(0, 1), QString()));
    }

    void saysWhenRecordingCannotBePlayed()
    {
        // Taken in by an import, not through the recording dialog's check.
        Opened o;
        ScriptedPrompt prompt;
        // The bytes are not empty, so opening succeeds; that they are no sound only shows when
        // playback is tried.
        QVERIFY(o.open(QByteArray("Das ist kein Ton, nur Text in der Tabelle audio.\n").repeated(50)));
        o.player->slot_pbPlay_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages().isEmpty(), hnxtest::hangGuard());
        QVERIFY(prompt.saw("Das Diktat kann nicht abgespielt werden."));
        QVERIFY(prompt.texts().first().startsWith(QStringLiteral("Das Diktat kann nicht abgespielt werden.")));
        // The refresh timer must not go on running for a recording that never played.
        QVERIFY(!o.player->findChild<QTimer *>()->isActive());
        // Leaves time for a second report of the same failure; the user should see one message
        // only.
        QTest::qWait(300);
        QCOMPARE(prompt.messages().size(), 1);
    }

    void showsDictationFromPrivateCopy()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        // Taken now, because the path is needed again after the player is gone.
        const QString copy = o.player->temporaryFile();
        QVERIFY(QFile::exists(copy));
        // A private folder, not a guessable name in the shared temporary folder.
        QVERIFY(QFileInfo(copy).absolutePath() != QDir(QDir::tempPath()).absolutePath());
        // Masks the folder's permissions down to reading and writing by others, and expects
        // neither.
        QCOMPARE(QFile(QFileInfo(copy).absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(Recordings::bytes(copy), Recordings::bytes(Recordings::speech()));

        QCOMPARE(o.child<QLabel>("lblTitle")->text(), QStringLiteral("Diktat zum Leistungsstand (Baubericht 003-7)"));
        QCOMPARE(o.child<QLabel>("lblRecordingDate")->text(), QStringLiteral("aufgenommen am 06.05.24 um 07:45 Uhr"));
        QCOMPARE(o.child<QLabel>("lblCurrentTime")->text(), QStringLiteral("00:00"));
        QCOMPARE(o.text()->toPlainText(), QStringLiteral("Progress %1").arg(ReportId));
        // The cursor stands behind the text, so that typing continues it. Later tests rely on this
        // when they append " und fertig" or "!".
        QCOMPARE(o.text()->textCursor().position(), o.text()->toPlainText().length());
        QCOMPARE(o.player->player()->state(), QMediaPlayer::StoppedState);

        // Destroying the player has to remove the copy, not merely closing the dialog.
        o.player.reset();
        QVERIFY(!QFile::exists(copy));
    }

    // The private copy holds what the diary holds, byte for byte: also a recording that spans
    // several pieces of the copy, one stored as text, and a number an import put in its place.
    void copiesWhatIsStored_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<QString>("storedAs"); // an SQL expression over the stored value
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("plays");
        const QByteArray speech = Recordings::bytes(Recordings::speech());
        // Repeats the speech and cuts it at exactly size bytes. The start is still a proper mp3,
        // so even a recording cut in the middle of a frame can be played.
        auto sized = [&speech](int size) {
            QByteArray bytes;
            while (bytes.size() < size)
                bytes += speech;
            bytes.truncate(size);
            return bytes;
        };
        // 1048577 bytes, one more than a mebibyte, so a copy made in pieces of that size ends with
        // a piece of a single byte.
        const QByteArray justOverPiece = sized(1024 * 1024 + 1);
        const QByteArray severalPieces = sized(3 * 1024 * 1024 + 517);
        QTest::newRow("a megabyte and a byte") << justOverPiece << "recording"
                                               << "blob" << justOverPiece << true;
        QTest::newRow("three megabytes and a rest") << severalPieces << "recording"
                                                    << "blob" << severalPieces << true;
        // SQLite's cast from blob to text changes the type and leaves the bytes alone, so the copy
        // must equal the speech.
        QTest::newRow("stored as text") << speech << "CAST(recording AS TEXT)"
                                        << "text" << speech << true;
        // The number is copied as its text, the one byte "5". That is no sound, so the row only
        // checks the copy.
        QTest::newRow("a number") << speech << "5"
                                  << "integer" << QByteArray("5") << false;
    }
    void copiesWhatIsStored()
    {
        QFETCH(QByteArray, recording);
        QFETCH(QString, storedAs);
        QFETCH(QString, type);
        QFETCH(QByteArray, copy);
        QFETCH(bool, plays);
        Opened o;
        QVERIFY(o.diary.addReport(ReportId, QStringLiteral("003"), QStringLiteral("7")));
        o.audioId = o.diary.addDictation(ReportId, recording, 1);
        // The expression rewrites the stored value in place; "recording" alone leaves it as it is.
        QVERIFY(doctest::exec(QStringLiteral("UPDATE audio SET recording = %1").arg(storedAs)));
        // Makes sure that the column really holds the intended type before the player is tried on
        // it.
        QCOMPARE(o.stored(QStringLiteral("typeof(recording)")), type);
        o.diary.reload();
        QVERIFY(o.init());
        QCOMPARE(Recordings::bytes(o.player->temporaryFile()), copy);
        QCOMPARE(o.child<QLabel>("lblRecordingDate")->text(), QStringLiteral("aufgenommen am 06.05.24 um 07:45 Uhr"));
        if (plays) {
            QVERIFY(o.waitLoaded());
            QVERIFY(o.player->player()->duration() > 0);
        }
    }

    // The date and time stand behind the recording in its row: the label shows those of the
    // dictation the report points to, also behind megabytes of recording, and the diary's
    // connection reads its file as it did before the opening.
    void showsDateStoredBehindRecording_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint64>("mapLimit"); // the connection's mmap_size before the opening
        QTest::addColumn<QString>("label");
        QTest::newRow("small recording") << 20000 << "2023-12-31"
                                         << "23:59:30" << qint64(0) << "aufgenommen am 31.12.23 um 23:59 Uhr";
        // 5242883 bytes, with a leap day as the date.
        QTest::newRow("five megabytes") << 5 * 1024 * 1024 + 3 << "2024-02-29"
                                        << "06:05:00" << qint64(0) << "aufgenommen am 29.02.24 um 06:05 Uhr";
        // The recording is five times as large as the connection's map of 1 MiB, which must be
        // back at that value after the opening.
        QTest::newRow("connection with its own map")
            << 5 * 1024 * 1024 + 3 << "2024-02-29"
            << "06:05:00" << qint64(1024 * 1024) << "aufgenommen am 29.02.24 um 06:05 Uhr";
    }
    void showsDateStoredBehindRecording()
    {
        QFETCH(int, size);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(qint64, mapLimit);
        QFETCH(QString, label);
        const QByteArray speech = Recordings::bytes(Recordings::speech());
        QByteArray recording;
        while (recording.size() < size)
            recording += speech;
        recording.truncate(size);
        Opened o;
        QVERIFY(o.diary.addReport(ReportId, QStringLiteral("003"), QStringLiteral("7")));
        // An older dictation with another date in the row before.
        const int older =
            o.diary.addDictation(ReportId, recording, 1, QStringLiteral("2020-01-02"), QStringLiteral("10:11:12"));
        QVERIFY(older > 0);
        // Points the report to this new row, so the older one remains in the table without a
        // reference. Reading the wrong row would show 02.01.20 in the label.
        o.audioId = o.diary.addDictation(ReportId, recording, 1, date, time);
        QVERIFY(o.audioId > 0);
        o.diary.reload();
        // Gives -1 if the query fails, which none of the limits in the table equals.
        auto mmapSize = [] {
            QSqlQuery query(HNXDocument::database());
            return query.exec(QStringLiteral("PRAGMA mmap_size")) && query.next() ? query.value(0).toLongLong() : -1;
        };
        // mmap_size belongs to a connection, so it is set and read on the diary's own one.
        QVERIFY(QSqlQuery(HNXDocument::database()).exec(QStringLiteral("PRAGMA mmap_size = %1").arg(mapLimit)));
        // SQLite may cap the requested size; this shows that the limit was accepted before the
        // comparison after the opening relies on it.
        QCOMPARE(mmapSize(), mapLimit);

        QVERIFY(o.init());
        QCOMPARE(o.child<QLabel>("lblRecordingDate")->text(), label);
        QCOMPARE(Recordings::bytes(o.player->temporaryFile()), recording);
        QCOMPARE(mmapSize(), mapLimit);
        QVERIFY(o.waitLoaded());
        QVERIFY(o.player->player()->duration() > 0);
    }

    void playsPausesAndJumps()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        QVERIFY(o.waitLoaded());
        QMediaPlayer *media = o.player->player();
        const qint64 duration = media->duration();
        // The jump from 1000 to 6000 ms below has to end inside the recording.
        QVERIFY2(duration > 6000, qPrintable(QString::number(duration)));
        QVERIFY(o.child<QLabel>("lblDuration")->text().startsWith(QStringLiteral(" /  00:0")));

        auto *timer = o.player->findChild<QTimer *>();
        QVERIFY(timer->interval() >= 50); // never a busy loop
        auto *seekBar = o.child<HNXAudioSlider>("seekBar");

        // Ctrl+Down works as a toggle with and without Shift: this press starts playback, the one
        // without Shift pauses it.
        QKeyEvent ctrlDown = key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(o.text(), &ctrlDown);
        QCOMPARE(media->state(), QMediaPlayer::PlayingState);
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(media->position() > 300, hnxtest::hangGuard());
        QTRY_VERIFY_WITH_TIMEOUT(seekBar->value() > 0, hnxtest::hangGuard());

        QKeyEvent plainCtrlDown = key(Qt::Key_Down, Qt::ControlModifier);
        QApplication::sendEvent(o.text(), &plainCtrlDown);
        QCOMPARE(media->state(), QMediaPlayer::PausedState);
        QVERIFY(!timer->isActive());

        // Paused jumps land exactly 5 s on and back, and the bar follows.
        media->setPosition(1000);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), qint64(1000), hnxtest::hangGuard());
        QKeyEvent ctrlRight = key(Qt::Key_Right, Qt::ControlModifier);
        QApplication::sendEvent(o.text(), &ctrlRight);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), qint64(6000), hnxtest::hangGuard());
        // The bar runs from 0 to 1000 over the whole length, with the fraction cut off. At 8000
        // ms, for example, 6000 ms would be 750.
        QCOMPARE(seekBar->value(), int(6000.0 / duration * 1000.0));
        QKeyEvent ctrlShiftLeft = key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(o.text(), &ctrlShiftLeft);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), qint64(1000), hnxtest::hangGuard());
        // 5 s back from 1000 ms would be negative, so the jump stops at 0.
        QApplication::sendEvent(o.text(), &ctrlShiftLeft);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), qint64(0), hnxtest::hangGuard());
        media->setPosition(duration - 2000);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), duration - 2000, hnxtest::hangGuard());
        // 2 s before the end, a jump of 5 s stops at the duration.
        o.player->slot_pbFastForward_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), duration, hnxtest::hangGuard());

        // The playback keys leave the text alone; plain keys edit it.
        QCOMPARE(o.text()->toPlainText(), QStringLiteral("Progress 3"));
        QKeyEvent plainLeft = key(Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(o.text(), &plainLeft);
        // "Progress 3" has 10 characters and the cursor stood behind them; one plain Left puts it
        // at 9. The playback keys before it have therefore not moved the cursor either.
        QCOMPARE(o.text()->textCursor().position(), 9);
    }

    // While playing, the play time moves on second by second with the position; paused, it shows
    // where playback stopped.
    void playTimeFollowsPlayback()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        QVERIFY(o.waitLoaded());
        o.player->show();
        auto *time = o.child<QLabel>("lblCurrentTime");
        QMediaPlayer *media = o.player->player();
        o.player->slot_pbPlay_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(time->text(), QStringLiteral("00:01"), hnxtest::hangGuard(1000));
        QTRY_COMPARE_WITH_TIMEOUT(time->text(), QStringLiteral("00:02"), hnxtest::hangGuard(1000));
        // Paused well inside a second, so that the text cannot be a second behind by chance.
        QTRY_VERIFY_WITH_TIMEOUT(media->position() >= 2000 && media->position() % 1000 >= 200 &&
                                     media->position() % 1000 < 600,
                                 hnxtest::hangGuard(1000));
        o.player->slot_pbPlay_clicked();
        QCOMPARE(media->state(), QMediaPlayer::PausedState);
        // Pausing must bring the label up to date at once, since the refresh timer no longer does.
        QCOMPARE(time->text(), formatPlayTime(media->position()));
        // A late refresh or a drifting position would show within this time.
        QTest::qWait(300);
        QCOMPARE(time->text(), formatPlayTime(media->position()));
    }

    void playsToTheEndAndRests()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::shortSilence())));
        QVERIFY(o.waitLoaded());
        auto *timer = o.player->findChild<QTimer *>();
        o.player->slot_pbPlay_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(o.player->player()->mediaStatus(), QMediaPlayer::EndOfMedia, hnxtest::hangGuard());
        // The refresh ends with the media instead of running on.
        QVERIFY(!timer->isActive());
        const QIcon play(QStringLiteral(":/HNXMainWindow/Resources/icon-audio-control-play.png"));
        // QIcon has no comparison, so both icons are rendered at 16 pixels and compared as images.
        QCOMPARE(o.child<QPushButton>("pbPlay")->icon().pixmap(16).toImage(), play.pixmap(16).toImage());
    }

    void seeksShortAndLongRecordings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("durationText");
        // The middle of half a second, about 250 ms. Calculating in whole seconds would give 0
        // here.
        QTest::newRow("half a second") << Recordings::shortSilence() << 500 << " /  00:00";
        // 1000 is the right end of the bar and asks for the full duration.
        QTest::newRow("1 h 1 min") << Recordings::longSilence() << 1000 << " /  1:01:00";
    }
    void seeksShortAndLongRecordings()
    {
        QFETCH(QString, file);
        QFETCH(int, value);
        QFETCH(QString, durationText);
        Opened o;
        QVERIFY(o.open(Recordings::bytes(file)));
        QVERIFY(o.waitLoaded());
        QMediaPlayer *media = o.player->player();
        QCOMPARE(o.child<QLabel>("lblDuration")->text(), durationText);
        o.player->slot_seekBar_sliderMoved(value);
        // duration x value / 1000: a recording under a second seeks too.
        const qint64 expected = media->duration() * value / 1000;
        // Guards the test itself: with an expected 0 the comparison below would hold even if
        // nothing had moved.
        QVERIFY(expected > 0);
        QTRY_COMPARE_WITH_TIMEOUT(media->position(), expected, hnxtest::hangGuard());
    }

    void clickOnSeekBarSeeks()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::longSilence())));
        QVERIFY(o.waitLoaded());
        o.player->show();
        // The click position is worked out from the bar's width, which is only settled once the
        // window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(o.player.get()));
        auto *seekBar = o.child<HNXAudioSlider>("seekBar");
        QSignalSpy update(seekBar, &HNXAudioSlider::updatePlayer);
        QTest::mouseClick(seekBar, Qt::LeftButton, Qt::NoModifier, QPoint(seekBar->width() * 3 / 4, 5));
        QCOMPARE(update.count(), 1);
        const int value = update.first().first().toInt();
        // Three quarters of the width is about 750; the margin allows for the way the style maps a
        // point to a value.
        QVERIFY2(value > 700 && value < 800, qPrintable(QString::number(value)));
        QCOMPARE(seekBar->value(), value);
        QTRY_COMPARE_WITH_TIMEOUT(o.player->player()->position(), o.player->player()->duration() * value / 1000,
                                  hnxtest::hangGuard());
        QTRY_COMPARE_WITH_TIMEOUT(o.child<QLabel>("lblCurrentTime")->text(),
                                  formatPlayTime(o.player->player()->position()), hnxtest::hangGuard());
        // Values from 700 to 800 of 61 minutes lie between 42:42 and 48:48, so the text starts
        // with 4 wherever the click landed in that range.
        QVERIFY(o.child<QLabel>("lblCurrentTime")->text().startsWith(QStringLiteral("4")));
    }

    void okStoresTextAndMarksTranscribed_data()
    {
        QTest::addColumn<bool>("changeText");
        QTest::addColumn<bool>("play");
        QTest::addColumn<int>("deleteAnswer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("questions");
        // An answer of 0 means that no question is expected. The status remains 1 although the
        // dictation was played, because the text did not change.
        QTest::newRow("unchanged: nothing, no question") << false << true << 0 << "1" << 0;
        QTest::newRow("changed without play: status stays") << true << false << int(QMessageBox::No) << "1" << 1;
        QTest::newRow("changed after play: completed") << true << true << int(QMessageBox::No) << "2" << 1;
        // The expected status is empty because the row no longer exists.
        QTest::newRow("changed after play, deleted") << true << true << int(QMessageBox::Yes) << "" << 1;
    }
    void okStoresTextAndMarksTranscribed()
    {
        QFETCH(bool, changeText);
        QFETCH(bool, play);
        QFETCH(int, deleteAnswer);
        QFETCH(QString, status);
        QFETCH(int, questions);
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        ScriptedPrompt prompt;
        // An answer is only prepared when a question should come; the number of messages is
        // compared further down in either case.
        if (questions > 0)
            prompt.answer("Soll das Diktat zum Leistungsstand (Baubericht", deleteAnswer);
        if (play) {
            // Starts and pauses at once. That playback was started is enough to count as played,
            // no matter how far it got.
            o.player->slot_pbPlay_clicked();
            o.player->slot_pbPlay_clicked();
        }
        if (changeText)
            QTest::keyClicks(o.text(), QStringLiteral(" und fertig"));
        o.player->show();
        o.player->slot_pbOk_clicked();
        QCOMPARE(o.player->result(), int(QDialog::Accepted));
        QCOMPARE(prompt.messages().size(), questions);
        if (questions)
            QCOMPARE(prompt.text(0),
                     QStringLiteral("Soll das Diktat zum Leistungsstand (Baubericht 003-7)\naufgenommen am 06.05.24 "
                                    "um 07:45 Uhr\ngelöscht werden?"));
        QCOMPARE(o.stored(QStringLiteral("recording_status")), status);
        QCOMPARE(o.modelValue("progress"),
                 changeText ? QStringLiteral("Progress 3 und fertig") : QStringLiteral("Progress 3"));
        // The flag was reset when the diary was built, so it can only come from the dialog.
        QCOMPARE(g_documentModified, changeText);
        const bool deleted = deleteAnswer == QMessageBox::Yes;
        // The reference goes with the dictation, in the file as in the model.
        QCOMPARE(o.diary.query(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = 3")),
                 deleted ? QStringLiteral("0") : QString::number(o.audioId));
        QCOMPARE(o.modelValue("progress_audio_id"), deleted ? QStringLiteral("0") : QString::number(o.audioId));
    }

    void deleteButton_data()
    {
        QTest::addColumn<bool>("changeText");
        QTest::newRow("unchanged text: rejected") << false;
        QTest::newRow("changed text: stored and accepted") << true;
    }
    void deleteButton()
    {
        QFETCH(bool, changeText);
        Opened o;
        // This date cannot be parsed, so the question has no line with the recording time.
        QVERIFY(o.open(Recordings::bytes(Recordings::speech()), QStringLiteral("kein Datum")));
        ScriptedPrompt prompt;
        prompt.answer("Soll das Diktat zum Leistungsstand (Baubericht", QMessageBox::Yes);
        if (changeText)
            QTest::keyClicks(o.text(), QStringLiteral("!"));
        o.player->show();
        o.player->slot_pbDeleteAudio_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        // Without a valid recording date the question holds the title line only.
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Soll das Diktat zum Leistungsstand (Baubericht 003-7)\ntatsächlich gelöscht werden?"));
        // Deleting closes the dialog either way. It counts as accepted only if there was a changed
        // text to store, which the model shows below.
        QCOMPARE(o.player->result(), changeText ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // The row itself is gone, not only the reference to it.
        QCOMPARE(o.diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("0"));
        QCOMPARE(o.diary.query(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = 3")),
                 QStringLiteral("0"));
        QCOMPARE(o.modelValue("progress"), changeText ? QStringLiteral("Progress 3!") : QStringLiteral("Progress 3"));
        QCOMPARE(o.diary.document->deletedAudioCount(), 1);
    }

    void failedDeleteKeepsReference()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        // Lets the database refuse the DELETE, so the dialog meets a real SQL error after the user
        // has agreed.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON audio BEGIN SELECT "
                                             "RAISE(ABORT, 'schreibgeschützt'); END")));
        ScriptedPrompt prompt;
        prompt.answer("Soll das Diktat zum Leistungsstand (Baubericht", QMessageBox::Yes);
        o.player->show();
        o.player->slot_pbDeleteAudio_clicked();
        QVERIFY(prompt.saw(QStringLiteral("Das Diktat konnte nicht gelöscht werden.")));
        // After the failure the dialog stays open, and both the dictation and the report's
        // reference to it are still there.
        QVERIFY(o.player->isVisible());
        QCOMPARE(o.modelValue("progress_audio_id"), QString::number(o.audioId));
        QCOMPARE(o.diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("1"));
    }

    void cancelAsksAboutChangedText()
    {
        Opened o;
        QVERIFY(o.open(Recordings::bytes(Recordings::speech())));
        ScriptedPrompt prompt;
        o.player->show();
        QTest::keyClicks(o.text(), QStringLiteral("x"));
        // An answer is prepared before each of the three attempts, as each of them asks again.
        prompt.answer("Der Text wurde geändet.", QMessageBox::No);
        o.player->slot_pbCancel_clicked();
        QVERIFY(o.player->isVisible());
        QCOMPARE(prompt.text(-1), QStringLiteral("Der Text wurde geändet.\n\nÄnderungen verwerfen?"));
        prompt.answer("Der Text wurde geändet.", QMessageBox::No);
        // Closing the window goes through the same question as the button; with No the close is
        // refused and close() returns false.
        QVERIFY(!o.player->close());
        QVERIFY(o.player->isVisible());
        prompt.answer("Der Text wurde geändet.", QMessageBox::Yes);
        o.player->slot_pbCancel_clicked();
        QVERIFY(!o.player->isVisible());
        QCOMPARE(o.player->result(), int(QDialog::Rejected));
        // The typed "x" was discarded and never reached the model.
        QCOMPARE(o.modelValue("progress"), QStringLiteral("Progress 3"));
        QCOMPARE(prompt.messages().size(), 3);
    }
};

HNX_TEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
