#include "cmfprintout.h"
#include "documenttestutil.h"
#include "drivenclock.h"
#include "finddiary.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxreportsearch.h"
#include "hnxscriptbuiltins.h"
#include "hnxscriptenv.h"
#include "hnxscripttextgrowth.h"
#include "hnxscriptwatch.h"
#include "hnxsearchmatcher.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "oddfiles.h"
#include "printtestutil.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

struct ScriptError {
    QString file;
    int line;
    QString message;
};

// Collects the errors a run reports.
struct ErrorLog {
    explicit ErrorLog(HNXScriptEnv &env)
    {
        QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured, [this](QString file, int line, QString message) {
            errors << ScriptError{file, line, message};
        });
    }
    QString summary() const
    {
        QStringList s;
        for (const auto &e : errors)
            s << QStringLiteral("%1:%2: %3").arg(e.file).arg(e.line).arg(e.message);
        return s.join(QLatin1Char('\n'));
    }
    QList<ScriptError> errors;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A layout that runs `attempt` after `prelude` and tells through its one error whether it was
// refused (null or false) or not, so that a layout that stopped early cannot pass for a refused one.
QByteArray outcomeLayout(const QByteArray &prelude, const QString &attempt)
{
    return prelude + "var result = " + attempt.toUtf8() +
           ";\n"
           "throw new Error(result === null || result === false ? 'abgelehnt' : 'geschrieben');\n";
}

// The search fixture diary with its photo album going to `album`.
bool albumDiary(HNXDocument &document, const QString &album)
{
    if (!finddiary::build(document))
        return false;
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    return true;
}

// The script watch's clock in these tests counts work, not time: every look at it is `step`
// milliseconds (the watch looks at every statement and every call of the program's functions),
// and every 10 KB the test process reads from files is one millisecond more (the program's work
// for a script here is reading big files). The verdicts do not depend on how busy the machine is.
class WorkClock
{
public:
    explicit WorkClock(qint64 step) : m_step(step)
    {
        m_io = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
        HNXScriptWatch::setClock([this] { return now(); });
    }
    ~WorkClock()
    {
        HNXScriptWatch::setClock(nullptr);
        if (m_io >= 0)
            ::close(m_io);
    }
    WorkClock(const WorkClock &) = delete;
    WorkClock &operator=(const WorkClock &) = delete;
    qint64 now() { return ++m_looks * m_step + bytesRead() / 10240; }

private:
    qint64 bytesRead() const
    {
        char buffer[512];
        const ssize_t n = m_io >= 0 ? ::pread(m_io, buffer, sizeof buffer - 1, 0) : -1;
        if (n <= 0)
            return 0;
        buffer[n] = 0;
        const char *rchar = std::strstr(buffer, "rchar:");
        return rchar ? std::atoll(rchar + 6) : 0;
    }
    const qint64 m_step;
    qint64 m_looks = 0;
    int m_io = -1;
};

// A wall-clock bound for the runs below, only against a hang: far beyond any normal run.
constexpr qint64 HangGuardMs = 60000;

// One upload run of "layout.js" from the scripts folder: the file it refused to open, whether its
// scripts failed, and how long it took.
struct TimedRun {
    QString refused;
    bool failed = false;
    qint64 ms = 0;
};

TimedRun timedUpload(HNXScriptEnv &env, HNXDocument &document)
{
    TimedRun run;
    QElapsedTimer clock;
    clock.start();
    run.refused = env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString(), &run.failed);
    run.ms = clock.elapsed();
    return run;
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page picture rendered at one pixel per millimetre.
QImage renderPicture(const QString &file)
{
    QPicture picture;
    picture.load(file);
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(0.01, 0.01);
    p.drawPicture(0, 0, picture);
    return image;
}

int countPixels(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

} // namespace

class TstScriptEnv : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString scripts(const QString &name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    void init()
    {
        HNXScriptEnv::setScriptsDir(QString());
        HNXScriptEnv::setFontScriptDir(dir.filePath(QStringLiteral("cache")));
        HNXScriptEnv::setPrintTextMapProvider(nullptr);
        HNXScriptEnv::setScriptTimeLimit(0);
        HNXScriptEnv::setScriptMemoryLimit(0);
        HNXScriptBuiltIns::setLimits(0, 0);
    }

    void errorsCarryFileAndLine_data();
    void errorsCarryFileAndLine();
    void trArguments();
    void fontScript();
    void fontScriptFolderNotWritable();
    void printEntriesToPictureWithHits();
    void previewShowsEverySearchedSection();
    void previewMarksNumbersTheSearchCounts_data();
    void previewMarksNumbersTheSearchCounts();
    void previewLayoutEndsAtTheTimeLimit_data();
    void previewLayoutEndsAtTheTimeLimit();
    void previewWritesDatesAsThePrintoutDoes_data();
    void previewWritesDatesAsThePrintoutDoes();
    void pageHeadKeepsNameAndTitleApart_data();
    void pageHeadKeepsNameAndTitleApart();
    void printToPdf_data();
    void printToPdf();
    void printToFileOntoWhatLiesThere_data();
    void printToFileOntoWhatLiesThere();
    void printWithoutOutputGivesOnePage();
    void layoutCallsWithBadArguments();
    void documentFaceReadsAndWritesModels();
    void ioStaysInsideTheRunsFolders();
    void relativeAlbumFolderIsNoWriteRoot_data();
    void relativeAlbumFolderIsNoWriteRoot();
    void ioWriteFailureIsAScriptError();
    void uploadWithMissingFiles();
    void uploadOfAPagePerPhotoEndsWithEveryPage();
    void guiObjectsForImportExport();
    void runawayScriptIsStopped_data();
    void runawayScriptIsStopped();
    void linksLeavingTheAlbumAreRefused_data();
    void linksLeavingTheAlbumAreRefused();
    void openChangesAreUndone_data();
    void openChangesAreUndone();
    void undoingKeepsTheUsersPendingEdits_data();
    void undoingKeepsTheUsersPendingEdits();
    void importStopsAtTheFirstFailedFile();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();
    void programWorkWithoutEndIsStopped();
    void streamsOfARunAreBounded_data();
    void streamsOfARunAreBounded();
    void builtInsMakeNothingPastTheLimits_data();
    void builtInsMakeNothingPastTheLimits();
    void nestedArraysAreMeasuredOncePerLevel();
    void replaceCountsOnlyWhatMayNotFit_data();
    void replaceCountsOnlyWhatMayNotFit();
    void joiningStatementsAreReadFromTheSource_data();
    void joiningStatementsAreReadFromTheSource();
};

void TstScriptEnv::errorsCarryFileAndLine_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("syntax error") << QByteArray("var a = 1;\nvar b = 2;\nvar c = (;\n") << 3 << "SyntaxError";
    QTest::newRow("throw") << QByteArray("function f() {\n  throw new Error('kaputt');\n}\nf();\n") << 2 << "kaputt";
    QTest::newRow("unknown name") << QByteArray("\n\nnichtDa();\n") << 3 << "ReferenceError";
}

void TstScriptEnv::errorsCarryFileAndLine()
{
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(QString, fragment);
    const QString folder = scripts(QStringLiteral("errors"));
    writeFile(folder + QStringLiteral("/bad.js"), source);
    writeFile(folder + QStringLiteral("/next.js"), "var reached = 42;\n");
    HNXScriptEnv env;
    ErrorLog log(env);
    QScriptEngine engine;
    env.evaluateFile(&engine, QStringLiteral("bad.js"), folder);
    env.evaluateFile(&engine, QStringLiteral("next.js"), folder); // the run goes on
    env.evaluateFile(&engine, QStringLiteral("missing.js"), folder);
    QCOMPARE(log.errors.size(), 2);
    QCOMPARE(log.errors.at(0).file, folder + QStringLiteral("/bad.js"));
    QCOMPARE(log.errors.at(0).line, line);
    QVERIFY2(log.errors.at(0).message.contains(fragment), qPrintable(log.summary()));
    QCOMPARE(engine.globalObject().property(QStringLiteral("reached")).toInt32(), 42);
    QCOMPARE(log.errors.at(1).line, 0);
    QCOMPARE(log.errors.at(1).message,
             QStringLiteral("Die Script-Datei %1/missing.js wurde nicht gefunden!").arg(folder));
}

void TstScriptEnv::trArguments()
{
    HNXScriptEnv::setPrintTextMapProvider([] {
        return QMap<QString, QString>{{QStringLiteral("Bautagesbericht"), QStringLiteral("Tagesbericht")},
                                      {QStringLiteral("Leer"), QString()}};
    });
    HNXScriptEnv env;
    QScriptEngine engine;
    env.registerTr(&engine);
    auto run = [&](const QString &code) {
        const QScriptValue v = engine.evaluate(QStringLiteral("(function(){ try { return %1; } catch (e) { return "
                                                              "'E:' + e.message; } })()")
                                                   .arg(code));
        return v.toString();
    };
    QCOMPARE(run(QStringLiteral("tr('Prüfung')")), QStringLiteral("Prüfung"));
    QCOMPARE(run(QStringLiteral("tr('Bautagesbericht')")), QStringLiteral("Tagesbericht"));
    QCOMPARE(run(QStringLiteral("tr('Leer')")), QStringLiteral("Leer"));
    QCOMPARE(run(QStringLiteral("tr('a', 'b')")), QStringLiteral("a"));
    QCOMPARE(run(QStringLiteral("tr()")), QStringLiteral("E:Ein oder zwei Parameter erwartet (0)"));
    QCOMPARE(run(QStringLiteral("tr('a','b','c')")), QStringLiteral("E:Ein oder zwei Parameter erwartet (3)"));
    QCOMPARE(run(QStringLiteral("tr(5)")), QStringLiteral("E:Der erste Parameter muss ein String sein"));
    QCOMPARE(run(QStringLiteral("tr('a', 5)")), QStringLiteral("E:Der zweite Parameter muss ein String sein"));
}

void TstScriptEnv::fontScript()
{
    const QString folder = scripts(QStringLiteral("fonts"));
    HNXScriptEnv::setScriptsDir(folder);
    HNXScriptEnv env;
    const QString generated = HNXScriptEnv::fontScriptDir() + QStringLiteral("/fontcreate.js");
    // Without fonts.txt: the seven default fonts.
    env.createFontScript();
    auto calls = [&]() {
        QScriptEngine engine;
        engine.evaluate(QStringLiteral("var calls = []; var print = { flags: { UNIT_LOMETRIC: 4 }, manager: { "
                                       "createFont: function(n, f, s, b, i) { calls.push([n, f, s[0], s[1], b, "
                                       "i].join('|')); } } };"));
        engine.evaluate(readText(generated));
        engine.evaluate(QStringLiteral("createFonts();"));
        if (engine.hasUncaughtException())
            return QStringList{QStringLiteral("ERROR ") + engine.uncaughtException().toString()};
        return engine.evaluate(QStringLiteral("calls.join('\\n')")).toString().split(QLatin1Char('\n'));
    };
    QStringList got = calls();
    QCOMPARE(got.size(), 7);
    QCOMPARE(got.first(), QStringLiteral("f1|Arial|4|70|true|false"));
    QCOMPARE(got.at(3), QStringLiteral("f2i|Arial|4|37|false|true"));

    // A fonts.txt with blanks, comments, short lines and text that tries to break out of its string.
    writeFile(folder + QStringLiteral("/fonts.txt"), "f1,Arial,70,1,0\n"
                                                     "f2, Arial, 37, 0, 0\n"
                                                     "; comment\n"
                                                     "\n"
                                                     "f3,Arial,41,1\n"
                                                     "x\"); stolen = true; (\",Ar\\ial\"x,20,0,0,extra\n"
                                                     "f6,Arial,20); stolen = true; (1,0,0\n"
                                                     "f7,Wei\xc3\x9f,30,0,1\n");
    env.createFontScript();
    got = calls();
    QCOMPARE(got, QStringList({QStringLiteral("f1|Arial|4|70|true|false"), QStringLiteral("f2| Arial|4|37|true|true"),
                               QStringLiteral("x\"); stolen = true; (\"|Ar\\ial\"x|4|20|false|false"),
                               QStringLiteral("f7|Weiß|4|30|false|true")}));
}

