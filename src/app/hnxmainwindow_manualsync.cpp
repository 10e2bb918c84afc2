// The manual synchronisation with the mobile app: the list of diaries carried by hand, the
// export commands of the menu "Manuell" and the reminder to export the master data again.

#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxsettingkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

// Replaces the list in memory with the stored one. Clearing first keeps a second call from
// doubling the entries, and a missing array reads as size 0, which leaves the list empty.
void HNXMainWindow::readManualSynchList()
{
    manualSynchFiles.clear();
    QSettings settings;
    settings.beginGroup(QLatin1String(HNXSettingKeys::manualSynchGroup));
    const int count = settings.beginReadArray(QLatin1String(HNXSettingKeys::syncFilesArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        manualSynchFiles << settings.value(QLatin1String(HNXSettingKeys::syncFilePathKey)).toString();
    }
    // The array has to be ended before the group, in the reverse order of opening.
    settings.endArray();
    settings.endGroup();
}

// Stores the whole list anew; addToManualSynchList() and removeFromManualSynchList() call it after
// changing the list in memory.
void HNXMainWindow::writeManualSynchList()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(HNXSettingKeys::manualSynchGroup));
    // Writing an array overwrites just the indexes it uses. If three paths shrink to one, the
    // entries of the second and third would stay in the settings without this removal.
    settings.remove(QLatin1String(HNXSettingKeys::syncFilesArray));
    settings.beginWriteArray(QLatin1String(HNXSettingKeys::syncFilesArray), manualSynchFiles.size());
    for (int i = 0; i < manualSynchFiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(HNXSettingKeys::syncFilePathKey), manualSynchFiles[i]);
    }
    settings.endArray();
    settings.endGroup();
}

// Compares absolute paths as text, so a relative path finds its entry, but a symbolic link to a
// listed file counts as a different file. An empty path is answered with false.
bool HNXMainWindow::isInManualSynchList(const QString &path) const
{
    return !path.isEmpty() && manualSynchFiles.contains(QFileInfo(path).absoluteFilePath());
}

