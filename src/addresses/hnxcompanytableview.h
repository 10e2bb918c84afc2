#pragma once

#include "hnxtableview.h"

// An address list of the project data: the roles of the three persons every diary starts with
// stay fixed, and the list stays editable whatever the lock state of the current report.
class HNXCompanyTableView : public HNXTableView
{
    Q_OBJECT
public:
    explicit HNXCompanyTableView(QWidget *parent = nullptr);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void customEvent(QEvent *event) override;
};
