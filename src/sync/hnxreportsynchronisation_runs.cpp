// The import runs: one file the user chose, or the waiting files of a folder, each with its
// progress box and a summary of what happened to every report.

#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxexchangefile.h"
#include "hnxfileasread.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxreportsynchronisationresult.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsynchost.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <limits>

namespace
{
// The wait cursor is lifted while the box is up and set again afterwards, because both import runs
// still have work to do before their hideProgress().
void warnAbortedRun(const QString &path)
{
    restoreCursor();
    HNXPrompt::warning(hnxMessageParent(), HNXReportSynchronisation::tr("Synchronisationsfehler"),
                       HNXReportSynchronisation::tr("Aufgrund von Fehlern beim Import der Austauschdatei \n%1.\nwurde "
                                                    "die Synchronisation abgebrochen.\nBitte wenden Sie sich an den "
                                                    "Support.")
                           .arg(QDir::toNativeSeparators(path)));
    setWaitCursor();
}
} // namespace

// Gives the import runs the report total for their progress display. A missing file, one that
// cannot be opened or one with refused tables counts as 0. That is no verdict on the file: the
// caller still hands it to importExchangeDb(), whose result decides.
int HNXReportSynchronisation::countReports(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return 0;
    // The suffix keeps this connection name apart from m_connectionName itself.
    HNXExchangeFile file(m_connectionName + QStringLiteral("_COUNT"));
    QString error;
    // A file whose tables are none is refused by its import; it is not read here.
    if (!file.open(path, &error, HNXExchangeFile::Use::Look) || !file.tablesThatAreNone().isEmpty())
        return 0;
    QSqlQuery query(file.database());
    // COUNT(*) is read as 64 bits and clamped before it is narrowed to int: a count of 3000000000
    // becomes 2147483647 instead of wrapping to a negative number. A failed query gives 0.
    const int count = query.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM entry")) && query.next()
                          ? int(qBound<qint64>(0, query.value(0).toLongLong(), std::numeric_limits<int>::max()))
                          : 0;
    // The statement ends while the file is still open. The value had to be read before, since the
    // query holds no row after finish().
    query.finish();
    return count;
}