// Returns true when the diary is in the list at the end, also if it was there before. If the user
// declines or the Dropbox synchronisation can't be switched off, it returns false and neither the
// manual list nor its settings are changed here.
bool HNXMainWindow::addToManualSynchList(const QString &pathGiven)
{
    const QString path = QFileInfo(pathGiven).absoluteFilePath();
    if (isInManualSynchList(path))
        return true;
    // A diary goes to the app one way only: the Dropbox synchronisation is switched off first.
    if (isInSyncFileList(path)) {
        const QMessageBox::StandardButton answer = HNXPrompt::question(
            this, tr("manuelle Synchronisation"),
            tr("Für die Datei\n%1\nist die Dropbox Synchronisation eingeschaltet.\n\nWenn Sie die Datei manuell "
               "synchronisieren, wird die Dropbox Synchronisation ausgeschaltet. Sie können nach der manuellen "
               "Synchronisation die Datei wieder zur Dropbox-Synchronisation anmelden.\n\nDropbox Synchronisation "
               "jetzt ausschalten und die Datei manuell synchronisieren?")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        // The switch works on the open diary; another registered diary just leaves the Dropbox list.
        if (QFileInfo(document->filepath()).absoluteFilePath() == path) {
            if (!disableDropboxSync(false))
                return false;
        } else {
            removeFromSyncFileList(path);
        }
        ui.actionStartDropboxSync->setEnabled(true);
        ui.actionStopDropboxSync->setEnabled(false);
    }
    if (!manualSynchFiles.contains(path))
        manualSynchFiles << path;
    // The settings are written at once, so the entry doesn't depend on an orderly end of the
    // program.
    writeManualSynchList();
    updateSyncFilesMenu();
    return true;
}

// Takes any form of the path, as the lookup does. An unknown path leaves the list as it is, though
// the settings and the menu are still refreshed.
void HNXMainWindow::removeFromManualSynchList(const QString &path)
{
    manualSynchFiles.removeAll(QFileInfo(path).absoluteFilePath());
    writeManualSynchList();
    updateSyncFilesMenu();
}

// Looks for the bare file name without its folder. If /a/site.db and /b/site.db are both listed,
// "site.db" gives the one that comes first in the list; no match gives a null string.
QString HNXMainWindow::findManualSynchFileNamed(const QString &fileName) const
{
    for (const QString &path : manualSynchFiles)
        if (QFileInfo(path).fileName() == fileName)
            return path;
    return QString();
}

// The same search over the Dropbox list, with the first match winning here too.
QString HNXMainWindow::findSyncFileNamed(const QString &fileName) const
{
    for (const QString &path : syncFilePaths())
        if (QFileInfo(path).fileName() == fileName)
            return path;
    return QString();
}

// Asks for an export and carries it out. If both flags are set, the text about finished reports is
// used; with neither, the general text about changed master data.
void HNXMainWindow::showManualSynchReminder(bool companyOrderChanged, bool reportsFinished)
{
    QString text;
    if (reportsFinished)
        text = tr("Es wurden Berichte abgeschlossen.\nDa das Abschließen von Berichten interne Änderungen an den "
                  "Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen "
                  "Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    else if (companyOrderChanged)
        text = tr("Die Reihenfolge der Firmen in der Firmenliste wurde geändert.\nWenn Sie diese Änderung für die "
                  "mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den "
                  "mobilen Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    else
        text = tr("Die Stammdaten des Dokuments wurden geändert.\nWenn diese Änderung auf die mobilen Geräte "
                  "übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte "
                  "importieren.\n\nStammdaten jetzt exportieren?\n");
    HNXMessageRequest box;
    box.kind = HNXMessageRequest::Custom;
    box.parent = this;
    box.icon = QMessageBox::Information;
    box.title = tr("Synchronisation");
    box.text = text;
    // The position of a button is the choice tested below: 0 is e-mail, 1 the SD card, 2 USB.
    // Reordering the texts means changing those tests too.
    const QStringList buttons{tr("Email"), tr("SD-Karte"), tr("USB"), tr("Abbrechen")};
    box.customButtons = buttons;
    box.defaultCustomButton = 0;
    // With four buttons this is index 3, the cancel button, for which no export branch exists.
    box.escapeCustomButton = buttons.size() - 1;
    box.checkBoxText = tr("manuelle Synchronisation für dieses Dokument ausschalten");
    bool switchOff = false;
    box.checkBoxChecked = &switchOff;
    const int choice = HNXPrompt::message(box);

    const QString path = document->filepath();
    bool exported = false;
    {
        HNXReportSynchronisation sync(document);
        if (choice == 0)
            exported = sync.sendMasterDataMail(path);
        else if (choice == 1)
            exported = sync.exportMasterDataToSdCard();
        else if (choice == 2)
            exported = sync.exportMasterDataToUsb();
    }
    // The check box counts with whichever button was pressed, so cancelling can also take the
    // diary off the manual list.
    if (switchOff)
        removeFromManualSynchList(path);
    // The markers stay until the app has the new master data, so the next save reminds again.
    if (exported)
        document->resetMasterDataChanged();
}

// Shows at most one reminder, and only for an open diary in the manual list. Edited master data
// outranks the rest: with companies edited and reports locked, the general text appears. Locked
// reports in turn outrank a changed company order.
void HNXMainWindow::showManualSynchReminderIfDue()
{
    if (!document->isValid() || !isInManualSynchList(document->filepath()))
        return;
    const HNXDocument::MasterDataChanged &changed = document->masterDataChanged;
    const bool masterData = changed.addressesImported || changed.companiesEdited || changed.projectDataEdited;
    if (changed.reportsLocked && !masterData)
        showManualSynchReminder(false, true);
    else if (changed.companyOrderChanged && !masterData)
        showManualSynchReminder(true, false);
    else if (masterData)
        showManualSynchReminder(false, false);
}

// The device number is 0 for the SD card and 1 for USB, in the document and the master data
// exports alike.
void HNXMainWindow::on_actionExportDatabaseBySdCard_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportDocumentToDevice(0);
}

void HNXMainWindow::on_actionExportDatabaseByUSB_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportDocumentToDevice(1);
}

void HNXMainWindow::on_actionExportMasterDataBySdCard_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportMasterDataToDevice(0);
}

void HNXMainWindow::on_actionExportMasterDataByUSB_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportMasterDataToDevice(1);
}

// The mail exports have methods of their own and take no device number.
void HNXMainWindow::on_actionExportDatabaseByEmail_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportDocumentByMail();
}

void HNXMainWindow::on_actionExportMasterDataByEmail_triggered()
{
    HNXReportSynchronisation sync(document);
    sync.exportMasterDataByMail();
}