void TstScriptEnv::fontScriptFolderNotWritable()
{
    // The cache folder lies below a plain file, so nothing can be written there; the run goes
    // on, reports the missing font script and still delivers its page.
    writeFile(dir.filePath(QStringLiteral("plainfile")), "x");
    HNXScriptEnv::setFontScriptDir(dir.filePath(QStringLiteral("plainfile/Scripts")));
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {1}, QString(), &pages, QString(), false,
                         false));
    QCOMPARE(pages.size(), 1);
    QVERIFY(!log.errors.isEmpty());
    QCOMPARE(log.errors.first().file, dir.filePath(QStringLiteral("plainfile/Scripts/fontcreate.js")));
    QCOMPARE(log.errors.first().line, 0);
}

void TstScriptEnv::printEntriesToPictureWithHits()
{
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages,
                         QStringLiteral("riss"), false, false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(pages.size(), 1);
    const QImage marked = renderPicture(pages.first());
    QVERIFY(countPixels(marked, QColor(255, 255, 0)) > 5); // the hit "Riss" on yellow

    pages.clear();
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages, QString(), false,
                         false));
    QCOMPARE(countPixels(renderPicture(pages.first()), QColor(255, 255, 0)), 0);
    QVERIFY(countPixels(renderPicture(pages.first()), QColor(Qt::white)) < 210 * 297);
}

// A report with a word of its own in every field the search looks into: the search finds each
// word in that report, and the preview of the report prints each of them, under the right
// heading; a photo without a title is named as the printed photo pages name it.
void TstScriptEnv::previewShowsEverySearchedSection()
{
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    QStringList words;
    int next = 0;
    const auto word = [&] {
        words << QStringLiteral("Zq%1x").arg(++next, 2, 10, QLatin1Char('0'));
        return words.last();
    };
    using M = QVariantMap;
    QVERIFY(finddiary::insert(
        QStringLiteral("company"),
        {{"id", 950}, {"category", 2}, {"company", word()}, {"lastname", word()}, {"type", word()}, {"pos", 50}}));
    QVERIFY(finddiary::insert(QStringLiteral("entry"), {{"id", 5},
                                                        {"number", "005"},
                                                        {"inspection_date", "2013-03-20"},
                                                        {"user_id", word()},
                                                        {"env_weather1", word()},
                                                        {"progress", word()},
                                                        {"special_incidents", word()},
                                                        {"deficiencies", word()},
                                                        {"tests", word()},
                                                        {"notice", word()},
                                                        {"print_notice", 0},
                                                        {"interventions", QStringLiteral("Eingriff ") + word()},
                                                        {"construction_material_sample", 1}}));
    const auto row = [&](const char *table, M values) {
        values.insert(QStringLiteral("entry_id"), 5);
        values.insert(QStringLiteral("company_id"), 950);
        QVERIFY(finddiary::insert(QString::fromLatin1(table), values));
    };
    row("entry_attendee", {{"comment", word()}});
    row("entry_workforce", {{"comment", word()}, {"person_type", word()}, {"person_count", 3}});
    for (int type = 1; type <= 3; ++type)
        row("entry_progress", {{"type", type}, {"description", word()}});
    row("entry_progress", {{"type", 4}, {"description", word()}, {"roomname", word()}, {"roombook_number", word()}});
    row("entry_concern", {{"description", word()}});
    row("entry_task", {{"type", 1}, {"description", word()}});
    row("entry_task", {{"type", 2}, {"description", word()}});
    row("entry_telephone_notice", {{"description", word()}, {"time", "09:15:00"}});
    row("entry_constructionmeasure", {{"description", word()}, {"timefrom", "08:00:00"}, {"timeto", "09:00:00"}});
    row("entry_constructionmaterial", {{"material", word()},
                                       {"unit", word()},
                                       {"process", word()},
                                       {"conditions", word()},
                                       {"workflow", word()},
                                       {"note", word()}});
    row("entry_scheduleddelivery",
        {{"deliverynumber", word()}, {"deliveryindex", word()}, {"deliverydate", "2013-03-20"}, {"comment", word()}});
    row("entry_equipment",
        {{"equipment", word()}, {"operating_zone", word()}, {"downtime_reasons", word()}, {"comment", word()}});
    QByteArray png;
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    QVERIFY(finddiary::insert(QStringLiteral("image"), {{"id", 60},
                                                        {"image", png},
                                                        {"image_ct", "image/png"},
                                                        {"image_width", 40},
                                                        {"image_height", 30},
                                                        {"thumbnail", png},
                                                        {"thumbnail_ct", "image/png"},
                                                        {"thumbnail_width", 40},
                                                        {"thumbnail_height", 30}}));
    const QString comment = QStringLiteral("Fotokommentar");
    row("entry_photo", {{"pos", 1},
                        {"type", 3},
                        {"photo_image_id", 60},
                        {"caption", ""},
                        {"comment", comment},
                        {"date", "2013-03-20"}});
    finddiary::reload(document);

    // Each word is where the search looks: it finds it in report 5.
    QStringList unsearched;
    for (const QString &w : qAsConst(words)) {
        HNXReportSearch search(&document, HNXSearchMatcher(w, false, false));
        int total = 0;
        for (const HNXReportSearch::ReportHits &hits : search.run())
            if (hits.entryId == 5)
                total += hits.total();
        if (total == 0)
            unsearched << w;
    }
    QVERIFY2(unsearched.isEmpty(), qPrintable(unsearched.join(", ")));

    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {5}, QString(), &pages, QString(), false,
                         false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QStringList drawn;
    for (const QString &page : qAsConst(pages))
        drawn << printtest::pictureTexts(page);
    const QString text = drawn.join(QLatin1Char('\n'));
    QStringList missing;
    for (const QString &w : qAsConst(words))
        if (!text.contains(w))
            missing << w;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ") + QStringLiteral("\n") + text));
    // The interventions under their own heading, not under the directives'.
    const int interventions = drawn.indexOf(QStringLiteral("Eingriffe in Tragwerke"));
    QVERIFY2(interventions >= 0, qPrintable(text));
    QVERIFY(drawn.value(interventions + 1).startsWith(QStringLiteral("Eingriff Zq")));
    // The photo's caption as on the printed photo pages.
    for (const QString &line : {QStringLiteral("Bild 1 von 1 von Behinderungen"), QStringLiteral("Datum: 20.03.13"),
                                QStringLiteral("Firma: Zq01x"), comment})
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n") + text));
}

// The search finds numbers as they are stored ("480" minutes, "65.5" hours); the preview prints
// them in another form ("8:00", "65,50") and marks that form, as it marks every other hit.
void TstScriptEnv::previewMarksNumbersTheSearchCounts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("marked");
    const QLocale locale;
    QTest::newRow("operating time") << "entry_equipment"
                                    << QVariantMap{{"equipment", "Bagger"}, {"operating_time", 480}} << "480"
                                    << "8:00";
    QTest::newRow("downtime") << "entry_equipment" << QVariantMap{{"equipment", "Kran"}, {"downtime", 95}} << "95"
                              << "1:35";
    QTest::newRow("man-hours") << "entry_workforce" << QVariantMap{{"person_count", 4}, {"man_hours", 65.5}} << "65.5"
                               << locale.toString(65.5, 'f', 2);
    QTest::newRow("quantity") << "entry_constructionmaterial"
                              << QVariantMap{{"material", "Beton"}, {"quantity", 12.25}, {"unit", "m3"}} << "12.25"
                              << locale.toString(12.25, 'f', 2);
}

void TstScriptEnv::previewMarksNumbersTheSearchCounts()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(QString, search);
    QFETCH(QString, marked);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    values.insert(QStringLiteral("entry_id"), 3);
    QVERIFY(finddiary::insert(table, values));
    finddiary::reload(document);
    int counted = 0;
    for (const HNXReportSearch::ReportHits &hits :
         HNXReportSearch(&document, HNXSearchMatcher(search, false, false)).run())
        if (hits.entryId == 3)
            counted += hits.total();
    QVERIFY(counted > 0);

    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    QVERIFY(
        env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages, search, false, false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QStringList lit;
    QStringList drawn;
    for (const QString &page : qAsConst(pages)) {
        lit << printtest::pictureMarkedTexts(page, QColor(255, 255, 0));
        drawn << printtest::pictureTexts(page);
    }
    QVERIFY2(lit.contains(marked), qPrintable(lit.join(QLatin1Char('|')) + QStringLiteral("\n") + drawn.join('|')));
}

// A search hit in a report whose progress text is one word of a hundred thousand letters (as an
// exchange file may bring it): the preview's layout stops at the time limit of a script and says
// so in its own words, not as an error of a script file; the pages made so far are delivered.
// The preview's clock is driven: every look at it is a tenth of a second, so the cut comes after
// a fixed number of lines, on a busy machine as on an idle one; a clock that stands still never cuts.
// A text longer than a script may make is shown from its beginning, and the preview says that it
// cut the text, not that a script made too long a text.
void TstScriptEnv::previewLayoutEndsAtTheTimeLimit_data()
{
    QTest::addColumn<qint64>("stepNs");
    QTest::addColumn<int>("letters");
    QTest::addColumn<qint64>("textLimit");
    QTest::addColumn<QStringList>("cuts");
    QTest::addColumn<int>("fewestShown");
    QTest::addColumn<int>("mostShown");
    QTest::newRow("clock stands still") << qint64(0) << 100000 << qint64(0) << QStringList() << 100000 << 100100;
    // 300 looks at the clock, a line at most each: far from the word's thousand lines and more.
    QTest::newRow("a tenth of a second a look")
        << qint64(100000000) << 100000 << qint64(0)
        << QStringList("Die Seiten der Druck-Ansicht brauchten länger als 30 Sekunden und wurden nicht alle erstellt.")
        << 0 << 50000;
    // The preview's texts: a quarter of what a script may make.
    QTest::newRow("longer than a script may make")
        << qint64(0) << 499995 << qint64(400000)
        << QStringList("Ein Text des Berichts ist mit 500000 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur "
                       "seine ersten 100000 Zeichen.")
        << 100000 - 5 << 100100;
}

void TstScriptEnv::previewLayoutEndsAtTheTimeLimit()
{
    QFETCH(qint64, stepNs);
    QFETCH(int, letters);
    QFETCH(qint64, textLimit);
    QFETCH(QStringList, cuts);
    QFETCH(int, fewestShown);
    QFETCH(int, mostShown);
    HNXScriptBuiltIns::setLimits(0, textLimit);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    QVERIFY(finddiary::exec(
        QStringLiteral("UPDATE entry SET progress='riss %1' WHERE id=3").arg(QString(letters, QLatin1Char('m')))));
    QVERIFY(document.modelEntryAll()->select());
    HNXScriptEnv::setScriptTimeLimit(30000);
    DrivenClock clock(stepNs);
    HNXScriptEnv::setPreviewClock(&clock);
    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList told;
    connect(&env, &HNXScriptEnv::previewCut, [&told](const QString &message) { told << message; });
    QStringList pages;
    QElapsedTimer watch;
    watch.start();
    const bool ran = env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages,
                                  QStringLiteral("riss"), false, false);
    HNXScriptEnv::setPreviewClock(nullptr);
    QVERIFY(ran);
    QVERIFY2(watch.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(watch.elapsed())));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QVERIFY(!pages.isEmpty());
    QCOMPARE(told, cuts);
    // The word's letters on the pages, and a few of the page's other words.
    int shown = 0;
    for (const QString &page : qAsConst(pages))
        shown += printtest::pictureTexts(page).join(QString()).count(QLatin1Char('m'));
    QVERIFY2(shown >= fewestShown && shown < mostShown, qPrintable(QString::number(shown)));
}

