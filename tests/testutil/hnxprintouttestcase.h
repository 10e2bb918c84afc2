#pragma once

#include "hnxtestcase.h"
#include "stubshell.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class HNXDocument;
class RecordingDesktop;
class ScriptedPrompt;

// Tests of the printouts run without the main window: a diary built by the sqlite3 program from
// the printout fixtures, opened in a document of its own, the test fonts, and every message box,
// file dialog and desktop request of a test function scripted or recorded.
class HNXPrintoutTestCase : public HNXTestCase
{
    Q_OBJECT

public:
    HNXPrintoutTestCase();
    ~HNXPrintoutTestCase() override;

protected:
    // Keeps the printed files (and says where) when HNX_KEEP_PDF is set, to look at them.
    QTemporaryDir m_dir;
    std::unique_ptr<HNXDocument> m_document;
    hnxtest::StubShell m_shell;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<RecordingDesktop> m_desktop;
    QString m_diary; // the diary openDiary() opened last

    // Builds a diary of the current layout from reportprint/base.sql (unless withBase is false)
    // and extraSql, and opens it in m_document in place of the one before.
    void openDiary(const QString &extraSql, bool withBase = true);
    QString pdfPath(const QString &name) const;

    void setUpFixture() override;
    void tearDownFixture() override;

private:
    int m_diaries = 0;
};
