#pragma once

#include "cmftableprintout.h"

// The important construction measures of the reports as a four-column table.
class CMfPrintoutMeasures : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfPrintoutMeasures(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    void sortRows(const ListSort &sort) { CMfTablePrintout::sortRows(sort); }
    static QString timeSpan(const QString &from, const QString &to);

private:
    TableRow makeRow(const QSqlQuery &q, bool withCompany);
};
