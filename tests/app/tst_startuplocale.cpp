// The program's own start-up on machines whose locale is not German. Each case starts this test
// program again as a child with only the locale variables of such a machine (no German default
// forced as in the other tests); the child runs the real start-up, looks at the window as a user
// would, opens the sample project and writes what it saw into a file. The same child, started
// after a crash whose diary is gone, tells what the start says about that run's working copy.

#include "hnxdiaryowner.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprogramchild.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "spellchecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

namespace
{
const char *const ChildVariable = "HNX_STARTUP_CHILD";
// Set: the child finds the working copy of a crashed run whose diary (at the value) is gone.
const char *const LostDiaryVariable = "HNX_STARTUP_LOST_DIARY";

// What a run that crashed leaves of a diary that is then renamed: its working copy and record.
void leaveCopyOfLostDiary(const QString &diary)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
    QDir().mkpath(HNXDiaryOwner::privateFolderFor(diary));
    QFile copy(HNXDiaryOwner::workingCopyFor(diary));
    QFile record(HNXDiaryOwner::privateFolderFor(diary) + QStringLiteral("/origin"));
    if (!copy.open(QIODevice::WriteOnly) || copy.write("ungespeichert") < 0 || !record.open(QIODevice::WriteOnly) ||
        record.write((diary + QStringLiteral("\n0123456789abcdef\n01.02.24 um 09:10 Uhr")).toUtf8()) < 0)
        qFatal("cannot leave the copy of a lost diary");
}

// --- the child ---------------------------------------------------------------------------------

void reportAndQuit(HNXMainWindow *window)
{
    QFile out(qEnvironmentVariable(ChildVariable));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write the child's findings");
    QTextStream s(&out);
    s.setCodec("UTF-8");
    auto put = [&s](const char *key, const QString &value) { s << key << '\t' << value << '\n'; };
    put("language", QString::number(HNXSettingKeys::programLanguage()));
    put("locale", QLocale().name());
    put("date", QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
    put("longDate", QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat));
    put("statusBar", window->statusBar()->currentMessage());
    put("spellChecker", g_spellChecker ? QStringLiteral("yes") : QStringLiteral("no"));
    // One line each in the findings: their line breaks become blanks.
    put("startMessages",
        hnxtest::programMessages().join(QLatin1String(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    hnxtest::programMessages().clear();

    window->openSampleProject();
    HNXDocument *document = currentDocument;
    put("sample",
        document && document->isValid() && document->isSampleProject() ? QStringLiteral("yes") : QStringLiteral("no"));
    put("title", window->windowTitle());
    put("sampleMessages", hnxtest::programMessages().join(QLatin1String(" | ")));
    out.close();
    window->close();
}

// --- the test ----------------------------------------------------------------------------------

struct Findings {
    QMap<QString, QString> values;
    QString output; // what the program printed
    bool finished = false;
};

// Makes the locale in a private folder for the child (LOCPATH); empty when it cannot be made.
QString makeLocale(const QString &folder, const QString &name, const QString &source)
{
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), source, QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), folder + QLatin1Char('/') + name});
    if (!localedef.waitForFinished(120000) || localedef.exitStatus() != QProcess::NormalExit ||
        !QFileInfo(folder + QLatin1Char('/') + name).isDir())
        return QString();
    return folder;
}
} // namespace

class TestStartupLocale : public QObject
{
    Q_OBJECT

private:
    Findings startProgram(const QString &lang, const QString &locpath, const QString &lostDiary = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!lostDiary.isEmpty())
            env.insert(QString::fromLatin1(LostDiaryVariable), lostDiary);
        for (const QString &key : env.keys())
            if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANGUAGE") ||
                key == QLatin1String("LOCPATH") || key.startsWith(QLatin1String("QT_LOGGING")))
                env.remove(key);
        env.insert("LANG", lang);
        if (!locpath.isEmpty())
            env.insert("LOCPATH", locpath);
        const hnxtest::ChildRun run = hnxtest::runChild(ChildVariable, env, 60000);
        Findings f;
        f.finished = run.finished;
        f.output = run.output;
        for (const QString &line : run.lines)
            f.values.insert(line.section('\t', 0, 0), line.section('\t', 1));
        return f;
    }

