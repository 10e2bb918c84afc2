#pragma once

#include "hnxurlinfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class HNXFtpClient;

// The photo-album upload's view of its FTP server: every call queues commands on the current
// session and returns at once; the outcome comes back as the signals below, and every failure
// the user must hear of goes out once as ftpError with a German text.
class HNXFtpHandler : public QObject
{
    Q_OBJECT
public:
    explicit HNXFtpHandler(QObject *parent = nullptr);
    ~HNXFtpHandler() override;

    void connectAndLogin();
    void changeDir(const QString &folder);
    void listDir(const QString &fileName, bool connectFirst);
    void makeDir(const QString &folder);
    bool putFile(const QString &localPath, const QString &remoteName);
    void abortAndClose();

    QString host() const { return m_host; }
    QString fileName() const { return m_fileName; }
    QString userId() const { return m_userId; }
    QString password() const { return m_password; }
    void setHost(const QString &host) { m_host = host; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setUserId(const QString &userId) { m_userId = userId; }
    void setPassword(const QString &password) { m_password = password; }
    bool hasSession() const { return !m_session.isNull(); }

signals:
    void ftpConnectStarted(int id);
    void ftpLoginStarted(int id);
    void ftpListStarted(int id);
    void ftpChangeDirStarted(bool);
    void ftpMakeDirStarted(bool);
    void ftpPutStarted(int id);
    void ftpConnectFinished(bool error);
    void ftpLoginFinished(bool error);
    void ftpListFinished(bool error, QList<HNXUrlInfo> dirList);
    void ftpPutFinished(bool error);
    void ftpChangeDirFinished(bool error);
    void ftpMakeDirFinished(bool error);
    void ftpDone(bool error);
    void ftpError(QString message);
    void ftpProgress(qlonglong done, qlonglong total);

private slots:
    void slot_commandStarted(int commandId);
    void slot_commandFinished(int commandId, bool error);
    void slot_updateDataTransferProgress(qint64 readBytes, qint64 totalBytes);
    void slot_done(bool error);
    void slot_addToDirList(const HNXUrlInfo &info);

private:
    void disconnectSession();

    QPointer<HNXFtpClient> m_session;
    QString m_host;
    QString m_userId;
    QString m_password;
    QString m_fileName;
    QList<HNXUrlInfo> m_dirList;
    QString m_changeDirFolder;
    QString m_makeDirFolder;
    QMap<int, QString> m_putFiles; // command id -> local file of each queued upload
};
