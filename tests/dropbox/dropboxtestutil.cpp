/*
 * Builds the files, folders and HTTP answers that the Dropbox tests run against. Diaries and
 * exchange files are made by running SQL through hnxtest::sqlite3 and reading the finished file
 * back as bytes, which a test can then place where it likes. DropboxSetup lays out a temporary
 * Dropbox folder and points HNXDropboxHostDb at its host.db while the object lives. HttpServer
 * answers from a queue, so replies have to be added in the order in which the requests will come,
 * and it needs a running event loop to answer at all.
 */
#include "dropboxtestutil.h"

#include "hnxdocument.h"
#include "hnxdropboxhostdb.h"
#include "hnxmainwindow.h"
#include "hnxsyncfilecopy.h"
#include "hnxtest.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace dropboxtest
{

// The fragment goes to saw() whatever the count is, zero included.
int boxesSaying(const ScriptedPrompt &prompt, const QString &fragment)
{
    int n = 0;
    for (const HNXMessageRequest &r : prompt.messages())
        if (r.kind != HNXMessageRequest::Notice && (r.text.contains(fragment) || r.title.contains(fragment)))
            ++n;
    prompt.saw(fragment);
    return n;
}

bool writeHostDb(const QString &hostDbPath, const QByteArray &pathBytes, bool trailingNewline)
{
    // toBase64() puts in no line breaks, so a path of any length stays on the second line: "/tmp"
    // becomes "L3RtcA==".
    QByteArray content = "f2b4c1d0e9a8\n" + pathBytes.toBase64();
    if (trailingNewline)
        content += '\n';
    // QFile creates a file but not its folder, and DropboxSetup passes a path whose "client"
    // folder does not exist yet.
    QDir().mkpath(QFileInfo(hostDbPath).absolutePath());
    return writeFile(hostDbPath, content);
}

bool touch(const QString &path, const QString &when)
{
    // As touch -d sets it (local time, both times; a missing file is made), without a process
    // per file.
    QDateTime time = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A format has to match the whole string, so "2024-05-06 08:00:00.250" fails the first one and
    // is read by the second.
    if (!time.isValid())
        time = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!time.isValid())
        time = QDateTime::fromString(when, Qt::ISODateWithMs);
    if (!time.isValid())
        return false;
    const qint64 ms = time.toMSecsSinceEpoch();
    // Splits milliseconds into seconds and nanoseconds: 1714975200250 gives 1714975200 s and 250 *
    // 1000000 = 250000000 ns.
    const struct timespec at = {time_t(ms / 1000), long(ms % 1000) * 1000000};
    const struct timespec times[2] = {at, at};
    const QByteArray name = QFile::encodeName(path);
    if (::utimensat(AT_FDCWD, name.constData(), times, 0) == 0)
        return true;
    // Just a missing name leads on to creating the file; other errors, such as a lack of
    // permission, end here.
    if (errno != ENOENT)
        return false;
    // A missing parent folder also gives ENOENT above; open() then fails too and the result is
    // false.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // The result is kept until after close(), so the descriptor is released whether or not the
    // time could be set.
    const bool set = ::futimens(fd, times) == 0;
    ::close(fd);
    return set;
}

bool copyKeepingTime(const QString &source, const QString &target)
{
    return HNXSyncFileCopy::copy(source, target);
}

