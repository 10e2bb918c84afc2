/*
 * Builds the window around two logo panels, index 0 and 1, and leaves reading, editing and storing
 * to them. Each panel loads its logo from the diary while it is constructed. OK runs save() on
 * both panels and then closes; Abbrechen closes without calling save(), so changes made in the
 * tabs are dropped.
 */
#include "cmfprojectlogodialog.h"

#include "cmfprojectlogopanel.h"
#include "hnxfotoconfigdialog.h"
#include "hnxhelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CMfProjectLogoDialog::CMfProjectLogoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Logo bearbeiten"));
    auto *tabs = new QTabWidget(this);
    panel1 = new CMfProjectLogoPanel(0, tabs);
    panel2 = new CMfProjectLogoPanel(1, tabs);
    tabs->addTab(panel1, tr("Erstes Logo"));
    tabs->addTab(panel2, tr("Zweites Logo"));

    settingsButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-standardeinstellungen.png")),
                        tr("Einstellungen"), this);
    okButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    cancelButton = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Abbrechen"), this);
    // Enter must not store the logos: the default button is the one that discards.
    okButton->setAutoDefault(false);
    settingsButton->setAutoDefault(false);
    cancelButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(settingsButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &CMfProjectLogoDialog::accept_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(settingsButton, &QPushButton::clicked, this, &CMfProjectLogoDialog::settings_clicked);
}

// The order matters when both logos share one image row. If both use row 7 and both are replaced,
// the first save keeps row 7 because the second logo still refers to it; the second save then
// finds no logo left on it and deletes it, unless a report photo uses it.
void CMfProjectLogoDialog::accept_clicked()
{
    panel1->save();
    panel2->save();
    QDialog::accept();
}

// The panels read the photo size only inside save(), so a size changed while this window is open
// already applies to the next OK.
void CMfProjectLogoDialog::settings_clicked()
{
    HNXFotoConfigDialog dialog(this);
    dialog.exec();
}

void CMfProjectLogoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeToDesktop(this, 40, 30, true);
}
