#pragma once

#include <QComboBox>

class HNXCompanyImportSelectDialog;
class QTableWidget;

// The field choice of one file column in the field assignment. When it loses the focus its choice
// is taken away from any other column that had it; the wheel colours its text by whether the
// choice shown is already assigned.
class HNXCompanyImportSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    HNXCompanyImportSelectComboBox(QTableWidget *table, HNXCompanyImportSelectDialog *dialog);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QTableWidget *table;
    HNXCompanyImportSelectDialog *dialog;
};
