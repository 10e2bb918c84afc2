/*
 * Turns the deliveries recorded in the reports into table rows. read_data hands readItems the
 * columns, the table and makeRow as callback, and makeRow builds six cells from a record: four
 * texts and two sortable dates. The column numbers of the constructor, the order of the selected
 * columns and the positions makeRow reads belong together and must be changed together.
 */
#include "cmfprintoutdeliveries.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxhelpers.h"

#include <QSqlQuery>
#include <QVariant>

CMfPrintoutDeliveries::CMfPrintoutDeliveries(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextDocuments))
{
    cellCount = 6;
    dateColumn = 4;
    companyColumn = 2;
}

bool CMfPrintoutDeliveries::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                      const QList<int> &companyIds)
{
    // The condition 1=1 excludes nothing, so a delivery without any text is listed too.
    return readItems(
        QStringLiteral(
            "entry_scheduleddelivery.deliverynumber, entry_scheduleddelivery.deliveryindex, "
            "entry_scheduleddelivery.deliverydate, entry_scheduleddelivery.comment, entry_scheduleddelivery.document"),
        QStringLiteral("entry_scheduleddelivery"), QStringLiteral("1=1"), filter, useDateRange, fromDate, toDate,
        companyIds, [this](const QSqlQuery &q, bool withCompany) { return makeRow(q, withCompany); },
        QStringLiteral("CMfPrintoutDeliveries"), 154, 244);
}

QString CMfPrintoutDeliveries::planDateText(const QString &date)
{
    return prefixed(tr("Plandatum: "), date);
}

QString CMfPrintoutDeliveries::handedOverOnText(const QString &date)
{
    return prefixed(tr("Übergeben am: "), date);
}

// Number "P-12" with index "b" gives "P-12 b", and the document follows on a line of its own;
// empty parts leave no blank or line break behind. The third cell names the recipient with the
// comment below it, or holds the comment alone when there is no company.
TableRow CMfPrintoutDeliveries::makeRow(const QSqlQuery &q, bool withCompany)
{
    const QString date = shortDate(q.value(QStringLiteral("inspection_date")).toString());
    const QString planDate = shortDate(q.value(2).toString());
    QString text = q.value(0).toString().trimmed();
    const QString index = q.value(1).toString().trimmed();
    if (!index.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + index;
    const QString document = q.value(4).toString().trimmed();
    if (!document.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                CMfTexts::text(CMfTexts::TextDocument).arg(fileNameWithoutCounter(document));
    const QString comment = q.value(3).toString().trimmed();
    QString handed = comment;
    if (withCompany) {
        handed = CMfTexts::text(CMfTexts::TextHandedTo).arg(formatPersonFields(companyFields(q), false));
        if (!comment.isEmpty())
            handed += QLatin1Char('\n') + comment;
    }
    return TableRow{text,
                    planDateText(planDate),
                    handed,
                    handedOverOnText(date),
                    sortDate(q.value(QStringLiteral("inspection_date")).toString()),
                    sortDate(q.value(2).toString())};
}
