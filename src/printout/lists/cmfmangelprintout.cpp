/*
 * Reads defects from the reports into eight-cell rows and collects the photos for the annex.
 * read_data runs one query for defects with a company and, if rows without a company are wanted,
 * two more: the free texts kept in the reports, then the defects whose company is missing.
 * buildPhotoAnnex works on the finished rows: it takes defect id and photo count from cells 6 and
 * 7 and files the photos under the row's index, so the rows must be read and in their final order
 * before it runs.
 */
#include "cmfmangelprintout.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "listchoices.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
// defectRow reads these seven columns by position, 0 to 6. A new column changes those numbers
// unless it goes to the end, and the firm's columns are appended behind.
const QString DefectColumns = QStringLiteral(
    "entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, entry_progress.id, "
    "entry_progress.image_cnt, entry_progress.date, entry.inspection_date");
// NULL needs its own test: NULL NOT IN (...) is not true in SQL, so such defects would drop out.
// The second half catches ids that no longer have a company row.
const QString WithoutCompany =
    QStringLiteral(" AND (entry_progress.company_id IS NULL OR entry_progress.company_id NOT IN (SELECT id FROM "
                   "company))");

// An index beyond the end reads as not set, so a shorter filter counts as unchecked instead of
// running into testBit's range check.
bool bit(const QBitArray &bits, int index)
{
    return bits.size() > index && bits.testBit(index);
}
} // namespace

CMfMangelPrintout::CMfMangelPrintout(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextDefectList))
{
    unassignedOne = tr("1 Mangel");
    unassignedMany = tr("%1 Mängel");
    // These numbers must match the cells defectRow fills: 0 to 3 hold the texts, 4 and 5 the
    // recorded date and the deadline in sortable form, 6 the defect id, 7 the photo count.
    dateColumn = 4;
    untilDateColumn = 5;
    companyColumn = 1;
    itemIdColumn = 6;
    imageCountColumn = 7;
    cellCount = 8;
}

QString CMfMangelPrintout::recordedText(const QString &date)
{
    return date.isEmpty() ? QString() : tr("Erfasst am: ") + date;
}

QString CMfMangelPrintout::deadlineText(const QString &date)
{
    return date.isEmpty() ? QString() : tr("Beseitigung bis: ") + date;
}

// Builds the text from room, number, description and annex note, skipping what is empty. Room
// "Kitchen", number "12" and description "Crack" give "Kitchen (12)" and "Crack" on the next line;
// without a room the number stands without brackets. A null company leaves cell 1 empty.
TableRow CMfMangelPrintout::defectRow(const QSqlQuery &query, const Firm *company, bool annexNote)
{
    const QString room = query.value(1).toString().trimmed();
    const QString number = query.value(2).toString().trimmed();
    const QString description = query.value(0).toString().trimmed();
    const int photoCount = query.value(4).toInt();
    QString text = room;
    if (!number.isEmpty())
        text += text.isEmpty() ? number : QStringLiteral(" (") + number + QLatin1Char(')');
    if (!text.isEmpty() && !description.isEmpty())
        text += QLatin1Char('\n');
    text += description;
    if (annexNote && photoCount > 0) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += photoCount == 1 ? CMfTexts::text(CMfTexts::TextOneAnnexPhoto)
                                : CMfTexts::text(CMfTexts::TextAnnexPhotos).arg(photoCount);
    }
    const QString recorded = shortDate(query.value(6).toString());
    const QString deadline = shortDate(query.value(5).toString());
    TableRow row(cellCount);
    row[0] = text;
    row[1] = company ? CMfCompanyIdentity::companyText(*company, true) : QString();
    row[2] = recordedText(recorded);
    row[3] = deadlineText(deadline);
    row[4] = sortDate(query.value(6).toString());
    row[5] = sortDate(query.value(5).toString());
    row[6] = QString::number(query.value(3).toInt());
    row[7] = QString::number(photoCount);
    return row;
}

// Stops at the first query that fails and returns false. The filter bit for rows without a company
// decides whether the second and third query run at all.
bool CMfMangelPrintout::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                  const QList<int> &companyIds, bool annexNote)
{
    const bool current = bit(filter, ListChoice::FilterCurrentReport);
    const QString from = QStringLiteral(" FROM entry_progress JOIN entry ON entry.id=entry_progress.entry_id");
    const QString where = QStringLiteral(" WHERE entry_progress.type=4 AND LENGTH(TRIM(entry_progress.description))>0");
    const QString scope = QStringLiteral(" AND entry_progress.entry_id=:id");
    bool ok = runFirmRowQuery(
        QStringLiteral("SELECT ") + DefectColumns + firmColumns() + from +
            QStringLiteral(" JOIN company ON company.id=entry_progress.company_id") + firmJoins() + where,
        useDateRange, fromDate, toDate, current, scope, QStringLiteral("entry_progress"),
        bit(filter, ListChoice::FilterSelectedCompanies), companyIds,
        [&](const QSqlQuery &q, const Firm &company) { return defectRow(q, &company, annexNote); },
        QStringLiteral("CMfMangelPrintout"), -1);
    if (!ok || !bit(filter, ListChoice::FilterWithoutCompany))
        return ok;
    // A free text has no defect record behind it, so it gets the id -1 and the photo count 0. The
    // count makes buildPhotoAnnex pass over the row. Company and deadline stay empty.
    ok = runRowQuery(
        QStringLiteral("SELECT inspection_date, deficiencies FROM entry WHERE LENGTH(TRIM(deficiencies))>0"),
        useDateRange, fromDate, toDate, current, QStringLiteral(" AND id=:id"), QString(),
        [&](const QSqlQuery &q) {
            const QString date = shortDate(q.value(0).toString());
            TableRow row(cellCount);
            row[0] = q.value(1).toString().trimmed();
            row[2] = recordedText(date);
            row[4] = sortDate(q.value(0).toString());
            row[6] = QStringLiteral("-1");
            row[7] = QStringLiteral("0");
            return row;
        },
        QStringLiteral("CMfMangelPrintout"), -1);
    if (!ok)
        return false;
    return runRowQuery(
        QStringLiteral("SELECT ") + DefectColumns + from + where + WithoutCompany, useDateRange, fromDate, toDate,
        current, scope, QString(), [&](const QSqlQuery &q) { return defectRow(q, nullptr, annexNote); },
        QStringLiteral("CMfMangelPrintout"), -1);
}

