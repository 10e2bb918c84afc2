// Saving a diary: the working copy is written back over the diary file (or to a new file)
// between closing and reopening the document connection, with backups and a settings backup.
#include "hnxcompanycopyorigin.h"
#include "hnxdatabaseerror.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxfileasread.h"
#include "hnxhelpers.h"
#include "hnxlockfile.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsbackup.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

void HNXDocument::offerCompaction()
{
    if (m_deletedImageCount < 5 && m_deletedAudioCount < 3)
        return;
    const bool pictures = m_deletedImageCount >= 5;
    m_deletedImageCount = 0;
    m_deletedAudioCount = 0;
    if (HNXSettingKeys::dontShowCompactDbMsg.toBool())
        return;

    const QString reason = pictures ? tr("Es wurden mehrere Bilder gelöscht.\n\nDas Löschen von Daten führt zur "
                                         "Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der Datenbank "
                                         "werden die Tabellendaten zusammenhängend angeordnet und die "
                                         "Datenbankdatei-Struktur wird neu organisiert.\nDieser Vorgang kann zu einer "
                                         "z.T. erheblichen Reduzierung der Dateigröße führen.\n")
                                    : tr("Es wurden mehrere Diktate gelöscht.\n\nDas Löschen von Daten führt zur "
                                         "Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der Datenbank "
                                         "werden die Tabellendaten zusammenhängend angeordnet und die "
                                         "Datenbankdatei-Struktur wird neu organisiert.\nDieser Vorgang kann zu einer "
                                         "z.T. erheblichen Reduzierung der Dateigröße führen.\n");
    bool dontShowAgain = false;
    HNXMessageRequest request;
    request.kind = HNXMessageRequest::Custom;
    request.parent = hnxMessageParent();
    request.icon = QMessageBox::Information;
    request.title = tr("Speichern");
    request.text = reason;
    request.customButtons = QStringList{tr("Datenbank bereinigen"), tr("Abbrechen")};
    request.defaultCustomButton = 0;
    request.escapeCustomButton = 1;
    request.checkBoxText = tr("Diese Meldung nicht mehr anzeigen");
    request.checkBoxChecked = &dontShowAgain;
    const int answer = HNXPrompt::message(request);
    if (dontShowAgain)
        HNXSettingKeys::dontShowCompactDbMsg.setValue(true);
    if (answer == 0 && g_mainWindow)
        g_mainWindow->compactDatabase(false);
}

