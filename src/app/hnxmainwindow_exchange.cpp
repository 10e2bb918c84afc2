// The import of the mobile app's exchange files: the file is checked, the diary it belongs to is
// found (the open one, a registered one, one the user points to, or a new one), registered for the
// manual synchronisation and the reports are imported.

#include "hnxmainwindow.h"
#include "hnxpaths.h"

#include "hnxdocument.h"
#include "hnxexchangefile.h"
#include "hnxfiledialogs.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The diary name an exchange file carries; empty when it is no valid exchange file. openError
// gets the driver's text when the file does not open as a database.
QString diaryNameOf(const QString &path, QString *openError)
{
    if (!QFileInfo(path).isFile()) {
        *openError = HNXMainWindow::tr("Datei fehlt");
        return QString();
    }
    return HNXExchangeFile::diaryNameOf(path, openError);
}
} // namespace

void HNXMainWindow::importReportExchangeFile(const QString &chosenPath)
{
    QString path = chosenPath;
    if (path.isEmpty())
        path = getOpenFileNameRemembered(this, tr("Austausch-Datei wählen"), QString(), tr("Austauschdatei (*.mfx)"),
                                         nullptr, QFileDialog::Options(), FileDialogPurpose::ReportExchangeFilePath);
    if (path.isEmpty())
        return;

    QString openError;
    const QString name = diaryNameOf(path, &openError);
    if (!openError.isEmpty()) {
        HNXPrompt::warning(this, tr("Datenbankfehler"),
                           tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(native(path), openError));
        return;
    }
    // The name becomes a file name in a folder the user picks: a path or ".." is no diary name.
    if (!HNXReportSynchronisation::isPlainDiaryName(name)) {
        HNXPrompt::warning(this, tr("Synchronisationsfehler"),
                           tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                               .arg(native(path)));
        return;
    }

    const bool openDiary =
        document->isValid() && !document->isNew() && QFileInfo(document->filepath()).fileName() == name;
    if (!openDiary && !openDiaryOfExchangeFile(name))
        return;
    // A file the Dropbox pass stopped for the time its reading took waits in the Dropbox folder
    // for this command; importing it by hand leaves the Dropbox synchronisation as it is.
    const bool stoppedDropboxFile =
        isInSyncFileList(document->filepath()) && HNXReportSynchronisation::wasStopped(path);
    if (!stoppedDropboxFile && !addToManualSynchList(document->filepath()))
        return;
    ui.widgetEntry->actionAskForSubmit();
    bool masterDataPending = false;
    int result = 0;
    {
        HNXReportSynchronisation sync(document);
        result = sync.importExchangeFile(path, &masterDataPending);
    }
    updateWindowTitle();
    ui.widgetEntry->actionToFirst();
    ui.widgetEntry->updateGui();
    if (result == 1 && masterDataPending)
        showManualSynchReminder(false, false);
}

bool HNXMainWindow::openDiaryOfExchangeFile(const QString &diaryName)
{
    QString registered = findSyncFileNamed(diaryName);
    const QString manual = findManualSynchFileNamed(diaryName);
    if (!manual.isEmpty())
        registered = manual;
    if (!registered.isEmpty())
        return openRegisteredDiary(registered);

    const int choice = HNXPrompt::custom(
        this, QMessageBox::Information, tr("Manuelle Synchronisation"),
        tr("Gehört dieser Import zu einem auf diesem Computer vorhandenen Merkfolio?\nOder möchten Sie ein mit der "
           "App erstelltes Merkfolio erstmals importieren?"),
        {tr("Vorhandenes Merkfolio auswählen"), tr("Neues Merkfolio von App importieren")}, 0, -1);
    if (choice == 0)
        return chooseDiaryOfExchangeFile(diaryName);
    if (choice == 1 && createDiaryForExchangeFile(diaryName, tr("Manuelle Synchronisation"))) {
        g_documentModified = true;
        return true;
    }
    return false;
}

bool HNXMainWindow::openRegisteredDiary(const QString &path)
{
    if (!document->isNew() || g_documentModified) {
        const int choice = HNXPrompt::custom(
            this, QMessageBox::Information, tr("Manuelle Synchronisation"),
            tr("Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.\nSoll die Merkfolio-Datei jetzt geöffnet "
               "werden, um die Austauschdatei zu importieren?")
                .arg(native(path)),
            {tr("Datei öffnen"), tr("Abbrechen")}, 0, 1);
        if (choice != 0 || saveDocument(false, false) != 0)
            return false;
    }
    return switchToDiary(path);
}

