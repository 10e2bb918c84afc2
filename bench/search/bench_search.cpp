// Full-text search over a large generated diary against the same matching done by one SQL
// query in the sqlite3 command-line program, in one run. Prints the times, the peak memory of
// both and, last, the ratio.
//
//   bench_search [reports (2000)] [search text ("beton")]

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxsearchwidget.h"
#include "hnxsqltablemodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/resource.h>

#include <cstdio>

namespace
{

const char *const words[] = {
    "Beton",    "Schalung",  "Bewehrung", "Estrich",     "Mauerwerk",  "Dachstuhl", "Fenster",       "Fassade",
    "Kran",     "Bagger",    "Lieferung", "Gerüst",      "Abdichtung", "Dämmung",   "Putz",          "Fliesen",
    "Elektro",  "Heizung",   "Sanitär",   "Trockenbau",  "Stahl",      "Holz",      "Decke",         "Wand",
    "Treppe",   "Keller",    "Fundament", "Bodenplatte", "Riss",       "Mangel",    "Nachbesserung", "Abnahme",
    "wurde",    "ist",       "noch",      "nicht",       "fertig",     "begonnen",  "geprüft",       "verlegt",
    "im",       "am",        "Nordseite", "Südseite",    "Achse",      "Raum",      "Geschoss",      "laut Plan",
    "gegossen", "eingebaut", "geliefert", "verzögert",   "wegen",      "Regen",     "Frost",         "Wind"};
const int wordCount = int(sizeof(words) / sizeof(words[0]));

QRandomGenerator rng(4711);

QString sentence(int minWords, int maxWords)
{
    const int n = minWords + int(rng.bounded(maxWords - minWords + 1));
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(words[rng.bounded(wordCount)]);
    return out.join(QLatin1Char(' '));
}

QString timeText()
{
    return QStringLiteral("%1:%2:00")
        .arg(6 + rng.bounded(12), 2, 10, QLatin1Char('0'))
        .arg(rng.bounded(4) * 15, 2, 10, QLatin1Char('0'));
}

bool check(QSqlQuery &q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "generator: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Inserts one row; columns are the keys of the values, NOT NULL columns left out get empty
// values of their type.
class Inserter
{
public:
    Inserter(const QString &table, const QStringList &columns) : m_query(HNXDocument::database())
    {
        const QSqlRecord record = HNXDocument::database().record(table);
        QSqlQuery info(HNXDocument::database());
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList names = columns;
        while (info.next()) {
            const QString name = info.value(1).toString();
            if (info.value(3).toInt() && name != QLatin1String("id") && !names.contains(name)) {
                names << name;
                const QString type = info.value(2).toString().toUpper();
                m_fill << (type == QLatin1String("INTEGER") || type == QLatin1String("REAL")
                               ? QVariant(0)
                               : QVariant(QString(QLatin1String(""))));
            }
        }
        m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QLatin1Char(',')),
                                 QString(QStringLiteral("?,")).repeated(names.size()).chopped(1)));
    }
    bool operator()(const QVariantList &values)
    {
        for (const QVariant &v : values)
            m_query.addBindValue(v);
        for (const QVariant &v : qAsConst(m_fill))
            m_query.addBindValue(v);
        return check(m_query);
    }

private:
    QSqlQuery m_query;
    QVariantList m_fill;
};

