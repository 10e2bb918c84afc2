/*
 * Builds, writes and reads the note that tells a second user who has a diary open. write() puts
 * down four lines in a fixed order, and inUseText() takes what read() returns by position into the
 * refusal message, so a change to the order has to be made in both.
 */
#include "hnxlockfile.h"

#include "hnxpaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>

QString HNXLockFile::pathFor(const QString &diaryPath)
{
    const QString name = QFileInfo(diaryPath).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return diaryPath + QStringLiteral("udf");
    // Only the file name is searched, so a dot in a folder name does not count. For "a.b/Plan.abc"
    // the name has 8 characters with the dot at 4, so 3 are cut and "a.b/Plan.udf" results.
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

bool HNXLockFile::write(const QString &lockPath)
{
    QSaveFile file(lockPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << userLine() << '\n'
        << computerLine() << '\n'
        << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) << '\n'
        << QTime::currentTime().toString(QStringLiteral("hh:mm")) << '\n';
    // The stream buffers its text, so it has to be flushed before the status is checked and
    // commit() replaces the old file.
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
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
    // Whatever a readable lock file names is shown; the lines it lacks stay empty.
    if (read(lockPath, &lines)) {
        // The message reads positions 0 to 3, which must exist even for a shorter file.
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
