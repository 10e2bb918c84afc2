#include "hnxscriptwatch.h"

#include "hnxclock.h"
#include "hnxscriptbuiltins.h"
#include "hnxscripttextgrowth.h"

#include <QApplication>
#include <QEvent>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QStack>
#include <QWidget>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// How often a running script lets the program look at the clock and repaint its windows.
constexpr int WatchTick = 50;
// How often the program's memory is looked at while a script runs: after so many events of the
// engine, and at every event once this much time has passed (a statement that makes a big text
// takes that long).
constexpr int MemoryEvents = 64;
constexpr int MemoryTick = 5;

HNXScriptWatch::Clock g_clock;

// Time spent waiting for the user, over the whole program; live while a wait lasts.
qint64 g_waitTotal = 0;
qint64 g_waitSince = 0;
int g_waitDepth = 0;

// The resident memory of the program, read from its statm file; -1 when unknown.
qint64 residentBytes(int statm)
{
    char buffer[128];
    const ssize_t n = statm >= 0 ? ::pread(statm, buffer, sizeof buffer - 1, 0) : -1;
    if (n <= 0)
        return -1;
    buffer[n] = 0;
    long long size = 0;
    long long resident = 0;
    if (std::sscanf(buffer, "%lld %lld", &size, &resident) != 2)
        return -1;
    return qint64(resident) * ::sysconf(_SC_PAGESIZE);
}

// The names of the scripts an engine loaded, kept with the engine: a later file of a run calls
// functions of the earlier ones, whose sources were read by an earlier watch.
class TextGrowthOfEngine : public QObject
{
public:
    explicit TextGrowthOfEngine(QObject *engine) : QObject(engine) { setObjectName(name()); }
    static QString name() { return QStringLiteral("hnxTextGrowth"); }
    HNXScriptTextGrowth growth;
};

HNXScriptTextGrowth &growthOf(QScriptEngine *engine)
{
    auto *kept = static_cast<TextGrowthOfEngine *>(
        engine->findChild<QObject *>(TextGrowthOfEngine::name(), Qt::FindDirectChildrenOnly));
    if (!kept)
        kept = new TextGrowthOfEngine(engine);
    return kept->growth;
}

qint64 userWaitTime()
{
    return g_waitTotal + (g_waitDepth > 0 ? HNXScriptWatch::now() - g_waitSince : 0);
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
    TimeAgent(QScriptEngine *engine, int limit, qint64 memoryLimit, qint64 memoryBaseline)
        : QScriptEngineAgent(engine), m_limit(limit), m_ceiling(qint64(limit) * CeilingFactor),
          m_waitAtStart(userWaitTime()), m_start(now()), m_memoryLimit(memoryLimit),
          m_statm(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)),
          m_memoryBaseline(memoryBaseline >= 0 ? memoryBaseline : residentBytes(m_statm)), m_growth(growthOf(engine))
    {
        m_joins.push(Statement{-1, -1, false});
    }
    ~TimeAgent() override
    {
        if (m_statm >= 0)
            ::close(m_statm);
    }
    TimeAgent(const TimeAgent &) = delete;
    TimeAgent &operator=(const TimeAgent &) = delete;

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
        m_memoryExceeded = memoryPast(time);
        if (!m_ceilingReached && !m_memoryExceeded && time - m_native <= m_limit)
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
    bool memoryExceeded() const { return m_memoryExceeded; }
    bool textTooLong() const { return m_textTooLong; }
    int stopLine() const { return m_stopLine; }

    void scriptLoad(qint64 id, const QString &program, const QString &, int baseLineNumber) override
    {
        m_growth.addScript(engine(), id, program, baseLineNumber);
    }
    void scriptUnload(qint64 id) override { m_growth.removeScript(id); }
    void positionChange(qint64 scriptId, int lineNumber, int) override
    {
        const qint64 time = settle();
        m_line = lineNumber;
        checkJoined();
        // The function's first statement: the engine has its arguments in place by now.
        if (m_joins.top().first)
            checkArguments();
        m_joins.top() = Statement{scriptId, lineNumber, false};
        check(time);
    }
    void functionEntry(qint64 scriptId) override
    {
        const qint64 time = settle();
        m_frames.push(scriptId == -1 && !m_nextCallIsScript);
        m_joins.push(Statement());
        m_nextCallIsScript = false;
        check(time);
    }
    void functionExit(qint64, const QScriptValue &returnValue) override
    {
        const qint64 time = settle();
        checkJoined();
        if (m_growth.textLength(returnValue) > HNXScriptBuiltIns::maxTextCharacters())
            stopForText(m_line);
        if (!m_frames.isEmpty())
            m_frames.pop();
        if (m_joins.size() > 1)
            m_joins.pop();
        else
            m_joins.top() = Statement{-1, -1, false};
        check(time);
    }

