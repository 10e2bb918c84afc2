#pragma once

#include <QProcess>
#include <QString>

// A real FTP server (pyftpdlib) on 127.0.0.1 at a free port, serving one folder to the user
// "merk" with the password "geheim". Its subfolder "gesperrt" may be listed but not written.
// Logins are written to a log file, so that a test can tell whether a connection was made.
class FtpServer
{
public:
    explicit FtpServer(const QString &root);
    ~FtpServer();

    // Empty on success, else why the server did not start.
    QString start();
    quint16 port() const { return m_port; }
    QString root() const { return m_root; }
    int logins() const;

private:
    QString m_root;
    QString m_script;
    QString m_log;
    QProcess m_process;
    quint16 m_port = 0;
};
