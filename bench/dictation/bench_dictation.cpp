// The dictation player's cost: CPU time per minute of playback against GStreamer playing the same
// file alone (gst-launch-1.0 playbin), and opening the player on a 60 MB recording against cp of a
// file of that size. Plays on GStreamer's clock-synchronised fake sink, so no sound hardware is
// needed. Makes its recordings with sox and lame in a temporary folder; prints the figures and,
// last, the ratios.
//
//   bench_dictation [seconds of playback (30)] [megabytes of the large recording (60)]

#include "benchkit.h"
#include "hnxallentrytablemodel.h"
#include "hnxaudioplayer.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace
{
const char *const Sink = "fakesink sync=true";

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool run(const QString &program, const QStringList &arguments, int expectedExit = 0)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != expectedExit) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return false;
    }
    return true;
}

// A recording of speech-like sound: a sweeping tone, mono, 64 kbit/s, as a phone records it.
bool makeRecording(const QString &path, int seconds)
{
    const QString wav = path + QStringLiteral(".wav");
    return run(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                       QStringLiteral("-c"), QStringLiteral("1"), wav, QStringLiteral("synth"),
                                       QString::number(seconds), QStringLiteral("sine"), QStringLiteral("200-2000")}) &&
           run(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"), wav, path}) &&
           QFile::remove(wav);
}

int storeDictation(const QByteArray &bytes)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                 "VALUES (?, '2024-05-06', '07:45:00', 1)"));
    query.addBindValue(bytes);
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        return -1;
    }
    const int id = query.lastInsertId().toInt();
    QSqlQuery(QStringLiteral("UPDATE entry SET progress_audio_id = %1").arg(id), HNXDocument::database());
    return id;
}

int storedId(HNXDocument &document)
{
    return document.modelEntryAll()->value(0, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
}

void reloadReports(HNXDocument &document)
{
    document.modelEntryAll()->select();
    document.modelEntryAll()->fetchAll();
}

bool openPlayer(HNXDocument &document, HNXAudioPlayer &player)
{
    HNXAllEntryTableModel *model = document.modelEntryAll();
    return player.initPlayer(model, model->index(0, model->fieldIndex(QStringLiteral("progress_audio_id"))),
                             model->index(0, model->fieldIndex(QStringLiteral("progress"))), QStringLiteral("Diktat"));
}

// Lets the event loop run for a while the way the program's own loop does: asleep until something
// is due. (QTest::qWait wakes every 10 ms and would put its own polling on the player's bill.)
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether the player plays at all is judged by what it reports, not by how far it got in the
// measured time: on a busy machine the audio pipeline may start only after a short run is over.
// So the check waits (outside the measured time) for a position past 0 or an error.
void checkPlayed(QMediaPlayer *media, const qint64 &furthest, int seconds)
{
    const auto settled = [&] {
        return furthest > 0 || media->error() != QMediaPlayer::NoError ||
               media->mediaStatus() == QMediaPlayer::InvalidMedia;
    };
    if (!settled()) {
        QEventLoop loop;
        QTimer poll; // the signals below do not cover every way a pipeline ends
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (settled())
                loop.quit();
        });
        QObject::connect(media, &QMediaPlayer::positionChanged, &loop, [&] {
            if (settled())
                loop.quit();
        });
        QObject::connect(media, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), &loop, &QEventLoop::quit);
        poll.start(100);
        // Only a hang guard: a pipeline that stays silent this long has hung.
        QTimer::singleShot(qMax(10000, 10 * 1000 * seconds), &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (furthest <= 0)
        BenchKit::fail(QStringLiteral("the player did not play (%1)")
                           .arg(media->error() != QMediaPlayer::NoError
                                    ? media->errorString()
                                    : QStringLiteral("no position reported, state %1").arg(int(media->state()))));
}