private slots:
    // A locale the program has no language for starts it in German with German formats, without
    // a dictionary message; the sample project opens. An English system gets the program's
    // English with its dictionary and the sample under its English name.
    void startsOnANonGermanMachine_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("generate"); // locale source to make privately, empty: none needed
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("sampleTitle");
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "" << 42 << "de_DE"
                                 << "14.12.26"
                                 << "Musterprojekt.mf2 - Merkfolio";
        QTest::newRow("C") << "C"
                           << "" << 42 << "de_DE"
                           << "14.12.26"
                           << "Musterprojekt.mf2 - Merkfolio";
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                     << "en_US" << 31 << "en_GB"
                                     << "14/12/2026"
                                     << "Sampleproject.mf2 - Merkfolio";
    }
    void startsOnANonGermanMachine()
    {
        QFETCH(QString, lang);
        QFETCH(QString, generate);
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, sampleTitle);
        QTemporaryDir locales;
        QString locpath;
        if (!generate.isEmpty()) {
            locpath = makeLocale(locales.path(), lang, generate);
            QVERIFY2(!locpath.isEmpty(), qPrintable(QStringLiteral("the locale %1 cannot be made here (localedef "
                                                                   "and the locales package are needed)")
                                                        .arg(lang)));
        }
        const Findings f = startProgram(lang, locpath);
        QVERIFY2(f.finished, qPrintable(f.output));
        QVERIFY2(!f.values.isEmpty(), qPrintable(f.output));
        QCOMPARE(f.values.value("language").toInt(), language);
        QCOMPARE(f.values.value("locale"), locale);
        QCOMPARE(f.values.value("date"), date);
        if (language == 42) {
            QCOMPARE(f.values.value("longDate"), QString::fromUtf8("Montag, 14. Dezember 2026"));
            // the clock in the status bar as the user sees it: day.month.year
            QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")
                         .match(f.values.value("statusBar"))
                         .hasMatch(),
                     qPrintable(f.values.value("statusBar")));
        }
        QCOMPARE(f.values.value("spellChecker"), QStringLiteral("yes"));
        QCOMPARE(f.values.value("startMessages"), QString());
        QCOMPARE(f.values.value("sample"), QStringLiteral("yes"));
        QCOMPARE(f.values.value("title"), sampleTitle);
        QCOMPARE(f.values.value("sampleMessages"), QString());
        // diagnostics stay quiet unless asked for
        for (const char *line : {"Encoding set to", "User dictionary not set", "Updating Gui"})
            QVERIFY2(!f.output.contains(QLatin1String(line)), qPrintable(f.output));
    }

    // The program's start names the working copy of a crashed run whose diary is no longer where
    // it was, and where it is kept now.
    void startNamesCopiesOfLostDiaries()
    {
        const QString lost = QDir::tempPath() + QStringLiteral("/merkfolio-nicht-mehr-da/Bau.mf2");
        QVERIFY(!QFileInfo::exists(QFileInfo(lost).absolutePath()));
        const Findings f = startProgram(QStringLiteral("C.UTF-8"), QString(), lost);
        QVERIFY2(f.finished, qPrintable(f.output));
        const QString told = f.values.value("startMessages");
        QVERIFY2(told.startsWith(QStringLiteral("Arbeitskopien früherer Sitzungen: ")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("gehört zur Datei ") + lost + QLatin1Char(' ')), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("/kept/Bau.Arbeitskopie-einer-frueheren-Sitzung-")), qPrintable(told));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        if (qEnvironmentVariableIsSet(LostDiaryVariable))
            leaveCopyOfLostDiary(qEnvironmentVariable(LostDiaryVariable));
        return hnxtest::runProgram(argv[0], reportAndQuit);
    }
    hnxtest::prepareEnvironment();
    QApplication app(argc, argv);
    TestStartupLocale tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_startuplocale.moc"
