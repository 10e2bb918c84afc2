#include "hnxscriptconfinement.h"

#include "hnxclock.h"
#include "hnxdesktop.h"
#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxlandlock.h"
#include "hnxprompt.h"
#include "hnxregularfile.h"
#include "hnxscriptbuiltins.h"
#include "hnxscriptenv.h"
#include "hnxscriptioapi.h"
#include "hnxscriptrunbounds.h"
#include "hnxscriptrunfiles.h"
#include "hnxscriptrunfolder.h"
#include "hnxscriptrunnerwatch.h"
#include "hnxscriptsandbox.h"
#include "hnxscripttext.h"
#include "hnxscriptwatch.h"
#include "hnxshowfile.h"
#include "hnxsqlnames.h"
#include "hnxsystemerror.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTranslator>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString g_helperProgram;
int g_countedClock = 0;
qint64 g_helperAddressSpace = 0;
int g_helperCpuSeconds = 0;
qint64 g_diskLimit = 0;
int g_fileLimit = 0;
qint64 g_lastErrorOutput = 0;
HNXScriptConfinement::TestConfinement g_testConfinement;
// The helper running now, ended when the program exits during its run.
std::atomic<qint64> g_runner{0};

// A line between the program and the helper may be this long; a box's text is cut to a part of it.
constexpr int MaxLine = 4 << 20;
// The bytes of a file that go through the pipe with one request or answer, at most.
constexpr qint64 MaxChunk = qint64(1) << 20;
// Answers the helper has not read yet, at most: a helper that asks without reading is stopped.
constexpr qint64 MaxPendingAnswers = 4 * MaxChunk;
// What a box of the script shows at most; its texts are plain text, never laid out as markup.
constexpr int MaxBoxText = 4000;
constexpr int MaxBoxTitle = 200;
constexpr int MaxBoxLines = 60;
// A message of the script's errors may be longer (it carries a backtrace).
constexpr int MaxErrorText = 1 << 16;
// What the program shows of it.
constexpr int MaxErrorShown = 4000;
constexpr int MaxErrorLines = 40;
// What the helper may hold beyond the run's memory limit: the address space the script engine
// reserves for its compiled code (2 GiB) and the libraries' own, which is never touched.
constexpr qint64 AddressSpaceMargin = qint64(3) << 30;
// What the files of a run may take in all, unless set otherwise.
constexpr qint64 DefaultDiskLimit = qint64(1) << 30;
// How much the helper yields to the program (a niceness: it cannot take it back).
constexpr int HelperNiceness = 10;
// The environment variable through which the helper learns the program's process id.
constexpr char ParentVariable[] = "HNX_SCRIPTRUN_PARENT";
// The helper's time beyond the script's limit: its start and its copy of the diary.
constexpr qint64 StartMargin = 10000;
// Lines the helper may send in all besides those about files (each of which waits for its
// answer): its requests (the script's translations and its own) and its result.
constexpr int MaxLines = HNXScriptConfinement::MaxBoxes + 2 * HNXScriptConfinement::MaxTranslations +
                         HNXScriptConfinement::MaxOpenRequests + 16;
// What the program reads of the helper's output and error output at one look, and what it keeps
// of the error output.
constexpr int ConfinedReadPiece = 65536;
constexpr int ErrorPiece = 16384;
constexpr int KeptErrors = 4096;
// How often the program's windows are looked after while a helper runs, in milliseconds.
constexpr int EventsEveryMs = 20;
// How long a helper that closed its output may take to end by itself.
constexpr qint64 OutputClosedGrace = qint64(2000) * 1000000;
// Pieces of long work for one request (a copy) between two looks after the windows, at most.
constexpr int PiecesBetweenEvents = 8;
// The largest figure (an offset, a length) the helper may send: any larger one, a negative or a
// broken one is judged before the program does any sum with it.
constexpr qint64 MaxFigure = qint64(1) << 53;
// How much of a line the program cannot read its box shows.
constexpr int MaxUnreadableShown = 200;

// A figure the helper sent as a whole number from 0 to MaxFigure; -1 for anything else.
qint64 figure(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    return number >= 0 && number <= double(MaxFigure) && number == std::floor(number) ? qint64(number) : -1;
}

QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// ---- The helper's side ----

// The helper's stdin and stdout carry only the conversation with the program: lines of JSON, a
// line that names "bytes" followed by that many bytes of a file.
class Channel
{
public:
    static Channel &instance()
    {
        static Channel channel;
        return channel;
    }
    void tell(const QJsonObject &object, const QByteArray &payload = QByteArray())
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        send(object, payload);
    }
    // The answer, and the bytes that came with it in `data`.
    QJsonObject ask(const QJsonObject &object, const QByteArray &payload = QByteArray(), QByteArray *data = nullptr)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        send(object, payload);
        int end;
        while ((end = m_buffer.indexOf('\n')) < 0)
            fill();
        const QJsonObject answer = QJsonDocument::fromJson(m_buffer.left(end)).object();
        m_buffer.remove(0, end + 1);
        const qint64 bytes = qint64(answer.value(QStringLiteral("bytes")).toDouble());
        if (bytes < 0 || bytes > MaxChunk)
            ::_exit(3);
        while (m_buffer.size() < bytes)
            fill();
        if (data)
            *data = m_buffer.left(int(bytes));
        m_buffer.remove(0, int(bytes));
        return answer;
    }

private:
    void send(QJsonObject object, const QByteArray &payload)
    {
        if (!payload.isEmpty())
            object.insert(QStringLiteral("bytes"), payload.size());
        write(line(object));
        write(payload);
    }
    void write(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(3); // the program is gone
            done += n;
        }
    }
    void fill()
    {
        char chunk[65536];
        ssize_t n;
        do
            n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        while (n < 0 && errno == EINTR);
        if (n <= 0 || m_buffer.size() > MaxLine + MaxChunk)
            ::_exit(3);
        m_buffer.append(chunk, int(n));
    }

    std::mutex m_mutex;
    QByteArray m_buffer;
};

