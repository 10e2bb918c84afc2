/*
 * Runs the real program in a child process and collects what it reports. runChild() starts the
 * same executable again with the findings path in an environment variable, then reads the child's
 * output and findings. In the child, runProgram() installs the prompt handlers and a timer before
 * start-up, and the timer hands the finished main window to the callback.
 */
#include "hnxprogramchild.h"

#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxstartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace hnxtest
{

QStringList &programMessages()
{
    static QStringList messages;
    return messages;
}

namespace
{
void (*programUp)(HNXMainWindow *) = nullptr;

// Polls every 50 ms until g_mainWindow is an HNXMainWindow, then calls programUp once, as no
// further timer is set.
void waitForWindow()
{
    if (auto *window = dynamic_cast<HNXMainWindow *>(g_mainWindow))
        programUp(window);
    else
        QTimer::singleShot(50, waitForWindow);
}
} // namespace

int runProgram(char *program, void (*whenUp)(HNXMainWindow *window))
{
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        programMessages() << r.title + QStringLiteral(": ") + r.text;
        if (r.kind == HNXMessageRequest::Custom)
            return r.defaultCustomButton;
        return int(r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok);
    });
    HNXPrompt::setFileHandler([](const HNXFileRequest &) { return QStringList(); });
    programUp = whenUp;
    // Runs once the application object exists, before the window comes up.
    qAddPreRoutine([] { QTimer::singleShot(200, waitForWindow); });
    int argc = 1;
    char *argv[] = {program, nullptr};
    return HNXStartup::run(argc, argv);
}

ChildRun runChild(const char *findingsVariable, QProcessEnvironment environment, int timeout)
{
    // Removed on return, so the findings must be read before that.
    QTemporaryDir home;
    const QString findings = home.filePath(QStringLiteral("findings.txt"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    // A cache folder passed in from elsewhere survives the run, unlike the one in home, so several
    // runs can share it.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), environment.value(QString::fromLatin1(ChildCacheVariable),
                                                                           home.filePath(QStringLiteral(".cache"))));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(findingsVariable), findings);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    ChildRun run;
    run.finished = child.waitForFinished(timeout);
    // A child killed after the timeout may still have left output and findings, which are read all
    // the same.
    if (!run.finished)
        child.kill();
    run.output = QString::fromLocal8Bit(child.readAll());
    QFile file(findings);
    if (file.open(QIODevice::ReadOnly))
        run.lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

} // namespace hnxtest
