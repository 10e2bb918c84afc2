#include "ownnamespace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace
{
const char *const insideVariable = "HNX_OWN_MOUNT_NAMESPACE";

// Runs mount (or umount) and returns its complaint, empty on success.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(20000))
        return QStringLiteral("%1 %2 did not finish").arg(program, arguments.join(QLatin1Char(' ')));
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 %2: %3")
            .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()).trimmed());
    return QString();
}
} // namespace

bool hnxtest::inOwnMountNamespace()
{
    if (qEnvironmentVariableIsSet(insideVariable))
        return true;
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is root of its own user namespace (mapped to whoever runs the test) with its own
    // mounts, which no other process sees.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                 QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("--"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("-maxwarnings"), QStringLiteral("0"), name});
    const bool finished = child.waitForFinished(180000);
    if (!finished)
        child.kill();
    child.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    // The child runs exactly this case: it must have passed it, neither failed nor skipped.
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains(QStringLiteral("PASS   : ")) && !output.contains(QStringLiteral("SKIP   : "));
    if (!passed)
        QTest::qFail(qPrintable(QStringLiteral("the case in its own user and mount namespace %1:\n%2")
                                    .arg(finished ? QStringLiteral("failed") : QStringLiteral("did not finish"),
                                         output)),
                     __FILE__, __LINE__);
    return false;
}

TestMount::TestMount(Kind kind, const QString &path, const QString &size) : m_path(path)
{
    if (!qEnvironmentVariableIsSet(insideVariable)) {
        m_error = QStringLiteral("a test mount needs the case's own namespace (hnxtest::inOwnMountNamespace)");
        return;
    }
    const QString mount = QStringLiteral("mount");
    if (kind == SmallDisk) {
        m_error = run(mount, {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              QStringLiteral("size=") + size, QStringLiteral("tmpfs"), path});
        m_mounts = m_error.isEmpty() ? 1 : 0;
        return;
    }
    // A bind mount of the path onto itself, made read-only; being a mount point, it cannot be
    // deleted or renamed either.
    m_error = run(mount, {QStringLiteral("--bind"), path, path});
    if (!m_error.isEmpty())
        return;
    m_mounts = 1;
    m_error = run(mount, {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path});
}

TestMount::~TestMount()
{
    for (; m_mounts > 0; --m_mounts)
        run(QStringLiteral("umount"), {m_path});
}