// Returns 1 when the file was imported, 0 when it was rejected and -1 for any other result or as
// soon as a database error was met. masterDataChanged is set to true by a change and to false by a
// save that returned 0; otherwise it keeps the caller's value, so the caller has to initialise it.
int HNXReportSynchronisation::importExchangeFile(const QString &path, bool *masterDataChanged)
{
    showProgress(tr("Import einer Austauschdatei"), tr("Import der Austauschdatei läuft."));
    const int total = countReports(path);
    int processed = 0;
    bool changed = false;
    // A single file starts the progress at 0 of its own total; the folder run passes the reports
    // of the earlier files instead.
    const ExchangeImportResult result = importExchangeDb(path, total, 0, &processed, &changed);
    if (changed)
        *masterDataChanged = true;
    // A file that got through leaves the list of stopped files, so later runs no longer name it.
    if (result == ExchangeImportResult::Ok)
        forgetStoppedFile(path);
    if (result == ExchangeImportResult::OpenFailed)
        warnAbortedRun(path);
    hideProgress();

    // Collected now, because clearResults() below comes before the return value is chosen. Errors
    // of single reports and of files undone as a whole both count.
    bool databaseErrors = false;
    for (const HNXReportSynchronisationResult *r : qAsConst(m_results))
        databaseErrors = databaseErrors || r->outcome() == DatabaseError;
    for (const UndoneFile &undone : qAsConst(m_undoneFiles))
        databaseErrors = databaseErrors || undone.databaseError;
    QString text = summary();
    if (!m_undoneFiles.isEmpty()) {
        // Nothing of the file stayed: there is nothing to save, and the file is no imported one.
        HNXPrompt::information(hnxMessageParent(), tr("Ergebnis der Synchronisation"), text);
    } else if (!text.isEmpty()) {
        text += tr("\nNach dem Import von Berichten sollte das Merkfolio gespeichert werden.\n");
        HNXMessageRequest box;
        box.kind = HNXMessageRequest::Custom;
        box.parent = hnxMessageParent();
        box.icon = QMessageBox::Information;
        box.title = tr("Ergebnis der Synchronisation");
        box.text = text;
        box.customButtons = QStringList{tr("Jetzt speichern"), tr("Später speichern")};
        // Button 0 saves now and is the default; closing the box with Escape counts as button 1,
        // saving later.
        box.defaultCustomButton = 0;
        box.escapeCustomButton = 1;
        box.checkBoxText = tr("Importierte Austauschdatei %1 löschen").arg(QFileInfo(path).fileName());
        // The box works on this variable through the pointer: it starts ticked and holds the
        // user's choice once message() is back, so it has to outlive that call.
        bool remove = true;
        box.checkBoxChecked = &remove;
        const int choice = HNXPrompt::message(box);
        // The file goes with the save that keeps its reports, never before.
        if (remove)
            m_document->removeFileOnSave(path);
        // Closing the diary must ask, also when the save below is cancelled or fails.
        g_documentModified = true;
        if (choice == 0) {
            int saved = 0;
            // With a main window the save goes through the host, which answers 0, 1 or 2. Without
            // one the document is saved directly, and this code then has to clear the modified
            // mark and report a file that could not be removed.
            if (HNXSyncHost *host = HNXSyncHost::instance()) {
                saved = host->saveDocument(false, true);
            } else {
                saved = m_document->save(QString());
                if (saved == 0) {
                    g_documentModified = false;
                    if (remove)
                        warnAboutRemainingFiles({path});
                }
            }
            // Master data that was saved with the document is no open change for the caller any
            // more. A declined or failed save leaves the flag as the import set it.
            if (saved == 0)
                *masterDataChanged = false;
        }
    }
    // Not before this point: the summary and the error flag above are both built from the
    // collected results.
    clearResults();
    emit m_document->showUserIds(m_document);

    // A database error outweighs the result of the file: a run that ended with Ok but has one
    // report with DatabaseError returns -1, even if its other reports were imported.
    switch (result) {
    case ExchangeImportResult::Ok:
        return databaseErrors ? -1 : 1;
    case ExchangeImportResult::Rejected:
        return databaseErrors ? -1 : 0;
    default:
        return -1;
    }
}

// Imports the files in the given order and returns how many reports were imported, not how many
// files. Failures show in the summary but not in the return value; an empty list returns 0 without
// any box. There is no offer to save here, unlike in importExchangeFile().
int HNXReportSynchronisation::importExchangeFiles(const QString &folder, const QStringList &fileNames,
                                                  bool *masterDataChanged)
{
    if (fileNames.isEmpty())
        return 0;
    showProgress(QString(), QString());
    const QDir dir(folder);
    // All files are counted before the first import so that the progress has one total for the
    // whole run. counts runs parallel to fileNames and is read by the same index below.
    QList<int> counts;
    int total = 0;
    for (const QString &name : fileNames) {
        counts << countReports(dir.filePath(name));
        total += counts.last();
    }

    QStringList importedPaths, imported, failed;
    // Set once a file could not be opened. The files after it are not tried, but they are still
    // listed as failed.
    bool aborted = false;
    // Reports that lie before the current file in the progress. With counts 4, 3 and 5 the total
    // is 12: if the first file processes its 4, the second starts at 4; if that one is rejected
    // its full count of 3 is added, and the third starts at 7.
    int before = 0;
    for (int i = 0; i < fileNames.size(); ++i) {
        const QString path = QDir::toNativeSeparators(dir.filePath(fileNames[i]));
        const QString name = QFileInfo(path).fileName();
        if (aborted) {
            failed << name;
            before += counts[i];
            continue;
        }
        int processed = 0;
        bool changed = false;
        const ExchangeImportResult result = importExchangeDb(path, total, before, &processed, &changed);
        if (changed)
            *masterDataChanged = true;
        if (result == ExchangeImportResult::Ok) {
            imported << name;
            importedPaths << path;
            before += processed;
            continue;
        }
        // OpenFailed ends the run for the remaining files. Any other failure costs just this file,
        // and the loop goes on with the next one.
        if (result == ExchangeImportResult::OpenFailed) {
            warnAbortedRun(path);
            aborted = true;
        }
        failed << name;
        before += counts[i];
    }
    hideProgress();

    // Counted by outcome and not from the processed numbers, so locked, outdated or duplicate
    // reports do not add to it. This has to happen before clearResults().
    int reportsImported = 0;
    for (const HNXReportSynchronisationResult *r : qAsConst(m_results))
        reportsImported += r->outcome() == Imported ? 1 : 0;
    // Files an earlier run stopped are named at every run until they are imported.
    QStringList stopped;
    // The folder is taken from the first file, which exists in the list because an empty one
    // returned at the top. The comparison is by file name, since imported and failed hold names
    // and not paths; a file already listed there is not named twice.
    for (const QString &path : stoppedExchangeFiles(QFileInfo(dir.filePath(fileNames.first())).absolutePath()))
        if (!imported.contains(QFileInfo(path).fileName()) && !failed.contains(QFileInfo(path).fileName()))
            stopped << path;
    const QString text = summary(imported, failed) + stoppedFilesText(stopped);
    if (!text.isEmpty())
        HNXPrompt::information(hnxMessageParent(), tr("Ergebnis der Synchronisation"), text);
    clearResults();
    // The files go with the save that keeps their reports; until then a new run leaves them out.
    for (const QString &path : qAsConst(importedPaths))
        m_document->removeFileOnSave(path);
    emit m_document->showUserIds(m_document);
    return reportsImported;
}