// A file the program opened for the helper: what the helper reads and writes goes through the
// program, a piece of at most MaxChunk at a time. Its size is the one the program last told.
class RemoteFile : public QIODevice
{
public:
    RemoteFile(int handle, qint64 size, QIODevice::OpenMode mode) : m_handle(handle), m_size(size)
    {
        QIODevice::open(mode | QIODevice::Unbuffered);
    }
    ~RemoteFile() override { close(); }
    void close() override
    {
        if (isOpen())
            Channel::instance().tell(
                {{QStringLiteral("tell"), QStringLiteral("close")}, {QStringLiteral("file"), m_handle}});
        QIODevice::close();
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        QByteArray got;
        Channel::instance().ask({{QStringLiteral("ask"), QStringLiteral("read")},
                                 {QStringLiteral("file"), m_handle},
                                 {QStringLiteral("at"), double(pos())},
                                 {QStringLiteral("max"), double(qMin(most, MaxChunk))}},
                                QByteArray(), &got);
        const qint64 n = qMin(qint64(got.size()), most);
        std::memcpy(data, got.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 length) override
    {
        for (qint64 done = 0; done < length;) {
            const qint64 n = qMin(length - done, MaxChunk);
            const QJsonObject answer = Channel::instance().ask({{QStringLiteral("ask"), QStringLiteral("write")},
                                                                {QStringLiteral("file"), m_handle},
                                                                {QStringLiteral("at"), double(pos() + done)}},
                                                               QByteArray::fromRawData(data + done, int(n)));
            if (answer.contains(QStringLiteral("error"))) {
                setErrorString(answer.value(QStringLiteral("error")).toString());
                return -1;
            }
            m_size = qint64(answer.value(QStringLiteral("size")).toDouble());
            done += n;
        }
        return length;
    }

private:
    int m_handle;
    qint64 m_size;
};

// The helper writes nothing itself: the files beneath the album's folder and the pictures of the
// diary are the program's to write, on the helper's request.
class RemoteFiles : public HNXScriptFileService
{
public:
    Opened open(const QString &path, int mode) override
    {
        const QJsonObject answer = Channel::instance().ask({{QStringLiteral("ask"), QStringLiteral("file")},
                                                            {QStringLiteral("path"), path},
                                                            {QStringLiteral("mode"), mode}});
        Opened opened;
        const int handle = answer.value(QStringLiteral("file")).toInt();
        if (handle > 0)
            opened.device = new RemoteFile(handle, qint64(answer.value(QStringLiteral("size")).toDouble()),
                                           QIODevice::OpenMode(mode));
        opened.refusal = answer.value(QStringLiteral("refused")).toString();
        opened.foreign = answer.value(QStringLiteral("foreign")).toBool();
        return opened;
    }
    Copied copy(const QString &source, const QString &target, QString *refusal) override
    {
        const QJsonObject answer = Channel::instance().ask({{QStringLiteral("ask"), QStringLiteral("copy")},
                                                            {QStringLiteral("source"), source},
                                                            {QStringLiteral("target"), target}});
        if (answer.value(QStringLiteral("copied")).toBool())
            return Copied::Done;
        if (answer.value(QStringLiteral("elsewhere")).toBool())
            return Copied::NotMine;
        *refusal = answer.value(QStringLiteral("refused")).toString();
        return Copied::Refused;
    }
    QString picture(int id, bool thumbnail, bool upload) override
    {
        return Channel::instance()
            .ask({{QStringLiteral("ask"), QStringLiteral("picture")},
                  {QStringLiteral("id"), id},
                  {QStringLiteral("thumbnail"), thumbnail},
                  {QStringLiteral("upload"), upload}})
            .value(QStringLiteral("path"))
            .toString();
    }
};

// The helper's texts in the program's language: the program translates them.
class AskingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QByteArray key = QByteArray(context) + '\0' + source + '\0' + (disambiguation ? disambiguation : "") +
                               '\0' + QByteArray::number(n);
        const auto known = m_known.constFind(key);
        if (known != m_known.constEnd())
            return *known;
        QJsonObject question{{QStringLiteral("ask"), QStringLiteral("translate")},
                             {QStringLiteral("context"), QString::fromUtf8(context)},
                             {QStringLiteral("source"), QString::fromUtf8(source)},
                             {QStringLiteral("n"), n}};
        if (disambiguation)
            question.insert(QStringLiteral("disambiguation"), QString::fromUtf8(disambiguation));
        const QString text = Channel::instance().ask(question).value(QStringLiteral("text")).toString();
        m_known.insert(key, text);
        return text;
    }

private:
    mutable QHash<QByteArray, QString> m_known;
};

qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// `beyond`: how far the hard limit lies past the soft one (processor time: the soft limit sends
// SIGXCPU, which ends the helper with a signal the program can name; the hard one kills).
void limit(decltype(RLIMIT_CORE) resource, rlim_t value, rlim_t beyond = 0)
{
    struct rlimit bound;
    rlim_t hard = value + beyond;
    if (::getrlimit(resource, &bound) == 0 && bound.rlim_max != RLIM_INFINITY && bound.rlim_max < hard) {
        hard = bound.rlim_max;
        value = qMin(value, hard);
    }
    bound.rlim_cur = value;
    bound.rlim_max = hard;
    ::setrlimit(resource, &bound);
}

// ---- The helper's own bounds, set up before the script runs ----

// The script's last file, as the program names it in its messages.
QString lastScript(const QJsonObject &request)
{
    const QJsonArray files = request.value(QStringLiteral("files")).toArray();
    const QJsonObject last = files.isEmpty() ? QJsonObject() : files.last().toObject();
    const QString dir = last.value(QStringLiteral("dir")).toString();
    return (dir.isEmpty() ? request.value(QStringLiteral("scripts")).toString() : dir) + QLatin1Char('/') +
           last.value(QStringLiteral("name")).toString();
}

// Ends the run at once with the message as its error: nothing of the script happens after it.
[[noreturn]] void stopRun(const QJsonObject &request, const QString &message)
{
    HNXScriptSandbox::endMessages();
    Channel::instance().tell(
        {{QStringLiteral("tell"), QStringLiteral("result")},
         {QStringLiteral("ok"), false},
         {QStringLiteral("errors"), QJsonArray{QJsonObject{{QStringLiteral("file"), lastScript(request)},
                                                           {QStringLiteral("line"), 0},
                                                           {QStringLiteral("message"), message}}}}});
    ::_exit(0);
}

// The program stops a run past its bound of opens; the helper writes nothing after asking once
// too often.
void endPastOpenBound()
{
    static int opens = 0;
    if (++opens > HNXScriptConfinement::MaxOpenRequests)
        ::_exit(0);
}

// The message of a run stopped at its bound of files.
QString tooManyFiles(const QString &script, int bound)
{
    return HNXScriptConfinement::tr("Das Script %1 hat mehr als %2 Dateien angelegt und wurde abgebrochen.")
        .arg(script)
        .arg(bound);
}

