// Full-text search over a large generated diary against the same matching done by one SQL
// query, in one run and in one process: both sides start from a diary just opened, neither pays
// a process start. The program's side is what a user waits for after pressing "Suchen", with the
// report lists as opening leaves them (not read to the end). Prints the times, the peak memory
// and, last, the ratio of the medians.
//
//   bench_search [reports (2000)] [search text ("beton")]

#include "benchkit.h"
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
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace
{

// Fills an empty diary with generated German site reports, searches it through the search widget
// and then counts the same matches with one SQL statement on a copy of the file. The generated
// rows draw on one shared random generator, so the order of the calls decides what the diary
// contains. The copy is taken only after the transaction has ended, and both sides are timed three
// times. The statement has to follow the widget's matching field by field, because a difference in
// the number of reports or hits fails the run.
const char *const words[] = {
    "Beton",    "Schalung",  "Bewehrung", "Estrich",     "Mauerwerk",  "Dachstuhl", "Fenster",       "Fassade",
    "Kran",     "Bagger",    "Lieferung", "Gerüst",      "Abdichtung", "Dämmung",   "Putz",          "Fliesen",
    "Elektro",  "Heizung",   "Sanitär",   "Trockenbau",  "Stahl",      "Holz",      "Decke",         "Wand",
    "Treppe",   "Keller",    "Fundament", "Bodenplatte", "Riss",       "Mangel",    "Nachbesserung", "Abnahme",
    "wurde",    "ist",       "noch",      "nicht",       "fertig",     "begonnen",  "geprüft",       "verlegt",
    "im",       "am",        "Nordseite", "Südseite",    "Achse",      "Raum",      "Geschoss",      "laut Plan",
    "gegossen", "eingebaut", "geliefert", "verzögert",   "wegen",      "Regen",     "Frost",         "Wind"};
// Taken from the table itself, so the draws in sentence() keep covering it when words are added;
// at present it is 56.
const int wordCount = int(sizeof(words) / sizeof(words[0]));

// The fixed seed repeats the same sequence in each run, which keeps times comparable. One more
// draw anywhere in generate(), or one fewer, changes all the text after it.
QRandomGenerator rng(4711);

// Joins between minWords and maxWords entries, both included. bounded() leaves out its upper
// limit, hence the + 1: sentence(5, 20) takes 5 + bounded(16), which is 5 to 20. maxWords must not
// be below minWords. One entry, "laut Plan", holds a space itself, so a result can have more words
// than entries.
QString sentence(int minWords, int maxWords)
{
    const int n = minWords + int(rng.bounded(maxWords - minWords + 1));
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(words[rng.bounded(wordCount)]);
    return out.join(QLatin1Char(' '));
}

// Gives a time from 06:00:00 to 17:45:00 in quarter hours: draws of 3 and 2 become "09:30:00". The
// two-digit padding matters, because searchQuery() cuts the first five characters to get hours and
// minutes.
QString timeText()
{
    return QStringLiteral("%1:%2:00")
        .arg(6 + rng.bounded(12), 2, 10, QLatin1Char('0'))
        .arg(rng.bounded(4) * 15, 2, 10, QLatin1Char('0'));
}

// Inserts one row; columns are the keys of the values, NOT NULL columns left out get empty
// values of their type.
class Inserter
{
public:
    // Prepares one statement for the table. The caller's columns come first, then the NOT NULL
    // columns it did not name, so the database does not reject a row for a column this benchmark
    // has no interest in.
    Inserter(const QString &table, const QStringList &columns) : m_query(HNXDocument::database())
    {
        const QSqlRecord record = HNXDocument::database().record(table);
        QSqlQuery info(HNXDocument::database());
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList names = columns;
        while (info.next()) {
            const QString name = info.value(1).toString();
            // A column the caller supplies must not be listed twice, and an id it does not supply
            // stays out of the statement instead of getting the same filler in each row.
            if (info.value(3).toInt() && name != QLatin1String("id") && !names.contains(name)) {
                names << name;
                const QString type = info.value(2).toString().toUpper();
                // Name and filler are appended in the same step, so m_fill stays in the order of
                // the trailing placeholders.
                m_fill << (type == QLatin1String("INTEGER") || type == QLatin1String("REAL")
                               ? QVariant(0)
                               : QVariant(QString(QLatin1String(""))));
            }
        }
        // Table and column names cannot be bound as values, so they are pasted in. For three names
        // the repeated text is "?,?,?," and chopping one character leaves "?,?,?".
        m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QLatin1Char(',')),
                                 QString(QStringLiteral("?,")).repeated(names.size()).chopped(1)));
    }
    // Inserts one row. The values are bound by position, so they must match the constructor's
    // columns in number and order. Positions start again after each execution, which is why the
    // fillers are bound anew for each row.
    bool operator()(const QVariantList &values)
    {
        for (const QVariant &v : values)
            m_query.addBindValue(v);
        for (const QVariant &v : qAsConst(m_fill))
            m_query.addBindValue(v);
        return BenchKit::exec(m_query);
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
    // Clears reports already in the diary, so that the ids 1 to reports are free and only
    // generated reports are searched.
    q.exec(QStringLiteral("DELETE FROM entry"));
    // Companies with ids up to 100 stay; the generated ones use 1000 to 1059 and cannot collide
    // with them.
    q.exec(QStringLiteral("DELETE FROM company WHERE id > 100"));
    // The first 20 companies get category 1, the other 40 category 2. Both are among the
    // categories searchQuery() accepts, so a match in any generated company counts.
    Inserter company(QStringLiteral("company"), {"id", "category", "lastname", "company", "type", "pos"});
    for (int i = 0; i < 60; ++i)
        if (!company({1000 + i, i < 20 ? 1 : 2, sentence(1, 1), sentence(1, 2) + QStringLiteral(" GmbH"),
                      sentence(1, 1), i}))
            return false;
    // Picks only ids inserted just above, so each reference in the rows below leads to an existing
    // company.
    const auto companyId = [] { return 1000 + int(rng.bounded(60)); };

    // The statements are prepared once, outside the loop; each row then only binds and executes.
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
        // One report per day, from 2012-01-03 for r = 1. The ISO form is what strftime() in
        // searchQuery() can read.
        const QString date = start.addDays(r).toString(Qt::ISODate);
        // The last six reports stay unlocked: with 2000 reports, 1994 is the last locked one.
        // Numbers are padded to four digits, as in "0007". The values follow the order of the
        // entry columns above.
        if (!entry({r, QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')), r < reports - 5 ? 1 : 0, date, timeText(),
                    timeText(), timeText(), sentence(1, 1), sentence(1, 1), QString::number(rng.bounded(30)),
                    QString::number(40 + rng.bounded(50)), sentence(20, 60), sentence(5, 20), sentence(3, 10),
                    sentence(3, 10), sentence(3, 12), int(rng.bounded(2)), sentence(5, 15)}))
            return false;
        // From here each report gets 23 rows in the section tables, so 2000 reports make 46,000 of
        // them besides the entries.
        for (int i = 0; i < 3; ++i)
            attendee({r, companyId(), sentence(1, 4), i});
        for (int i = 0; i < 4; ++i)
            workforce({r, companyId(), sentence(1, 4), 1 + int(rng.bounded(8)), sentence(1, 1),
                       double(rng.bounded(80)) / 2.0, i});
        // Types 1 to 3 get one row each and type 4 gets three. Room name and number are filled for
        // all of them, though searchQuery() counts those two for type 4 only.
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
    // Doubling the quote keeps the text inside the SQL literal: O'Neil becomes '%O''Neil%'.
    const QString like =
        QStringLiteral("'%") + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("%'");
    // A NULL field would make its LIKE NULL, and with it the whole sum of the row, losing the hits
    // of the other fields; ifnull prevents that. Both arguments go in with one arg() call, which
    // does not scan inserted text again, so a search for 12, written '%12%', is not taken for a
    // placeholder.
    const auto m = [&](const QString &expr) { return QStringLiteral("(ifnull(%1,'') LIKE %2)").arg(expr, like); };
    // Looks the company up by id and counts its row, not its columns: a match in name, company and
    // type together is still one hit.
    const auto company = [&](const QString &col) {
        return QStringLiteral("(SELECT count(*) FROM company c WHERE c.id = %1 AND c.category IN (1,-1,2,-2) AND "
                              "(c.lastname LIKE %2 OR c.company LIKE %2 OR c.type LIKE %2))")
            .arg(col, like);
    };
    // German short date, dd.MM.yy (strftime has no two-digit year)
    const auto dateOf = [](const QString &col) {
        // 2012-01-03 gives "03.01." and, from the year 2012, "12", so the text searched is
        // "03.01.12".
        return QStringLiteral("strftime('%d.%m.', %1) || substr(strftime('%Y', %1), 3, 2)").arg(col);
    };
    // Cuts "09:30:00" to "09:30", so the seconds are not searched.
    const auto timeOf = [](const QString &col) { return QStringLiteral("substr(%1,1,5)").arg(col); };
    const auto sum = [](const QStringList &terms) { return terms.join(QLatin1Char('+')); };
    QStringList parts;
    // The report's own fields, up to 17 hits. The sample flag is searched as the word
    // "Probekörper" when it is set.
    parts << QStringLiteral("SELECT id AS e, %1 AS n FROM entry")
                 .arg(sum({m("user_id"), m(dateOf("inspection_date")), m(timeOf("inspection_time_from")),
                           m(timeOf("inspection_time_to")), m(timeOf("env_time")), m("env_weather1"), m("env_weather2"),
                           m("env_weather3"), m("env_temperature"), m("env_humidity"), m("progress"),
                           m("special_incidents"), m("deficiencies"), m("tests"), m("notice"), m("interventions"),
                           m("CASE WHEN construction_material_sample THEN 'Probekörper' ELSE '' END")}));
    // The CASE adds the room fields for type 4 and 0 for the other types, so text stored there for
    // types 1 to 3 is not counted.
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
    // UNION ALL keeps equal rows; plain UNION would merge two attendees of one report with one hit
    // each and lose a hit. A report with 2 hits in its entry and 1 in a task becomes one group
    // with 3, and HAVING drops reports without any.
    return QStringLiteral("SELECT count(*), sum(n) FROM (SELECT e, sum(n) AS n FROM (") +
           parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") GROUP BY e HAVING sum(n) > 0);");
}

} // namespace

