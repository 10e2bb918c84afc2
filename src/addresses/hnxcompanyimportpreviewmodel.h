#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The records of an address file as the preview table shows them. The view asks only for the
// cells it paints, so a file of hundreds of thousands of lines previews at once, where one
// widget item per cell took half a minute.
class HNXCompanyImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit HNXCompanyImportPreviewModel(QObject *parent = nullptr);

    // Characters of a field a cell shows; longer texts end in an ellipsis.
    static constexpr int MaxShownLength = 500;

    // Shows the records with the given number of columns; fields beyond it are not shown.
    void setRecords(const QList<QStringList> &records, int columnCount);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<QStringList> m_records;
    int m_columns = 0;
};
