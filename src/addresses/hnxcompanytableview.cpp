/*
 * Refuses edits of the type cell in rows whose id is 1 to 3, and marks the document as modified
 * when it passes other edit requests on.
 */
#include "hnxcompanytableview.h"

#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "mfevent.h"

HNXCompanyTableView::HNXCompanyTableView(QWidget *parent) : HNXTableView(parent) {}

bool HNXCompanyTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (auto *table = qobject_cast<HNXSqlTableModel *>(model()); table && index.isValid()) {
        const int id = table->value(index.row(), QStringLiteral("id"), Qt::EditRole).toInt();
        if (id >= 1 && id <= 3 && index.column() == table->fieldIndex(QStringLiteral("type")))
            return false;
    }
    g_documentModified = true;
    return QAbstractItemView::edit(index, trigger, event);
}

void HNXCompanyTableView::customEvent(QEvent *event)
{
    // Dropped here so that the base view's handler does not see it.
    if (int(event->type()) == MfEventType::EntryEditableChanged)
        return;
    HNXTableView::customEvent(event);
}
