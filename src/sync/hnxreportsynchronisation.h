#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HNXDocument;
class HNXExchangeFile;
class HNXSetting;
class HNXReportSynchronisationResult;
class QMessageBox;
class QSqlQuery;

// Runs the exchange with the mobile app for one command: brings the reports of exchange files
// (.mfx) into the open diary, and carries the diary and its master-data file (.mdd) to the app.
// Each report is written in a transaction of its own, so a report that fails leaves the diary
// exactly as it was. An imported exchange file is removed only when the diary is saved.
class HNXReportSynchronisation : public QObject
{
    Q_OBJECT

public:
    enum ReportOutcome {
        Imported = 1,
        ReportLocked = -1,
        DatabaseError = -2,
        NewerVersionImported = -4,
        AlreadyDeleted = -5,
        // Not imported: an earlier report of the same file with the same key (author and
        // creation time, or the id of a report without them) was imported in its place.
        DuplicateInFile = -6,
        // Not imported: the import of its whole file was undone (the file's budget ran out, or
        // its changes could not be written), or never reached it for that reason.
        FileUndone = -7,
    };

    // Outcome of importing one exchange file.
    enum class ExchangeImportResult { Ok, OpenFailed, MasterDataFailed, Rejected };

    explicit HNXReportSynchronisation(HNXDocument *document, QObject *parent = nullptr);
    ~HNXReportSynchronisation() override;

    // One file the user chose: progress, import, the summary with the choice to save now and to
    // remove the file. 1 imported, 0 refused by a check, -1 not opened, master data failed, or a
    // report hit a database error. masterDataChanged turns true when the master data changed and
    // back to false when the user saved at once.
    int importExchangeFile(const QString &path, bool *masterDataChanged);
    // The named files of a folder (names or paths) one after the other, with one summary; a file
    // that does not open stops the run. Imported files are removed when the diary is saved.
    int importExchangeFiles(const QString &folder, const QStringList &fileNames, bool *masterDataChanged);
    // Checks and imports one exchange file and records what happened to its reports. reportTotal
    // and reportsBefore only feed the progress text.
    ExchangeImportResult importExchangeDb(const QString &path, int reportTotal = 0, int reportsBefore = 0,
                                          int *reportsProcessed = nullptr, bool *masterDataChanged = nullptr);
    // The exchange files of the open diary waiting in a folder, in creation order; files already
    // imported and waiting for the save, and files refused for their content or stopped for the
    // time their reading took that have not changed since, are left out.
    QStringList pendingExchangeFiles(const QString &folder) const;
    // The exchange files of the open diary in a folder that a run stopped because reading them
    // took too long, unchanged since: no run takes them again by itself (each would cost the whole
    // budget once more), every run names them, and the import of a chosen file takes them.
    QStringList stoppedExchangeFiles(const QString &folder) const;
    static bool wasStopped(const QString &path);
    // Names the stopped files of the folder in a box of its own, for a run that found nothing
    // else to import; nothing when there are none.
    void tellStoppedExchangeFiles(const QString &folder);

    // Warns about each of the files that is still there (after a save that was to remove them).
    static void warnAboutRemainingFiles(const QStringList &files);

    // The box that stands while a run works; callers may set its title and text.
    QMessageBox *progressBox() const { return m_progressBox; }

    const QList<HNXReportSynchronisationResult *> &results() const { return m_results; }
    static void deleteResults(QList<HNXReportSynchronisationResult *> &results);
    void clearResults()
    {
        deleteResults(m_results);
        m_corrections.clear();
        m_undoneFiles.clear();
    }
    // The run's summary text, grouped by outcome; the file lists only for a run over a folder.
    QString summary(const QStringList &importedFiles = {}, const QStringList &failedFiles = {}) const;

    // The diary an exchange file names must be a plain file name: never a path into another folder.
    static bool isPlainDiaryName(const QString &name);
    // -1 older, 0 equal, 1 newer than the supported format "0.1"; valid is false (and the result
    // 0) when the major or minor part is no number.
    static int compareFileVersion(const QString &version, bool *valid);

    // A report number as the user reads it in messages: digits and letter, without what follows.
    static QString shortenedNumber(const QString &number);

    static QString supportedFileVersion() { return QStringLiteral("0.1"); }

    enum MasterDataImportResult { Ok = 0, Refused = 1, Failed = 2, ProjectRowMissing = 3 };
    // Takes over the project row and the address lists of an exchange file, all or nothing.
    MasterDataImportResult importMasterData(QSqlDatabase db, const QString &path, bool *masterDataChanged);
    // The exchange file's hnx or company table holds a row.
    static bool hasMasterData(QSqlDatabase db);

    // Exports for the mobile app. target 0: the memory card folder, 1: beside the diary for a USB
    // transfer; any other value does nothing.
    void exportDocumentToDevice(int target);
    void exportMasterDataToDevice(int target);
    bool copyDocumentToSdCard();
    bool showDocumentForUsb();
    bool exportMasterDataToSdCard();
    bool exportMasterDataToUsb();
    void exportDocumentByMail();
    void exportMasterDataByMail();
    // Writes the master-data file for a mail and opens the mail dialog with it; true when sent.
    bool sendMasterDataMail(const QString &documentPath);
    // The folder the memory-card exports start in.
    static QString sdCardExportFolder();

private:
    struct Report;
    // The diary's report with the highest number (value -1 when there is none).
    struct HighestReport {
        int value = -1;
        QChar letter;
        QString number;
        QDate inspectionDate;
        // Becomes that report when its number is higher; true then.
        bool takes(const QString &otherNumber, const QDate &otherDate);
    };
    HighestReport highestReport();
    // A statement prepared once per exchange file and kept until the file is closed.
    QSqlQuery &statement(const QString &key, const QSqlDatabase &db, const QString &sql);
    // The question whether a report numbered below the diary's highest report (before this
    // report came) takes the next number.
    QString renumbered(const Report &report, const QString &number, const HighestReport &top);
    // The number after the highest report, padded to its width (without draft marker).
    static QString nextNumber(const HighestReport &top);
    // The steps every export command takes before its own: saved, present, registered for the
    // manual synchronisation. False stops the command.
    bool prepareExport(bool documentExport, bool byMail);
    bool writeMasterDataFile(const QString &target);
    int countReports(const QString &path);
    void showProgress(const QString &title, const QString &text);
    void hideProgress();

