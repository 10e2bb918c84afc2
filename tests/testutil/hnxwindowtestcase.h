#pragma once

#include "hnxtestcase.h"

#include <memory>
#include <vector>

class HNXDocument;
class HNXMainWindow;
class QTranslator;

// The program in a language while it lives, as the start-up sets it (the setting's language
// code: 42 German, 31 English, 111 Spanish, ...); German again after.
struct ProgramLanguage {
    explicit ProgramLanguage(int code);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// Tests that drive the whole main window. openWindow() builds it as the program does and makes
// it the process's main window; after each test function the window is closed without asking to
// save, whatever the test left unsaved.
class HNXWindowTestCase : public HNXTestCase
{
    Q_OBJECT

public:
    HNXWindowTestCase();
    ~HNXWindowTestCase() override;

protected:
    std::unique_ptr<HNXMainWindow> w;

    HNXMainWindow *openWindow();
    // A window of the test function's own, the process's main window until it goes (tests that
    // need settings in place first, or more than one window).
    static std::unique_ptr<HNXMainWindow> makeWindow();
    // Opens the window at 1280 x 800 on the screen; false (the test has failed) when it never shows.
    bool showWindow();
    // Closes the window now (tearDown() may need it gone before it goes on).
    void closeWindow();
    HNXDocument *doc() const;

    void tearDownFixture() override { closeWindow(); }
};
