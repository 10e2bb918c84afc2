/*
 * Opens the window's side dialogs for exchanging settings, tips, the welcome page and the
 * language. createFrameDialogs builds three of them once and keeps them in members; the slots that
 * show them dereference those members, so it has to run before they are triggered. The settings
 * dialog alone is built anew on each call and lives for one exec.
 */
#include "hnxmainwindow.h"

#include "hnxexchangesettingsdialog.h"
#include "hnxlanguagewidget.h"
#include "hnxtipswidget.h"

// --- settings exchange file -----------------------------------------------------------------------

void HNXMainWindow::on_actionExportImportSettings_triggered()
{
    HNXExchangeSettingsDialog dialog(this);
    dialog.exec();
}

// --- tips and welcome page ------------------------------------------------------------------------

void HNXMainWindow::createFrameDialogs()
{
    languageWidget = new HNXLanguageWidget(this);
    // Built at every start: the tips dialog moves on by one tip each time, shown or not.
    tipsWidget = new HNXTipsWidget(this, false);
    welcomePageWidget = new HNXTipsWidget(this, true);
    connect(welcomePageWidget, &HNXTipsWidget::openSampleProjectRequested, this, &HNXMainWindow::openSampleProject);
    connect(welcomePageWidget, &HNXTipsWidget::helpRequested, this, &HNXMainWindow::openHelp);
    connect(welcomePageWidget, &HNXTipsWidget::tipsRequested, this, &HNXMainWindow::displayTip);
}

void HNXMainWindow::displayTip()
{
    tipsWidget->exec();
}

void HNXMainWindow::displayWelcomePage()
{
    welcomePageWidget->exec();
}

void HNXMainWindow::on_actionHelpHints_triggered()
{
    displayTip();
}

void HNXMainWindow::on_actionShowWelcomePage_triggered()
{
    displayWelcomePage();
}

// --- language -------------------------------------------------------------------------------------

void HNXMainWindow::on_actionSettingsLanguage_triggered()
{
    // The language widget outlives a single showing, so it is handed the current document again
    // before each exec.
    languageWidget->setDocument(document);
    languageWidget->setMainWindow(this);
    languageWidget->exec();
}
