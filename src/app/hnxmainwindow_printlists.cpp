// The company list on the printer or as PDF, the header logos and the print texts.

#include "cmfprintfirmlist.h"
#include "cmfprojectlogodialog.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxoutputselectdialog.h"
#include "hnxprinttextseditor.h"
#include "hnxprojectdatawidget.h"

// Connects the address lists' print button to the same slot as the menu command, so both offer the
// choice between paper and PDF.
void HNXMainWindow::setupPrintLists()
{
    // The print button of the project data window's address lists.
    connect(projectDataWidget, &HNXProjectDataWidget::si_printCompanyList, this,
            &HNXMainWindow::on_actionFilePrintCompanyList_triggered);
}

// Lets the user choose the output before anything is built. Choice 1 writes a PDF, for which the
// project name gives the suggested file name and documentFolder() the folder. The other choice
// goes to the printer, with file name and folder left empty.
void HNXMainWindow::on_actionFilePrintCompanyList_triggered()
{
    HNXOutputSelectDialog output(this);
    if (!output.exec())
        return;
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    CMfPrintFirmList list(this);
    if (output.selectedOutput == 1)
        list.print(CMfPrintout::OutputPdf, CMfPrintout::suggestedFileName(projectName(), tr(" Firmenliste.pdf")),
                   documentFolder());
    else
        list.print(CMfPrintout::OutputPrinter, QString(), QStringLiteral(""));
}

// Unlike the menu command, this one shows no output dialog and goes straight to the printer.
void HNXMainWindow::on_actionToolbarPrintCompanyList_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    CMfPrintFirmList list(this);
    list.print(CMfPrintout::OutputPrinter, QString(), QStringLiteral(""));
}

void HNXMainWindow::on_actionSettingsProjectLogo_triggered()
{
    CMfProjectLogoDialog dialog(this);
    dialog.exec();
}

void HNXMainWindow::on_actionDrucktexte_triggered()
{
    HNXPrintTextsEditor editor(this);
    editor.exec();
}
