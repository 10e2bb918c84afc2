/*
 * Opens the dictation manager at the current report and passes the report editor's dictation
 * requests on; the editor is refreshed after the manager closes.
 */
#include "hnxmainwindow.h"

#include "hnxdictationcommand.h"
#include "hnxdocument.h"
#include "hnxentryselectorwidget4audio.h"

void HNXMainWindow::on_actionDictationManager_triggered()
{
    if (!document || !document->isValid())
        return;
    HNXEntrySelectorWidget4Audio manager(document, currentEntryRow(), this);
    manager.exec();
    ui.widgetEntry->updateGui();
}

void HNXMainWindow::on_widgetEntry_dictationRequested(int row, const QString &title)
{
    HNXDictationCommand::run(document, row, title, ui.widgetEntry);
}
