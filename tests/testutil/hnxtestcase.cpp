#include "hnxtestcase.h"

#include "hnxshell.h"

#include <QSettings>
#include <QtTest>

void HNXTestCase::resetProcessState()
{
    QSettings().clear();
    g_documentModified = false;
    g_mainWindow = nullptr;
}

void HNXTestCase::init()
{
    resetProcessState();
    setUpFixture();
    // A fixture that failed leaves nothing for the test's own preparation to build on.
    if (!QTest::currentTestFailed())
        setUp();
}

void HNXTestCase::cleanup()
{
    tearDown();
    tearDownFixture();
    // A window the test function made is gone with it.
    g_mainWindow = nullptr;
}
