#include "hnxscriptwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QStack>
#include <QWidget>

namespace
{
// How often a running script lets the program look at the clock and repaint its windows.
constexpr int WatchTick = 50;

// The array built-ins whose one call walks the whole length of the array (holes included) and
// cannot be interrupted while it does.
const char *const ArrayWalkers[] = {"join",    "toString",    "toLocaleString", "reverse",    "sort",
                                    "indexOf", "lastIndexOf", "slice",          "splice",     "concat",
                                    "shift",   "unshift",     "every",          "some",       "forEach",
                                    "map",     "filter",      "reduce",         "reduceRight"};

HNXScriptWatch::Clock g_clock;

// Time spent waiting for the user, over the whole program; live while a wait lasts.
qint64 g_waitTotal = 0;
qint64 g_waitSince = 0;
int g_waitDepth = 0;

qint64 userWaitTime()
{
    return g_waitTotal + (g_waitDepth > 0 ? HNXScriptWatch::now() - g_waitSince : 0);
}

qint64 joinedLength(const QScriptValue &array, quint32 length, qint64 separator)
{
    qint64 total = length > 0 ? qint64(length - 1) * separator : 0;
    for (quint32 i = 0; i < length && total <= HNXScriptWatch::MaxJoinCharacters; ++i) {
        const QScriptValue element = array.property(i);
        if (element.isString())
            total += element.toString().size();
    }
    return total;
}
} // namespace

// Takes the time of the script's own code: the engine tells it every statement and every call
// of the program's functions (its built-ins are not calls it hears of), so the time inside the
// program's functions can be taken off. It stops the script at the first statement or call past
// the limit: a loop whose every round spends long in one built-in is stopped between rounds, and
// the engine's own check comes far too seldom then.
class HNXScriptWatch::TimeAgent : public QScriptEngineAgent
{
public:
    TimeAgent(QScriptEngine *engine, int limit)
        : QScriptEngineAgent(engine), m_limit(limit), m_ceiling(qint64(limit) * CeilingFactor),
          m_waitAtStart(userWaitTime()), m_start(now())
    {
    }

    void check() { check(settle()); }
    // `time`: the clock as the engine's event that leads here found it (read once per event).
    void check(qint64 time)
    {
        if (m_aborted)
            return;
        // Between two calls of slow built-ins the engine itself seldom lets events through.
        if (time - m_lastEvents >= WatchTick) {
            m_lastEvents = time;
            QCoreApplication::processEvents();
        }
        if (m_aborted)
            return;
        m_ceilingReached = time - (userWaitTime() - m_waitAtStart) > m_ceiling;
        if (!m_ceilingReached && time - m_native <= m_limit)
            return;
        m_aborted = true;
        m_stopLine = qMax(0, m_line);
        engine()->abortEvaluation();
    }
    // The program function running now does the script's work (a bounded built-in), and so does
    // the built-in it calls next, which the engine reports as a call of the program's.
    void countAsScript(bool nextCallToo)
    {
        settle();
        if (!m_frames.isEmpty())
            m_frames.top() = false;
        m_nextCallIsScript = nextCallToo;
    }
    bool aborted() const { return m_aborted; }
    bool ceilingReached() const { return m_ceilingReached; }
    int stopLine() const { return m_stopLine; }

    void positionChange(qint64, int lineNumber, int) override
    {
        m_line = lineNumber;
        check(settle());
    }
    void functionEntry(qint64 scriptId) override
    {
        const qint64 time = settle();
        m_frames.push(scriptId == -1 && !m_nextCallIsScript);
        m_nextCallIsScript = false;
        check(time);
    }
    void functionExit(qint64, const QScriptValue &) override
    {
        const qint64 time = settle();
        if (!m_frames.isEmpty())
            m_frames.pop();
        check(time);
    }

private:
    qint64 elapsed() const { return now() - m_start; }
    // Books the time since the last event to the function that ran; returns the time now.
    qint64 settle()
    {
        const qint64 time = elapsed();
        if (!m_frames.isEmpty() && m_frames.top())
            m_native += time - m_since;
        m_since = time;
        return time;
    }

    const int m_limit;
    const qint64 m_ceiling;
    const qint64 m_waitAtStart;
    const qint64 m_start;
    QStack<bool> m_frames; // per active function: the program's or not
    qint64 m_native = 0;
    qint64 m_since = 0;
    qint64 m_lastEvents = 0;
    int m_line = 0;
    int m_stopLine = 0;
    bool m_aborted = false;
    bool m_ceilingReached = false;
    bool m_nextCallIsScript = false;
};

