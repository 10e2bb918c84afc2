#pragma once

#include "hnxaddresstext.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

// The records of an address file as the preview table shows them. The view asks only for the
// cells it paints, and only those records are split, so a file of hundreds of thousands of lines
// previews at once with every separator the user tries.
class HNXCompanyImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit HNXCompanyImportPreviewModel(QObject *parent = nullptr);

    // Characters of a field a cell shows; longer texts end in an ellipsis.
    static constexpr int MaxShownLength = 500;

    // Shows the records with the given number of columns; fields beyond it are not shown.
    void setRecords(const HNXAddressText &records, int columnCount);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const QStringList &record(int row) const;

    HNXAddressText m_records;
    int m_columns = 0;
    // Records split for painting; a view shows a few dozen at a time.
    mutable QHash<int, QStringList> m_split;
};
