#pragma once

#include "cmfcompanycombobox.h"

// The participant choices of the project data: an ordinary combo box that does not open its
// list when shown (the table-cell editor it derives from does).
class CMfCompanyComboBox4ProjectData : public CMfCompanyComboBox
{
    Q_OBJECT
public:
    explicit CMfCompanyComboBox4ProjectData(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
