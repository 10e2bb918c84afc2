// The main window's commands for the print configuration and the blank form sheet.

#include "hnxmainwindow.h"

#include "cmfconfigdialog.h"
#include "cmfprintoutformblatt.h"
#include "cmfprintoutsettings.h"
#include "hnxdocument.h"

void HNXMainWindow::on_actionFilePrintEmptyEntry_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    CMfPrintoutFormblatt form(this);
    form.print(CMfPrintout::OutputPrinter);
}

void HNXMainWindow::on_actionPrintoutSettings_triggered()
{
    CMfPrintoutSettings dialog(this);
    dialog.exec();
}

void HNXMainWindow::on_actionSchriftarten_triggered()
{
    CMfConfigDialog dialog(this);
    dialog.exec();
}
