#pragma once

#include "hnxdesktop.h"
#include "hnxprompt.h"

#include <QImage>
#include <QList>
#include <QVector>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Scripted answers for the program's message boxes and file dialogs. Install one per test
// (its destructor restores the real dialogs). Unscripted boxes take their default button (or Ok /
// the first button), unscripted file dialogs are cancelled; all are recorded.
//
// It is strict. When the prompt ends (destructor, or clear() between steps) the running test fails
// - for a scripted answer that no box or file dialog took, and
// - for a box or file dialog that the test neither scripted, nor tolerated by its title, nor looked
//   at: saw() looks at the boxes whose text or title it matches, texts(), messages() and
//   fileRequests() at all of theirs.
// Busy notices (boxes without buttons) need nothing.
class ScriptedPrompt
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt();

    void answer(int button) { m_answers << Answer{button, -1}; } // next message box
    // Next message box, with its check box left ticked or not.
    void answer(int button, bool checkBox) { m_answers << Answer{button, checkBox ? 1 : 0}; }
    void answerFile(const QStringList &paths) { m_fileAnswers << paths; }
    void answerFile(const QString &path) { m_fileAnswers << QStringList{path}; }
    void cancelFile() { m_fileAnswers << QStringList(); } // next file dialog is cancelled
    // Boxes and file dialogs whose title contains this may come (any number of times, or never).
    void tolerate(const QString &title) { m_tolerated << title; }

    const QList<HNXMessageRequest> &messages() const;
    const QList<HNXFileRequest> &fileRequests() const;
    QStringList texts() const;               // texts of all boxes so far
    bool saw(const QString &fragment) const; // some box's text or title contains it
    // Checks what the test left (see above), then forgets answers and what was recorded.
    void clear();
    // Fails the running test for what it left (see above); true when it left nothing.
    bool verify();

private:
    struct Answer {
        int button;
        int checkBox; // -1: left as it was
    };
    bool tolerated(const QString &title) const;
    QList<Answer> m_answers;
    QList<QStringList> m_fileAnswers;
    QStringList m_tolerated;
    QList<HNXMessageRequest> m_messages;
    QList<HNXFileRequest> m_files;
    // Per recorded box and file dialog: scripted, tolerated, a notice, or looked at by the test.
    mutable QVector<bool> m_messageSeen;
    mutable QVector<bool> m_fileSeen;
};

// Records desktop requests (open URL, start program, mail) instead of performing them.
class RecordingDesktop
{
public:
    explicit RecordingDesktop(bool result = true);
    ~RecordingDesktop();
    QList<HNXDesktopRequest> requests;
};

namespace hnxtest
{
// Gives the process a private HOME and XDG folders, the German locale and the program's
// organisation and application names. Called by HNX_TEST_MAIN before the application exists.
void prepareEnvironment();
// Runs the sqlite3 command-line program on a file and returns its standard output.
QString sqlite3(const QString &file, const QString &sql, int *exitCode = nullptr);
// Source folder of the project (for fixtures).
QString sourceDir();
QString fixture(const QString &relativePath);
// Pixels of a picture that are plainly red (the colour the sketch tools draw with by default).
int countRed(const QImage &image);
// The visible buttons and one-line labels under top that are narrower than their text needs,
// each as "class 'text' width/needed"; empty when every text shows whole.
QStringList clippedTexts(const QWidget *top);
// The header titles and cell texts of a table's shown columns that do not fit their column
// (as "column: text width/needed").
QStringList clippedCells(const QTableView *view);
// Stops the run when a test class built on the common reset declares its own init() or
// cleanup() slot, which would silently take the reset's place.
void checkTestObject(const QObject *testObject);
} // namespace hnxtest

#define HNX_TEST_MAIN(TestObject)                                                                                      \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        hnxtest::prepareEnvironment();                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        hnxtest::checkTestObject(&tc);                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
