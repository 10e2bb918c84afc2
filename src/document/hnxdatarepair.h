#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlQuery;
class QVariant;

// Repairs of diary data that earlier program versions, the mobile app or old migrations left
// in a shape the program does not expect. Each repair runs in one transaction on the given
// connection: it either completes or leaves the data as it was.
class HNXDataRepair
{
public:
    // Time rows the time-recording repair took out of one report, for telling the user.
    struct RemovedTimeRows {
        int entryId = 0;
        QString number; // as stored, with its draft marker
        QString userId;
        QDate date;
        int rows = 0;
        double hours = 0.0;
    };

    explicit HNXDataRepair(const QSqlDatabase &db);

    // Brings working-time rows back in line with their workforce rows; runs once per diary
    // (meta key timeRecordingRepair). A time row whose workforce row is in its own report stays
    // with it unless it fits another one exactly; only rows without one are deleted, and what
    // that took from existing reports is in removedTimeRows(). False after an SQL error
    // (errorText()).
    bool repairTimeRecording();
    QList<RemovedTimeRows> removedTimeRows() const { return m_removed; }

    // Photo positions 1, 2, 3 … per report and category; the company of linked defect photos;
    // with convertDefectPhotoComments the comments of defect photos become defect rows (only
    // right after the link columns were added); old free-text defects become defect rows.
    // False after an SQL error (errorText()); nothing is changed then.
    bool repairPhotosAndDefects(bool convertDefectPhotoComments);

    QString errorText() const { return m_errorText; }

private:
    bool fail(const QSqlQuery &query);
    bool inTransaction(const std::function<bool()> &steps);
    bool timeRecordingSteps();
    bool renumberPhotos();
    bool alignDefectPhotoCompanies();
    bool defectPhotoCommentsToDefects();
    bool freeTextDefectsToDefects();
    // A defect row for the first photo with its comment, at position pos of its report.
    bool appendDefect(int entryId, const QString &description, int companyId, int pos, int *id);
    bool nextId(const QString &table, int *id);
    // Takes count ids of the table's counter; first gets the lowest.
    bool reserveIds(const QString &table, int count, int *first);

    QSqlDatabase m_db;
    QString m_errorText;
    QList<RemovedTimeRows> m_removed;
};
