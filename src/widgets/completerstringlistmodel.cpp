/*
 * Turns the model's own edit and move signals into a one-way flag, which stays set even when a
 * later edit restores the old text.
 */
#include "completerstringlistmodel.h"

CompleterStringListModel::CompleterStringListModel(const QStringList &strings, QObject *parent)
    : QStringListModel(strings, parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &CompleterStringListModel::sl_dataChanged);
    // Reordering by drag moves the rows without any dataChanged.
    connect(this, &QAbstractItemModel::rowsMoved, this, &CompleterStringListModel::sl_dataChanged);
}

void CompleterStringListModel::sl_dataChanged()
{
    changed = true;
}
