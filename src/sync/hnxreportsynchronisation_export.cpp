// The manual exports for the mobile app: the diary file and its master-data file, into a folder
// the user chooses (a memory card) or beside the diary for a USB transfer.

#include "hnxdesktop.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryreplace.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxhelpers.h"
#include "hnxmasterdatafile.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsynchost.h"
#include "hnxsynchronisationmaildialog.h"
#include "hnxtempfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{
// 0 saved: the diary is in its file; otherwise the command stops (a failure was reported).
int saveForExport(HNXDocument *document, const QString &target)
{
    // An empty target is what prepareExport passes for a diary that already has its file. Only
    // result 2 brings a message here; any other non-zero result goes back silently and stops the
    // command just the same.
    const int result = document->save(target);
    if (result == 0) {
        g_documentModified = false;
        // Only a diary that was just given a file name goes into the recent list. The path is read
        // after the save, and without a host the entry is simply skipped.
        if (HNXSyncHost *host = HNXSyncHost::instance(); host && !target.isEmpty())
            host->addToRecentFileList(document->filepath());
    } else if (result == 2) {
        HNXPrompt::critical(hnxMessageParent(), HNXReportSynchronisation::tr("Fehler"),
                            HNXReportSynchronisation::tr("Beim Speichern des Merkfolios ist ein Fehler aufgetreten!"));
    }
    return result;
}

// The device is connected by the user; the file manager opens on the file's folder and selects
// the file where the desktop's file manager offers that (over D-Bus), else only shows the folder.
void showForTransfer(const QString &path)
{
    HNXDesktop::showInFolder(path);
}
} // namespace

QString HNXReportSynchronisation::sdCardExportFolder()
{
    // The stored folder is the one last chosen in a memory-card export. It may lie on a card that
    // has since been taken out, so it counts only while it exists; otherwise the documents folder
    // is tried, then the home folder.
    const QString stored = HNXSettingKeys::sdCardExportDir.toString();
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The order matters: the write check for mail comes before anything is saved, a new diary gets its
// file next, then open changes are saved, and the host is asked last, when the path is settled. A
// false result can therefore still leave the diary saved.
bool HNXReportSynchronisation::prepareExport(bool documentExport, bool byMail)
{
    QWidget *parent = hnxMessageParent();
    // Asked only for the mail exports. An empty path means there is no file to test yet, and the
    // branch for a new diary below deals with that.
    if (byMail && !m_document->filepath().isEmpty() && !QFileInfo(m_document->filepath()).isWritable()) {
        HNXPrompt::warning(parent, tr("Stammdaten Export"),
                           tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda Sie für "
                              "die Datei \n%1\n keine Schreibrechte besitzen.")
                               .arg(native(m_document->filepath())));
        return false;
    }
    if (m_document->isNew()) {
        if (HNXPrompt::question(parent, tr("Neues Merkfolio"),
                                tr("Das Merkfolio wurde noch nicht gespeichert.\nSie müssen das Dokument vor dem "
                                   "Export speichern."),
                                QMessageBox::Save | QMessageBox::Cancel) != QMessageBox::Save)
            return false;
        const QString target =
            getSaveFileNameRemembered(parent, tr("Merkfolio speichern"), m_document->filepath(),
                                      tr("Merkfolio (*.mf2)"), nullptr, {}, FileDialogPurpose::DBSavePath);
        // An empty target means that the user closed the file dialog without a choice; nothing is
        // saved and the export stops.
        if (target.isEmpty() || saveForExport(m_document, target) != 0)
            return false;
    }
    if (documentExport && m_document->filepath().isEmpty()) {
        HNXPrompt::critical(parent, tr("Fehler"), tr("Die Merkfolio-Datei wurde nicht gefunden!"));
        return false;
    }
    // The two exports need different things on disk. The diary export hands over the file itself,
    // so any open change must be saved first; the master-data export looks only at the master-data
    // marks. With an edited report and untouched master data, the first saves and the second goes
    // on without saving.
    const bool needsSave = documentExport ? g_documentModified : m_document->masterDataChanged.any();
    if (needsSave && saveForExport(m_document, QString()) != 0)
        return false;
    // With a host its answer decides whether the export may go on; without one there is nothing to
    // register and the export proceeds.
    if (HNXSyncHost *host = HNXSyncHost::instance())
        return host->addToManualSynchList(QFileInfo(m_document->filepath()).absoluteFilePath());
    return true;
}

