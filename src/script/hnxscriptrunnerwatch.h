#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <memory>

class HNXClock;
class QProgressDialog;

// Whether the helper that runs a script makes progress: its main thread uses the processor, is
// about to (runnable) or waits for the disk, or the helper speaks (the caller tells when it read
// something from it). A helper that does none of these for the stall time (stopped, or blocked on
// something that never comes) makes none.
class HNXScriptRunnerWatch
{
public:
    HNXScriptRunnerWatch(qint64 pid, const HNXClock &clock, qint64 stallMilliseconds);
    ~HNXScriptRunnerWatch();
    HNXScriptRunnerWatch(const HNXScriptRunnerWatch &) = delete;
    HNXScriptRunnerWatch &operator=(const HNXScriptRunnerWatch &) = delete;

    // The helper wrote something.
    void heard();
    // The program kept the helper waiting (a box of the script stood): the stall time starts anew.
    void resume() { heard(); }
    // Looks at the helper now; true once it made no progress for the stall time.
    bool stalled();

    // How long a helper may make no progress (tests may shorten it; 0: the default).
    static void setStallTime(int milliseconds);
    static int stallTime();

private:
    const HNXClock &m_clock;
    int m_stat = -1;
    qint64 m_stallNs;
    qint64 m_lastProgress;
    qint64 m_ticks = -1;
};

// The two ends of a pipe between the program and the helper: the program's end never holds the
// program, and the program closes the helper's end once the helper runs.
class HNXScriptRunnerPipeEnds
{
public:
    HNXScriptRunnerPipeEnds(const HNXScriptRunnerPipeEnds &) = delete;
    HNXScriptRunnerPipeEnds &operator=(const HNXScriptRunnerPipeEnds &) = delete;

    int readEnd() const { return m_read; }
    int writeEnd() const { return m_write; }

protected:
    // `programReads`: the program's end is the reading one.
    explicit HNXScriptRunnerPipeEnds(bool programReads);
    ~HNXScriptRunnerPipeEnds();
    static void closeEnd(int &fd);

    int m_read = -1;
    int m_write = -1;
};

// A pipe from the helper to the program (its output, its error output; the program's own are not
// the helper's): read in bounded pieces, so that a helper that floods it waits for the program
// instead of costing it its processor. The helper writes to its writeEnd().
class HNXScriptRunnerPipe : public HNXScriptRunnerPipeEnds
{
public:
    HNXScriptRunnerPipe() : HNXScriptRunnerPipeEnds(true) {}

    bool isValid() const { return m_read >= 0; }
    // Once the helper runs: the program holds no writing end.
    void closeWriteEnd() { closeEnd(m_write); }
    // Appends what is there, at most `piece` bytes; the number of bytes read.
    qint64 read(QByteArray &into, int piece);
    // Whether the helper closed its end (nothing more will come).
    bool atEnd() const { return m_atEnd; }
    qint64 total() const { return m_total; }

private:
    bool m_atEnd = false;
    qint64 m_total = 0;
};

// A pipe from the program to the helper (its input): the program's answers, written as far as the
// pipe takes them at once; the rest waits here, never holding the program. The helper reads from
// its readEnd().
class HNXScriptRunnerInput : public HNXScriptRunnerPipeEnds
{
public:
    HNXScriptRunnerInput() : HNXScriptRunnerPipeEnds(false) {}

    bool isValid() const { return m_write >= 0; }
    // Once the helper runs: the program holds no reading end.
    void closeReadEnd() { closeEnd(m_read); }
    // Queues the bytes and writes what the pipe takes now.
    void send(const QByteArray &bytes);
    // Writes what waits, as far as the pipe takes it.
    void flush();
    // What the helper has not taken yet.
    qint64 pending() const { return m_pending.size(); }

private:
    QByteArray m_pending;
};

// Waits at most `milliseconds` until the helper's output has something to read or was closed, or
// its input takes what waits for it.
void hnxWaitForRunner(const HNXScriptRunnerPipe &output, const HNXScriptRunnerInput &input, int milliseconds);

// The last lines of what a helper wrote, as plain text (`kept`: the end of it; `total`: how much
// it wrote in all).
QString hnxRunnerLastLines(const QByteArray &kept, qint64 total);

// The helper's process: its input comes from the given pipe, its output and error output go into
// the given pipes. It starts a session and process group of its own, which the program ends as a
// whole.
class HNXScriptRunnerProcess : public QProcess
{
public:
    HNXScriptRunnerProcess(const HNXScriptRunnerInput &input, const HNXScriptRunnerPipe &output,
                           const HNXScriptRunnerPipe &errors)
        : m_inputFd(input.readEnd()), m_outputFd(output.writeEnd()), m_errorFd(errors.writeEnd())
    {
        setProcessChannelMode(QProcess::ForwardedChannels);
        setInputChannelMode(QProcess::ForwardedInputChannel);
        // Kept past the helper's end, when processId() is 0 but its group may live on.
        connect(this, &QProcess::started, [this] { m_pid = processId(); });
    }
    // Kills every process of the helper's group (the helper too, while it runs).
    void endGroup();

protected:
    void setupChildProcess() override;

private:
    int m_inputFd;
    int m_outputFd;
    int m_errorFd;
    qint64 m_pid = 0;
};

// The window that stands while a layout of the user's own runs: it names the layout and offers
// "Abbrechen", which ends the run. It is modal, so the program's other windows take no input
// meanwhile; the wait cursor gives way to the arrow over it.
class HNXScriptRunProgress
{
    Q_DECLARE_TR_FUNCTIONS(HNXScriptRunProgress)
public:
    explicit HNXScriptRunProgress(const QString &layoutPath);
    ~HNXScriptRunProgress();
    HNXScriptRunProgress(const HNXScriptRunProgress &) = delete;
    HNXScriptRunProgress &operator=(const HNXScriptRunProgress &) = delete;
    bool cancelled() const;

    static constexpr char ObjectName[] = "scriptRunProgress";

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