int HNXDocument::save(const QString &path)
{
    if (!stateValid)
        return 2;
    if (sampleProject) {
        HNXPrompt::warning(hnxMessageParent(), tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return 1;
    }
    // A change still under way (a transaction someone left open, a script's for instance) would be
    // saved half: the save waits until it is ended or undone.
    if (m_transactionDepth > 0 || transactionOpenInSqlite()) {
        HNXPrompt::warning(hnxMessageParent(), tr("Speichern"),
                           tr("Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht "
                              "abgeschlossen ist."));
        return 1;
    }
    if (wouldOverwriteDamagedFiles(path)) {
        HNXPrompt::warning(hnxMessageParent(), tr("Speichern"),
                           tr("Die Datei %1 ist beschädigt. Sie wird ebenso wenig überschrieben wie ihre "
                              "Sicherungskopien.\nWählen Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',\num "
                              "Ihre Änderungen in einer neuen Datei zu sichern.\n")
                               .arg(QDir::toNativeSeparators(m_filepath)));
        return 1;
    }
    // A diary under the name of its own lock file could never be held: no lock file is made
    // under the target's name, and nothing is written there.
    if (!path.isEmpty() && HNXLockFile::pathFor(QFileInfo(path).fileName()) == QFileInfo(path).fileName()) {
        // What lies there already, and whose it is, is said as well.
        const HNXDiaryFolder::Look there = HNXDiaryFolder::place(path).seen;
        HNXPrompt::warning(hnxMessageParent(), tr("Speichern unter"),
                           tr("Die Datei\n%1\nkann unter diesem Namen nicht gespeichert werden: Dateien mit der "
                              "Endung \".udf\" sind die Sperrdateien, mit denen Merkfolio ein geöffnetes Merkfolio "
                              "kennzeichnet. Wählen Sie einen anderen Namen.")
                                   .arg(QDir::toNativeSeparators(path)) +
                               (there.exists ? QLatin1Char(' ') + tr("Unter dem Namen liegt %1.")
                                                                      .arg(HNXDiaryFolder::kindAndOwner(there))
                                             : QString()));
        return 1;
    }
    if (!path.isEmpty()) {
        const QString tooLong = HNXDiaryOwner::nameTooLongText(path);
        if (!tooLong.isEmpty()) {
            HNXPrompt::warning(hnxMessageParent(), tr("Speichern unter"), tooLong);
            return 1;
        }
    }
    offerCompaction();
    setFileVersion(QStringLiteral("0.3"));

    // A diary replaced or moved since it was opened is named as such, not as one without write access.
    if (path.isEmpty() && m_owner && m_owner->refuseReplaced())
        return 1;
    // Another user's file under the lock name: the diary was opened only to read.
    if (m_owner && !m_owner->lockFileOwner().isEmpty() &&
        (path.isEmpty() || HNXDiaryOwner::resolve(path) == m_owner->diary())) {
        HNXPrompt::warning(hnxMessageParent(), tr("Speicher-Fehler"),
                           tr("Sie können die Datei %1 nicht unter ihrem Namen speichern: Unter dem Namen ihrer "
                              "Sperrdatei\n%2\nliegt eine Datei des Benutzers %3, die Merkfolio weder ändert noch "
                              "entfernt.\nWählen Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',\num die Datei "
                              "unter einem anderen Namen oder in einen anderen Ordner zu speichern.\n")
                               .arg(QDir::toNativeSeparators(m_filepath), QDir::toNativeSeparators(m_owner->lockPath()),
                                    m_owner->lockFileOwner()));
        return 1;
    }
    if (path.isEmpty() && !QFileInfo(m_filepath).isWritable()) {
        HNXPrompt::warning(hnxMessageParent(), tr("Speicher-Fehler"),
                           tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.\nWählen "
                              "Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem anderen "
                              "Namen oder in einen anderen Ordner zu speichern.\n")
                               .arg(QDir::toNativeSeparators(m_filepath)));
        return 1;
    }
    if (convertedFromOlderVersion &&
        HNXPrompt::warning(hnxMessageParent(), tr("Datei-Warnung"),
                           tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nWenn Sie das Dokument "
                              "jetzt speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das Dokument "
                              "dann nicht mehr mit früheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?"),
                           QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Cancel)
        return 1;

    // Edits still held in a model belong to what the user saves; edits that cannot be written
    // stop the save before anything is closed.
    if (!submitPendingModels())
        return 2;
    // The file saved carries the origins of its frozen copies: an earlier version, which knows
    // nothing of them, may edit the firms next and leave the copies unlike them.
    HNXCompanyCopyOrigin::lookedFor(database());

    // The backup a save drops is freed once the save is complete, on whatever way it ends.
    struct ReleaseHeldFiles {
        ~ReleaseHeldFiles() { HNXSafeFile::releaseHeldFiles(); }
    } releaseHeldFiles;
    emit documentClosed(this);
    stateValid = false;
    releaseModels();
    closeConnection();

    if (!path.isEmpty()) {
        // The target is held before it is written; one another run holds is not touched.
        QString inUseText;
        switch (m_owner->saveAs(m_filepathWorkingCopy, path, &inUseText)) {
        case HNXDiaryOwner::TargetInUse:
            HNXPrompt::critical(hnxMessageParent(), tr("Datenbank in Bearbeitung"), inUseText);
            reopenDatabase();
            return 2;
        case HNXDiaryOwner::SaveAsFailed:
            reopenDatabase();
            return 2;
        case HNXDiaryOwner::SavedAs:
            break;
        }
        // The diary takes the new name only once it has been written there.
        m_filepath = path;
        m_filepathWorkingCopy = m_owner->workingCopy();
        m_lockFilePath = m_owner->holdsLockFile() ? m_owner->lockPath() : QString();
    } else {
        setWaitCursor();
        bool cursorUp = true;
        auto cursorDown = [&cursorUp] {
            if (cursorUp)
                restoreCursor();
            cursorUp = false;
        };
        const int backups = HNXSettingKeys::numberOfBackups.toInt();
        const bool written = m_owner->save(backups, !stateSaved, cursorDown);
        cursorDown();
        if (!written) {
            reopenDatabase();
            return 2;
        }
    }

    structureExtended = false;
    backupSettings();
    // A file taken in (an exchange file) goes only if it is still the file that was read.
    for (const QString &file : qAsConst(filesToRemoveOnSave))
        HNXFileAsRead::removeIfAsRead(file);
    filesToRemoveOnSave.clear();

    QString error;
    bool writeFailed = false;
    if (!connectWorkingCopy(m_filepathWorkingCopy, LockWithoutWrite, &error, &writeFailed)) {
        HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"), error);
        return 2;
    }
    if (!traceCopyOrigins(&error))
        qWarning() << "the origins of frozen copies were not looked for:" << error;
    stateValid = true;
    stateNew = false;
    stateSaved = true;
    initModels();
    emit documentOpened(this);
    convertedFromOlderVersion = false;
    g_documentModified = false;
    return 0;
}

QString HNXDocument::fileReplacedText() const
{
    return stateValid && !stateNew && m_owner ? m_owner->whyNotTheDiary() : QString();
}

QString HNXDocument::foreignLockOwner() const
{
    return stateValid && !stateNew && m_owner ? m_owner->lockFileOwner() : QString();
}

bool HNXDocument::submitPendingModels()
{
    for (HNXSqlTableModel *model : modelsWithPendingChanges()) {
        if (!model->submitAllLogged()) {
            g_documentModified = true;
            HNXDatabaseError::reportSubmitFailure(model);
            return false;
        }
    }
    return true;
}

bool HNXDocument::wouldOverwriteDamagedFiles(const QString &path) const
{
    if (!m_damaged || m_filepath.isEmpty())
        return false;
    if (path.isEmpty())
        return true;
    const QString diary = QFileInfo(HNXDiaryWriter::resolvedPath(m_filepath)).absoluteFilePath();
    const QString target = QFileInfo(HNXDiaryWriter::resolvedPath(path)).absoluteFilePath();
    if (target == diary)
        return true;
    for (const QString &backup : HNXDatabaseError::existingBackups(diary))
        if (QFileInfo(backup).absoluteFilePath() == target)
            return true;
    return false;
}

bool HNXDocument::backupSettings()
{
    return HNXSettingsBackup::write();
}
