/*
 * Writes a small Python script next to the served folder, runs it as a child process and learns
 * the port from the first line it prints. start() must succeed before port() means anything, and
 * the destructor ends the process. Logins reach the test through a file the script appends to.
 */
#include "ftpserver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{
// Port 0 lets the system choose a free one. The print is flushed because start() waits for that
// line while the script goes on serving.
const char *const ServerScript = R"(import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root, log = sys.argv[1], sys.argv[2]
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_user("merk", "geheim", root, perm="elradfmwMT")
locked = os.path.join(root, "gesperrt")
os.makedirs(locked, exist_ok=True)
authorizer.override_perm("merk", locked, perm="elr", recursive=True)
class Handler(FTPHandler):
    def on_login(self, username):
        with open(log, "a") as f:
            f.write(username + "\n")
Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)";
}

FtpServer::FtpServer(const QString &root) : m_root(root)
{
    // Script and log lie beside the root, so they do not show up among the served files.
    m_script = QDir(root).filePath(QStringLiteral("../ftpserver.py"));
    m_log = QDir(root).filePath(QStringLiteral("../ftplogins.txt"));
}

FtpServer::~FtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Waits until the killed process is gone, so that QProcess is not destroyed while it runs.
        m_process.waitForFinished(5000);
    }
}

QString FtpServer::start()
{
    // Comes first: "root/.." in the script's path resolves only once the root exists.
    QDir().mkpath(m_root);
    QFile script(m_script);
    if (!script.open(QIODevice::WriteOnly) || script.write(ServerScript) < 0)
        return QStringLiteral("cannot write ") + m_script;
    script.close();
    // The system's Python: pyftpdlib is the Debian package python3-pyftpdlib.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStringLiteral("python3");
    m_process.start(python, {m_script, m_root, m_log});
    if (!m_process.waitForStarted(10000))
        return QStringLiteral("python3 did not start");
    while (!m_process.canReadLine()) {
        // Also false when the script exits early, for example without pyftpdlib; its error output
        // then gives the reason.
        if (!m_process.waitForReadyRead(10000))
            return QStringLiteral("no port from the FTP server: ") +
                   QString::fromUtf8(m_process.readAllStandardError());
    }
    // Text that is no number becomes 0, which the next line reports as a bad port.
    m_port = quint16(m_process.readLine().trimmed().toUInt());
    return m_port ? QString() : QStringLiteral("bad port from the FTP server");
}

int FtpServer::logins() const
{
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    // One line per login; a missing log means none.
    return log.readAll().count('\n');
}
