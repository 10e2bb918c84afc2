#include "hnxsettingsbackup.h"

#include "hnxprompt.h"
#include "hnxsettingsfile.h"
#include "hnxshell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString HNXSettingsBackup::generationPath(const QString &folder, int generation)
{
    const QString base = QDir(folder).absoluteFilePath(QStringLiteral("MFO-Settings"));
    return (generation < 10 ? QStringLiteral("%1.0%2") : QStringLiteral("%1.%2")).arg(base).arg(generation) +
           QStringLiteral(".sxf");
}

bool HNXSettingsBackup::write()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QDir().mkpath(folder)) {
        HNXPrompt::critical(nullptr, QCoreApplication::translate("HNXDocument", "Fehler"),
                            QCoreApplication::translate("HNXDocument", "Ordner %1 \nzum Speichern der Einstellungen "
                                                                       "konnte nicht angelegt werden!")
                                .arg(folder));
        return false;
    }
    // Every generation moves one up, the twelfth aside as a thirteenth, before the newest is
    // written; when writing fails (a full disk) they move back, so no backup is lost.
    QFile::remove(generationPath(folder, 13));
    for (int k = 12; k >= 1; --k)
        QFile::rename(generationPath(folder, k), generationPath(folder, k + 1));
    const QString newest = generationPath(folder, 1);
    if (g_mainWindow ? g_mainWindow->saveSettingsFile(newest) : HNXSettingsFile::save(newest)) {
        QFile::remove(generationPath(folder, 13));
        return true;
    }
    QFile::remove(newest);
    for (int k = 1; k <= 12; ++k)
        QFile::rename(generationPath(folder, k + 1), generationPath(folder, k));
    HNXPrompt::critical(
        hnxMessageParent(), QCoreApplication::translate("HNXDocument", "Fehler"),
        QCoreApplication::translate("HNXDocument", "Die Einstellungen konnten nicht in %1 gesichert werden.")
            .arg(QDir::toNativeSeparators(newest)));
    return false;
}