void HNXReportSynchronisation::exportDocumentToDevice(int target)
{
    // Tested before prepareExport, so that an unknown target neither asks the user anything nor
    // saves the diary.
    if (target != 0 && target != 1)
        return;
    if (!prepareExport(true, false))
        return;
    // The marks for changed master data are cleared only after a completed export; after a
    // cancelled dialog or a failed copy they stay set. The diary holds the master data too, so
    // handing it over clears them just as the master-data export does.
    if (target == 0 ? copyDocumentToSdCard() : showDocumentForUsb())
        m_document->resetMasterDataChanged();
}

void HNXReportSynchronisation::exportMasterDataToDevice(int target)
{
    if (target != 0 && target != 1)
        return;
    if (!prepareExport(false, false))
        return;
    if (target == 0 ? exportMasterDataToSdCard() : exportMasterDataToUsb())
        m_document->resetMasterDataChanged();
}

bool HNXReportSynchronisation::copyDocumentToSdCard()
{
    const QString diary = m_document->filepath();
    const QString proposed = native(sdCardExportFolder() + QLatin1Char('/') + QFileInfo(diary).fileName());
    const QString chosen =
        HNXPrompt::getSaveFileName(hnxMessageParent(), tr("Export-Ordner wählen"), proposed, tr("Merkfolio (*.mf2)"));
    if (chosen.isEmpty())
        return false;
    // Remembered as soon as the user has chosen, before the copy starts: the next export proposes
    // this folder even when this copy fails.
    HNXSettingKeys::sdCardExportDir.setValue(QFileInfo(chosen).absolutePath());

    // A copy under a private name in the target folder replaces the old file only when complete;
    // a journal or log the device's SQLite left beside the old file goes aside with it first, so
    // that it is never played into the new one, and so does a working copy left there.
    setWaitCursor();
    HNXDiaryReplace::Result result;
    // When the user picks the diary itself there is nothing to copy, and source and target must
    // not be the same file in a replacement. The status is set by hand so that the code below
    // treats the export as done.
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(diary).absoluteFilePath()) {
        result.status = HNXDiaryReplace::Result::Replaced;
    } else {
        HNXDiaryReplace::Request request;
        request.target = chosen;
        request.judge = HNXDiaryReplace::Judge::None;
        result = HNXDiaryReplace::replaceWithCopyOf(diary, request);
        HNXSafeFile::releaseHeldFiles();
    }
    // The ordinary cursor returns before the boxes below, whatever the copy's result was.
    restoreCursor();
    if (!result.ok()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Fehler"),
                            tr("Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.\n%1\n%2")
                                .arg(native(chosen), result.why()));
        return false;
    }
    // Text about files that were kept beside the new copy; it follows the success message after a
    // blank line, and only when there is any.
    const QString besides = HNXDiaryReplace::keptText(chosen, result);
    HNXPrompt::information(hnxMessageParent(), tr("Datenbank-Export"),
                           tr("Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.") +
                               (besides.isEmpty() ? QString() : QStringLiteral("\n\n") + besides));
    return true;
}

// Copies nothing itself: the user takes the diary file from its own folder to the device. The
// result is true in every case, so the caller clears the master-data marks once the file has been
// shown, without knowing whether the user copied it.
bool HNXReportSynchronisation::showDocumentForUsb()
{
    const QString diary = m_document->filepath();
    HNXPrompt::information(hnxMessageParent(), tr("Datenbank-Export"),
                           tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf "
                              "das Gerät.")
                               .arg(QFileInfo(diary).fileName()));
    showForTransfer(diary);
    return true;
}