// The kernel keeps the helper to reading the program's and the system's folders and the run's
// (by Landlock, or where it has none by a read-only root of the helper's own that holds only
// those), and lets it write nowhere; where it can do neither the run does not go ahead. The
// helper's own checks of every name stand beside it.
void confineHelper(const QJsonObject &request, const QString &privateFolder)
{
    QStringList readable{request.value(QStringLiteral("scripts")).toString()};
    for (const QJsonValue file : request.value(QStringLiteral("files")).toArray()) {
        const QString dir = file.toObject().value(QStringLiteral("dir")).toString();
        readable << (dir.isEmpty() ? readable.first() : dir) + QLatin1Char('/') +
                        file.toObject().value(QStringLiteral("name")).toString();
    }
    // Its copy of the diary; the album as it stands.
    readable << privateFolder << request.value(QStringLiteral("output")).toString();
    // No process the helper started before stays beside it: the filter below holds the helper only.
    if (!HNXScriptSandbox::endChildren())
        stopRun(request, HNXScriptConfinement::tr("Das Script %1 wurde nicht ausgeführt: Prozesse, die vor ihm "
                                                  "gestartet wurden, ließen sich nicht beenden.")
                             .arg(lastScript(request)));
    // The rule set of the kernel's Landlock, or of an older one where a test asks for it.
    const int abi = request.value(QStringLiteral("landlockAbi")).toInt(-1);
    const int inForce = abi < 0 ? HNXLandlock::abiVersion() : qMin(abi, HNXLandlock::abiVersion());
    // Without Landlock, a root of its own holds it the same, unless a test asks for the helper's
    // own checks alone.
    const QString rootFolder = request.value(QStringLiteral("privateRoot")).toBool(true) ? privateFolder : QString();
    QString note;
    if (!HNXScriptSandbox::confine(readable, inForce, rootFolder, &note) && (inForce > 0 || !note.isEmpty())) {
        stopRun(request, inForce > 0 ? HNXScriptConfinement::tr("Das Script %1 wurde nicht ausgeführt: Das System "
                                                                "verweigerte die Beschränkung auf seine Ordner (%2).")
                                           .arg(lastScript(request), note)
                                     : HNXScriptConfinement::tr(
                                           "Das Script %1 wurde nicht ausgeführt: Das System lässt das Programm "
                                           "das Layout nicht einschränken. Es beschränkt die Dateizugriffe nicht "
                                           "durch den Kernel (Landlock), und es gibt dem Script keinen eigenen "
                                           "Namensraum, in dem nur seine Ordner zu sehen sind:\n%2\nOhne eines von "
                                           "beiden könnte ein Layout alle Ihre Dateien und Ihre anderen Programme "
                                           "erreichen.")
                                           .arg(lastScript(request), note));
    }
    if (!request.value(QStringLiteral("pathChecks")).toBool(true))
        HNXScriptIoAPI::setPathChecks(false);
    if (!request.value(QStringLiteral("openat2")).toBool(true))
        HNXRegularFile::setWalkOnly(true);
    // Files are not all: without the filter a script that ran code of its own could reach the
    // desktop's sockets, the network and other programs.
    QString refused;
    if (!HNXScriptSandbox::filterSystemCalls(inForce, &refused))
        stopRun(request, HNXScriptConfinement::tr("Das Script %1 wurde nicht ausgeführt: Das System verweigerte "
                                                  "den Filter, der ihm Netzverbindungen, neue Prozesse und das "
                                                  "Starten von Programmen verwehrt (%2).")
                             .arg(lastScript(request), refused));
}

} // namespace

bool HNXScriptConfinement::isOutside(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    const QString scripts = QFileInfo(HNXScriptEnv::scriptsDir()).canonicalFilePath();
    const QString folder = QFileInfo(dir).canonicalFilePath();
    return scripts.isEmpty() || folder != scripts;
}

void HNXScriptConfinement::removeLeftovers()
{
    HNXScriptRunFolder::removeLeftovers();
}

void HNXScriptConfinement::setHelperProgram(const QString &path)
{
    g_helperProgram = path;
}

QString HNXScriptConfinement::helperProgram()
{
    if (!g_helperProgram.isEmpty())
        return g_helperProgram;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/hnxscriptrun"));
}

void HNXScriptConfinement::setDiskLimit(qint64 bytes)
{
    g_diskLimit = qMax(qint64(0), bytes);
}

qint64 HNXScriptConfinement::diskLimit()
{
    return g_diskLimit > 0 ? g_diskLimit : DefaultDiskLimit;
}

void HNXScriptConfinement::setFileLimit(int files)
{
    g_fileLimit = qMax(0, files);
}

int HNXScriptConfinement::fileLimit()
{
    return g_fileLimit > 0 ? g_fileLimit : MaxCreatedFiles;
}

QString HNXScriptConfinement::boundText(HNXScriptRunBounds::Bound bound, const QString &script)
{
    switch (bound) {
    case HNXScriptRunBounds::Bytes:
        return tr("Das Script %1 hat mehr als %2 MB in Dateien geschrieben und wurde abgebrochen.")
            .arg(script)
            .arg((diskLimit() + (1 << 20) - 1) >> 20);
    case HNXScriptRunBounds::Entries:
        return tooManyFiles(script, fileLimit());
    case HNXScriptRunBounds::Threads:
        return tr("Das Script %1 hat mehr als %2 Threads gestartet und wurde abgebrochen.")
            .arg(script)
            .arg(HNXScriptRunBounds::MaxThreads);
    case HNXScriptRunBounds::None:
        break;
    }
    return QString();
}

QString HNXScriptConfinement::removedText(const HNXScriptRunFiles &files)
{
    // Said only where it holds: a file that took its name and could not be put back is named by
    // the words of the placement.
    if (!files.madeAlbumFiles() || !files.placed().isEmpty())
        return QString();
    return QLatin1Char(' ') + tr("Die Dateien, die es im Ordner des Albums angelegt hat, wurden entfernt.");
}

qint64 HNXScriptConfinement::lastErrorOutput()
{
    return g_lastErrorOutput;
}

void HNXScriptConfinement::setTestConfinement(const TestConfinement &confinement)
{
    g_testConfinement = confinement;
}

int HNXScriptConfinement::landlockAbi()
{
    const int kernel = HNXLandlock::abiVersion();
    return g_testConfinement.landlockAbi < 0 ? kernel : qMin(g_testConfinement.landlockAbi, kernel);
}

void HNXScriptConfinement::setCountedClock(int millisecondsPerLook)
{
    g_countedClock = qMax(0, millisecondsPerLook);
}

void HNXScriptConfinement::setHelperLimits(qint64 addressSpaceBytes, int cpuSeconds)
{
    g_helperAddressSpace = qMax(qint64(0), addressSpaceBytes);
    g_helperCpuSeconds = qMax(0, cpuSeconds);
}