// CPU seconds of this process while the player, opened and shown, plays for the given time from
// the click on play on; refreshMs >= 0 replaces the interval of the player's refresh timer.
double playWithPlayer(HNXDocument &document, int seconds, int refreshMs = -1)
{
    qint64 furthest = 0; // outlives the player, which may still report a position as it goes
    HNXAudioPlayer player(&document, nullptr);
    if (!openPlayer(document, player)) {
        BenchKit::fail(QStringLiteral("the player did not open the recording"));
        return 0;
    }
    if (refreshMs >= 0)
        player.findChild<QTimer *>()->setInterval(refreshMs);
    player.show();
    QMediaPlayer *media = player.player();
    QObject::connect(media, &QMediaPlayer::positionChanged, [&furthest](qint64 at) { furthest = qMax(furthest, at); });
    const double start = processCpuSeconds();
    player.slot_pbPlay_clicked();
    runEventLoop(seconds * 1000);
    const double cpu = processCpuSeconds() - start;
    if (refreshMs < 0)
        checkPlayed(media, furthest, seconds);
    return cpu;
}

// CPU seconds of this process while a bare QMediaPlayer, without window or timer, plays the
// recording for the given time: what any player built on Qt's media player pays, GStreamer's
// work in this process included.
double playWithMediaPlayer(const QString &recording, int seconds)
{
    QMediaPlayer player;
    player.setMedia(QUrl::fromLocalFile(recording));
    const double start = processCpuSeconds();
    player.play();
    runEventLoop(seconds * 1000);
    const double cpu = processCpuSeconds() - start;
    if (player.position() <= 0)
        BenchKit::fail(QStringLiteral("the bare media player did not play"));
    player.stop();
    return cpu;
}

