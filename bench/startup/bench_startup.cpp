// Start-up to the main window in English and in Spanish against German, the program's source
// language, which installs no translation of its own: the translators must not slow the start.
// Each start is a fresh process (this program as a child, with a private home) that runs the real
// start-up and reports when its event loop first runs with the window shown. Prints the time the
// translators take to install, the time the language's dictionary takes to load (a part of the
// start that differs by language), the median start-up times and, last, the ratios.
//
//   bench_startup [starts per language (7)]

#include "benchkit.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxstartup.h"
#include "spellchecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{
const char *const ChildVariable = "HNX_BENCH_STARTUP_LANGUAGE";

QElapsedTimer &sinceStart()
{
    static QElapsedTimer timer;
    return timer;
}

void reportWhenShown()
{
    const auto *window = dynamic_cast<QWidget *>(g_mainWindow);
    if (!window || !window->isVisible()) {
        QTimer::singleShot(0, reportWhenShown);
        return;
    }
    std::printf("%lld\n", static_cast<long long>(sinceStart().nsecsElapsed() / 1000));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

int runChild(char *program)
{
    sinceStart().start();
    QSettings(QStringLiteral("Velquist - Software"), QStringLiteral("Merkfolio"))
        .setValue(QStringLiteral("language"), qEnvironmentVariableIntValue(ChildVariable));
    // Nothing is asked: a message at start would be a failure of the start itself.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        std::fprintf(stderr, "message at start: %s\n", qPrintable(r.text));
        return int(QMessageBox::Ok);
    });
    qAddPreRoutine([] { QTimer::singleShot(0, reportWhenShown); });
    int argc = 1;
    char *argv[] = {program, nullptr};
    return HNXStartup::run(argc, argv);
}

// Microseconds from the child's main() to its shown window; negative when the start failed.
double startOnce(const QString &program, int language)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(ChildVariable), QString::number(language));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, QStringList());
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double micros = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? micros : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(argv[0]);
    const int starts = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString program = QString::fromLocal8Bit(argv[0]);
    struct Language {
        const char *name;
        int code;
        QList<double> times;
    };
    Language languages[] = {{"German", 42, {}}, {"English", 31, {}}, {"Spanish", 111, {}}};
    // Interleaved, so that a busy machine slows every language alike; one warm-up start first.
    startOnce(program, 42);
    for (int i = 0; i < starts; ++i) {
        for (Language &l : languages) {
            const double micros = startOnce(program, l.code);
            if (micros < 0) {
                std::fprintf(stderr, "the start in %s failed\n", l.name);
                return 1;
            }
            l.times.push_back(micros);
        }
    }
    // The translators' own share: installing them, in this process, as the start-up does.
    QCoreApplication app(argc, argv);
    for (const Language &l : languages) {
        QList<double> installs;
        for (int i = 0; i < 50; ++i) {
            QLocale::setDefault(HNXStartup::localeForLanguage(l.code));
            QElapsedTimer timer;
            timer.start();
            const auto translators = HNXStartup::installTranslators(l.code);
            installs.push_back(double(timer.nsecsElapsed()) / 1000.0);
        }
        std::printf("installing the translators, %-8s median of 50: %8.3f ms\n", l.name,
                    BenchKit::median(installs) / 1000.0);
    }
    // The start also loads the language's spell-checking dictionary, whose size differs.
    QTemporaryDir userFolder;
    for (const Language &l : languages) {
        QList<double> loads;
        for (int i = 0; i < 3; ++i) {
            const HNXStartup::Dictionary dictionary = HNXStartup::dictionaryFor(l.code, userFolder.path());
            QElapsedTimer timer;
            timer.start();
            SpellChecker checker(dictionary.userDictionary);
            if (!checker.load(dictionary.base))
                BenchKit::fail(QStringLiteral("no dictionary for %1").arg(QLatin1String(l.name)));
            loads.push_back(double(timer.nsecsElapsed()) / 1000.0);
        }
        std::printf("loading the dictionary,     %-8s median of 3:  %8.1f ms\n", l.name,
                    BenchKit::median(loads) / 1000.0);
    }
    const double german = BenchKit::median(languages[0].times);
    for (const Language &l : languages)
        std::printf("start-up to the main window, %-8s median of %d: %8.1f ms\n", l.name, starts,
                    BenchKit::median(l.times) / 1000.0);
    for (int i = 1; i < 3; ++i)
        std::printf("ratio %s / German: %.3f\n", languages[i].name, BenchKit::median(languages[i].times) / german);
    return BenchKit::exitCode();
}
