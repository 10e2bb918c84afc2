// Opening and saving a large diary against copying the same file with cp and syncing it, and
// compacting it against the sqlite3 program's VACUUM of the same file, in one run. Generates the
// diary first (every section of every report filled, photos with thumbnails) in a temporary
// folder; opens and saves it on a quiet machine and again beside a load like a build's (see
// BenchLoad); prints the times and, last, the ratios.
//
//   bench_store [reports (2000)] [photos (4000)] [folder for the diary (temporary)] [rounds (7)]

#include "benchkit.h"
#include "benchload.h"
#include "hnxcompaction.h"
#include "hnxdocument.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace
{

QRandomGenerator rng(2024);

const char *const vocabulary[] = {"Beton",     "Schalung",  "Bewehrung",  "Estrich", "Mauerwerk", "Fassade", "Kran",
                                  "Lieferung", "Gerüst",    "Abdichtung", "Dämmung", "Putz",      "Fliesen", "Decke",
                                  "Treppe",    "Keller",    "Riss",       "Abnahme", "Nordseite", "Achse",   "Geschoss",
                                  "eingebaut", "geliefert", "verzögert",  "wegen",   "Regen",     "geprüft", "fertig"};

QString words(int minimum, int maximum)
{
    const int count = minimum + int(rng.bounded(maximum - minimum + 1));
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::fromUtf8(vocabulary[rng.bounded(int(sizeof(vocabulary) / sizeof(vocabulary[0])))]);
    return out.join(QLatin1Char(' '));
}

// Inserts rows into one table with every column filled by its declared type; the columns named
// in fixed take the values given per row.
class TableFiller
{
public:
    TableFiller(const QString &table, const QStringList &fixed) : m_fixed(fixed), m_query(HNXDocument::database())
    {
        QSqlQuery info(HNXDocument::database());
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList names = fixed;
        while (info.next()) {
            const QString name = info.value(1).toString();
            if (!fixed.contains(name) && name != QLatin1String("id")) {
                names << name;
                m_types << info.value(2).toString().toUpper();
            }
        }
        m_query.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QLatin1Char(',')), QStringLiteral("?,").repeated(names.size()).chopped(1)));
    }

    bool insert(const QVariantList &fixedValues, const QDate &date)
    {
        for (const QVariant &value : fixedValues)
            m_query.addBindValue(value);
        for (const QString &type : qAsConst(m_types))
            m_query.addBindValue(valueOf(type, date));
        return BenchKit::exec(m_query);
    }

private:
    static QVariant valueOf(const QString &type, const QDate &date)
    {
        if (type == QLatin1String("DATE"))
            return date;
        if (type == QLatin1String("TIME"))
            return QTime(6 + int(rng.bounded(12)), int(rng.bounded(4)) * 15);
        if (type == QLatin1String("DATETIME"))
            return QDateTime(date, QTime(8, 0));
        if (type.startsWith(QLatin1String("INT")))
            return int(rng.bounded(10));
        if (type == QLatin1String("REAL"))
            return double(rng.bounded(1000)) / 4.0;
        if (type == QLatin1String("BLOB"))
            return QVariant(QVariant::ByteArray);
        return words(2, 14);
    }

    QStringList m_fixed;
    QStringList m_types;
    QSqlQuery m_query;
};

