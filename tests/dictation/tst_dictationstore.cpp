/*
 * Checks how dictations are recognised, stored, copied out and removed. The data-driven tests call
 * pure functions or HNXDictationStore::readMp3File on small made-up inputs. The database tests
 * build their own Diary, change it through HNXDictationStore and then read the audio and entry
 * tables back with SQL. What they guard is that a recording and the reference to it in
 * entry.progress_audio_id change together or not at all. FileSizeLimit stands in for a full disk
 * by lowering a limit of the whole process for the length of one call.
 */
#include "dictationtestutil.h"
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxaudioplayer.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"
#include "hnxmp3sniffer.h"
#include "hnxtest.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using dictationtest::Diary;
using dictationtest::Recordings;

namespace
{
// While it lives, writing a file beyond limit bytes fails as on a full disk (limit 0: no change).
class FileSizeLimit
{
public:
    // The limit holds for the whole process and for every file it writes, so the object should
    // live only around the call under test. With a limit of 0 or less, or when the current limit
    // cannot be read, m_active stays false and the destructor changes nothing.
    explicit FileSizeLimit(qint64 limit)
    {
        if (limit <= 0 || getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        // Else the kernel ends the process instead of failing the write.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit is copied unchanged, because a process
        // without special rights may raise its soft limit again only up to the hard one.
        rlimit lowered = m_before;
        lowered.rlim_cur = rlim_t(limit);
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // The limit goes back up before the signal handler returns. In the other order a write in
    // between could still end the process.
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the limit when it dies, possibly while the first object is still meant
    // to hold it down.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
    // True only after setrlimit has succeeded, so the destructor never writes back a limit that
    // was not changed.
    bool m_active = false;
};
} // namespace

// The database tests each make a new Diary, so row counts and ids in one test do not depend on
// another.
class TestDictationStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a _data function first and then calls the function of the same name once for
    // each row, which fetches its columns by name.
    void formatsPlayTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("under a second") << qint64(999) << "00:00";
        // Milliseconds are cut off, not rounded: 65432 ms are 65 whole seconds, that is 1 minute
        // and 5 seconds.
        QTest::newRow("65 432 ms") << qint64(65432) << "01:05";
        QTest::newRow("just under an hour") << qint64(3599999) << "59:59";
        // From one hour on a third group appears, without a leading zero: 3665 s = 3600 + 60 + 5
        // gives 1:01:05.
        QTest::newRow("1 h 1 min 5 s keeps its hour") << qint64(3665000) << "1:01:05";
        QTest::newRow("11 h") << qint64(11 * 3600000LL + 7000) << "11:00:07";
        QTest::newRow("negative (no media)") << qint64(-1) << "00:00";
    }
    void formatsPlayTime()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatPlayTime(ms), text);
    }

    void sniffsMp3_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("mp3");
        const QByteArray speech = Recordings::bytes(Recordings::speech());
        // The speech recording also goes into the ID3 row below. If it could not be read, those
        // rows would test empty data.
        QVERIFY(!speech.isEmpty());
        QTest::newRow("lame, MPEG 2 layer III") << speech << true;
        QTest::newRow("sox silence") << Recordings::bytes(Recordings::shortSilence()) << true;
        // The length 10 is given because the literal contains zero bytes, at which the plain
        // constructor would stop. The last header byte, 0x20, announces 32 bytes of tag content,
        // and exactly 32 zero bytes follow, so audio begins at offset 42.
        QByteArray tag("ID3\x03\x00\x00\x00\x00\x00\x20", 10);
        tag += QByteArray(0x20, '\0');
        QTest::newRow("behind an ID3 tag") << tag + speech << true;
        QTest::newRow("text named .mp3") << QByteArray("Das ist kein Diktat.\n") << false;
        // Again with an explicit length, since the zero bytes before IHDR would otherwise cut the
        // data short.
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
        // A valid tag is not enough: after skipping its 42 bytes nothing is left that could be a
        // frame.
        QTest::newRow("ID3 tag without audio") << tag << false;
        QTest::newRow("empty") << QByteArray() << false;
        // A single sync word followed by garbage is not two frames in a row.
        QTest::newRow("lone sync word") << QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(600, 'x') << false;
    }
    void sniffsMp3()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, mp3);
        QCOMPARE(HNXMp3Sniffer::looksLikeMp3(data), mp3);
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("not mp3") << "text"
                                 << "ist keine mp3-Datei";
        QTest::newRow("0 bytes") << "empty"
                                 << "ist leer";
        QTest::newRow("huge") << "huge"
                              << "höchstens 200 MB";
        QTest::newRow("missing") << "missing"
                                 << "kann nicht gelesen werden";
    }
    // readMp3File returns the problem as text for the user, and an empty text means success. The
    // rows give only a part of the message, so its wording around that part may change.
    void refusesBadFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/diktat.mp3");
        // For "missing" no file is created at all, so the path points into an empty folder.
        if (kind != QLatin1String("missing")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The kind "empty" matches neither branch: opening for writing has already created a
            // file of 0 bytes, and that is what the row needs.
            if (kind == QLatin1String("text"))
                file.write("Notizen vom Montag\n");
            else if (kind == QLatin1String("huge"))
                QVERIFY(file.resize(HNXDictationStore::MaxRecordingBytes + 1)); // sparse, nothing is written
        }
        QByteArray bytes;
        const QString problem = HNXDictationStore::readMp3File(path, &bytes);
        QVERIFY2(problem.contains(message), qPrintable(problem));
        // The user must be able to tell which file was refused, so the message has to name it.
        QVERIFY(problem.contains(QStringLiteral("diktat.mp3")));
    }

    // A copy that the disk refuses part of the way is not left behind in part, and the database
    // is not blamed; without a refusal the copy holds what is stored.
    void copyRefusedByDiskLeavesNoFile_data()
    {
        QTest::addColumn<qint64>("limit"); // the largest file this process may write; 0: no limit
        QTest::newRow("no limit") << qint64(0);
        // The limits of the refusing rows are 102400, 2101248 and 3145828 bytes. They all lie
        // below the size of the recording, so the copy cannot finish under them.
        QTest::newRow("refused in the first piece") << qint64(100 * 1024);
        QTest::newRow("refused in a later piece") << qint64(2 * 1024 * 1024 + 4096);
        // Only the end of the last piece is refused.
        QTest::newRow("refused in the last piece") << qint64(3 * 1024 * 1024 + 100);
    }
    void copyRefusedByDiskLeavesNoFile()
    {
        QFETCH(qint64, limit);
        Diary diary;
        QVERIFY(diary.addReport(1, QStringLiteral("001")));
        QByteArray recording;
        // Counting numbers make the content differ from place to place, so a piece that is
        // dropped, repeated or swapped shows up in the comparison. The loop stops at the first
        // size of at least 3146245 bytes, which is 3146249. Under the largest limit, 3145828, only
        // the last 421 bytes are refused.
        for (int i = 0; recording.size() < 3 * 1024 * 1024 + 517; ++i)
            recording += QByteArray::number(i) + ' ';
        const int id = diary.addDictation(1, recording, 1);
        QVERIFY(id > 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kopie.mp3"));
        QString error;
        qint64 written = 0;
        {
            // The inner block ends the limit right after the copy. The checks below then run with
            // the normal limit again.
            const FileSizeLimit refusal(limit);
            written = HNXDictationStore::writeToNewFile(id, path, &error);
        }
        // A refusal by the disk is told by the return value -1 alone; the error text stays empty
        // in that case too.
        QCOMPARE(error, QString());
        if (limit == 0) {
            QCOMPARE(written, qint64(recording.size()));
            QCOMPARE(Recordings::bytes(path), recording);
        } else {
            QCOMPARE(written, qint64(-1));
            QVERIFY(!QFile::exists(path));
        }
    }

    void addsByteIdenticalWithReference()
    {
        Diary diary;
        QVERIFY(diary.addReport(4, QStringLiteral("004")));
        QByteArray bytes;
        QVERIFY(HNXDictationStore::readMp3File(Recordings::speech(), &bytes).isEmpty());
        QString error;
        const int id = HNXDictationStore::add(diary.document.get(), 4, bytes, &error);
        QVERIFY2(id > 0, qPrintable(error));
        QVERIFY(diary.storedEquals(id, Recordings::speech()));
        // The date is compared inside SQLite, where a match yields 1, so the expected row is
        // status 1 and date match 1. The modifier 'localtime' is needed because date('now') alone
        // is in UTC and can differ from the local day.
        QCOMPARE(diary.query(QStringLiteral("SELECT recording_status, recording_date = date('now', 'localtime') "
                                            "FROM audio WHERE id = %1")
                                 .arg(id)),
                 QStringLiteral("1|1"));
        QCOMPARE(diary.query(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = 4")), QString::number(id));
    }

    void failedAddLeavesNothing()
    {
        // No report with that id: the dictation row must not stay behind without a report.
        Diary diary;
        QString error;
        QCOMPARE(HNXDictationStore::add(diary.document.get(), 99, QByteArray("\xff\xf3", 2), &error), -1);
        QVERIFY(!error.isEmpty());
        // It does not matter here whether the row was never inserted or was rolled back, only that
        // none remains.
        QCOMPARE(diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("0"));
    }

    // Two reports with a dictation each, so that a removal that reaches too far would be seen in
    // the second one.
    void removesRowAndReferenceTogether()
    {
        Diary diary;
        QVERIFY(diary.addReport(1, QStringLiteral("001")));
        QVERIFY(diary.addReport(2, QStringLiteral("002")));
        const int first = diary.addDictation(1, "a", 1);
        const int second = diary.addDictation(2, "b", 2);
        QString error;
        QVERIFY(HNXDictationStore::remove(diary.document.get(), 1, first, &error));
        QCOMPARE(diary.query(QStringLiteral("SELECT group_concat(id) FROM audio")), QString::number(second));
        // A cleared reference is 0, not NULL. group_concat skips NULL values, so ifnull turns them
        // into a visible word. If the second dictation has id 2, the result is "0,2".
        QCOMPARE(diary.query(QStringLiteral("SELECT group_concat(ifnull(progress_audio_id, 'NULL')) FROM entry "
                                            "ORDER BY id")),
                 QStringLiteral("0,%1").arg(second));
        QCOMPARE(diary.document->deletedAudioCount(), 1);
    }

    void removeRollsBackWhenTheReferenceCannotBeCleared()
    {
        Diary diary;
        QVERIFY(diary.addReport(1, QStringLiteral("001")));
        // The dictation goes in before the trigger exists, because the trigger would also refuse a
        // later change of the reference while one is being set up.
        const int id = diary.addDictation(1, "a", 1);
        // The report refuses the change: the dictation must stay, else the report points nowhere.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF progress_audio_id ON entry "
                                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        QString error;
        // RAISE(ABORT) undoes only the refused statement. If the audio row has been deleted
        // earlier in the same transaction, remove itself has to roll that back.
        QVERIFY(!HNXDictationStore::remove(diary.document.get(), 1, id, &error));
        QVERIFY(error.contains(QStringLiteral("gesperrt")));
        QCOMPARE(diary.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("1"));
        QCOMPARE(diary.query(QStringLiteral("SELECT progress_audio_id FROM entry")), QString::number(id));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output is included below;
// without it the meta object would be missing at link time.
HNX_TEST_MAIN(TestDictationStore)
#include "tst_dictationstore.moc"
