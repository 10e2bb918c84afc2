#pragma once

#include "hnxentrynumberchooser.h"

// Asks for the number of a daily report that is inserted with a number of the user's choice.
class HNXEntryInsertDialog : public HNXEntryNumberChooser
{
    Q_OBJECT

public:
    explicit HNXEntryInsertDialog(QWidget *parent = nullptr);

private:
    void retranslateUi();
};
