#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class QScriptContext;
class QScriptEngine;
class QScriptValue;
class QWidget;

// Stops the evaluation of a script file whose own code runs longer than its limit. The engine's
// built-ins (sort, replace, join ...) are the script's own work; the time inside the program's
// functions that a script calls (pictures, files, the dialogs it opens) is not. While the script
// runs, the program handles its events (so windows repaint), but the user's input to the windows
// that were open when it started is held back: they must not start anything while the script
// runs. Windows the script opens take input.
class HNXScriptWatch : public QObject
{
    Q_OBJECT
public:
    // The script is stopped as well when the program holds more than `memoryLimit` bytes beyond
    // `memoryBaseline` (its memory when the watch starts when that is negative); 0: no such limit.
    HNXScriptWatch(QScriptEngine *engine, int limitMilliseconds, qint64 memoryLimit = 0, qint64 memoryBaseline = -1);
    ~HNXScriptWatch() override;
    bool aborted() const;
    // Whether the stop came from the ceiling on the whole run of the file rather than from the
    // script's own time.
    bool ceilingReached() const;
    // Whether the stop came from the memory the program took beyond the limit.
    bool memoryExceeded() const;
    // Whether the stop came from a text the script joined with "+" past the longest a built-in
    // may make.
    bool textTooLong() const;
    // The line of the script statement run last before the stop.
    int line() const;

    // The program function running now, called by the script, does the script's own work (a
    // checked built-in), and so does the built-in it calls next when `nextCallToo`.
    static void countAsScript(QScriptEngine *engine, bool nextCallToo);
    // The program's resident memory in bytes; -1 when unknown.
    static qint64 residentMemory();

    // The clock the watch reads, in milliseconds from any fixed start; a steady clock unless
    // another is set (an empty function: back to that one).
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);
    static qint64 now();

    // The program's work a script file asks for (pictures, files) may take this many times the
    // limit in all; a script that has it work without end is stopped too.
    static constexpr int CeilingFactor = 20;
    // While one lives, the program waits for the user in a dialog a script opened: that time
    // counts for nothing.
    class UserWait
    {
    public:
        UserWait();
        ~UserWait();
        UserWait(const UserWait &) = delete;
        UserWait &operator=(const UserWait &) = delete;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TimeAgent;
    QScriptEngine *m_engine;
    std::unique_ptr<TimeAgent> m_agent;
    QSet<QWidget *> m_windowsBefore;
    QTimer m_timer;
};
