#include "hnxcompanyimportpreviewmodel.h"

namespace
{
// Split records kept for painting before the oldest are let go: several screens' worth, and the
// rows a header measures its sections on.
constexpr int KeptRecords = 512;
} // namespace

HNXCompanyImportPreviewModel::HNXCompanyImportPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void HNXCompanyImportPreviewModel::setRecords(const HNXAddressText &records, int columnCount)
{
    beginResetModel();
    m_records = records;
    m_columns = qMax(0, columnCount);
    m_split.clear();
    endResetModel();
}

int HNXCompanyImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.recordCount();
}

int HNXCompanyImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

const QStringList &HNXCompanyImportPreviewModel::record(int row) const
{
    auto it = m_split.constFind(row);
    if (it != m_split.constEnd())
        return *it;
    if (m_split.size() >= KeptRecords)
        m_split.clear();
    return *m_split.insert(row, m_records.record(row));
}

QVariant HNXCompanyImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.recordCount() || index.column() >= m_columns)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QStringList &record = this->record(index.row());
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
