#include "hnxwindowtestcase.h"

#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxstartup.h"

#include <QTranslator>
#include <QtTest>

ProgramLanguage::ProgramLanguage(int code)
{
    QLocale::setDefault(HNXStartup::localeForLanguage(code));
    translators = HNXStartup::installTranslators(code);
}

ProgramLanguage::~ProgramLanguage()
{
    QLocale::setDefault(HNXStartup::localeForLanguage(42));
}

HNXWindowTestCase::HNXWindowTestCase() = default;
HNXWindowTestCase::~HNXWindowTestCase() = default;

std::unique_ptr<HNXMainWindow> HNXWindowTestCase::makeWindow()
{
    auto window = std::make_unique<HNXMainWindow>();
    g_mainWindow = window.get();
    return window;
}

HNXMainWindow *HNXWindowTestCase::openWindow()
{
    w = makeWindow();
    return w.get();
}

bool HNXWindowTestCase::showWindow()
{
    if (!w)
        openWindow();
    w->resize(1280, 800);
    w->show();
    return QTest::qWaitForWindowExposed(w.get());
}

void HNXWindowTestCase::closeWindow()
{
    // An edit the test left unsaved must not bring up the save question.
    g_documentModified = false;
    // The diary is closed as the program closes it, so that its working copy does not stay
    // behind like that of a crashed run for the next case to find.
    if (doc() && doc()->isValid())
        doc()->close();
    w.reset();
    g_mainWindow = nullptr;
}

HNXDocument *HNXWindowTestCase::doc() const
{
    return w ? w->currentDocumentObject() : nullptr;
}