// The preview of a search hit writes the report's date in the user's language, in the form the
// report printout uses (the locale's short date), not in the German form.
void TstScriptEnv::previewWritesDatesAsThePrintoutDoes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("notDate");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "16/03/2013"
                             << "16.03.2013";
    QTest::newRow("English USA") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/16/13"
                                 << "16.03.2013";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "16.03.13"
                            << "16/03/2013";
}

void TstScriptEnv::previewWritesDatesAsThePrintoutDoes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, notDate);
    const QLocale before;
    QLocale::setDefault(locale);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    const bool ran = env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages,
                                  QStringLiteral("riss"), false, false);
    QLocale::setDefault(before);
    QVERIFY(ran);
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(QLocale(locale).toString(QDate(2013, 3, 16), QLocale::ShortFormat), date); // the printout's form
    // The texts the page draws when the dock plays it.
    const QString text = printtest::pictureTexts(pages.first()).join(QLatin1Char('\n'));
    QVERIFY2(text.contains(date), qPrintable(text));
    QVERIFY2(!text.contains(notDate), qPrintable(text));
}

// The head of a printed report and of the search-hit preview with a long project name: the name
// stays in its box left of the grey title, on the paper between the margins, wrapped over lines;
// what does not fit ends visibly with "…" after a whole word (or, in a name without blanks, where
// the letters end). The preview's pages are played onto a PDF as the dock plays them.
void TstScriptEnv::pageHeadKeepsNameAndTitleApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    const auto words = [](int length) {
        QString name;
        for (int i = 1; name.size() < length; ++i)
            name += QStringLiteral("Bauabschnitt%1 ").arg(i);
        return name.left(length).trimmed();
    };
    QTest::newRow("89 characters") << words(89) << true;
    QTest::newRow("185 characters") << words(185) << false;
    QTest::newRow("64 characters without blanks") << QStringLiteral("Wohnanlage").repeated(7).left(64) << true;
    QTest::newRow("110 wide capitals") << QStringLiteral("MÖWENWEG WOHNWERK WMW ").repeated(5).left(110).trimmed()
                                       << true;
}

void TstScriptEnv::pageHeadKeepsNameAndTitleApart()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    QVERIFY(finddiary::exec(QStringLiteral("UPDATE hnx SET name='%1'").arg(name)));
    QVERIFY(document.modelHnx()->select());
    HNXScriptEnv env;
    ErrorLog log(env);
    const QString pdf = dir.filePath(QStringLiteral("head.pdf"));
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPdfFile, 0, &document, {3}, pdf, nullptr, QString(), false, false));
    QStringList pages;
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {3}, QString(), &pages,
                         QStringLiteral("riss"), false, false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QVERIFY(!pages.isEmpty());
    const QString preview = dir.filePath(QStringLiteral("preview.pdf"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(preview);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter(&printer);
        painter.setWindow(0, 0, 21000, 29700);
        QPicture picture;
        QVERIFY(picture.load(pages.first()));
        painter.drawPicture(0, 0, picture);
    }
    constexpr double mm = 72 / 25.4;
    for (const QString &file : {pdf, preview}) {
        QList<printtest::PdfWord> head;
        QRectF title;
        for (const printtest::PdfWord &word : printtest::pdfWords(file)) {
            if (word.page != 1 || word.box.bottom() > 19 * mm)
                continue;
            if (word.text == QLatin1String("Bautagesbericht"))
                title = word.box;
            else
                head << word;
        }
        QVERIFY(!title.isEmpty());
        QStringList shown;
        for (const printtest::PdfWord &word : qAsConst(head)) {
            shown << word.text;
            QVERIFY2(!word.box.intersects(title), qPrintable(word.text));
            // Inside the name's box, 20 to 132 mm across and 5 to 18 mm down.
            QVERIFY2(word.box.left() >= 20 * mm - 1 && word.box.right() <= 132 * mm + 1 && word.box.top() >= 5 * mm - 1,
                     qPrintable(QStringLiteral("%1 in %2").arg(word.text, file)));
        }
        const QString text = shown.join(QLatin1Char(' '));
        const QString bare = QString(text).remove(QLatin1Char(' '));
        if (whole) {
            QCOMPARE(bare, QString(name).remove(QLatin1Char(' ')));
        } else {
            QVERIFY2(text.endsWith(QChar(0x2026)), qPrintable(text));
            QVERIFY2(name.startsWith(text.chopped(1) + QLatin1Char(' ')), qPrintable(text));
            QVERIFY2(text.size() > 60, qPrintable(text));
        }
    }
}

void TstScriptEnv::printToPdf_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("reports") << 0 << QList<int>{2, 3}
                             << QStringList{"Bautagesbericht Nr. 002",
                                            "Beton gegossen",
                                            "Besuch von Herrn Müller",
                                            "Bautagesbericht Nr. 003 (Entwurf)",
                                            "Riss in der Wand",
                                            "Müller GmbH",
                                            "Seite 1 von 1"};
    QTest::newRow("blank form") << 2 << QList<int>{} << QStringList{"Bautagesbericht Nr. ______", "Arbeitskräfte"};
    QTest::newRow("company list") << 3 << QList<int>{} << QStringList{"Firmenliste", "Müller GmbH", "Schmidt"};
}

void TstScriptEnv::printToPdf()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, expected);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    const QString pdf = dir.filePath(QStringLiteral("out%1.pdf").arg(kind));
    QVERIFY(
        env.runPrint(HNXScriptEnv::ScriptPrintToPdfFile, kind, &document, ids, pdf, nullptr, QString(), false, false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    const QString text = pdfText(pdf);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral("\n---\n") + text));
    QVERIFY(!env.runPrint(HNXScriptEnv::ScriptPrintToPdfFile, kind, &document, ids, QString(), nullptr, QString(),
                          false, false));
}

void TstScriptEnv::printToFileOntoWhatLiesThere_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("kind"); // what lies under the name; empty: nothing
    for (const int output : {int(HNXScriptEnv::ScriptPrintToPdfFile), int(HNXScriptEnv::ScriptPrintToPrinter)})
        for (const char *kind : {"", "link to a victim", "link to nowhere"})
            QTest::addRow("%s, %s", output == HNXScriptEnv::ScriptPrintToPrinter ? "print to file" : "PDF file",
                          *kind ? kind : "new name")
                << output << QString::fromLatin1(kind);
}

// A layout printed to a file (named by the caller, or chosen as print to file in the print dialog)
// in a shared folder: the PDF is made privately and placed through the folder's door, so a link
// under the name is refused with a box that says so, and nothing is written where it points.
void TstScriptEnv::printToFileOntoWhatLiesThere()
{
    QFETCH(int, output);
    QFETCH(QString, kind);
    const QString folder = dir.filePath(QStringLiteral("geteilt-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString target = folder + QStringLiteral("/Bericht.pdf");
    const QString victim = dir.filePath(QStringLiteral("Eigenes-%1.mf2").arg(QTest::currentDataTag()));
    const QString nowhere = dir.filePath(QStringLiteral("nirgends-%1.pdf").arg(QTest::currentDataTag()));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("eigene Datei") == 12);
    victimFile.close();
    struct stat planted;
    if (!kind.isEmpty())
        QVERIFY(oddfiles::plant(kind, target, victim, nowhere, &planted));
    int asked = 0;
    CMfPrintout::setPrintDialogHandler([&](QPrinter *printer) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target);
        return true;
    });
    const auto restore = qScopeGuard([] { CMfPrintout::setPrintDialogHandler({}); });
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    ScriptedPrompt prompt;
    const bool printed = env.runPrint(output, 0, &document, {3}, target, nullptr, QString(), false, false);
    QCOMPARE(asked, output == HNXScriptEnv::ScriptPrintToPrinter ? 1 : 0);
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(printed, kind.isEmpty());
    if (kind.isEmpty()) {
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        QVERIFY(pdfText(target).contains(QStringLiteral("Bautagesbericht Nr. 003")));
    } else {
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("eine Verknüpfung")), qPrintable(prompt.text(0)));
        QVERIFY(oddfiles::unnamedMove(target, planted, {}, QString(), false).isEmpty());
    }
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("eigene Datei"));
    QVERIFY(!QFileInfo::exists(nowhere));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Bericht.pdf")});
}

void TstScriptEnv::printWithoutOutputGivesOnePage()
{
    // Scripts folder without any print script: every file is reported missing, one empty page.
    const QString folder = scripts(QStringLiteral("empty"));
    HNXScriptEnv::setScriptsDir(folder);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    QStringList pages;
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {1}, QString(), &pages, QString(), false,
                         false));
    QCOMPARE(pages.size(), 1);
    QVERIFY(QFileInfo::exists(pages.first()));
    QStringList missing;
    for (const auto &e : log.errors)
        missing << QFileInfo(e.file).fileName();
    QCOMPARE(missing, QStringList({"common.js", "print-common.js", "print-entries.js"}));
}

void TstScriptEnv::layoutCallsWithBadArguments()
{
    const QString folder = scripts(QStringLiteral("bad"));
    HNXScriptEnv::setScriptsDir(folder);
    QImage broken;
    writeFile(folder + QStringLiteral("/broken.png"), "not an image");
    writeFile(folder + QStringLiteral("/common.js"), "");
    writeFile(folder + QStringLiteral("/print-common.js"), "");
    writeFile(folder + QStringLiteral("/print-entries.js"),
              "createFonts();\n"
              "var U = print.flags, M = print.manager;\n"
              "M.createColor('c', []);\n"
              "M.createColor('r', [255]);\n"
              "var p = M.createPage('p');\n"
              "p.createText([U.UNIT_MILLIMETRE, 10, 10, 100], 'f2', 'c', 0, 0, 'vier Zahlen');\n"
              "p.createText([U.UNIT_MILLIMETRE, 10, 10, 100, 20], 'nofont', 'nocolor', 0, 0, 'x');\n"
              "p.createLine([U.UNIT_MILLIMETRE, 10, 10, 100, 20], 'nocolor', [1]);\n"
              "p.createFileImage([U.UNIT_MILLIMETRE, 10, 30, 100, 90], '" +
                  folder.toUtf8() +
                  "/broken.png', 0, 0, 0, [], []);\n"
                  "var L = M.createLayout('L', 'L', 'p', 'b');\n"
                  "L.createElement('b', 'gibtsnicht', [U.UNIT_MILLIMETRE, 10, 100, 100, 200]);\n"
                  "var o = M.createOutputLayout('L');\n"
                  "o.createExternalImage(0, 0, [U.UNIT_PERCENT, 50], [], '" +
                  folder.toUtf8() +
                  "/broken.png');\n"
                  "o.createText('nofont', 'c', 'nie');\n"
                  "var t = o.createTable(0, [U.UNIT_PERCENT, 100]);\n"
                  "t.createText(0, 'f2', 'c', 'ohne Zeile');\n"
                  "var nested = t.createTable(5, 0, [1]);\n"
                  "nested.addRow();\n"
                  "t.addColumn([U.UNIT_PERCENT, 100]);\n"
                  "t.addRow();\n"
                  "t.addColumn([U.UNIT_PERCENT, 100]);\n"
                  "t.createText(3, 'f2', 'c', 'keine Spalte');\n"
                  "t.createText(0, 'f2', 'c', 'Zelle');\n"
                  "M.createOutputLayout('unbekannt').createText('f2', 'c', 'verloren');\n"
                  "M.createOutputPage('unbekannt').createText([U.UNIT_MILLIMETRE, 10, 10, 100, 20], 'f2', 'c', 0, 0, "
                  "'eigene Seite');\n");
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    const QString pdf = dir.filePath(QStringLiteral("bad.pdf"));
    QVERIFY(env.runPrint(HNXScriptEnv::ScriptPrintToPdfFile, 0, &document, {1}, pdf, nullptr, QString(), false, false));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Zelle")));
    QVERIFY(text.contains(QStringLiteral("eigene Seite")));
    QVERIFY(!text.contains(QStringLiteral("keine Spalte")));
    QVERIFY(!text.contains(QStringLiteral("ohne Zeile")));
}

