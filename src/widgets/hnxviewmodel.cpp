/*
 * Sets a view's model and then deletes the selection models left over from times without one. The
 * freeing step gathers the view and its headers, then checks the selection models each directly
 * owns.
 */
#include "hnxviewmodel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTreeView>

namespace
{
// The model a view's selection model works on while the view shows none.
const QAbstractItemModel *emptyStandIn()
{
    // The probe dies when the lambda returns; only the model's address is kept, to be compared and
    // not dereferenced.
    static const QAbstractItemModel *const standIn = [] {
        QListView probe;
        probe.setModel(nullptr);
        return static_cast<const QItemSelectionModel *>(probe.selectionModel())->model();
    }();
    return standIn;
}
} // namespace

void HNXViewModel::show(QAbstractItemView *view, QAbstractItemModel *model)
{
    view->setModel(model);
    dropIdleSelectionModels(view);
}

void HNXViewModel::dropIdleSelectionModels(QAbstractItemView *view)
{
    QList<QAbstractItemView *> owners{view};
    if (auto *table = qobject_cast<QTableView *>(view))
        owners << table->horizontalHeader() << table->verticalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(view))
        owners << tree->header();
    const QAbstractItemModel *standIn = emptyStandIn();
    for (QAbstractItemView *owner : qAsConst(owners)) {
        const auto selections = owner->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly);
        for (QItemSelectionModel *selection : selections) {
            // Either the view or its header may be using the model, so both are asked before a
            // delete that would leave them a dangling pointer.
            const bool inUse = selection == view->selectionModel() || selection == owner->selectionModel();
            if (!inUse && static_cast<const QItemSelectionModel *>(selection)->model() == standIn)
                delete selection;
        }
    }
}
