/*
 * Turns the album upload's requests into commands on the current FTP session and the session's
 * reports back into signals. connectAndLogin makes the session and queues connect and login;
 * changeDir, listDir, makeDir and putFile add to that queue and return before their command has
 * run. When a command ends, slot_commandFinished looks at its kind, emits the matching signal and,
 * after a failed connect, login, list or mkdir, closes the session. m_session is null between
 * sessions, and the slots that read it test for that first.
 */
#include "hnxftphandler.h"

#include "hnxftpclient.h"
#include "hnxsettingkeys.h"

#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

namespace
{
Q_LOGGING_CATEGORY(lcFtp, "merkfolio.ftp", QtWarningMsg)
}

HNXFtpHandler::HNXFtpHandler(QObject *parent) : QObject(parent)
{
    // The list type must be known to the meta-object system before ftpListFinished can carry it
    // through a queued connection.
    qRegisterMetaType<QList<HNXUrlInfo>>();
}

HNXFtpHandler::~HNXFtpHandler() = default;

// Replaces the current session, if there is one, and queues connect and login. Host, user and
// password must have been set before.
void HNXFtpHandler::connectAndLogin()
{
    // A session left from before must not report into the new one.
    if (m_session) {
        disconnect(m_session, nullptr, this, nullptr);
        m_session->abort();
        m_session->deleteLater();
    }
    // Command ids belong to the session that gave them, so entries of the old one must not be
    // matched with ids of the new one.
    m_putFiles.clear();
    auto *session = new HNXFtpClient(this);
    m_session = session;
    connect(session, &HNXFtpClient::commandStarted, this, &HNXFtpHandler::slot_commandStarted);
    connect(session, &HNXFtpClient::commandFinished, this, &HNXFtpHandler::slot_commandFinished);
    connect(session, &HNXFtpClient::dataTransferProgress, this, &HNXFtpHandler::slot_updateDataTransferProgress);
    connect(session, &HNXFtpClient::done, this, &HNXFtpHandler::slot_done);
    connect(session, &HNXFtpClient::listInfo, this, &HNXFtpHandler::slot_addToDirList);
    session->setTimeoutSeconds(qMax(1, HNXSettingKeys::ftpTimeout.toInt()));
    const QString hostName = QUrl(m_host).host(QUrl::FullyDecoded);
    const int port = HNXSettingKeys::ftpPort.toInt();
    // The range is tested before the cast to quint16, which would wrap 70000 to 4464. Such a value
    // falls back to 21, as 0 does.
    session->connectToHost(hostName, quint16(port > 0 && port < 65536 ? port : 21));
    session->login(m_userId, m_password);
}

void HNXFtpHandler::changeDir(const QString &folder)
{
    m_changeDirFolder = folder;
    if (m_session)
        m_session->cd(folder);
}

void HNXFtpHandler::listDir(const QString &fileName, bool connectFirst)
{
    // slot_addToDirList appends, so the entries of an earlier listing have to go before the new
    // one starts.
    m_dirList.clear();
    m_fileName = fileName;
    if (connectFirst)
        connectAndLogin();
    if (m_session)
        m_session->list();
}

void HNXFtpHandler::makeDir(const QString &folder)
{
    m_makeDirFolder = folder;
    if (m_session)
        m_session->mkdir(folder);
}

// True means that the upload is queued, not that it succeeded; that comes later with
// ftpPutFinished. On false the reason has gone out as ftpError and the session is closed.
bool HNXFtpHandler::putFile(const QString &localPath, const QString &remoteName)
{
    QString message;
    if (localPath.isEmpty()) {
        message = tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden.");
    } else if (remoteName.isEmpty()) {
        message = tr("Ziel-Dateiname ist leer.\nFotoalbum konnte nicht erstellt werden.");
    } else {
        // Only a readability test: the session opens the file itself when the put runs.
        QFile file(localPath);
        if (!file.open(QIODevice::ReadOnly))
            message = tr("Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.");
    }
    if (message.isEmpty() && m_session) {
        m_putFiles.insert(m_session->put(localPath, remoteName), localPath);
        return true;
    }
    if (message.isEmpty())
        message = tr("Hochladen der Datei fehlgeschlagen.\nFTP-Fehler:\n");
    emit ftpError(message);
    abortAndClose();
    return false;
}

void HNXFtpHandler::disconnectSession()
{
    disconnect(m_session, &HNXFtpClient::commandStarted, this, &HNXFtpHandler::slot_commandStarted);
    disconnect(m_session, &HNXFtpClient::commandFinished, this, &HNXFtpHandler::slot_commandFinished);
    disconnect(m_session, &HNXFtpClient::dataTransferProgress, this, &HNXFtpHandler::slot_updateDataTransferProgress);
    disconnect(m_session, &HNXFtpClient::listInfo, this, &HNXFtpHandler::slot_addToDirList);
}

// Can be called again without harm to the state: with no session left it just empties m_dirList.
// The dialog does so after a putFile that has closed the session itself.
void HNXFtpHandler::abortAndClose()
{
    if (m_session) {
        qCDebug(lcFtp) << "abort and close connection";
        // done stays connected: the end of the session still reaches the dialog.
        disconnectSession();
        m_session->abort();
        // Deletion is put off because this also runs from slot_commandFinished, while the session
        // is still emitting its signal.
        m_session->deleteLater();
        m_session = nullptr;
    }
    m_dirList.clear();
}

