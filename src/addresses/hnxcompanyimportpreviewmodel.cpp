#include "hnxcompanyimportpreviewmodel.h"

HNXCompanyImportPreviewModel::HNXCompanyImportPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void HNXCompanyImportPreviewModel::setRecords(const QList<QStringList> &records, int columnCount)
{
    beginResetModel();
    m_records = records;
    m_columns = qMax(0, columnCount);
    endResetModel();
}

int HNXCompanyImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

int HNXCompanyImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant HNXCompanyImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || index.column() >= m_columns)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QStringList &record = m_records.at(index.row());
    // Cells beyond a short record stay empty.
    if (index.column() >= record.size())
        return QVariant();
    // A cell shows the beginning of a long text: laying out a text of a million characters
    // for a narrow cell takes seconds, and no address field is that long.
    const QString &text = record.at(index.column());
    if (role == Qt::DisplayRole && text.size() > MaxShownLength)
        return QString(text.left(MaxShownLength) + QChar(0x2026));
    return text;
}

Qt::ItemFlags HNXCompanyImportPreviewModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
