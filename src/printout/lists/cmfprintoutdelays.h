/*
 * Adds a reader and a row maker to the shared table printout, which does the sorting.
 */
#pragma once

#include "cmftableprintout.h"

// The delays of the reports as a four-column table.
class CMfPrintoutDelays : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfPrintoutDelays(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    // Hides the base's overloads of this name, so callers must give a criterion.
    void sortRows(int criterion, const ListSort &sort) { CMfTablePrintout::sortRows(criterion, sort); }
    QString recordedOnText(const QString &date);
    QString processUntilText(const QString &date);

private:
    TableRow makeRow(const QSqlQuery &q, bool withCompany);
};