namespace
{
// "<size> <modified> <path>" of an existing file, else empty.
QString refusalMark(const QString &path)
{
    // Size and time are part of the mark so that a file replaced under the same path no longer
    // matches its old entry and is treated as a new one.
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    // The path stands last because it may contain spaces: "2048 1000 /in/a b.db" can still be
    // taken apart at the first two. It is also filled in last, so a "%1" inside the path is not
    // replaced by a later arg().
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.absoluteFilePath());
}

// The few files a user may leave lying: the list never grows beyond them.
constexpr int kRememberedRefusals = 50;
} // namespace

namespace
{
// Writes the remembered files of one list, that of path as given by mark (none for an empty mark).
void storeMarks(const HNXSetting &list, const QString &path, const QString &mark)
{
    // The list is read, filtered and written back as a whole, with the new entry at the end. That
    // order is what makes the oldest entries the first to go when the list is full.
    const QStringList stored = list.toStringList();
    QStringList kept;
    // Entries of files that changed or went are dropped on the way.
    for (const QString &entry : stored) {
        // Everything from the third field on is the path: "2048 1000 /in/a b.db" gives "/in/a
        // b.db", with its space.
        const QString entryPath = entry.section(QLatin1Char(' '), 2);
        // The entry of path itself is left out in every case. A new mark therefore replaces it
        // without a duplicate, and an empty mark simply removes it.
        if (entryPath != QFileInfo(path).absoluteFilePath() && refusalMark(entryPath) == entry)
            kept << entry;
    }
    if (!mark.isEmpty())
        kept << mark;
    // Keeps the last 50 entries: with 51 the list is cut from index 1 and loses its oldest one,
    // with 50 or fewer it is cut from 0 and stays whole.
    list.setValue(QVariant(kept.mid(qMax(0, kept.size() - kRememberedRefusals))));
}
} // namespace

// stopped chooses between the two lists, files whose reading was stopped and files that were
// refused. A file that is gone has no mark and is left alone here, because storeMarks() takes an
// empty mark as the order to remove the entry.
void HNXReportSynchronisation::rememberFile(const QString &path, bool stopped)
{
    const QString mark = refusalMark(path);
    if (!mark.isEmpty())
        storeMarks(stopped ? HNXSettingKeys::stoppedExchangeFiles : HNXSettingKeys::refusedExchangeFiles, path, mark);
}

