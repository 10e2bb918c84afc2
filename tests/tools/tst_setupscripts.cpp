#include "hnxtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Stands in for the package manager and the build: apt-get notes each call and, for its first
// calls, answers as apt-get does while another installation holds its lock (or another error).
const char *const FakeAptGet = R"(#!/bin/sh
echo "$*" >> "$FAKE_DIR/calls"
n=$(( $(cat "$FAKE_DIR/count" 2>/dev/null || echo 0) + 1 ))
echo $n > "$FAKE_DIR/count"
if [ "$n" -le "$FAKE_FAILING_CALLS" ]; then
    echo "$FAKE_ERROR" >&2
    exit 100
fi
exit 0
)";
} // namespace

// The set-up that installs the packages the program needs waits for another installation that
// holds the package manager's lock, says that it waits, and where the lock stays held, gives up
// with words that say what to do; the start and the test run stop with it.
class TestSetupScripts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes an executable file into the fake programs' folder.
    void program(const QString &name, const QByteArray &text)
    {
        QFile file(m_dir.filePath(QStringLiteral("bin/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
        program(QStringLiteral("apt-get"), FakeAptGet);
        // Every package is missing; the build does nothing; sudo runs the command as it is.
        program(QStringLiteral("dpkg-query"), "#!/bin/sh\nexit 1\n");
        program(QStringLiteral("cmake"), "#!/bin/sh\necho cmake >> \"$FAKE_DIR/calls\"\nexit 0\n");
        program(QStringLiteral("sudo"), "#!/bin/sh\nexec \"$@\"\n");
    }

    void waitsForTheLock_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("failingCalls");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("aptCalls");
        const QString held =
            QStringLiteral("E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)");
        const QString waiting = QStringLiteral("waiting for it to finish");
        const QStringList givenUp{waiting, QStringLiteral("still holds the package manager's lock"),
                                  QStringLiteral("run the same command again"), QStringLiteral("HNX_APT_LOCK_WAIT"),
                                  QStringLiteral("apt-get install --no-install-recommends")};
        // The lock freed after two tries: the packages go in and the build follows.
        QTest::newRow("set-up, lock freed") << "setup.sh" << 2 << held << 0 << QStringList{waiting} << 4;
        // Held for longer than the set-up waits (two seconds here): it stops and says what to do.
        for (const char *script : {"setup.sh", "run.sh", "test.sh"})
            QTest::addRow("%s, lock held", script) << script << 1000 << held << 100 << givenUp << -1;
        // Another failure is no reason to wait.
        QTest::newRow("set-up, another error")
            << "setup.sh" << 1 << "E: Unable to locate package qtbase5-dev" << 100 << QStringList() << 1;
    }
    void waitsForTheLock()
    {
        QFETCH(QString, script);
        QFETCH(int, failingCalls);
        QFETCH(QString, error);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        QFETCH(int, aptCalls);
        QFile::remove(m_dir.filePath(QStringLiteral("calls")));
        QFile::remove(m_dir.filePath(QStringLiteral("count")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("bin:")) + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("FAKE_DIR"), m_dir.path());
        env.insert(QStringLiteral("FAKE_FAILING_CALLS"), QString::number(failingCalls));
        env.insert(QStringLiteral("FAKE_ERROR"), error);
        env.insert(QStringLiteral("HNX_APT_LOCK_WAIT"), QStringLiteral("2"));
        env.insert(QStringLiteral("HNX_APT_LOCK_RETRY"), QStringLiteral("0.2"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("bash"),
                  {hnxtest::sourceDir() + QStringLiteral("/tools/") + script, m_dir.filePath(QStringLiteral("build"))});
        QVERIFY(run.waitForFinished(int(hnxtest::hangGuard())));
        const QString output = QString::fromUtf8(run.readAll());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == exitCode, qPrintable(output));
        // As read, whatever the lines it is broken into.
        const QString read = output.simplified();
        for (const QString &words : said)
            QVERIFY2(read.contains(words), qPrintable(words + QStringLiteral(" not in: ") + output.right(1000)));
        if (said.isEmpty())
            QVERIFY2(!output.contains(QStringLiteral("waiting")), qPrintable(output));
        QFile callFile(m_dir.filePath(QStringLiteral("calls")));
        QVERIFY(callFile.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(callFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList aptGet;
        for (const QString &call : calls)
            if (call != QLatin1String("cmake"))
                aptGet << call;
        // Every call gives apt-get the time to wait for the lock itself.
        for (const QString &call : aptGet)
            QVERIFY2(call.startsWith(QStringLiteral("-o DPkg::Lock::Timeout=2 ")), qPrintable(call));
        if (aptCalls >= 0)
            QCOMPARE(aptGet.size(), aptCalls);
        else
            QVERIFY2(aptGet.size() >= 2, qPrintable(calls.join(QLatin1Char('\n'))));
        // The build runs only after the packages are in.
        QCOMPARE(calls.contains(QStringLiteral("cmake")), exitCode == 0);
        if (exitCode == 0)
            QVERIFY(aptGet.last().startsWith(QStringLiteral("-o DPkg::Lock::Timeout=2 install ")));
    }
};

HNX_TEST_MAIN(TestSetupScripts)
#include "tst_setupscripts.moc"