bool generate(int reports, int photos)
{
    QSqlDatabase db = HNXDocument::database();
    QSqlQuery query(db);
    query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('timeRecordingRepair', 'done')"));
    query.exec(QStringLiteral("DELETE FROM entry"));

    const int companies = 60;
    TableFiller company(QStringLiteral("company"), {"id", "category", "pos"});
    for (int i = 0; i < companies; ++i)
        if (!company.insert({1000 + i, i < 20 ? 1 : 2, i + 1}, QDate()))
            return false;
    auto companyId = [] { return 1000 + int(rng.bounded(60)); };

    QList<QPair<QByteArray, QByteArray>> pictures;
    for (int i = 0; i < 12; ++i)
        pictures.append({BenchKit::photoJpeg(1024, 768, rng), BenchKit::photoJpeg(160, 120, rng)});
    QSqlQuery image(db);
    image.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', 1024, "
                                 "768, ?, 'image/jpeg', 160, 120)"));

    TableFiller entry(QStringLiteral("entry"),
                      {"id", "number", "locked", "deficiencies", "persistent_document", "persistent_document_ct",
                       "progress_audio_id", "user_id", "creation_date", "import_version", "print_notice"});
    TableFiller attendee(QStringLiteral("entry_attendee"), {"id", "entry_id", "company_id", "pos"});
    TableFiller workforce(QStringLiteral("entry_workforce"), {"id", "entry_id", "company_id", "pos"});
    TableFiller times(QStringLiteral("entry_time_recording"), {"id", "entry_id", "workforce_id", "pos"});
    TableFiller progress(QStringLiteral("entry_progress"),
                         {"id", "entry_id", "type", "company_id", "pos", "image_cnt"});
    TableFiller photo(QStringLiteral("entry_photo"),
                      {"id", "entry_id", "type", "pos", "photo_image_id", "company_id", "relation_id"});
    TableFiller task(QStringLiteral("entry_task"), {"id", "entry_id", "type", "company_id", "pos"});
    QList<TableFiller *> plain;
    for (const char *table : {"entry_constructionmeasure", "entry_constructionmaterial", "entry_scheduleddelivery",
                              "entry_telephone_notice", "entry_concern", "entry_equipment"})
        plain << new TableFiller(QLatin1String(table), {"id", "entry_id", "company_id", "pos"});

    int id = 0;
    const QDate start(2015, 3, 2);
    const int photosPerReport = (photos + reports - 1) / reports;
    int photosLeft = photos;
    for (int r = 1; r <= reports; ++r) {
        const QDate date = start.addDays(r);
        if (!entry.insert({r, QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')), r < reports - 3 ? 1 : 0,
                           QString(QLatin1String("")), QVariant(QVariant::ByteArray), QVariant(QVariant::String),
                           QVariant(QVariant::Int), QString(QLatin1String("")), QVariant(QVariant::DateTime),
                           QVariant(QVariant::DateTime), 1},
                          date))
            return false;
        for (int i = 1; i <= 3; ++i)
            attendee.insert({++id, r, companyId(), i}, date);
        for (int i = 1; i <= 3; ++i) {
            const int workforceId = ++id;
            workforce.insert({workforceId, r, companyId(), i}, date);
            for (int k = 1; k <= 2; ++k)
                times.insert({++id, r, workforceId, k}, date);
        }
        int defect = 0;
        for (int type = 1; type <= 4; ++type)
            for (int i = 1; i <= (type == 4 ? 2 : 1); ++i) {
                progress.insert({++id, r, type, companyId(), i, type == 4 ? 1 : 0}, date);
                if (type == 4)
                    defect = id;
            }
        for (int i = 1; i <= photosPerReport && photosLeft > 0; ++i, --photosLeft) {
            const auto &picture = pictures.at(int(rng.bounded(pictures.size())));
            image.addBindValue(picture.first);
            image.addBindValue(picture.second);
            if (!BenchKit::exec(image))
                return false;
            const int category = 1 + (r + i) % 5;
            photo.insert({++id, r, category, i, image.lastInsertId(), companyId(), category == 2 ? defect : -1}, date);
        }
        for (int type = 1; type <= 2; ++type)
            task.insert({++id, r, type, companyId(), 1}, date);
        for (TableFiller *filler : qAsConst(plain))
            if (!filler->insert({++id, r, companyId(), 1}, date))
                return false;
    }
    qDeleteAll(plain);
    return true;
}

int failed(int code, const char *what)
{
    std::fprintf(stderr, "bench_store: %s failed\n", what);
    return code;
}

// Every timed operation starts from a disk at rest: nothing left to write back, and a moment
// without writing. Freeing a large file costs the next journal commit (on a file system mounted
// with discard, much of a second), and a virtual disk may throttle the second of two large
// writes in a row; no operation should pay for another's work. A check run, whose times are no
// measurement, leaves out the moment.
void settle()
{
    QProcess::execute(QStringLiteral("sync"), QStringList());
    if (!BenchKit::checkOnly())
        QThread::msleep(1500);
}

void removeSettled(const QString &path)
{
    QFile::remove(path);
    settle();
}

