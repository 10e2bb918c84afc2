/*
 * Prints several kinds of report items as tables with one class, driven by a CategoryList
 * description for each kind. The description names the database table, the columns, the filters,
 * the column widths and a row function. read_data() builds the SQL from it and hands each record
 * to the row function, which returns the printed cells followed by hidden cells with sortable
 * dates. Sorting and printing then work on these rows in the base class. Column order, row
 * function and cell indexes of a description depend on each other and have to be changed together.
 */
#include "cmfcategorylistprintout.h"

#include "hnxcompanyformat.h"
#include "hnxhelpers.h"
#include "hnxsqlnames.h"
#include "listchoices.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

namespace
{
// Translates at run time with the list's class name as context. QT_TRANSLATE_NOOP in the
// descriptions only marks the texts, so the context given there has to equal className or the
// translation is not found.
QString text(const CategoryList &list, const char *source)
{
    return QCoreApplication::translate(list.className, source);
}

QString reportDate(const QSqlQuery &q)
{
    // Read by name because its position differs: read_data() puts it behind the list's own
    // columns, whose number varies.
    return q.value(QStringLiteral("inspection_date")).toString();
}

QString dateCell(const CategoryList &list, const QSqlQuery &q)
{
    return CMfTablePrintout::prefixed(text(list, list.dateText), CMfTablePrintout::shortDate(reportDate(q)));
}

// Text, company and recording date: the directives and the additional services.
TableRow taskRow(const CategoryList &list, const QSqlQuery &q, const Firm *company)
{
    // Columns are read by their position in the description's column list, here 0 for the
    // description. Without a company the cell stays empty but is still there, so the later cells
    // keep their indexes.
    return TableRow{q.value(0).toString().trimmed(),
                    company ? CMfCompanyIdentity::personText(*company, false) : QString(), dateCell(list, q),
                    CMfTablePrintout::sortDate(reportDate(q))};
}

// Text, company, recording date and the date by which the item is to be dealt with: the
// obstructions and the delays.
TableRow progressRow(const CategoryList &list, const QSqlQuery &q, const Firm *company)
{
    // The second column of entry_progress, "date". It is used twice: in short form with its prefix
    // for printing, and as a sort key in the last cell.
    const QString until = q.value(1).toString();
    return TableRow{q.value(0).toString().trimmed(),
                    company ? CMfCompanyIdentity::companyText(*company, true) : QString(),
                    dateCell(list, q),
                    CMfTablePrintout::prefixed(text(list, list.secondDateText), CMfTablePrintout::shortDate(until)),
                    CMfTablePrintout::sortDate(reportDate(q)),
                    CMfTablePrintout::sortDate(until)};
}

// Joins the filled fields of a material into one text separated by commas and skips the empty
// ones; the document goes on a line of its own. The numbers follow the column order in Materials,
// from 0 for the material to 8 for the document.
QString materialText(const QSqlQuery &q, const QString &companyText)
{
    QString text = q.value(0).toString().trimmed();
    // The separator is added only when there is text in front of it, so an empty material name
    // does not produce a leading comma.
    auto append = [&text](const QString &part) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += part;
    };
    QString quantity = q.value(1).toString().trimmed();
    // Only values with a decimal point are reformatted: with a German locale "2.5" becomes "2,50",
    // while "3" stays "3".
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
    // Printed only for a whole number above zero: "25" appears, "0" and "warm" do not.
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
    const QString document = q.value(8).toString().trimmed();
    if (!document.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                CMfTexts::text(CMfTexts::TextDocument).arg(fileNameWithoutCounter(document));
    return text;
}

TableRow materialRow(const CategoryList &list, const QSqlQuery &q, const Firm *firm)
{
    const QString company = firm ? CMfCompanyIdentity::companyText(*firm, false) : QString();
    // The company appears twice, inside the material text and as a cell of its own, which
    // companyColumn 1 refers to.
    return TableRow{materialText(q, company), company, dateCell(list, q), CMfTablePrintout::sortDate(reportDate(q))};
}

TableRow measureRow(const CategoryList &, const QSqlQuery &q, const Firm *company)
{
    QString text = q.value(0).toString().trimmed();
    // Location and kks go below the description, each on its own line when filled. Columns 1 and 2
    // are the times and are used for the time span further down.
    for (int column : {3, 4}) {
        const QString part = q.value(column).toString().trimmed();
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += part;
    }
    // The date is printed without a prefix, since Measures has no date text; dateCell() would need
    // one.
    return TableRow{text, company ? CMfCompanyIdentity::companyText(*company, false) : QString(),
                    CMfTablePrintout::shortDate(reportDate(q)),
                    CMfCategoryListPrintout::timeSpan(q.value(1).toString().trimmed(), q.value(2).toString().trimmed()),
                    CMfTablePrintout::sortDate(reportDate(q))};
}

TableRow deliveryRow(const CategoryList &list, const QSqlQuery &q, const Firm *company)
{
    // Number and index are joined by a space, so "4711" and "b" give "4711 b"; the document
    // follows on its own line.
    QString delivery = q.value(0).toString().trimmed();
    const QString index = q.value(1).toString().trimmed();
    if (!index.isEmpty())
        delivery += (delivery.isEmpty() ? QString() : QStringLiteral(" ")) + index;
    const QString document = q.value(4).toString().trimmed();
    if (!document.isEmpty())
        delivery += (delivery.isEmpty() ? QString() : QStringLiteral("\n")) +
                    CMfTexts::text(CMfTexts::TextDocument).arg(fileNameWithoutCounter(document));
    const QString comment = q.value(3).toString().trimmed();
    // With a company the cell names the recipient and puts the comment below it; without one the
    // comment stands alone.
    QString handed = comment;
    if (company) {
        handed = CMfTexts::text(CMfTexts::TextHandedTo).arg(CMfCompanyIdentity::personText(*company, false));
        if (!comment.isEmpty())
            handed += QLatin1Char('\n') + comment;
    }
    const QString planDate = q.value(2).toString();
    return TableRow{delivery,
                    CMfTablePrintout::prefixed(text(list, list.secondDateText), CMfTablePrintout::shortDate(planDate)),
                    handed,
                    dateCell(list, q),
                    CMfTablePrintout::sortDate(reportDate(q)),
                    CMfTablePrintout::sortDate(planDate)};
}
} // namespace

