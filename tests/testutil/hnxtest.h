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

#include <climits>
#include <memory>

// Scripted answers for the program's message boxes and file dialogs. Install one per test
// (its destructor restores the real dialogs). Unscripted boxes take their default button (else
// Ok where they have it, else what closing them gives, else their first button), unscripted file
// dialogs are cancelled; all are recorded.
//
// It is strict. A scripted answer names the box it is for by a part of its title or text (a file
// answer its dialog by a part of the caption); another box that comes while the answer waits
// fails the running test and takes its default instead. So does an answer the box cannot give:
// a button it does not have, a check box it does not show, a close of a box that cannot be
// closed without a choice. When the prompt ends (destructor, or clear() between steps) the
// running test fails
// - for a scripted answer that no box or file dialog took or could not take, and
// - for a box or file dialog that the test neither answered, nor tolerated by its title, nor
//   looked at. Looking at a box is reading its text or title: saw(), sawTexts(), text(), title();
//   at a file dialog, its caption: sawFile(), caption(). messages(), texts() and fileRequests()
//   look at nothing, so a test that only counts boxes does not pass whatever they say.
// Busy notices (boxes without buttons) need nothing.
class ScriptedPrompt
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt();

    // The next message box, which must be the one whose title or text contains box.
    void answer(const QString &box, int button) { m_answers << Answer{box, button, -1}; }
    // The same, with the box's check box left ticked or not.
    void answer(const QString &box, int button, bool checkBox) { m_answers << Answer{box, button, checkBox ? 1 : 0}; }
    // The next message box is closed without a choice (Escape, its window's close button): it
    // answers what the real box answers then (see HNXPrompt::closingAnswer()).
    void close(const QString &box) { m_answers << Answer{box, Closed, -1}; }
    // The next file dialog, which must be the one whose caption contains dialog.
    void answerFile(const QString &dialog, const QStringList &paths) { m_fileAnswers << FileAnswer{dialog, paths}; }
    void answerFile(const QString &dialog, const QString &path) { m_fileAnswers << FileAnswer{dialog, {path}}; }
    void cancelFile(const QString &dialog) { m_fileAnswers << FileAnswer{dialog, {}}; }
    // Boxes and file dialogs whose title contains this may come (any number of times, or never).
    void tolerate(const QString &title) { m_tolerated << title; }

    // What came so far; reading these looks at nothing (see above).
    const QList<HNXMessageRequest> &messages() const { return m_messages; }
    const QList<HNXFileRequest> &fileRequests() const { return m_files; }
    QStringList texts() const; // texts of all boxes so far

    // Some box's text or title contains the fragment; every such box counts as looked at.
    bool saw(const QString &fragment) const;
    // The boxes so far have exactly these texts, in this order (then all count as looked at);
    // otherwise says what they were.
    bool sawTexts(const QStringList &expected) const;
    // The text or title of box index (from the end when negative; empty when there is none).
    QString text(int index) const;
    QString title(int index) const;
    // The same for file dialogs and their captions.
    bool sawFile(const QString &fragment) const;
    QString caption(int index) const;

    // Checks what the test left (see above), then forgets answers and what was recorded.
    void clear();
    // Fails the running test for what it left (see above); true when it left nothing.
    bool verify();

private:
    static constexpr int Closed = INT_MIN;
    struct Answer {
        QString box;
        int button; // or Closed
        int checkBox; // -1: left as it was
    };
    struct FileAnswer {
        QString dialog;
        QStringList paths;
    };
    bool tolerated(const QString &title) const;
    // What the box answers to a; a fault and the box's default when it cannot give that answer.
    int given(const HNXMessageRequest &r, const Answer &a);
    // Box index (from the end when negative), now counted as looked at; null when there is none.
    const HNXMessageRequest *lookAt(int index) const;
    QList<Answer> m_answers;
    QList<FileAnswer> m_fileAnswers;
    QStringList m_tolerated;
    QList<HNXMessageRequest> m_messages;
    QList<HNXFileRequest> m_files;
    // Answers that a box or file dialog other than the one they name came to, or that their box
    // cannot give.
    QStringList m_misplaced;
    // Per recorded box and file dialog: answered, tolerated, a notice, or looked at by the test.
    mutable QVector<bool> m_messageSeen;
    mutable QVector<bool> m_fileSeen;
};

// Records desktop requests (open URL, start program, mail) instead of performing them.
class RecordingDesktop
{
public:
    explicit RecordingDesktop(bool result = true);
    // Requests of these kinds fail, all others succeed (no PDF viewer, but a file manager).
    explicit RecordingDesktop(std::initializer_list<HNXDesktopRequest::Kind> failing);
    ~RecordingDesktop();
    QList<HNXDesktopRequest> requests;
};

namespace hnxtest
{
// A wall-clock bound that only catches a hang, never a slow machine: ten times the time the
// step normally takes, and at least ten seconds. Tests judge work by counting it.
inline qint64 hangGuard(qint64 normalMilliseconds = 0)
{
    return qMax<qint64>(10000, 10 * normalMilliseconds);
}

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
// (as "column: text width/needed"). asShown: the cells' texts as their delegate shows them
// (a time as "07:00"), not as the model holds them.
QStringList clippedCells(const QTableView *view, bool asShown = false);
// Runs the current test row again in a program of its own, as an X11 window on a virtual screen
// (Xvfb, without a window manager) of the given size, and fails the row unless it passed there.
// The offscreen platform's one screen is 800 x 600 and cannot be sized.
void runRowOnXvfb(const QSize &screen);
// True in such a run on a screen of that size.
bool onXvfbScreen(const QSize &screen);
// Stops the run when a test class built on the common reset declares its own init() or
// cleanup() slot, which would silently take the reset's place.
void checkTestObject(const QObject *testObject);
// Becoming another user takes root; an ordinary user has no second one to become. Where the
// suite must check this (CI runs as root), not being root is a failure; elsewhere the case is
// passed over with a note.
bool secondUserAvailable();
// Whether the case runs as root. A case that asks proves something that root's capabilities would
// hold for it by other means: tools/test-unprivileged.sh runs it again as an ordinary user.
bool runsAsRoot();
// When the system started (seconds since the epoch), 0 where that cannot be told.
qint64 systemStart();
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
