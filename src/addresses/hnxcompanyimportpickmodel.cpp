/*
 * Holds the addresses read from another diary in compact form and presents them to a table view
 * with a check box in front of each row. The row store is filled with append() first and then
 * given to the model by setRows(), which keeps only a pointer and creates one pick flag per row.
 * From then on the number of flags is the model's row count, and texts are cut out of the store
 * when the view asks for them. Changes to the flags are announced to the view through
 * dataChanged().
 */
#include "hnxcompanyimportpickmodel.h"

#include <QCoreApplication>

namespace
{
// The check box plus the eleven texts: column c shows field c - 1.
constexpr int Columns = 12;
} // namespace

// Joins the texts without separators and notes where each one ends. Texts "ab", "" and "cde" at
// the start give "abcde" with the ends 2, 2 and 5, so field 1 is empty and field 2 runs from 2 to
// 5. The characters are copied; the caller's strings may change afterwards.
void HNXCompanyImportRows::append(const QStringView (&fields)[Fields])
{
    Row row;
    int length = 0;
    for (const QStringView &field : fields)
        length += int(field.size());
    row.text.reserve(length);
    for (int i = 0; i < Fields; ++i) {
        row.text.append(fields[i].data(), int(fields[i].size()));
        row.ends[i] = row.text.size();
    }
    m_rows.append(std::move(row));
}

// The result is a view into the stored row, to be used or copied before the list changes. A row or
// index out of range gives a null view.
QStringView HNXCompanyImportRows::field(int row, int index) const
{
    if (row < 0 || row >= m_rows.size() || index < 0 || index >= Fields)
        return QStringView();
    const Row &r = m_rows.at(row);
    const int start = index == 0 ? 0 : r.ends[index - 1];
    return QStringView(r.text).mid(start, r.ends[index] - start);
}

QStringList HNXCompanyImportRows::row(int row) const
{
    QStringList texts;
    for (int i = 0; i < Fields; ++i)
        texts << field(row, i).toString();
    return texts;
}

QList<QStringList> HNXCompanyImportRows::all() const
{
    QList<QStringList> rows;
    for (int r = 0; r < m_rows.size(); ++r)
        rows << row(r);
    return rows;
}

HNXCompanyImportPickModel::HNXCompanyImportPickModel(bool persons, QObject *parent)
    : QAbstractTableModel(parent), m_persons(persons)
{
}

// Rows added to the list later do not appear until this is called again, as the flags are sized
// here. A null pointer empties the model.
void HNXCompanyImportPickModel::setRows(const HNXCompanyImportRows *rows)
{
    beginResetModel();
    m_rows = rows;
    m_picked.fill(true, rows ? rows->size() : 0);
    endResetModel();
}

bool HNXCompanyImportPickModel::isPicked(int row) const
{
    return row >= 0 && row < m_picked.size() && m_picked.at(row);
}

void HNXCompanyImportPickModel::setPicked(int row, bool on)
{
    // An unchanged flag sends no signal, which spares the view a repaint.
    if (row < 0 || row >= m_picked.size() || m_picked.at(row) == on)
        return;
    m_picked[row] = on;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void HNXCompanyImportPickModel::setAllPicked(bool on)
{
    // Without rows the last index below would be row -1, which is not valid.
    if (m_picked.isEmpty())
        return;
    m_picked.fill(on);
    // One change for the whole column: a change per row would have the view update as often.
    emit dataChanged(index(0, 0), index(m_picked.size() - 1, 0), {Qt::CheckStateRole});
}

int HNXCompanyImportPickModel::rowCount(const QModelIndex &parent) const
{
    // In a table the cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_picked.size();
}

int HNXCompanyImportPickModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant HNXCompanyImportPickModel::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !index.isValid() || index.row() >= m_picked.size())
        return QVariant();
    // The first column has a check mark and no text; other roles get nothing.
    if (index.column() == 0)
        return role == Qt::CheckStateRole ? QVariant(m_picked.at(index.row()) ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    // The tooltip gives the same text as the cell, so one too long for its column can still be
    // read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    return m_rows->field(index.row(), index.column() - 1).toString();
}

bool HNXCompanyImportPickModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || index.row() >= m_picked.size())
        return false;
    // setPicked() sends dataChanged() itself, so none is sent here.
    setPicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags HNXCompanyImportPickModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant HNXCompanyImportPickModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QString();
    if (section < 1 || section >= Columns)
        return QVariant();
    // The texts belong to the import dialog, whose translations they have.
    static const char *const texts[Columns] = {
        nullptr,
        nullptr,
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Vorname"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Nachname"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Firma"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Straße"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "PLZ"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Stadt"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Telefon"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Fax"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Handy"),
        QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "E-Mail"),
    };
    // Column 1 is the one title that depends on the list, which is why its slot in the table above
    // is null. The macros only mark the texts for translation; the lookup happens in the call
    // below.
    const char *text = section == 1 ? (m_persons ? QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Typ")
                                                 : QT_TRANSLATE_NOOP("HNXCompanyImportMfoDialog", "Gewerk"))
                                    : texts[section];
    return QCoreApplication::translate("HNXCompanyImportMfoDialog", text);
}
