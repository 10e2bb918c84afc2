#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QStringView>
#include <QVector>

// Addresses of eleven texts each (the field codes of the import), every row's texts kept in one
// string: a list of hundreds of thousands of rows costs one allocation a row, not one a text.
class HNXCompanyImportRows
{
public:
    static constexpr int Fields = 11;

    void append(const QStringView (&fields)[Fields]);
    int size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QStringView field(int row, int index) const;
    QStringList row(int row) const;
    QList<QStringList> all() const;

private:
    struct Row {
        QString text;
        int ends[Fields];
    };
    QVector<Row> m_rows;
};

// The addresses read from another diary as the import shows them: a check box per row (picked
// or not, all picked at first) and the row's eleven texts, read-only. The view asks only for the
// rows it paints, so a list of hundreds of thousands of addresses shows at once.
class HNXCompanyImportPickModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // persons: the header names column 1 "Typ" (persons) or "Gewerk" (companies).
    HNXCompanyImportPickModel(bool persons, QObject *parent = nullptr);

    // The rows stay owned by the caller and must outlive the model's use.
    void setRows(const HNXCompanyImportRows *rows);

    bool isPicked(int row) const;
    void setPicked(int row, bool on);
    void setAllPicked(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool m_persons;
    const HNXCompanyImportRows *m_rows = nullptr;
    QVector<bool> m_picked;
};
