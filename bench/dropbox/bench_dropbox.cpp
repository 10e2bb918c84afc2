// A synchronisation pass that copies a large diary into the Dropbox folder (looking at it as the
// pass must before it goes out) against `cp --preserve=timestamps` of the same file, in one run.
// The diary is made first (random pages, so that nothing can shortcut the copy) in a temporary
// folder; the pass runs on a quiet machine and again beside a load like a build's (see
// BenchLoad); prints the times and, last, the ratios.
//
//   bench_dropbox [megabytes (64)] [folder (temporary)]

#include "benchkit.h"
#include "benchload.h"
#include "hnxdocument.h"
#include "hnxdropboxhostdb.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{
// A whole diary (the pass copies nothing else) of about the given size, its pages filled with
// random bytes so that nothing can shortcut the copy.
bool makeDiary(const QString &path, qint64 megabytes)
{
    const QString connection = QStringLiteral("BENCHDIARY");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QFile schema(HNXDocument::schemaResource());
        ok = db.open() && schema.open(QIODevice::ReadOnly | QIODevice::Text);
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("BEGIN"));
        for (const QString &part : QString::fromUtf8(schema.readAll()).split(QLatin1Char(';')))
            if (ok && !part.trimmed().isEmpty())
                ok = query.exec(part.trimmed());
        ok = ok && query.exec(QStringLiteral("INSERT INTO meta VALUES ('fileversion', '0.3')"));
        for (qint64 i = 0; ok && i < megabytes; ++i)
            ok = query.exec(QStringLiteral("INSERT INTO meta VALUES ('pad%1', randomblob(1048000))").arg(i));
        ok = ok && query.exec(QStringLiteral("COMMIT"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

bool touch(const QString &path, const QString &when)
{
    return QProcess::execute(QStringLiteral("touch"), {QStringLiteral("-d"), when, path}) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    const qint64 megabytes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 64;
    QTemporaryDir scratch(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-dropbox-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/bench-dropbox-XXXXXX"));
    const QString dropbox = scratch.filePath(QStringLiteral("Dropbox"));
    const QString appFolder = dropbox + QStringLiteral("/Apps/Velquist");
    const QString localFolder = scratch.filePath(QStringLiteral("local"));
    QDir().mkpath(appFolder);
    QDir().mkpath(localFolder);
    const QString hostDb = scratch.filePath(QStringLiteral("host.db"));
    {
        QFile f(hostDb);
        f.open(QIODevice::WriteOnly);
        f.write("0\n" + dropbox.toUtf8().toBase64() + "\n");
    }
    HNXDropboxHostDb::setCandidates({hostDb});
    const QString diary = localFolder + QStringLiteral("/Gross.mf2");
    std::printf("writing a diary of %lld MB\n", megabytes);
    if (!makeDiary(diary, megabytes)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(diary));
        return 1;
    }
    // Every box of the pass is answered at once.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        return r.kind == HNXMessageRequest::Custom ? r.defaultCustomButton : int(QMessageBox::Ok);
    });
    HNXMainWindow window;
    g_mainWindow = &window;
    const QString copy = appFolder + QStringLiteral("/Gross.mf2");
    const QString cpTarget = scratch.filePath(QStringLiteral("cp-target.mf2"));
    struct Medians {
        double pass = 0, cp = 0, cpSync = 0;
    };
    auto measure = [&](const char *how) {
        QList<double> ours, cp, cpSync;
        for (int round = 0; round < 5; ++round) {
            // The local diary changed since the last synchronisation: the pass copies it to Dropbox.
            touch(diary, QStringLiteral("2024-01-01 12:00:%1").arg(10 + round, 2, 10, QLatin1Char('0')));
            QFile::remove(copy);
            QFile::copy(diary, copy);
            touch(copy, QStringLiteral("2024-01-01 11:00:00"));
            window.clearSyncFileList(false);
            window.addToSyncFileList(diary, QDateTime(QDate(2024, 1, 1), QTime(11, 0, 0)));
            QFile::remove(cpTarget);
            // Each timed step starts with nothing left to write from the steps before.
            const auto settle = [] { QProcess::execute(QStringLiteral("sync"), {}); };
            settle();

            QElapsedTimer clock;
            clock.start();
            window.syncAllFiles();
            ours << clock.nsecsElapsed() / 1e6;
            if (QFileInfo(copy).lastModified() != QFileInfo(diary).lastModified() || !sameBytes(copy, diary))
                BenchKit::fail(QStringLiteral("the pass %1 did not copy the diary").arg(QLatin1String(how)));

            settle();
            clock.restart();
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--preserve=timestamps"), diary, cpTarget});
            cp << clock.nsecsElapsed() / 1e6;

            // The pass writes its copy to disk before it takes the target's name; cp followed by a
            // sync of the copy is the same work.
            QFile::remove(cpTarget);
            settle();
            clock.restart();
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--preserve=timestamps"), diary, cpTarget});
            QProcess::execute(QStringLiteral("sync"), {cpTarget});
            cpSync << clock.nsecsElapsed() / 1e6;
            QFile::remove(cpTarget);
            std::printf("round %d %s: pass %.1f ms, cp %.1f ms, cp and sync %.1f ms\n", round + 1, how, ours.last(),
                        cp.last(), cpSync.last());
        }
        return Medians{BenchKit::median(ours), BenchKit::median(cp), BenchKit::median(cpSync)};
    };
    const Medians quiet = measure("quiet");
    Medians busy;
    {
        // The same rounds beside what a busy machine runs; its writers share the diary's disk.
        BenchLoad load(scratch.path());
        if (!load.start(std::chrono::minutes(30))) {
            std::fprintf(stderr, "bench_dropbox: %s\n", qPrintable(load.problem()));
            return 1;
        }
        busy = measure("beside load");
        load.stop();
        if (!load.problem().isEmpty() || load.syncedBlocks() == 0)
            BenchKit::fail(QStringLiteral("the load beside the rounds did not run: %1").arg(load.problem()));
        std::printf("load: %d busy loops, two writers that synced %lld blocks of 1 MB\n", load.busyLoops(),
                    load.syncedBlocks());
    }
    g_mainWindow = nullptr;
    std::printf("pass copying %lld MB into the Dropbox folder: %.1f ms, beside load %.1f ms (medians of 5)\n",
                megabytes, quiet.pass, busy.pass);
    std::printf("cp --preserve=timestamps of the same file:    %.1f ms, beside load %.1f ms\n", quiet.cp, busy.cp);
    std::printf("cp --preserve=timestamps and sync of the copy: %.1f ms, beside load %.1f ms\n", quiet.cpSync,
                busy.cpSync);
    std::printf("ratio pass / (cp and sync): %.2f\n", quiet.pass / quiet.cpSync);
    std::printf("ratio pass / (cp and sync) beside load: %.2f\n", busy.pass / busy.cpSync);
    std::printf("ratio pass / cp: %.2f\n", quiet.pass / quiet.cp);
    std::printf("ratio pass / cp beside load: %.2f\n", busy.pass / busy.cp);
    return BenchKit::exitCode();
}