void HNXReportSynchronisation::forgetStoppedFile(const QString &path)
{
    // The settings are written only when the file matches an entry. An entry of a file that has
    // changed since does not match; the next storeMarks() on that list drops it.
    if (wasStopped(path))
        storeMarks(HNXSettingKeys::stoppedExchangeFiles, path, QString());
}

// Returns those of the paths whose present size, time and absolute path match an entry, spelled as
// the caller gave them. A file that changed or vanished since it was remembered is not among them.
QSet<QString> HNXReportSynchronisation::rememberedAmong(const QStringList &paths, const HNXSetting &list)
{
    QSet<QString> remembered;
    if (paths.isEmpty())
        return remembered;
    const QStringList marks = list.toStringList();
    for (const QString &path : paths) {
        // With an empty list the files are not looked up on disk at all.
        const QString mark = marks.isEmpty() ? QString() : refusalMark(path);
        if (!mark.isEmpty() && marks.contains(mark))
            remembered.insert(path);
    }
    return remembered;
}

bool HNXReportSynchronisation::refusedBefore(const QString &path)
{
    return !rememberedAmong({path}, HNXSettingKeys::refusedExchangeFiles).isEmpty();
}

bool HNXReportSynchronisation::wasStopped(const QString &path)
{
    return !rememberedAmong({path}, HNXSettingKeys::stoppedExchangeFiles).isEmpty();
}

// An empty list gives an empty text, and the callers rely on that to show no box or to append
// nothing to the summary.
QString HNXReportSynchronisation::stoppedFilesText(const QStringList &paths) const
{
    if (paths.isEmpty())
        return QString();
    QString text = tr("Folgende Austauschdateien wurden bei einer früheren Synchronisation nicht importiert, da das "
                      "Lesen der Datei zu lange dauerte:\n\n");
    for (const QString &path : paths)
        text += QStringLiteral("%1\n").arg(QFileInfo(path).fileName());
    text += tr("\nSie werden nicht mehr von selbst importiert. Sie können sie mit dem Befehl \"Import von "
               "Bauberichten\" importieren.\n\n");
    return text;
}

void HNXReportSynchronisation::tellStoppedExchangeFiles(const QString &folder)
{
    const QString text = stoppedFilesText(stoppedExchangeFiles(folder));
    if (!text.isEmpty())
        HNXPrompt::information(hnxMessageParent(), tr("Ergebnis der Synchronisation"), text);
}

// Expects files that a save should have removed, so one that still exists needs a word to the
// user. Whether it changed since it was read is tested first: asking the user to delete a changed
// file by hand would lose reports that were not imported.
void HNXReportSynchronisation::warnAboutRemainingFiles(const QStringList &files)
{
    for (const QString &path : files) {
        if (!QFileInfo::exists(path))
            continue;
        // A file of the same name that came after the import holds reports not yet taken.
        if (HNXFileAsRead::changedSinceRead(path)) {
            HNXFileAsRead::forget(path);
            HNXPrompt::warning(hnxMessageParent(), tr("Austauschdatei geändert"),
                               tr("Die Austauschdatei\n%1\nwurde nach dem Import ersetzt oder geändert. Sie wurde "
                                  "deshalb nicht gelöscht, damit ihr neuer Inhalt nicht verloren geht; er wird beim "
                                  "nächsten Import übernommen.")
                                   .arg(QDir::toNativeSeparators(path)));
            continue;
        }
        HNXPrompt::warning(hnxMessageParent(), tr("Dateifehler"),
                           tr("Die Austauschdatei\n%1\nkonnte nicht gelöscht werden.\nBitte löschen Sie diese Datei "
                              "manuell.")
                               .arg(QDir::toNativeSeparators(path)));
    }
}