// Compaction as the program runs it (clean-up of unused pictures, VACUUM of the working copy)
// against the sqlite3 program's VACUUM of the same file, after a fifth of the photos were
// deleted. Returns the median times, or false.
bool compareCompaction(HNXDocument &document, const QString &diary, int rounds, double *ours, double *sqlite)
{
    if (!document.open(diary, nullptr))
        return false;
    {
        QSqlQuery query(HNXDocument::database());
        // Photo rows and their pictures go together, so that both sides have the same to do.
        if (!query.exec(QStringLiteral("CREATE TEMP TABLE gone AS SELECT id, photo_image_id FROM entry_photo WHERE "
                                       "id % 5 = 0")) ||
            !query.exec(QStringLiteral("DELETE FROM entry_photo WHERE id IN (SELECT id FROM gone)")) ||
            !query.exec(QStringLiteral("DELETE FROM image WHERE id IN (SELECT photo_image_id FROM gone)")) ||
            !query.exec(QStringLiteral("DROP TABLE gone"))) {
            std::fprintf(stderr, "compaction: %s\n", qPrintable(query.lastError().text()));
            return false;
        }
    }
    if (document.save(QString()) != 0)
        return false;
    document.close();
    std::printf("diary with deleted photos: %.1f MB\n", double(QFileInfo(diary).size()) / 1e6);

    const QString copy = diary + QStringLiteral(".vacuum.mf2");
    QList<double> ourTimes, sqliteTimes;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        if (!document.open(diary, nullptr))
            return false;
        settle();
        BenchKit::warm(document.filepathWorkingCopy());
        timer.start();
        QString error;
        if (HNXCompaction::deleteUnusedImages(&document, &error) != HNXCompaction::CleanedUp ||
            !HNXCompaction::vacuum(&document, &error)) {
            std::fprintf(stderr, "compaction failed: %s\n", qPrintable(error));
            return false;
        }
        ourTimes << BenchKit::seconds(timer);
        const qint64 compacted = QFileInfo(document.filepathWorkingCopy()).size();
        document.close();

        QFile::remove(copy);
        QProcess::execute(QStringLiteral("cp"), {diary, copy});
        settle();
        BenchKit::warm(copy);
        timer.start();
        if (QProcess::execute(QStringLiteral("sqlite3"), {copy, QStringLiteral("VACUUM")}) != 0) {
            std::fprintf(stderr, "sqlite3 VACUUM failed\n");
            return false;
        }
        sqliteTimes << BenchKit::seconds(timer);
        std::printf("round %d: compaction %.3f s (%.1f MB), sqlite3 VACUUM %.3f s (%.1f MB)\n", i + 1, ourTimes.last(),
                    double(compacted) / 1e6, sqliteTimes.last(), double(QFileInfo(copy).size()) / 1e6);
        removeSettled(copy);
    }
    *ours = BenchKit::median(ourTimes);
    *sqlite = BenchKit::median(sqliteTimes);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A private home: the settings backup of every save goes there, not into the user's.
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    BenchKit::failOnMessages();
    const QStringList args = app.arguments();
    const int reports = args.size() > 1 ? args.at(1).toInt() : 2000;
    const int photos = args.size() > 2 ? args.at(2).toInt() : 4000;
    const int rounds = args.size() > 4 ? qMax(1, args.at(4).toInt()) : 7;
    if (args.size() > 3 && !QFileInfo(args.at(3)).isDir()) {
        std::fprintf(stderr, "bench_store: the folder %s does not exist\n", qPrintable(args.at(3)));
        return 1;
    }
    QTemporaryDir work(args.size() > 3 ? args.at(3) + QStringLiteral("/bench-store-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/bench-store-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "bench_store: no working folder: %s\n", qPrintable(work.errorString()));
        return 1;
    }
    const QString diary = work.filePath(QStringLiteral("Grossprojekt.mf2"));

    HNXDocument document;
    QElapsedTimer timer;
    timer.start();
    if (!document.create())
        return failed(1, "creating the diary");
    document.beginTransaction();
    const bool generated = generate(reports, photos);
    if (!document.endTransaction() || !generated)
        return failed(1, "generating the diary");
    if (document.save(diary) != 0)
        return failed(1, "saving the generated diary");
    document.close();
    std::printf("diary: %d reports, %d photos, %.1f MB, generated in %.1f s\n", reports, photos,
                double(QFileInfo(diary).size()) / 1e6, BenchKit::seconds(timer));

    // Each operation starts with the file it reads in the page cache, as cp does: on a busy
    // machine a file written a moment ago may already have been dropped from it.

    // Saves keep backups; until their chain is full every save makes the diary's files take more
    // room, which some disks serve much more slowly than rewriting freed room. A diary saved a
    // few times is in the steady state measured here: each save drops the oldest backup.
    for (int i = 0; i < qMin(5, rounds); ++i) {
        if (!document.open(diary, nullptr) || document.save(QString()) != 0)
            return failed(2, "opening and saving the diary");
        document.close();
    }

    // Rounds of copy, open and save one after the other, so that each sees the machine as the
    // others do; the medians are compared. Each round's open finds what the save of the round
    // before wrote, whether the machine was quiet or busy.
    struct Medians {
        double copy = 0, copySync = 0, open = 0, save = 0;
    };
    const QString copy = work.filePath(QStringLiteral("Kopie.mf2"));
    double openedAt = 0;
    QObject::connect(&document, &HNXDocument::documentOpened, [&] { openedAt = BenchKit::seconds(timer); });
    int saved = 0;
    auto measure = [&](const char *how, Medians *medians) {
        QList<double> copyTimes, copySyncTimes, openTimes, saveTimes;
        for (int i = 0; i < rounds; ++i, ++saved) {
            BenchKit::warm(diary);
            timer.restart();
            QProcess::execute(QStringLiteral("cp"), {diary, copy});
            copyTimes << BenchKit::seconds(timer);
            QProcess::execute(QStringLiteral("sync"), {copy});
            copySyncTimes << BenchKit::seconds(timer);
            removeSettled(copy);

            settle();
            BenchKit::warm(diary);
            timer.restart();
            if (!document.open(diary, nullptr))
                return failed(2, "opening the diary");
            openTimes << openedAt;

            QSqlQuery query(HNXDocument::database());
            query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'bench'"));
            if (saved > 0 && (!query.next() || query.value(0).toString() != QString::number(saved - 1)))
                BenchKit::fail(
                    QStringLiteral("the save before round %1 %2 was not found on opening").arg(i + 1).arg(how));
            query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('bench', '%1')").arg(saved));
            query = QSqlQuery();
            settle();
            BenchKit::warm(document.filepathWorkingCopy());
            timer.restart();
            if (document.save(QString()) != 0)
                return failed(3, "saving the diary");
            saveTimes << BenchKit::seconds(timer);
            document.close();
            settle();
            std::printf("round %d %s: cp + sync %.3f s, open %.3f s, save %.3f s\n", i + 1, how, copySyncTimes.last(),
                        openTimes.last(), saveTimes.last());
        }
        *medians = {BenchKit::median(copyTimes), BenchKit::median(copySyncTimes), BenchKit::median(openTimes),
                    BenchKit::median(saveTimes)};
        return 0;
    };
    Medians quiet, busy;
    if (const int code = measure("quiet", &quiet))
        return code;
    {
        // The same rounds beside what a busy machine runs; its writers share the diary's disk.
        BenchLoad load(work.path());
        if (!load.start(std::chrono::minutes(30))) {
            std::fprintf(stderr, "bench_store: %s\n", qPrintable(load.problem()));
            return 5;
        }
        if (const int code = measure("beside load", &busy))
            return code;
        load.stop();
        if (!load.problem().isEmpty() || load.syncedBlocks() == 0)
            BenchKit::fail(QStringLiteral("the load beside the rounds did not run: %1").arg(load.problem()));
        std::printf("load: %d busy loops, two writers that synced %lld blocks of 1 MB\n", load.busyLoops(),
                    load.syncedBlocks());
    }

    double compaction = 0;
    double vacuum = 0;
    if (!compareCompaction(document, diary, qMin(3, rounds), &compaction, &vacuum))
        return 4;

    std::printf("cp:        %.3f s (%.3f s without sync), beside load %.3f s (%.3f s)\n", quiet.copySync, quiet.copy,
                busy.copySync, busy.copy);
    std::printf("open:      %.3f s (to documentOpened), beside load %.3f s\n", quiet.open, busy.open);
    std::printf("save:      %.3f s, beside load %.3f s\n", quiet.save, busy.save);
    std::printf("compaction: %.3f s, sqlite3 VACUUM: %.3f s\n", compaction, vacuum);
    std::printf("ratio open / (cp + sync): %.2f\n", quiet.open / quiet.copySync);
    std::printf("ratio open / (cp + sync) beside load: %.2f\n", busy.open / busy.copySync);
    std::printf("ratio save / (cp + sync): %.2f\n", quiet.save / quiet.copySync);
    std::printf("ratio save / (cp + sync) beside load: %.2f\n", busy.save / busy.copySync);
    std::printf("ratio compaction / sqlite3 VACUUM: %.2f\n", compaction / vacuum);
    return BenchKit::exitCode();
}