    int importEntry(QSqlDatabase &exchange, const QString &path, const Report &report, const QDateTime &creation,
                    QString *newNumber);
    // The first of count ids the table's counter hands out (the counter moves past all of them),
    // or -1.
    int nextId(const QString &table, int count = 1);
    int findMatchingEntry(const Report &report, QString *number, bool *locked, QString *importVersion);
    // The key by which a diary report is found for the report: author and creation time, or the
    // id of a report without them; empty when the report can match none.
    static QString reportKey(const Report &report);
    // Copies the pictures of a report's photos that pass the picture checks; false after a
    // database failure.
    bool copyPictures(QSqlDatabase &exchange, const QString &path, const Report &report);
    // The diary's master data and meta rows as stored, after a file's changes were undone.
    void refreshMasterData();
    // Records that nothing of the file stayed: its reports recorded from firstResult on that were
    // imported, and those never reached, count as undone; its corrections from firstCorrection on
    // go. databaseError: its changes could not be written (else its budget ran out).
    void undoFile(const QString &path, int firstResult, int firstCorrection,
                  const QList<QPair<QString, QString>> &unreached, bool databaseError);
    // Exchange files refused for what they hold (refused) or stopped for the time reading them
    // took (stopped) are remembered by size, modification time and path, and left out of the
    // waiting files until they change.
    static void rememberFile(const QString &path, bool stopped);
    static void forgetStoppedFile(const QString &path);
    static bool refusedBefore(const QString &path);
    // Those of paths that the list remembers unchanged; the list is read once.
    static QSet<QString> rememberedAmong(const QStringList &paths, const HNXSetting &list);
    // The files of the diary in the folder that match its exchange-file names.
    QStringList exchangeFilesIn(const QString &folder) const;
    // Those not waiting for the save: the ones stopped for time, or the others not refused.
    QStringList waitingExchangeFiles(const QString &folder, bool stoppedOnes) const;
    // The part of a run's summary that names stopped files (other than those of the run).
    QString stoppedFilesText(const QStringList &paths) const;
    // A lookup of the diary's reports by author and day for the run over one file (false: none,
    // the reports are searched as they stand), and its emptying.
    bool indexDiaryReports();
    void clearDiaryReportIndex();
    // Brings the lookup up to the report with this id as the diary now holds it.
    bool updateDiaryReportIndex(int entryId, bool replaced);
    bool copyRows(QSqlDatabase &exchange, const QString &path, const QString &table, qint64 oldEntryId, int newEntryId,
                  QHash<qint64, int> *idMap, int *failed);
    // Gives the per-report tables of the open exchange file indexed copies to read from.
    void indexExchangeRows(QSqlDatabase &exchange);
    void addResult(const QString &path, const QString &number, const QString &newNumber, const QString &userId,
                   bool flag, int outcome);
    void reportTableError(const QString &table, const QString &path, const QString &error);
    // Shows a box of the import (box shows it and gives its answer): the cursor is the ordinary
    // one meanwhile, and the time the user takes does not count into the budget of the file.
    int ask(const std::function<int()> &box);
    void refreshModels(const QList<int> &entryIds);

    HNXDocument *m_document;
    QList<HNXReportSynchronisationResult *> m_results;
    QList<int> m_picturesToDelete;
    QList<int> m_dictationsToDelete;
    // Document cells of the current report that pointed out of the attachment folder.
    QStringList m_refusedDocuments;
    // Why pictures of the current report's photos were not taken.
    QStringList m_refusedPictures;
    // Ids of the exchange file (read whole, never cut to 32 bits) to the ids of their copies.
    QHash<qint64, int> m_pictureMap;
    QHash<qint64, int> m_defectMap;
    QHash<qint64, int> m_workforceMap;
    // The file being imported, while its reports are read.
    HNXExchangeFile *m_file = nullptr;
    // Keys of the reports of the current file that were imported, and the diary reports the file
    // created: a later report of the same file must not overwrite either.
    QSet<QString> m_storedKeys;
    QSet<int> m_createdByFile;
    QString m_connectionName;
    QMessageBox *m_progressBox = nullptr;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    // Per-report table of the exchange file -> the indexed copy its rows are read from.
    QHash<QString, QString> m_rowSources;
    // Per-report tables of the exchange file without any row.
    QSet<QString> m_emptyTables;
    bool m_diaryReportIndex = false;
    HighestReport m_highest;
    bool m_highestKnown = false;
    // The renumbering answer that holds for every further report of the run, while set.
    bool m_renumberAnswer = false;
    bool m_treatAllTheSame = false;
    // Lines of the summary on reports whose number or date the run had to replace.
    QStringList m_corrections;
    // Files of the run whose import was undone as a whole.
    struct UndoneFile {
        QString path;
        bool databaseError;
    };
    QList<UndoneFile> m_undoneFiles;
};