int HNXScriptConfinement::helperMain(int argc, char **argv)
{
    // The helper ends with the program that started it, also when that one is killed; when it is
    // gone before this took hold, the helper does not begin.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QByteArray parent = qgetenv(ParentVariable);
    if (parent.isEmpty() || ::getppid() != pid_t(parent.toLongLong()))
        return 2;
    // The helper and every thread it makes yield to the program: on a busy machine the window and
    // the program's watch of the run's bounds come first.
    ::setpriority(PRIO_PROCESS, 0, HelperNiceness);
    HNXScriptSandbox::begin();
    // No core of a script's crash: 1, not 0, which a system that hands cores to a program of its
    // own ignores; the crash would then be told only once that program has taken the whole core.
    limit(RLIMIT_CORE, 1);
    HNXScriptSandbox::boundMessages();
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile requestFile(QString::fromLocal8Bit(argv[1]));
    if (!requestFile.open(QIODevice::ReadOnly) || requestFile.size() > MaxLine)
        return 2;
    const QJsonObject request = QJsonDocument::fromJson(requestFile.readAll()).object();
    requestFile.close();

    // Dates and the pages' language as in the program.
    QLocale::setDefault(QLocale(request.value(QStringLiteral("locale")).toString()));
    AskingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &box) {
        return Channel::instance()
            .ask({{QStringLiteral("ask"), QStringLiteral("box")},
                  {QStringLiteral("kind"), int(box.kind)},
                  {QStringLiteral("title"), box.title.left(MaxBoxTitle)},
                  {QStringLiteral("text"), box.text.left(MaxBoxText)},
                  {QStringLiteral("buttons"), int(box.buttons)}})
            .value(QStringLiteral("answer"))
            .toInt(int(QMessageBox::Cancel));
    });
    // A layout of its own picks no files: its files are the album's, which the program writes.
    HNXPrompt::setFileHandler([](const HNXFileRequest &) { return QStringList(); });
    HNXDesktop::setHandler([](const HNXDesktopRequest &wish) {
        if (wish.kind != HNXDesktopRequest::OpenUrl)
            return false;
        Channel::instance().tell({{QStringLiteral("tell"), QStringLiteral("open")},
                                  {QStringLiteral("url"), wish.url.toString(QUrl::FullyEncoded)}});
        endPastOpenBound();
        return true;
    });

    const int timeLimit = request.value(QStringLiteral("timeLimit")).toInt();
    const qint64 memoryLimit = qint64(request.value(QStringLiteral("memoryLimit")).toDouble());
    HNXScriptEnv::setScriptTimeLimit(timeLimit);
    HNXScriptEnv::setScriptMemoryLimit(memoryLimit);
    HNXScriptEnv::setScriptsDir(request.value(QStringLiteral("scripts")).toString());
    HNXScriptBuiltIns::setLimits(quint32(request.value(QStringLiteral("arrayElements")).toDouble()),
                                 qint64(request.value(QStringLiteral("textCharacters")).toDouble()));
    QMap<QString, QString> printTexts;
    const QJsonObject texts = request.value(QStringLiteral("printTexts")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        printTexts.insert(it.key(), it.value().toString());
    HNXScriptEnv::setPrintTextMapProvider([printTexts] { return printTexts; });
    const int step = request.value(QStringLiteral("countedClock")).toInt();
    if (step > 0) {
        auto looks = std::make_shared<qint64>(0);
        HNXScriptWatch::setClock([looks, step] { return ++*looks * step; });
    }

    // From here on the script's limits hold: the address space the helper holds now and the run's
    // memory, and the processor time of the run's ceiling.
    const qint64 extraSpace = qint64(request.value(QStringLiteral("addressSpace")).toDouble());
    const qint64 base = addressSpace();
    if (base > 0)
        limit(RLIMIT_AS, rlim_t(base + extraSpace));
    limit(RLIMIT_CPU, rlim_t(request.value(QStringLiteral("cpuSeconds")).toInt()), 5);
    limit(RLIMIT_NOFILE, 256);
    confineHelper(request, QFileInfo(requestFile).absolutePath());

    QJsonObject result{{QStringLiteral("tell"), QStringLiteral("result")}};
    QJsonArray errors;
    HNXDocument document;
    QString openError;
    // Only read: what a layout would change in it goes nowhere, and the layout is told so.
    if (!document.openReadOnly(request.value(QStringLiteral("diary")).toString(), &openError)) {
        errors.append(QJsonObject{{QStringLiteral("file"), QString()},
                                  {QStringLiteral("line"), 0},
                                  {QStringLiteral("message"), tr("Die Kopie des Merkfolios für das Script konnte nicht "
                                                                 "geöffnet werden.") +
                                                                  QStringLiteral("\n") + openError}});
        result.insert(QStringLiteral("errors"), errors);
        Channel::instance().tell(result);
        return 0;
    }
    // Every file the script writes, and every picture it asks for, the program writes.
    RemoteFiles remoteFiles;
    if (request.value(QStringLiteral("pathChecks")).toBool(true))
        HNXScriptIoAPI::setFileService(&remoteFiles);
    const QJsonObject album = request.value(QStringLiteral("album")).toObject();
    document.setPhotoAlbumOutput(album.value(QStringLiteral("dir")).toString(),
                                 album.value(QStringLiteral("file")).toString(),
                                 album.value(QStringLiteral("suffix")).toString());
    QList<int> ids;
    for (const QJsonValue id : album.value(QStringLiteral("entryIds")).toArray())
        ids << id.toInt();
    document.setPhotoAlbumEntryIds(ids);
    document.setPhotoAlbumPhotosPerPage(album.value(QStringLiteral("photosPerPage")).toInt());
    document.setPhotoAlbumPageCountSetting(album.value(QStringLiteral("pageCount")).toInt());

    QList<HNXScriptEnv::ScriptFile> files;
    for (const QJsonValue file : request.value(QStringLiteral("files")).toArray())
        files.append({file.toObject().value(QStringLiteral("name")).toString(),
                      file.toObject().value(QStringLiteral("dir")).toString()});
    HNXScriptEnv env;
    QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured, [&errors](QString file, int line, QString message) {
        errors.append(QJsonObject{{QStringLiteral("file"), file},
                                  {QStringLiteral("line"), line},
                                  {QStringLiteral("message"), message.left(MaxErrorText)}});
    });
    const HNXScriptEnv::ConfinedOutput output =
        env.runConfinedFiles(&document, files, request.value(QStringLiteral("output")).toString(),
                             request.value(QStringLiteral("pictures")).toString());
    HNXScriptIoAPI::setFileService(nullptr);
    result.insert(QStringLiteral("ok"), output.ok);
    result.insert(QStringLiteral("errors"), errors);
    result.insert(QStringLiteral("firstPage"), output.firstPage);
    result.insert(QStringLiteral("pageCount"), document.photoAlbumPageCountSetting());
    document.close();
    HNXScriptSandbox::endMessages();
    Channel::instance().tell(result);
    return 0;
}

// ---- The program's side ----

