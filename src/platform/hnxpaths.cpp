/*
 * Derives folders from the program's own location and asks the system for account and host name,
 * with fixed fallbacks for both names.
 */
#include "hnxpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QString HNXPaths::programDir()
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (!dir.isEmpty())
        return dir;
    return QDir::currentPath();
}

QString HNXPaths::besideProgram(const QString &name)
{
    // Resolved as text only, so the target need not exist: "/opt/x/bin" and "Help" give
    // "/opt/x/Help".
    return QDir::cleanPath(programDir() + QStringLiteral("/../") + name);
}

QString HNXPaths::userName()
{
    // The entry lives in static storage that later lookups overwrite, hence the immediate copy.
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    const QByteArray env = qgetenv("USER");
    return env.isEmpty() ? QStringLiteral("unknown") : QString::fromLocal8Bit(env);
}

QString HNXPaths::computerName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}