bool HNXMainWindow::switchToDiary(const QString &path)
{
    if (!closeDocument(false))
        return false;
    bool showError = true;
    if (document->open(path, &showError))
        return true;
    if (showError)
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
    // As after a failed File-Open, the user goes on with an untitled diary.
    newDocument();
    return false;
}

bool HNXMainWindow::chooseDiaryOfExchangeFile(const QString &diaryName)
{
    QString chosen;
    for (;;) {
        chosen = getOpenFileNameRemembered(this, tr("Merkfolio-Datei wählen"), QString(), tr("Merkfolio (*.mf2)"),
                                           nullptr, QFileDialog::Options(), FileDialogPurpose::DBOpenPath);
        if (chosen.isEmpty())
            return false;
        if (QFileInfo(chosen).fileName() == diaryName)
            break;
        if (HNXPrompt::information(
                this, tr("Manuelle Synchronisation"),
                tr("Sie müssen eine Datei mit dem Namen %1 auswählen.\nDatei erneut auswählen?\n").arg(diaryName),
                QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
    }
    if (g_documentModified && saveDocument(false, false) != 0)
        return false;
    return switchToDiary(chosen);
}

bool HNXMainWindow::createDiaryForExchangeFile(const QString &diaryName, const QString &title)
{
    if (!(document->isValid() && document->isNew() && !g_documentModified) && !newDocument())
        return false;
    HNXPrompt::information(this, title,
                           tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen."));
    auto chooseFolder = [this, &title] {
        return getExistingDirectoryRemembered(this, title, QFileDialog::ShowDirsOnly, FileDialogPurpose::DBSavePath);
    };
    QString folder = chooseFolder();
    if (folder.isEmpty())
        return false;
    QString target = native(folder + QLatin1Char('/') + diaryName);
    while (QFileInfo::exists(target)) {
        const int choice =
            HNXPrompt::custom(this, QMessageBox::Warning, tr("Manuelle Synchronisation"),
                              tr("Die Datei %1 existiert bereits in dem gewählten Ordner.\n").arg(diaryName),
                              {tr("Datei ersetzen"), tr("Anderen Ordner wählen"), tr("Abbrechen")}, 0, 2);
        if (choice == 0)
            break;
        if (choice != 1)
            return false;
        folder = chooseFolder();
        if (folder.isEmpty())
            return false;
        target = native(folder + QLatin1Char('/') + diaryName);
    }

    const int saved = document->save(target);
    if (saved != 0) {
        if (saved == 2)
            HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Merkfolios ist ein Fehler aufgetreten!"));
        if (document->isValid())
            document->close();
        document->create();
        return false;
    }
    // The app's reports and persons come with the import: the new diary's own defaults go. The
    // editor lets go of the report first, so that nothing of it is written back over an imported one.
    ui.widgetEntry->actionRevert();
    ui.widgetEntry->actionToInvalid();
    document->removeEntry(0);
    if (HNXSqlTableModel *persons = document->modelCompany1()) {
        persons->removeRows(0, persons->rowCount());
        persons->submitAllLogged();
    }
    return true;
}

void HNXMainWindow::importReportExchangeFiles(const QStringList &paths)
{
    if (!document->isValid() || paths.isEmpty())
        return;
    bool masterDataChanged = false;
    int imported = 0;
    {
        HNXReportSynchronisation sync(document);
        imported = sync.importExchangeFiles(QString(), paths, &masterDataChanged);
    }
    if (imported > 0)
        g_documentModified = true;
    updateWindowTitle();
    ui.widgetEntry->actionToFirst();
    ui.widgetEntry->updateGui();
}

void HNXMainWindow::importReportExchangeFolder(const QString &folder)
{
    if (!document->isValid())
        return;
    QStringList files;
    {
        HNXReportSynchronisation sync(document);
        files = sync.pendingExchangeFiles(folder);
        if (files.isEmpty())
            sync.tellStoppedExchangeFiles(folder);
    }
    importReportExchangeFiles(files);
}

void HNXMainWindow::on_actionExchangeReport_triggered()
{
    importReportExchangeFile(QString());
}

void HNXMainWindow::on_actionExchangeReport_2_triggered()
{
    importReportExchangeFile(QString());
}
