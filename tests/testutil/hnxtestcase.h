#pragma once

#include <QObject>

// Base of the test classes: every test function starts from the same process state, whatever
// the one before it left behind: empty settings, no main window, no unsaved edits.
//
// A test class puts its own preparation into setUp() and its clean-up into tearDown() instead
// of the init() and cleanup() slots, which are taken by this class.
class HNXTestCase : public QObject
{
    Q_OBJECT

public:
    // Empties the settings, forgets the main window and marks nothing as modified.
    static void resetProcessState();

protected:
    // Run after the process state was reset (and the fixture of a derived base was set up).
    virtual void setUp() {}
    // Run after each test function, before the fixture of a derived base is taken down.
    virtual void tearDown() {}
    // For the fixture classes in tests/testutil that build on this one.
    virtual void setUpFixture() {}
    virtual void tearDownFixture() {}

private slots:
    void init();
    void cleanup();
};
