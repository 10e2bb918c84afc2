#pragma once

#include "hnxsqltablemodel.h"

#include <QAbstractProxyModel>

// The table model behind a view's model: the model itself, or the source of a proxy over one.
inline HNXSqlTableModel *tableModelOf(const QAbstractItemModel *model)
{
    if (auto *table = qobject_cast<HNXSqlTableModel *>(const_cast<QAbstractItemModel *>(model)))
        return table;
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        return qobject_cast<HNXSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

// Row of the index in the table model behind it (sorting or filtering proxies reorder rows).
inline int tableRow(const QModelIndex &index)
{
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return proxy->mapToSource(index).row();
    return index.row();
}
