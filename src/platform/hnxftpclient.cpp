/*
 * Runs FTP commands one after another: the client queues them in its own thread and turns the
 * first into a job, and a worker in a second thread carries it out with libcurl and posts the
 * result back. A command stays at the head of m_pending while it runs; finishCurrent() takes it
 * off, reports it and schedules the next, or drops the rest after an error. Host, credentials,
 * folder and login path are kept in the client and put into each job. Cancelling reaches the
 * worker through a flag shared with the job and a wake-up call.
 */
#include "hnxftpclient.h"

#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

// One command in the form the worker needs, handed over by value. Only the cancel flag is meant to
// change afterwards, which is why it is atomic and shared. quote belongs to Quote and localPath to
// Upload.
struct HNXFtpJob {
    enum Kind { Probe, ListDir, Upload, Quote };
    Kind kind = Probe;
    QByteArray url;
    QByteArray user;
    QByteArray password;
    QByteArray quote;
    QString localPath;
    int timeoutSeconds = 30;
    std::shared_ptr<std::atomic_bool> cancel;
};

// What a job brought back. response is the server's last reply code, which run() needs to tell an
// unknown command from a refused folder.
struct HNXFtpResult {
    int code = 0; // CURLcode, or -1 when the local file could not be read
    long response = 0;
    QString error;
    QByteArray data;
    bool machineListing = false;
    QString entryPath;
};

// Lives on the session's own thread and runs one blocking libcurl transfer at a time on one
// easy handle, which keeps the control connection open between the commands.
class HNXFtpWorker : public QObject
{
public:
    // The multi handle exists from the start, so wake() can use it before the first job; the easy
    // handle comes with the first perform().
    explicit HNXFtpWorker(HNXFtpClient *client) : m_client(client), m_multi(curl_multi_init()) {}
    ~HNXFtpWorker() override
    {
        // perform() has already taken the easy handle out again, so the multi handle can go first;
        // its open connections are closed with it.
        if (m_multi)
            curl_multi_cleanup(m_multi);
        if (m_curl)
            curl_easy_cleanup(m_curl);
    }

    void run(const HNXFtpJob &job);
    // Ends the running command's wait for the server at once, so that it sees its cancel flag;
    // may be called from any thread.
    void wake()
    {
        if (m_multi)
            curl_multi_wakeup(m_multi);
    }

private:
    // What the C callbacks need, reached through their one user pointer. It lives on the stack of
    // perform(), so the callbacks may use it only while that call runs. file is set for uploads
    // alone.
    struct Transfer {
        HNXFtpWorker *worker = nullptr;
        const HNXFtpJob *job = nullptr;
        QFile *file = nullptr;
        QByteArray *data = nullptr;
        qint64 total = 0;
        // Starts below any real count, so the first progress call of an upload reports even 0
        // bytes.
        curl_off_t lastReported = -1;
        bool replied = false; // a reply line came in during the last call into libcurl
    };