QStringList ls(const QString &folder)
{
    // What ls -1 lists: every entry but the hidden ones, links to nowhere and pipes included.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    // Sorts by character code and not by locale, so "B" comes before "a" on every machine and
    // expected lists can be written out in the tests.
    names.sort();
    return names;
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held; a short write counts as failure, and the parent folder must already
// exist.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

bool makeExchangeFile(const QString &path, const QString &diaryName, const QString &number)
{
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    // arg() applies to the INSERT text alone, so percent signs in the schema are left as they are.
    // Both values go between single quotes unchanged and therefore must not contain one.
    const QString sql =
        QString::fromUtf8(schema.readAll()) +
        QStringLiteral("INSERT INTO meta VALUES ('database', '%1'); INSERT INTO meta VALUES ('fileversion', '0.1'); "
                       "INSERT INTO meta VALUES ('creationDateTime', '2024-05-06T17:45:09');"
                       "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                       "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                       "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                       "print_telephone_notice, user_id, creation_date) VALUES (1, 0, '%2', '2024-05-06', '', '', "
                       "'', '', '', '', '', '', 'vom Handy', '', 0, 0, 0, 'anna', '2024-05-06T08:00:00');")
            .arg(diaryName, number);
    // Starts as a failure, so the file counts as made only if sqlite3 reports 0.
    int code = -1;
    hnxtest::sqlite3(path, sql, &code);
    return code == 0;
}

namespace
{
QString scratchFile(const QString &name)
{
    // One folder for the whole run, created at the first call and deleted at program exit. Callers
    // share it, so each kind of file needs its own name.
    static QTemporaryDir scratch;
    return scratch.filePath(name);
}

QString diarySchema()
{
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/database_create.sql"));
    return schema.open(QIODevice::ReadOnly) ? QString::fromUtf8(schema.readAll()) : QString();
}

// A diary of the program's schema built by sqlite3 from extra SQL; its bytes.
QByteArray builtDiary(const QString &name, const QString &extraSql)
{
    const QString file = scratchFile(name);
    // sqlite3 would open a file left from an earlier call and run the schema on top of its tables.
    QFile::remove(file);
    // A fresh scratch file: no sync per statement is needed for the same bytes.
    hnxtest::sqlite3(file, QStringLiteral("PRAGMA synchronous = OFF;") + diarySchema() +
                               QStringLiteral("INSERT INTO meta VALUES ('fileversion', '0.3');") + extraSql);
    return readAll(file);
}
} // namespace

QByteArray smallDiary(const QString &label)
{
    // Building runs sqlite3, so each label is built once and then served from this map. Files are
    // numbered by the map's size (diary-0.mf2, diary-1.mf2), which keeps the label's characters
    // out of the file name. In the SQL a quote in the label is doubled: Bau's becomes 'Bau''s'.
    static QMap<QString, QByteArray> made;
    if (!made.contains(label))
        made.insert(label, builtDiary(QStringLiteral("diary-%1.mf2").arg(made.size()),
                                      QStringLiteral("INSERT INTO meta VALUES ('label', '%1');")
                                          .arg(QString(label).replace(QLatin1Char('\''), QStringLiteral("''")))));
    return made.value(label);
}

// Each kind returns from its own branch, except that "first half" and "scrambled pages" share the
// large diary at the end. A kind that matches no branch also gets the scrambled pages, so a
// misspelt name goes unnoticed.
QByteArray notAWholeDiary(const QString &kind)
{
    if (kind == QLatin1String("random bytes")) {
        QByteArray bytes(5 * 1024 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run. The size divides evenly by four
        // (5242880 / 4 = 1310720 words), so no byte stays uninitialised.
        QRandomGenerator(42).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return bytes;
    }
    if (kind == QLatin1String("no meta table")) {
        const QString file = scratchFile(QStringLiteral("other-program.db"));
        QFile::remove(file);
        hnxtest::sqlite3(file, QStringLiteral("CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings "
                                              "VALUES ('label', 'x');"));
        return readAll(file);
    }
    if (kind == QLatin1String("no project table"))
        return builtDiary(QStringLiteral("no-project.mf2"),
                          QStringLiteral("DROP TABLE hnx; CREATE VIEW hnx AS SELECT 1 AS id;"));
    if (kind == QLatin1String("no address list table"))
        return builtDiary(QStringLiteral("no-addresslist.mf2"), QStringLiteral("DROP TABLE addresslist_item;"));
    if (kind == QLatin1String("trigger"))
        return builtDiary(QStringLiteral("trigger.mf2"), QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON meta "
                                                                        "BEGIN DELETE FROM entry; END;"));
    if (kind == QLatin1String("exchange file")) {
        const QString file = scratchFile(QStringLiteral("exchange.mfx"));
        QFile::remove(file);
        makeExchangeFile(file, QStringLiteral("Bau.mf2"), QStringLiteral("042"));
        return readAll(file);
    }
    // A diary of some size (about 3 MB in 4 KB pages), so that half of it or a few of its pages
    // are a real part of it.
    QByteArray bytes = builtDiary(QStringLiteral("large.mf2"),
                                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                                 "i < 3000) INSERT INTO meta SELECT 'pad' || i, hex(randomblob(500)) "
                                                 "FROM n;"));
    if (kind == QLatin1String("first half"))
        return bytes.left(bytes.size() / 2);
    // Sixteen pages from the middle on hold random bytes.
    const int page = 4096;
    // Rounds the middle down to a page start: for 3500000 bytes, 1750000 / 4096 gives page 427,
    // offset 1748992. The noise then covers whole pages, 65536 bytes in all.
    const int from = (bytes.size() / 2 / page) * page;
    QRandomGenerator noise(7);
    for (int i = from; i < from + 16 * page && i < bytes.size(); ++i)
        bytes[i] = char(noise.bounded(256));
    return bytes;
}

