#pragma once

#include "hnxentrynumberchooser.h"

// Asks for a new number of an existing daily report.
class HNXEntryNumberDialog : public HNXEntryNumberChooser
{
    Q_OBJECT

public:
    explicit HNXEntryNumberDialog(QWidget *parent = nullptr);

private:
    void retranslateUi();
};
