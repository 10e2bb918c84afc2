/*
 * Builds the dialog that asks for a new report number on top of HNXEntryNumberChooser: the base
 * constructor runs first, then the texts are set and the slots connected.
 */
#include "hnxentryinsertdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

HNXEntryInsertDialog::HNXEntryInsertDialog(QWidget *parent) : HNXEntryNumberChooser(parent, "HNXEntryInsertDialogClass")
{
    retranslateUi();
    connectSlots();
}

void HNXEntryInsertDialog::retranslateUi()
{
    // Translations are looked up by this context and the German text together; changing either
    // loses the translation, and the German text is shown.
    setWindowTitle(QCoreApplication::translate("HNXEntryInsertDialogClass", "Nummer vergeben"));
    label->setText(
        QCoreApplication::translate("HNXEntryInsertDialogClass", "Geben Sie die neue Bauberichtsnummer ein"));
    label_2->setText(QCoreApplication::translate("HNXEntryInsertDialogClass", "Nummer:"));
    label_3->setText(QCoreApplication::translate("HNXEntryInsertDialogClass", "Index (optional):"));
    pushButtonOK->setText(QCoreApplication::translate("HNXEntryInsertDialogClass", "OK"));
    pushButtonCancel->setText(QCoreApplication::translate("HNXEntryInsertDialogClass", "Abbrechen"));
}
