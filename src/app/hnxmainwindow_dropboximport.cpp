// First import of a diary started on another device: from a diary file or an exchange file the
// app left in the app folder, a local diary is made and registered for Dropbox synchronisation.

#include "hnxdiarygate.h"
#include "hnxdocument.h"
#include "hnxexchangefile.h"
#include "hnxfiledialogs.h"
#include "hnxhelpers.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsizes.h"
#include "hnxsqltablemodel.h"
#include "hnxsyncfilecopy.h"
#include "hnxworkingcopy.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace
{

} // namespace

// Checks the name pattern base, dot, time stamp, dot, mfx. For Reise.mf2 the base is Reise with n
// = 5, and Reise.2024-03-05T14-07-09.mfx fits with its 5 + 24 = 29 characters: dots at 5 and 25,
// the stamp from 6 to 24. Upper and lower case matter.
bool HNXMainWindow::exchangeFileNameMatches(const QString &exchangeFileName, const QString &diaryFileName)
{
    // completeBaseName cuts off just the last suffix, so Reise.2024.mf2 keeps the base Reise.2024.
    const QString base = QFileInfo(diaryFileName).completeBaseName();
    const int n = base.size();
    // Tests the shape, not the calendar: month 19 or day 39 would pass. Static, so the expression
    // is built once.
    static const QRegularExpression stamp(
        QStringLiteral("^[0-9]{4}[-][0-1][0-9][-][0-3][0-9][T][0-2][0-9][-][0-5][0-9][-][0-5][0-9]$"));
    // The exact length is 1 + 19 + 1 + 3 characters beyond the base. It is tested before the
    // single positions are read, which keeps n and n + 20 inside the string. It also turns away a
    // longer diary name that merely begins with the same base.
    return !base.isEmpty() && exchangeFileName.size() == n + 24 && exchangeFileName.startsWith(base) &&
           exchangeFileName.at(n) == QLatin1Char('.') && stamp.match(exchangeFileName.mid(n + 1, 19)).hasMatch() &&
           exchangeFileName.at(n + 20) == QLatin1Char('.') && exchangeFileName.endsWith(QLatin1String(".mfx")) &&
           QFileInfo(exchangeFileName).suffix() == QLatin1String("mfx");
}

// Leads from the explanation over the Dropbox folder to the choice of a file, and then hands over
// by suffix. Nothing is copied or registered until one of the two import methods takes over.
void HNXMainWindow::on_actionSyncNewDropboxFile_triggered()
{
    const QString title = tr("Dropbox Synchronisation");
    if (HNXPrompt::custom(
            this, QMessageBox::Question, title,
            tr("Sie können ein neues Merkfolio von einem anderen Gerät über zwei Wege synchronisieren:\n\n1. Sie "
               "wählen "
               "die Merkfoliodatei (.mf2), die Sie mit der App per Dropbox hochgeladen haben "
               "(Import-Export-Modus).\n\n2. Sie wählen die Austauschdatei (.mfx), die Sie aus der App per Dropbox "
               "exportiert haben (Bericht-Export-Modus).\n\nIn beiden Fällen wird auf diesem Computer ein neues "
               "Merkfolio mit den vorhandenen Inhalten erstellt und für künftige Synchronisationen mit der Dropbox "
               "angemeldet."),
            {tr("Weiter"), tr("Abbrechen")}, 0, 1) != 0)
        return;
    QString main;
    // Ends without a further message, because dropboxFolder has already asked the user and been
    // declined.
    if (dropboxFolder(&main) != 0)
        return;
    const QString appFolder = appFolderOf(main);
    if (!QFileInfo(appFolder).isDir()) {
        HNXPrompt::critical(this, tr("Dropbox Fehler"),
                            tr("Fehler im Dropbox-Ordner:\nDer Unterordner '%1' existiert nicht im Dropbox-Ordner\n "
                               "%2.\nDer Vorgang wird abgebrochen.")
                                .arg(native(QLatin1String(DropboxAppFolder)), native(main)));
        return;
    }
    const QString file =
        HNXPrompt::getOpenFileName(this, tr("Datei auswählen"), appFolder, tr("Merkfolio (*.mf2 *.mfx)"));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    // The file dialog starts in the app folder but lets the user leave it. The file has to lie
    // directly there, a subfolder is refused too. Both sides are made absolute and native, so that
    // a different separator is not taken for a different folder.
    if (native(chosen.absolutePath()) != native(QFileInfo(appFolder).absoluteFilePath())) {
        HNXPrompt::critical(this, tr("Dropbox Fehler"),
                            tr("Sie müssen eine Datei aus dem Dropbox-Ordner %1 wählen.\nDer Vorgang wird "
                               "abgebrochen.")
                                .arg(appFolder));
        return;
    }
    // Just the exchange file needs the app folder passed on: its diary may be synchronised and
    // searched for further pending files there.
    if (chosen.suffix() == QLatin1String("mf2"))
        firstImportFromDiaryFile(file);
    else if (chosen.suffix() == QLatin1String("mfx"))
        firstImportFromExchangeFile(file, appFolder);
}

