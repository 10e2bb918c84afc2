#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class HNXDocument;
class HNXReportSynchronisationResult;
class QSqlQuery;

// Runs the exchange with the mobile app for one command: brings the reports of exchange files
// (.mfx) into the open diary. Each report is written in a transaction of its own, so a report that
// fails leaves the diary exactly as it was.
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
    };

    explicit HNXReportSynchronisation(HNXDocument *document, QObject *parent = nullptr);
    ~HNXReportSynchronisation() override;

    // Checks and imports one exchange file; false when the file was refused (the user was told).
    // An imported file is removed when the diary is saved.
    bool importExchangeFile(const QString &path);
    // The exchange files of the open diary waiting in a folder, in creation order.
    QStringList pendingExchangeFiles(const QString &folder) const;
    // Imports the files one after the other; the number of files imported. The records of the
    // reports stay for the summary.
    int importExchangeFiles(const QStringList &paths);
    // Shows what happened to the reports of the run and forgets the records.
    void showSummary();

    const QList<HNXReportSynchronisationResult *> &results() const { return m_results; }
    static void deleteResults(QList<HNXReportSynchronisationResult *> &results);
    void clearResults() { deleteResults(m_results); }
    // The run's summary text, grouped by outcome.
    QString summary() const;

    // The diary an exchange file names must be a plain file name: never a path into another folder.
    static bool isPlainDiaryName(const QString &name);
    // -1 older, 0 equal, 1 newer than the supported format; valid is false for a value that is no
    // "major.minor" pair of numbers.
    static int compareFileVersion(const QString &version, bool *valid);

    static QString supportedFileVersion() { return QStringLiteral("0.1"); }

    enum MasterDataImportResult { Ok = 0, Refused = 1, Failed = 2, ProjectRowMissing = 3 };
    // Takes over the project row and the address lists of an exchange file, all or nothing.
    MasterDataImportResult importMasterData(QSqlDatabase db, const QString &path, bool *masterDataChanged);
    // The exchange file's hnx or company table holds a row.
    static bool hasMasterData(QSqlDatabase db);

private:
    struct Report;
    int importEntry(QSqlDatabase &exchange, const QString &path, const Report &report, const QDateTime &creation,
                    QString *newNumber);
    int nextId(const QString &table);
    int findMatchingEntry(const Report &report, QString *number, bool *locked, QString *importVersion);
    bool copyRows(QSqlDatabase &exchange, const QString &path, const QString &table, int oldEntryId, int newEntryId,
                  QHash<int, int> *idMap, int *failed);
    void addResult(const QString &path, const QString &number, const QString &newNumber, const QString &userId,
                   bool flag, int outcome);
    void reportTableError(const QString &table, const QString &path, const QString &error);
    void refreshModels(const QList<int> &entryIds);

    HNXDocument *m_document;
    QList<HNXReportSynchronisationResult *> m_results;
    QList<int> m_picturesToDelete;
    QList<int> m_dictationsToDelete;
    QHash<int, int> m_pictureMap;
    QHash<int, int> m_defectMap;
    QHash<int, int> m_workforceMap;
    QString m_connectionName;
};
