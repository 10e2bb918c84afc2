#pragma once

#include "cmftableprintout.h"
#include "cmftexts.h"

// What sets one category list apart from the others: the table its items are read from and the
// columns read, how one item makes a row of cells, the texts before its dates and the shares of
// the page width its printed columns get.
struct CategoryList {
    // Names the list in database error messages and is the translation context of its texts.
    const char *className;
    CMfTexts::TextId title;
    const char *table;
    // Read from table, in the order the row maker takes them.
    QVector<const char *> columns;
    // Selects the items: whether the column type must equal type (-1: any type), and the column
    // whose trimmed text must not be empty (none: every item).
    int type;
    const char *requiredText;
    // Lines named in the error messages of the reads with and without company.
    int lineWithCompany;
    int lineWithoutCompany;
    // Cells of a row: the printed ones, then the key cells the rows are sorted by.
    int cellCount;
    int dateColumn;
    int untilDateColumn;
    int companyColumn;
    // Texts before the report's date and before the item's own date.
    const char *dateText;
    const char *secondDateText;
    // Shares of the page width, one per printed column (three or four).
    QVector<double> shares;
    // Sorted by one of three criteria (recording date, the item's own date, company) instead of
    // by date or company.
    bool sortsByCriterion;
    // The row of an item, with the fields of its firm as it is now (none: the item has no firm).
    TableRow (*makeRow)(const CategoryList &list, const QSqlQuery &query, const Firm *company);
};

namespace CategoryLists
{
extern const CategoryList Obstructions;
extern const CategoryList Delays;
extern const CategoryList Directives;
extern const CategoryList AuxiliaryServices;
extern const CategoryList Materials;
extern const CategoryList Measures;
extern const CategoryList Deliveries;
} // namespace CategoryLists

// The printout of every category list that a CategoryList describes.
class CMfCategoryListPrintout : public CMfTablePrintout
{
    Q_OBJECT

public:
    CMfCategoryListPrintout(QObject *parent, int currentEntryId, const CategoryList &list);

    bool read_data(const ListFilter &filter, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    // Orders the rows as the dialog asks: by the criterion for the lists that have three, else by
    // date or company.
    void sortAsChosen(int criterion, const ListSort &sort);
    // Prints the rows read in as many columns as the list has shares.
    void print(int mode, const QString &fileName, const QString &startDir);

    // "from - to Uhr" of the construction measures; empty without times.
    static QString timeSpan(const QString &from, const QString &to);

private:
    const CategoryList &list;
};
