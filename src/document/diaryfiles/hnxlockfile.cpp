#include "hnxlockfile.h"

#include "hnxpaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <QTime>

QString HNXLockFile::pathFor(const QString &diaryPath)
{
    const QString name = QFileInfo(diaryPath).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return diaryPath + QStringLiteral("udf");
    return diaryPath.left(diaryPath.length() - (name.length() - dot - 1)) + QStringLiteral("udf");
}

QString HNXLockFile::userLine()
{
    const QString user = HNXPaths::userName();
    return user.isEmpty() ? QCoreApplication::translate("HNXDocument", "unbekannt") : user;
}

QString HNXLockFile::computerLine()
{
    const QString computer = HNXPaths::computerName();
    return computer.isEmpty() ? QCoreApplication::translate("HNXDocument", "unbekannt") : computer;
}

QByteArray HNXLockFile::content()
{
    return (userLine() + QLatin1Char('\n') + computerLine() + QLatin1Char('\n') +
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char('\n') +
            QTime::currentTime().toString(QStringLiteral("hh:mm")) + QLatin1Char('\n'))
        .toUtf8();
}

bool HNXLockFile::read(const QString &lockPath, QStringList *lines)
{
    lines->clear();
    QFile file(lockPath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (lines->size() < 4 && !in.atEnd())
        *lines << in.readLine();
    return true;
}

QString HNXLockFile::inUseText(const QString &lockPath)
{
    QStringList lines;
    const bool readable = read(lockPath, &lines);
    return inUseText(lines, readable);
}

QString HNXLockFile::inUseText(QStringList lines, bool readable)
{
    // Whatever a readable lock file names is shown; the lines it lacks stay empty.
    if (readable) {
        while (lines.size() < 4)
            lines << QString();
        return QCoreApplication::translate("HNXDocument", "Die Datei konnte nicht geöffnet werden, da sie in "
                                                          "Bearbeitung ist von\nUser: %1\nComputer: %2\nseit dem %3 %4 "
                                                          "Uhr.")
            .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3));
    }
    return QCoreApplication::translate("HNXDocument",
                                       "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.");
}
