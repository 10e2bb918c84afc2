#include "hnxsettingsbackup.h"

#include "hnxdiaryfolder.h"
#include "hnxprompt.h"
#include "hnxsettingsfile.h"
#include "hnxshell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    // The generations are moved and removed through the door of the private data folder.
    const HNXDiaryFolder door = HNXDiaryFolder::made(folder);
    if (!door.isOpen()) {
        HNXPrompt::critical(nullptr, QCoreApplication::translate("HNXDocument", "Fehler"),
                            QCoreApplication::translate("HNXDocument", "Ordner %1 \nzum Speichern der Einstellungen "
                                                                       "konnte nicht angelegt werden!")
                                .arg(folder));
        return false;
    }
    const auto name = [&folder](int generation) { return QFileInfo(generationPath(folder, generation)).fileName(); };
    // Every generation moves one up, the twelfth aside as a thirteenth, before the newest is
    // written; when writing fails (a full disk) they move back, so no backup is lost.
    door.remove(name(13));
    for (int k = 12; k >= 1; --k)
        door.rename(name(k), name(k + 1), true);
    const QString newest = generationPath(folder, 1);
    if (g_mainWindow ? g_mainWindow->saveSettingsFile(newest) : HNXSettingsFile::save(newest)) {
        door.remove(name(13));
        return true;
    }
    door.remove(name(1));
    for (int k = 1; k <= 12; ++k)
        door.rename(name(k + 1), name(k), true);
    HNXPrompt::critical(
        hnxMessageParent(), QCoreApplication::translate("HNXDocument", "Fehler"),
        QCoreApplication::translate("HNXDocument", "Die Einstellungen konnten nicht in %1 gesichert werden.")
            .arg(QDir::toNativeSeparators(newest)));
    return false;
}
