#pragma once

#include "hnxprompt.h"
#include "hnxtest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

class HNXMainWindow;
class QTcpSocket;

namespace dropboxtest
{

// The boxes (not notices) whose text or title contains the fragment; they count as looked at.
int boxesSaying(const ScriptedPrompt &prompt, const QString &fragment);

// A Dropbox folder with the app folder inside, named by a host.db that the Linux base64 tool wrote.
struct DropboxSetup {
    explicit DropboxSetup(bool withAppFolder = true);
    ~DropboxSetup();
    QTemporaryDir root;
    QString dropbox;   // the Dropbox folder
    QString appFolder; // its "Apps/Velquist"
    QString local;     // a folder for local diaries
    QString hostDb;
    QString localFile(const QString &name) const { return local + QLatin1Char('/') + name; }
    QString appFile(const QString &name) const { return appFolder + QLatin1Char('/') + name; }
};

// Writes a host.db whose second line is `base64 -w0` of the given bytes.
bool writeHostDb(const QString &hostDbPath, const QByteArray &pathBytes, bool trailingNewline = true);
// Sets a file's modification time with `touch -d`.
bool touch(const QString &path, const QString &when);
// A copy that keeps the source's modification time, as the synchronisation copies a diary: a
// plain copy takes the time of the copying, which differs from the source's whenever a second
// passes in between (a busy machine), and the pass then sees a Dropbox copy changed since.
bool copyKeepingTime(const QString &source, const QString &target);
// `ls` of a folder, one name a line, sorted.
QStringList ls(const QString &folder);
QByteArray readAll(const QString &path);
bool writeFile(const QString &path, const QByteArray &content);
// An exchange file of the mobile app with one report (its progress text "vom Handy") for the
// diary of that file name.
bool makeExchangeFile(const QString &path, const QString &diaryName, const QString &number);
// The bytes of a small whole diary (the diary schema, its file version) that carries label in
// its meta table; the same label gives the same bytes.
QByteArray smallDiary(const QString &label);
// The bytes of a file that stands in the Dropbox folder for a diary and is none: "random bytes",
// "first half" (of a larger diary), "scrambled pages" (a diary of full length with some of its
// pages overwritten), "no meta table" (a database of some other program), "no project table" (its
// place taken by a view), "exchange file" (one of the mobile app, whose tables a diary has too),
// "no address list table" (a table every diary has is missing), "trigger" (a diary with a trigger).
QByteArray notAWholeDiary(const QString &kind);
// A saved diary at path through the window's own commands.
bool saveNewDiary(HNXMainWindow *window, const QString &path);

// A loopback HTTP server that records each request and answers from a script.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool silent = false; // never answer
    };

    HttpServer();
    quint16 port() const { return m_server.serverPort(); }
    QString base() const;
    void addReply(const Reply &reply) { m_replies << reply; }
    void addReply(int status, const QByteArray &body, const QList<QPair<QByteArray, QByteArray>> &headers = {});
    const QList<Request> &requests() const { return m_requests; }
    // Called for each request before it is answered (tests create the app folder there).
    std::function<void(const Request &)> onRequest;

private:
    void readFrom(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Reply> m_replies;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace dropboxtest