// Copies a diary from the app folder to a local folder, registers the local copy and offers to
// open it. Up to the replacement each cancel leaves files and list unchanged; after it the diary
// is registered, even if the user does not want to open it.
void HNXMainWindow::firstImportFromDiaryFile(const QString &diaryFile)
{
    const QString title = tr("Dropbox Synchronisation");
    if (isInSyncFileList(diaryFile)) {
        HNXPrompt::information(this, title, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        return;
    }
    if (HNXPrompt::information(this, title,
                               tr("Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung "
                                  "zur Verfügung.\nBearbeiten Sie immer die Datei in diesem Ordner und nie im "
                                  "Dropbox-Ordner!\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden "
                                  "Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\nVorgang fortsetzen?"),
                               QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    HNXPrompt::information(this, title,
                           tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und "
                              "speichern wollen.\n"));
    QString folder =
        getExistingDirectoryRemembered(this, title, QFileDialog::ShowDirsOnly, FileDialogPurpose::DBOpenPath);
    if (folder.isEmpty())
        return;
    const QString fileName = QFileInfo(diaryFile).fileName();
    QString target = native(folder + QLatin1Char('/') + fileName);
    // Goes round once for each folder in which the name is taken. It ends with a free target or
    // with the consent to replace, while a cancel in either dialog gives up the whole import.
    while (QFileInfo::exists(target)) {
        const int choice =
            HNXPrompt::custom(this, QMessageBox::Warning, title, tr("%1 besteht bereits.\n").arg(target),
                              {tr("Datei ersetzen"), tr("Anderen Ordner wählen"), tr("Abbrechen")}, 0, 2);
        if (choice == 0)
            break;
        if (choice != 1)
            return;
        folder = getExistingDirectoryRemembered(this, title, QFileDialog::ShowDirsOnly, FileDialogPurpose::DBOpenPath);
        if (folder.isEmpty())
            return;
        target = native(folder + QLatin1Char('/') + fileName);
    }

    setWaitCursor();
    std::unique_ptr<HNXBusyNotice> busy;
    // Large diaries get a notice, since the copy blocks the window. processEvents lets the notice
    // be painted before that.
    if (QFileInfo(diaryFile).size() / HnxBytesPerMB > DropboxBusyNoticeMegabytes) {
        busy = std::make_unique<HNXBusyNotice>(
            this, title, tr("Das Dokument %1 wird in den Ordner\n %2\n kopiert.").arg(fileName, native(folder)));
        QApplication::processEvents();
    }
    // Built beforehand as the common beginning of the three error messages below.
    const QString failed =
        tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n").arg(fileName, native(folder));
    // The target is replaced in one step by the complete copy, never deleted first; the copy is
    // judged before, and only a whole diary takes the target's place. What lies beside the
    // target is kept aside.
    HNXDiaryReplace::Request request;
    request.target = target;
    // The registration below stores the time of the Dropbox file, and needsDropboxSync compares
    // both sides with it. A local copy with the time of copying would count as changed straight
    // away.
    request.keepTime = true;
    request.followSourceLink = false;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(diaryFile, request);
    HNXSafeFile::releaseHeldFiles();
    // Notice and wait cursor go before the switch, as its branches open message boxes the user has
    // to answer.
    busy.reset();
    restoreCursor();
    // Replaced is the one result that goes on to the registration. The others return after their
    // message, so a diary that did not arrive is never entered in the list.
    switch (result.status) {
    case HNXDiaryReplace::Result::Replaced:
        break;
    case HNXDiaryReplace::Result::NotWhole:
        qWarning() << "refused the Dropbox copy" << diaryFile << ":" << result.reason;
        HNXPrompt::critical(this, tr("Dateifehler"),
                            failed +
                                tr("Die Dropbox-Datei\n%1\nist beschädigt oder keine vollständige "
                                   "Merkfolio-Datei.\nSie wurde nicht übernommen und nicht verändert; die "
                                   "Datei\n%2\nbleibt, wie sie war.")
                                    .arg(native(diaryFile), native(target)) +
                                QStringLiteral("\n\n") + result.reason);
        return;
    case HNXDiaryReplace::Result::InUse:
        // The reason is added just when it says more than the general text, to avoid the same
        // sentence twice.
        HNXPrompt::critical(
            this, tr("Fehler"),
            failed + tr("Das Dokument ist momentan zur Bearbeitung geöffnet.") +
                (result.reason == HNXDiaryReplace::inUseText() ? QString() : QStringLiteral("\n\n") + result.reason));
        return;
    default:
        HNXPrompt::critical(this, tr("Dateifehler"), failed + HNXSyncFileCopy::errorText(result));
        return;
    }
    // Told as a warning, but the import goes on: the new diary is in place at this point.
    if (!HNXDiaryReplace::keptText(target, result).isEmpty())
        HNXPrompt::warning(this, title, HNXDiaryReplace::keptText(target, result));
    // The local target is registered, with the time of the Dropbox file as last synchronisation.
    // Both sides hold the same content now, so the next comparison starts from equal.
    addToSyncFileList(target, syncFileTime(QFileInfo(diaryFile)));
    if (HNXPrompt::information(
            this, title,
            tr("Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.\nDie Synchronisation über "
               "Dropbox wurde für das Dokument eingeschaltet.\nWenn die mobile Bearbeitung des Dokuments dauerhaft "
               "nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer "
               "Dropbox freizugeben.\n\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten "
               "bearbeitet wird, da sonst ein Konflikt auftritt.\n\nDokument zur Bearbeitung öffnen?")
                .arg(fileName, native(folder)),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Result 2 is answered with a new empty document, and 0 puts the diary on the recent list.
    // With any other result neither is done.
    const int r = openDocument(target, true, false);
    if (r == 2)
        newDocument();
    else if (r == 0)
        addToRecentFileList(target);
}

// Finds the diary an exchange file belongs to and takes one of three ways: a diary registered for
// Dropbox is synchronised, opened and given the pending files; one from the manual list is opened
// and switched to Dropbox; for an unknown one a new diary is created and registered. All checks of
// the exchange file come before the current document is touched.
void HNXMainWindow::firstImportFromExchangeFile(const QString &exchangeFile, const QString &appFolder)
{
    const QString title = tr("Dropbox Synchronisation");
    QString openError;
    // Two failures are kept apart: openError means the file could not be read, while an empty name
    // without an error means it names no diary.
    const QString diaryName = HNXExchangeFile::diaryNameOf(exchangeFile, &openError);
    if (!openError.isEmpty()) {
        HNXPrompt::warning(this, tr("Datenbankfehler"),
                           tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(exchangeFile, openError));
        return;
    }
    // The name comes from a file of another device: only a plain file name is used.
    if (diaryName.isEmpty() || diaryName != QFileInfo(diaryName).fileName() || diaryName.contains(QLatin1Char('\\')) ||
        diaryName == QLatin1String(".") || diaryName == QLatin1String("..")) {
        // A name with a folder part, such as a/b.mf2, differs from its own fileName and ends here.
        // The backslash is tested separately because fileName does not split at it on all
        // platforms.
        HNXPrompt::warning(this, tr("Synchronisationsfehler"),
                           tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                               .arg(exchangeFile));
        return;
    }
    // The name inside the file and the file's own name have to agree, so a renamed exchange file
    // is refused.
    if (!exchangeFileNameMatches(QFileInfo(exchangeFile).fileName(), diaryName)) {
        HNXPrompt::warning(this, tr("Synchronisationsfehler"),
                           tr("Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln "
                              "zur Dropbox Synchronisation entspricht.")
                               .arg(exchangeFile));
        return;
    }
    // Compared by file name, without the folder, since an exchange file knows no local path. If
    // that diary is open already, the import is left to saving or to switching on the
    // synchronisation, as the message says. A new document that was never saved does not count.
    const QString openName = QFileInfo(document->filepath()).fileName();
    if (document->isValid() && !document->isNew() && openName == diaryName) {
        HNXPrompt::warning(this, title,
                           isInSyncFileList(document->filepath())
                               ? tr("Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist "
                                    "eingeschaltet.\nSpeichern Sie die Datei, um die Daten zu importieren.")
                                     .arg(openName)
                               : tr("Die Zieldatei %1 ist bereits geöffnet.\nSchalten Sie die automatische "
                                    "Synchronisation ein, um die Daten zu importieren.")
                                     .arg(openName));
        return;
    }

    // The Dropbox list is searched before the manual one. existing holds the path found and
    // dropboxMode which list it came from; both decide the way taken below.
    QString existing = findSyncFileNamed(diaryName);
    bool dropboxMode = !existing.isEmpty();
    if (dropboxMode) {
        if (HNXPrompt::custom(this, QMessageBox::Information, title,
                              tr("Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.\nFür diese "
                                 "Merkfolio-Datei ist die Dropbox Synchronisation bereits aktiviert.\nSoll die "
                                 "Merkfolio-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?")
                                  .arg(existing),
                              {tr("Datei öffnen"), tr("Abbrechen")}, 0, 1) != 0)
            return;
    } else {
        // If this finds nothing either, existing stays empty, no question is asked and the method
        // goes on to create a diary.
        existing = findManualSynchFileNamed(diaryName);
        if (!existing.isEmpty() &&
            HNXPrompt::custom(this, QMessageBox::Information, title,
                              tr("Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.\nFür diese "
                                 "Merkfolio-Datei ist die manuelle Synchronisation aktiviert.\nSoll die "
                                 "Merkfolio-Datei geöffnet und die Dropbox Synchronisation aktiviert werden, um die "
                                 "Austauschdatei zu importieren?")
                                  .arg(existing),
                              {tr("Datei öffnen"), tr("Abbrechen")}, 0, 1) != 0)
            return;
    }

    if (!existing.isEmpty()) {
        // The document now open has to give way first. If saving its changes or closing it fails,
        // the import ends before any synchronisation, with the registration unchanged.
        if (g_documentModified && saveDocument(false, false) != 0)
            return;
        if (!closeDocument(false))
            return;
        if (dropboxMode) {
            // Synchronised before it is opened, as in dropboxStepBeforeOpen, because the local
            // file can be replaced. Here the four results also end the import, and the diary is
            // not opened.
            const int code = syncFile(existing, appFolder);
            if (code == -6 || code == -4 || code == -3 || code == -2) {
                removeFromSyncFileList(existing);
                return;
            }
        }
        // Passed by address, so open can switch it off; the general message below then stays away.
        bool showError = true;
        if (!document->open(existing, &showError)) {
            if (showError)
                HNXPrompt::critical(this, tr("Fehler"),
                                    tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
            return;
        }
        // A diary from the manual list takes the usual way of switching on Dropbox
        // synchronisation. The menu actions change just when that succeeded.
        if (!dropboxMode) {
            if (enableDropboxSync(true))
                setDropboxActions(true);
            return;
        }
        setDropboxActions(true);
        syncCompleterTexts();
        // The chosen file itself is not passed on: all pending files found for this diary in the
        // app folder are imported, so others waiting there come along. The diary is saved only if
        // there were any.
        if (importPendingDropboxFiles(appFolder))
            saveDocument(false, true);
        return;
    }

    // Neither list knows the name, so a new diary is made. If that fails or is given up, nothing
    // is registered.
    if (!createDiaryForExchangeFile(diaryName, title))
        return;
    // Cleared before enableDropboxSync, so that the diary just created enters that call as
    // unmodified.
    g_documentModified = false;
    if (enableDropboxSync(true))
        setDropboxActions(true);
}
