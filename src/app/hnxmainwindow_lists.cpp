// The list printouts across the reports: the ten list commands of the menus and the
// list-printout buttons of the report form open the list dialog of their kind.

#include "cmfmangellistedialog.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"

// Does nothing without a valid document or when the dialog reports the kind as unavailable, so a
// caller can pass any kind number without checking it first.
void HNXMainWindow::printList(int kind)
{
    if (!document->isValid() || !CMfMangelListeDialog::kindAvailable(kind))
        return;
    // Comes before currentEntryId() is read, so the dialog gets the id as it stands after the form
    // has dealt with its input.
    ui.widgetEntry->actionAskForSubmit();
    CMfMangelListeDialog dialog(this, currentEntryId(), kind, document);
    // Must be set before exec(), which blocks until the dialog is closed.
    dialog.projectName = projectName();
    dialog.exec();
}

void HNXMainWindow::enableListPrintCommands()
{
    // The position in this list is the kind number passed to kindAvailable(), so the order has to
    // match the kind constants of the dialog. An action put in the middle would shift the ones
    // behind it to the wrong kind.
    const QList<QAction *> actions = {ui.actionMangelListe,   ui.actionObstructionList,      ui.actionDelayList,
                                      ui.actionDirectiveList, ui.actionAuxiliaryServiceList, ui.actionMaterialList,
                                      ui.actionMeasureList,   ui.actionDeliveryList,         ui.actionTimeRecording,
                                      ui.actionEquipment};
    QList<int> kinds;
    for (int kind = 0; kind < actions.size(); ++kind) {
        const bool available = CMfMangelListeDialog::kindAvailable(kind);
        actions.at(kind)->setEnabled(available);
        if (available)
            kinds << kind;
    }
    // The form gets the same result as the menu: with kinds 0 and 2 available, the first and third
    // actions are enabled and the form receives the list 0, 2.
    ui.widgetEntry->enableListPrintButtons(kinds);
}

// Menu commands and form buttons meet in printList(), so its checks hold for both.
void HNXMainWindow::on_widgetEntry_listPrintRequested(int kind)
{
    printList(kind);
}

void HNXMainWindow::on_actionMangelListe_triggered()
{
    printList(CMfMangelListeDialog::ListDefects);
}

void HNXMainWindow::on_actionObstructionList_triggered()
{
    printList(CMfMangelListeDialog::ListObstructions);
}

void HNXMainWindow::on_actionDelayList_triggered()
{
    printList(CMfMangelListeDialog::ListDelays);
}

void HNXMainWindow::on_actionDirectiveList_triggered()
{
    printList(CMfMangelListeDialog::ListDirectives);
}

void HNXMainWindow::on_actionAuxiliaryServiceList_triggered()
{
    printList(CMfMangelListeDialog::ListAuxiliaryServices);
}

void HNXMainWindow::on_actionMaterialList_triggered()
{
    printList(CMfMangelListeDialog::ListMaterials);
}

void HNXMainWindow::on_actionMeasureList_triggered()
{
    printList(CMfMangelListeDialog::ListMeasures);
}

void HNXMainWindow::on_actionDeliveryList_triggered()
{
    printList(CMfMangelListeDialog::ListDeliveries);
}

void HNXMainWindow::on_actionTimeRecording_triggered()
{
    printList(CMfMangelListeDialog::ListTimeRecording);
}

void HNXMainWindow::on_actionEquipment_triggered()
{
    printList(CMfMangelListeDialog::ListEquipment);
}