void TstScriptEnv::documentFaceReadsAndWritesModels()
{
    const QString folder = scripts(QStringLiteral("doc"));
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "");
    writeFile(folder + QStringLiteral("/layout.js"),
              "var all = document.modelEntryAll();\n"
              "var row = all.rowById(3);\n"
              "var out = [all.rowCount(), all.data(row, 'inspection_date'), all.dataById(3, 'locked'),\n"
              "           all.dataById(999, 'number'), all.data(row, 'nosuchfield'), all.fieldIndex('nosuchfield'),\n"
              "           document.getTranslation(0), document.getTranslation(23), document.getTranslation(4),\n"
              "           document.checkPhotoAlbumEntryId(3)];\n"
              "all.setDataById(3, 'notice', 'Vom Skript');\n"
              "var ok = all.submitAll();\n"
              "var delays1 = document.modelEntryDelay(3), delays2 = document.modelEntryDelay(3);\n"
              "delays1.setData(0, 'description', 'Neu');\n"
              "out.push(delays2.data(0, 'description'));\n"
              "out.push(delays1.setData(0, 'nosuchfield', 1));\n"
              "delays1.submitAll();\n"
              "var w = document.modelEntryWorkforce(3);\n"
              "document.setTimeRecordingData4PocketPcImport(3, 0, 2, 'X', 0, 'Y', 3, 'X');\n"
              "w.submitAll(); document.modelEntryTimeRecording(3).submitAll();\n"
              "var f = io.api.openFileStream(document.getPhotoAlbumDir() + '/result.txt', io.flags.WriteOnly | "
              "io.flags.Truncate | io.flags.Text);\n"
              "f.write(out.map(function(v) { return v === null ? 'null' : String(v); }).join('|'));\n"
              "f.flush();\n");
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    // The fixture's time record was written past the id generator; the appends here need a clean table.
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM entry_time_recording")));
    const QString album = scripts(QStringLiteral("album"));
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    HNXScriptEnv env;
    ErrorLog log(env);
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString()), QString());
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(readText(album + QStringLiteral("/result.txt")),
             QStringLiteral("4|2013-03-16|0|null|null|-1|||Mängel:|0|Neu|false"));
    QCOMPARE(doctest::query(document, QStringLiteral("SELECT notice FROM entry WHERE id=3")).trimmed(),
             QStringLiteral("Vom Skript"));
    QCOMPARE(doctest::query(document, QStringLiteral("SELECT description FROM entry_progress WHERE entry_id=3 AND "
                                                     "type=1"))
                 .trimmed(),
             QStringLiteral("Neu"));
    QCOMPARE(doctest::query(document, QStringLiteral("SELECT person_count, person_type FROM entry_workforce WHERE "
                                                     "entry_id=3"))
                 .trimmed(),
             QStringLiteral("5|X"));
    QCOMPARE(doctest::query(document, QStringLiteral("SELECT person_count, person_type FROM entry_time_recording "
                                                     "ORDER BY person_count"))
                 .trimmed(),
             QStringLiteral("2|X\n3|X"));
}

void TstScriptEnv::ioStaysInsideTheRunsFolders()
{
    const QString folder = scripts(QStringLiteral("io"));
    const QString outside = scripts(QStringLiteral("outside"));
    const QString album = scripts(QStringLiteral("album2"));
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "");
    writeFile(outside + QStringLiteral("/secret.txt"), "geheim");
    writeFile(folder + QStringLiteral("/layout.js"),
              "function tryOpen(path, mode) { return io.api.openFileStream(path, mode) === null ? 'no' : 'yes'; }\n"
              "var W = io.flags.WriteOnly | io.flags.Truncate, R = io.flags.ReadOnly;\n"
              "var a = document.getPhotoAlbumDir();\n"
              "var r = [tryOpen('" +
                  outside.toUtf8() + "/x.txt', W), tryOpen('" + outside.toUtf8() +
                  "/secret.txt', R),\n"
                  "         tryOpen(a + '/../outside/x.txt', W), tryOpen(a + '/missing.txt', R),\n"
                  "         tryOpen(a + '/ok.txt', W), tryOpen('" +
                  folder.toUtf8() + "/common.js', R), tryOpen('" + folder.toUtf8() +
                  "/common.js', W), tryOpen(a + '/link/x.txt', W)];\n"
                  "var s = io.api.openFileStream(a + '/ok.txt', W | io.flags.Text);\n"
                  "s.write('Zeile 1\\nZeile 2\\n'); s.flush();\n"
                  "var rs = io.api.openFileStream(a + '/ok.txt', R | io.flags.Text);\n"
                  "r.push(rs.readLine(), rs.readLine(), rs.readLine() === '' && rs.atEnd());\n"
                  "io.api.openFileStream(a + '/result.txt', W).write(r.join('|'));\n");
    QVERIFY(QFile::link(outside, album + QStringLiteral("/link")));
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    HNXScriptEnv env;
    ErrorLog log(env);
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString()), QString());
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(readText(album + QStringLiteral("/result.txt")),
             QStringLiteral("no|no|no|no|yes|yes|no|no|Zeile 1|Zeile 2|true"));
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/x.txt")));
}

// After an upload the album folder is the bare name used on the server. Neither that name nor the
// working folder it would resolve against may be written by a layout.
void TstScriptEnv::relativeAlbumFolderIsNoWriteRoot_data()
{
    QTest::addColumn<QString>("albumDir");
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("written");
    QTest::newRow("album folder") << "fotos_images"
                                  << "open(document.getPhotoAlbumDir() + '/seite.html')"
                                  << "fotos_images/seite.html";
    QTest::newRow("album folder by name") << "fotos_images"
                                          << "open('fotos_images/index.html')"
                                          << "fotos_images/index.html";
    QTest::newRow("copy into album folder") << "fotos_images"
                                            << "io.api.copyFile(scripts + '/common.js', "
                                               "document.getPhotoAlbumDir() + '/bild_1.jpg')"
                                            << "fotos_images/bild_1.jpg";
    QTest::newRow("working folder as album folder") << "."
                                                    << "open('notiz.txt')"
                                                    << "notiz.txt";
}

void TstScriptEnv::relativeAlbumFolderIsNoWriteRoot()
{
    QFETCH(QString, albumDir);
    QFETCH(QString, attempt);
    QFETCH(QString, written);
    const QString folder = scripts(QStringLiteral("relative"));
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("fotos_images")));
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "var scripts = '" + folder.toUtf8() + "';\n");
    writeFile(folder + QStringLiteral("/layout.js"),
              outcomeLayout("function open(path) { return io.api.openFileStream(path, io.flags.WriteOnly | "
                            "io.flags.Truncate); }\n",
                            attempt));
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    document.setPhotoAlbumOutput(albumDir, QStringLiteral("index"), QStringLiteral("html"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    HNXScriptEnv env;
    ErrorLog log(env);
    const QString failed = env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString());
    QDir::setCurrent(previous);
    QCOMPARE(failed, QString());
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().message.contains(QStringLiteral("abgelehnt")), qPrintable(log.summary()));
    QVERIFY(!QFileInfo::exists(work.filePath(written)));
    QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("fotos_images")});
    QCOMPARE(QDir(work.filePath(QStringLiteral("fotos_images"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

// A write the file system refuses stops the script with an error naming the file, the line and why.
void TstScriptEnv::ioWriteFailureIsAScriptError()
{
    const QString folder = scripts(QStringLiteral("iofull"));
    const QString album = scripts(QStringLiteral("albumfull"));
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "");
    writeFile(folder + QStringLiteral("/layout.js"),
              "var s = io.api.openFileStream(document.getPhotoAlbumDir() + '/gross.txt', io.flags.WriteOnly | "
              "io.flags.Truncate | io.flags.Text);\n"
              "var line = new Array(1025).join('x');\n"
              "for (var i = 0; i < 64; ++i)\n"
              "    s.write(line);\n");
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    HNXScriptEnv env;
    ErrorLog log(env);
    // Files may grow to 8 KiB only while the script runs; the limit's signal is ignored so that
    // the write fails instead.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 8192;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().message.contains(QStringLiteral("gross.txt")), qPrintable(log.summary()));
    QVERIFY2(log.errors.first().message.contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(log.summary()));
    // Why, in the user's words, not the system's.
    QVERIFY2(log.errors.first().message.contains(QStringLiteral("Die Datei ist zu groß.")), qPrintable(log.summary()));
    QCOMPARE(log.errors.first().line, 4);
    // A file not written whole is dropped, not left cut short under its name.
    QVERIFY(!QFileInfo::exists(album + QStringLiteral("/gross.txt")));
}

void TstScriptEnv::uploadWithMissingFiles()
{
    const QString folder = scripts(QStringLiteral("upload"));
    HNXScriptEnv::setScriptsDir(folder);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv env;
    ErrorLog log(env);
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("l.js"), QString()),
             QDir::cleanPath(folder + QStringLiteral("/common.js")));
    writeFile(folder + QStringLiteral("/common.js"), "throw new Error('nicht laufen');");
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("l.js"), dir.path()),
             dir.path() + QStringLiteral("/l.js"));
    QVERIFY(log.errors.isEmpty()); // nothing ran
}

void TstScriptEnv::guiObjectsForImportExport()
{
    // The handheld export run with a script of its own: answers of message boxes come back as
    // the button values, a file the user picks may be written, no other.
    const QString folder = scripts(QStringLiteral("gui"));
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "");
    writeFile(folder + QStringLiteral("/importexport-common.js"), "");
    writeFile(
        folder + QStringLiteral("/export-pocketpc-entry.js"),
        "var a = gui.api.question('Frage', 'Weiter?', gui.flags.Yes | gui.flags.No);\n"
        "var b = gui.api.question('Frage', 'Noch?', gui.flags.Yes | gui.flags.No);\n"
        "var f = gui.api.getSaveFileName('Text (*.txt)');\n"
        "var s = io.api.openFileStream(f, io.flags.WriteOnly | io.flags.Truncate | io.flags.Text);\n"
        "s.write('Bericht ' + task.entry_id + ' ' + task.entry_ids.length);\n"
        "gui.api.information('Ergebnis', [a, b, io.api.openFileStream(f + '.anders', io.flags.WriteOnly)].join('|'), "
        "gui.flags.Ok);\n");
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    ScriptedPrompt prompt;
    prompt.answer("Frage", QMessageBox::Yes);
    prompt.answer("Frage", QMessageBox::No);
    const QString chosen = dir.filePath(QStringLiteral("gewählt.txt"));
    prompt.answerFile("Datei speichern", chosen);
    HNXScriptEnv env;
    ErrorLog log(env);
    QVERIFY(env.runImportExport(1, 2, &document, 3));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QCOMPARE(prompt.messages().size(), 3);
    QCOMPARE(prompt.text(2), QStringLiteral("16384|65536|"));
    QCOMPARE(prompt.caption(0), QStringLiteral("Datei speichern"));
    QCOMPARE(readText(chosen), QStringLiteral("Bericht 3 0"));
    QVERIFY(!QFile::exists(chosen + QStringLiteral(".anders")));
}