    static size_t readData(char *buffer, size_t size, size_t count, void *userData);
    static size_t writeData(char *buffer, size_t size, size_t count, void *userData);
    static int progress(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
    static size_t replyLine(char *buffer, size_t size, size_t count, void *userData);
    int perform(const HNXFtpJob &job, HNXFtpResult &result, const char *customRequest);

    HNXFtpClient *m_client;
    CURLM *m_multi = nullptr;
    CURL *m_curl = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace
{
// Turns a raw listing into entries. A line that fits none of the known forms leaves the name empty
// and is skipped, so one odd line does not spoil the rest.
QList<HNXUrlInfo> parseListing(const QByteArray &data, bool machineListing)
{
    QList<HNXUrlInfo> entries;
    // Owner and group are optional. "-rw-r--r-- 1 ftp ftp 1234", then month, day, time and "a
    // b.txt", gives "-", 1234 and "a b.txt"; the name may contain blanks.
    static const QRegularExpression unixLine(QStringLiteral(
        "^([-dlbcps])\\S*\\s+\\S+\\s+(?:\\S+\\s+)?(?:\\S+\\s+)?(\\d+)\\s+\\w+\\s+\\d+\\s+[\\d:]+\\s(.*)$"));
    static const QRegularExpression dosLine(
        QStringLiteral("^\\d+-\\d+-\\d+\\s+\\d+:\\d+\\s*[AP]?M?\\s+(<DIR>|\\d+)\\s+(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray raw : lines) {
        // Lines end in CR LF on the wire, and the split removed only the LF.
        while (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty())
            continue;
        const QString line = QString::fromUtf8(raw);
        QString name;
        bool dir = false;
        bool file = false;
        // -1 means that the size is not known.
        qint64 size = -1;
        if (machineListing) {
            // "type=dir;size=4096;modify=...; name": the facts end at the first blank.
            const int blank = line.indexOf(QLatin1Char(' '));
            if (blank < 0)
                continue;
            name = line.mid(blank + 1);
            const QStringList facts = line.left(blank).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            // Keys and values are lower-cased, so "Type=DIR" counts as well. Facts may come in any
            // order and unknown ones are passed over.
            for (const QString &fact : facts) {
                const QString key = fact.section(QLatin1Char('='), 0, 0).toLower();
                const QString value = fact.section(QLatin1Char('='), 1).toLower();
                if (key == QLatin1String("type")) {
                    // The listed folder itself and its parent are no entries; clearing the name
                    // lets the check below drop them.
                    if (value == QLatin1String("cdir") || value == QLatin1String("pdir"))
                        name.clear();
                    dir = value == QLatin1String("dir");
                    file = value == QLatin1String("file");
                } else if (key == QLatin1String("size")) {
                    size = value.toLongLong();
                }
            }
        } else if (const auto m = unixLine.match(line); m.hasMatch()) {
            dir = m.captured(1) == QLatin1String("d");
            file = m.captured(1) == QLatin1String("-");
            size = m.captured(2).toLongLong();
            name = m.captured(3);
            // A link "x -> y" is listed as "x" and marked neither folder nor file, since the line
            // does not tell what it points to.
            if (m.captured(1) == QLatin1String("l"))
                name = name.section(QStringLiteral(" -> "), 0, 0);
        } else if (const auto d = dosLine.match(line); d.hasMatch()) {
            dir = d.captured(1).compare(QLatin1String("<DIR>"), Qt::CaseInsensitive) == 0;
            file = !dir;
            size = dir ? -1 : d.captured(1).toLongLong();
            name = d.captured(2);
        }
        // Also drops lines that matched no pattern, such as "total 12", because their name stayed
        // empty.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        entries << HNXUrlInfo(name, dir, file, size);
    }
    return entries;
}

// Encodes a slash too, so "a/b" becomes "a%2Fb" and remains one segment of the URL.
QString encodedSegment(const QString &segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

// Asked before a name goes unencoded into a control command, where a line break would end the
// command and start another.
bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}
} // namespace

// Returning 0 at the end of the file tells libcurl that the upload is complete. A read error is -1
// and must become the abort code, as it would turn into a huge size_t.
size_t HNXFtpWorker::readData(char *buffer, size_t size, size_t count, void *userData)
{
    auto *t = static_cast<Transfer *>(userData);
    const qint64 n = t->file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// libcurl fails the transfer when the returned count differs from what it delivered, so 0 stops
// it. The limit is tested before appending, so the last block accepted may go past it.
size_t HNXFtpWorker::writeData(char *buffer, size_t size, size_t count, void *userData)
{
    auto *t = static_cast<Transfer *>(userData);
    // A listing is text of a few lines per entry; anything far larger is not one.
    if (t->data->size() > 64 * 1024 * 1024)
        return 0;
    t->data->append(buffer, int(size * count));
    return size * count;
}

// Runs in the worker's thread. A non-zero return makes libcurl end the transfer with
// CURLE_ABORTED_BY_CALLBACK. libcurl also calls this when nothing has moved, so only a changed
// count is passed on.
int HNXFtpWorker::progress(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(userData);
    if (t->job->cancel && t->job->cancel->load())
        return 1;
    if (t->file && uploaded != t->lastReported) {
        t->lastReported = uploaded;
        // The values are copied into the lambda because the Transfer may be gone by the time the
        // client's thread runs it.
        HNXFtpClient *client = t->worker->m_client;
        const qint64 done = uploaded;
        const qint64 total = t->total;
        QMetaObject::invokeMethod(
            client, [client, done, total] { emit client->dataTransferProgress(done, total); }, Qt::QueuedConnection);
    }
    return 0;
}

// For FTP libcurl hands the server's reply lines to the header callback. Only their arrival
// matters here; the full count must be returned, or the transfer would fail.
size_t HNXFtpWorker::replyLine(char *, size_t size, size_t count, void *userData)
{
    static_cast<Transfer *>(userData)->replied = true;
    return size * count;
}

// Runs one transfer to its end and returns the CURLcode, or -1 for an unreadable local file. A
// null customRequest leaves libcurl's own command in place.
int HNXFtpWorker::perform(const HNXFtpJob &job, HNXFtpResult &result, const char *customRequest)
{
    // The reset clears the options of the last job, such as upload mode or callback pointers to a
    // finished Transfer, but leaves open connections alone.
    if (!m_curl)
        m_curl = curl_easy_init();
    else
        curl_easy_reset(m_curl);
    CURL *c = m_curl;
    // Emptied so that a text found at the end is known to come from this transfer.
    m_errorBuffer[0] = 0;
    Transfer transfer;
    transfer.worker = this;
    transfer.job = &job;
    QFile file(job.localPath);
    curl_slist *quote = nullptr;

    curl_easy_setopt(c, CURLOPT_URL, job.url.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, job.user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(job.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(job.timeoutSeconds));
    // There is no limit on the total time, so a large upload may take long; it fails only after
    // staying below 1 byte per second for timeoutSeconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(job.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, falling back to PASV
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // Progress calls are off by default, and progress() is one of the places where the cancel flag
    // is read.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HNXFtpWorker::progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &HNXFtpWorker::replyLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);

    switch (job.kind) {
    case HNXFtpJob::Probe:
        // Without a body libcurl still connects, logs in and enters the folder named by the URL,
        // so success means that the folder can be entered.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        break;
    case HNXFtpJob::Quote:
        // libcurl does not copy the list, so it is freed only after the transfer.
        quote = curl_slist_append(quote, job.quote.constData());
        curl_easy_setopt(c, CURLOPT_QUOTE, quote);
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        break;
    case HNXFtpJob::ListDir:
        transfer.data = &result.data;
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HNXFtpWorker::writeData);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        if (customRequest)
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, customRequest);
        break;
    case HNXFtpJob::Upload:
        // Nothing needs undoing here: the handle is not yet in the multi handle and quote is still
        // null. CURLcodes are never negative, so -1 cannot be mistaken for one.
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = QObject::tr("Die Datei %1 kann nicht gelesen werden.").arg(job.localPath);
            return -1;
        }
        transfer.file = &file;
        transfer.total = file.size();
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &HNXFtpWorker::readData);
        curl_easy_setopt(c, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        break;
    }

    // Driven through a multi handle. A reply from the server moves libcurl on to its next step,
    // and libcurl takes some of these steps (connecting the passive data connection after the
    // EPSV reply) only at the next call, with nothing due that would end a wait: after a reply it
    // is called again at once, where a blocking perform would sit out a second and a wait of a
    // few milliseconds that long for each of the many small files of an album. Otherwise it
    // waits for its sockets or its own timers; the second at most is only a safety net, and
    // abort() ends the wait at once.
    CURLcode code = CURLE_OK;
    if (!m_multi || curl_multi_add_handle(m_multi, c) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
    } else {
        int running = 1;
        while (running) {
            // Read in each round, so a wait ended by wake() leads straight to the abort.
            if (job.cancel && job.cancel->load()) {
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // Cleared before the call, since replyLine() sets it from within.
            transfer.replied = false;
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            if (running && !transfer.replied)
                curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        // curl_multi_perform reports only trouble with the multi handle; the transfer's own
        // outcome comes as a message. A cancelled transfer has none, so the abort code set above
        // stays.
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == c)
                code = message->data.result;
        }
        // Needed after a cancel too: it ends the unfinished transfer before its stack data goes,
        // and a handle still attached could not be added for the next job.
        curl_multi_remove_handle(m_multi, c);
    }
    curl_slist_free_all(quote);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.response);
    if (code == CURLE_OK && job.kind == HNXFtpJob::Probe) {
        char *entry = nullptr;
        // The folder in which the server put the login. The text belongs to libcurl and is
        // therefore copied.
        if (curl_easy_getinfo(c, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
            result.entryPath = QString::fromUtf8(entry);
    }
    // Prefers the detailed text of this transfer and falls back on the general one for the code.
    result.error = code == CURLE_OK   ? QString()
                   : m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer)
                                      : QString::fromUtf8(curl_easy_strerror(code));
    return int(code);
}

void HNXFtpWorker::run(const HNXFtpJob &job)
{
    HNXFtpResult result;
    if (job.kind == HNXFtpJob::ListDir) {
        // The machine listing says plainly what is a folder; servers without it get LIST.
        result.code = perform(job, result, "MLSD");
        result.machineListing = true;
        // Replies 500 to 509 mean that the command itself is not supported, so 502 leads to a
        // second try with LIST. A 550, as for a missing folder, stays as the error.
        if (result.code != CURLE_OK && result.code != CURLE_ABORTED_BY_CALLBACK && result.response >= 500 &&
            result.response < 510) {
            // Drops partial data and sets machineListing back to false, so that parseListing()
            // uses the line patterns.
            result = HNXFtpResult();
            result.code = perform(job, result, nullptr);
        }
    } else {
        result.code = perform(job, result, nullptr);
    }
    HNXFtpClient *client = m_client;
    QMetaObject::invokeMethod(
        client, [client, result] { client->jobFinished(result); }, Qt::QueuedConnection);
}

HNXFtpClient::HNXFtpClient(QObject *parent) : QObject(parent)
{
    // libcurl's global setup belongs once in the process and before other threads use it; further
    // clients skip it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    qRegisterMetaType<HNXUrlInfo>();
}

HNXFtpClient::~HNXFtpClient()
{
    // The order matters: the flag is set before the wake-up, so the woken transfer sees it and
    // returns; quit() then ends the event loop, and the worker is deleted only once its thread has
    // stopped.
    if (m_cancel)
        m_cancel->store(true);
    if (m_thread) {
        m_worker->wake();
        m_thread->quit();
        m_thread->wait();
        delete m_worker;
    }
}

// Nothing starts before control returns to the event loop, so the caller has the id before
// commandStarted names it.
int HNXFtpClient::enqueue(Command command, const QString &arg1, const QString &arg2)
{
    Pending p;
    p.id = m_nextId++;
    p.command = command;
    p.arg1 = arg1;
    p.arg2 = arg2;
    m_pending << p;
    scheduleNext();
    return p.id;
}

int HNXFtpClient::connectToHost(const QString &host, quint16 port)
{
    return enqueue(ConnectToHost, host, QString::number(port));
}

int HNXFtpClient::login(const QString &user, const QString &password)
{
    return enqueue(Login, user, password);
}

int HNXFtpClient::list()
{
    return enqueue(List);
}

int HNXFtpClient::cd(const QString &dir)
{
    return enqueue(Cd, dir);
}

int HNXFtpClient::mkdir(const QString &dir)
{
    return enqueue(Mkdir, dir);
}

int HNXFtpClient::put(const QString &localPath, const QString &remoteName)
{
    return enqueue(Put, localPath, remoteName);
}

// The running command stays at the head, because jobFinished() needs it there to report the
// outcome. Those behind it go without a signal of their own, as does the whole queue when nothing
// runs.
void HNXFtpClient::abort()
{
    if (m_running) {
        m_cancel->store(true);
        if (m_worker)
            m_worker->wake();
        m_pending = m_pending.mid(0, 1);
    } else {
        m_pending.clear();
    }
}

// While commandFinished is emitted the command has already left the queue, so slots that ask get
// the remembered one.
HNXFtpClient::Command HNXFtpClient::currentCommand() const
{
    if (m_finishing)
        return m_finishingCommand;
    return m_running ? m_pending.first().command : None;
}

void HNXFtpClient::scheduleNext()
{
    // Commands start from the event loop, so that everything queued in one go (or in a
    // finished notice) is in the queue before the first of them runs.
    if (m_nextScheduled || m_running)
        return;
    m_nextScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { startNext(); }, Qt::QueuedConnection);
}

QString HNXFtpClient::baseUrl() const
{
    const QString host = m_host.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_host + QLatin1Char(']') : m_host;
    return QStringLiteral("ftp://%1:%2/").arg(host).arg(m_port);
}

// Segments "a b" and "c" give "a%20b/c/" after the base. The final slash makes libcurl take the
// last part as a folder and not as a file.
QString HNXFtpClient::folderUrl(const QStringList &segments) const
{
    QString url = baseUrl();
    for (const QString &s : segments)
        url += encodedSegment(s) + QLatin1Char('/');
    return url;
}

// Builds the plain server path for MKD, which takes no URL. Login path "/home/u/" with "a", "b"
// gives "/home/u/a/b", and "/" gives "/a/b"; with no login path known the result is the relative
// "a/b".
QString HNXFtpClient::entryPath(const QStringList &segments) const
{
    QString entry = m_entryPath;
    while (entry.endsWith(QLatin1Char('/')))
        entry.chop(1);
    return entry.isEmpty() && !m_entryPath.startsWith(QLatin1Char('/'))
               ? segments.join(QLatin1Char('/'))
               : entry + QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// Takes the credentials as they stand at the call, so startNext() calls it again after changing
// them.
HNXFtpJob HNXFtpClient::makeJob() const
{
    HNXFtpJob job;
    job.user = m_user.toUtf8();
    job.password = m_password.toUtf8();
    job.timeoutSeconds = m_timeoutSeconds;
    job.cancel = m_cancel;
    return job;
}

void HNXFtpClient::startNext()
{
    m_nextScheduled = false;
    if (m_running || m_pending.isEmpty())
        return;
    m_running = true;
    // Each command gets a fresh flag, so cancelling an earlier one cannot stop this one.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    const Pending p = m_pending.first();
    emit commandStarted(p.id);
    // Slots of commandStarted may have changed the queue, so go on only if this command is still
    // at its head.
    if (!m_running || m_pending.isEmpty() || m_pending.first().id != p.id)
        return;

    HNXFtpJob job = makeJob();
    switch (p.command) {
    case ConnectToHost: {
        m_host = p.arg1;
        m_port = quint16(p.arg2.toUInt());
        m_dir.clear();
        m_entryPath.clear();
        // Holds unless a login waits in the queue.
        m_user = QStringLiteral("anonymous");
        m_password.clear();
        // libcurl connects and logs in in one go: the credentials of the login queued behind
        // come along, and the login command then reports what the server said to them.
        for (const Pending &next : qAsConst(m_pending)) {
            if (next.command == Login) {
                m_user = next.arg1;
                m_password = next.arg2;
                break;
            }
        }
        job = makeJob();
        job.kind = HNXFtpJob::Probe;
        job.url = baseUrl().toUtf8();
        break;
    }
    case Login:
        if (m_host.isEmpty()) {
            finishCurrent(true, tr("Keine Verbindung zum Server."));
            return;
        }
        // The connection was already tried with these credentials, so the stored result is
        // reported without asking the server again. It goes through the event loop, as a real
        // reply would.
        if (p.arg1 == m_user && p.arg2 == m_password) {
            QMetaObject::invokeMethod(
                this, [this] { finishCurrent(m_loginResult != 0, m_loginError, m_loginResult); }, Qt::QueuedConnection);
            return;
        }
        m_user = p.arg1;
        m_password = p.arg2;
        job = makeJob();
        job.kind = HNXFtpJob::Probe;
        job.url = baseUrl().toUtf8();
        break;
    case List:
        job.kind = HNXFtpJob::ListDir;
        job.url = folderUrl(m_dir).toUtf8();
        break;
    case Cd:
        // Only tries the folder; m_dir grows in jobFinished() once the server has let us in, so a
        // failed change leaves the current folder as it was.
        job.kind = HNXFtpJob::Probe;
        job.url = folderUrl(QStringList(m_dir) << p.arg1).toUtf8();
        break;
    case Mkdir:
        if (hasLineBreak(p.arg1) || p.arg1.isEmpty()) {
            finishCurrent(true, tr("Ungültiger Ordnername."));
            return;
        }
        job.kind = HNXFtpJob::Quote;
        job.url = baseUrl().toUtf8();
        job.quote = "MKD " + entryPath(QStringList(m_dir) << p.arg1).toUtf8();
        break;
    case Put:
        job.kind = HNXFtpJob::Upload;
        // No slash follows the name, so libcurl stores the data as a file of that name in the
        // current folder.
        job.url = (folderUrl(m_dir) + encodedSegment(p.arg2)).toUtf8();
        job.localPath = p.arg1;
        break;
    case None:
        break;
    }
    dispatch(job);
}

void HNXFtpClient::dispatch(const HNXFtpJob &job)
{
    // Thread and worker are made for the first job and then reused, which lets later commands
    // share the open connection. The worker gets no parent, as Qt does not move an object with a
    // parent to another thread.
    if (!m_thread) {
        m_thread = new QThread(this);
        m_worker = new HNXFtpWorker(this);
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }
    HNXFtpWorker *worker = m_worker;
    // The queued call runs in the worker's thread and owns a copy of the job, so the caller's may
    // go out of scope.
    QMetaObject::invokeMethod(
        worker, [worker, job] { worker->run(job); }, Qt::QueuedConnection);
}

void HNXFtpClient::jobFinished(const HNXFtpResult &result)
{
    if (!m_running || m_pending.isEmpty())
        return;
    const Pending p = m_pending.first();
    const bool failed = result.code != CURLE_OK;
    switch (p.command) {
    case ConnectToHost:
        // Refused credentials do not count as a failed connection: the command succeeds and the
        // refusal is kept for the login behind it. Any other failure ends the connect command
        // itself and drops the queue.
        m_loginResult = result.code == CURLE_LOGIN_DENIED ? int(CURLE_LOGIN_DENIED) : 0;
        m_loginError = m_loginResult ? result.error : QString();
        m_entryPath = result.entryPath;
        finishCurrent(failed && result.code != CURLE_LOGIN_DENIED, result.error, result.code);
        return;
    case Login:
        m_loginResult = result.code;
        m_loginError = result.error;
        m_entryPath = result.entryPath;
        break;
    case List:
        // Entries are announced before commandFinished, so a receiver has the full listing by
        // then.
        if (!failed) {
            const QList<HNXUrlInfo> entries = parseListing(result.data, result.machineListing);
            for (const HNXUrlInfo &info : entries)
                emit listInfo(info);
        }
        break;
    case Cd:
        if (!failed)
            m_dir << p.arg1;
        break;
    default:
        break;
    }
    finishCurrent(failed, result.error, result.code);
}

// Ends the command at the head of the queue. It is taken off and m_running cleared before any
// signal, so a slot may queue new commands at once.
void HNXFtpClient::finishCurrent(bool error, const QString &errorText, int code)
{
    if (!m_running || m_pending.isEmpty())
        return;
    const Pending p = m_pending.takeFirst();
    m_running = false;
    if (error) {
        m_errorString = errorText;
        // Failures found before a transfer pass no code and become -1, so m_error is not 0 after
        // an error.
        m_error = code ? code : -1;
        m_pending.clear();
    }
    m_finishing = true;
    m_finishingCommand = p.command;
    emit commandFinished(p.id, error);
    m_finishing = false;
    // Looked at after the signal, because a slot may have queued more; done then waits until those
    // have run too.
    if (m_pending.isEmpty())
        emit done(error);
    else
        scheduleNext();
}