// A realistic large diary: every report with its sections filled, 60 companies.
bool generate(int reports)
{
    QSqlDatabase db = HNXDocument::database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("DELETE FROM entry"));
    q.exec(QStringLiteral("DELETE FROM company WHERE id > 100"));
    Inserter company(QStringLiteral("company"), {"id", "category", "lastname", "company", "type", "pos"});
    for (int i = 0; i < 60; ++i)
        if (!company({1000 + i, i < 20 ? 1 : 2, sentence(1, 1), sentence(1, 2) + QStringLiteral(" GmbH"),
                      sentence(1, 1), i}))
            return false;
    const auto companyId = [] { return 1000 + int(rng.bounded(60)); };

    Inserter entry(QStringLiteral("entry"),
                   {"id", "number", "locked", "inspection_date", "inspection_time_from", "inspection_time_to",
                    "env_time", "env_weather1", "env_weather2", "env_temperature", "env_humidity", "progress",
                    "deficiencies", "tests", "interventions", "special_incidents", "construction_material_sample",
                    "notice"});
    Inserter attendee(QStringLiteral("entry_attendee"), {"entry_id", "company_id", "comment", "pos"});
    Inserter workforce(QStringLiteral("entry_workforce"),
                       {"entry_id", "company_id", "comment", "person_count", "person_type", "man_hours", "pos"});
    Inserter progress(QStringLiteral("entry_progress"),
                      {"entry_id", "type", "description", "company_id", "roomname", "roombook_number", "pos"});
    Inserter task(QStringLiteral("entry_task"), {"entry_id", "type", "description", "company_id", "pos"});
    Inserter measure(QStringLiteral("entry_constructionmeasure"),
                     {"entry_id", "description", "timefrom", "timeto", "company_id", "pos"});
    Inserter material(QStringLiteral("entry_constructionmaterial"),
                      {"entry_id", "material", "quantity", "unit", "process", "company_id", "material_temperature",
                       "conditions", "workflow", "note", "pos"});
    Inserter delivery(QStringLiteral("entry_scheduleddelivery"),
                      {"entry_id", "deliverynumber", "deliveryindex", "deliverydate", "company_id", "comment", "pos"});
    Inserter phone(QStringLiteral("entry_telephone_notice"), {"entry_id", "description", "company_id", "time", "pos"});
    Inserter concern(QStringLiteral("entry_concern"), {"entry_id", "description", "company_id", "pos"});
    Inserter equipment(QStringLiteral("entry_equipment"),
                       {"entry_id", "equipment", "operating_zone", "company_id", "entry_time", "exit_time",
                        "operating_time", "downtime", "downtime_reasons", "comment", "pos"});

    const QDate start(2012, 1, 2);
    for (int r = 1; r <= reports; ++r) {
        const QString date = start.addDays(r).toString(Qt::ISODate);
        if (!entry({r, QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')), r < reports - 5 ? 1 : 0, date, timeText(),
                    timeText(), timeText(), sentence(1, 1), sentence(1, 1), QString::number(rng.bounded(30)),
                    QString::number(40 + rng.bounded(50)), sentence(20, 60), sentence(5, 20), sentence(3, 10),
                    sentence(3, 10), sentence(3, 12), int(rng.bounded(2)), sentence(5, 15)}))
            return false;
        for (int i = 0; i < 3; ++i)
            attendee({r, companyId(), sentence(1, 4), i});
        for (int i = 0; i < 4; ++i)
            workforce({r, companyId(), sentence(1, 4), 1 + int(rng.bounded(8)), sentence(1, 1),
                       double(rng.bounded(80)) / 2.0, i});
        for (int type = 1; type <= 4; ++type)
            for (int i = 0; i < (type == 4 ? 3 : 1); ++i)
                progress({r, type, sentence(4, 15), companyId(), sentence(1, 2), QString::number(rng.bounded(300)), i});
        for (int type = 1; type <= 2; ++type)
            task({r, type, sentence(4, 15), companyId(), 0});
        measure({r, sentence(3, 10), timeText(), timeText(), companyId(), 0});
        for (int i = 0; i < 2; ++i)
            material({r, sentence(1, 3), double(rng.bounded(1000)) / 10.0, QStringLiteral("m³"), sentence(1, 3),
                      companyId(), int(rng.bounded(25)), sentence(1, 3), sentence(1, 3), sentence(1, 5), i});
        delivery({r, QStringLiteral("P-%1").arg(rng.bounded(500)), QStringLiteral("a"), date, companyId(),
                  sentence(1, 4), 0});
        phone({r, sentence(3, 10), companyId(), timeText(), 0});
        concern({r, sentence(3, 10), companyId(), 0});
        for (int i = 0; i < 2; ++i)
            equipment({r, sentence(1, 2), sentence(1, 2), companyId(), timeText(), timeText(), 480, 30, sentence(1, 4),
                       sentence(1, 4), i});
    }
    return true;
}