// The kind of command is asked from the session; the id is just passed on. Cd and Mkdir are logged
// without a signal.
void HNXFtpHandler::slot_commandStarted(int commandId)
{
    if (!m_session)
        return;
    switch (m_session->currentCommand()) {
    case HNXFtpClient::ConnectToHost:
        qCDebug(lcFtp) << "Connect startet";
        emit ftpConnectStarted(commandId);
        break;
    case HNXFtpClient::Login:
        qCDebug(lcFtp) << "Login  startet";
        emit ftpLoginStarted(commandId);
        break;
    case HNXFtpClient::List:
        qCDebug(lcFtp) << "List  startet";
        emit ftpListStarted(commandId);
        break;
    case HNXFtpClient::Cd:
        qCDebug(lcFtp) << "QFtp::Cd:";
        break;
    case HNXFtpClient::Put:
        qCDebug(lcFtp) << "Upload startet";
        emit ftpPutStarted(commandId);
        break;
    case HNXFtpClient::Mkdir:
        qCDebug(lcFtp) << "QFtp::Mkdir";
        break;
    default:
        break;
    }
}

void HNXFtpHandler::slot_commandFinished(int commandId, bool error)
{
    HNXFtpClient *session = m_session;
    if (!session)
        return;
    // Text and code are read before a signal goes out, since a receiver may call abortAndClose and
    // so give up the session.
    const QString errorText = session->errorString();
    const int code = session->error();
    switch (session->currentCommand()) {
    case HNXFtpClient::ConnectToHost:
        qCDebug(lcFtp) << "Connect beendet.";
        if (error) {
            qCDebug(lcFtp) << "Verbinden mit dem FTP-server fehlgeschlagen.\nFTP-Fehler:\n" << errorText;
            emit ftpError(tr("Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(m_host) +
                          errorText);
            // The order is ftpError, then the finished signal, then the close, so that the
            // receiver can set its state before the session goes. Login, list and mkdir keep the
            // same order.
            emit ftpConnectFinished(true);
            abortAndClose();
        } else {
            qCDebug(lcFtp) << "Connect OK";
            emit ftpConnectFinished(false);
        }
        break;
    case HNXFtpClient::Login:
        qCDebug(lcFtp) << "Login beendet.";
        if (error) {
            qCDebug(lcFtp) << "login error: " << code;
            emit ftpError(tr("Login bei dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(m_host) + errorText);
            emit ftpLoginFinished(true);
            abortAndClose();
        } else {
            qCDebug(lcFtp) << "login OK";
            emit ftpLoginFinished(false);
        }
        break;
    case HNXFtpClient::List: {
        qCDebug(lcFtp) << "List beendet.";
        // A copy, because a receiver that calls abortAndClose empties m_dirList.
        const QList<HNXUrlInfo> listing = m_dirList;
        if (error) {
            qCDebug(lcFtp) << "list error: " << code;
            emit ftpError(
                tr("Zugriff auf die Dateiliste des Server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(m_host) +
                errorText);
            emit ftpListFinished(true, listing);
            abortAndClose();
        } else {
            qCDebug(lcFtp) << "list OK";
            emit ftpListFinished(false, listing);
        }
        break;
    }
    case HNXFtpClient::Cd:
        // A failed cd raises no ftpError and keeps the session open: the dialog learns from it
        // that a folder is missing and can answer with makeDir.
        if (error) {
            qCDebug(lcFtp) << "cd error: " << code;
            emit ftpChangeDirFinished(true);
        } else {
            qCDebug(lcFtp) << "cd ok füt Ordner: " << m_changeDirFolder;
            m_changeDirFolder.clear();
            emit ftpChangeDirFinished(false);
        }
        break;
    case HNXFtpClient::Put: {
        qCDebug(lcFtp) << "Upload beendet.";
        if (error) {
            qCDebug(lcFtp) << "Uploading config file failed: " << code;
            qCDebug(lcFtp) << "Uploading config file failed: " << errorText;
            emit ftpError(tr("Hochladen der Datei fehlgeschlagen.\nFTP-Fehler:\n") + errorText);
        } else {
            qCDebug(lcFtp) << "Upload OK.";
        }
        // The album's pages are temporary: they go as soon as they were sent; photos stay.
        const QString local = m_putFiles.take(commandId);
        if (!local.isEmpty() && QFile::exists(local) &&
            (local.endsWith(QLatin1String("html")) || local.endsWith(QLatin1String("htm"))))
            QFile::remove(local);
        emit ftpPutFinished(error);
        break;
    }
    case HNXFtpClient::Mkdir:
        if (error) {
            qCDebug(lcFtp) << "Mkdir error: " << code;
            emit ftpError(
                tr("Ordner %1 konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n").arg(m_makeDirFolder) +
                errorText);
            emit ftpMakeDirFinished(true);
            abortAndClose();
        } else {
            qCDebug(lcFtp) << "Mkdir ok: Ordner " << m_makeDirFolder;
            m_makeDirFolder.clear();
            emit ftpMakeDirFinished(false);
        }
        break;
    default:
        break;
    }
}

void HNXFtpHandler::slot_updateDataTransferProgress(qint64 readBytes, qint64 totalBytes)
{
    emit ftpProgress(readBytes, totalBytes);
}

// After a normal end the session is still held and is closed here first. After abortAndClose the
// pointer is already null and just the signal is passed on.
void HNXFtpHandler::slot_done(bool error)
{
    if (m_session)
        abortAndClose();
    emit ftpDone(error);
}

void HNXFtpHandler::slot_addToDirList(const HNXUrlInfo &info)
{
    m_dirList << info;
}
