// Adding photos and exporting them, each against its natural lower bound, in one run:
//  1. adding N camera photos of 12 MP through the photo manager against "djpeg -scale 1/4"
//     piped into "cjpeg" of the same files (the decoding and encoding no import can avoid);
//  2. exporting M stored photos as JPEG files through the main window's export against
//     sqlite3's writefile() of the same stored pictures.
// Prints the times, the peak memory and, last, the ratios.
//
//   bench_photos [photos to add (100)] [photos to export (200)]

#include "benchkit.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxphotomanagerwidget.h"
#include "hnxpicturereader.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QApplication>
#include <QBitArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace
{
long peakKiB(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// A camera-like picture: gradients, shapes and noise, so that JPEG has real work to do.
QImage cameraPicture(int seed)
{
    QRandomGenerator rng(seed);
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(90 + seed * 20, 140, 200));
    sky.setColorAt(1, QColor(160, 120, 80 + seed * 10));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromRgb(rng.generate()));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(rng.bounded(4000), rng.bounded(3000)), rng.bounded(20, 300), rng.bounded(20, 300));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(rng.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

double seconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

bool runShell(const QString &script)
{
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    process.waitForFinished(-1);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s\n", process.readAllStandardError().constData());
    return process.exitCode() == 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Child mode: writes the camera pictures, so that their making does not count in the peak
    // memory of the adding.
    if (argc == 4 && QByteArray(argv[1]) == "--write") {
        QGuiApplication gui(argc, argv);
        const int n = QString::fromLatin1(argv[3]).toInt();
        for (int i = 0; i < n; ++i)
            cameraPicture(i).save(
                QStringLiteral("%1/IMG_%2.jpg").arg(QString::fromLocal8Bit(argv[2])).arg(i, 4, 10, QLatin1Char('0')),
                "JPEG", 92);
        return 0;
    }
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio-Bench"));
    const int toAdd = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100;
    const int toExport = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 200;
    // Message boxes (the export's count) are answered at once.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &) { return int(QMessageBox::Ok); });

    QTemporaryDir work;
    const QString photos = work.filePath(QStringLiteral("fotos"));
    QDir().mkpath(photos);
    std::printf("writing %d photos of 4000 x 3000 ...\n", toAdd);
    std::fflush(stdout);
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--write"), photos, QString::number(qMin(4, toAdd))});
    writer.waitForFinished(-1);
    QStringList files;
    for (int i = 0; i < toAdd; ++i) {
        if (i < 4) {
            files << QStringLiteral("%1/IMG_%2.jpg").arg(photos).arg(i, 4, 10, QLatin1Char('0'));
            continue;
        }
        files << QStringLiteral("%1/IMG_%2.jpg").arg(photos).arg(i, 4, 10, QLatin1Char('0'));
        QFile::copy(files.at(i % 4), files.last());
    }
    std::printf("photo file size: %lld bytes\n", QFileInfo(files.first()).size());

    HNXMainWindow window;
    g_mainWindow = &window;
    HNXDocument *document = window.currentDocumentObject();
    HNXSettingKeys::fotoImageSize.setValue(1000);
    const int entryId = document->modelEntryAll()->value(0, QStringLiteral("id"), Qt::EditRole).toInt();

    // 1. Adding.
    HNXPhotoManagerWidget manager(1, &window);
    manager.slotDocumentOpened(document);
    manager.setEntry(1, entryId);
    const long peakBefore = peakKiB(RUSAGE_SELF);
    const QString scaled = work.filePath(QStringLiteral("scaled"));
    QDir().mkpath(scaled);
    // Both sides in turns of ten photos, so that a change of the machine's load hits both alike.
    QElapsedTimer timer;
    double addTime = 0;
    double boundAddTime = 0;
    const int walksBefore = HNXPictureReader::blockWalks();
    int added = 0;
    for (int first = 0; first < files.size(); first += 10) {
        const QStringList batch = files.mid(first, 10);
        timer.start();
        added += manager.addPhotoFiles(batch, QStringList());
        addTime += seconds(timer);
        QStringList quoted;
        for (const QString &file : batch)
            quoted << QLatin1Char('\'') + QFileInfo(file).fileName() + QLatin1Char('\'');
        timer.start();
        if (!runShell(QStringLiteral("cd '%1' && for f in %2; do djpeg -scale 1/4 \"$f\" | cjpeg -quality 100 > "
                                     "'%3'/\"$f\"; done")
                          .arg(photos, quoted.join(QLatin1Char(' ')), scaled)))
            BenchKit::fail(QStringLiteral("djpeg or cjpeg failed"));
        boundAddTime += seconds(timer);
    }
    if (added != toAdd)
        BenchKit::fail(QStringLiteral("the photo manager added %1 of %2 photos").arg(added).arg(toAdd));
    const long peakAdding = peakKiB(RUSAGE_SELF);
    // The children's peak: the largest of the picture writer and the djpeg and cjpeg runs.
    const long boundPeak = peakKiB(RUSAGE_CHILDREN);
    std::printf("added %d photos: %.2f s (%.1f ms each); djpeg -scale 1/4 | cjpeg: %.2f s\n", added, addTime,
                1000 * addTime / qMax(1, added), boundAddTime);
    std::printf("peak memory: before adding %ld KiB, after %ld KiB; djpeg/cjpeg peak %ld KiB\n", peakBefore, peakAdding,
                boundPeak);
    // Of the adding, the walk that tells a whole photo from one cut short or holding fewer blocks
    // than its header claims (the decoder fills what is missing with grey without a word, and the
    // bound checks nothing): it reads every coded block once more, as the decoder does.
    const int walks = HNXPictureReader::blockWalks() - walksBefore;
    double walkTime = 0;
    for (const QString &file : files) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        timer.start();
        if (HNXPictureReader::walkJpeg(bytes) != HNXPictureReader::JpegWalk::Whole)
            BenchKit::fail(QStringLiteral("%1 is not whole").arg(file));
        walkTime += seconds(timer);
    }
    std::printf("of the adding (%d such walks), the walk that checks each photo is whole: %.2f s; the adding "
                "without it against the bound: %.2f\n",
                walks, walkTime, (addTime - walkTime) / boundAddTime);

    // 2. Exporting: more photo rows sharing the stored pictures, each written as its own file.
    {
        QSqlQuery query(HNXDocument::database());
        query.exec(QStringLiteral("SELECT id FROM image ORDER BY id"));
        QList<int> images;
        while (query.next())
            images << query.value(0).toInt();
        QSqlQuery insert(HNXDocument::database());
        insert.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date, relation_id) VALUES (:id, :entry, :pos, 2, :image, 'f', '', "
                                      "'2021-03-01', -1)"));
        for (int i = 0; i < toExport; ++i) {
            insert.bindValue(QStringLiteral(":id"), 100000 + i);
            insert.bindValue(QStringLiteral(":entry"), entryId);
            insert.bindValue(QStringLiteral(":pos"), i + 1);
            insert.bindValue(QStringLiteral(":image"), images.value(i % qMax(1, images.size())));
            insert.exec();
        }
    }
    const QString exported = work.filePath(QStringLiteral("export"));
    QDir().mkpath(exported);
    QBitArray defects(5);
    defects.setBit(1);
    timer.restart();
    const int written = window.exportImages({entryId}, defects, exported, 2);
    const double exportTime = seconds(timer);

    const QString copy = work.filePath(QStringLiteral("copy.mf2"));
    QFile::copy(document->filepathWorkingCopy(), copy);
    const QString raw = work.filePath(QStringLiteral("raw"));
    QDir().mkpath(raw);
    timer.restart();
    runShell(QStringLiteral("sqlite3 '%1' \"SELECT writefile('%2/' || entry_photo.id || '.jpg', image.image) FROM "
                            "entry_photo JOIN image ON image.id = entry_photo.photo_image_id WHERE entry_photo.type = "
                            "2\" > /dev/null")
                 .arg(copy, raw));
    const double boundExportTime = seconds(timer);
    if (written < toExport || QDir(exported).entryList(QDir::Files).size() != written ||
        QDir(raw).entryList(QDir::Files).size() != written)
        BenchKit::fail(QStringLiteral("the export wrote %1 files for %2 photos").arg(written).arg(toExport));
    std::printf("exported %d photos: %.2f s; sqlite3 writefile(): %.2f s (%d files)\n", written, exportTime,
                boundExportTime, int(QDir(raw).entryList(QDir::Files).size()));

    g_mainWindow = nullptr;
    window.closeDocument(false);
    std::printf("ratio adding / (djpeg -scale 1/4 + cjpeg): %.2f\n", addTime / boundAddTime);
    std::printf("ratio export / sqlite3 writefile(): %.2f\n", exportTime / boundExportTime);
    return BenchKit::exitCode();
}