namespace CategoryLists
{
// clang-format off
const CategoryList Obstructions{
    "CMfPrintoutObstructions", CMfTexts::TextObstructions, "entry_progress", {"description", "date"},
    2, "description", 126, 192, 6, 4, 5, 1,
    QT_TRANSLATE_NOOP("CMfPrintoutObstructions", "Erfasst am: "),
    QT_TRANSLATE_NOOP("CMfPrintoutObstructions", "Beseitigung bis: "),
    {0.3, 0.3, 0.2, 0.2}, true, progressRow};
// Shares its table and row function with Obstructions; the type, 1 here and 2 there, keeps the two
// apart.
const CategoryList Delays{
    "CMfPrintoutDelays", CMfTexts::TextDelays, "entry_progress", {"description", "date"},
    1, "description", 125, 193, 6, 4, 5, 1,
    QT_TRANSLATE_NOOP("CMfPrintoutDelays", "Erfasst am: "),
    QT_TRANSLATE_NOOP("CMfPrintoutDelays", "Aufarbeitung bis: "),
    {0.3, 0.3, 0.2, 0.2}, true, progressRow};
// The missing second date text is allowed because taskRow() does not read it. AuxiliaryServices
// uses the same table with type 2.
const CategoryList Directives{
    "CMfPrintoutDirectives", CMfTexts::TextDirectives, "entry_task", {"description"},
    1, "description", 117, 178, 4, 3, 0, 1,
    QT_TRANSLATE_NOOP("CMfPrintoutDirectives", "Erfasst am: "), nullptr,
    {0.4, 0.4, 0.2}, false, taskRow};
const CategoryList AuxiliaryServices{
    "CMfPrintoutAuxiliaryServices", CMfTexts::TextAuxiliaryServices, "entry_task", {"description"},
    2, "description", 117, 177, 4, 3, 0, 1,
    QT_TRANSLATE_NOOP("CMfPrintoutAuxiliaryServices", "Erfasst am: "), nullptr,
    {0.4, 0.4, 0.2}, false, taskRow};
// A type of -1 means that the table is not filtered by type.
const CategoryList Materials{
    "CMfPrintoutMaterials", CMfTexts::TextMaterials, "entry_constructionmaterial",
    {"material", "quantity", "unit", "process", "material_temperature", "conditions", "workflow", "note", "document"},
    -1, "material", 193, 324, 4, 3, 0, 1,
    QT_TRANSLATE_NOOP("CMfPrintoutMaterials", "Erfasst am: "), nullptr,
    {0.4, 0.4, 0.2}, false, materialRow};
const CategoryList Measures{
    "CMfPrintoutMeasures", CMfTexts::TextMeasures, "entry_constructionmeasure",
    {"description", "timefrom", "timeto", "location", "kks"},
    -1, "description", 157, 258, 5, 4, 0, 1, nullptr, nullptr,
    {0.325, 0.325, 0.15, 0.2}, false, measureRow};
// Has neither a type nor a required text, so its condition becomes "1=1". The recipient is the
// third cell, hence company column 2.
const CategoryList Deliveries{
    "CMfPrintoutDeliveries", CMfTexts::TextDocuments, "entry_scheduleddelivery",
    {"deliverynumber", "deliveryindex", "deliverydate", "comment", "document"},
    -1, nullptr, 154, 244, 6, 4, 0, 2,
    QT_TRANSLATE_NOOP("CMfPrintoutDeliveries", "Übergeben am: "),
    QT_TRANSLATE_NOOP("CMfPrintoutDeliveries", "Plandatum: "),
    {0.3, 0.15, 0.4, 0.15}, false, deliveryRow};
// clang-format on
} // namespace CategoryLists