// A script whose own code does not end is stopped after the time limit and told by name; the
// run ends there and counts as failed. The engine's built-ins are the script's own work and are
// stopped between their calls; one call that would walk a giant array is refused. Time the program
// spends on the script's behalf does not count, and while a script runs the windows open before it
// take no input.
// The shipped upload layout with a thousand photos, one a page: the run ends within its limit
// and writes every page, each with the way to the first, the last and its neighbours. Every look
// of the script watch at its clock is a millisecond, so the script's own work decides, not the
// machine.
void TstScriptEnv::uploadOfAPagePerPhotoEndsWithEveryPage()
{
    constexpr int Photos = 1000;
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    QByteArray jpeg;
    {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPG"));
    }
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(Photos);
    QVERIFY(finddiary::exec(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, "
                                           "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) ") +
                            numbers +
                            QStringLiteral("SELECT 5000 + i, X'%1', 'image/jpeg', 8, 6, X'%1', 'image/jpeg', 8, 6 "
                                           "FROM n")
                                .arg(QString::fromLatin1(jpeg.toHex()))));
    QVERIFY(finddiary::exec(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, "
                                           "caption, comment, date) ") +
                            numbers +
                            QStringLiteral("SELECT 7000 + i, 3, i, 1, 5000 + i, 'Foto ' || i, '', '2013-03-16' "
                                           "FROM n")));
    finddiary::reload(document);
    document.setPhotoAlbumEntryIds({3});
    document.setPhotoAlbumOutput(QStringLiteral("fotos_images"), QStringLiteral("fotos"), QStringLiteral("html"));
    document.setPhotoAlbumPhotosPerPage(1);
    // About 1.7 million looks for the whole album; linking every page on every page needs some
    // forty million.
    HNXScriptEnv::setScriptTimeLimit(5000000);
    qint64 looks = 0;
    HNXScriptWatch::setClock([&looks] { return ++looks; });
    const auto restore = qScopeGuard([] { HNXScriptWatch::setClock(nullptr); });
    HNXScriptEnv env;
    ErrorLog log(env);
    QElapsedTimer watch;
    watch.start();
    bool failed = true;
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("photoalbum.upload.js"), QString(), &failed), QString());
    QVERIFY2(watch.elapsed() < HangGuardMs, qPrintable(QString::number(watch.elapsed())));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    QVERIFY(!failed);
    QCOMPARE(document.photoAlbumPageCountSetting(), Photos);
    const QString first = document.lastScriptTempFile();
    QVERIFY(first.endsWith(QLatin1String(".html")));
    for (int page = 0; page < Photos; ++page) {
        const QString path = page == 0 ? first : first.left(first.size() - 5) + QStringLiteral("_%1.html").arg(page);
        const QString html = readText(path);
        QVERIFY2(html.contains(QStringLiteral("fotos_images/")), qPrintable(path));
        const auto linked = [&html](int to) {
            return html.contains(
                QStringLiteral("href=\"fotos%1.html\"").arg(to == 0 ? QString() : QStringLiteral("_%1").arg(to)));
        };
        if (page > 0)
            QVERIFY2(linked(0) && linked(page - 1), qPrintable(path));
        if (page < Photos - 1)
            QVERIFY2(linked(Photos - 1) && linked(page + 1), qPrintable(path));
        QVERIFY2(html.count(QStringLiteral("href=\"fotos")) <= 2 * 14, qPrintable(path));
    }
}

void TstScriptEnv::runawayScriptIsStopped_data()
{
    QTest::addColumn<QByteArray>("common");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("stopped"); // the file told as stopped; empty: none
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("refused"); // the error instead of the time limit's
    QTest::addColumn<QString>("result");  // what the layout wrote and kept; null: nothing (a run stopped keeps none)
    QTest::addColumn<int>("step");        // of the work clock, per look
    const QByteArray write = "io.api.openFileStream(document.getPhotoAlbumDir() + '/result.txt', "
                             "io.flags.WriteOnly | io.flags.Truncate).write(typeof(done) + ' ' + n);\n";
    QTest::newRow("endless loop in the layout")
        << QByteArray("var n = 1;\n") << QByteArray("var done = 1;\n" + write + "\nwhile (Date.now() < end) { ++n; }\n")
        << "layout.js" << 4 << QString() << QString() << 1;
    QTest::newRow("endless loop in common.js, the layout does not run")
        << QByteArray("var n = 1;\nwhile (Date.now() < end)\n  n = (n + 1) % 7;\n") << QByteArray(write) << "common.js"
        << 4 << QString() << QString() << 1;
    // A loop without statements is seen only when the engine lets events through.
    QTest::newRow("endless loop without statements")
        << QByteArray("var n = 7;\n") << QByteArray("var done = 1;\nwhile (Date.now() < end) {}\n") << "layout.js" << 2
        << QString() << QString() << 100;
    QTest::newRow("endless recursion through calls")
        << QByteArray("var n = 2;\nfunction f(x) { return x; }\n")
        << QByteArray("var done = 1;\n" + write + "while (f(Date.now() < end)) { n = f(n); }\n") << "layout.js" << 3
        << QString() << QString() << 1;
    // Script code for less than the limit, then the program's work for the script (reading a
    // file of megabytes again and again) for three times the limit.
    QTest::newRow("program's work past the limit")
        << QByteArray("var n = 0;\nfor (var i = 0; i < 200; ++i)\n    ++n;\n")
        << QByteArray("var done = 1;\n"
                      "for (var k = 0; k < 8; ++k)\n"
                      "    n = io.api.openFileStream(scripts + '/gross.txt', io.flags.ReadOnly).readAll().length;\n" +
                      write)
        << QString() << 0 << QString() << "number" << 1;
    const QByteArray numbers = "var a = [];\nfor (var i = 0; i < 300; ++i) a.push(i);\nvar t = Date.now();\n";
    QTest::newRow("built-ins sorting a large array")
        << QByteArray("var n = 3;\n")
        << QByteArray("var done = 1;\n" + write + numbers +
                      "while (Date.now() - t < 20000) { a.sort(); a.reverse(); }\n")
        << "layout.js" << 6 << QString() << QString() << 1;
    QTest::newRow("built-ins replacing in a long text")
        << QByteArray("var n = 4;\n")
        << QByteArray("var done = 1;\n" + write +
                      "var s = new Array(4001).join('ab');\nvar t = Date.now();\n"
                      "while (Date.now() - t < 20000) { s = s.replace(/a/g, 'c').replace(/c/g, 'a'); }\n")
        << "layout.js" << 5 << QString() << QString() << 5;
    QTest::newRow("one join of a giant array")
        << QByteArray("var n = 5;\n") << QByteArray("var done = 1;\n" + write + "var x = new Array(3e7).join('x');\n")
        << "layout.js" << 3 << "RangeError: Das Array ist zu lang (30000000 Elemente, höchstens 1048576)." << QString()
        << 1;
    QTest::newRow("one join with a giant separator")
        << QByteArray("var n = 6;\n")
        << QByteArray("var done = 1;\n" + write +
                      "var line = new Array(1000001).join('x');\nvar x = new Array(100).join(line);\n")
        << "layout.js" << 4 << "RangeError: Der Text wäre zu lang (höchstens 67108864 Zeichen)." << QString() << 1;
}

void TstScriptEnv::runawayScriptIsStopped()
{
    QFETCH(QByteArray, common);
    QFETCH(QByteArray, layout);
    QFETCH(QString, stopped);
    QFETCH(int, line);
    QFETCH(QString, refused);
    QFETCH(QString, result);
    QFETCH(int, step);
    const QString folder = scripts(QStringLiteral("runaway"));
    const QString album = scripts(QStringLiteral("runawayalbum"));
    QFile::remove(album + QStringLiteral("/result.txt"));
    HNXScriptEnv::setScriptsDir(folder);
    // Every loop ends by itself after twenty seconds, far past the limit.
    writeFile(folder + QStringLiteral("/common.js"),
              "var scripts = '" + folder.toUtf8() + "', end = Date.now() + 20000;\n" + common);
    writeFile(folder + QStringLiteral("/layout.js"), layout);
    writeFile(folder + QStringLiteral("/gross.txt"), QByteArray(4000000, 'x'));
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    HNXScriptEnv::setScriptTimeLimit(1000);
    const WorkClock clock(step);

    // A window open before the run, clicked while the script runs.
    QPushButton button(QStringLiteral("Noch einmal"));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    bool clicked = false;
    QTimer::singleShot(0, &button, [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        clicked = true;
    });

    HNXScriptEnv env;
    ErrorLog log(env);
    const TimedRun run = timedUpload(env, document);
    QCOMPARE(run.refused, QString());
    QVERIFY2(run.ms < HangGuardMs, qPrintable(QStringLiteral("%1 ms").arg(run.ms)));
    QCOMPARE(run.failed, !stopped.isEmpty());
    // Script code gives way to events; the program's work for it does not.
    if (!stopped.isEmpty() && refused.isEmpty()) {
        QVERIFY(clicked);
        QCOMPARE(clicks, 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    if (stopped.isEmpty()) {
        QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    } else {
        QCOMPARE(log.errors.size(), 1);
        const QString path = folder + QLatin1Char('/') + stopped;
        QVERIFY2(QFileInfo(log.errors.first().file) == QFileInfo(path), qPrintable(log.summary()));
        if (refused.isEmpty())
            QCOMPARE(log.errors.first().message,
                     QStringLiteral("Das Script %1 lief länger als 1 Sekunden und wurde abgebrochen.")
                         .arg(log.errors.first().file));
        else
            QVERIFY2(log.errors.first().message.startsWith(refused), qPrintable(log.summary()));
        QCOMPARE(log.errors.first().line, line);
    }
    if (result.isNull())
        QVERIFY(!QFileInfo::exists(album + QStringLiteral("/result.txt")));
    else
        QVERIFY2(readText(album + QStringLiteral("/result.txt")).startsWith(result),
                 qPrintable(readText(album + QStringLiteral("/result.txt"))));
}

// Writes through links in the album folder are refused, wherever the link leads: the kernel opens
// the name beneath the folder without following links.
void TstScriptEnv::linksLeavingTheAlbumAreRefused_data()
{
    QTest::addColumn<QStringList>("links"); // name in the album folder, then its target
    QTest::addColumn<QString>("attempt");   // on album + '/' + the first link
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("landed"); // the file the write would make, below the test's folder
    const QString open = QStringLiteral("open(a + '/ziel.html')");
    const QString copy = QStringLiteral("io.api.copyFile(scripts + '/common.js', a + '/ziel.html')");
    QTest::newRow("dangling link out") << QStringList{"ziel.html", "@outside/neu.html"} << open << "abgelehnt"
                                       << "outside/neu.html";
    // A copy refused ends the run and says what lay under the name.
    const QString copyRefused = QStringLiteral("Unter dem Namen\n%1/ziel.html\nlag eine Verknüpfung");
    QTest::newRow("dangling link out, copied onto")
        << QStringList{"ziel.html", "@outside/neu.html"} << copy << copyRefused << "outside/neu.html";
    QTest::newRow("link to a file outside") << QStringList{"ziel.html", "@outside/da.html"} << open << "abgelehnt"
                                            << "";
    QTest::newRow("chain of links out") << QStringList{"ziel.html",   "@album/zwei", "zwei",
                                                       "@album/drei", "drei",        "@outside/kette.html"}
                                        << open << "abgelehnt"
                                        << "outside/kette.html";
    QTest::newRow("relative link out") << QStringList{"ziel.html", "../outside/rel.html"} << open << "abgelehnt"
                                       << "outside/rel.html";
    QTest::newRow("links in a circle") << QStringList{"ziel.html", "@album/kreis", "kreis", "@album/ziel.html"} << open
                                       << "abgelehnt"
                                       << "";
    QTest::newRow("dangling link inside") << QStringList{"ziel.html", "@album/echt.html"} << open << "abgelehnt"
                                          << "album3/echt.html";
    QTest::newRow("dangling link inside, copied onto")
        << QStringList{"ziel.html", "@album/kopie.html"} << copy << copyRefused << "album3/kopie.html";
}

void TstScriptEnv::linksLeavingTheAlbumAreRefused()
{
    QFETCH(QStringList, links);
    QFETCH(QString, attempt);
    QFETCH(QString, outcome);
    QFETCH(QString, landed);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("scripts"));
    const QString album = root.filePath(QStringLiteral("album3"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    for (const QString &path : {folder, album, outside})
        QVERIFY(QDir().mkpath(path));
    writeFile(outside + QStringLiteral("/da.html"), "vorher");
    for (int i = 0; i + 1 < links.size(); i += 2) {
        QString target = links.at(i + 1);
        target.replace(QStringLiteral("@outside"), outside).replace(QStringLiteral("@album"), album);
        QVERIFY(QFile::link(target, album + QLatin1Char('/') + links.at(i)));
    }
    HNXScriptEnv::setScriptsDir(folder);
    writeFile(folder + QStringLiteral("/common.js"), "var scripts = '" + folder.toUtf8() + "';\n");
    writeFile(folder + QStringLiteral("/layout.js"),
              outcomeLayout("function open(path) {\n"
                            "    var s = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);\n"
                            "    if (s !== null) { s.write('neu'); s.flush(); }\n"
                            "    return s;\n"
                            "}\n"
                            "var a = document.getPhotoAlbumDir();\n",
                            attempt));
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    document.setPhotoAlbumOutput(album, QStringLiteral("index"), QStringLiteral("html"));
    HNXScriptEnv env;
    ErrorLog log(env);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString()), QString());
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().message.contains(QString(outcome).replace(QStringLiteral("%1"), album)),
             qPrintable(log.summary()));
    QCOMPARE(readText(outside + QStringLiteral("/da.html")), QStringLiteral("vorher"));
    QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("da.html")});
    if (outcome == QLatin1String("geschrieben"))
        QVERIFY(!readText(root.filePath(landed)).isEmpty());
    else if (!landed.isEmpty())
        QVERIFY(!QFileInfo::exists(root.filePath(landed)));
}

