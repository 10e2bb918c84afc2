#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// A list of id and text pairs: the text as display and edit role, the id as Qt::UserRole.
class HNXIntModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit HNXIntModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void append(int id, const QString &text);
    // Id of the first item with exactly this text; -1 when none.
    int idOfText(const QString &text) const;
    // Index of the first item with this id; invalid when none.
    QModelIndex indexOfId(int id) const;
    QStringList texts() const;

private:
    struct Item {
        int id;
        QString text;
    };
    QList<Item> items;
};
