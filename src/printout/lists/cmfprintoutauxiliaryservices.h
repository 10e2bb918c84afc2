/*
 * Adds a reader and a row maker to the shared table printout, which does the sorting.
 */
#pragma once

#include "cmftableprintout.h"

// The additional services of the reports as a three-column table.
class CMfPrintoutAuxiliaryServices : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfPrintoutAuxiliaryServices(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    // Hides the base's overloads of this name, so callers sort without a criterion.
    void sortRows(const ListSort &sort) { CMfTablePrintout::sortRows(sort); }
    QString recordedOnText(const QString &date);

private:
    TableRow makeRow(const QSqlQuery &q, bool withCompany);
};
