#pragma once

#include "cmfprintoutreport.h"

#include <QBitArray>
#include <QDate>

class QSqlQuery;

// One line of the company summary: one equipment of one company over the whole range.
struct EquipmentUse {
    int companyId = 0;
    QString company;
    QString equipment;
    int operatingMinutes = 0;
    int performanceMinutes = 0;
    QDate firstDate;
    QDate lastDate;
};

// The use of equipment and machines across the reports: grouped by equipment and company with
// times and totals per group, and optionally a summary per company and equipment.
class CMfPrintoutEquipment : public CMfPrintoutReport
{
    Q_OBJECT

public:
    CMfPrintoutEquipment(QObject *parent, int currentEntryId, const QList<int> &entryIds);

    bool print(int mode, const QBitArray &filter, const QBitArray &sort, bool dateFilter, QDate from, QDate to,
               const QList<int> &companyIds, const int &companyListOutput, QString fileName, QString startDir);
    bool getEquipmentData(CellColumn &column1, CellColumn &column2, CellColumn &column3, const QBitArray &filter,
                          const QBitArray &sort, bool dateFilter, QDate from, QDate to, const QList<int> &companyIds);
    void getEquipmentCompanyData(const QBitArray &filter, const QBitArray &sort, bool dateFilter, QDate from, QDate to,
                                 const QList<int> &companyIds, QList<EquipmentUse> &uses);
    // False when some word is wider than its column.
    bool computeColumnWidths(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                             const CellColumn &column3, int &width1, int &width2, int &width3);
    bool printEquipmentList(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                            const CellColumn &column3, const int &width1, const int &width2, const int &width3);
    void printCompanySummary(QPainter *painter, const QBitArray &filter, const QBitArray &sort, bool dateFilter,
                             QDate from, QDate to, const QList<int> &companyIds);
    void printSummaryTable(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                           const CellColumn &column3);
    static QString formatDuration(int minutes);
    static QString formatClockTime(QString time);

    int currentReportId = 0;
    // The company summary follows the list in this run.
    bool summaryFollows = false;

private:
    // The scope and date conditions shared by all queries, and their values.
    QString scopeCondition(const QBitArray &filter, bool dateFilter, QDate &from, QDate &to) const;
    void bindScope(QSqlQuery &query, const QString &sql, QDate from, QDate to) const;
    // The uses on copies that could be a chosen firm's as well as another's, in the list's scope.
    int doubtfulUses(const QBitArray &filter, bool dateFilter, QDate from, QDate to, const QList<int> &chosenIds);

    // Uses of the list read last on copies no firm can claim.
    int apartUses = 0;
};
