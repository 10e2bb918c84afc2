#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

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
    HNXScriptWatch(QScriptEngine *engine, int limitMilliseconds);
    ~HNXScriptWatch() override;
    bool aborted() const;
    // The line of the script statement run last before the stop.
    int line() const;

    // The built-ins whose single call walks an array's whole length refuse arrays longer than
    // this: such a call cannot be stopped while it runs.
    static constexpr quint32 MaxArrayWalk = 1u << 20;
    // Text a single join may build, in characters.
    static constexpr qint64 MaxJoinCharacters = qint64(1) << 26;
    // Puts the size checks in front of those built-ins of the engine.
    static void boundBuiltIns(QScriptEngine *engine);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TimeAgent;
    static QScriptValue guardedBuiltIn(QScriptContext *context, QScriptEngine *engine);
    QScriptEngine *m_engine;
    std::unique_ptr<TimeAgent> m_agent;
    QSet<QWidget *> m_windowsBefore;
    QTimer m_timer;
};