void CMfMangelPrintout::buildPhotoAnnex(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                        const QList<int> &companyIds, bool withDefectPhotos, bool withoutDefectPhotos)
{
    // The photo count in cell 7 spares a query for rows that have no photos.
    if (withDefectPhotos) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).at(7).toInt() > 0)
                addRelatedImagesInfo2Album(rows.at(i).at(6).toInt(), i);
    }
    if (withoutDefectPhotos)
        addUnrelatedImagesInfo2Album(filter, useDateRange, fromDate, toDate, companyIds);
}

namespace
{
// Columns are read by name because the two photo queries differ in order: the one for unrelated
// photos has the inspection date in third place.
PhotoInfo photoInfo(const QSqlQuery &query)
{
    PhotoInfo info;
    info.id = query.value(QStringLiteral("id")).toInt();
    info.type = query.value(QStringLiteral("type")).toInt();
    info.width = query.value(QStringLiteral("image_width")).toInt();
    info.height = query.value(QStringLiteral("image_height")).toInt();
    return info;
}
} // namespace

// Takes the photos in their stored order (pos). A photo without an image row drops out through the
// join, so the list can be shorter than the count shown in the row.
void CMfMangelPrintout::addRelatedImagesInfo2Album(int relationId, int rowIndex)
{
    QSqlQuery query(HNXDocument::database());
    QList<PhotoInfo> photos;
    bool ok = query.prepare(QStringLiteral(
        "SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height FROM entry_photo JOIN image "
        "ON image.id=entry_photo.photo_image_id WHERE entry_photo.relation_id=:relationId "
        "ORDER BY entry_photo.pos ASC"));
    if (ok) {
        query.bindValue(QStringLiteral(":relationId"), relationId);
        ok = query.exec();
    }
    while (ok && query.next())
        photos << photoInfo(query);
    showSqlError(query.lastError(), QStringLiteral("CMfMangelPrintout"), QStringLiteral("addRelatedImagesInfo2Album"),
                 -1);
    if (!ok) {
        photosWithDefectCount = 0;
        return;
    }
    if (!photos.isEmpty()) {
        // The list of the row is replaced but the total is added to, so a row should be asked for
        // once per printout.
        photosWithDefect[rowIndex] = photos;
        photosWithDefectCount += photos.size();
    }
}

void CMfMangelPrintout::addUnrelatedImagesInfo2Album(const ListFilter &filter, bool useDateRange, QDate fromDate,
                                                     QDate toDate, const QList<int> &companyIds)
{
    QString sql = QStringLiteral(
        "SELECT entry_photo.id, entry_photo.type, entry.inspection_date, image.image_width, image.image_height FROM "
        "entry_photo JOIN image ON image.id=entry_photo.photo_image_id JOIN entry ON entry.id=entry_photo.entry_id "
        "WHERE entry_photo.type=2 AND (entry_photo.relation_id <= 0 OR entry_photo.relation_id IS NULL)");
    QString conditions;
    if (bit(filter, ListChoice::FilterSelectedCompanies))
        conditions += companyFilter(QStringLiteral("entry_photo"), chosenFirms(companyIds));
    // Without the bit, photos need a company id above 0; a NULL id fails this comparison too and
    // is left out.
    if (!bit(filter, ListChoice::FilterWithoutCompany))
        conditions += QStringLiteral(" AND entry_photo.company_id > 0");
    QList<PhotoInfo> photos;
    const bool ok = runQuery(
        sql, useDateRange, fromDate, toDate, bit(filter, ListChoice::FilterCurrentReport),
        QStringLiteral(" AND entry_photo.entry_id=:id"), conditions,
        [&photos](const QSqlQuery &query) { photos << photoInfo(query); }, QStringLiteral("CMfMangelPrintout"),
        QStringLiteral("addUnrelatedImagesInfo2Album"), -1);
    if (!ok) {
        photosWithoutDefectCount = 0;
        return;
    }
    if (!photos.isEmpty())
        photosWithoutDefect[2] = photos;
    // Assigned rather than added up, since this one query supplies the whole group of photos
    // without a defect.
    photosWithoutDefectCount = photos.size();
}
