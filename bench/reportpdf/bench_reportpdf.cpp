// The PDF of many daily reports with their photos against decoding and re-encoding the same
// photos alone (the work no printout of them can avoid), in one run. Generates the diary first:
// every report with text sections, rows in every other section and four photos stored at the
// program's photo size. Prints the times, the peak memory after a small and after the full run
// (it must not grow with the number of reports) and, last, the ratio.
//
//   bench_reportpdf [reports (100)] [photos per report (4)]

#include "benchkit.h"
#include "cmfconfig.h"
#include "cmfprintoutreport.h"
#include "hnxdocument.h"
#include "hnxmemory.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
using BenchKit::exec;

// The fixed seed starts each run on the same sequence of draws. makePhoto and generate share this
// generator, so a draw added or moved in one of them changes the values of those that follow.
QRandomGenerator rng(2024);

// A photo-like picture: sky, ground, a building of random blocks and some noise, so that its
// JPEG has the size and the decoding cost of a real site photo.
QByteArray makePhoto(int width, int height)
{
    // The picture is built in three layers, each on top of the last: gradient, blocks, noise. The
    // result is the encoded JPEG, not the pixels, because the image table stores encoded bytes.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(120, 160, 220));
    sky.setColorAt(1, QColor(110, 90, 60));
    painter.fillRect(image.rect(), sky);
    // Blocks are 20 to 219 pixels wide and 20 to 139 high. Their top left corner lies inside the
    // picture, but they may reach over the right or lower edge, where the painter clips them.
    for (int i = 0; i < 60; ++i)
        painter.fillRect(int(rng.bounded(width)), int(rng.bounded(height)), 20 + int(rng.bounded(200)),
                         20 + int(rng.bounded(120)), QColor::fromHsv(int(rng.bounded(360)), 120, 180));
    // The painter must let go of the image before the loop below reads and writes single pixels of
    // it.
    painter.end();
    // Only each second row and each third column is touched, about one pixel in six. That is
    // enough to break up the flat areas, which JPEG would otherwise compress to very little.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 3) {
            const QRgb p = image.pixel(x, y);
            // The noise runs from -20 to 19 and is the same for the three colours, so it mainly
            // changes the brightness. The sum is clamped below because a channel holds 0 to 255:
            // 250 + 19 = 269 becomes 255.
            const int n = int(rng.bounded(40)) - 20;
            image.setPixel(
                x, y, qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255)));
        }
    // The buffer writes straight into this array, so the array is declared first and outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Needs a diary that has already been created, since it works on the document's database. It
