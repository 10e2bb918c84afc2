/*
 * Declares the materials list, which supplies the query parts and row texts while the base class
 * does the reading and sorting.
 */
#pragma once

#include "cmftableprintout.h"

// The construction materials of the reports as a three-column table.
class CMfPrintoutMaterials : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfPrintoutMaterials(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    // The qualified call is needed: without the class name this method would call itself
    // endlessly.
    void sortRows(const ListSort &sort) { CMfTablePrintout::sortRows(sort); }
    QString recordedOnText(const QString &date);
    static QString materialText(const QSqlQuery &query, const QString &companyText);

private:
    TableRow makeRow(const QSqlQuery &q, bool withCompany);
};
