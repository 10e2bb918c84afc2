/*
 * Turns material records of the reports into table rows for CMfTablePrintout. read_data hands
 * readItems the columns, the table, a condition and a callback to makeRow, which has materialText
 * join the nine selected fields into one cell. The fields are read by position, so the column list
 * and the indexes in materialText must change together.
 */
#include "cmfprintoutmaterials.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxhelpers.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

CMfPrintoutMaterials::CMfPrintoutMaterials(QObject *parent, int currentEntryId)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(CMfTexts::TextMaterials))
{
    // These must match the cell order in makeRow: cell 1 is the company and cell 3 the sortDate
    // value, not the date text shown in cell 2.
    cellCount = 4;
    dateColumn = 3;
    companyColumn = 1;
}

bool CMfPrintoutMaterials::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                     const QList<int> &companyIds)
{
    // The condition also drops NULL materials, since a comparison with NULL is not true in SQL.
    return readItems(
        QStringLiteral("entry_constructionmaterial.material, entry_constructionmaterial.quantity, "
                       "entry_constructionmaterial.unit, entry_constructionmaterial.process, "
                       "entry_constructionmaterial.material_temperature, entry_constructionmaterial.conditions, "
                       "entry_constructionmaterial.workflow, entry_constructionmaterial.note, "
                       "entry_constructionmaterial.document"),
        QStringLiteral("entry_constructionmaterial"),
        QStringLiteral("LENGTH(TRIM(entry_constructionmaterial.material))>0"), filter, useDateRange, fromDate, toDate,
        companyIds, [this](const QSqlQuery &q, bool withCompany) { return makeRow(q, withCompany); },
        QStringLiteral("CMfPrintoutMaterials"), 193, 324);
}

QString CMfPrintoutMaterials::recordedOnText(const QString &date)
{
    return prefixed(tr("Erfasst am: "), date);
}

TableRow CMfPrintoutMaterials::makeRow(const QSqlQuery &q, bool withCompany)
{
    // inspection_date is read by name and is not in the column list of read_data, so the query
    // built by readItems has to supply it.
    const QString date = shortDate(q.value(QStringLiteral("inspection_date")).toString());
    const QString company = withCompany ? formatCompanyFields(companyFields(q), false) : QString();
    // The company goes into the material text as well as its own cell; without withCompany both
    // stay empty.
    return TableRow{materialText(q, company), company, recordedOnText(date),
                    sortDate(q.value(QStringLiteral("inspection_date")).toString())};
}

QString CMfPrintoutMaterials::materialText(const QSqlQuery &q, const QString &companyText)
{
    QString text = q.value(0).toString().trimmed();
    auto append = [&text](const QString &part) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += part;
    };
    // Only a quantity with a point is reformatted, to two decimals in the default locale: with a
    // German one "12.5" becomes "12,50", while "12" stays as it is.
    QString quantity = q.value(1).toString().trimmed();
    if (quantity.contains(QLatin1Char('.')))
        quantity = QLocale().toString(q.value(1).toDouble(), 'f', 2);
    const QString unit = q.value(2).toString().trimmed();
    if (!quantity.isEmpty() || !unit.isEmpty())
        append(quantity + QLatin1Char(' ') + unit);
    const QString process = q.value(3).toString().trimmed();
    if (!process.isEmpty())
        append(process);
    if (!companyText.isEmpty())
        append(CMfTexts::text(CMfTexts::TextFromCompany).arg(companyText));
    const QString temperature = q.value(4).toString().trimmed();
    bool isNumber = false;
    // toInt gives 0 on failure, so "160" is printed, but "0", "-5", "160.5" and "warm" are left
    // out.
    if (!temperature.isEmpty() && temperature.toInt(&isNumber) > 0 && isNumber)
        append(CMfTexts::text(CMfTexts::TextMaterialTemperature).arg(temperature));
    const QString conditions = q.value(5).toString().trimmed();
    if (!conditions.isEmpty())
        append(CMfTexts::text(CMfTexts::TextConditions).arg(conditions));
    const QString workflow = q.value(6).toString().trimmed();
    if (!workflow.isEmpty())
        append(CMfTexts::text(CMfTexts::TextWorkflows).arg(workflow));
    const QString note = q.value(7).toString().trimmed();
    if (!note.isEmpty())
        append(note);
    // The document starts a new line instead of following a comma, unless it is the only text.
    const QString document = q.value(8).toString().trimmed();
    if (!document.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                CMfTexts::text(CMfTexts::TextDocument).arg(fileNameWithoutCounter(document));
    return text;
}