// Scripts that began a change of the diary and did not end it (stopped, failed, or ended without
// ending it) leave nothing of it: the levels are rolled back once the run is over, the user is told
// once, with the run's error, and the diary saves afterwards. A run that is stopped or fails leaves
// nothing of the changes made outside a transaction either; a run that ends well keeps them.
void TstScriptEnv::openChangesAreUndone_data()
{
    QTest::addColumn<QByteArray>("common");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("file"); // of the one message; empty: none
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("told");   // besides the undo
    QTest::addColumn<bool>("kept");      // the change is in the saved diary
    QTest::addColumn<QString>("ending"); // of the message: what was undone
    const QString open = QStringLiteral(
        "Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden rückgängig gemacht.");
    const QString undone = QStringLiteral("Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht.");
    // Loops end by themselves after twenty seconds, far past the limit.
    const QByteArray begin = "var began = document.beginTransaction(), end = Date.now() + 20000;\n"
                             "if (began !== true) throw new Error('begin: ' + began);\n";
    const QByteArray change = "var m = document.modelCompany1(); var r = document.appendCompany1();\n"
                              "m.setData(r, 'lastname', 'Skriptmann'); m.submitAll();\n";
    QTest::newRow("stopped inside the change")
        << QByteArray() << QByteArray(begin + change + "while (Date.now() < end) { began = !began; }\n") << "layout.js"
        << 5 << "lief länger als 1 Sekunden" << false << open;
    QTest::newRow("throws inside the change")
        << QByteArray() << QByteArray(begin + change + "throw new Error('kaputt');\n") << "layout.js" << 5 << "kaputt"
        << false << open;
    QTest::newRow("ends without ending the change")
        << QByteArray() << QByteArray(begin + change) << "layout.js" << 0 << "" << false << open;
    QTest::newRow("inner level ended, outer not")
        << QByteArray()
        << QByteArray(begin + "document.beginTransaction();\n" + change + "document.endTransaction();\n") << "layout.js"
        << 0 << "" << false << open;
    QTest::newRow("begun in common.js, the layout stopped")
        << QByteArray(begin + change)
        << QByteArray("var x = 1, end = Date.now() + 20000;\nwhile (Date.now() < end) ++x;\n") << "layout.js" << 2
        << "lief länger als 1 Sekunden" << false << open;
    QTest::newRow("change ended") << QByteArray() << QByteArray(begin + change + "document.endTransaction();\n") << ""
                                  << 0 << "" << true << open;
    const QByteArray loop = "var x = 0, end = Date.now() + 20000;\n";
    QTest::newRow("stopped after a change outside a transaction")
        << QByteArray() << QByteArray(loop + change + "while (Date.now() < end) ++x;\n") << "layout.js" << 4
        << "lief länger als 1 Sekunden" << false << undone;
    QTest::newRow("changed in common.js, the layout stopped")
        << QByteArray(change) << QByteArray(loop + "while (Date.now() < end) ++x;\n") << "layout.js" << 2
        << "lief länger als 1 Sekunden" << false << undone;
    QTest::newRow("throws after a change outside a transaction")
        << QByteArray() << QByteArray(change + "throw new Error('kaputt');\n") << "layout.js" << 3 << "kaputt" << false
        << undone;
    QTest::newRow("change outside a transaction, the run ends well")
        << QByteArray() << QByteArray(change) << "" << 0 << "" << true << QString();
}

void TstScriptEnv::openChangesAreUndone()
{
    QFETCH(QByteArray, common);
    QFETCH(QByteArray, layout);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, told);
    QFETCH(bool, kept);
    QFETCH(QString, ending);
    QTemporaryDir work;
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(work.filePath(QStringLiteral("common.js")), common);
    writeFile(work.filePath(QStringLiteral("layout.js")), layout);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptEnv::setScriptTimeLimit(1000);
    const WorkClock clock(1);
    HNXScriptEnv env;
    ErrorLog log(env);
    bool failed = false;
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString(), &failed), QString());
    QCOMPARE(failed, !file.isEmpty());
    QCOMPARE(document.transactionDepth(), 0);
    QVERIFY(!HNXDocument::transactionOpenInSqlite());
    if (file.isEmpty()) {
        QVERIFY2(log.errors.isEmpty(), qPrintable(log.summary()));
    } else {
        QCOMPARE(log.errors.size(), 1);
        QCOMPARE(QFileInfo(log.errors.first().file), QFileInfo(work.filePath(file)));
        QCOMPARE(log.errors.first().line, line);
        QVERIFY2(log.errors.first().message.contains(told), qPrintable(log.summary()));
        QVERIFY2(log.errors.first().message.endsWith(ending), qPrintable(log.summary()));
    }
    // The company model shows what the file holds.
    int shown = 0;
    for (int row = 0; row < document.modelCompany1()->rowCount(); ++row)
        shown += document.modelCompany1()->value(row, QStringLiteral("lastname"), Qt::EditRole).toString() ==
                 QLatin1String("Skriptmann");
    QCOMPARE(shown, kept ? 1 : 0);
    ScriptedPrompt prompt; // no box
    const QString saved = work.filePath(QStringLiteral("Bau.mf2"));
    QCOMPARE(document.save(saved), 0);
    QCOMPARE(
        hnxtest::sqlite3(saved, QStringLiteral("SELECT count(*) FROM company WHERE lastname = 'Skriptmann'")).trimmed(),
        QString::number(kept ? 1 : 0));
}

void TstScriptEnv::undoingKeepsTheUsersPendingEdits_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<bool>("undone");
    const QByteArray begin = "document.beginTransaction();\n";
    const QByteArray change = "var m = document.modelCompany1(); var r = document.appendCompany1();\n"
                              "m.setData(r, 'lastname', 'Skriptmann'); m.submitAll();\n";
    // The script writes the photo model, and with it the caption the user left pending.
    const QByteArray photos = "var p = document.modelEntryPhoto1(1); p.setData(0, 'comment', 'Skript'); "
                              "p.submitAll();\n";
    QTest::newRow("stopped") << QByteArray(begin + change + "while (true) {}\n") << true;
    QTest::newRow("stopped after writing the photos")
        << QByteArray(begin + photos + change + "while (true) {}\n") << true;
    QTest::newRow("throws after writing the photos")
        << QByteArray(begin + photos + change + "throw new Error('kaputt');\n") << true;
    QTest::newRow("change ended") << QByteArray(begin + photos + change + "document.endTransaction();\n") << false;
    // Without a change of its own the run's level is rolled back, and the pending caption is kept
    // all the same.
    QTest::newRow("stopped outside a change") << QByteArray(photos + change + "while (true) {}\n") << true;
    QTest::newRow("throws outside a change") << QByteArray(photos + change + "throw new Error('kaputt');\n") << true;
}

// A photo caption the user changed and did not submit yet outlives a script run whose change is
// undone, also where the script wrote that model inside its change: the caption is still there
// to be saved, the script's work is not.
void TstScriptEnv::undoingKeepsTheUsersPendingEdits()
{
    QFETCH(QByteArray, layout);
    QFETCH(bool, undone);
    QTemporaryDir work;
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(work.filePath(QStringLiteral("common.js")), QByteArray());
    writeFile(work.filePath(QStringLiteral("layout.js")), layout);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXSqlTableModel *photos = document.modelEntryPhoto1(1);
    QCOMPARE(photos->rowCount(), 1);
    QVERIFY(photos->setData(photos->index(0, photos->fieldIndex(QStringLiteral("caption"))),
                            QStringLiteral("Riss Nordseite")));
    HNXScriptEnv::setScriptTimeLimit(1000);
    HNXScriptEnv env;
    ErrorLog log(env);
    bool failed = false;
    env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString(), &failed);
    QCOMPARE(failed, undone);
    QCOMPARE(document.transactionDepth(), 0);

    QCOMPARE(document.modelEntryPhoto1(1), photos);
    QCOMPARE(photos->value(0, QStringLiteral("caption"), Qt::EditRole).toString(), QStringLiteral("Riss Nordseite"));
    QCOMPARE(photos->value(0, QStringLiteral("comment"), Qt::EditRole).toString(),
             undone ? QStringLiteral("Müller") : QStringLiteral("Skript"));
    ScriptedPrompt prompt; // no box
    const QString saved = work.filePath(QStringLiteral("Bau.mf2"));
    QCOMPARE(document.save(saved), 0);
    QCOMPARE(hnxtest::sqlite3(saved, QStringLiteral("SELECT caption || '|' || comment FROM entry_photo")).trimmed(),
             undone ? QStringLiteral("Riss Nordseite|Müller") : QStringLiteral("Riss Nordseite|Skript"));
    QCOMPARE(
        hnxtest::sqlite3(saved, QStringLiteral("SELECT count(*) FROM company WHERE lastname = 'Skriptmann'")).trimmed(),
        undone ? QStringLiteral("0") : QStringLiteral("1"));
}

// An import or export run ends at the first file that fails, told by name; the files after it
// do not run.
void TstScriptEnv::importStopsAtTheFirstFailedFile()
{
    QTemporaryDir work;
    HNXScriptEnv::setScriptsDir(work.path());
    const QString marker = work.filePath(QStringLiteral("gelaufen.txt"));
    writeFile(work.filePath(QStringLiteral("common.js")), "var a = 1;\nnichtDa();\n");
    const QByteArray write =
        "io.api.openFileStream('" + marker.toUtf8() + "', io.flags.WriteOnly | io.flags.Append).write('x');\n";
    writeFile(work.filePath(QStringLiteral("importexport-common.js")), write);
    writeFile(work.filePath(QStringLiteral("import-pocketpc-entry.js")), write);
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    ScriptedPrompt prompt;
    HNXScriptEnv env;
    ErrorLog log(env);
    QVERIFY(!env.runImportExport(1, 0, &document, -1));
    QCOMPARE(log.errors.size(), 1);
    QCOMPARE(QFileInfo(log.errors.first().file), QFileInfo(work.filePath(QStringLiteral("common.js"))));
    QCOMPARE(log.errors.first().line, 2);
    QVERIFY(!QFileInfo::exists(marker));
}

