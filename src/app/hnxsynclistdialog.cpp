/*
 * Lists the files that the main window reports as synchronised and opens the one the user picks.
 * The list is filled when the dialog is shown, so mainWindow has to be set before that. The button
 * and the double click both end in openItem(), which hands the path to the main window and closes
 * the dialog unless the user declined there.
 */
#include "hnxsynclistdialog.h"

#include "hnxmainwindow.h"
#include "hnxprompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

HNXSyncListDialog::HNXSyncListDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Dropbox Synchronisation"));
    auto *outer = new QVBoxLayout(this);
    outer->addStretch();
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(
        new QLabel(tr("Für folgende Dateien ist die Synchronisation über Dropbox eingeschaltet:\n"), this));
    outer->addLayout(headingRow);
    outer->addStretch();
    auto *listBox = new QVBoxLayout;
    listBox->setSpacing(0);
    listBox->addWidget(m_list);
    outer->addLayout(listBox);
    outer->addStretch();
    auto *hintRow = new QHBoxLayout;
    hintRow->addStretch();
    hintRow->addWidget(new QLabel(tr("Doppelklick auf einen Dateinamen öffnet die Datei.\n"), this));
    hintRow->addStretch();
    outer->addLayout(hintRow);
    outer->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *open = new QPushButton(tr("Datei öffnen"), this);
    open->setObjectName(QStringLiteral("openFileButton"));
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(open);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();
    outer->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &HNXSyncListDialog::cancelClicked);
    connect(open, &QPushButton::clicked, this, &HNXSyncListDialog::openFileClicked);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &HNXSyncListDialog::SyncFileDoubleClicked);
}

void HNXSyncListDialog::showEvent(QShowEvent *event)
{
    // Filling here instead of in the constructor lets the caller set mainWindow first and picks up
    // changes between two showings. A refill also drops the selection.
    QDialog::showEvent(event);
    fillFileList();
}

void HNXSyncListDialog::fillFileList()
{
    m_list->clear();
    if (!mainWindow)
        return;
    // The item text is the path itself, and openItem() passes it on unchanged, so a shortened
    // display name here would break opening. The list widget owns the items.
    for (const QString &path : mainWindow->syncFilePaths())
        m_list->addItem(new QListWidgetItem(path));
}

void HNXSyncListDialog::cancelClicked()
{
    // Closes with the Accepted result, just as a successful opening does, so the caller cannot
    // tell the two apart by the result code.
    accept();
}

void HNXSyncListDialog::openFileClicked()
{
    QListWidgetItem *item = m_list->currentItem();
    // An item can be current without being selected, so both are checked before anything is
    // opened.
    if (!item || !item->isSelected()) {
        HNXPrompt::warning(this, tr("Dropbox Synchronisation"), tr("Bitte wählen Sie zunächst eine Datei aus."));
        return;
    }
    openItem(item);
}

void HNXSyncListDialog::SyncFileDoubleClicked(QListWidgetItem *item)
{
    openItem(item);
}

void HNXSyncListDialog::openItem(QListWidgetItem *item)
{
    if (!item || !mainWindow)
        return;
    const int r = mainWindow->openDocument(item->text(), true, false);
    if (r == 1)
        return; // the save question of the open diary was declined: stay
    // Any result but 1 closes the dialog: 0 goes straight to accept(), 2 calls newDocument()
    // first.
    if (r == 2)
        mainWindow->newDocument();
    accept();
}
