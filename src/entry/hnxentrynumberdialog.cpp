/*
 * Supplies the German source texts for the shared number form and has the base class connect the
 * buttons once the texts are in place.
 */
#include "hnxentrynumberdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

HNXEntryNumberDialog::HNXEntryNumberDialog(QWidget *parent) : HNXEntryNumberChooser(parent, "HNXEntryNumberDialogClass")
{
    retranslateUi();
    connectSlots();
}

void HNXEntryNumberDialog::retranslateUi()
{
    // The context string equals the form name given to the base class; translations are looked up
    // under it, so it must match the translation files.
    setWindowTitle(QCoreApplication::translate("HNXEntryNumberDialogClass", "Nummer vergeben"));
    label->setText(QCoreApplication::translate("HNXEntryNumberDialogClass",
                                               "Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht."));
    label_2->setText(QCoreApplication::translate("HNXEntryNumberDialogClass", "Nummer:"));
    label_3->setText(QCoreApplication::translate("HNXEntryNumberDialogClass", "Index (optional):"));
    pushButtonOK->setText(QCoreApplication::translate("HNXEntryNumberDialogClass", "OK"));
    pushButtonCancel->setText(QCoreApplication::translate("HNXEntryNumberDialogClass", "Abbrechen"));
}
