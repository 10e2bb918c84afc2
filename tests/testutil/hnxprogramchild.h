#pragma once

#include <QProcessEnvironment>
#include <QStringList>

class HNXMainWindow;

// The whole program in a test's child process: the real start-up as main() runs it, with every
// message box answered by its default button and recorded, and every file dialog cancelled.
namespace hnxtest
{
// Starts the program; whenUp runs from the event loop once the main window is up. Returns the
// program's exit code.
int runProgram(char *program, void (*whenUp)(HNXMainWindow *window));
// What the program's message boxes said so far ("title: text"), in order.
QStringList &programMessages();

// One run of the test program itself as such a child: the lines of the findings file it wrote
// and what it printed.
struct ChildRun {
    QStringList lines;
    QString output;
    bool finished = false;
};
// Starts this test program again with the given environment plus a private home folder (with its
// cache folder, or the one ChildCacheVariable names in the environment), the offscreen platform
// and the findings file's path in findingsVariable, and waits for it.
constexpr char ChildCacheVariable[] = "HNX_CHILD_CACHE_HOME";
ChildRun runChild(const char *findingsVariable, QProcessEnvironment environment, int timeout = 90000);
} // namespace hnxtest