// Scripts get files only when they are regular files: a pipe named as a picture, a text file or a
// layout is refused at once instead of holding the program until someone writes into it.
void TstScriptEnv::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<QString>("attempt"); // in the layout; empty: the pipe is the layout
    QTest::addColumn<QString>("outcome");
    QTest::newRow("picture") << "document.createImage(pipe)"
                             << "-1";
    QTest::newRow("text file read") << "io.api.openFileStream(pipe, io.flags.ReadOnly)"
                                    << "null";
    QTest::newRow("text file written") << "io.api.openFileStream(pipe, io.flags.WriteOnly | io.flags.Append)"
                                       << "null";
    QTest::newRow("copied from") << "io.api.copyFile(pipe, document.getPhotoAlbumDir() + '/kopie.jpg')"
                                 << "false";
    QTest::newRow("layout") << QString() << QString();
}

void TstScriptEnv::onlyRegularFilesAreOpened()
{
    QFETCH(QString, attempt);
    QFETCH(QString, outcome);
    QTemporaryDir work;
    const QString album = work.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album));
    const QString pipe = album + QStringLiteral("/rohr.jpg");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(work.filePath(QStringLiteral("common.js")), "var pipe = '" + pipe.toUtf8() + "';\n");
    writeFile(work.filePath(QStringLiteral("layout.js")),
              "throw new Error('Ergebnis ' + String(" + attempt.toUtf8() + "));\n");
    HNXDocument document;
    QVERIFY(albumDiary(document, album));
    // Whatever waits on the pipe is set free when the run has not ended after ten seconds (a
    // guard against a hang only); the run must not have needed that.
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::atomic<bool> rescued{false};
    std::thread opener([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(10), [&] { return finished; }))
            return;
        rescued = true;
        while (!finished) {
            lock.unlock();
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            QThread::msleep(50);
            lock.lock();
        }
    });
    HNXScriptEnv env;
    ErrorLog log(env);
    const QString layoutDir = attempt.isEmpty() ? album : QString();
    const QString layoutName = attempt.isEmpty() ? QStringLiteral("rohr.jpg") : QStringLiteral("layout.js");
    const QString refused = env.runPhotoAlbumUpload(&document, layoutName, layoutDir);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    ended.notify_all();
    opener.join();
    QVERIFY(!rescued);
    if (attempt.isEmpty()) {
        QCOMPARE(refused, pipe);
        QVERIFY(log.errors.isEmpty());
        return;
    }
    QCOMPARE(refused, QString());
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().message.startsWith(QStringLiteral("Error: Ergebnis ") + outcome),
             qPrintable(log.summary()));
    QVERIFY(!QFileInfo::exists(album + QStringLiteral("/kopie.jpg")));
}

// A script that keeps the program working for it (here reading a file of megabytes again and
// again) is stopped when the whole run of its file passes twenty times the limit, although its
// own code took little time. The loop would end by itself after twenty seconds.
void TstScriptEnv::programWorkWithoutEndIsStopped()
{
    QTemporaryDir work;
    const QString album = work.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album));
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(work.filePath(QStringLiteral("gross.txt")), QByteArray(4000000, 'x'));
    writeFile(work.filePath(QStringLiteral("common.js")), "");
    writeFile(work.filePath(QStringLiteral("layout.js")), "var n = 0, t = Date.now();\n"
                                                          "while (Date.now() - t < 20000)\n"
                                                          "    n += io.api.openFileStream('" +
                                                              work.filePath(QStringLiteral("gross.txt")).toUtf8() +
                                                              "', io.flags.ReadOnly).readAll().length;\n");
    HNXDocument document;
    QVERIFY(albumDiary(document, album));
    HNXScriptEnv::setScriptTimeLimit(150);
    const WorkClock clock(1);
    HNXScriptEnv env;
    ErrorLog log(env);
    const TimedRun run = timedUpload(env, document);
    QCOMPARE(run.refused, QString());
    QVERIFY2(run.ms < HangGuardMs, qPrintable(QStringLiteral("%1 ms").arg(run.ms)));
    QVERIFY(run.failed);
    QCOMPARE(log.errors.size(), 1);
    QCOMPARE(log.errors.first().message,
             QStringLiteral("Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als 3 Sekunden "
                            "und wurde abgebrochen.")
                 .arg(work.filePath(QStringLiteral("layout.js"))));
}

namespace
{
int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}
} // namespace

// A run keeps few files open: a stream the script let go is closed, one run holds at most 32 at
// once (the next open is a script error), and every stream is closed when the run ends. Here the
// process may open only 100 files more than it has open, fewer than the loops open in all.
void TstScriptEnv::streamsOfARunAreBounded_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("outcome"); // the layout's one error
    QTest::addColumn<int>("line");
    QTest::newRow("opened and let go, a thousand times")
        << QByteArray("var n = 0;\n"
                      "for (var i = 0; i < 1000; ++i)\n"
                      "    n += io.api.openFileStream(text, io.flags.ReadOnly).readAll().length;\n"
                      "throw new Error('gelesen ' + n);\n")
        << "Error: gelesen 5000" << 4;
    QTest::newRow("held, one past the bound")
        << QByteArray("var held = [];\n"
                      "for (var i = 0; i < 33; ++i)\n"
                      "    held.push(io.api.openFileStream(text, io.flags.ReadOnly));\n"
                      "throw new Error('alle offen');\n")
        << "Error: Das Script hält zu viele Dateien zugleich offen (höchstens 32)." << 3;
    QTest::newRow("held up to the bound, let go, opened again")
        << QByteArray("var held = [];\n"
                      "for (var i = 0; i < 32; ++i)\n"
                      "    held.push(io.api.openFileStream(text, io.flags.ReadOnly));\n"
                      "held = null;\n"
                      "var again = [];\n"
                      "for (var k = 0; k < 32; ++k)\n"
                      "    again.push(io.api.openFileStream(text, io.flags.ReadOnly).readAll());\n"
                      "throw new Error('wieder ' + again.length);\n")
        << "Error: wieder 32" << 8;
}

void TstScriptEnv::streamsOfARunAreBounded()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, outcome);
    QFETCH(int, line);
    QTemporaryDir work;
    const QString album = work.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album));
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(album + QStringLiteral("/text.txt"), "12345");
    writeFile(work.filePath(QStringLiteral("common.js")), "var text = '" + album.toUtf8() + "/text.txt';\n");
    writeFile(work.filePath(QStringLiteral("layout.js")), layout);
    HNXDocument document;
    QVERIFY(albumDiary(document, album));
    HNXScriptEnv env;
    ErrorLog log(env);
    const int before = openDescriptors();
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit few = old;
    few.rlim_cur = rlim_t(before + 100);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &few), 0);
    bool failed = false;
    const QString refused = env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString(), &failed);
    setrlimit(RLIMIT_NOFILE, &old);
    QCOMPARE(refused, QString());
    QCOMPARE(openDescriptors(), before);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().message.startsWith(outcome), qPrintable(log.summary()));
    QCOMPARE(log.errors.first().line, line);
}

