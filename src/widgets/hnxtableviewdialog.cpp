/*
 * Builds a dialog around a table view of its own and answers two of that view's click signals by
 * opening further windows. The source view serves here only as the parent: nothing is copied from
 * it, so the caller has to set the model through bigView(). Both click slots take the document
 * from that model at the time of the click.
 */
#include "hnxtableviewdialog.h"

#include "hnximagemanagerwidget.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtimerecordingwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

HNXTableViewDialog::HNXTableViewDialog(QAbstractItemView *sourceView) : QDialog(sourceView)
{
    // Has to come first, because tableView is null until setupUi() creates it and the connects
    // below need it.
    setupUi();
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    connect(tableView, &HNXTableView::mouseClick4TimeRecording, this, &HNXTableViewDialog::slot_startTimeRecording);
    connect(tableView, &HNXTableView::mouseClick4DeficienyImageDialog, this,
            &HNXTableViewDialog::slot_entrydataDfcy_startImageAssignDialog);
}

void HNXTableViewDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXTableViewDialogClass"));
    // The size the window returns to when the user leaves the maximised state.
    resize(570, 436);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    tableView = new HNXTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 0, 0, 1, 2);
    // The expanding spacer takes the spare width of row 1 and so keeps the close button at the
    // right edge.
    gridLayout->addItem(new QSpacerItem(421, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    pushButtonClose = new QPushButton(this);
    pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    gridLayout->addWidget(pushButtonClose, 1, 1);
    setWindowTitle(QCoreApplication::translate("HNXTableViewDialogClass", "HNXTableViewDialog"));
    pushButtonClose->setText(tr("Schließen"));
    connect(pushButtonClose, &QPushButton::clicked, this, &HNXTableViewDialog::on_pushButtonClose_clicked);
}

void HNXTableViewDialog::on_pushButtonClose_clicked()
{
    accept();
}

void HNXTableViewDialog::slot_startTimeRecording(int /*row*/, int workforceID, int entryID)
{
    HNXSqlTableModel *table = tableView->sqlTableModel();
    if (!table || !table->document())
        return;
    HNXTimeRecordingWidget::recordWorkforceHours(this, table->document(), entryID, workforceID);
}

// Only the entry ID selects the photos; the row and the second argument are ignored.
void HNXTableViewDialog::slot_entrydataDfcy_startImageAssignDialog(int /*row*/, int /*dfcyId*/, int entryId)
{
    HNXSqlTableModel *table = tableView->sqlTableModel();
    if (!table || !table->document())
        return;
    HNXImageManagerWidget *photos = HNXImageManagerWidget::create(2, this);
    photos->setWindowTitle(tr("Bilder Mängel"));
    photos->slotDocumentOpened(table->document());
    photos->setEntry(2, entryId);
    photos->exec();
}
