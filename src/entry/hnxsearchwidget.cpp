/*
 * Runs the full-text search from the dock and shows the hits as a tree, one item per report with a
 * child for each section that has hits. The search button empties the tree, checks the text and
 * calls runSearch, which leaves the counting to HNXReportSearch and builds items from its result.
 * The widget is enabled only between slotDocumentOpened and slotDocumentClosed, which set and drop
 * the document pointer.
 */
#include "hnxsearchwidget.h"
#include "ui_hnxsearchwidget.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxreportsearch.h"
#include "hnxsearchmatcher.h"

HNXSearchWidget::HNXSearchWidget(QWidget *parent) : QWidget(parent), ui(new Ui::HNXSearchWidgetClass)
{
    ui->setupUi(this);
    // The case box applies to whole-word searches too, so it stays usable while that is on.
    setEnabled(false);
}

HNXSearchWidget::~HNXSearchWidget() = default;

QTreeWidget *HNXSearchWidget::resultTree() const
{
    return ui->treeWidgetResult;
}

void HNXSearchWidget::slotDocumentOpened(HNXDocument *doc)
{
    document = doc;
    setEnabled(true);
    ui->treeWidgetResult->setHeaderLabels({tr("Ergebnis"), tr("Anzahl")});
    ui->treeWidgetResult->setColumnWidth(0, 170);
    ui->treeWidgetResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void HNXSearchWidget::slotDocumentClosed(HNXDocument *)
{
    ui->treeWidgetResult->clear();
    setEnabled(false);
    document = nullptr;
}

// Report and section items both carry the entry id, so a double click on either emits the same
// report. The search options are read from the form at this moment.
void HNXSearchWidget::on_treeWidgetResult_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item || column == -1)
        return;
    emit entryClicked(item->data(0, Qt::UserRole).toInt(), ui->lineEditSearchText->text(),
                      ui->checkBoxCaseSensitivity->isChecked(), ui->checkBoxWholeWord->isChecked());
}

void HNXSearchWidget::on_treeWidgetResult_itemClicked(QTreeWidgetItem *, int) {}

void HNXSearchWidget::on_pushButtonSearch_clicked()
{
    ui->treeWidgetResult->clear();
    if (ui->lineEditSearchText->text().isEmpty()) {
        HNXPrompt::warning(this, tr("Hinweis"), tr("Sie haben keinen Suchbegriff eingegeben!"), QMessageBox::Ok);
        return;
    }
    if (document)
        runSearch(document->modelEntryAll());
}

void HNXSearchWidget::runSearch(HNXAllEntryTableModel *model)
{
    if (!model)
        return;
    const HNXSearchMatcher matcher(ui->lineEditSearchText->text(), ui->checkBoxCaseSensitivity->isChecked(),
                                   ui->checkBoxWholeWord->isChecked());
    HNXReportSearch search(document, matcher);
    const QVector<HNXReportSearch::ReportHits> hits = search.run();
    const QIcon icon(QStringLiteral(":/HNXMainWindow/Resources/icon-einstellungen-suchen.png"));
    QList<QTreeWidgetItem *> items;
    items.reserve(hits.size());
    for (const HNXReportSearch::ReportHits &h : hits) {
        auto *report = new QTreeWidgetItem;
        report->setIcon(0, icon);
        // The row finds the report's number in the all-reports model; the entry id below is what a
        // later double click passes on.
        report->setText(0, tr("Bericht %1").arg(document->entryNumberWithUserId(h.row)));
        report->setText(1, QString::number(h.total()));
        report->setData(0, Qt::UserRole, h.entryId);
        for (int section = 0; section < HNXReportSearch::SectionCount; ++section) {
            // Counts of 3, 0 and 2 give two children under a total of 5.
            if (h.counts[section] <= 0)
                continue;
            auto *child = new QTreeWidgetItem(report);
            child->setIcon(0, icon);
            child->setText(0, HNXReportSearch::sectionTitle(section));
            child->setText(1, QString::number(h.counts[section]));
            child->setData(0, Qt::UserRole, h.entryId);
        }
        items << report;
    }
    // The report items are built without a parent; this call hands them all to the tree, which
    // then owns them.
    ui->treeWidgetResult->addTopLevelItems(items);
}
