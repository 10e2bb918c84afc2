// The address lists of the project data (tab "Firmenliste").
#include "hnxcompanytableview.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprojectdatawidget.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace
{
// Sets up the two address tables of the project data, restores their column widths and adds or
// removes rows. Both lists run through the same helpers, and a view must be paired with the model
// of its own list, as row numbers pass from one to the other unchanged. Adding goes through the
// document, removing through the model. Before a removal the database is searched for daily
// reports that still name the address, so that the question to the user can say so.
const char *const WidthFields[11] = {"type", "firstname", "lastname", "company", "street", "plz",
                                     "city", "telephone", "telefax",  "mobile",  "email"};

// Daily reports whose rows name the company: every table with an entry_id and a company_id.
int reportsReferringTo(int companyId)
{
    QSqlDatabase db = HNXDocument::database();
    QSqlQuery tables(db);
    // The tables are found at run time from their CREATE statements, so a new table with both
    // columns is counted without a change here. If this query fails the result is 0, the same as
    // for an unused address.
    if (!tables.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'")))
        return 0;
    QStringList parts;
    while (tables.next()) {
        const QHash<QString, QString> columns = HNXDocument::parseTableColumns(tables.value(1).toString());
        if (!columns.contains(QStringLiteral("company_id")) || !columns.contains(QStringLiteral("entry_id")))
            continue;
        // A table name cannot be bound as a parameter, so it is quoted into the text; the id is
        // bound later.
        parts << QStringLiteral("SELECT entry_id FROM %1 WHERE company_id = :id")
                     .arg(hnxQuotedName(tables.value(0).toString()));
    }
    // Without a matching table the subquery below would be empty and the SQL invalid.
    if (parts.isEmpty())
        return 0;
    QSqlQuery count(db);
    // UNION ALL may list a report several times, and the outer DISTINCT counts it once: entry 5
    // found in two tables adds 1. The single bindValue below serves every :id in the joined text.
    count.prepare(
        QStringLiteral("SELECT COUNT(DISTINCT entry_id) FROM (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))));
    count.bindValue(QStringLiteral(":id"), companyId);
    return count.exec() && count.next() ? count.value(0).toInt() : 0;
}
} // namespace

QWidget *HNXProjectDataWidget::buildCompanyTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_companylist"));
    auto *layout = new QVBoxLayout(page);
    // view is a reference to the member pointer, so the new table is stored in the widget while
    // the group box owns it.
    const auto group = [page, layout](const char *title, HNXCompanyTableView *&view, const char *name) {
        auto *box = new QGroupBox(QCoreApplication::translate("HNXProjectDataWidgetClass", title), page);
        auto *grid = new QGridLayout(box);
        grid->setSpacing(6);
        grid->setContentsMargins(9, 9, 9, 9);
        view = new HNXCompanyTableView(box);
        view->setObjectName(QLatin1String(name));
        grid->addWidget(view, 0, 0);
        layout->addWidget(box);
    };
    group(QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Am Bau beteiligte Personen"), tableViewCompanies1,
          "tableViewCompanies1");
    group(QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Gewerke/Baufirmen"), tableViewCompanies2,
          "tableViewCompanies2");
    return page;
}

void HNXProjectDataWidget::setupCompanyTable(HNXCompanyTableView *view)
{
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setSortingEnabled(false);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
    // With single selection of whole rows, all selected indexes lie in one row;
    // deleteSelectedCompany() relies on this when it takes the first.
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The editor asks before removing a row of either list: it also warns about reports that
    // still name the address.
    view->setDeleteInView(false);
}

// Returns true only after all eleven widths were set; on false the view is untouched and
// bindCompanyTable() applies its fallback widths.
bool HNXProjectDataWidget::applyStoredColumnWidths(HNXCompanyTableView *view, bool list1)
{
    QSettings settings;
    QVariant value;
    const HNXSetting &key = list1 ? HNXSettingKeys::company1ColumnWidths : HNXSettingKeys::company2ColumnWidths;
    if (!readSetting(settings, key.key(), value))
        return false;
    const QList<int> widths = stringListToIntList(value.toStringList());
    // A list written while no table was shown is shorter; it would shift the widths.
    if (widths.size() < 11)
        return false;
    // Position i of the stored list belongs to WidthFields[i], so reordering that array would give
    // stored widths to the wrong columns.
    for (int i = 0; i < 11; ++i)
        view->setFieldWidth(QLatin1String(WidthFields[i]), 0, widths.at(i));
    return true;
}

void HNXProjectDataWidget::bindCompanyTable(HNXCompanyTableView *view, HNXSqlTableModel *model, bool list1)
{
    view->setModel(model);
    // The id stays in the model though it is hidden, and the delete step reads it from there.
    for (const char *hidden : {"id", "category", "pos"})
        view->setFieldHidden(QLatin1String(hidden), true);
    if (!applyStoredColumnWidths(view, list1)) {
        for (const char *field : WidthFields)
            view->setFieldWidth(QLatin1String(field), 2, qstrcmp(field, "company") == 0 ? 10 : 9);
    }
    view->adjustColumnWidths();
    view->setSortingEnabled(false);
}

// Does nothing without an open document and a bound model. The fetch comes before the append,
// which goes through the document and not through the model.
void HNXProjectDataWidget::on_tableViewCompanies1_signalButtonAddClicked()
{
    if (!document || !companyModel1)
        return;
    companyModel1->fetchAll();
    document->appendCompany1(QString());
    g_documentModified = true;
    document->companyListEdited = true;
}

void HNXProjectDataWidget::on_tableViewCompanies2_signalButtonAddClicked()
{
    if (!document || !companyModel2)
        return;
    companyModel2->fetchAll();
    document->appendCompany2();
    g_documentModified = true;
    document->companyListEdited = true;
}

// Asks before removing the selected row, and a refusal returns before either flag is set. The view
// may have no selection model yet, which counts as nothing selected.
void HNXProjectDataWidget::deleteSelectedCompany(HNXCompanyTableView *view, HNXSqlTableModel *model)
{
    if (!document || !model)
        return;
    const QModelIndexList selected =
        view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty()) {
        const int row = selected.first().row();
        const int reports = reportsReferringTo(model->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
        QString text = tr("Soll der gewählte Eintrag tatsächlich entfernt werden?");
        // The count passed as the last argument replaces %n and selects the plural form in a
        // translation. The warning is put in front of the normal question.
        if (reports > 0)
            text = tr("Der gewählte Eintrag wird noch in %n Bautagesbericht(en) verwendet; dort fehlt er nach dem "
                      "Entfernen.",
                      nullptr, reports) +
                   QStringLiteral("\n\n") + text;
        // While reports still use the address, No is passed as the default button, so that a hasty
        // Enter does not remove it.
        if (HNXPrompt::question(this, tr("Eintrag entfernen"), text, QMessageBox::Yes | QMessageBox::No,
                                reports > 0 ? QMessageBox::No : QMessageBox::NoButton) != QMessageBox::Yes)
            return;
        model->removeRows(row, 1);
        g_documentModified = true;
    }
    document->companyListEdited = true;
}

void HNXProjectDataWidget::on_tableViewCompanies1_signalButtonDeleteClicked()
{
    deleteSelectedCompany(tableViewCompanies1, companyModel1);
}

void HNXProjectDataWidget::on_tableViewCompanies2_signalButtonDeleteClicked()
{
    deleteSelectedCompany(tableViewCompanies2, companyModel2);
}
