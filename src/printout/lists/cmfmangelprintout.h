#pragma once

#include "cmftableprintout.h"

// The defect list: the defects of one report or of all reports as a four-column table
// (description, company, recorded, deadline), optionally with the free-text defects and the
// defects without a company, thumbnails under the rows and the photo annex.
class CMfMangelPrintout : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfMangelPrintout(QObject *parent, int currentEntryId);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds, bool annexNote);
    void buildPhotoAnnex(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                         const QList<int> &companyIds, bool withDefectPhotos, bool withoutDefectPhotos);
    void addRelatedImagesInfo2Album(int relationId, int rowIndex);
    void addUnrelatedImagesInfo2Album(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                      const QList<int> &companyIds);
    QString recordedText(const QString &date);
    QString deadlineText(const QString &date);

private:
    TableRow defectRow(const QSqlQuery &query, const Firm *company, bool annexNote);
};
