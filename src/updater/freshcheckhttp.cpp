/*
 * Sends one GET request over a TCP socket and collects the reply, headers included. getUrl()
 * splits the address and passes the parts to get(), which runs a local event loop until a signal
 * or timer handler calls finish(). The handlers share reply and the two flags by reference, so
 * get() does not return before the exchange has ended.
 */
#include "freshcheckhttp.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

bool FreshCheckHttp::splitAddress(const QByteArray &address, QString *host, quint16 *port, QByteArray *path)
{
    const int slash = address.indexOf('/');
    QByteArray hostPart = slash < 0 ? address : address.left(slash);
    *path = slash < 0 ? QByteArrayLiteral("/") : address.mid(slash);
    *port = DefaultPort;
    const int colon = hostPart.lastIndexOf(':');
    if (colon >= 0) {
        bool ok = false;
        const uint value = hostPart.mid(colon + 1).toUInt(&ok);
        // The range is checked before the cast to 16 bits, which would turn 65616 into port 80.
        if (!ok || value == 0 || value > 65535)
            return false;
        *port = quint16(value);
        hostPart.truncate(colon);
    }
    *host = QString::fromLatin1(hostPart.trimmed());
    // A space or line break in the path would split the request line or add header lines.
    return !host->isEmpty() && hostPart.size() <= MaxHostLength && !path->contains('\r') && !path->contains('\n') &&
           !path->contains(' ');
}

FreshCheckHttp::Reply FreshCheckHttp::getUrl(const QByteArray &address) const
{
    QString host;
    quint16 port = DefaultPort;
    QByteArray path;
    if (!splitAddress(address, &host, &port, &path)) {
        Reply reply;
        reply.length = HostUnknown;
        return reply;
    }
    return get(host, port, path);
}

FreshCheckHttp::Reply FreshCheckHttp::get(const QString &host, quint16 port, const QByteArray &path) const
{
    Reply reply;
    const QByteArray request =
        QByteArrayLiteral("GET ") + path + QByteArrayLiteral(" HTTP/1.0\r\nHost: ") + host.toLatin1() + "\r\n\r\n";

    QTcpSocket socket;
    QEventLoop loop;
    QTimer phase; // the connection, then the first reply data
    phase.setSingleShot(true);
    QTimer total;
    total.setSingleShot(true);
    bool connected = false;
    bool finished = false;
    auto finish = [&] {
        finished = true;
        loop.quit();
    };
    // Reads what is there without ever holding more than the limit.
    auto take = [&] {
        // Leaves room for one byte beyond the limit, as proof that more was sent. With a limit of
        // 65536, a reply of exactly that size is complete, while one more byte marks it tooLarge
        // and is cut off again.
        const qint64 room = qint64(m_maxReplySize) + 1 - reply.data.size();
        if (room > 0)
            reply.data += socket.read(room);
        if (reply.data.size() > m_maxReplySize) {
            reply.data.truncate(m_maxReplySize);
            reply.tooLarge = true;
            finish();
        }
    };

    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        connected = true;
        if (socket.write(request) != request.size()) {
            reply.length = SendFailed;
            finish();
            return;
        }
        // Restarts the timer that guarded the connection, so the first data gets a full time-out
        // of its own.
        phase.start(m_firstDataTimeout);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        phase.stop();
        take();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, finish);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        // After the connection is made, an error only ends the reading. The length stays 0 here
        // and is set from the data received, so a close by the server does not count as a failure.
        if (!connected)
            reply.length = error == QAbstractSocket::HostNotFoundError ? HostUnknown : ConnectionRefused;
        finish();
    });
    QObject::connect(&phase, &QTimer::timeout, &loop, [&] {
        if (!connected)
            reply.length = ConnectionRefused;
        finish();
    });
    QObject::connect(&total, &QTimer::timeout, &loop, [&] {
        reply.incomplete = true;
        finish();
    });

    phase.start(m_firstDataTimeout);
    total.start(m_totalTimeout);
    socket.connectToHost(host, port);
    // A handler may already have run inside connectToHost(). Its quit() would have had no effect
    // on a loop not yet started, and exec() would then wait for nothing.
    if (!finished)
        loop.exec();
    // Must come before abort(), which discards data still waiting in the socket.
    if (connected && reply.length == 0 && !reply.tooLarge)
        take(); // what arrived together with the close
    socket.abort();
    if (reply.length == 0)
        reply.length = reply.data.size();
    return reply;
}
