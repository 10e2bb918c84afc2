// The report commands of the menus, the tool bar and the report list's pie menu: each writes the
// pending edits of the shown report first and then hands the command to the report editor.

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

void HNXMainWindow::runEntryCommand(void (HNXEntryWidget::*command)(), bool offered)
{
    if (!document->isValid() || !offered)
        return;
    if (!ui.widgetEntry->actionAskForSubmit())
        return;
    (ui.widgetEntry->*command)();
}

void HNXMainWindow::on_actionEntryNew_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionNew);
}

void HNXMainWindow::on_actionEntryInsert_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionInsert);
}

void HNXMainWindow::on_actionEntryCopy_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionCopy);
}

void HNXMainWindow::on_actionEntryDelete_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionDelete);
}

void HNXMainWindow::on_actionEntryAlterNumber_triggered()
{
    if (!document->isValid())
        return;
    // The editor writes pending edits itself before it asks for the number.
    ui.widgetEntry->actionAlterNumber();
    updateWindowTitle();
}

// The moves are offered only where they lead somewhere.
void HNXMainWindow::on_actionEntryGotoFirst_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionToFirst, ui.widgetEntry->hasPreviousEntry());
}

void HNXMainWindow::on_actionEntryGotoPrevious_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionToPrevious, ui.widgetEntry->hasPreviousEntry());
}

void HNXMainWindow::on_actionEntryGotoNext_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionToNext, ui.widgetEntry->hasNextEntry());
}

void HNXMainWindow::on_actionEntryGotoLast_triggered()
{
    runEntryCommand(&HNXEntryWidget::actionToLast, ui.widgetEntry->hasNextEntry());
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllAlterNumber(int)
{
    ui.widgetEntry->actionAskForSubmit();
    ui.widgetEntry->actionAlterNumber();
    updateWindowTitle();
}

// The pie menu acts on the report under the mouse: the editor moves there first.
void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllCopy(int row)
{
    if (!ui.widgetEntry->actionAskForSubmit())
        return;
    ui.widgetEntry->actionGoto(row, -1);
    MfEventsController::instance()->post(MfEventType::EntryRowChanged, row);
    ui.widgetEntry->actionCopy();
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllDelete(int row)
{
    if (!ui.widgetEntry->actionAskForSubmit())
        return;
    ui.widgetEntry->actionGoto(row, -1);
    MfEventsController::instance()->post(MfEventType::EntryRowChanged, row);
    ui.widgetEntry->actionDelete();
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete()
{
    ui.actionEntryDelete->setEnabled(false);
    ui.actionEntryAlterNumber->setEnabled(false);
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete()
{
    ui.actionEntryDelete->setEnabled(true);
    ui.actionEntryAlterNumber->setEnabled(true);
}
