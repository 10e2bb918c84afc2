#include "hnxtest.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <functional>

namespace
{
QString benchPath(const QString &name)
{
    return qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../bench/") + name;
}

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

Run runBench(const QString &name, const QStringList &arguments, int timeoutMs)
{
    Run run;
    QProcess process;
    process.start(benchPath(name), arguments);
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The figures of every line that states a ratio; NaN for a line whose ratio is no number.
QList<double> ratios(const QString &output)
{
    QList<double> found;
    static const QRegularExpression word(QStringLiteral(R"(\bratio\b)"));
    static const QRegularExpression number(QStringLiteral(R"(\bratio\b.*?(-?\d+\.\d+|-?inf|-?nan)[^\d.]*$)"));
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (!word.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = number.match(line);
        found << (match.hasMatch() ? match.captured(1).toDouble() : std::nan(""));
    }
    return found;
}
} // namespace

// The benchmarks run unattended: bad arguments end them with a message, never with a wait, and
// a benchmark that stops measuring what it claims to fails here instead of printing a figure.
class TestBench : public QObject
{
    Q_OBJECT

    struct Case {
        const char *name;
        QString bench;
        QStringList arguments;
        int ratioLines;
    };
    static QList<Case> cases()
    {
        return {
            {"address import", "bench_addressimport", {"40"}, 1},
            {"album upload", "bench_album", {"4"}, 1},
            {"album of a layout of the user's own", "bench_album", {"4", "eigen"}, 1},
            {"company cell", "bench_companycell", {"300", "3"}, 1},
            {"defect list", "bench_defectlist", {"4"}, 1},
            {"dictation", "bench_dictation", {"1", "1"}, 2},
            {"dropbox pass", "bench_dropbox", {"1"}, 4},
            {"exchange import", "bench_exchange", {"4", "1"}, 1},
            {"first open", "bench_firstopen", {"20", "1"}, 3},
            {"first open of frozen copies", "bench_firstopen", {"20", "1", "5"}, 4},
            {"photos", "bench_photos", {"2", "2"}, 2},
            {"blank form", "bench_print", {"1"}, 1},
            {"hour list", "bench_printlists", {"3", "2"}, 1},
            // More firms than one fetch of the window's address lists brings in.
            {"hour list of many firms", "bench_printlists", {"firms", "3", "6", "12", "300", "600"}, 3},
            {"report PDF", "bench_reportpdf", {"2", "1"}, 1},
            {"script preview", "bench_scriptpreview", {"2"}, 1},
            {"search", "bench_search", {"20", "beton"}, 1},
            {"settings backup", "bench_settings", {"3", "5"}, 1},
            {"sketch", "bench_sketch", {"600"}, 2},
            {"spelling", "bench_spell_highlight", {"300"}, 2},
            {"start-up", "bench_startup", {"1"}, 2},
            {"open and save", "bench_store", {"3", "2", QDir::tempPath(), "2"}, 5},
            {"successor", "bench_successor", {"5", "3"}, 1},
        };
    }
    QMap<QString, Run> m_runs;

private slots:
    void storeBenchRefusesAFolderThatIsNot_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "/no/such/folder/for/the/bench"
                                 << "the folder /no/such/folder/for/the/bench";
        QTest::newRow("a file") << QCoreApplication::applicationFilePath() << "does not exist";
    }
    void storeBenchRefusesAFolderThatIsNot()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        const QString bench = benchPath(QStringLiteral("bench_store"));
        QVERIFY2(QFileInfo(bench).isExecutable(), qPrintable(bench));
        QProcess process;
        process.start(bench, {QStringLiteral("3"), QStringLiteral("2"), folder});
        const bool finished = process.waitForFinished(30000);
        if (!finished)
            process.kill();
        QVERIFY2(finished, "the benchmark waits for something");
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY(process.exitCode() != 0);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QVERIFY(process.readAllStandardOutput().isEmpty()); // no figures from a run that did not happen
    }

    // Every benchmark once at a tiny size: it ends by itself, passes its own checks of the
    // result and states each ratio as a positive number. They run side by side, a few at a time,
    // started in initTestCase, so that the whole stays short.
    void initTestCase()
    {
        // Runs that check, not measure: the benchmarks skip the pauses and the load of every core
        // that only make their figures fair, and keep every check of their results.
        qputenv("HNX_BENCH_CHECK", "1");
        QList<QProcess *> waiting;
        for (const Case &c : cases()) {
            auto *process = new QProcess(this);
            process->setProgram(benchPath(c.bench));
            process->setArguments(c.arguments);
            process->setObjectName(c.bench + c.arguments.join(QLatin1Char(' ')));
            waiting << process;
        }
        int running = 0;
        QEventLoop loop;
        std::function<void()> startNext;
        startNext = [&] {
            while (running < 4 && !waiting.isEmpty()) {
                QProcess *process = waiting.takeFirst();
                connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, [&, process] {
                    Run &run = m_runs[process->objectName()];
                    run.finished = true;
                    run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
                    run.output = QString::fromLocal8Bit(process->readAllStandardOutput());
                    run.errors = QString::fromLocal8Bit(process->readAllStandardError());
                    --running;
                    if (running == 0 && waiting.isEmpty())
                        loop.quit();
                    else
                        QTimer::singleShot(0, &loop, startNext);
                });
                process->start();
                ++running;
            }
        };
        startNext();
        // Only a hang guard: the runs take about a minute on a busy machine.
        QTimer::singleShot(int(hnxtest::hangGuard(60000)), &loop, &QEventLoop::quit);
        loop.exec();
        for (QProcess *process : findChildren<QProcess *>())
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
    }

    void everyBenchmarkRunsAtATinySize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("ratioLines");
        for (const Case &c : cases())
            QTest::newRow(c.name) << c.bench + c.arguments.join(QLatin1Char(' ')) << c.ratioLines;
    }
    void everyBenchmarkRunsAtATinySize()
    {
        QFETCH(QString, key);
        QFETCH(int, ratioLines);
        const Run run = m_runs.value(key);
        QVERIFY2(run.finished, "the benchmark did not end in time");
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors + run.output));
        const QList<double> found = ratios(run.output);
        QVERIFY2(found.size() == ratioLines, qPrintable(run.output));
        for (double ratio : found)
            QVERIFY2(std::isfinite(ratio) && ratio > 0, qPrintable(run.output));
    }

    // A result that does not hold (here: a search that finds nothing, so the two sides cannot be
    // told apart from two that both failed) ends the run non-zero and says why.
    void aFailedCheckEndsTheRunNonZero()
    {
        const Run run =
            runBench(QStringLiteral("bench_search"), {QStringLiteral("5"), QStringLiteral("qxzqxz")}, 120000);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QLatin1String("check of the result failed: the search and the query")),
                 qPrintable(run.errors));
    }
};

HNX_TEST_MAIN(TestBench)
#include "tst_bench.moc"
