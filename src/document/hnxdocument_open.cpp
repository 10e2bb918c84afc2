// Opening a diary: the working copy and lock file, the version test, the migrations and
// repairs, and the document connection that a save closes and opens again.
#include "hnxallentrytablemodel.h"
#include "hnxdatabaseerror.h"
#include "hnxdatarepair.h"
#include "hnxdiaryfile.h"
#include "hnxdiarygate.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxlockfile.h"
#include "hnxlogging.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxschemamigration.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxworkingcopy.h"
#include "transactionguard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace
{

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A working copy goes with its journal and log: either left beside a fresh copy would be played
// into it.
bool removeWorkingCopy(const QString &workingCopy)
{
    HNXDiaryFile::removeSideFiles(workingCopy);
    return !QFileInfo::exists(workingCopy) || QFile::remove(workingCopy);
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
    auto deleteFailed = [&](const QString &file) {
        // Nothing may later delete the lock file of the other program run.
        m_lockFilePath.clear();
        return refuse(QMessageBox::Warning, hnxMessageParent(), tr("Dateifehler"),
                      tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(file)), false);
    };

    // A working copy left by an earlier run that is not taken over is kept under a name that says
    // what it is, never deleted: it may hold the only copy of unsaved work. why: what was found.
    auto setAsideWorkingCopy = [&](const QString &file, const QString &label, const QString &why) {
        const QString kept = HNXWorkingCopy::setAside(file, label);
        if (kept.isEmpty()) {
            m_lockFilePath.clear();
            return refuse(QMessageBox::Warning, hnxMessageParent(), tr("Dateifehler"),
                          tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(file)), false);
        }
        // Told with what else the open finds beside the diary, in one box.
        addNotice(tr("Neben der Datei\n%1\nlag %2").arg(native(path), why) + QLatin1Char(' ') +
                  tr("Weil die Arbeitskopie ungespeicherte Änderungen enthalten kann, wurde sie nicht "
                     "gelöscht, sondern mit allem, was neben ihr lag, aufbewahrt als\n%1\n\nDie Datei "
                     "wird in ihrem zuletzt gespeicherten Stand geöffnet.")
                      .arg(native(kept)));
        return true;
    };
    const QString unreadable = QStringLiteral("unlesbare-Arbeitskopie");
    auto unreadableWhy = [] {
        return tr("eine Arbeitskopie aus einer früheren Sitzung, die sich nicht öffnen lässt.");
    };
    // When the working copy of a run of this user on this computer that ended without closing
    // the diary is taken over: the time that run opened the diary (for the notice).
    QString takenOverFrom;

    QString workingCopy = HNXWorkingCopy::pathFor(path);
    if (QFileInfo::exists(workingCopy)) {
        QString error;
        switch (HNXWorkingCopy::probe(workingCopy, &error)) {
        case HNXWorkingCopy::ProbeFailed:
            return refuse(QMessageBox::Warning, nullptr, tr("Datenbankfehler"), error, false);
        case HNXWorkingCopy::InUse: {
            const QString text = HNXLockFile::inUseText(m_lockFilePath);
            m_lockFilePath.clear();
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Datenbank in Bearbeitung"), text, true);
        }
        case HNXWorkingCopy::SideFile:
            if (!setAsideWorkingCopy(
                    workingCopy, QStringLiteral("Arbeitskopie-mit-Journal"),
                    tr("eine Arbeitskopie aus einer früheren Sitzung und neben dieser %1, das SQLite in sie "
                       "übernommen hätte. Es wurde nicht angewendet.")
                        .arg(error)))
                return false;
            break;
        case HNXWorkingCopy::Unusable:
            qCDebug(lcDocument) << "working copy unusable, set aside:" << error;
            if (!setAsideWorkingCopy(workingCopy, unreadable, unreadableWhy()))
                return false;
            break;
        case HNXWorkingCopy::Free:
            if (!HNXDiaryFile::isCompleteDatabase(workingCopy)) {
                qCDebug(lcDocument) << "working copy incomplete, set aside";
                if (!setAsideWorkingCopy(workingCopy, unreadable, unreadableWhy()))
                    return false;
                break;
            }
            switch (HNXWorkingCopy::staleAction(m_lockFilePath, HNXPaths::userName(), HNXPaths::computerName())) {
            case HNXWorkingCopy::TakeOver: {
                QStringList lines;
                HNXLockFile::read(m_lockFilePath, &lines);
                takenOverFrom =
                    lines.size() >= 4
                        ? tr("%1 um %2 Uhr").arg(lines.at(2), lines.at(3))
                        : QFileInfo(workingCopy).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
                break;
            }
            case HNXWorkingCopy::KeepAsideUnknown:
                if (!setAsideWorkingCopy(workingCopy, QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"),
                                         tr("eine Arbeitskopie aus einer früheren Sitzung, die nicht regulär beendet "
                                            "wurde; welcher Benutzer sie bearbeitet hat, ist nicht bekannt (keine "
                                            "Sperrdatei).")))
                    return false;
                break;
            case HNXWorkingCopy::KeepAsideOthers: {
                QStringList lines;
                HNXLockFile::read(m_lockFilePath, &lines);
                if (!setAsideWorkingCopy(workingCopy, QStringLiteral("Arbeitskopie-anderer-Benutzer-oder-Computer"),
                                         tr("die Arbeitskopie einer Sitzung von %1 auf dem Computer %2, die nicht "
                                            "regulär beendet wurde.")
                                             .arg(lines.value(0), lines.value(1))))
                    return false;
                // The lock file of that run names nobody who still has the diary open.
                if (!QFile::remove(m_lockFilePath))
                    return deleteFailed(m_lockFilePath);
                break;
            }
            }
            break;
        }
    }

    // The program saves by rename and never leaves a journal or log beside a diary: one found
    // there may belong to a write that was cut off or to another file altogether. What SQLite
    // makes of the two is worked out on a private copy; the diary and its side file are kept
    // aside untouched, and a whole recovered state takes the diary's place at once, so that no
    // later open meets a torn file.
    QString source = path; // the file the working copy is made from
    HNXDiaryGate::Recovery recovery;
    QString recovered; // the recovered state written beside the diary, to take its place
    {
        const QString diaryFile = HNXDiaryWriter::resolvedPath(path);
        const QStringList sides = HNXDiaryGate::presentSideFiles(diaryFile);
        if (!sides.isEmpty()) {
            const QString side = QFileInfo(sides.first()).fileName();
            HNXDiaryGate::Outcome outcome = HNXDiaryGate::OpenedWorkingCopy;
            // A working copy taken over holds the work of the earlier session; the diary is not read.
            if (!QFileInfo::exists(workingCopy)) {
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
                    recovered = HNXSafeFile::copyToTemporary(recovery.copy, diaryFile, &error);
                    if (recovered.isEmpty())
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
            const QString kept = HNXDiaryGate::setAsidePair(diaryFile);
            if (kept.isEmpty() && !recovered.isEmpty())
                HNXSafeFile::removeLater(recovered);
            if (kept.isEmpty())
                return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                              tr("Die Datei\n%1\nkann nicht geöffnet werden: Neben ihr liegt %2, und beide lassen "
                                 "sich nicht unverändert beiseitelegen.\n\nDie Dateien wurden nicht verändert. Öffnen "
                                 "Sie die Datei erneut, sobald ihr Ordner beschreibbar ist.")
                                  .arg(native(path), side),
                              true);
            if (!recovered.isEmpty() && !HNXDiaryGate::replaceDiary(recovered, diaryFile)) {
                HNXSafeFile::removeLater(recovered);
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
    if (takenOverFrom.isEmpty() && !keptNotice.isEmpty()) {
        tellKept();
        setWaitCursor();
    }

    // A save or shared-folder copy of this diary that was cut off left its pieces beside it.
    HNXDiaryWriter::recoverInterruptedSave(path, HNXSettingKeys::numberOfBackups.toInt());

    sampleProject = false;
    {
        QString value;
        QString error;
        const auto read =
            HNXDiaryFile::readMeta(QStringLiteral("DEMOTEST"), source, QStringLiteral("isdp"), &value, &error);
        if (read == HNXDiaryFile::CannotOpen)
            return refuse(QMessageBox::Warning, nullptr, tr("Datenbankfehler"), error, false);
        bool isNumber = false;
        sampleProject = read == HNXDiaryFile::Found && value.toInt(&isNumber) == 42 && isNumber;
    }

    // What this open makes it also removes when it refuses the diary: a working copy left
    // behind would be taken for unsaved work of an earlier session.
    bool madeWorkingCopy = false;
    bool wroteLockFile = false;
    auto refuseAndTidy = [&](QMessageBox::Icon icon, const QString &title, const QString &text) {
        closeConnection();
        if (madeWorkingCopy) {
            removeWorkingCopy(workingCopy);
            if (wroteLockFile)
                QFile::remove(m_lockFilePath);
        }
        if (title.isEmpty()) {
            tellKept();
            restoreCursor();
            return false;
        }
        return refuse(icon, nullptr, title, text, false);
    };

    if (!QFileInfo::exists(workingCopy)) {
        // A file that is no complete database is refused before anything is built from it.
        if (!HNXDiaryFile::isCompleteDatabase(source))
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                          tr("Die Datei\n%1\nist beschädigt oder keine Merkfolio-Datei.").arg(native(path)) +
                              QStringLiteral("\n\n") + HNXDatabaseError::backupListText(path),
                          true);
        QString version;
        QString error;
        const auto read = HNXDiaryFile::readMeta(QStringLiteral("VERSIONTEST"), source, QStringLiteral("fileversion"),
                                                 &version, &error);
        if (read == HNXDiaryFile::CannotOpen)
            return refuse(QMessageBox::Warning, nullptr, tr("Datenbankfehler"), error, false);
        if (read == HNXDiaryFile::Found && HNXDiaryFile::isNewerVersion(version))
            return refuse(QMessageBox::Warning, hnxMessageParent(), tr("Datei öffnen"),
                          tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Version der Merkfolio "
                             "Software erstellt wurde."),
                          true);

        // Made complete under a temporary name and then renamed, so that a run killed while
        // copying leaves no half copy that a later open would take over.
        HNXDiaryFile::removeSideFiles(workingCopy);
        HNXSafeFile::removeLeftovers(workingCopy);
        bool copied = HNXSafeFile::replaceWithCopy(source, workingCopy, &error);
        if (!copied && sampleProject) {
            // The sample project may lie where the user cannot write.
            workingCopy = getFreeTempFile(QStringLiteral("mf2"));
            copied = HNXSafeFile::copy(source, workingCopy, false, &error);
            if (!copied)
                QFile::remove(workingCopy);
        }
        if (!copied) {
            qCDebug(lcDocument) << "working copy:" << error;
            return refuse(QMessageBox::Critical, hnxMessageParent(), tr("Dateifehler"),
                          tr("Die Working Copy Datei konnte nicht erstellt werden."), false);
        }
        madeWorkingCopy = true;
    }

    if (!QFileInfo(workingCopy).isWritable())
        QFile::setPermissions(workingCopy,
                              QFile::permissions(workingCopy) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!QFileInfo(path).isWritable()) {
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
    wroteLockFile = HNXLockFile::write(m_lockFilePath);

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
        keptNotice = tr("Die Datei\n%1\nwurde in einer Sitzung vom %2 nicht geschlossen, bevor das Programm endete. "
                        "Deren Arbeitskopie mit den ungespeicherten Änderungen wurde übernommen.\n\nDie Datei selbst "
                        "ändert sich erst, wenn Sie speichern; beim Schließen werden Sie gefragt.")
                         .arg(native(path), takenOverFrom) +
                     (keptNotice.isEmpty() ? QString() : QStringLiteral("\n\n") + keptNotice);
        tellKept();
        setWaitCursor();
    }

    emit documentOpened(this);
    restoreCursor();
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
    HNXDataRepair repair(database());
    if (repair.repairTimeRecording())
        return true;
    restoreCursor();
    HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), repair.errorText());
    return false;
}

void HNXDocument::reopenDatabase()
{
    QString error;
    bool writeFailed = false;
    if (!connectWorkingCopy(m_filepathWorkingCopy, LockWithoutWrite, &error, &writeFailed)) {
        HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"), error);
        return;
    }
    stateValid = true;
    initModels();
    emit documentOpened(this);
}
