// Opening a diary: the working copy and lock file, the version test, the migrations and
// repairs, and the document connection that a save closes and opens again.
#include "hnxallentrytablemodel.h"
#include "hnxcompanycopyorigin.h"
#include "hnxdatabaseerror.h"
#include "hnxdatarepair.h"
#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxhelpers.h"
#include "hnxlockfile.h"
#include "hnxlogging.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxschemamigration.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxstagedfile.h"
#include "hnxsystemerror.h"
#include "hnxworkingcopy.h"
#include "transactionguard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// A complete copy of source staged for target, made through the door of target's folder;
// invalid on failure.
HNXStagedFile copyBeside(const QString &source, const QString &target, QString *error)
{
    QString sourceName;
    const int in = HNXDiaryFolder::of(source, &sourceName).openPlain(sourceName);
    if (in < 0) {
        *error = HNXSystemError::text(errno);
        return HNXStagedFile();
    }
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(target, &name);
    HNXStagedFile staged = HNXSafeFile::copyFromDescriptor(in, folder, name, error);
    ::close(in);
    return staged;
}

} // namespace

QHash<QString, QString> HNXDocument::parseTableColumns(const QString &createStatement)
{
    return HNXSchemaMigration::parseTableColumns(createStatement);
}

QHash<QString, QHash<QString, QString>> HNXDocument::readTableSchemas()
{
    return HNXSchemaMigration::readTableSchemas(database());
}

bool HNXDocument::connectWorkingCopy(const QString &workingCopy, LockBy lockBy, QString *errorText, bool *writeFailed)
{
    *writeFailed = false;
    closeConnection();
    database() = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connectionName()));
    database().setDatabaseName(workingCopy);
    if (!database().open()) {
        *errorText = database().lastError().text();
        closeConnection();
        return false;
    }
    QSqlQuery query(database());
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The exclusive lock, once taken, is held until the connection closes: from now on another
    // program instance finds the working copy in use. An empty exclusive transaction takes it
    // without the syncs of a write.
    const bool locked =
        lockBy == LockWithoutWrite
            ? query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION")) && query.exec(QStringLiteral("COMMIT"))
            : query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")) &&
                  query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"));
    if (!locked) {
        *errorText = query.lastError().text();
        *writeFailed = true;
        query.finish();
        closeConnection();
        return false;
    }
    return true;
}