namespace
{
// A copy of the diary as the program's connection sees it now, for the helper alone. It is made
// about a MiB at a time, and `betweenPieces` is asked after each piece whether to go on: a large
// diary keeps the windows alive, and "Abbrechen" ends the copy at the next piece (*stopped).
bool copyDiary(const QString &target, const std::function<bool()> &betweenPieces, bool *stopped, QString *error)
{
    *stopped = false;
    sqlite3 *source = hnxSqliteHandle(HNXDocument::database());
    if (!source) {
        *error = QStringLiteral("no diary");
        return false;
    }
    int pageSize = 4096;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(source, "PRAGMA main.page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        pageSize = qMax(512, sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    const int piece = int(qMax<qint64>(1, MaxChunk / pageSize));
    sqlite3 *copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, nullptr);
    // A copy that goes with the run needs no sync to the disk.
    if (rc == SQLITE_OK)
        sqlite3_exec(copy, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup) {
            while ((rc = sqlite3_backup_step(backup, piece)) == SQLITE_OK) {
                if (!betweenPieces()) {
                    *stopped = true;
                    break;
                }
            }
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK)
        *error = QString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
    sqlite3_close(copy);
    return rc == SQLITE_OK && !*stopped;
}

// Whether the path leads to the folder held by `folderFd`.
bool sameFolder(const QString &path, int folderFd)
{
    struct stat named;
    struct stat held;
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(folderFd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// A file the helper names: a plain file directly in the album's folder as the run began (held by
// `folderFd`), while the folder's name still leads there, else nothing.
QString insideFolder(int folderFd, const QString &folder, const QString &path)
{
    const QFileInfo info(path);
    if (folderFd < 0 || path.isEmpty() || !sameFolder(folder, folderFd) || !sameFolder(info.absolutePath(), folderFd))
        return QString();
    const int fd =
        HNXRegularFile::openBeneath(folderFd, QFile::encodeName(info.fileName()), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    struct stat st;
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (fd >= 0)
        ::close(fd);
    return regular ? info.absoluteFilePath() : QString();
}

// The file a helper names as the source of an error: one of the run's files, else the run's layout.
QString sourceOf(const QList<HNXScriptConfinement::File> &files, const QString &named, const QString &layout)
{
    const QString cleaned = QDir::cleanPath(named);
    for (const HNXScriptConfinement::File &file : files)
        if (!named.isEmpty() &&
            cleaned == QDir::cleanPath((file.dir.isEmpty() ? HNXScriptEnv::scriptsDir() : file.dir) + QLatin1Char('/') +
                                       file.name))
            return named;
    return layout;
}

// The last lines of a helper's error output, to be told with its end.
QString lastWords(const QByteArray &kept, qint64 total)
{
    const QString tail = hnxRunnerLastLines(kept, total);
    return tail.isEmpty()
               ? QString()
               : QStringLiteral("\n\n") + HNXScriptConfinement::tr("Zuletzt meldete es:") + QLatin1Char('\n') + tail;
}

// A helper still running when the program exits is ended with it, and with it whatever it started.
void killRunner()
{
    const qint64 pid = g_runner.load();
    if (pid > 0) {
        ::kill(-pid_t(pid), SIGKILL);
        ::kill(pid_t(pid), SIGKILL);
    }
}

// The helper's environment, made from nothing: none of the desktop's variables (its display, its
// message bus, its keys) reach it. Its temporary folder, its home and the folders below lie in the
// run's private folder, which it may only read; it shows no window.
QProcessEnvironment helperEnvironment(const QString &scratch)
{
    QProcessEnvironment environment;
    const QProcessEnvironment program = QProcessEnvironment::systemEnvironment();
    // The language and the encoding of file names, as the program has them; a sanitizer build's
    // options. Nothing of the environment weakens the helper's confinement.
    for (const char *kept : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_COLLATE", "LC_NUMERIC",
                             "LC_TIME", "LC_MONETARY", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString name = QLatin1String(kept);
        if (program.contains(name))
            environment.insert(name, program.value(name));
    }
    const QDir folder(scratch);
    for (const char *own : {"home", "runtime"})
        folder.mkdir(QLatin1String(own));
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("TMPDIR"), scratch);
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    environment.insert(QLatin1String(ParentVariable), QString::number(QCoreApplication::applicationPid()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// What the program tells of a run, once the run's files and folder are gone.
struct Told {
    QString file;
    int line;
    QString message;
};

using Outcome = HNXScriptConfinement::Outcome;

// Runs the files in the helper with `scratch` as its private folder; what is to be told goes to
// `told`. Every file the run made is placed or gone when it returns.
Outcome runInFolder(const HNXScriptRunFolder &scratch, HNXDocument *document,
                    const QList<HNXScriptConfinement::File> &files, const QString &outputFolder,
                    const QString &lastPath, const QJsonObject &printTexts, QList<Told> *told)
{
    using Confinement = HNXScriptConfinement;
    Outcome outcome;
    const auto report = [told](const QString &file, int line, const QString &message) {
        told->append({file, line, message});
    };
    // The album's folder as the run begins: every file of the run is written beneath it, and the
    // pages the helper names are taken from it alone. It is reached as the program's own writes
    // reach theirs, without a link another user could change.
    const HNXDiaryFolder outputDoor(outputFolder);
    const int outputFd =
        outputDoor.isOpen() ? ::openat(outputDoor.descriptor(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    const auto closeOutput = qScopeGuard([outputFd] {
        if (outputFd >= 0)
            ::close(outputFd);
    });
    // The run's window stands from the copy of the diary on: the copy is part of the run, and
    // "Abbrechen" ends it as it ends the rest.
    std::optional<HNXScriptRunProgress> runWindow;
    runWindow.emplace(lastPath);
    QString error = scratch.errorString();
    const QString diary = scratch.filePath(QStringLiteral("diary.mf2"));
    QElapsedTimer sinceCopyEvents;
    sinceCopyEvents.start();
    int copyPieces = 0;
    const auto betweenCopyPieces = [&] {
        if (++copyPieces < PiecesBetweenEvents && sinceCopyEvents.elapsed() < EventsEveryMs)
            return true;
        copyPieces = 0;
        QCoreApplication::processEvents();
        sinceCopyEvents.restart();
        return !runWindow->cancelled();
    };
    bool copyStopped = false;
    if (!scratch.isValid() || !copyDiary(diary, betweenCopyPieces, &copyStopped, &error)) {
        if (copyStopped)
            return outcome;
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Merkfolio konnte für das Script nicht kopiert werden: %1").arg(error));
        return outcome;
    }
    // Where the program names the pictures of the diary it gives the run.
    const HNXDiaryFolder pictures = HNXDiaryFolder(scratch.path()).subfolder(QStringLiteral("pictures"), true, 0700);
    QJsonArray fileList;
    for (const HNXScriptConfinement::File &file : files)
        fileList.append(QJsonObject{{QStringLiteral("name"), file.name}, {QStringLiteral("dir"), file.dir}});
    QJsonArray ids;
    for (const int id : document->photoAlbumEntryIds())
        ids.append(id);
    const int timeLimit = HNXScriptEnv::scriptTimeLimit();
    const qint64 ceiling = qint64(timeLimit) * HNXScriptWatch::CeilingFactor;
    const QJsonObject request{
        {QStringLiteral("diary"), diary},
        {QStringLiteral("pictures"), pictures.path()},
        {QStringLiteral("scripts"), HNXScriptEnv::scriptsDir()},
        {QStringLiteral("files"), fileList},
        {QStringLiteral("output"), outputFolder},
        {QStringLiteral("album"),
         QJsonObject{{QStringLiteral("dir"), document->photoAlbumDir()},
                     {QStringLiteral("file"), document->photoAlbumFileName()},
                     {QStringLiteral("suffix"), document->photoAlbumFileSuffix()},
                     {QStringLiteral("entryIds"), ids},
                     {QStringLiteral("photosPerPage"), document->photoAlbumPhotosPerPageSetting()},
                     {QStringLiteral("pageCount"), document->photoAlbumPageCountSetting()}}},
        {QStringLiteral("timeLimit"), timeLimit},
        {QStringLiteral("memoryLimit"), double(HNXScriptEnv::scriptMemoryLimit())},
        {QStringLiteral("arrayElements"), double(HNXScriptBuiltIns::maxArrayElements())},
        {QStringLiteral("textCharacters"), double(HNXScriptBuiltIns::maxTextCharacters())},
        {QStringLiteral("printTexts"), printTexts},
        {QStringLiteral("countedClock"), g_countedClock},
        {QStringLiteral("addressSpace"),
         double(g_helperAddressSpace > 0 ? g_helperAddressSpace
                                         : HNXScriptEnv::scriptMemoryLimit() + AddressSpaceMargin)},
        {QStringLiteral("cpuSeconds"), g_helperCpuSeconds > 0 ? g_helperCpuSeconds : int(ceiling / 1000) + 30},
        {QStringLiteral("locale"), QLocale().name()},
        {QStringLiteral("landlockAbi"), Confinement::landlockAbi()},
        {QStringLiteral("pathChecks"), g_testConfinement.pathChecks},
        {QStringLiteral("openat2"), g_testConfinement.openat2},
        {QStringLiteral("privateRoot"), g_testConfinement.privateRoot},
    };
    const QString requestPath = scratch.filePath(QStringLiteral("request.json"));
    QFile requestFile(requestPath);
    if (!pictures.isOpen() || !requestFile.open(QIODevice::WriteOnly) ||
        requestFile.write(QJsonDocument(request).toJson()) < 0 || !requestFile.flush()) {
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 konnte nicht gestartet werden: %2")
                   .arg(lastPath, pictures.isOpen() ? HNXSystemError::fromQt(requestFile.errorString())
                                                    : HNXSystemError::text(pictures.error())));
        return outcome;
    }
    requestFile.close();

    HNXScriptRunnerInput input;
    HNXScriptRunnerPipe output;
    HNXScriptRunnerPipe errorOutput;
    if (!input.isValid() || !output.isValid() || !errorOutput.isValid()) {
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 konnte nicht gestartet werden: %2")
                   .arg(lastPath, HNXSystemError::text(errno)));
        return outcome;
    }
    // The program's memory and its open files (the diary, its working copy) are out of the helper's
    // reach through /proc also where no Landlock holds it: the kernel hands them to no one who is
    // not privileged while the program is not dumpable. Left so only where it was so before.
    const bool dumpable = ::prctl(PR_GET_DUMPABLE) == 1;
    ::prctl(PR_SET_DUMPABLE, 0);
    const auto restoreDumpable = qScopeGuard([dumpable] {
        if (dumpable)
            ::prctl(PR_SET_DUMPABLE, 1);
    });
    HNXScriptRunnerProcess helper(input, output, errorOutput);
    helper.setProcessEnvironment(helperEnvironment(scratch.path()));
    helper.setWorkingDirectory(scratch.path());
    // The run's files, written and counted by the program; its threads, counted from outside.
    HNXScriptRunFiles runFiles(document, outputDoor, outputFolder, pictures, Confinement::diskLimit(),
                               Confinement::fileLimit());
    HNXScriptRunBounds bounds;
    helper.start(Confinement::helperProgram(), {requestPath});
    const bool started = helper.waitForStarted(30000);
    input.closeReadEnd();
    output.closeWriteEnd();
    errorOutput.closeWriteEnd();
    if (!started) {
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 konnte nicht gestartet werden: %2")
                   .arg(lastPath, helper.errorString()));
        return outcome;
    }
    g_runner = helper.processId();
    bounds.watch(helper.processId());
    const auto forget = qScopeGuard([] { g_runner = 0; });

    QJsonObject result;
    QByteArray buffer;
    bool overlong = false;
    // A line the program cannot read (no JSON object, or a number JSON cannot hold: 1e400, NaN):
    // the run ends with it, since what it asked can be neither answered nor skipped.
    bool unreadable = false;
    QByteArray unreadableLine;
    qint64 waited = 0; // in the boxes the script showed
    const qint64 start = HNXScriptWatch::now();
    const qint64 wall = timeLimit + StartMargin;
    bool timedOut = false;
    bool cancelled = false;
    HNXScriptRunnerWatch progress(helper.processId(), HNXClock::steady(), HNXScriptRunnerWatch::stallTime());
    bool stalled = false;
    int lines = 0;
    // What the run asked of the program so far; a run that keeps asking is stopped.
    int boxes = 0;
    int translations = 0;
    int ownTranslations = 0;
    int opens = 0;
    // The album's page the run asked to be opened: opened once the run has succeeded.
    QString albumPage;
    QSet<QString> webPages;
    bool tooManyRequests = false;
    // The helper's requests about files, each answered (a read with the bytes read).
    const auto answerFile = [&](const QString &ask, const QJsonObject &message, const QByteArray &payload) {
        const int handle = message.value(QStringLiteral("file")).toInt();
        const qint64 at = figure(message.value(QStringLiteral("at")));
        QJsonObject reply;
        QByteArray data;
        if (ask == QLatin1String("file")) {
            const HNXScriptRunFiles::Opened opened = runFiles.open(message.value(QStringLiteral("path")).toString(),
                                                                   message.value(QStringLiteral("mode")).toInt());
            reply = {{QStringLiteral("file"), opened.handle}, {QStringLiteral("size"), double(opened.size)}};
            if (!opened.refusal.isEmpty())
                reply.insert(QStringLiteral("refused"), opened.refusal);
            if (opened.foreign)
                reply.insert(QStringLiteral("foreign"), true);
        } else if (ask == QLatin1String("write")) {
            qint64 size = 0;
            QString why;
            if (runFiles.write(handle, at, payload, &size, &why))
                reply = {{QStringLiteral("size"), double(size)}};
            else
                reply = {{QStringLiteral("error"), why}};
        } else if (ask == QLatin1String("read")) {
            data = runFiles.read(handle, at, figure(message.value(QStringLiteral("max"))));
            reply = {{QStringLiteral("bytes"), data.size()}};
        } else if (ask == QLatin1String("copy")) {
            QString refusal;
            switch (runFiles.copy(message.value(QStringLiteral("source")).toString(),
                                  message.value(QStringLiteral("target")).toString(), &refusal)) {
            case HNXScriptFileService::Copied::Done:
                reply = {{QStringLiteral("copied"), true}};
                break;
            case HNXScriptFileService::Copied::NotMine:
                reply = {{QStringLiteral("elsewhere"), true}};
                break;
            case HNXScriptFileService::Copied::Refused:
                reply = {{QStringLiteral("refused"), refusal}};
                break;
            }
        } else {
            reply = {{QStringLiteral("path"), runFiles.picture(message.value(QStringLiteral("id")).toInt(),
                                                               message.value(QStringLiteral("thumbnail")).toBool(),
                                                               message.value(QStringLiteral("upload")).toBool())}};
        }
        // At a bound, at a file the program could not write whole, or stopped, the run ends here:
        // its request is not answered.
        if (runFiles.exceeded() != HNXScriptRunFiles::Bound::None || !runFiles.failure().isEmpty() ||
            runFiles.stopped())
            return;
        input.send(line(reply) + data);
        if (input.pending() > MaxPendingAnswers)
            tooManyRequests = true;
    };
    auto answer = [&](const QJsonObject &message, const QByteArray &payload) {
        const QString ask = message.value(QStringLiteral("ask")).toString();
        const QString tell = message.value(QStringLiteral("tell")).toString();
        if (tooManyRequests)
            return;
        if (tell == QLatin1String("close")) {
            runFiles.close(message.value(QStringLiteral("file")).toInt());
            return;
        }
        if (ask == QLatin1String("file") || ask == QLatin1String("write") || ask == QLatin1String("read") ||
            ask == QLatin1String("copy") || ask == QLatin1String("picture")) {
            answerFile(ask, message, payload);
            return;
        }
        // Every other line counts, also one that asks nothing the program knows.
        if (++lines > MaxLines) {
            tooManyRequests = true;
            return;
        }
        // The script's own texts count; the helper's texts (of a fixed few) have a count apart.
        const bool scriptText = message.value(QStringLiteral("context")).toString() == QLatin1String("Scripts");
        if ((ask == QLatin1String("translate") &&
             ++(scriptText ? translations : ownTranslations) > Confinement::MaxTranslations) ||
            (ask == QLatin1String("box") && ++boxes > Confinement::MaxBoxes) ||
            (tell == QLatin1String("open") && ++opens > Confinement::MaxOpenRequests)) {
            tooManyRequests = true;
            return;
        }
        if (ask == QLatin1String("translate")) {
            const QByteArray context = message.value(QStringLiteral("context")).toString().toUtf8();
            const QByteArray source = message.value(QStringLiteral("source")).toString().toUtf8();
            const bool hasDisambiguation = message.contains(QStringLiteral("disambiguation"));
            const QByteArray disambiguation = message.value(QStringLiteral("disambiguation")).toString().toUtf8();
            const QString text = QCoreApplication::translate(context.constData(), source.constData(),
                                                             hasDisambiguation ? disambiguation.constData() : nullptr,
                                                             message.value(QStringLiteral("n")).toInt(-1));
            input.send(
                line({{QStringLiteral("text"), text == QString::fromUtf8(source) ? QJsonValue() : QJsonValue(text)}}));
        } else if (ask == QLatin1String("box")) {
            HNXMessageRequest box;
            const int kind = message.value(QStringLiteral("kind")).toInt();
            box.kind = kind >= HNXMessageRequest::Information && kind <= HNXMessageRequest::Question
                           ? HNXMessageRequest::Kind(kind)
                           : HNXMessageRequest::Information;
            // The title says that the layout, not the program, shows the box.
            box.title = HNXScriptConfinement::tr("Layout %1: %2")
                            .arg(HNXScriptText::shown(QFileInfo(lastPath).fileName(), MaxBoxTitle),
                                 HNXScriptText::shown(message.value(QStringLiteral("title")).toString(), MaxBoxTitle));
            box.text = HNXScriptText::shown(message.value(QStringLiteral("text")).toString(), MaxBoxText, MaxBoxLines);
            box.plainText = true;
            box.buttons = QMessageBox::StandardButtons(message.value(QStringLiteral("buttons")).toInt());
            if (box.buttons == QMessageBox::NoButton)
                box.buttons = QMessageBox::Ok;
            const qint64 before = HNXScriptWatch::now();
            const int chosen = HNXPrompt::message(box);
            waited += HNXScriptWatch::now() - before;
            progress.resume();
            input.send(line({{QStringLiteral("answer"), chosen}}));
        } else if (tell == QLatin1String("open")) {
            // The album the script made, once, or a few web pages; nothing else of the machine.
            const QUrl url(message.value(QStringLiteral("url")).toString());
            if (url.isLocalFile()) {
                const QFileInfo page(url.toLocalFile());
                const QString suffix = page.suffix().toLower();
                if (albumPage.isEmpty() && (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) &&
                    sameFolder(page.absolutePath(), outputFd))
                    albumPage = page.absoluteFilePath();
            } else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
                const QString address = url.toString(QUrl::FullyEncoded);
                if (!webPages.contains(address) && webPages.size() < Confinement::MaxWebPages) {
                    webPages.insert(address);
                    HNXDesktop::openUrl(url);
                }
            }
        } else if (tell == QLatin1String("result")) {
            result = message;
        }
    };
    const auto running = [&] {
        return !overlong && !unreadable && !tooManyRequests && runFiles.exceeded() == HNXScriptRunFiles::Bound::None &&
               runFiles.failure().isEmpty() && !runFiles.stopped() && !cancelled && !timedOut;
    };
    // `helperGone`: no answer reaches the helper any more, so nothing it asked for is done.
    auto readLines = [&](bool helperGone) {
        output.read(buffer, ConfinedReadPiece);
        for (int end = buffer.indexOf('\n'); end >= 0 && running(); end = buffer.indexOf('\n')) {
            QJsonParseError parsed;
            const QJsonDocument read = QJsonDocument::fromJson(buffer.left(end), &parsed);
            if (parsed.error != QJsonParseError::NoError || !read.isObject()) {
                unreadable = true;
                unreadableLine = buffer.left(qMin(end, MaxUnreadableShown * 4));
                break;
            }
            const QJsonObject message = read.object();
            const QJsonValue count = message.value(QStringLiteral("bytes"));
            const qint64 bytes = count.isUndefined() ? 0 : figure(count);
            if (bytes < 0 || bytes > MaxChunk) {
                overlong = true;
                break;
            }
            // The bytes that come with the line, read as far as they are there.
            while (buffer.size() - end - 1 < bytes && output.read(buffer, ConfinedReadPiece) > 0) {
            }
            if (buffer.size() - end - 1 < bytes)
                break;
            const QByteArray payload = buffer.mid(end + 1, int(bytes));
            buffer.remove(0, end + 1 + int(bytes));
            if (!helperGone || message.contains(QStringLiteral("tell")))
                answer(message, payload);
        }
        if (buffer.size() > MaxLine + MaxChunk)
            overlong = true;
    };
    // The end of what the helper wrote to its error output, kept to be told with its end.
    QByteArray errorTail;
    auto readErrors = [&] {
        const qint64 n = errorOutput.read(errorTail, ErrorPiece);
        if (errorTail.size() > KeptErrors)
            errorTail.remove(0, errorTail.size() - KeptErrors);
        return n;
    };
    // When the helper closed its way to the program: it can send no result any more.
    qint64 outputClosedAt = -1;
    {
        const HNXScriptRunProgress &window = *runWindow;
        const auto closeWindow = qScopeGuard([&runWindow] { runWindow.reset(); });
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        // Long work for one request (a copy of a large file) goes on a piece at a time: the windows
        // are painted between the pieces, "Abbrechen" and the run's time end it there, and the
        // program's work counts as the run's progress.
        int pieces = 0;
        runFiles.setBetweenPieces([&] {
            progress.resume();
            if (++pieces < PiecesBetweenEvents && sinceEvents.elapsed() < EventsEveryMs)
                return true;
            pieces = 0;
            QCoreApplication::processEvents();
            sinceEvents.restart();
            cancelled = cancelled || window.cancelled();
            timedOut = timedOut || HNXScriptWatch::now() - start - waited > wall;
            return !cancelled && !timedOut && bounds.exceeded() == HNXScriptRunBounds::None;
        });
        const auto noPieces = qScopeGuard([&runFiles] { runFiles.setBetweenPieces({}); });
        while (helper.state() != QProcess::NotRunning && running() && bounds.exceeded() == HNXScriptRunBounds::None) {
            // The error output is read a piece at each look only: a helper that floods it waits.
            hnxWaitForRunner(output, input, EventsEveryMs);
            const qint64 before = output.total() + errorOutput.total();
            readLines(false);
            readErrors();
            input.flush();
            if (output.total() + errorOutput.total() != before)
                progress.heard();
            if (output.atEnd() && outputClosedAt < 0)
                outputClosedAt = HNXClock::steady().nanoseconds();
            // The windows are painted while the helper runs, now and then also while it asks for
            // one file after the other; only its window takes the user's input.
            if (sinceEvents.elapsed() < EventsEveryMs)
                continue;
            QCoreApplication::processEvents();
            sinceEvents.restart();
            pieces = 0;
            if (window.cancelled()) {
                cancelled = true;
                break;
            }
            if (HNXScriptWatch::now() - start - waited > wall) {
                timedOut = true;
                break;
            }
            if (progress.stalled() ||
                (outputClosedAt >= 0 && HNXClock::steady().nanoseconds() - outputClosedAt > OutputClosedGrace)) {
                stalled = true;
                break;
            }
        }
    }
    // The helper and whatever it started, also when it ended by itself.
    helper.endGroup();
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished(30000);
    }
    bounds.stop();
    // The helper is gone: what is left in the pipes is bounded by their size. A run the program
    // stopped (the user, a bound, its time) has nothing more it asked for carried out.
    if (running() && !cancelled && !timedOut && !stalled && bounds.exceeded() == HNXScriptRunBounds::None) {
        while (output.read(buffer, ConfinedReadPiece) > 0 && buffer.size() <= MaxLine + MaxChunk) {
        }
        readLines(true);
    }
    while (readErrors() > 0) {
    }
    g_lastErrorOutput = errorOutput.total();

    HNXScriptRunBounds::Bound bound = bounds.exceeded();
    if (runFiles.exceeded() == HNXScriptRunFiles::Bound::Bytes)
        bound = HNXScriptRunBounds::Bytes;
    else if (runFiles.exceeded() == HNXScriptRunFiles::Bound::Files)
        bound = HNXScriptRunBounds::Entries;
    const bool crashed = helper.exitStatus() == QProcess::CrashExit || result.isEmpty();
    // A run that succeeded gives its files their names; any other leaves none of them, gone
    // before its box is shown.
    QString notPlaced;
    const QString failure = runFiles.failure();
    const bool succeeded = !cancelled && bound == HNXScriptRunBounds::None && failure.isEmpty() && !stalled &&
                           !timedOut && !tooManyRequests && !overlong && !unreadable && !crashed &&
                           result.value(QStringLiteral("ok")).toBool() && runFiles.place(&notPlaced);
    QString removed;
    if (!succeeded) {
        removed = HNXScriptConfinement::removedText(runFiles);
        runFiles.remove();
    }
    if (cancelled)
        return outcome;
    if (bound != HNXScriptRunBounds::None) {
        report(lastPath, 0, HNXScriptConfinement::boundText(bound, lastPath) + removed);
        return outcome;
    }
    if (!failure.isEmpty()) {
        report(lastPath, 0, failure + removed);
        return outcome;
    }

    // The errors share the run's boxes with those it showed: a few are shown, the rest counted.
    const QJsonArray errors = result.value(QStringLiteral("errors")).toArray();
    const int shownErrors =
        qMin(qMin(int(errors.size()), int(Confinement::MaxErrorBoxes)), qMax(0, Confinement::MaxBoxes - boxes));
    for (int i = 0; i < shownErrors; ++i) {
        const QJsonObject failure = errors.at(i).toObject();
        report(sourceOf(files, failure.value(QStringLiteral("file")).toString(), lastPath),
               qMax(0, failure.value(QStringLiteral("line")).toInt()),
               HNXScriptText::shown(failure.value(QStringLiteral("message")).toString(), MaxErrorShown, MaxErrorLines) +
                   (i == 0 ? removed : QString()));
    }
    if (errors.size() > shownErrors)
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 meldete %2 weitere Fehler, die nicht angezeigt werden.")
                   .arg(lastPath)
                   .arg(errors.size() - shownErrors));
    if (shownErrors > 0)
        removed.clear();
    if (stalled) {
        report(lastPath, 0,
               (outputClosedAt >= 0
                    ? HNXScriptConfinement::tr(
                          "Das Script %1 hat seine Verbindung zum Programm geschlossen und wurde beendet.")
                          .arg(lastPath)
                    : HNXScriptConfinement::tr(
                          "Das Script %1 hat %2 Sekunden lang weder gerechnet noch etwas gemeldet und wurde "
                          "beendet.")
                          .arg(lastPath)
                          .arg((HNXScriptRunnerWatch::stallTime() + 999) / 1000)) +
                   removed);
        return outcome;
    }
    if (timedOut) {
        report(lastPath, 0,
               HNXScriptConfinement::tr(
                   "Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden "
                   "und wurde abgebrochen.")
                       .arg(lastPath)
                       .arg((wall + 999) / 1000) +
                   removed);
        return outcome;
    }
    if (tooManyRequests) {
        report(lastPath, 0,
               HNXScriptConfinement::tr(
                   "Das Script %1 hat das Programm zu oft um etwas gebeten (höchstens %2 Meldungen, %3 "
                   "Übersetzungen und %4 Aufforderungen zum Öffnen) und wurde abgebrochen.")
                       .arg(lastPath)
                       .arg(Confinement::MaxBoxes)
                       .arg(Confinement::MaxTranslations)
                       .arg(Confinement::MaxOpenRequests) +
                   removed);
        return outcome;
    }
    if (unreadable) {
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 hat dem Programm eine Nachricht geschickt, die es nicht lesen "
                                        "kann (keine Zahl, die es fassen kann, oder kein JSON), und wurde "
                                        "abgebrochen:\n%2")
                       .arg(lastPath, HNXScriptText::shown(QString::fromUtf8(unreadableLine), MaxUnreadableShown, 1)) +
                   removed);
        return outcome;
    }
    if (overlong) {
        report(lastPath, 0,
               HNXScriptConfinement::tr("Das Script %1 hat zu lange Nachrichten geschickt und wurde abgebrochen.")
                       .arg(lastPath) +
                   removed);
        return outcome;
    }
    if (crashed) {
        const int signal = helper.exitStatus() == QProcess::CrashExit ? helper.exitCode() : 0;
        report(lastPath, 0,
               (signal == SIGXCPU
                    ? HNXScriptConfinement::tr(
                          "Das Script %1 brauchte mehr als %2 Sekunden Rechenzeit und wurde abgebrochen.")
                          .arg(lastPath)
                          .arg(request.value(QStringLiteral("cpuSeconds")).toInt())
                    : HNXScriptConfinement::tr(
                          "Das Script %1 ist abgestürzt und wurde beendet (Signal %2). Das Programm und das "
                          "Merkfolio sind davon nicht betroffen.")
                          .arg(lastPath)
                          .arg(signal)) +
                   removed + lastWords(errorTail, errorOutput.total()));
        return outcome;
    }
    if (!notPlaced.isEmpty()) {
        report(lastPath, 0, notPlaced + removed);
        return outcome;
    }
    outcome.ok = succeeded;
    if (!succeeded)
        return outcome;
    outcome.placed = runFiles.placed();
    outcome.firstPage = insideFolder(outputFd, outputFolder, result.value(QStringLiteral("firstPage")).toString());
    outcome.pageCount = result.value(QStringLiteral("pageCount")).toInt();
    outcome.uploadImages = runFiles.uploadImages();
    outcome.uploadThumbnails = runFiles.uploadThumbnails();
    const QString page = insideFolder(outputFd, outputFolder, albumPage);
    if (!page.isEmpty())
        HNXShowFile::open(page);
    return outcome;
}

} // namespace

HNXScriptConfinement::Outcome HNXScriptConfinement::run(HNXDocument *document, const QList<File> &files,
                                                        const QString &outputFolder, const Report &report)
{
    g_lastErrorOutput = 0;
    const QString lastPath = files.isEmpty()
                                 ? QString()
                                 : (files.last().dir.isEmpty() ? HNXScriptEnv::scriptsDir() : files.last().dir) +
                                       QLatin1Char('/') + files.last().name;
    static const bool exitHandler = std::atexit(killRunner) == 0;
    Q_UNUSED(exitHandler)
    removeLeftovers();
    QJsonObject printTexts;
    const QMap<QString, QString> texts = HNXScriptEnv::printTextReplacements();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        printTexts.insert(it.key(), it.value());
    QList<Told> told;
    Outcome outcome;
    {
        const HNXScriptRunFolder scratch;
        outcome = runInFolder(scratch, document, files, outputFolder, lastPath, printTexts, &told);
    }
    // The run's files and its folder are gone (or placed) before the user hears of the run.
    for (const Told &what : qAsConst(told))
        report(what.file, what.line, what.message);
    return outcome;
}
