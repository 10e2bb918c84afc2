#pragma once

#include "cmftableprintout.h"

// The plans and documents handed over in the reports as a four-column table.
class CMfPrintoutDeliveries : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfPrintoutDeliveries(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    void sortRows(const ListSort &sort) { CMfTablePrintout::sortRows(sort); }
    QString planDateText(const QString &date);
    QString handedOverOnText(const QString &date);

private:
    TableRow makeRow(const QSqlQuery &q, bool withCompany);
};