bool HNXDocument::open(const QString &path, bool *reportFailure)
{
    bool ignored = true;
    bool &report = reportFailure ? *reportFailure : ignored;
    report = true;
    if (stateValid)
        return false;
    structureExtended = false;
    resetMasterDataChanged();
    m_damaged = false;

    if (!QFileInfo(path).isFile()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                            tr("Die Datei\n%1\nexistiert nicht.").arg(native(path)));
        if (g_mainWindow)
            g_mainWindow->removeFromRecentFileList(path);
        report = false;
        return false;
    }
    // A diary the user may not read cannot be locked either: it is named as what it is, not as
    // held by someone.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) != 0 && errno == EACCES) {
        HNXPrompt::critical(
            hnxMessageParent(), tr("Dateifehler"),
            tr("Die Datei\n%1\nkann nicht geöffnet werden: Sie haben kein Recht, sie zu lesen.").arg(native(path)));
        report = false;
        return false;
    }
    // A diary reached through a link another user could have made or changed (on the way, or its
    // name itself) is not opened: its lock file and whatever is written beside it would go where
    // that user points.
    const QString linkRefused = HNXDiaryFolder::nameRefusal(path);
    if (!linkRefused.isEmpty()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"),
                            tr("Die Datei\n%1\nwird nicht geöffnet.").arg(native(path)) + QStringLiteral("\n\n") +
                                linkRefused);
        report = false;
        return false;
    }
    // A name too long for what a save puts beside it is refused before anything is made.
    const QString tooLong = HNXDiaryOwner::nameTooLongText(path);
    if (!tooLong.isEmpty()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Dateifehler"), tooLong);
        report = false;
        return false;
    }
    filesToRemoveOnSave.clear();
    m_lockFilePath = HNXLockFile::pathFor(path);

    setWaitCursor();
    // What was found beside the diary and kept aside (a working copy of an earlier run, a journal
    // or log): told in one box, with the takeover of this user's crashed run when there is one,
    // once the open is through, or before the reason when the open is refused after all.
    QString keptNotice;
    auto addNotice = [&](const QString &text) {
        keptNotice = keptNotice.isEmpty() ? text : keptNotice + QStringLiteral("\n\n") + text;
    };
    auto tellKept = [&] {
        if (keptNotice.isEmpty())
            return;
        restoreCursor();
        HNXPrompt::warning(hnxMessageParent(), tr("Datei öffnen"), keptNotice);
        keptNotice.clear();
    };
    // Every way out takes the wait cursor down before its message.
    auto refuse = [&](QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text, bool told) {
        tellKept();
        restoreCursor();
        if (icon == QMessageBox::Critical)
            HNXPrompt::critical(parent, title, text);
        else
            HNXPrompt::warning(parent, title, text);
        if (told)
            report = false;
        return false;
    };

    // From here to close this run holds the diary: a second instance finds it locked.
    auto owner = std::make_unique<HNXDiaryOwner>();
    // Why no lock could be taken, when there is more to say than that the folder is only to read.
    QString unlockableWhy;
    {
        QString inUseText;
        QString error;
        switch (owner->claim(path, &inUseText, &error)) {
        case HNXDiaryOwner::InUse:
            m_lockFilePath.clear();
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Datenbank in Bearbeitung"), inUseText, true);
        case HNXDiaryOwner::Inaccessible:
            m_lockFilePath.clear();
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"), inUseText, true);
        case HNXDiaryOwner::Failed:
            qCDebug(lcDocument) << "no private folder for the working copy:" << error;
            m_lockFilePath.clear();
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                          tr("Die Working Copy Datei konnte nicht erstellt werden."), false);
        case HNXDiaryOwner::Unlockable:
            unlockableWhy = error;
            break;
        case HNXDiaryOwner::ReadOnly:
        case HNXDiaryOwner::Claimed:
            break;
        }
    }
    m_lockFilePath = owner->holdsLockFile() ? owner->lockPath() : QString();
    // Every way out from here before the end lets the diary go again; a working copy this open
    // made goes with it, one taken over stays for the next open.
    struct LetGo {
        std::unique_ptr<HNXDiaryOwner> &owner;
        ~LetGo()
        {
            if (owner) {
                owner->discardWorkingCopy();
                owner->release(true);
            }
        }
    } letGo{owner};

    // When the working copy of a run of this user on this computer that ended without closing
    // the diary is taken over: the time that run opened the diary (for the notice).
    QString takenOverFrom;
    // Nothing of the diary is recovered, removed or renamed before its lock is taken: where no
    // lock can be taken (a folder only to read), the files are only read.
    const bool held = owner->isClaimed();
    auto refuseUnlockable = [&] {
        return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                      tr("Die Working Copy Datei konnte nicht erstellt werden.") +
                          (unlockableWhy.isEmpty() ? QString() : QStringLiteral("\n\n") + unlockableWhy),
                      false);
    };
    if (!held) {
        // What a crashed run left may hold its only unsaved work: judging it takes the lock, so
        // without the lock it stays exactly as it is, and the user learns where it lies.
        const QString left = HNXDiaryOwner::leftCopyOf(path);
        if (!left.isEmpty()) {
            unlockableWhy += (unlockableWhy.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                             tr("Die Sperrdatei\n%1\nlässt sich nicht anlegen, und ohne sie wird nichts von dem "
                                "angerührt, was eine frühere Sitzung dieser Datei hinterlassen hat, die nicht regulär "
                                "beendet wurde. Ihre Arbeitskopie, die ungespeicherte Änderungen enthalten kann, "
                                "liegt unverändert unter\n%2\n\nÖffnen Sie die Datei erneut, sobald ihr Ordner "
                                "beschreibbar ist: Dann wird Ihnen die Arbeitskopie angeboten.")
                                 .arg(native(HNXLockFile::pathFor(owner->diary())), native(left));
            return refuseUnlockable();
        }
    }
    if (held) {
        const HNXDiaryOwner::Leftovers left = owner->takeLeftovers(path);
        for (const QString &notice : left.notices)
            addNotice(notice);
        if (left.heldByOlder) {
            const QString text = HNXLockFile::inUseText(owner->formerLockLines(), owner->formerLockExisted());
            // The lock file is that run's again.
            owner->restoreFormerLines();
            owner->abandon();
            m_lockFilePath.clear();
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Datenbank in Bearbeitung"), text, true);
        }
        if (!left.failure.isEmpty())
            return refuse(QMessageBox::Warning, hnxMessageParent(), tr("Dateifehler"), left.failure, false);
        if (left.adopted)
            takenOverFrom = left.openedAt;
    }

    // The program saves by rename and never leaves a journal or log beside a diary: one found
    // there may belong to a write that was cut off or to another file altogether. What SQLite
    // makes of the two is worked out on a private copy; the diary and its side file are kept
    // aside untouched, and a whole recovered state takes the diary's place at once, so that no
    // later open meets a torn file.
    HNXDiaryGate::Recovery recovery;
    HNXStagedFile recovered; // the recovered state staged for the diary's name, to take its place
    {
        const QString diaryFile = owner->diary();
        const QStringList sides = HNXDiaryGate::presentSideFiles(diaryFile);
        if (!sides.isEmpty()) {
            const QString side = QFileInfo(sides.first()).fileName();
            HNXDiaryGate::Outcome outcome = HNXDiaryGate::OpenedWorkingCopy;
            // A working copy taken over holds the work of the earlier session; the diary is not read.
            if (takenOverFrom.isEmpty()) {
                recovery = HNXDiaryGate::recoverOnCopy(diaryFile);
                if (recovery.state == HNXDiaryGate::Recovery::Refused)
                    return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                                  tr("Die Datei\n%1\nkann nicht geöffnet werden: %2.\n\nDie Dateien wurden nicht "
                                     "verändert.")
                                      .arg(native(path), recovery.reason),
                                  true);
                if (recovery.state == HNXDiaryGate::Recovery::NoCopy)
                    return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                                  tr("Die Datei\n%1\nkann nicht geöffnet werden: Neben ihr liegt %2, und was SQLite "
                                     "aus beiden macht, wird nur an einer Kopie ermittelt. %3\n\nDie Dateien wurden "
                                     "nicht verändert.")
                                      .arg(native(path), side, recovery.reason),
                                  true);
                if (recovery.state == HNXDiaryGate::Recovery::Recovered) {
                    outcome = HNXDiaryGate::OpenedRecovered;
                    // The recovered state becomes the diary at once, by the same replace as a save:
                    // written complete beside it first, so that nothing changes when that fails.
                    QString error;
                    recovered = copyBeside(recovery.copy, diaryFile, &error);
                    if (!recovered.isValid())
                        return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                                      tr("Die Datei\n%1\nkann nicht geöffnet werden: Neben ihr liegt %2, und der "
                                         "Stand, den SQLite aus beiden wiederhergestellt hat, lässt sich nicht neben "
                                         "sie schreiben (%3).\n\nDie Dateien wurden nicht verändert.")
                                          .arg(native(path), side, error),
                                      true);
                } else if (HNXDiaryGate::isWholeDiary(diaryFile)) {
                    outcome = HNXDiaryGate::OpenedAlone;
                } else {
                    return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                                  tr("Die Datei\n%1\nkann nicht geöffnet werden: Neben ihr liegt %2, und weder was "
                                     "SQLite aus beiden zusammen wiederherstellt, noch die Datei allein ist ein "
                                     "vollständiges Merkfolio.\n%3\n\nDie Dateien wurden nicht verändert.")
                                          .arg(native(path), side, recovery.reason) +
                                      QStringLiteral("\n\n") + HNXDatabaseError::backupListText(path),
                                  true);
                }
            }
            if (!held) {
                recovered.discard();
                return refuseUnlockable();
            }
            const QString kept = HNXDiaryGate::setAsidePair(diaryFile);
            if (kept.isEmpty()) {
                recovered.discard();
                return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                              tr("Die Datei\n%1\nkann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen "
                                 "sich nicht unverändert beiseitelegen.\n\nDie Dateien wurden nicht verändert. Öffnen "
                                 "Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.")
                                  .arg(native(path), side),
                              true);
            }
            HNXDiaryReplace::Request request;
            request.target = diaryFile;
            request.kind = HNXDiaryReplace::Target::Diary;
            request.judge = HNXDiaryReplace::Judge::None;
            request.callerHolds = true;
            // The recovered state carries the diary's lock before it takes the diary's name.
            request.beforeRename = owner->incomingLocker();
            const bool replaced = !recovered.isValid() || HNXDiaryReplace::replace(std::move(recovered), request).ok();
            if (replaced)
                owner->incomingInPlace();
            else
                owner->dropIncoming();
            HNXSafeFile::releaseHeldFiles();
            if (!replaced) {
                return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                              tr("Die Datei\n%1\nkann nicht geöffnet werden: Der Stand, den SQLite aus ihr und %2 "
                                 "wiederhergestellt hat, kann sie nicht ersetzen. Die Datei blieb, wie sie war; sie "
                                 "und %2 wurden unverändert aufbewahrt als\n%3")
                                  .arg(native(path), side, native(kept)),
                              true);
            }
            addNotice(HNXDiaryGate::recoveryNotice(path, sides.first(), outcome, kept, recovery.reason));
        }
    }
    // A save or shared-folder copy of this diary that was cut off left its pieces beside it, and
    // saves of other files in its folder theirs.
    if (held) {
        HNXDiaryOwner::tidyFolderOf(owner->diary());
        for (const QString &notice :
             HNXDiaryWriter::recoverInterruptedSave(owner->diary(), HNXSettingKeys::numberOfBackups.toInt()))
            addNotice(notice);
    }
    if (takenOverFrom.isEmpty() && !keptNotice.isEmpty()) {
        tellKept();
        setWaitCursor();
    }

    // SQLite reads only the working copy, made by this run in its private folder (or taken over
    // from there): nothing it meets can have been put beside it by anyone else.
    if (takenOverFrom.isEmpty()) {
        QString error;
        if (!owner->makeWorkingCopy(owner->diary(), &error)) {
            qCDebug(lcDocument) << "working copy:" << error;
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                          tr("Die Working Copy Datei konnte nicht erstellt werden."), false);
        }
    }
    const QString workingCopy = owner->workingCopy();

    sampleProject = false;
    {
        QString value;
        QString error;
        const auto read =
            HNXDiaryFile::readMeta(QStringLiteral("DEMOTEST"), workingCopy, QStringLiteral("isdp"), &value, &error);
        if (read == HNXDiaryFile::CannotOpen)
            return refuse(QMessageBox::Warning, nullptr, tr("Datenbankfehler"), error, false);
        bool isNumber = false;
        sampleProject = read == HNXDiaryFile::Found && value.toInt(&isNumber) == 42 && isNumber;
    }
    // Where no lock file can be made, no other instance can be kept out: only the sample project,
    // which is never saved, opens there.
    if (!held && !sampleProject)
        return refuseUnlockable();

    auto refuseAndTidy = [&](QMessageBox::Icon icon, const QString &title, const QString &text) {
        closeConnection();
        if (title.isEmpty()) {
            tellKept();
            restoreCursor();
            return false;
        }
        return refuse(icon, nullptr, title, text, false);
    };

    if (takenOverFrom.isEmpty()) {
        // A file that is no complete database is refused before anything is built from it.
        if (!HNXDiaryFile::isCompleteDatabase(workingCopy))
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                          tr("Die Datei\n%1\nist beschädigt oder keine Merkfolio-Datei.").arg(native(path)) +
                              QStringLiteral("\n\n") + HNXDatabaseError::backupListText(path),
                          true);
        QString version;
        QString error;
        const auto read = HNXDiaryFile::readMeta(QStringLiteral("VERSIONTEST"), workingCopy,
                                                 QStringLiteral("fileversion"), &version, &error);
        if (read == HNXDiaryFile::CannotOpen)
            return refuse(QMessageBox::Warning, nullptr, tr("Datenbankfehler"), error, false);
        if (read == HNXDiaryFile::Found && HNXDiaryFile::isNewerVersion(version))
            return refuse(QMessageBox::Warning, hnxMessageParent(), tr("Datei öffnen"),
                          tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio "
                             "Software erstellt wurde."),
                          true);
    }

    if (!QFileInfo(workingCopy).isWritable())
        QFile::setPermissions(workingCopy,
                              QFile::permissions(workingCopy) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // Whose file is in the way says more than the missing right to write, and both leave only Save As.
    if (!owner->lockFileOwner().isEmpty()) {
        restoreCursor();
        HNXPrompt::warning(
            hnxMessageParent(), tr("Datei-Warnung"),
            tr("Unter dem Namen der Sperrdatei\n%1\nliegt eine Datei des Benutzers %2. Merkfolio "
               "ändert und entfernt sie nicht, und ohne eigene Sperrdatei ist die Datei %3 nur zum Lesen "
               "geöffnet.\nWenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen "
               "Namen oder in einen anderen Ordner.\nWählen Sie hierzu im Menü 'Datei' den Menüpunkt "
               "'Speichern unter'.")
                .arg(native(owner->lockPath()), owner->lockFileOwner(), native(path)));
        setWaitCursor();
    } else if (!QFileInfo(path).isWritable()) {
        restoreCursor();
        HNXPrompt::warning(hnxMessageParent(), tr("Datei-Warnung"),
                           tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei speichern wollen, "
                              "können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.\nWählen Sie "
                              "hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.")
                               .arg(native(path)));
        setWaitCursor();
    }

    // Looked at before the lock's write: a trigger would run on it.
    {
        const QString fault = HNXDiaryGate::schemaFault(workingCopy);
        if (!fault.isEmpty())
            return refuseAndTidy(QMessageBox::Warning, tr("Datenbankfehler"), fault);
    }
    {
        QString error;
        bool writeFailed = false;
        if (!connectWorkingCopy(workingCopy, LockByWrite, &error, &writeFailed))
            return refuseAndTidy(QMessageBox::Warning,
                                 writeFailed ? QStringLiteral("SQL Error") : tr("Datenbankfehler"), error);
    }

    convertedFromOlderVersion = false;
    HNXSchemaMigration migration(database());
    switch (migration.run()) {
    case HNXSchemaMigration::Migrated:
        break;
    case HNXSchemaMigration::SqlFailed:
        return refuseAndTidy(QMessageBox::Warning, QStringLiteral("SQL Error"), migration.errorText());
    case HNXSchemaMigration::TableMissing:
        return refuseAndTidy(QMessageBox::Warning, QString(), QString());
    }
    convertedFromOlderVersion = migration.converted();
    {
        QString error;
        if (!traceCopyOrigins(&error))
            return refuseAndTidy(QMessageBox::Warning, QStringLiteral("SQL Error"), error);
    }
    {
        // Without them every lookup walks its table: slower, not wrong.
        QString error;
        if (!HNXSchemaMigration::addLookupIndexes(database(), &error))
            qCWarning(lcDocument) << "the lookup indexes were not made:" << error;
    }

    if (!repairTimeRecording())
        setWaitCursor();

    bool olderVersionNoticeGiven = false;
    if (migration.structureExtended()) {
        structureExtended = true;
        restoreCursor();
        const QString synced =
            tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
               "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen Dateiformat "
               "gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
               "bearbeiten.\n\nFür dieses Dokument ist die Synchronisation mit einem mobilen Endgerät "
               "eingeschaltet.\nUm eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen "
               "Endgerät die neueste Version der Merkfolio-App installieren!\n");
        const QString plain =
            tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
               "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen Dateiformat "
               "gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
               "bearbeiten.\n\nWenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf "
               "dem mobilen Endgerät die neueste Version der Merkfolio-App installieren!\n");
        HNXPrompt::warning(hnxMessageParent(), tr("Datei-Warnung"),
                           g_mainWindow && g_mainWindow->isInSyncFileList(path) ? synced : plain);
        olderVersionNoticeGiven = true;
        setWaitCursor();
    }

    // The repairs that work on rows run in SQL before the models are built, so the models
    // show the repaired rows and no report's models have to be built for them.
    {
        HNXDataRepair repair(database());
        if (!repair.repairPhotosAndDefects(migration.defectPhotoLinksAdded()))
            qWarning() << "repairs at open failed and were undone:" << repair.errorText();
    }

    initModels();
    stateValid = true;
    // Report ids an album upload chose in the diary open before would pick other reports here.
    m_photoAlbumEntryIds.clear();
    stateNew = false;
    stateSaved = false;
    m_filepath = path;
    m_filepathWorkingCopy = workingCopy;

    tempFolder = uniqueTempFileName(QString(QLatin1String("")));
    if (QFileInfo(tempFolder).isFile())
        QFile::remove(tempFolder);
    QDir().mkpath(tempFolder);

    readFileVersion();
    // Work taken over from a run that ended without saving is unsaved work: closing asks.
    g_documentModified = !takenOverFrom.isEmpty();
    freezeLockedEntriesOfOldFiles();

    if (convertedFromOlderVersion && !olderVersionNoticeGiven) {
        restoreCursor();
        HNXPrompt::warning(hnxMessageParent(), tr("Datei-Warnung"),
                           tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nWenn "
                              "Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können "
                              "das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.\n"));
        setWaitCursor();
    }

    if (!takenOverFrom.isEmpty()) {
        // The working copy holds what was written into it: edits up to the last change of report
        // or the last taking over of a report's edits, not those still in the open report's fields.
        keptNotice = tr("Die Datei\n%1\nwurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. "
                        "Deren Arbeitskopie wurde übernommen: Sie enthält die Änderungen bis zum letzten Wechsel "
                        "des Tagesberichts oder Übernehmen der Änderungen. Was damals im gerade geöffneten Bericht "
                        "noch nicht übernommen war, ist nicht darin.\n\nPrüfen Sie den Stand. Wollen Sie ihn "
                        "behalten, speichern Sie; wollen Sie ihn nicht, schließen Sie ohne zu speichern: Die Datei "
                        "selbst bleibt, wie sie zuletzt gespeichert wurde, bis Sie speichern. Beim Schließen werden "
                        "Sie gefragt.")
                         .arg(native(path), takenOverFrom) +
                     (keptNotice.isEmpty() ? QString() : QStringLiteral("\n\n") + keptNotice);
        tellKept();
        setWaitCursor();
    }

    if (!m_timeRecordingNotice.isEmpty()) {
        restoreCursor();
        HNXPrompt::warning(hnxMessageParent(), tr("Zeiterfassung"), m_timeRecordingNotice);
        m_timeRecordingNotice.clear();
        setWaitCursor();
    }

    m_owner = std::move(owner);
    emit documentOpened(this);
    restoreCursor();
    return true;
}

