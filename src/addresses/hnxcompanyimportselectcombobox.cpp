/*
 * Keeps the text colour in step with the choice while the wheel turns, blue for one already
 * assigned, and has the dialog settle the choice on leaving.
 */
#include "hnxcompanyimportselectcombobox.h"

#include "hnxcompanyimportselectdialog.h"

HNXCompanyImportSelectComboBox::HNXCompanyImportSelectComboBox(QTableWidget *table,
                                                               HNXCompanyImportSelectDialog *dialog)
    : QComboBox(nullptr), table(table), dialog(dialog)
{
}

void HNXCompanyImportSelectComboBox::wheelEvent(QWheelEvent *event)
{
    // Runs first, so that currentIndex() below is already the new choice.
    QComboBox::wheelEvent(event);
    setStyleSheet(dialog->isChoiceAssigned(currentIndex()) ? QStringLiteral("QComboBox{color:blue;}")
                                                           : QStringLiteral("QComboBox{color:black;}"));
}

void HNXCompanyImportSelectComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    dialog->settleChoice(this);
}
