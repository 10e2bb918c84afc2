/*
 * Turns measure records of the reports into table rows for CMfTablePrintout. read_data passes the
 * query parts to readItems along with a callback to makeRow, which builds the description cell and
 * gets the time cell from timeSpan.
 */
#include "cmfprintoutmeasures.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxhelpers.h"

#include <QSqlQuery>
#include <QVariant>

CMfPrintoutMeasures::CMfPrintoutMeasures(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextMeasures))
{
    // Cell 4 holds the sortDate value that makeRow puts last, after the shown date and time span.
    cellCount = 5;
    dateColumn = 4;
    companyColumn = 1;
}

bool CMfPrintoutMeasures::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                    const QList<int> &companyIds)
{
    // makeRow reads these columns by position, 0 to 4, so their order must not change alone.
    return readItems(
        QStringLiteral(
            "entry_constructionmeasure.description, entry_constructionmeasure.timefrom, "
            "entry_constructionmeasure.timeto, entry_constructionmeasure.location, entry_constructionmeasure.kks"),
        QStringLiteral("entry_constructionmeasure"),
        QStringLiteral("LENGTH(TRIM(entry_constructionmeasure.description))>0"), filter, useDateRange, fromDate, toDate,
        companyIds, [this](const QSqlQuery &q, bool withCompany) { return makeRow(q, withCompany); },
        QStringLiteral("CMfPrintoutMeasures"), 157, 258);
}

TableRow CMfPrintoutMeasures::makeRow(const QSqlQuery &q, bool withCompany)
{
    const QString date = shortDate(q.value(QStringLiteral("inspection_date")).toString());
    QString text = q.value(0).toString().trimmed();
    // Location and kks each get their own line below the description; blank ones are skipped, so
    // no empty lines arise.
    for (int column : {3, 4}) {
        const QString part = q.value(column).toString().trimmed();
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += part;
    }
    return TableRow{text, withCompany ? formatCompanyFields(companyFields(q), false) : QString(), date,
                    timeSpan(q.value(1).toString().trimmed(), q.value(2).toString().trimmed()),
                    sortDate(q.value(QStringLiteral("inspection_date")).toString())};
}

// Either end may be missing: "07:00" and "16:30" from formatTime give "07:00 - 16:30", a lone end
// time appears without the dash, and the closing word is added only if there is a time at all.
QString CMfPrintoutMeasures::timeSpan(const QString &from, const QString &to)
{
    QString text = formatTime(from);
    const QString end = formatTime(to);
    if (!end.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + end;
    if (!text.isEmpty())
        text += QLatin1Char(' ') + CMfTexts::text(CMfTexts::TextOClock);
    return text;
}
