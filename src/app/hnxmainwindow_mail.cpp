// E-mail of a daily report: the menu command for the current report and the report list's
// mail item, both through the one mail dialog that follows the open diary.

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxentrywidget.h"
#include "hnxmaildialog.h"
#include "hnxmainwindow.h"

#include <QSqlRecord>

void HNXMainWindow::setupMail()
{
    mailDialog = new HNXMailDialog(this);
    connect(document, &HNXDocument::documentOpened, mailDialog, &HNXMailDialog::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, mailDialog, &HNXMailDialog::slotDocumentClosed);
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllMail, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllMail);
}

void HNXMainWindow::mailEntryOfRow(int row)
{
    HNXAllEntryTableModel *model = document->modelEntryAll();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    mailDialog->setEntryId(model->record(row).value(QStringLiteral("id")).toInt());
    mailDialog->exec();
}

void HNXMainWindow::on_actionEntrySendAsEmail_triggered()
{
    if (!document->isValid() || !document->modelEntryAll())
        return;
    ui.widgetEntry->actionAskForSubmit();
    const int row = currentEntryRowOrWarn();
    if (row < 0)
        return;
    mailEntryOfRow(row);
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllMail(int row)
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    mailEntryOfRow(row);
}
