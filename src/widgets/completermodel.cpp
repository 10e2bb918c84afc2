/*
 * Presents the editor's word lists as a table of two columns, title and on/off box. The model
 * copies the list of pointers, not the infos: setData() writes straight into the editor's own
 * CompleterInfo objects, whose changed mark later tells OK what to store.
 */
#include "completermodel.h"

#include "completerinfo.h"
#include "hnxentrytabtitles.h"

#include <QCoreApplication>

CompleterModel::CompleterModel(const QList<CompleterInfo *> &infos, QObject *parent)
    : QAbstractTableModel(parent), m_infos(infos)
{
}

QString CompleterModel::title(const CompleterInfo *info)
{
    const QString tab = HNXEntryTabTitles::title(info->regIdx);
    if (info->simple)
        return QStringLiteral("%1 - %2").arg(tab, info->table);
    // One arg() call fills all places in a single pass, so a "%2" inside a title or table name
    // stays plain text.
    return QStringLiteral("%1 - %2 - %3").arg(tab, info->table, info->field);
}

int CompleterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_infos.size();
}

int CompleterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CompleterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_infos.size())
        return QVariant();
    const CompleterInfo *info = m_infos.at(index.row());
    // Answered before the column is looked at, so sorting by either column goes by tab number.
    if (role == RegIdxRole)
        return info->regIdx;
    if (index.column() == 0 && role == Qt::DisplayRole)
        return title(info);
    if (index.column() == 1 && role == Qt::CheckStateRole)
        return info->enabled ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

// Only the box column accepts a value. The list is marked as changed even when the value stays the
// same.
bool CompleterModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid() || index.column() != 1 || index.row() >= m_infos.size())
        return false;
    CompleterInfo *info = m_infos.at(index.row());
    // The check box delivers Qt::Checked (2) or Qt::Unchecked (0).
    info->enabled = value.toBool();
    info->changed = true;
    emit dataChanged(index, index);
    return true;
}

QVariant CompleterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // The class has no Q_OBJECT, so tr() would search the base class's context; translate() names
    // the right one.
    if (section == 0)
        return QCoreApplication::translate("CompleterModel", "Feld");
    if (section == 1)
        return QCoreApplication::translate("CompleterModel", "Aktiv");
    return QVariant();
}

Qt::ItemFlags CompleterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
