#include "hnxtest.h"

#include <QProcess>

// The benchmarks run unattended: bad arguments end them with a message, never with a wait.
class TestBench : public QObject
{
    Q_OBJECT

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
        const QString bench = qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../bench/bench_store");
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
};

HNX_TEST_MAIN(TestBench)
#include "tst_bench.moc"
