/*
 * Turns the directives of the reports into table rows. read_data passes the query parts and
 * makeRow to readItems, and makeRow returns three texts and, in cell 3, the sortable date that the
 * constructor names as dateColumn.
 */
#include "cmfprintoutdirectives.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxhelpers.h"

#include <QSqlQuery>
#include <QVariant>

CMfPrintoutDirectives::CMfPrintoutDirectives(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextDirectives))
{
    cellCount = 4;
    dateColumn = 3;
    companyColumn = 1;
}

bool CMfPrintoutDirectives::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                      const QList<int> &companyIds)
{
    // Of entry_task just type 1 with a non-blank description is taken; a NULL description fails
    // the length test as well. The description is column 0, which makeRow reads by position.
    return readItems(
        QStringLiteral("entry_task.description"), QStringLiteral("entry_task"),
        QStringLiteral("entry_task.type=1 AND LENGTH(TRIM(entry_task.description))>0"), filter, useDateRange, fromDate,
        toDate, companyIds, [this](const QSqlQuery &q, bool withCompany) { return makeRow(q, withCompany); },
        QStringLiteral("CMfPrintoutDirectives"), 117, 178);
}

QString CMfPrintoutDirectives::recordedOnText(const QString &date)
{
    return prefixed(tr("Erfasst am: "), date);
}

TableRow CMfPrintoutDirectives::makeRow(const QSqlQuery &q, bool withCompany)
{
    const QString date = shortDate(q.value(QStringLiteral("inspection_date")).toString());
    return TableRow{q.value(0).toString().trimmed(),
                    withCompany ? formatPersonFields(companyFields(q), false) : QString(), recordedOnText(date),
                    sortDate(q.value(QStringLiteral("inspection_date")).toString())};
}
