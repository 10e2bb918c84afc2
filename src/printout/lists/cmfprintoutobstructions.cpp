/*
 * Supplies the rows for a table of obstructions, taken from progress records of type 2 with a
 * description that is not blank. read_data() hands the columns and the condition to readItems(),
 * which gets makeRow() as the callback that turns a record into cells. The first four cells are
 * text to print, the last two are ISO dates that the sorting in the base class finds through
 * dateColumn and untilDateColumn.
 */
#include "cmfprintoutobstructions.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxhelpers.h"

#include <QSqlQuery>
#include <QVariant>

CMfPrintoutObstructions::CMfPrintoutObstructions(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextObstructions))
{
    // Has to follow the base constructor, which sets the shared column indexes back to 0. Cells 4
    // and 5 are the keys that makeRow() fills last.
    cellCount = 6;
    dateColumn = 4;
    untilDateColumn = 5;
    companyColumn = 1;
}

bool CMfPrintoutObstructions::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                        const QList<int> &companyIds)
{
    return readItems(
        QStringLiteral("entry_progress.description, entry_progress.date"), QStringLiteral("entry_progress"),
        QStringLiteral("entry_progress.type=2 AND LENGTH(TRIM(entry_progress.description))>0"), filter, useDateRange,
        fromDate, toDate, companyIds, [this](const QSqlQuery &q, bool withCompany) { return makeRow(q, withCompany); },
        QStringLiteral("CMfPrintoutObstructions"), 126, 192);
}

QString CMfPrintoutObstructions::recordedOnText(const QString &date)
{
    return prefixed(tr("Erfasst am: "), date);
}

QString CMfPrintoutObstructions::removalUntilText(const QString &date)
{
    return prefixed(tr("Beseitigung bis: "), date);
}

TableRow CMfPrintoutObstructions::makeRow(const QSqlQuery &q, bool withCompany)
{
    const QString date = shortDate(q.value(QStringLiteral("inspection_date")).toString());
    const QString until = shortDate(q.value(1).toString());
    return TableRow{q.value(0).toString().trimmed(),
                    withCompany ? formatCompanyFields(companyFields(q), true) : QString(),
                    recordedOnText(date),
                    removalUntilText(until),
                    sortDate(q.value(QStringLiteral("inspection_date")).toString()),
                    sortDate(q.value(1).toString())};
}
