#pragma once

#include "hnxspinboxsettingdialog.h"

// "Datensicherung Backups": how many backup files a save keeps ("file/NumberOfBackups").
class HNXBackupConfigDialog : public HNXSpinBoxSettingDialog
{
    Q_OBJECT

public:
    explicit HNXBackupConfigDialog(QWidget *parent = nullptr);
};