// CPU seconds of gst-launch-1.0 playing the recording with the same sink, stopped after the time.
double playWithGstLaunch(const QString &recording, double seconds)
{
    const double before = childrenCpuSeconds();
    const bool played =
        run(QStringLiteral("timeout"),
            {QStringLiteral("-s"), QStringLiteral("INT"), QString::number(seconds), QStringLiteral("gst-launch-1.0"),
             QStringLiteral("-q"), QStringLiteral("playbin"), QStringLiteral("uri=file://") + recording,
             QStringLiteral("audio-sink=") + QLatin1String(Sink)},
            124); // stopped by timeout after the same playing time
    const double cpu = childrenCpuSeconds() - before;
    if (!played || cpu <= 0)
        BenchKit::fail(QStringLiteral("gst-launch-1.0 did not play the recording"));
    return cpu;
}
} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", Sink);
    QApplication app(argc, argv);
    // Nobody is there to answer a message box (a recording that cannot be played): it is printed
    // and fails the run.
    BenchKit::failOnMessages();
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    const int megabytes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 60;
    QTemporaryDir dir;
    const QString recording = dir.path() + QStringLiteral("/diktat.mp3");
    if (seconds < 1 || megabytes < 1) {
        std::fprintf(stderr, "bench_dictation: seconds and megabytes must be positive numbers\n");
        return 1;
    }
    if (!makeRecording(recording, seconds + 5))
        return 1;

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "bench_dictation: no diary could be made\n");
        return 1;
    }
    QFile file(recording);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    if (storeDictation(bytes) < 1)
        return 1;
    reloadReports(document);

    // 1. Playback: the player's whole process against GStreamer playing the file by itself, in
    // turns, three times each; the medians are compared.
    QList<double> playerRuns, gstRuns, bareRuns;
    for (int round = 0; round < 3 && !BenchKit::failed(); ++round) {
        const double player = playWithPlayer(document, seconds);
        const double gst = playWithGstLaunch(recording, seconds);
        const double bare = playWithMediaPlayer(recording, seconds);
        std::printf("  round %d: player %.2f s CPU, gst-launch-1.0 playbin %.2f s CPU, bare QMediaPlayer %.2f s CPU "
                    "over %d s\n",
                    round + 1, player, gst, bare, seconds);
        playerRuns << player;
        gstRuns << gst;
        bareRuns << bare;
    }
    if (BenchKit::failed())
        return BenchKit::exitCode();
    // For comparison: the same player with a refresh timer of 0 ms, which fires at every pass of
    // the event loop.
    const int busySeconds = qMin(seconds, 10);
    const double busyCpu = playWithPlayer(document, busySeconds, 0);
    std::printf("player with a 0 ms refresh timer: %.2f s CPU over %d s of playback\n", busyCpu, busySeconds);
    // And with a refresh timer that never fires while it plays: the window without its refreshes.
    const double quietCpu = playWithPlayer(document, seconds, 24 * 3600 * 1000);
    std::printf("player without refreshes: %.3f CPU seconds per minute\n", quietCpu * 60.0 / seconds);
    // What gst-launch-1.0 spends on starting (its process, the plugins) is in its figures.
    const double gstStart = playWithGstLaunch(recording, 0.2);
    std::printf("gst-launch-1.0 playbin stopped after 0.2 s: %.2f s CPU\n", gstStart);
    const double perMinute = BenchKit::median(playerRuns) * 60.0 / seconds;
    const double gstPerMinute = BenchKit::median(gstRuns) * 60.0 / seconds;
    const double barePerMinute = BenchKit::median(bareRuns) * 60.0 / seconds;

    // 2. Opening on a large recording: read from the diary, written to the private copy.
    QByteArray large;
    while (large.size() < megabytes * 1024 * 1024)
        large += bytes;
    if (storeDictation(large) < 1)
        return 1;
    reloadReports(document);
    // Once to bring the diary into the page cache, as cp below finds its source there.
    HNXDictationStore::read(storedId(document));
    {
        QElapsedTimer t;
        t.start();
        const HNXDictationStore::Recording r = HNXDictationStore::read(storedId(document));
        if (r.bytes != large)
            BenchKit::fail(QStringLiteral("the large recording did not come back from the diary as stored"));
        std::printf("  read from the diary: %.1f ms (%d bytes)\n", t.nsecsElapsed() / 1e6, int(r.bytes.size()));
    }
    const QString source = dir.path() + QStringLiteral("/gross.mp3");
    QFile out(source);
    out.open(QIODevice::WriteOnly);
    out.write(large);
    out.close();
    // In turns, three times each; the medians are compared.
    QList<double> openRuns, cpRuns;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer open;
        open.start();
        {
            HNXAudioPlayer player(&document, nullptr);
            const double builtMs = open.nsecsElapsed() / 1e6;
            if (!openPlayer(document, player))
                return 1;
            openRuns << open.nsecsElapsed() / 1e6;
            QFile played(player.temporaryFile());
            if (round == 0 && (!played.open(QIODevice::ReadOnly) || played.readAll() != large))
                BenchKit::fail(QStringLiteral("the player's copy is not the stored recording"));
            std::printf("  round %d: dialog built: %.1f ms, dictation copied out and set: %.1f ms\n", round + 1,
                        builtMs, openRuns.last() - builtMs);
        }
        QElapsedTimer copy;
        copy.start();
        if (!run(QStringLiteral("cp"), {source, dir.path() + QStringLiteral("/kopie%1.mp3").arg(round)}))
            BenchKit::fail(QStringLiteral("cp failed"));
        cpRuns << copy.nsecsElapsed() / 1e6;
        std::printf("  round %d: cp of the same size: %.1f ms\n", round + 1, cpRuns.last());
    }
    const double openMs = BenchKit::median(openRuns);
    const double cpMs = BenchKit::median(cpRuns);
    std::printf("open player on %.1f MB: %.1f ms; cp of the same size: %.1f ms (medians)\n", large.size() / 1048576.0,
                openMs, cpMs);

    std::printf("CPU seconds per minute of playback (medians): player %.3f (0 ms timer: %.1f), gst-launch %.3f, "
                "ratio %.2f\n",
                perMinute, busyCpu * 60.0 / busySeconds, gstPerMinute,
                gstPerMinute > 0 ? perMinute / gstPerMinute : 0.0);
    // The part of the player's figure that is Qt's media player itself, which the program cannot
    // spend less than.
    std::printf("bare QMediaPlayer: %.3f CPU seconds per minute, %.2f times gst-launch; the player "
                "beyond it: %.2f\n",
                barePerMinute, gstPerMinute > 0 ? barePerMinute / gstPerMinute : 0.0,
                barePerMinute > 0 ? perMinute / barePerMinute : 0.0);
    std::printf("ratio open player / cp: %.2f\n", cpMs > 0 ? openMs / cpMs : 0.0);
    document.close();
    return BenchKit::exitCode();
}