CMfCategoryListPrintout::CMfCategoryListPrintout(QObject *parent, int currentEntryId, const CategoryList &list)
    : CMfTablePrintout(parent, currentEntryId, CMfTexts::text(list.title)), list(list)
{
    // These indexes count the cells of a row, hidden ones included. An obstruction has 6 cells: 0
    // to 3 are printed, and 4 and 5 hold the sortable dates that dateColumn and untilDateColumn
    // refer to.
    cellCount = list.cellCount;
    dateColumn = list.dateColumn;
    untilDateColumn = list.untilDateColumn;
    companyColumn = list.companyColumn;
}

// The items with a company (restricted to the chosen companies), then, when asked for, those whose
// company is not set or no longer exists.
bool CMfCategoryListPrintout::read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                                        const QList<int> &companyIds)
{
    // A filter that is too short counts as not set instead of being read past its end.
    auto bit = [&](int index) { return filter.size() > index && filter.testBit(index); };
    const QString table = QLatin1String(list.table);
    QStringList columns;
    // The order here fixes the positions the row functions read. The company columns of the first
    // query come after these and do not shift them.
    for (const char *column : list.columns)
        columns << hnxQualifiedName(table, QLatin1String(column));
    columns << hnxQualifiedName(QStringLiteral("entry"), QStringLiteral("inspection_date"));
    const QString companyId = hnxQualifiedName(table, QStringLiteral("company_id"));

    QStringList conditions;
    if (list.type >= 0)
        conditions << hnxQualifiedName(table, QStringLiteral("type")) + QStringLiteral("=%1").arg(list.type);
    // Leaves out items whose main text is empty, blank or NULL.
    if (list.requiredText)
        conditions
            << QStringLiteral("LENGTH(TRIM(%1))>0").arg(hnxQualifiedName(table, QLatin1String(list.requiredText)));
    // There is always a condition, so that further parts beginning with " AND ", such as the scope
    // below, can follow the WHERE.
    const QString condition = conditions.isEmpty() ? QStringLiteral("1=1") : conditions.join(QStringLiteral(" AND "));

    const QString from = QStringLiteral(" FROM %1 JOIN %2 ON %3=%4")
                             .arg(hnxQuotedName(table), hnxQuotedName(QStringLiteral("entry")),
                                  hnxQualifiedName(QStringLiteral("entry"), QStringLiteral("id")),
                                  hnxQualifiedName(table, QStringLiteral("entry_id")));
    const QString scope = QStringLiteral(" AND %1=:id").arg(hnxQualifiedName(table, QStringLiteral("entry_id")));
    const bool current = bit(ListChoice::FilterCurrentReport);
    const QString className = QLatin1String(list.className);
    // The inner join on company leaves out items whose company is not set or was deleted; the
    // second query looks for exactly those, so no item is read twice.
    const bool ok = runFirmRowQuery(
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + firmColumns() + from +
            QStringLiteral(" JOIN %1 ON %2=%3")
                .arg(hnxQuotedName(QStringLiteral("company")),
                     hnxQualifiedName(QStringLiteral("company"), QStringLiteral("id")), companyId) +
            firmJoins() + QStringLiteral(" WHERE ") + condition,
        useDateRange, fromDate, toDate, current, scope, table, bit(ListChoice::FilterSelectedCompanies), companyIds,
        [this](const QSqlQuery &q, const Firm &company) { return list.makeRow(list, q, &company); }, className,
        list.lineWithCompany);
    if (!ok || !bit(ListChoice::FilterWithoutCompany))
        return ok;
    // NULL needs its own test, because NULL NOT IN (...) is not true in SQL. The brackets keep the
    // OR together when more conditions are added behind it.
    return runRowQuery(
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from + QStringLiteral(" WHERE ") + condition +
            QStringLiteral(" AND (%1 IS NULL OR %1 NOT IN (SELECT %2 FROM %3))")
                .arg(companyId, hnxQuotedName(QStringLiteral("id")), hnxQuotedName(QStringLiteral("company"))),
        useDateRange, fromDate, toDate, current, scope, QString(),
        [this](const QSqlQuery &q) { return list.makeRow(list, q, nullptr); }, className, list.lineWithoutCompany);
}

void CMfCategoryListPrintout::sortAsChosen(int criterion, const ListSort &sort)
{
    // Set for Obstructions and Delays, the lists with a second date column to sort by; the others
    // ignore the criterion.
    if (list.sortsByCriterion)
        sortRows(criterion, sort);
    else
        sortRows(sort);
}

void CMfCategoryListPrintout::print(int mode, const QString &fileName, const QString &startDir)
{
    // The number of shares is the number of printed columns, which keeps the sort cells at the end
    // of a row off the paper. The shares of each list add up to 1.
    printTable(mode, list.shares.size(), list.shares, fileName, startDir);
}

// Joins start and end with " - ". If only one of them is there it stands alone, and if both are
// empty the result is empty and the clock wording is not added.
QString CMfCategoryListPrintout::timeSpan(const QString &from, const QString &to)
{
    QString text = formatTime(from);
    const QString end = formatTime(to);
    if (!end.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + end;
    if (!text.isEmpty())
        text = CMfTexts::atClock(text, CMfTexts::text(CMfTexts::TextOClock));
    return text;
}