bool HNXDocument::openReadOnly(const QString &path, QString *error)
{
    if (stateValid)
        return false;
    closeConnection();
    database() = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connectionName()));
    // Immutable: SQLite takes no lock, keeps no journal and makes no file beside the copy.
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(QStringLiteral("immutable=1"));
    database().setDatabaseName(url.toString(QUrl::FullyEncoded));
    database().setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    QSqlQuery query(database());
    if (!database().open() || !query.exec(QStringLiteral("PRAGMA temp_store = MEMORY"))) {
        *error = database().isOpen() ? query.lastError().text() : database().lastError().text();
        query.finish();
        closeConnection();
        return false;
    }
    m_readOnly = true;
    initModels();
    stateValid = true;
    stateNew = false;
    stateSaved = false;
    m_photoAlbumEntryIds.clear();
    m_filepath = path;
    m_filepathWorkingCopy.clear();
    tempFolder.clear();
    readFileVersion();
    return true;
}

void HNXDocument::freezeLockedEntriesOfOldFiles()
{
    // Files of versions 0.0 and 0.1 locked reports without freezing their companies.
    if (m_fileVersion != QLatin1String("0.1") && m_fileVersion != QLatin1String("0.0"))
        return;
    TransactionGuard guard(this);
    if (!guard.isActive())
        return;
    m_modelEntryAll->fetchAll();
    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row) {
        if (!m_modelEntryAll->value(row, QStringLiteral("locked"), Qt::EditRole).toBool())
            continue;
        initEntryModels(m_modelEntryAll->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
        if (!freezeEntryCompanies(row))
            qWarning() << "freezing the companies of a locked report failed, row" << row;
        // The user is asked to save what was frozen.
        g_documentModified = true;
    }
    if (!guard.commit())
        qWarning() << "freezing the companies of locked reports failed";
}