bool HNXReportSynchronisation::writeMasterDataFile(const QString &target)
{
    setWaitCursor();
    QString error;
    QString kept;
    const bool written = HNXMasterDataFile::write(m_document, target, &error, &kept);
    restoreCursor();
    // Shown independently of the result, as the writer may report kept files after a success as
    // well as after a failure.
    if (!kept.isEmpty())
        HNXPrompt::warning(hnxMessageParent(), tr("Stammdaten-Export"), kept);
    // Both boxes appear here, first the reason and then the outcome for the export, so callers
    // only need to return false and add no message of their own.
    if (!written) {
        HNXPrompt::critical(hnxMessageParent(), tr("Fehler"),
                            tr("Export-Datenbank konnte nicht erstellt werden!") + QLatin1Char('\n') + error);
        HNXPrompt::critical(hnxMessageParent(), tr("Fehler"),
                            tr("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
    }
    return written;
}

bool HNXReportSynchronisation::exportMasterDataToSdCard()
{
    const QString proposed =
        native(sdCardExportFolder() + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(m_document->filepath()));
    const QString chosen = HNXPrompt::getSaveFileName(hnxMessageParent(), tr("Export-Ordner wählen"), proposed,
                                                      tr("Austauschdatei (*.mdd)"));
    if (chosen.isEmpty())
        return false;
    // The same setting serves the diary copy, so both memory-card exports start in the folder last
    // used by either.
    HNXSettingKeys::sdCardExportDir.setValue(QFileInfo(chosen).absolutePath());
    // The file is built beside the target and renamed over it: an old file stays whole on failure.
    if (!writeMasterDataFile(chosen))
        return false;
    HNXPrompt::information(hnxMessageParent(), tr("Stammdaten-Export"),
                           tr("Der Stammdaten-Export wurde erfolgreich durchgeführt."));
    return true;
}

bool HNXReportSynchronisation::exportMasterDataToUsb()
{
    // No file dialog here: the target is always the diary's own folder, with the name derived from
    // the diary's path. This relies on prepareExport having given a new diary its file first.
    const QFileInfo diary(m_document->filepath());
    const QString target =
        native(diary.absolutePath() + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(diary.filePath()));
    if (!writeMasterDataFile(target))
        return false;
    HNXPrompt::information(hnxMessageParent(), tr("Datenbank-Export"),
                           tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 "
                              "auf das Gerät.")
                               .arg(QFileInfo(target).fileName()));
    showForTransfer(target);
    return true;
}

void HNXReportSynchronisation::exportDocumentByMail()
{
    if (!prepareExport(true, true))
        return;
    HNXSynchronisationMailDialog dialog(m_document, m_document->filepath(), HNXSynchronisationMailDialog::Document,
                                        hnxMessageParent());
    // Only an accepted dialog counts as an export; closing it otherwise keeps the master-data
    // marks.
    if (dialog.exec() == QDialog::Accepted)
        m_document->resetMasterDataChanged();
}

void HNXReportSynchronisation::exportMasterDataByMail()
{
    if (!prepareExport(false, true))
        return;
    // The path is read after prepareExport, because a new diary gets its file name only there.
    if (sendMasterDataMail(m_document->filepath()))
        m_document->resetMasterDataChanged();
}

bool HNXReportSynchronisation::sendMasterDataMail(const QString &documentPath)
{
    // The attachment keeps the name the app looks for, in a folder of its own: no fixed name in
    // the shared temporary folder. The mail program reads it later, so it stays until the next save.
    QTemporaryDir folder(HNXTempFolder::nameTemplate(QStringLiteral("mdd")));
    // With automatic removal on, the folder would vanish as soon as this function returns, perhaps
    // before the mail program has read the attachment.
    folder.setAutoRemove(false);
    if (!folder.isValid()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Fehler"),
                            tr("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
        return false;
    }
    const QString target = native(folder.filePath(HNXMasterDataFile::fileNameFor(documentPath)));
    if (!writeMasterDataFile(target)) {
        // Since automatic removal is off, the folder has to be removed by hand when no file was
        // written into it.
        QString name;
        HNXDiaryFolder::of(folder.path(), &name).removeFolder(name);
        return false;
    }
    // Registered before the dialog opens, so the file is cleared away at the next save even when
    // the user cancels the mail.
    m_document->removeFileOnSave(target);
    HNXSynchronisationMailDialog dialog(m_document, target, HNXSynchronisationMailDialog::MasterData,
                                        hnxMessageParent());
    return dialog.exec() == QDialog::Accepted;
}