int main(int argc, char *argv[])
{
    const QString home = BenchKit::usePrivateHome();
    // Set before the document and the widget exist; dateOf() in searchQuery() writes dates in the
    // German short form, so the program's side has to run under that locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    // Nobody is there to answer a message box: it is printed and fails the run.
    BenchKit::failOnMessages();
    // An argument that is not a number becomes 0, and then no reports are generated.
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("beton");

    HNXDocument document;
    if (!document.create())
        return 1;
    QElapsedTimer timer;
    timer.start();
    // One transaction around all inserts; otherwise SQLite would commit each row by itself. The
    // result is kept in a variable so that the transaction is ended on failure too.
    document.beginTransaction();
    const bool generated = generate(reports);
    document.endTransaction();
    if (!generated)
        return 1;
    // Copied only after the transaction has ended, so that the file holds all the rows the widget
    // will search.
    const QString copy = home + QStringLiteral("/large.mf2");
    QFile::copy(document.filepathWorkingCopy(), copy);
    std::printf("diary: %d reports, %.1f MB, generated in %lld ms\n", reports, QFileInfo(copy).size() / 1048576.0,
                timer.elapsed());

    // Generating the diary has its own peak, which must not count towards the search; the value
    // read next is the baseline.
    BenchKit::resetHighWater();
    const long before = BenchKit::highWaterKb();
    HNXSearchWidget widget;
    widget.slotDocumentOpened(&document);
    // Found by object name: if the field is renamed in the widget, findChild() returns null here.
    widget.findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"))->setText(text);
    QTreeWidget *tree = widget.resultTree();
    QList<double> ours;
    for (int run = 0; run < 3; ++run) {
        // As opening the diary leaves them: selected, the rows read only as far as shown.
        for (HNXSqlTableModel *m : {static_cast<HNXSqlTableModel *>(document.modelEntryAll()), document.modelCompany1(),
                                    document.modelCompany2()})
            m->select();
        // Restarted after the models are selected, so only the slot itself is timed, up to its
        // return.
        timer.restart();
        widget.on_pushButtonSearch_clicked();
        ours << timer.nsecsElapsed() / 1e6;
    }
    // Read from the tree as the last run left it: one top-level item per report, with its hits in
    // column 1.
    int hits = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        hits += tree->topLevelItem(i)->text(1).toInt();
    std::printf("search \"%s\": %.1f ms (median of %d), %d reports, %d hits\n", qPrintable(text),
                BenchKit::median(ours), int(ours.size()), tree->topLevelItemCount(), hits);

    // The same matching by one query on a copy of the file, open as the diary is.
    QList<double> bound;
    QString cliOut;
    for (int run = 0; run < 3; ++run) {
        // A new connection for each run, so none starts with pages cached by the one before.
        const QString connection = QStringLiteral("bench_bound%1").arg(run);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(copy);
            // If the file cannot be opened, the query gets an invalid database, its exec() fails
            // and the run is reported as failed.
            QSqlQuery query(db.open() ? db : QSqlDatabase());
            // Opening the file is not timed; building the statement, running it and reading both
            // numbers are.
            timer.restart();
            if (!query.exec(searchQuery(text)) || !query.next())
                BenchKit::fail(QStringLiteral("the query failed: %1").arg(query.lastError().text()));
            cliOut = query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
            bound << timer.nsecsElapsed() / 1e6;
        }
        // Called after the block, because the database and query objects must be gone before their
        // connection is removed.
        QSqlDatabase::removeDatabase(connection);
    }
    const QStringList cli = cliOut.split(QLatin1Char('|'));
    // Compares the two totals. Without matches the query's sum is NULL, which reads as 0 here.
    const bool same = cli.value(0).toInt() == tree->topLevelItemCount() && cli.value(1).toInt() == hits;
    std::printf("one query: %.1f ms (median of %d), %s reports, %s hits (%s)\n", BenchKit::median(bound),
                int(bound.size()), qPrintable(cli.value(0)), qPrintable(cli.value(1)),
                same ? "same result" : "RESULTS DIFFER");
    // Zero hits fail the run even when both sides agree, since a search that finds nothing
    // compares no matching.
    if (!same || hits == 0)
        BenchKit::fail(QStringLiteral("the search and the query found different reports or hits, or none"));
    // Read after both sides have run, so the peak covers the larger of the two.
    const long searchPeak = BenchKit::highWaterKb();
    std::printf("peak memory: %.1f MB during the search and the query (%.1f MB before them)\n", searchPeak / 1024.0,
                before / 1024.0);
    // Above 1 the program's search is slower than the single query: 30 ms against 20 ms prints
    // 1.50.
    std::printf("ratio search / query: %.2f\n", BenchKit::median(ours) / BenchKit::median(bound));
    return BenchKit::exitCode();
}