// The same matching as the search dock (plain, case-insensitive, ASCII text) as one query.
QString searchQuery(const QString &text)
{
    const QString like =
        QStringLiteral("'%") + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("%'");
    const auto m = [&](const QString &expr) { return QStringLiteral("(ifnull(%1,'') LIKE %2)").arg(expr, like); };
    const auto company = [&](const QString &col) {
        return QStringLiteral("(SELECT count(*) FROM company c WHERE c.id = %1 AND c.category IN (1,-1,2,-2) AND "
                              "(c.lastname LIKE %2 OR c.company LIKE %2 OR c.type LIKE %2))")
            .arg(col, like);
    };
    // German short date, dd.MM.yy (strftime has no two-digit year)
    const auto dateOf = [](const QString &col) {
        return QStringLiteral("strftime('%d.%m.', %1) || substr(strftime('%Y', %1), 3, 2)").arg(col);
    };
    const auto timeOf = [](const QString &col) { return QStringLiteral("substr(%1,1,5)").arg(col); };
    const auto sum = [](const QStringList &terms) { return terms.join(QLatin1Char('+')); };
    QStringList parts;
    parts << QStringLiteral("SELECT id AS e, %1 AS n FROM entry")
                 .arg(sum({m("user_id"), m(dateOf("inspection_date")), m(timeOf("inspection_time_from")),
                           m(timeOf("inspection_time_to")), m(timeOf("env_time")), m("env_weather1"), m("env_weather2"),
                           m("env_weather3"), m("env_temperature"), m("env_humidity"), m("progress"),
                           m("special_incidents"), m("deficiencies"), m("tests"), m("notice"), m("interventions"),
                           m("CASE WHEN construction_material_sample THEN 'Probekörper' ELSE '' END")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_progress WHERE type IN (1,2,3,4)")
                 .arg(sum({m("description"), company("company_id"),
                           QStringLiteral("CASE WHEN type = 4 THEN %1 ELSE 0 END")
                               .arg(sum({m("roomname"), m("roombook_number")}))}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_attendee")
                 .arg(sum({company("company_id"), m("comment")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_workforce")
                 .arg(sum({company("company_id"), m("comment"), m("person_count"), m("person_type"), m("man_hours")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_concern")
                 .arg(sum({m("description"), company("company_id")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_task WHERE type IN (1,2)")
                 .arg(sum({m("description"), company("company_id")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_telephone_notice")
                 .arg(sum({m("description"), company("company_id"), m(timeOf("time"))}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_constructionmeasure")
                 .arg(sum({m("description"), m(timeOf("timefrom")), m(timeOf("timeto")), company("company_id")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_constructionmaterial")
                 .arg(sum({m("material"), m("quantity"), m("unit"), m("process"), company("company_id"),
                           m("material_temperature"), m("conditions"), m("workflow"), m("note")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_scheduleddelivery")
                 .arg(sum({m("deliverynumber"), m("deliveryindex"), m(dateOf("deliverydate")), company("company_id"),
                           m("comment")}));
    parts << QStringLiteral("SELECT entry_id AS e, %1 AS n FROM entry_equipment")
                 .arg(sum({m("equipment"), m("operating_zone"), company("company_id"), m(timeOf("entry_time")),
                           m(timeOf("exit_time")), m("operating_time"), m("downtime"), m("downtime_reasons"),
                           m("comment")}));
    return QStringLiteral("SELECT count(*), sum(n) FROM (SELECT e, sum(n) AS n FROM (") +
           parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") GROUP BY e HAVING sum(n) > 0);");
}

long peakKb(int who)
{
    struct rusage usage {
    };
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Peak resident size of this process since the last reset, in kB.
long highWaterKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return peakKb(RUSAGE_SELF);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return peakKb(RUSAGE_SELF);
}

// Lets the peak start again from the present size, so that the search's own peak shows.
void resetHighWater()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("beton");

    HNXDocument document;
    if (!document.create())
        return 1;
    QElapsedTimer timer;
    timer.start();
    document.beginTransaction();
    const bool generated = generate(reports);
    document.endTransaction();
    if (!generated)
        return 1;
    for (HNXSqlTableModel *m : {static_cast<HNXSqlTableModel *>(document.modelEntryAll()), document.modelCompany1(),
                                document.modelCompany2()}) {
        m->select();
        m->fetchAll();
    }
    const QString copy = home.path() + QStringLiteral("/large.mf2");
    QFile::copy(document.filepathWorkingCopy(), copy);
    std::printf("diary: %d reports, %.1f MB, generated in %lld ms\n", reports, QFileInfo(copy).size() / 1048576.0,
                timer.elapsed());

    resetHighWater();
    const long before = highWaterKb();
    HNXSearchWidget widget;
    widget.slotDocumentOpened(&document);
    widget.findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"))->setText(text);
    QTreeWidget *tree = widget.resultTree();
    qint64 best = -1;
    qint64 first = -1;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        widget.on_pushButtonSearch_clicked();
        const qint64 ms = timer.elapsed();
        if (first < 0)
            first = ms;
        if (best < 0 || ms < best)
            best = ms;
    }
    int hits = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        hits += tree->topLevelItem(i)->text(1).toInt();
    std::printf("search \"%s\": %lld ms (first run %lld ms), %d reports, %d hits\n", qPrintable(text), best, first,
                tree->topLevelItemCount(), hits);

    qint64 cliBest = -1;
    QString cliOut;
    for (int run = 0; run < 3; ++run) {
        QProcess sqlite;
        timer.restart();
        sqlite.start(QStringLiteral("sqlite3"), {copy, searchQuery(text)});
        sqlite.waitForFinished(-1);
        const qint64 ms = timer.elapsed();
        cliOut = QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
        if (sqlite.exitCode() != 0)
            std::fprintf(stderr, "sqlite3: %s\n", sqlite.readAllStandardError().constData());
        if (cliBest < 0 || ms < cliBest)
            cliBest = ms;
    }
    const QStringList cli = cliOut.split(QLatin1Char('|'));
    std::printf("sqlite3 query: %lld ms, %s reports, %s hits (%s)\n", cliBest, qPrintable(cli.value(0)),
                qPrintable(cli.value(1)),
                cli.value(0).toInt() == tree->topLevelItemCount() && cli.value(1).toInt() == hits ? "same result"
                                                                                                  : "RESULTS DIFFER");
    const long searchPeak = highWaterKb();
    std::printf("peak memory: program %.1f MB during the search (%.1f MB before it), sqlite3 %.1f MB\n",
                searchPeak / 1024.0, before / 1024.0, peakKb(RUSAGE_CHILDREN) / 1024.0);
    std::printf("ratio search / sqlite3: %.2f\n", double(best) / double(qMax<qint64>(1, cliBest)));
    return 0;
}
