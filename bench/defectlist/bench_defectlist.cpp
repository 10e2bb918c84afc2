// The defect list of many defects with a photo each, thumbnails under the rows and the photo
// annex, against its natural lower bound: one query of the same rows written out as text, and
// every photo and thumbnail decoded from its stored bytes and encoded again, as the PDF holds
// them (the same measure as the report PDF's bound). The photos look like a camera's: a set of
// distinct pictures, stored once per defect. Prints both times, the peak memory of each part
// and, last, the ratio.
//
//   bench_defectlist [defects (2000)]

#include "benchkit.h"
#include "cmfmangelprintout.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxmemory.h"
#include "hnxprompt.h"
#include "listchoices.h"

#include <QApplication>
#include <QBitArray>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace
{
using BenchKit::highWaterKb;
using BenchKit::pdfPages;
using BenchKit::resetHighWater;

// A photo and its thumbnail, stored bytes.
struct Picture {
    // Both are complete JPEG files, bound unchanged to the image table.
    QByteArray photo;
    QByteArray thumbnail;
};

// Distinct camera-like pictures of each orientation; drawing thousands would take longer
// than the list.
QList<Picture> pictures(int width, int height, int count, QRandomGenerator &rng)
{
    // The generator is shared between calls and advanced by each picture, so the order of the
    // calls decides which pictures come out.
    QList<Picture> result;
    for (int i = 0; i < count; ++i) {
        const QByteArray photo = BenchKit::photoJpeg(width, height, rng);
        // An eighth of each side: 1024 x 768 becomes 128 x 96. Both sizes in use divide evenly, so
        // the result matches the w / 8 and h / 8 that generate() stores beside it.
        QImage thumbnail =
            QImage::fromData(photo).scaled(width / 8, height / 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QByteArray small;
        QBuffer buffer(&small);
        buffer.open(QIODevice::WriteOnly);
        thumbnail.save(&buffer, "JPEG", 85);
        result.append({photo, small});
    }
    return result;
}

// Encodes with Qt's default quality, as none is given. An image that could not be decoded gives an
// empty array and adds nothing to the byte count.
QByteArray encoded(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Replaces the diary's reports, photos and companies by test data. Defect d uses the number d as
// the id of its image, its entry_progress row and its entry_photo row, which the joins of the
// bound rely on. The first failure stops the loops through ok, and nothing is committed then.
bool generate(int defects)
{
    QSqlDatabase db = HNXDocument::database();
    // One transaction for all rows; otherwise each INSERT would be committed on its own.
    db.transaction();
    QSqlQuery q(db);
    bool ok = true;
    for (const char *table : {"entry", "entry_progress", "entry_photo", "image", "company"})
        ok = ok && q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    ok =
        ok &&
        q.exec(QStringLiteral(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
            "telefax, mobile, email, pos) VALUES (1, 2, 'Rohbau', '', '', 'Bau GmbH', '', '', '', '', '', '', '', 1)"));
    const QDate start(2020, 1, 1);
    // Twenty defects to a report: 2000 give 100 reports, 45 give 2. At least one is needed, since
    // the report is chosen below by a remainder of this number.
    const int reports = qMax(1, defects / 20);
    for (int r = 1; ok && r <= reports; ++r) {
        q.prepare(QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
            "print_notice, print_telephone_notice, user_id) VALUES (?, 0, ?, ?, '', '', '', '', '', '', '', '', '', "
            "'', '', '', '', 0, '', 0, 0, '')"));
        q.addBindValue(r);
        q.addBindValue(QString::number(r));
        // Reports are a day apart; report 1 is dated 2020-01-02.
        q.addBindValue(start.addDays(r).toString(Qt::ISODate));
        ok = q.exec();
    }
    // The fixed seed makes the same pictures in every run, provided the landscapes are still drawn
    // before the portraits.
    QRandomGenerator rng(2000);
    // With fewer than 32 defects the lists are shorter, and d % distinct below stays within them.
    const int distinct = qMin(defects, 32);
    const QList<Picture> landscapes = pictures(1024, 768, distinct, rng);
    const QList<Picture> portraits = pictures(768, 1024, distinct, rng);
    for (int d = 1; ok && d <= defects; ++d) {
        // Every third defect gets a portrait photo. Defect 3 takes portrait 3; defect 34 takes
        // landscape 2, as 34 % 32 is 2.
        const bool landscape = d % 3 != 0;
        const int w = landscape ? 1024 : 768, h = landscape ? 768 : 1024;
        const Picture &picture = (landscape ? landscapes : portraits).at(d % distinct);
        // No columns are named here, so the nine values must keep the order of the table's
        // columns.
        q.prepare(QStringLiteral("INSERT INTO image VALUES (?, ?, 'image/jpeg', ?, ?, ?, 'image/jpeg', ?, ?)"));
        q.addBindValue(d);
        q.addBindValue(picture.photo);
        q.addBindValue(w);
        q.addBindValue(h);
        q.addBindValue(picture.thumbnail);
        q.addBindValue(w / 8);
        q.addBindValue(h / 8);
        // The loop condition has already checked ok, so it can be overwritten here; the two later
        // statements must keep its value.
        ok = q.exec();
        // Deals the defects out in turn: with 100 reports, defect 100 goes to report 100 and
        // defect 101 to report 1 again.
        const int entry = 1 + (d - 1) % reports;
        // The bound selects its rows by this type 4.
        q.prepare(
            QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, "
                           "roomname, roombook_number, pos, image_cnt) VALUES (?, ?, 4, ?, 1, NULL, ?, '', ?, 1)"));
        q.addBindValue(d);
        q.addBindValue(entry);
        q.addBindValue(QStringLiteral("Mangel Nummer %1 an der Wand im Treppenhaus, Putz gerissen").arg(d));
        q.addBindValue(QStringLiteral("Raum %1").arg(d % 50));
        q.addBindValue(d);
        ok = ok && q.exec();
        // The last value ties the photo to its defect; the bound joins on it as relation_id. The
        // date is that of the report.
        q.prepare(QStringLiteral("INSERT INTO entry_photo VALUES (?, ?, 1, 2, ?, 'Foto', '', 1, ?, ?)"));
        q.addBindValue(d);
        q.addBindValue(entry);
        q.addBindValue(d);
        q.addBindValue(start.addDays(entry).toString(Qt::ISODate));
        q.addBindValue(d);
        ok = ok && q.exec();
    }
    if (!ok)
        std::fprintf(stderr, "generator: %s\n", qPrintable(q.lastError().text()));
    return ok && db.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    // Text that is no number converts to 0 and ends here as well.
    if (defects < 1) {
        std::fprintf(stderr, "usage: bench_defectlist [defects >= 1]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("maengel.pdf"));
    // Every file request is answered with this path, where pdfPages() later looks for the result,
    // whatever name the printout suggests.
    HNXPrompt::setFileHandler([&pdf](const HNXFileRequest &) { return QStringList{pdf}; });
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return int(QMessageBox::Ok);
    });
    HNXDesktop::setHandler([](const HNXDesktopRequest &) { return true; });

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    if (!generate(defects))
        return 1;
    std::printf("generated %d defects with a photo each in %.1f s\n", defects, timer.elapsed() / 1000.0);

    // Keeps the memory of the generator out of the list's peak. The same reset before the bound
    // separates the two parts.
    resetHighWater();
    timer.restart();
    {
        // The block ends the printout's life before the clock is read, so freeing its data counts
        // as part of the list, and its memory is released before the bound is measured.
        CMfMangelPrintout list(nullptr, 0);
        QBitArray filter(3), sort(2);
        sort.setBit(ListChoice::SortAscending);
        // Sorting, the annex and printing work on the rows read here, in this order. If reading
        // fails, no PDF is written and the page count below ends the run.
        if (list.read_data(filter, false, QDate(), QDate(), {}, true)) {
            list.sortRows(ListChoice::SortByRecordingDate, sort);
            list.buildPhotoAnnex(filter, false, QDate(), QDate(), {}, true, true);
            list.imagesInList = true;
            list.printFourColumnTable(CMfPrintout::OutputPdf, filter, {}, QStringLiteral("x.pdf"), 0.28, 0.28, 0.2,
                                      0.24, dir.path());
        }
    }
    const double listSeconds = timer.elapsed() / 1000.0;
    // Read before the pages are counted, so that loading the PDF for counting cannot raise the
    // peak.
    const long listKb = highWaterKb();
    const int pages = pdfPages(pdf);
    if (pages == 0) {
        std::fprintf(stderr, "the defect list was not written\n");
        return 1;
    }
    std::printf("defect list: %d pages in %.2f s, peak %ld kB\n", pages, listSeconds, listKb);

    resetHighWater();
    timer.restart();
    QSqlQuery q(HNXDocument::database());
    // Without this, Qt's SQLite driver would keep the rows it has passed, photos included, and the
    // bound's peak would grow with the number of defects.
    q.setForwardOnly(true);
    // These are inner joins: a defect without its report, company or photo would drop out, which
    // the row count at the end shows.
    q.exec(QStringLiteral("SELECT entry_progress.description, entry_progress.roomname, entry.inspection_date, "
                          "company.company, image.image, image.thumbnail FROM entry_progress JOIN entry ON "
                          "entry.id=entry_progress.entry_id JOIN company ON company.id=entry_progress.company_id "
                          "JOIN entry_photo ON entry_photo.relation_id=entry_progress.id JOIN image ON "
                          "image.id=entry_photo.photo_image_id WHERE entry_progress.type=4"));
    QFile text(dir.filePath(QStringLiteral("bound.txt")));
    text.open(QIODevice::WriteOnly);
    QTextStream out(&text);
    qint64 pixels = 0, bytes = 0;
    int rows = 0;
    while (q.next()) {
        out << q.value(1).toString() << '\n'
            << q.value(0).toString() << '\t' << q.value(3).toString() << '\t' << q.value(2).toString() << '\n';
        QImage image, thumbnail;
        image.loadFromData(q.value(4).toByteArray());
        thumbnail.loadFromData(q.value(5).toByteArray());
        // Summed in 64 bits: a photo and its thumbnail have 786432 + 12288 = 798720 pixels, so an
        // int would overflow from 2689 defects on.
        pixels += qint64(image.width()) * image.height() + qint64(thumbnail.width()) * thumbnail.height();
        // Just the sizes are kept; the encoded bytes are freed at once, so they do not pile up in
        // the peak.
        bytes += encoded(image).size() + encoded(thumbnail).size();
        ++rows;
    }
    // The text still held by the stream is handed to the file before the clock is read.
    out.flush();
    const double boundSeconds = timer.elapsed() / 1000.0;
    const long boundKb = highWaterKb();
    std::printf("one query of %d rows as text and %d photos with thumbnails decoded (%lld pixels) and encoded again "
                "(%lld bytes): %.2f s, peak %ld kB\n",
                rows, rows, pixels, bytes, boundSeconds, boundKb);
    // A different count means that the bound did other work than the list; the ratio is still
    // printed, but the run is marked as failed.
    if (rows != defects)
        BenchKit::fail(QStringLiteral("the bound read %1 of %2 defects").arg(rows).arg(defects));
    // Generating the data is in neither time; 6 s for the list against 2 s for the bound would
    // print 3.00.
    std::printf("ratio defect list / lower bound: %.2f\n", listSeconds / boundSeconds);
    return BenchKit::exitCode();
}