// Builds the text in a fixed order: files, files undone as a whole, reports by outcome, corrected
// values. Parts without content add nothing, so a run with nothing to tell returns an empty string
// and the callers show no box. Imported files are named only when others failed.
QString HNXReportSynchronisation::summary(const QStringList &importedFiles, const QStringList &failedFiles) const
{
    QString text;
    if (!failedFiles.isEmpty()) {
        text += tr("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n");
        if (!importedFiles.isEmpty()) {
            text += tr("Folgende Austauschdateien wurden importiert:\n\n");
            for (const QString &name : importedFiles)
                text += QStringLiteral("%1\n").arg(name);
            text += QStringLiteral("\n");
        }
        text += tr("\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n");
        for (const QString &name : failedFiles)
            text += QStringLiteral("%1\n").arg(name);
        text += QStringLiteral("\n\n");
    }

    struct Group {
        int outcome;
        const char *heading;
    };
    // The order of the rows is the order of the sections. An outcome without a row here is not
    // listed by the loop below; FileUndone has none because its reports are named with their file.
    // The headings are only marked for translation and go through tr() when used, as the table is
    // built just once.
    static const Group groups[] = {
        {Imported, QT_TR_NOOP("Folgende Bauberichte wurden erfolgreich importiert:\n\n")},
        {ReportLocked,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:\n\n")},
        {DatabaseError, QT_TR_NOOP("Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:\n\n")},
        {NewerVersionImported, QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere "
                                          "Version des Berichts importiert wurde:\n\n")},
        {AlreadyDeleted,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:\n\n")},
        {DuplicateInFile, QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen "
                                     "anderen Bericht mit derselben Kennung enthält, der importiert wurde:\n\n")},
    };
    // A file undone as a whole: nothing of it was imported, why, and which of its reports that
    // leaves out (the reports of the file other outcomes name stand under those).
    auto reportLine = [](const HNXReportSynchronisationResult *r) {
        // Number and user go into one arg() call, so a "%" in the user id is not read as a
        // placeholder. A shortened number 12 with user AB gives "Bericht 12-AB", without a user
        // "Bericht 12".
        const QString first = shortenedNumber(r->number());
        return r->userId().isEmpty() ? tr("Bericht %1\n").arg(first) : tr("Bericht %1-%2\n").arg(first, r->userId());
    };
    for (const UndoneFile &undone : m_undoneFiles) {
        const QString name = QFileInfo(undone.path).fileName();
        text += undone.databaseError
                    ? tr("Aus der Austauschdatei %1 wurde nichts importiert: ihre Änderungen konnten nicht in das "
                         "Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).\n")
                          .arg(name)
                    : tr("Aus der Austauschdatei %1 wurde nichts importiert: das Lesen der Datei dauerte zu lange und "
                         "wurde abgebrochen.\n")
                          .arg(name);
        QString lines;
        // The paths are compared as plain strings, so a result and its undone file have to carry
        // the path in the same spelling.
        for (const HNXReportSynchronisationResult *r : m_results)
            if (r->outcome() == FileUndone && r->exchangeFile() == undone.path)
                lines += reportLine(r);
        if (!lines.isEmpty())
            text += tr("Folgende Bauberichte der Datei wurden deshalb nicht importiert:\n\n") + lines;
        text += QStringLiteral("\n");
    }
    // One pass over all results per outcome: within a section the reports keep the order in which
    // they were recorded, and a section without reports gets no heading.
    for (const Group &group : groups) {
        QString lines;
        for (const HNXReportSynchronisationResult *r : m_results) {
            if (r->outcome() != group.outcome)
                continue;
            const QString first = shortenedNumber(r->number());
            const QString user = r->userId();
            if (group.outcome == Imported) {
                // An empty new number means the report kept its own: 12 without a new number reads
                // "Bericht 12 als Bericht 12", with the new number 15 "Bericht 12 als Bericht 15".
                const QString second = r->newNumber().isEmpty() ? first : shortenedNumber(r->newNumber());
                lines += user.isEmpty() ? tr("Bericht %1 als Bericht %2 \n").arg(first, second)
                                        : tr("Bericht %1-%2 als Bericht %3-%4 \n").arg(first, user, second, user);
            } else {
                lines += reportLine(r);
            }
        }
        if (!lines.isEmpty())
            text += tr(group.heading) + lines + QStringLiteral("\n");
    }
    // The corrections are joined without a separator, so each one has to bring its own line end.
    if (!m_corrections.isEmpty())
        text += tr("Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:\n\n") +
                m_corrections.join(QString()) + QStringLiteral("\n");
    return text;
}