HNXScriptWatch::HNXScriptWatch(QScriptEngine *engine, int limit)
    : m_engine(engine), m_agent(std::make_unique<TimeAgent>(engine, limit))
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    m_windowsBefore = QSet<QWidget *>(windows.cbegin(), windows.cend());
    m_engine->setAgent(m_agent.get());
    // A loop without statements in its body is seen by the engine's own check only.
    connect(&m_timer, &QTimer::timeout, this, [this] { m_agent->check(); });
    m_timer.start(WatchTick);
    m_engine->setProcessEventsInterval(WatchTick);
    qApp->installEventFilter(this);
}

HNXScriptWatch::~HNXScriptWatch()
{
    qApp->removeEventFilter(this);
    m_engine->setProcessEventsInterval(-1);
    m_engine->setAgent(nullptr);
}

bool HNXScriptWatch::aborted() const
{
    return m_agent->aborted();
}

bool HNXScriptWatch::ceilingReached() const
{
    return m_agent->ceilingReached();
}

void HNXScriptWatch::setClock(Clock clock)
{
    g_clock = std::move(clock);
}

qint64 HNXScriptWatch::now()
{
    if (g_clock)
        return g_clock();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

HNXScriptWatch::UserWait::UserWait()
{
    if (g_waitDepth++ == 0)
        g_waitSince = now();
}

HNXScriptWatch::UserWait::~UserWait()
{
    if (--g_waitDepth == 0)
        g_waitTotal += now() - g_waitSince;
}

int HNXScriptWatch::line() const
{
    return m_agent->stopLine();
}

bool HNXScriptWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::Drop:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_windowsBefore.contains(widget->window()))
        return false;
    event->ignore();
    return true;
}

QScriptValue HNXScriptWatch::guardedBuiltIn(QScriptContext *context, QScriptEngine *engine)
{
    auto *agent = dynamic_cast<TimeAgent *>(engine->agent());
    if (agent)
        agent->countAsScript(false);
    const QScriptValue data = context->callee().data();
    QScriptValue builtIn = data.property(QStringLiteral("builtIn"));
    const QScriptValue self = context->thisObject();
    const quint32 length = self.property(QStringLiteral("length")).toUInt32();
    bool tooLong = length > MaxArrayWalk;
    // concat walks its array arguments as well.
    for (int i = 0; !tooLong && i < context->argumentCount(); ++i)
        tooLong = context->argument(i).isArray() &&
                  context->argument(i).property(QStringLiteral("length")).toUInt32() > MaxArrayWalk;
    if (tooLong)
        return context->throwError(
            QScriptContext::RangeError,
            tr("Das Array ist zu lang (%1 Elemente, höchstens %2).").arg(length).arg(MaxArrayWalk));
    const QString name = data.property(QStringLiteral("name")).toString();
    if (name == QLatin1String("join") || name == QLatin1String("toString") || name == QLatin1String("toLocaleString")) {
        const QScriptValue separator = context->argument(0);
        const qint64 separatorLength =
            name == QLatin1String("join") && !separator.isUndefined() ? separator.toString().size() : 1;
        if (joinedLength(self, length, separatorLength) > MaxJoinCharacters)
            return context->throwError(QScriptContext::RangeError,
                                       tr("Der Text wäre zu lang (höchstens %1 Zeichen).").arg(MaxJoinCharacters));
    }
    if (agent)
        agent->countAsScript(true);
    const QScriptValue result = builtIn.call(self, context->argumentsObject());
    if (agent && engine->agent() == agent)
        agent->countAsScript(false);
    return result;
}

void HNXScriptWatch::boundBuiltIns(QScriptEngine *engine)
{
    QScriptValue prototype =
        engine->globalObject().property(QStringLiteral("Array")).property(QStringLiteral("prototype"));
    for (const char *name : ArrayWalkers) {
        const QString key = QLatin1String(name);
        const QScriptValue builtIn = prototype.property(key);
        if (!builtIn.isFunction())
            continue;
        QScriptValue guard =
            engine->newFunction(&HNXScriptWatch::guardedBuiltIn, builtIn.property(QStringLiteral("length")).toInt32());
        QScriptValue data = engine->newObject();
        data.setProperty(QStringLiteral("builtIn"), builtIn);
        data.setProperty(QStringLiteral("name"), key);
        guard.setData(data);
        prototype.setProperty(key, guard, QScriptValue::SkipInEnumeration);
    }
}
