#pragma once

#include <QListView>

class HNXTextEditComboBox;

// The list part of the defect picker.
class HNXTextEditComboBoxListView : public QListView
{
    Q_OBJECT

public:
    explicit HNXTextEditComboBoxListView(HNXTextEditComboBox *box);
    ~HNXTextEditComboBoxListView() override;
};
