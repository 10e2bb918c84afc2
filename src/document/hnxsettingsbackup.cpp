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
    // The new file is written beside the generations first: when that fails (a full disk) the
    // existing backups keep their numbers and none is lost.
    const QString fresh = generationPath(folder, 0);
    const bool written = g_mainWindow ? g_mainWindow->saveSettingsFile(fresh) : HNXSettingsFile::save(fresh);
    if (!written) {
        QFile::remove(fresh);
        HNXPrompt::critical(
            hnxMessageParent(), QCoreApplication::translate("HNXDocument", "Fehler"),
            QCoreApplication::translate("HNXDocument", "Die Einstellungen konnten nicht in %1 gesichert werden.")
                .arg(QDir::toNativeSeparators(generationPath(folder, 1))));
        return false;
    }
    QFile::remove(generationPath(folder, 12));
    for (int k = 11; k >= 1; --k)
        QFile::rename(generationPath(folder, k), generationPath(folder, k + 1));
    return QFile::rename(fresh, generationPath(folder, 1));
}
