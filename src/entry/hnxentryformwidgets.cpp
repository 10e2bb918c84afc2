/*
 * Sets up the section tables of the report form: which columns show and how wide, and whether rows
 * can be edited.
 */
#include "hnxentryformwidgets.h"

#include <QHeaderView>

void showSectionColumns(HNXEntrySectionView *view, const QList<HNXEntrySectionColumn> &columns)
{
    auto *model = view->model();
    if (!model)
        return;
    QHeaderView *header = view->horizontalHeader();
    // Everything is hidden first, so a column missing from the list stays hidden, also when an
    // earlier call had shown it.
    for (int column = 0, n = model->columnCount(); column < n; ++column)
        view->setColumnHidden(column, true);
    for (const HNXEntrySectionColumn &c : columns) {
        // The cast is unchecked: the view's model must be a QSqlTableModel. A field it does not
        // have gives -1 and is skipped.
        const int column = static_cast<QSqlTableModel *>(model)->fieldIndex(QString::fromLatin1(c.field));
        if (column < 0)
            continue;
        view->setColumnHidden(column, false);
        if (c.mode == HNXEntrySectionColumn::Pixels) {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            header->resizeSection(column, c.value);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        }
    }
    view->setSortingEnabled(false);
}

void setSectionViewEditable(HNXEntrySectionView *view, bool editable)
{
    view->setDragEnabled(editable);
    view->setAcceptDrops(editable);
    view->setDropIndicatorShown(editable);
    if (editable) {
        // 30 is 2 + 4 + 8 + 16: double click, click on a selected cell, edit key and any key.
        view->setEditTriggers(QAbstractItemView::EditTriggers(30));
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::NoSelection);
    }
}