// returns false at the first statement that fails, and then nothing has been committed.
bool generate(int reports, int photosPerReport)
{
    QSqlDatabase db = HNXDocument::database();
    // One transaction spans the deletes and all inserts, which spares a commit for each of the
    // many rows.
    db.transaction();
    QSqlQuery q(db);
    // The new diary's own first report and rows make way for the generated ones.
    for (const char *table :
         {"entry", "entry_attendee", "entry_photo", "image", "company", "entry_workforce", "entry_time_recording",
          "entry_progress", "entry_task", "entry_concern", "entry_telephone_notice", "entry_constructionmeasure",
          "entry_constructionmaterial", "entry_scheduleddelivery", "entry_equipment"})
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    const int size = HNXSettingKeys::fotoImageSizeDefault;
    // A handful of distinct pictures; every photo row keeps its own copy of the bytes.
    QList<QPair<QSize, QByteArray>> pictures;
    // Pictures 2 and 5 are upright, the other six lie flat, so the printout has to place both
    // shapes. With a size of 1000 they would be 750 x 1000 and 1000 x 750.
    for (int i = 0; i < 8; ++i) {
        const QSize s = i % 3 == 2 ? QSize(size * 3 / 4, size) : QSize(size, size * 3 / 4);
        pictures << qMakePair(s, makePhoto(s.width(), s.height()));
    }
    // This number runs on across the reports because it is the id in both image and entry_photo.
    // With four photos each, report 1 gets 1 to 4 and report 2 gets 5 to 8.
    int photoId = 1;
    // The ids run from 1 without gaps. main builds its list of reports to print from the same
    // range, and the section statements below derive their own ids from these.
    for (int r = 1; r <= reports; ++r) {
        q.prepare(QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, "
            "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, tests, "
            "interventions, special_incidents, construction_material_sample, notice, print_notice, "
            "print_telephone_notice, user_id) VALUES (:id, 1, :number, '2024-03-04', '07:00', '16:00', '08:00', "
            "'sonnig', 'windig', '', '12', '60', :progress, '', 'Plattendruckversuch bestanden.', '', "
            "'Kran kurz ausgefallen.', 1, 'Schlüssel beim Hausmeister.', 1, 1, '')"));
        q.bindValue(QStringLiteral(":id"), r);
        // The number is padded with zeros to three digits: 7 becomes 007, while 1234 stays as it
        // is.
        q.bindValue(QStringLiteral(":number"), QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        // The axis numbers make the text differ from report to report: report 3 reads "Achse 3 bis
        // 7".
        q.bindValue(QStringLiteral(":progress"),
                    QStringLiteral("Schalung und Bewehrung der Decke über dem Erdgeschoss in Achse %1 bis %2 "
                                   "eingebaut, Abnahme durch den Prüfstatiker erfolgt. Betonage für morgen geplant.")
                        .arg(r)
                        .arg(r + 4));
        if (!exec(q))
            return false;
        // The company rows 1 to 3 that these attendees refer to are inserted near the end of this
        // function.
        for (int a = 1; a <= 3; ++a) {
            q.prepare(QStringLiteral("INSERT INTO entry_attendee (entry_id, company_id, comment, pos) VALUES (?, ?, "
                                     "'Baustellenbegehung', ?)"));
            q.addBindValue(r);
            q.addBindValue(a);
            q.addBindValue(a);
            if (!exec(q))
                return false;
        }
        for (int p = 0; p < photosPerReport; ++p, ++photoId) {
            // The index is 0 to 7, one of the prepared pictures. Drawing from a small set keeps
            // the costly picture making out of the loop, however many photos are asked for.
            const auto &picture = pictures.at(int(rng.bounded(pictures.size())));
            // The thumbnail is a one-byte filler with a stated size of 1 x 1. Only the image
            // column holds a real picture, and the width and height stored with it are those it
            // was encoded with.
            q.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                     "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', ?, "
                                     "?, x'00', 'image/jpeg', 1, 1)"));
            q.addBindValue(photoId);
            q.addBindValue(QByteArray(picture.second.constData(), picture.second.size()));
            q.addBindValue(picture.first.width());
            q.addBindValue(picture.first.height());
            if (!exec(q))
                return false;
            q.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                     "comment, company_id, date) VALUES (?, ?, ?, ?, ?, 'Ansicht Nord', 'Stand der "
                                     "Arbeiten', 1, '2024-03-04')"));
            q.addBindValue(photoId);
            q.addBindValue(r);
            q.addBindValue(p + 1);
            // The type alternates between 4 and 1: four photos get 4, 1, 4, 1. Positions are
            // counted from 1.
            q.addBindValue(p % 2 ? 1 : 4);
            q.addBindValue(photoId);
            if (!exec(q))
                return false;
        }
    }
    // Every other section holds rows too, so that the printout reads each of its tables.
    const char *const sections[] = {
        "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos) "
        "SELECT 2 * id - 1 + k, id, 1 + k, 'Kolonne', 2, 'Maurer, Helfer', 16, k + 1 FROM entry, (SELECT 0 AS k "
        "UNION ALL SELECT 1)",
        "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, "
        "breaks, hours, pos) SELECT 2 * w.id - 1 + k, w.entry_id, w.id, 1, CASE k WHEN 0 THEN 'Maurer' ELSE "
        "'Helfer' END, '07:00', '16:00', 60, 8, k + 1 FROM entry_workforce w, (SELECT 0 AS k UNION ALL SELECT 1)",
        "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, "
        "pos, image_cnt) SELECT 4 * (id - 1) + t, id, t, 'Riss in der Wand neben der Tür', 1 + t % 3, '2024-04-01', "
        "'Bad', '1.07', 1, 0 FROM entry, (SELECT 1 AS t UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4)",
        "INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) SELECT 2 * id - 1 + k, id, 1 + k, "
        "'Gerüst umsetzen', 1 + k, 1 FROM entry, (SELECT 0 AS k UNION ALL SELECT 1)",
        "INSERT INTO entry_concern (id, entry_id, description, company_id, pos) SELECT id, id, 'Statik prüfen', 2, 1 "
        "FROM entry",
        "INSERT INTO entry_telephone_notice (id, entry_id, description, company_id, time, pos) SELECT id, id, "
        "'Lieferung verschoben', 3, '10:30', 1 FROM entry",
        "INSERT INTO entry_constructionmeasure (id, entry_id, description, timefrom, timeto, company_id, location, "
        "kks, pos) SELECT id, id, 'Betonage Decke', '07:00', '12:00', 1, 'Achse 3', '', 1 FROM entry",
        "INSERT INTO entry_constructionmaterial (id, entry_id, material, quantity, unit, process, company_id, "
        "material_temperature, conditions, workflow, note, document, pos) SELECT id, id, 'Beton C25/30', 12.5, 'm³', "
        "'eingebaut', 1, 12, '', '', '', '', 1 FROM entry",
        "INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex, deliverydate, company_id, "
        "comment, document, pos) SELECT id, id, 'A-12', 'c', '2024-03-04', 3, 'Bewehrungsplan', '', 1 FROM entry",
        "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, "
        "operating_time, downtime, downtime_reasons, comment, pos) SELECT id, id, 'Turmdrehkran', 'Achse 1-5', 1, "
        "'07:00', '16:00', 480, 30, 'Wind', '', 1 FROM entry"};
    // The order of the array matters: the rows of entry_time_recording are selected from
    // entry_workforce, which must be filled before. All of them depend on the entry rows written
    // above. Ids are computed to stay unique: report 3 gets workforce rows 5 and 6, and workforce
    // row 5 gets time recordings 9 and 10. The texts hold umlauts, hence the conversion from
    // UTF-8.
    for (const char *sql : sections)
        if (!q.exec(QString::fromUtf8(sql)))
            return false;
    for (int c = 1; c <= 3; ++c) {
        q.prepare(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                 "city, telephone, telefax, mobile, email, pos) VALUES (?, 2, 'Rohbau', '', '', ?, '', "
                                 "'', '', '', '', '', '', ?)"));
        q.addBindValue(c);
        q.addBindValue(QStringLiteral("Baufirma %1 GmbH").arg(c));
        q.addBindValue(c);
        if (!exec(q))
            return false;
    }
    return db.commit();
}

