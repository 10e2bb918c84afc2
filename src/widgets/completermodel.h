#pragma once

#include <QAbstractTableModel>
#include <QList>

class CompleterInfo;

// The table of word lists in the list editor: the list's title and its on/off box.
class CompleterModel : public QAbstractTableModel
{
public:
    // Sort role: the report-form tab of the list.
    static constexpr int RegIdxRole = Qt::UserRole + 1;

    CompleterModel(const QList<CompleterInfo *> &infos, QObject *parent);

    const QList<CompleterInfo *> &infos() const { return m_infos; }
    // "<tab> - <table>" or "<tab> - <table> - <field>".
    static QString title(const CompleterInfo *info);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<CompleterInfo *> m_infos;
};
