#include "hnxscriptrunnerwatch.h"

#include "hnxclock.h"
#include "hnxscripttext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace
{
// A few seconds: a helper that is busy, starting or reading from the disk shows it well within.
constexpr int DefaultStallTime = 5000;
int g_stallTime = 0;
} // namespace

HNXScriptRunnerWatch::HNXScriptRunnerWatch(qint64 pid, const HNXClock &clock, qint64 stallMilliseconds)
    : m_clock(clock), m_stallNs(stallMilliseconds * 1000000), m_lastProgress(clock.nanoseconds())
{
    // The main thread's figures: the script runs there, and the helper's other threads (its script
    // watch) work also while the script waits for ever.
    m_stat = ::open(
        QByteArray("/proc/" + QByteArray::number(pid) + "/task/" + QByteArray::number(pid) + "/stat").constData(),
        O_RDONLY | O_CLOEXEC);
}

HNXScriptRunnerWatch::~HNXScriptRunnerWatch()
{
    if (m_stat >= 0)
        ::close(m_stat);
}

void HNXScriptRunnerWatch::heard()
{
    m_lastProgress = m_clock.nanoseconds();
}

bool HNXScriptRunnerWatch::stalled()
{
    const qint64 now = m_clock.nanoseconds();
    char buffer[1024];
    const ssize_t n = m_stat >= 0 ? ::pread(m_stat, buffer, sizeof buffer - 1, 0) : -1;
    bool known = false;
    if (n > 0) {
        buffer[n] = 0;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const char *rest = std::strrchr(buffer, ')');
        char state = 0;
        unsigned long long user = 0;
        unsigned long long system = 0;
        if (rest && std::sscanf(rest + 1, " %c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu %llu", &state, &user,
                                &system) == 3) {
            const qint64 ticks = qint64(user + system);
            if (state == 'R' || state == 'D' || (m_ticks >= 0 && ticks != m_ticks))
                m_lastProgress = now;
            m_ticks = ticks;
            known = true;
        }
    }
    // A helper whose figures cannot be read is not ended for want of them: its run's bound stands.
    if (!known)
        m_lastProgress = now;
    return now - m_lastProgress > m_stallNs;
}

void HNXScriptRunnerWatch::setStallTime(int milliseconds)
{
    g_stallTime = qMax(0, milliseconds);
}

int HNXScriptRunnerWatch::stallTime()
{
    return g_stallTime > 0 ? g_stallTime : DefaultStallTime;
}

HNXScriptRunnerPipeEnds::HNXScriptRunnerPipeEnds(bool programReads)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_read = ends[0];
    m_write = ends[1];
    const int own = programReads ? m_read : m_write;
    ::fcntl(own, F_SETFL, ::fcntl(own, F_GETFL) | O_NONBLOCK);
}

HNXScriptRunnerPipeEnds::~HNXScriptRunnerPipeEnds()
{
    closeEnd(m_read);
    closeEnd(m_write);
}

void HNXScriptRunnerPipeEnds::closeEnd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

qint64 HNXScriptRunnerPipe::read(QByteArray &into, int piece)
{
    if (m_read < 0 || m_atEnd)
        return 0;
    const int before = into.size();
    into.resize(before + piece);
    ssize_t n;
    do
        n = ::read(m_read, into.data() + before, size_t(piece));
    while (n < 0 && errno == EINTR);
    into.resize(before + int(qMax(ssize_t(0), n)));
    if (n == 0 && m_write < 0)
        m_atEnd = true;
    if (n <= 0)
        return 0;
    m_total += n;
    return n;
}

void HNXScriptRunnerInput::send(const QByteArray &bytes)
{
    m_pending.append(bytes);
    flush();
}

void HNXScriptRunnerInput::flush()
{
    if (m_write < 0 || m_pending.isEmpty())
        return;
    // A helper that is gone answers a write with SIGPIPE: taken here, not by the program.
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    ssize_t n;
    do
        n = ::write(m_write, m_pending.constData(), size_t(m_pending.size()));
    while (n < 0 && errno == EINTR);
    if (n > 0)
        m_pending.remove(0, int(n));
    else if (n < 0 && errno == EPIPE) {
        m_pending.clear();
        const timespec none{0, 0};
        while (sigtimedwait(&pipe, nullptr, &none) > 0) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void hnxWaitForRunner(const HNXScriptRunnerPipe &output, const HNXScriptRunnerInput &input, int milliseconds)
{
    pollfd fds[2] = {{output.atEnd() ? -1 : output.readEnd(), POLLIN, 0},
                     {input.pending() > 0 ? input.writeEnd() : -1, POLLOUT, 0}};
    while (::poll(fds, 2, milliseconds) < 0 && errno == EINTR) {
    }
}

QString hnxRunnerLastLines(const QByteArray &kept, qint64 total)
{
    QByteArray bytes = kept;
    // From the first whole line on, when more was written than is kept.
    if (total > kept.size()) {
        const int start = bytes.indexOf('\n');
        bytes = start >= 0 ? bytes.mid(start + 1) : QByteArray();
    }
    constexpr int Lines = 8;
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > Lines)
        lines = lines.mid(lines.size() - Lines);
    return HNXScriptText::shown(lines.join(QLatin1Char('\n')), 1000, Lines);
}

void HNXScriptRunnerProcess::setupChildProcess()
{
    // Only calls a child may make between fork and exec.
    if (m_inputFd >= 0)
        ::dup2(m_inputFd, STDIN_FILENO);
    if (m_outputFd >= 0)
        ::dup2(m_outputFd, STDOUT_FILENO);
    if (m_errorFd >= 0)
        ::dup2(m_errorFd, STDERR_FILENO);
    // No terminal, and a group whose number is the helper's own.
    ::setsid();
}

void HNXScriptRunnerProcess::endGroup()
{
    // The group's number stays taken while one of its processes lives: this reaches them, and no
    // one else (once they are all gone, nothing answers to it).
    if (m_pid > 0)
        ::kill(-pid_t(m_pid), SIGKILL);
}

constexpr char HNXScriptRunProgress::ObjectName[];

HNXScriptRunProgress::HNXScriptRunProgress(const QString &layoutPath)
    : m_dialog(std::make_unique<QProgressDialog>(QApplication::activeWindow()))
{
    m_dialog->setObjectName(QLatin1String(ObjectName));
    m_dialog->setWindowTitle(tr("Eigenes Layout"));
    // The layout's name is the user's: shown as it stands.
    auto *label = new QLabel(m_dialog.get());
    label->setTextFormat(Qt::PlainText);
    label->setText(tr("Das Layout %1 läuft …").arg(HNXScriptText::shown(QFileInfo(layoutPath).fileName(), 200)));
    m_dialog->setLabel(label);
    m_dialog->setCancelButtonText(tr("Abbrechen"));
    m_dialog->setRange(0, 0);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->show();
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

HNXScriptRunProgress::~HNXScriptRunProgress()
{
    QGuiApplication::restoreOverrideCursor();
    m_dialog->hide();
}

bool HNXScriptRunProgress::cancelled() const
{
    return m_dialog->wasCanceled();
}