private:
    struct Statement {
        qint64 script = -1;
        int line = -1;
        bool first = true;
    };

    // Measures the texts the statement that just ran in this function joined with "+", if it did.
    void checkJoined()
    {
        const Statement last = m_joins.top();
        if (last.line < 0 || m_aborted)
            return;
        const QVector<HNXScriptTextGrowth::Chain> *names = m_growth.joinedAt(last.script, last.line);
        if (names && m_growth.longestText(engine()->currentContext(), *names) > HNXScriptBuiltIns::maxTextCharacters())
            stopForText(last.line);
    }
    // A text joined while it is handed to a function is stored nowhere else.
    void checkArguments()
    {
        QScriptContext *context = engine()->currentContext();
        const int count = context ? context->argumentCount() : 0;
        for (int i = 0; i < count && !m_aborted; ++i)
            if (m_growth.textLength(context->argument(i)) > HNXScriptBuiltIns::maxTextCharacters())
                stopForText(m_line);
    }
    void stopForText(int line)
    {
        if (m_aborted)
            return;
        m_aborted = true;
        m_textTooLong = true;
        m_stopLine = qMax(0, line);
        engine()->abortEvaluation();
    }
    qint64 elapsed() const { return now() - m_start; }
    // Whether the program holds more memory than at the start of the run by more than the limit.
    // Texts a script makes by concatenation grow there: the engine tells of no value.
    bool memoryPast(qint64 time)
    {
        if (m_memoryLimit <= 0 || m_memoryBaseline < 0)
            return false;
        if (++m_eventsSinceMemory < MemoryEvents && time - m_lastMemory < MemoryTick)
            return false;
        m_eventsSinceMemory = 0;
        m_lastMemory = time;
        const qint64 resident = residentBytes(m_statm);
        return resident >= 0 && resident - m_memoryBaseline > m_memoryLimit;
    }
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
    const qint64 m_memoryLimit;
    const int m_statm;
    const qint64 m_memoryBaseline;
    qint64 m_lastMemory = 0;
    int m_eventsSinceMemory = 0;
    bool m_memoryExceeded = false;
    bool m_textTooLong = false;
    HNXScriptTextGrowth &m_growth;
    // Per active function, the statement it ran last; the program's own level at the bottom.
    QStack<Statement> m_joins;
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

HNXScriptWatch::HNXScriptWatch(QScriptEngine *engine, int limit, qint64 memoryLimit, qint64 memoryBaseline)
    : m_engine(engine), m_agent(std::make_unique<TimeAgent>(engine, limit, memoryLimit, memoryBaseline))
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
    return HNXClock::steady().nanoseconds() / 1000000;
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

void HNXScriptWatch::countAsScript(QScriptEngine *engine, bool nextCallToo)
{
    if (auto *agent = dynamic_cast<TimeAgent *>(engine->agent()))
        agent->countAsScript(nextCallToo);
}

qint64 HNXScriptWatch::residentMemory()
{
    const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    const qint64 bytes = residentBytes(statm);
    if (statm >= 0)
        ::close(statm);
    return bytes;
}

bool HNXScriptWatch::memoryExceeded() const
{
    return m_agent->memoryExceeded();
}

bool HNXScriptWatch::textTooLong() const
{
    return m_agent->textTooLong();
}
