#pragma once

#include "hnxtableview.h"

// The tables of the report mail dialog: address lists and their entries stay editable whatever
// the report editor's current report allows.
class HNXAdressTableView : public HNXTableView
{
    Q_OBJECT

public:
    explicit HNXAdressTableView(QWidget *parent = nullptr);

protected:
    void customEvent(QEvent *event) override;
};
