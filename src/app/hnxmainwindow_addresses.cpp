// The project data window and the commands of the address lists: editing, importing from an
// address file or another diary, and exporting.

#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxexportoptionsdialog.h"
#include "hnximportselectdialog.h"
#include "hnxmainwindow.h"
#include "hnxprojectdatawidget.h"
#include "hnxprompt.h"

// Must run before the first showProjectData(), which uses projectDataWidget without a check, and
// after document and ui.widgetEntry exist, since a connection to a null object fails with no more
// than a runtime warning.
void HNXMainWindow::setupProjectData()
{
    // Building it loads the stored output formats of persons and companies for the whole program.
    projectDataWidget = new HNXProjectDataWidget(this);
    // showProjectData() hands over a tab number and no diary, so the widget follows the opening
    // and closing of diaries through these two signals.
    connect(document, &HNXDocument::documentOpened, projectDataWidget, &HNXProjectDataWidget::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, projectDataWidget, &HNXProjectDataWidget::slotDocumentClosed);
    connect(projectDataWidget, &HNXProjectDataWidget::si_updateEntryWidget, ui.widgetEntry, &HNXEntryWidget::updateGui);
    connect(this, &HNXMainWindow::rehighlightAllSpellCheckerWidgets, projectDataWidget,
            &HNXProjectDataWidget::slot_rehighlight);
}

// The three commands below differ in the tab number they pass: 0, 1 or 2, which must match the
// order of the widget's tabs.
void HNXMainWindow::showProjectData(int tab)
{
    projectDataWidget->setCurrentTab(tab);
    projectDataWidget->exec();
    // exec() returns once the window is closed, so the title and the read-only bar are refreshed
    // with the state the user left behind.
    updateWindowTitle();
}

void HNXMainWindow::on_actionSettingsProjectData_triggered()
{
    showProjectData(0);
}

void HNXMainWindow::on_actionSettingsCompanyList_triggered()
{
    showProjectData(1);
}

void HNXMainWindow::on_actionFormatCompany_triggered()
{
    showProjectData(2);
}

void HNXMainWindow::on_actionImportExternalCompanies_triggered()
{
    if (!document->isValid())
        return;
    // What is still being typed in the report editor is submitted before the dialog starts, so
    // that the import does not work beside pending edits.
    ui.widgetEntry->actionAskForSubmit();
    HNXImportSelectDialog::importFromAddressFile(document, this);
}

void HNXMainWindow::on_actionEntryImportTextCompany_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    HNXImportSelectDialog::importFromDiary(document, this);
}

void HNXMainWindow::on_actionEntryExportTextCompany_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    HNXExportoptionsDialog dialog(document, nullptr);
    dialog.exec();
}

void HNXMainWindow::on_actionEntryExportPocketPCCompany_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    // A No ends the command with nothing exported; the list is written after the question, once
    // the user has had the chance to prepare the folder.
    if (HNXPrompt::question(this, tr("Export"),
                            tr("Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket "
                               "PC Ordner. Fortsetzen?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    exportPocketPCCompanyList(this, document);
}
