#pragma once

#include "hnxspinboxsettingdialog.h"

// "Einstellungen Stammdaten Export": from which size on an opened diary brings the notice that
// offers a successor diary ("file/FileSize", in megabytes).
class HNXFileSizeConfigDialog : public HNXSpinBoxSettingDialog
{
    Q_OBJECT

public:
    explicit HNXFileSizeConfigDialog(QWidget *parent);
};
