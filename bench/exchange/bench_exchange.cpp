// The import of an exchange file from the mobile app against its natural lower bound: the same
// rows copied by the sqlite3 program with ATTACH and INSERT ... SELECT in one transaction. The
// exchange file is written by sqlite3 from the exchange schema: reports with every day's texts
// and two photos each, JPEGs of 1600 x 1200 with thumbnails of 160 x 120 as the app writes them
// (a few different ones, each stored as a picture of its own). Both run several times, each into
// its own copy of the same empty diary; prints the times of each round and, last, the ratio of
// the medians. Each round checks that every photo came into the diary with its picture.
//
//   bench_exchange [reports (300)] [photos per report (2)] [rounds (5)]

#include "benchkit.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace
{
bool sqlite3(const QString &file, const QString &sql)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), file});
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_exchange: sqlite3 failed on %s\n", qPrintable(file));
        return false;
    }
    return true;
}

QString schema()
{
    QFile file(QStringLiteral(":/HNXDatabase/Resources/exchangeDB_create.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const int kPhotoKinds = 4;

// Photos and thumbnails the app would write, as files in folder for sqlite3 to read:
// photo<k>.jpg and thumb<k>.jpg, k from 0.
bool writePictures(const QString &folder)
{
    QRandomGenerator rng(68);
    for (int k = 0; k < kPhotoKinds; ++k) {
        for (const auto &[name, size] : {std::pair{"photo", QSize(1600, 1200)}, std::pair{"thumb", QSize(160, 120)}}) {
            QFile file(QStringLiteral("%1/%2%3.jpg").arg(folder, QLatin1String(name)).arg(k));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(BenchKit::photoJpeg(size.width(), size.height(), rng)) < 0)
                return false;
        }
    }
    return true;
}

// Reports numbered 1..reports on consecutive days, each with its photos; the pictures are read
// from the files writePictures() made in folder.
QString exchangeRows(int reports, int photos, const QString &folder)
{
    return QStringLiteral(
               "INSERT INTO meta VALUES ('database', 'Bau.mf2'), ('fileversion', '0.1'), "
               "('creationDateTime', '2024-05-06T17:45:09');"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
               "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
               "deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
               "print_notice, print_telephone_notice, progress_audio_id, user_id, creation_date, exported_by_app) "
               "SELECT i, 0, printf('%03d', i), date('2024-01-01', '+' || i || ' days'), '07:00', '16:00', "
               "'08:00', 'sonnig', 'trocken', '', '18', '40', 'Mauerwerk im ' || i || '. Abschnitt fertig', "
               "'Riss in Wand ' || i, '', '', '', 0, 'Baustelle aufgeräumt', 0, 0, 0, 'anna', "
               "strftime('%Y-%m-%dT%H:%M:%S', '2024-01-01', '+' || i || ' days'), 1 FROM n;")
               .arg(reports) +
           QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
               "thumbnail_width, thumbnail_height) SELECT i, readfile('%2/photo' || (i % %3) || '.jpg'), "
               "'image/jpeg', 1600, 1200, readfile('%2/thumb' || (i % %3) || '.jpg'), 'image/jpeg', 160, 120 "
               "FROM n;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, company_id, caption, comment, "
               "date, relation_id) SELECT i, (i - 1) / %4 + 1, (i - 1) % %4 + 1, 1, i, 0, 'Foto ' || i, '', "
               "'2024-05-06', 0 FROM n;")
               .arg(reports * photos)
               .arg(folder)
               .arg(kPhotoKinds)
               .arg(qMax(1, photos));
}

// Photos whose picture and thumbnail are stored, as sqlite3 counts them in a diary.
const char *const kStoredPhotos =
    "SELECT COUNT(*) FROM entry_photo JOIN image ON image.id = entry_photo.photo_image_id "
    "WHERE length(image.image) > 1000 AND length(image.thumbnail) > 100";

// The columns of an exchange table, as the lower bound copies them.
QString columnsOf(const QString &file, const QString &table)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("BENCH_COLUMNS"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            while (query.next())
                names << query.value(1).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("BENCH_COLUMNS"));
    return names.join(QStringLiteral(", "));
}
} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    // Nobody answers the result or any other box: it is printed and taken as closed.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        if (r.kind != HNXMessageRequest::Notice)
            std::fprintf(stderr, "bench_exchange: message \"%s\": %s\n", qPrintable(r.title), qPrintable(r.text));
        return int(r.kind == HNXMessageRequest::Custom ? r.escapeCustomButton : QMessageBox::Cancel);
    });
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const int photos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2;
    if (reports < 1 || photos < 0) {
        std::fprintf(stderr, "bench_exchange: reports must be positive, photos not negative\n");
        return 1;
    }

    const int rounds = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;

    QTemporaryDir dir;
    const QString empty = dir.path() + QStringLiteral("/Leer.mf2");
    const QString exchange = dir.path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    QElapsedTimer generation;
    generation.start();
    if (!writePictures(dir.path()) || !sqlite3(exchange, schema() + exchangeRows(reports, photos, dir.path())))
        return 1;
    std::printf("exchange file: %.1f MB, generated in %.2f s\n", double(QFileInfo(exchange).size()) / 1e6,
                BenchKit::seconds(generation));

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "bench_exchange: no diary could be made\n");
        return 1;
    }
    QSqlQuery(HNXDocument::database()).exec(QStringLiteral("DELETE FROM entry"));
    if (document.save(empty) != 0)
        return 1;
    document.close();

    const QString entryColumns = columnsOf(exchange, QStringLiteral("entry"));
    const QString imageColumns = columnsOf(exchange, QStringLiteral("image"));
    const QString photoColumns = columnsOf(exchange, QStringLiteral("entry_photo"));
    QList<double> importTimes, boundTimes;
    for (int round = 1; round <= rounds; ++round) {
        // The exchange file names the diary it belongs to: each round's diary is a Bau.mf2.
        const QString folder = dir.path() + QStringLiteral("/%1").arg(round);
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        const QString boundCopy = folder + QStringLiteral("/Kopie.mf2");
        if (!QDir().mkpath(folder) || !QFile::copy(empty, diary) || !QFile::copy(empty, boundCopy) ||
            !document.open(diary, nullptr)) {
            std::fprintf(stderr, "bench_exchange: the empty diary does not open\n");
            return 1;
        }
        document.modelEntryAll()->select();

        // 1. The program's import of the file into the open diary.
        QElapsedTimer timer;
        timer.start();
        {
            HNXReportSynchronisation sync(&document);
            if (sync.importExchangeDb(exchange) != HNXReportSynchronisation::ExchangeImportResult::Ok) {
                std::fprintf(stderr, "bench_exchange: the import failed\n");
                return 1;
            }
            sync.clearResults();
        }
        importTimes << timer.nsecsElapsed() / 1e6;
        {
            QSqlQuery check(HNXDocument::database());
            check.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM entry), (%1)").arg(QLatin1String(kStoredPhotos)));
            check.next();
            if (check.value(0).toInt() != reports || check.value(1).toInt() != reports * photos) {
                std::fprintf(stderr,
                             "bench_exchange: the import brought %d reports and %d photos with their pictures\n",
                             check.value(0).toInt(), check.value(1).toInt());
                return 1;
            }
        }
        document.close();

        // 2. The same rows copied by sqlite3 alone.
        const QString copy =
            QStringLiteral("ATTACH '%1' AS x; BEGIN; INSERT INTO entry (%2) SELECT %2 FROM x.entry; "
                           "INSERT INTO image (%3) SELECT %3 FROM x.image; INSERT INTO entry_photo (%4) "
                           "SELECT %4 FROM x.entry_photo; COMMIT;")
                .arg(exchange, entryColumns, imageColumns, photoColumns);
        timer.restart();
        if (!sqlite3(boundCopy, copy))
            return 1;
        boundTimes << timer.nsecsElapsed() / 1e6;
        QProcess counted;
        counted.start(
            QStringLiteral("sqlite3"),
            {boundCopy,
             QStringLiteral("SELECT (SELECT COUNT(*) FROM entry) || ' ' || (%1)").arg(QLatin1String(kStoredPhotos))});
        counted.waitForFinished(60000);
        if (counted.readAllStandardOutput().trimmed() !=
            QByteArray::number(reports) + ' ' + QByteArray::number(reports * photos))
            BenchKit::fail(QStringLiteral("sqlite3 did not copy every report and photo"));
        std::printf("round %d: import %.0f ms, sqlite3 %.0f ms\n", round, importTimes.last(), boundTimes.last());
    }
    const double importMs = BenchKit::median(importTimes);
    const double boundMs = BenchKit::median(boundTimes);

    std::printf("reports: %d, photos: %d\n", reports, reports * photos);
    std::printf("import of the exchange file: %.0f ms (median of %d)\n", importMs, rounds);
    std::printf("sqlite3 ATTACH + INSERT ... SELECT: %.0f ms (median of %d)\n", boundMs, rounds);
    std::printf("ratio import / sqlite3: %.2f\n", importMs / qMax(1.0, boundMs));
    return BenchKit::exitCode();
}