// A built-in asked for a text or an array past the limits (here lowered to 1000 elements and
// 10000 characters) refuses with a RangeError and makes nothing; one within them gives the whole
// result. Texts joined with "+" are measured after each statement; the run's memory is bounded
// (here 32 MB). Each layout tells what it made through its one error.
void TstScriptEnv::builtInsMakeNothingPastTheLimits_data()
{
    QTest::addColumn<QByteArray>("code"); // sets r
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("line"); // -1: any
    const QString text = QStringLiteral("RangeError: Der Text wäre zu lang (höchstens 10000 Zeichen).");
    QTest::newRow("split into letters") << QByteArray("var s = new Array(501).join('xxxx');\nvar r = s.split('');\n")
                                        << "RangeError: Das Array wäre zu lang (mehr als 1000 Elemente)." << 2;
    QTest::newRow("split at a separator") << QByteArray("var s = new Array(601).join('a,b,');\nvar r = s.split(/,/);\n")
                                          << "RangeError: Das Array wäre zu lang (mehr als 1000 Elemente)." << 2;
    QTest::newRow("split within the limit, with a limit of its own")
        << QByteArray("var s = new Array(601).join('a,b,');\nvar r = s.split(',', 997).concat(s.split(',', 3));\n")
        << "Error: gemacht 1000" << 3;
    QTest::newRow("join of objects' texts")
        << QByteArray("var big = new Array(501).join('xxxxxxxxxx');\n"
                      "var o = { toString: function() { return big; } };\nvar r = [o, o, o].join('');\n")
        << text << 3;
    QTest::newRow("concatenated by concat")
        << QByteArray("var t = new Array(101).join('xxxxxxxxxx');\nvar r = t.concat(t, t, t, t, t, t, t, t, t, t);\n")
        << text << 2;
    QTest::newRow("concat within the limit")
        << QByteArray("var t = new Array(101).join('xxxxxxxxxx');\nvar r = t.concat(t, 1, null);\n")
        << "Error: gemacht 2005" << 3;
    QTest::newRow("replace growing the text")
        << QByteArray("var t = new Array(501).join('aa');\nvar r = t.replace(/a/g, 'bbbbbbbbbbbb');\n") << text << 2;
    QTest::newRow("replace within the limit through $&")
        << QByteArray("var t = new Array(501).join('aa');\nvar r = t.replace(/a/g, '$&$&');\n") << "Error: gemacht 2000"
        << 3;
    QTest::newRow("replace with a function")
        << QByteArray("var t = new Array(501).join('aa');\n"
                      "var r = t.replace(/a/g, function(m) { return new Array(12).join(m); });\n")
        << text << 2;
    QTest::newRow("global match") << QByteArray("var r = new Array(501).join('aaa').match(/a/g);\n")
                                  << "RangeError: Das Array wäre zu lang (1500 Elemente, höchstens 1000)." << 1;
    QTest::newRow("arrays concatenated") << QByteArray("var a = new Array(600);\nvar r = a.concat(a);\n")
                                         << "RangeError: Das Array wäre zu lang (1200 Elemente, höchstens 1000)." << 2;
    // Each level is measured once: measuring a nested array by its own text would join everything
    // below it again per level (2^40 joins here).
    QTest::newRow("nested arrays joined")
        << QByteArray("var r = ['x'];\nfor (var i = 0; i < 40; ++i)\n    r = [r];\nr = r.join('');\n")
        << "Error: gemacht 1" << 5;
    // The engine keeps a text joined with "+" in pieces and adds up its length in 32 bits: doubled
    // 32 times it has none, and used it crashes the program. It is measured once the statement that
    // joined it has run, wherever the script keeps it.
    const QString joined = QStringLiteral(
        "Das Script @layout hat einen Text von mehr als 10000 Zeichen zusammengesetzt und wurde abgebrochen.");
    QTest::newRow("text doubled") << QByteArray("var r = 'x';\nfor (var i = 0; i < 40; ++i)\n    r += r;\n") << joined
                                  << 3;
    QTest::newRow("text doubled in a loop's condition")
        << QByteArray("var r = 'x';\nwhile ((r = r + r).length > 0);\n") << joined << 2;
    QTest::newRow("text doubled over two lines")
        << QByteArray("var r = 'x';\nfor (var i = 0; i < 40; ++i)\n    r = r +\n        r;\n") << joined << 3;
    QTest::newRow("text doubled in an object")
        << QByteArray("var o = { t: 'x' };\nfor (var i = 0; i < 40; ++i)\n    o.t = o.t + o.t;\nvar r = o.t;\n")
        << joined << 3;
    QTest::newRow("text doubled in a closure")
        << QByteArray(
               "var grow = (function() {\n    var t = 'x';\n    return function() { t += t; return 1; };\n})();\n"
               "for (var i = 0; i < 40; ++i)\n    grow();\nvar r = '';\n")
        << joined << 3;
    QTest::newRow("text doubled on return")
        << QByteArray("function d(t) {\n    return t + t;\n}\nvar r = d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d("
                      "d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d('x'))))))))))))))))))))))))))))))))))))))));\n")
        << joined << 2;
    QTest::newRow("text doubled as it is handed on")
        << QByteArray(
               "function g(t, n) {\n    return n ? g(t + t, n - 1) : t.length;\n}\nvar r = { length: g('x', 40) };\n")
        << joined << 2;
    QTest::newRow("text doubled within the limit")
        << QByteArray("var r = 'x'; // r + r\nfor (var i = 0; i < 13; ++i)\n    r += r + '';\n")
        << "Error: gemacht 8192" << 4;
    // Nested arrays are measured level by level without recursion of the program's own, and
    // arrays nested deeper than the engine may join are refused.
    QTest::newRow("nested arrays joined past the limit")
        << QByteArray("var t = new Array(501).join('xxxx');\nvar r = [t, [t, [t, [t, [t, [t]]]]]];\nr = r.join('');\n")
        << text << 3;
    const QString deep =
        QStringLiteral("RangeError: Die Werte sind zu tief ineinander verschachtelt (mehr als 1000 Ebenen).");
    QTest::newRow("arrays nested 5000 deep joined")
        << QByteArray("var a = [];\nfor (var i = 0; i < 5000; i++)\n    a = [a];\nvar r = a.join(',');\n") << deep << 4;
    QTest::newRow("arrays nested 5000 deep as a text")
        << QByteArray("var a = [];\nfor (var i = 0; i < 5000; i++)\n    a = [a];\nvar r = String(a);\n") << deep << 4;
    QTest::newRow("arrays nested 5000 deep joined with a text")
        << QByteArray("var a = [];\nfor (var i = 0; i < 5000; i++)\n    a = [a];\nvar r = 'x' + a;\n") << deep << 4;
    QTest::newRow("arrays nested 5000 deep in JSON")
        << QByteArray("var a = [];\nfor (var i = 0; i < 5000; i++)\n    a = [a];\nvar r = JSON.stringify(a);\n") << deep
        << 4;
    QTest::newRow("concat of objects' texts")
        << QByteArray("var big = new Array(501).join('xxxxxxxxxx');\n"
                      "var o = { toString: function() { return big; } };\nvar r = ''.concat(o, o, o);\n")
        << text << 3;
    // A function's result is measured as it returns: here nothing else is.
    QTest::newRow("text joined on return only")
        << QByteArray("function eight(t) {\n    return t + t + t + t + t + t + t + t;\n}\n"
                      "var r = eight(new Array(501).join('xxxx'));\n")
        << joined << 2;
    QTest::newRow("escaped") << QByteArray("var r = escape(new Array(501).join('\\u20ac\\u20ac\\u20ac\\u20ac'));\n")
                             << text << 1;
    QTest::newRow("escaped within the limit")
        << QByteArray("var r = escape(new Array(251).join('\\u20ac\\u20ac\\u20ac\\u20ac'));\n") << "Error: gemacht 6000"
        << 2;
    QTest::newRow("encoded as a URI component")
        << QByteArray("var r = encodeURIComponent(new Array(501).join('\\u00e4\\u00e4\\u00e4\\u00e4'));\n") << text
        << 1;
    QTest::newRow("encoded as a URI")
        << QByteArray("var r = encodeURI(new Array(301).join('\\u20ac\\u20ac\\u20ac\\u20ac'));\n") << text << 1;
    QTest::newRow("encoded within the limit")
        << QByteArray("var r = encodeURI(new Array(251).join('\\u20ac\\u20ac\\u20ac\\u20ac'));\n")
        << "Error: gemacht 9000" << 2;
    QTest::newRow("texts in JSON")
        << QByteArray("var t = new Array(501).join('xxxx');\nvar r = JSON.stringify([t, t, t, { a: t, b: [t, t] }]);\n")
        << text << 2;
    QTest::newRow("escaped texts in JSON")
        << QByteArray("var t = new Array(501).join('\\n\\u0001\\n\\u0001');\nvar r = JSON.stringify({ a: t, b: t });\n")
        << text << 2;
    QTest::newRow("JSON indented")
        << QByteArray(
               "var a = [];\nfor (var i = 0; i < 900; i++)\n    a.push(1);\nvar r = JSON.stringify([a], null, 10);\n")
        << text << 4;
    QTest::newRow("JSON through a replacer")
        << QByteArray("var t = new Array(501).join('xxxx');\n"
                      "var r = JSON.stringify([1, 2, 3, 4, 5, 6], function(k, v) { return k === '' ? v : t; });\n")
        << text << 2;
    QTest::newRow("JSON through toJSON")
        << QByteArray("var t = new Array(501).join('xxxx');\nvar o = { toJSON: function() { return t; } };\n"
                      "var r = JSON.stringify([o, o, o, o, o, o]);\n")
        << text << 3;
    QTest::newRow("JSON of listed names within the limit")
        << QByteArray("var t = new Array(501).join('xxxx');\n"
                      "var r = JSON.stringify({ a: t, b: t, c: t, d: t, e: t, f: 1 }, ['a', 'f'], ' ');\n")
        << "Error: gemacht 2021" << 3;
    // Texts within the limit, kept: they take memory, a bounded amount here.
    QTest::newRow("texts kept, four thousand")
        << QByteArray(
               "var a = [];\nfor (var i = 0; i < 4000; i++)\n    a.push(new Array(900).join('xxxxxxxxxx') + i);\n"
               "var r = a;\n")
        << "Das Script @layout brauchte mehr als 32 MB Speicher und wurde abgebrochen." << -1;
    // Texts within the limit, kept: they take memory.
    QTest::newRow("texts kept")
        << QByteArray("var a = [];\nwhile (true)\n    a.push(new Array(900).join('xxxxxxxxxx') + a.length);\n")
        << "Das Script @layout brauchte mehr als 32 MB Speicher und wurde abgebrochen." << -1;
}

namespace
{
// Runs a bounded layout under the lowered limits (1000 elements, 10000 characters, 32 MB); it
// ends with the error "gemacht <length of r>" unless it is stopped before.
void runLimitedLayout(const QByteArray &code, QString outcome, int line)
{
    QTemporaryDir work;
    HNXScriptEnv::setScriptsDir(work.path());
    writeFile(work.filePath(QStringLiteral("common.js")), "");
    writeFile(work.filePath(QStringLiteral("layout.js")), code + "throw new Error('gemacht ' + r.length);\n");
    HNXDocument document;
    QVERIFY(finddiary::build(document));
    HNXScriptBuiltIns::setLimits(1000, 10000);
    HNXScriptEnv::setScriptMemoryLimit(32 << 20);
    // Far more time than any of these takes: only the sizes decide.
    HNXScriptEnv::setScriptTimeLimit(10000000);
    const WorkClock clock(1);
    HNXScriptEnv env;
    ErrorLog log(env);
    bool failed = false;
    QCOMPARE(env.runPhotoAlbumUpload(&document, QStringLiteral("layout.js"), QString(), &failed), QString());
    QVERIFY(failed);
    QCOMPARE(log.errors.size(), 1);
    outcome.replace(QStringLiteral("@layout"), work.filePath(QStringLiteral("layout.js")));
    QVERIFY2(log.errors.first().message.startsWith(outcome), qPrintable(log.summary()));
    if (line >= 0)
        QCOMPARE(log.errors.first().line, line);
}
} // namespace

void TstScriptEnv::builtInsMakeNothingPastTheLimits()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, outcome);
    QFETCH(int, line);
    runLimitedLayout(code, outcome, line);
}

// A join measures a nested array by its elements: measured by its own text, every level would join
// everything below it again (2^20 elements here). The engine's join of each level asks for the
// text of the level below, which is measured again then (a script's toString may have changed
// it): 21 + 20 + ... elements.
void TstScriptEnv::nestedArraysAreMeasuredOncePerLevel()
{
    const qint64 before = HNXScriptBuiltIns::measuredValues();
    runLimitedLayout("var r = ['x'];\nfor (var i = 0; i < 20; ++i)\n    r = [r, 'y'];\nr = r.join('');\n",
                     QStringLiteral("Error: gemacht 40"), 5);
    const qint64 measured = HNXScriptBuiltIns::measuredValues() - before;
    QVERIFY2(measured <= 21 * 22, qPrintable(QString::number(measured)));
}

// A replace whose result plainly fits is made at once; only one that may grow past the limit has
// its matches counted first (and reads the text twice). "$&" adds each matched piece once, so it
// fits whatever the number of matches; a group may look ahead past its match, "$`" and "$'" take
// the text around it.
void TstScriptEnv::replaceCountsOnlyWhatMayNotFit_data()
{
    QTest::addColumn<QByteArray>("code"); // sets r
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("countings");
    const QString tooLong = QStringLiteral("RangeError: Der Text wäre zu lang (höchstens 10000 Zeichen).");
    const QByteArray text = "var t = new Array(501).join('abab');\n"; // 2000 characters
    QTest::newRow("matched pieces") << text + "var r = t.replace(/a/g, '$&$&$&');\n"
                                    << "Error: gemacht 4000" << 0;
    QTest::newRow("matched pieces and plain text") << text + "var r = t.replace(/b/g, '$&$&x');\n"
                                                   << "Error: gemacht 4000" << 0;
    QTest::newRow("a group looking ahead") << text + "var r = t.replace(/a(?=(b))/g, '$1');\n"
                                           << "Error: gemacht 2000" << 1;
    QTest::newRow("a group looking ahead past the limit") << text + "var r = t.replace(/(?=(a[ab]*))/g, '$1');\n"
                                                          << tooLong << 1;
    QTest::newRow("the text before") << text + "var r = t.replace(/b/g, '$`');\n" << tooLong << 1;
}

void TstScriptEnv::replaceCountsOnlyWhatMayNotFit()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, outcome);
    QFETCH(int, countings);
    const int before = HNXScriptBuiltIns::countingPasses();
    runLimitedLayout(code, outcome, -1);
    QCOMPARE(HNXScriptBuiltIns::countingPasses() - before, countings);
}

// The names looked at after a statement: what it stores with "=" or "+=" if it joins with "+".
// Texts, comments and regular expressions hide nothing that follows them.
void TstScriptEnv::joiningStatementsAreReadFromTheSource_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("lines"); // per line: its names, "o.t" for a property, "-" for none
    QTest::newRow("stored and read") << "r += r;\nvar t = r + s, u = 1;\nr = r;\ni++;"
                                     << QStringList{"r", "t u", "-", "-"};
    QTest::newRow("in texts and comments")
        << "var a = 'r = r + r'; // s = s + s\n/* t = t + t\n*/ x = x + 1;" << QStringList{"-", "-", "x"};
    QTest::newRow("regular expression with a quote")
        << "var q = s.replace(/'/g, '+');\nq = q + q;" << QStringList{"-", "q"};
    QTest::newRow("division is no regular expression") << "h = w / 2 + x / 3;" << QStringList{"h"};
    QTest::newRow("properties") << "this.t += this.t;\no . u = o.u + 'x';" << QStringList{"this.t", "o.u"};
    QTest::newRow("statement over lines")
        << "r = r +\n    r;\nfor (;;) {\n    n = n + 1;\n}" << QStringList{"r", "-", "-", "n", "-"};
}

void TstScriptEnv::joiningStatementsAreReadFromTheSource()
{
    QFETCH(QString, program);
    QFETCH(QStringList, lines);
    const QVector<QVector<QStringList>> scanned = HNXScriptTextGrowth::scan(program);
    QStringList seen;
    for (const QVector<QStringList> &line : scanned) {
        QStringList names;
        for (const QStringList &chain : line)
            names.append(chain.join(QLatin1Char('.')));
        seen.append(names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1Char(' ')));
    }
    QCOMPARE(seen, lines);
}

HNX_TEST_MAIN(TstScriptEnv)
#include "tst_scriptenv.moc"
