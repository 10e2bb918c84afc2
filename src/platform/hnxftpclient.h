#pragma once

#include "hnxurlinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;
class HNXFtpWorker;
struct HNXFtpJob;
struct HNXFtpResult;

// A small FTP session over libcurl: commands are queued and run one after the other, each
// reported by commandStarted and commandFinished, and done follows when the queue runs empty.
// A failed command drops the commands queued behind it before it is reported, so that a command
// queued in the finished notice still runs. Transfers run in passive, binary mode on a worker
// thread; every connection and every reply waits at most timeoutSeconds.
class HNXFtpClient : public QObject
{
    Q_OBJECT
public:
    enum Command { None, ConnectToHost, Login, List, Cd, Put, Mkdir };

    explicit HNXFtpClient(QObject *parent = nullptr);
    ~HNXFtpClient() override;

    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user, const QString &password);
    int list();
    int cd(const QString &dir);
    int mkdir(const QString &dir);
    // Opens the local file only when the command runs.
    int put(const QString &localPath, const QString &remoteName);
    // Stops the running command (reported as failed) and drops the queued ones.
    void abort();

    Command currentCommand() const;
    QString errorString() const { return m_errorString; }
    // The libcurl result of the last failed command (0: none).
    int error() const { return m_error; }
    bool hasPendingCommands() const { return m_pending.size() > (m_running ? 1 : 0); }

    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    int timeoutSeconds() const { return m_timeoutSeconds; }

signals:
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void dataTransferProgress(qint64 done, qint64 total);
    void listInfo(const HNXUrlInfo &info);
    void done(bool error);

private:
    friend class HNXFtpWorker;

    struct Pending {
        int id = 0;
        Command command = None;
        QString arg1;
        QString arg2;
    };

    int enqueue(Command command, const QString &arg1 = QString(), const QString &arg2 = QString());
    void scheduleNext();
    void startNext();
    void dispatch(const HNXFtpJob &job);
    void jobFinished(const HNXFtpResult &result);
    void finishCurrent(bool error, const QString &errorText, int code = 0);
    QString baseUrl() const;
    QString folderUrl(const QStringList &segments) const;
    QString entryPath(const QStringList &segments) const;
    HNXFtpJob makeJob() const;

    QList<Pending> m_pending; // the first one is running while m_running is set
    bool m_running = false;
    bool m_nextScheduled = false;
    bool m_finishing = false;
    Command m_finishingCommand = None;
    QString m_host;
    quint16 m_port = 21;
    QString m_user;
    QString m_password;
    int m_loginResult = 0;
    QString m_loginError;
    QString m_entryPath; // the folder the server put us in after login
    QStringList m_dir;   // current folder, relative to the login folder
    int m_nextId = 1;
    int m_timeoutSeconds = 30;
    QString m_errorString;
    int m_error = 0;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QThread *m_thread = nullptr;
    HNXFtpWorker *m_worker = nullptr;
};
