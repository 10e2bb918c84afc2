#pragma once

#include <QStringListModel>

// The entries of one list while the list editor edits them; remembers whether they changed.
class CompleterStringListModel : public QStringListModel
{
    Q_OBJECT

public:
    CompleterStringListModel(const QStringList &strings, QObject *parent);

    bool changed = false;

public slots:
    void sl_dataChanged();
};