bool saveNewDiary(HNXMainWindow *window, const QString &path)
{
    ScriptedPrompt prompt;
    // The answer has to be in place before saveDocument() asks for a file name.
    prompt.answerFile(QStringLiteral("Datei speichern"), path);
    // The file is looked for as well, so a save that reports 0 without writing anything still
    // fails.
    return window->newDocument() && window->saveDocument(true, true) == 0 && QFileInfo::exists(path);
}

DropboxSetup::DropboxSetup(bool withAppFolder)
{
    dropbox = root.filePath(QStringLiteral("Dropbox"));
    appFolder = dropbox + QStringLiteral("/Apps/Velquist");
    local = root.filePath(QStringLiteral("local"));
    QDir().mkpath(dropbox);
    QDir().mkpath(local);
    // appFolder holds the path in either case; without the folder a test can create it later, for
    // instance from HttpServer::onRequest.
    if (withAppFolder)
        QDir().mkpath(appFolder);
    hostDb = root.filePath(QStringLiteral("client/host.db"));
    writeHostDb(hostDb, dropbox.toUtf8());
    // The list is static and replaced as a whole, so only one DropboxSetup should be alive at a
    // time.
    HNXDropboxHostDb::setCandidates({hostDb});
}

DropboxSetup::~DropboxSetup()
{
    // Runs before root deletes its folder, so the list doesn't go on naming a host.db that is
    // gone.
    HNXDropboxHostDb::setCandidates({});
}

HttpServer::HttpServer()
{
    // Port 0 lets the system pick a free one, so several servers can run side by side; port()
    // tells which.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void HttpServer::addReply(int status, const QByteArray &body, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    Reply r;
    r.status = status;
    r.reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Status";
    r.body = body;
    r.headers = headers;
    m_replies << r;
}

void HttpServer::readFrom(QTcpSocket *socket)
{
    // A request may arrive in pieces, so bytes are collected per socket until the headers and the
    // body are complete.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Splitting at '\n' leaves a '\r' on each line, which trimmed() takes off. value() gives an
    // empty item where a malformed line has too few.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // Without a Content-Length header this is 0 and the request ends at the blank line.
    const int length = request.headers.value("content-length").toInt();
    // The 4 is the blank line's "\r\n\r\n": headers ending at 120 with a body of 30 need 154
    // bytes.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    // Ends the life of the buffer reference, so the body has to be copied out before this.
    m_buffers.remove(socket);
    m_requests << request;
    if (onRequest)
        onRequest(request);
    // Taken after onRequest has run, so a reply added there can still answer this request. An
    // empty queue gives 404.
    const Reply reply = m_replies.isEmpty() ? Reply{404, "Not Found", {}, {}, false} : m_replies.takeFirst();
    // The request is already recorded and the socket stays open, so the client has to run into its
    // own timeout.
    if (reply.silent)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    for (const auto &h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    socket->write(out);
    // Closes once the written bytes have gone out, so each connection carries a single request.
    socket->disconnectFromHost();
}

} // namespace dropboxtest