// Prints the given reports into one PDF with a printout object of its own and returns the seconds
// taken. The clock covers building that object, the printing and the page check.
double printPdf(const QList<int> &ids, const QString &pdf)
{
    QElapsedTimer timer;
    timer.start();
    CMfPrintoutReport report(nullptr, ids);
    report.print(CMfPrintoutReport::PrintToPdfFile, pdf, false, QString());
    // Each report must give at least one page, so 100 ids need 100 pages or more. The pages are
    // counted only if the run itself reports success.
    if (!report.lastRunSucceeded() || BenchKit::pdfPages(pdf) < ids.size())
        BenchKit::fail(QStringLiteral("the PDF was not written"));
    return timer.elapsed() / 1000.0;
}
} // namespace

int main(int argc, char *argv[])
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    // Comes before the application object and the diary, so that both start with what it sets up.
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int perReport = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4;
    // The directory is removed together with both PDFs when main returns.
    QTemporaryDir dir;

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    if (!generate(reports, perReport))
        return 1;
    std::printf("generated %d reports with %d photos in %.1f s\n", reports, reports * perReport,
                timer.elapsed() / 1000.0);

    QList<int> all;
    for (int r = 1; r <= reports; ++r)
        all << r;
    // A tenth of the reports first: the peak memory of the full run must not be larger.
    const double small = printPdf(all.mid(0, qMax(1, reports / 10)), dir.filePath(QStringLiteral("small.pdf")));
    // A peak never falls again within a process, so the small run has to come first and its value
    // must be read before the full run starts. With 100 reports the small run prints 10; with 5
    // the division gives 0 and qMax raises it to 1.
    const long smallPeak = BenchKit::highWaterKb();
    const double pdfSeconds = printPdf(all, dir.filePath(QStringLiteral("all.pdf")));
    const long fullPeak = BenchKit::highWaterKb();
    std::printf("PDF of %d reports: %.2f s (%lld bytes); of %d reports: %.2f s\n", reports, pdfSeconds,
                QFile(dir.filePath(QStringLiteral("all.pdf"))).size(), qMax(1, reports / 10), small);

    // Lower bound: every photo decoded from its stored bytes and encoded again.
    timer.restart();
    // The clock is already running, so reading the stored bytes from the database counts towards
    // the bound as well.
    QSqlQuery q(HNXDocument::database());
    q.exec(QStringLiteral("SELECT image FROM image ORDER BY id"));
    int photos = 0;
    while (q.next()) {
        QImage image;
        image.loadFromData(q.value(0).toByteArray());
        // Image, array and buffer live for one round only, so the loop holds one decoded photo at
        // a time.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // No quality is given, so Qt's default applies, not the 85 the stored photos were made
        // with.
        image.save(&buffer, "JPEG");
        ++photos;
    }
    const double photoSeconds = timer.elapsed() / 1000.0;
    std::printf("decoding and re-encoding %d photos: %.2f s\n", photos, photoSeconds);
    std::printf("peak memory: %ld kB after %d reports, %ld kB after %d reports\n", smallPeak, qMax(1, reports / 10),
                fullPeak, reports);
    // Guards the ratio against a bound measured on too few photos: 100 reports with 4 photos need
    // 400. A query that fails yields no rows and is caught here too.
    if (photos != reports * perReport)
        BenchKit::fail(QStringLiteral("%1 photos stored for %2").arg(photos).arg(reports * perReport));
    // A value of 1.00 would mean that the PDF took no longer than its photos alone; 12.6 s against
    // 9.0 s gives 1.40.
    std::printf("ratio PDF / photos alone: %.2f\n", pdfSeconds / photoSeconds);
    return BenchKit::exitCode();
}