bool HNXDocument::repairTimeRecording()
{
    m_timeRecordingNotice.clear();
    HNXDataRepair repair(database());
    if (repair.repairTimeRecording()) {
        QStringList lines;
        for (const HNXDataRepair::RemovedTimeRows &removed : repair.removedTimeRows())
            lines << tr("Tagesbericht %1 vom %2: %3 Mannstunden, Zeilen: %4")
                         .arg(HNXEntryNumber::withUserId(removed.number, removed.userId),
                              QLocale().toString(removed.date, QLocale::ShortFormat),
                              QLocale().toString(removed.hours, 'f', 2), QString::number(removed.rows));
        if (!lines.isEmpty())
            m_timeRecordingNotice =
                tr("Beim Öffnen wurden Zeiterfassungen gelöscht, die zu keiner Baustellenbesetzung ihres "
                   "Tagesberichts gehören:\n\n%1\n\nDie Datei selbst bleibt unverändert, bis Sie speichern.")
                    .arg(lines.join(QLatin1Char('\n')));
        return true;
    }
    restoreCursor();
    HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), repair.errorText());
    return false;
}

bool HNXDocument::traceCopyOrigins(QString *error)
{
    if (HNXCompanyCopyOrigin::lookForLater(database(), error))
        return true;
    qCWarning(lcDocument) << "the origins of frozen copies are looked for now:" << *error;
    return HNXCompanyCopyOrigin::recordEqualCopies(database(), error) >= 0;
}

void HNXDocument::reopenDatabase()
{
    QString error;
    bool writeFailed = false;
    if (!connectWorkingCopy(m_filepathWorkingCopy, LockWithoutWrite, &error, &writeFailed)) {
        HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"), error);
        return;
    }
    if (!traceCopyOrigins(&error))
        qCWarning(lcDocument) << "the origins of frozen copies were not looked for:" << error;
    stateValid = true;
    initModels();
    emit documentOpened(this);
}
