/*
 * Keeps id and text pairs in insertion order as a flat Qt list model, with linear lookups from
 * text to id and from id to index.
 */
#include "hnxintmodel.h"

HNXIntModel::HNXIntModel(QObject *parent) : QAbstractListModel(parent) {}

int HNXIntModel::rowCount(const QModelIndex &parent) const
{
    // List items have no children, so a valid parent gets 0 rows.
    return parent.isValid() ? 0 : items.size();
}

QVariant HNXIntModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= items.size())
        return QVariant();
    const Item &item = items.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return item.text;
    if (role == Qt::UserRole)
        return item.id;
    return QVariant();
}

void HNXIntModel::append(int id, const QString &text)
{
    // First and last new row are both the old size: with 3 items, row 3. Views need the begin and
    // end calls around the change.
    beginInsertRows(QModelIndex(), items.size(), items.size());
    items.append({id, text});
    endInsertRows();
}

int HNXIntModel::idOfText(const QString &text) const
{
    for (const Item &item : items)
        if (item.text == text)
            return item.id;
    return -1;
}

QModelIndex HNXIntModel::indexOfId(int id) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).id == id)
            return index(row, 0);
    return QModelIndex();
}

QStringList HNXIntModel::texts() const
{
    QStringList out;
    for (const Item &item : items)
        out << item.text;
    return out;
}
