// The document commands of the main window: new, open, save, save as, close, the recent-files
// entries and the sample project, with their questions and messages.

#include "hnxallentrytablemodel.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxentrydatewidget.h"
#include "hnxfiledialogs.h"
#include "hnxlogging.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxsettingkeys.h"
#include "hnxtempfolder.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// This address is shown as plain text in the message about old files; the one below goes to QUrl
// and therefore needs its scheme.
const char *const HNXMainWindow::MakerWebAddress = "www.velquist.de";
const char *const HNXMainWindow::ConverterDownloadAddress = "https://www.velquist.de/download/mfo-konverter";

namespace
{
// The sample diary is opened from a private copy: its working copy and lock file must not go into
// the installation, which may be read-only, and the shipped file stays as it is.
std::unique_ptr<QTemporaryDir> &sampleCopyFolder()
{
    // Handed out by reference so that openSampleProject() can replace the folder and
    // pathToReopen() can compare with it. Destroying the QTemporaryDir deletes the folder with the
    // copy in it, so it must outlive the open sample diary.
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}
} // namespace

// --- the four operations -------------------------------------------------------------------------

int HNXMainWindow::saveDocument(bool saveAs, bool explicitSave)
{
    // Returns 0 when the caller may go on (saved, discarded, or nothing to save), 1 when the user
    // cancelled or the save was refused, and 2 after an error. With explicitSave false this is the
    // question asked before a diary is closed or replaced.
    if (!document->isValid())
        return 0;
    // Edits the report editor could not write (it has said why) keep the diary unsaved: a save
    // is refused here, and before closing the question is still asked so that they can be
    // discarded.
    const bool submitted = ui.widgetEntry->actionAskForSubmit();
    if (!submitted && explicitSave)
        return 1;
    const QString current = document->filepath();
    bool readOnly = false;
    // A file replaced or moved since it was opened is offered a new name like one only to read,
    // and named for what it is.
    const QString replaced = saveAs ? QString() : document->fileReplacedText();
    const QString replacedText = tr("Die Datei\n%1\nwurde ersetzt oder verschoben, seit sie geöffnet wurde. %2")
                                     .arg(QDir::toNativeSeparators(current), replaced);

    // Save As skips this, as it asks for a name anyway, and so does a diary with an empty path.
    // Otherwise a replaced or write-protected file sets readOnly, which later forces the file
    // dialog instead of writing to the current path.
    if (!saveAs && !current.isEmpty() && (!replaced.isEmpty() || !QFileInfo(current).isWritable())) {
        readOnly = true;
        if (explicitSave) {
            const int choice = HNXPrompt::custom(
                this, QMessageBox::Question, tr("Dokument speichern"),
                replaced.isEmpty()
                    ? tr("Das Dokument kann nicht gespeichert werden, da die Datei\n%1\nschreibgeschützt ist.\n\n"
                         "Möchten Sie die Änderungen in einer neuen Datei speichern?")
                          .arg(QDir::toNativeSeparators(current))
                    : replacedText + QStringLiteral("\n\n") +
                          tr("Möchten Sie die Änderungen in einer neuen Datei speichern?"),
                {tr("Speichern unter"), tr("Abbrechen")}, 0, 1);
            if (choice != 0)
                return 1;
        }
    }

    // An unchanged diary that is merely about to be closed skips the whole block, so no question
    // appears and 0 is returned.
    if (explicitSave || g_documentModified) {
        const int row = currentEntryRow();
        bool save = true;
        if (!explicitSave) {
            QMessageBox::StandardButton answer;
            if (!readOnly) {
                answer = HNXPrompt::question(this, tr("Dokument geändert"),
                                             tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            } else {
                const int choice = HNXPrompt::custom(
                    this, QMessageBox::Question, tr("Dokument geändert"),
                    replaced.isEmpty()
                        ? tr("Das Dokument wurde geändert.\nDie Datei \n%1\nist jedoch schreibgeschützt.\n\nMöchten "
                             "Sie die Änderungen in einer neuen Datei speichern?")
                              .arg(QDir::toNativeSeparators(current))
                        : tr("Das Dokument wurde geändert.") + QLatin1Char('\n') + replacedText +
                              QStringLiteral("\n\n") + tr("Möchten Sie die Änderungen in einer neuen Datei speichern?"),
                    {tr("Speichern unter"), tr("Verwerfen"), tr("Abbrechen")}, 0, 2);
                // The choice is the index of the pressed button: 0 saves under a new name, 1
                // discards, and whatever else comes back counts as Cancel, so an unexpected value
                // loses no changes.
                answer = choice == 0 ? QMessageBox::Save : choice == 1 ? QMessageBox::Discard : QMessageBox::Cancel;
            }
            if (answer == QMessageBox::Cancel)
                return 1;
            // Discard writes no file but still runs to the end of the block, where
            // g_documentModified is cleared; the 0 returned then lets the caller close the diary.
            if (answer == QMessageBox::Discard)
                document->resetMasterDataChanged();
            save = answer == QMessageBox::Save;
            if (save && !submitted)
                return 1;
        }

        bool savedUnderNewName = false;
        if (save) {
            QString target; // empty: the current file
            const bool registered = isInSyncFileList(current);
            bool dropboxStep = false;
            QString dropboxCopy;
            int choice = 0;
            // The target stays empty for an ordinary save. A name is asked for on Save As, for a
            // file that cannot be written, and for an untitled diary; cancelling that dialog
            // returns 1 before anything is saved.
            if (saveAs || readOnly || document->isNew()) {
                target = getSaveFileNameRemembered(this, tr("Datei speichern"), current, tr("Merkfolio (*.mf2)"),
                                                   nullptr, {}, FileDialogPurpose::DBSavePath);
                if (target.isEmpty())
                    return 1;
                // registered describes the old path. Saving a registered a.mf2 as an unregistered
                // b.mf2 warns and later switches the Dropbox actions off; picking a.mf2 again in
                // the dialog is treated like an ordinary save. A different file that is itself
                // registered takes neither branch.
                if (registered && !isInSyncFileList(target)) {
                    HNXPrompt::warning(this, tr("Dropbox Synchronisation"),
                                       tr("Sie speichern eine Datei, für die Dropbox Synchronisation eingeschaltet ist "
                                          "unter einem anderen Namen / Ordner.\nFür diese neue Datei ist Dropbox "
                                          "Synchronisation ausgeschaltet."));
                    savedUnderNewName = true;
                } else if (registered &&
                           QFileInfo(target).absoluteFilePath() == QFileInfo(current).absoluteFilePath()) {
                    dropboxStep = prepareDropboxSave(current, &dropboxCopy, &choice);
                }
            } else if (registered) {
                // Runs before the save and fills dropboxCopy and choice, which finishDropboxSave()
                // needs after it. The returned flag decides whether that second half runs at all.
                dropboxStep = prepareDropboxSave(current, &dropboxCopy, &choice);
            }
            // Taken before the save and used after it. The filter below is case-sensitive and
            // looks at the end of the name: "a.mfx" passes, "a.mfx.bak" does not.
            const QStringList removals = document->filesToRemoveOnSaveList();
            const int result = document->save(target);
            // Leaving here, or by one of the error returns below, skips the reset of
            // g_documentModified, so a changed diary still counts as changed and the question
            // comes again.
            if (result == 1)
                return 1;
            if (result == 2) {
                HNXPrompt::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
                return 2;
            }
            syncCompleterTexts();
            if (dropboxStep) {
                if (finishDropboxSave(current, dropboxCopy, choice) == 2)
                    return 2;
                writeDropboxMasterData();
            }
            // The path is asked from the document again, because current still holds the one from
            // before the save.
            addToRecentFileList(document->filepath());
            HNXReportSynchronisation::warnAboutRemainingFiles(
                removals.filter(QRegularExpression(QStringLiteral("\\.mfx$"))));
        }

        // The draft markers follow the lock state again; the editor shows the report it showed
        // before (once it is the central widget), and every view follows it.
        document->updateDraftMarkers();
        MfEventsController::instance()->post(MfEventType::EntryRowChanged, row);
        document->updateDraftMarkers();
        g_documentModified = false;
        if (savedUnderNewName)
            setDropboxActions(false);
    }
    showManualSynchReminderIfDue();
    return 0;
}

int HNXMainWindow::openDocument(const QString &pathGiven, bool skipRecentList, bool skipSaveFirst)
{
    // Returns 0 when the diary is open, 2 when none was opened, and otherwise the result of the
    // save question. A caller that sets skipSaveFirst takes over the duty to deal with unsaved
    // changes, as the close below does not ask.
    if (!skipSaveFirst) {
        const int r = saveDocument(false, false);
        if (r != 0)
            return r;
    }
    QString path = pathGiven;
    // A null path asks the user for a file; File-Open passes QString() for this. An empty string
    // that is not null would skip the dialog.
    if (path.isNull()) {
        path = getOpenFileNameRemembered(this, tr("Dokument öffnen"), QString(), tr("Merkfolio (*.mf2 *.mfo)"), nullptr,
                                         {}, FileDialogPurpose::DBOpenPath);
        if (path.isEmpty())
            return 2;
    }
    // Checked before the close below, so this function leaves the current diary open when an old
    // file is chosen. Case does not matter: "Plan.MFO" is caught too.
    if (path.endsWith(QLatin1String(".mfo"), Qt::CaseInsensitive)) {
        const QMessageBox::StandardButton answer = HNXPrompt::information(
            this, tr("Dateiformat"),
            tr("Sie haben eine Datei mit einem alten Dateiformat ausgewählt. Wenn Sie die Datei öffnen möchten, muss "
               "diese in das aktuelle Format umgewandelt werden. Sie können dazu ein Konvertierungs-Tool von") +
                QLatin1Char(' ') + QLatin1String(MakerWebAddress) + QLatin1Char(' ') +
                tr("herunterladen. Möchten Sie das Tool jetzt herunterladen?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            HNXDesktop::openUrl(QUrl(QLatin1String(ConverterDownloadAddress)));
        return 2;
    }
    // Passes false because the save question was already dealt with above or waived by the caller.
    if (document->isValid() && !closeDocument(false))
        return 2;

    setDropboxActions(isInSyncFileList(path));
    // Must come before the open; the folder it returns is kept for importPendingDropboxFiles(),
    // which needs the opened diary.
    const QString appFolder = dropboxStepBeforeOpen(path);
    // The document can set this to false during the open to suppress the general error box; the
    // result is 2 either way.
    bool showError = true;
    if (!document->open(path, &showError)) {
        if (showError)
            HNXPrompt::critical(this, tr("Fehler"),
                                tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        return 2;
    }
    syncCompleterTexts();
    const bool imported = importPendingDropboxFiles(appFolder);
    if (!skipRecentList)
        addToRecentFileList(document->filepath());

    showFileSizeNotice(path);
    // Imported reports are written at once; explicitSave is true, so the user is not asked whether
    // to save them.
    if (imported)
        saveDocument(false, true);
    return 0;
}

// True means no diary stands in the way any more, also when none was open. On false the diary was
// kept by the user, could not be saved, or failed to close; the last case is reported here.
// Callers that have already asked about saving pass false.
bool HNXMainWindow::closeDocument(bool saveFirst)
{
    if (!document->isValid())
        return true;
    if (saveFirst && saveDocument(false, false) != 0)
        return false;
    if (document->close())
        return true;
    HNXPrompt::critical(this, tr("Fehler"), tr("Beim Schließen des Dokuments ist ein Fehler aufgetreten!"));
    return false;
}

// The order matters: ask about changes, close the old diary, then create. If the user cancels the
// question, false is returned and the old diary stays open.
bool HNXMainWindow::newDocument()
{
    if (saveDocument(false, false) != 0)
        return false;
    if (document->isValid() && !closeDocument(false))
        return false;
    if (document->create()) {
        setDropboxActions(false);
        syncCompleterTexts();
        return true;
    }
    // Without a private folder the document has said why, in its one box.
    if (HNXTempFolder::process().isValid())
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!"));
    return false;
}

// --- commands ------------------------------------------------------------------------------------

void HNXMainWindow::on_actionFileNew_triggered()
{
    newDocument();
}

void HNXMainWindow::on_actionFileOpen_triggered()
{
    // Just a 2 is answered with an untitled diary, so that the window is not left without one. A 1
    // means the save question was cancelled, and the current diary must stay.
    if (openDocument(QString(), false, false) == 2)
        newDocument();
}

void HNXMainWindow::slot_actionRecentFile_triggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The entry carries its path in the action's data. The path comes from the recent-files list,
    // so it is not added there again.
    if (openDocument(action->data().toString(), true, false) == 2)
        newDocument();
}

void HNXMainWindow::on_actionFileSave_triggered()
{
    // Exchange files the mobile app left for a registered diary come in before it is saved; a
    // missing app folder is told by the save itself.
    const QString path = document->filepath();
    QString appFolder;
    // The tests build on each other: the diary must be registered, dropboxAppFolder() must return
    // 0 and fill appFolder, and that folder must exist. If one fails, the save goes ahead without
    // an import.
    if (isInSyncFileList(path) && dropboxAppFolder(&appFolder) == 0 && QFileInfo(appFolder).isDir())
        importPendingDropboxFiles(appFolder);
    saveDocument(false, true);
}

void HNXMainWindow::on_actionFileSaveAs_triggered()
{
    if (document->isSampleProject()) {
        HNXPrompt::warning(this, tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return;
    }
    saveDocument(true, true);
}

void HNXMainWindow::openFileNamedAtStart(const QString &path, bool exchangeImport)
{
    if (path.isEmpty())
        return; // a restart while an untitled diary was open: it is new again anyway
    // exchangeImport is tested first, so an exchange file is not mistaken for the sample whatever
    // its name and folder.
    if (!exchangeImport && isInstalledSampleProject(path)) {
        // A language change names the sample anew; without it in this language the start is plain.
        if (QFileInfo::exists(sampleProjectPath()))
            openSampleProject();
        return;
    }
    if (exchangeImport) {
        // The exchange file is imported into a fresh untitled diary; if none could be created,
        // there is nothing to import into and the file is left alone.
        if (newDocument())
            importReportExchangeFile(path);
        return;
    }
    // A file that cannot be opened leaves an untitled diary, as File-Open does.
    if (openDocument(path, false, true) == 2)
        newDocument();
}

// --- sample project --------------------------------------------------------------------------------

QString HNXMainWindow::sampleProjectPath()
{
    QString folder;
    // The first folder that exists wins, while the file name follows the language. With "Projekte"
    // installed and a Spanish locale the result is Projekte/Ejemplo.mf2, whether or not that file
    // exists, so callers have to check. No folder gives an empty string.
    for (const char *name : {"Projekte", "Proyectos", "Projects"}) {
        const QString candidate = HNXPaths::besideProgram(QLatin1String(name));
        if (QFileInfo(candidate).isDir()) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty())
        return QString();
    QString file;
    switch (QLocale().language()) {
    case QLocale::German:
        file = QStringLiteral("Musterprojekt.mf2");
        break;
    case QLocale::Spanish:
        file = QStringLiteral("Ejemplo.mf2");
        break;
    default:
        file = QStringLiteral("Sampleproject.mf2");
        break;
    }
    return QDir::cleanPath(QDir(folder).absoluteFilePath(file));
}

// Accepts each of the three file names in each of the three folders, regardless of the current
// language. A path remembered under German is therefore still recognised after a switch to
// Spanish. The comparison is by path; the file need not exist.
bool HNXMainWindow::isInstalledSampleProject(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    const QStringList names{QStringLiteral("Musterprojekt.mf2"), QStringLiteral("Ejemplo.mf2"),
                            QStringLiteral("Sampleproject.mf2")};
    if (!names.contains(file.fileName()))
        return false;
    const QString folder = QDir::cleanPath(file.absolutePath());
    for (const char *name : {"Projekte", "Proyectos", "Projects"})
        if (folder == QDir::cleanPath(QDir(HNXPaths::besideProgram(QLatin1String(name))).absolutePath()))
            return true;
    return false;
}

QString HNXMainWindow::pathToReopen() const
{
    const QString path = document->filepath();
    const std::unique_ptr<QTemporaryDir> &copy = sampleCopyFolder();
    // The private copy vanishes with its folder, so the installed sample is named instead, and
    // openFileNamedAtStart() makes a new copy from it. The added slash keeps a folder "sample1"
    // from matching a path in "sample12".
    if (copy && !path.isEmpty() && path.startsWith(copy->path() + QLatin1Char('/')))
        return sampleProjectPath();
    return path;
}

void HNXMainWindow::openSampleProject()
{
    const QString path = sampleProjectPath();
    // Held locally at first: on each early return below, the folder is deleted together with this
    // pointer.
    auto copyFolder = std::make_unique<QTemporaryDir>(HNXTempFolder::nameTemplate(QStringLiteral("sample")));
    const QString copy = copyFolder->filePath(QFileInfo(path).fileName());
    if (path.isEmpty() || !copyFolder->isValid()) {
        HNXPrompt::warning(this, tr("Musterprojekt öffnen"), tr("Das Musterprojekt konnte nicht geöffnet werden."));
        return;
    }
    if (!QFileInfo::exists(path)) {
        openDocument(path, true, false); // the open tells about the missing file
        return;
    }
    if (!QFile::copy(path, copy)) {
        HNXPrompt::warning(this, tr("Musterprojekt öffnen"), tr("Das Musterprojekt konnte nicht geöffnet werden."));
        return;
    }
    // QFile::copy() takes over the permissions of the source. Without this line a write-protected
    // installed file would give a write-protected copy, and the sample would be shown as
    // read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    openDocument(copy, true, false);

    // Keep the copy while it is open; a copy from before goes once its diary is closed.
    std::unique_ptr<QTemporaryDir> &kept = sampleCopyFolder();
    // The document's state decides, not the result of the open. Say the sample is open from folder
    // A and the command runs again with a copy in B. If the user cancels, the diary still lies in
    // A, so A is kept and B goes when this function ends. If B opens, the move deletes A, whose
    // diary is closed by then. If neither is open, A is removed.
    const bool opened = document->isValid() && document->filepath() == copy;
    const bool earlierInUse =
        kept && document->isValid() && document->filepath().startsWith(kept->path() + QLatin1Char('/'));
    if (opened)
        kept = std::move(copyFolder);
    else if (!earlierInUse)
        kept.reset();
}

void HNXMainWindow::on_actionOpenDemoProject_triggered()
{
    openSampleProject();
}

// --- following the document ---------------------------------------------------------------------

void HNXMainWindow::updateWindowTitle()
{
    showTitle(document && document->isValid());
}

// An empty text means the diary is not marked read-only, which includes no diary and an untitled
// one. A foreign lock is named before missing write permission, so with both present the user
// reads about the lock.
QString HNXMainWindow::readOnlyReason() const
{
    if (!document || !document->isValid() || document->isNew() || document->filepath().isEmpty())
        return QString();
    const QString owner = document->foreignLockOwner();
    if (!owner.isEmpty())
        return tr("Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt eine Datei des "
                  "Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre Änderungen können Sie über 'Datei' "
                  "und 'Speichern unter' unter einem anderen Namen oder in einem anderen Ordner speichern.")
            .arg(owner);
    if (!QFileInfo(document->filepath()).isWritable())
        return tr("Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. Ihre Änderungen "
                  "können Sie über 'Datei' und 'Speichern unter' unter einem anderen Namen oder in einem anderen "
                  "Ordner speichern.");
    return QString();
}

void HNXMainWindow::showTitle(bool diaryOpen)
{
    qCDebug(lcShell) << "Updating Gui";
    // One text drives both displays: when it is not empty, the title gets its mark and the bar
    // becomes visible, so the two cannot disagree.
    const QString readOnly = diaryOpen ? readOnlyReason() : QString();
    if (!diaryOpen)
        setWindowTitle(tr("Merkfolio"));
    else if (document->isNew())
        setWindowTitle(tr("Neues Dokument - Merkfolio"));
    else if (!readOnly.isEmpty())
        setWindowTitle(tr("%0 [schreibgeschützt] - Merkfolio")
                           .replace(QLatin1String("%0"), QFileInfo(document->filepath()).fileName()));
    else
        setWindowTitle(tr("%0 - Merkfolio").replace(QLatin1String("%0"), QFileInfo(document->filepath()).fileName()));
    // The title can be set while there is no bar, hence the check.
    if (readOnlyBar) {
        readOnlyBar->setText(readOnly);
        readOnlyBar->setVisible(!readOnly.isEmpty());
    }
}

void HNXMainWindow::slotDocumentOpened(HNXDocument *opened)
{
    updateWindowTitle();
    if (HNXAllEntryTableModel *all = opened->modelEntryAll()) {
        // Connected before updateDates(), so that dates announced by that call already reach the
        // calendar. The unique connection keeps a model that is passed in again from being
        // connected twice.
        connect(all, &HNXAllEntryTableModel::reportDatesChanged, dockWidgetEntryDate,
                &HNXEntryDateWidget::setAvailableDates, Qt::UniqueConnection);
        all->updateDates();
    }
}

void HNXMainWindow::slotDocumentClosed(HNXDocument *closed)
{
    Q_UNUSED(closed)
    showTitle(false); // the diary is still valid while it announces its closing
}

void HNXMainWindow::slotCheckForSubmit()
{
    ui.widgetEntry->actionAskForSubmit();
}

void HNXMainWindow::slot_dockWidgetEntryDate_dateSelected(QDate date, bool &valid)
{
    // Without a diary no report is shown, so valid stays as the calendar set it.
    if (!document->isValid())
        return;
    // Pending edits belong to the report still shown, so they are submitted before the editor
    // moves to another date. The answer goes back through the reference valid, which requires a
    // direct connection: the calendar reads it as soon as its signal returns.
    ui.widgetEntry->actionAskForSubmit();
    valid = ui.widgetEntry->actionGotoDate(date);
}
