/*
 * Shows a given text with a checkbox and two buttons, and keeps the user's answer in two public
 * fields for the caller. Either button copies the checkbox state and sets exportChosen before it
 * closes the dialog, so the fields are complete once exec() returns.
 */
#include "hnxfilesizedialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HNXFileSizeDialog::HNXFileSizeDialog(QWidget *parent, const QString &text) : QDialog(parent)
{
    setWindowTitle(tr("Datei-Information"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    // The box carries no text of its own; its wording is a separate label, and a click on that
    // label does not toggle the box.
    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    row->addWidget(checkBox);
    row->addWidget(new QLabel(tr("für diese Datei nicht mehr anzeigen"), this));
    row->addStretch();
    layout->addLayout(row);

    auto *ok =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &HNXFileSizeDialog::ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &HNXFileSizeDialog::cancel_clicked);
}

// The fields are set before accept(), since handlers of the accepted signal run inside that call
// and may read them.
void HNXFileSizeDialog::ok_clicked()
{
    exportChosen = true;
    dontShowAgain = checkBox->isChecked();
    accept();
}

// The tick counts on refusal too, so the user can decline and silence the notice at once. The
// Escape key calls reject() without passing here and leaves both fields as they were.
void HNXFileSizeDialog::cancel_clicked()
{
    exportChosen = false;
    dontShowAgain = checkBox->isChecked();
    reject();
}

void HNXFileSizeDialog::stateChanged(int state)
{
    if (state == Qt::Checked)
        dontShowAgain = true;
    else if (state == Qt::Unchecked)
        dontShowAgain = false;
}
