#pragma once

#include <QByteArray>
#include <QString>

// The update checker's one request: a plain HTTP/1.0 GET whose reply is read until the server
// closes the connection. Every wait is bounded: the connection and the first reply data each have
// their own time-out, and the whole exchange ends at a total time-out even when a server sends a
// little and then stalls. Replies larger than a fixed limit are cut off and marked.
class FreshCheckHttp
{
public:
    // Results below 1 of Reply::length.
    enum Failure { NoSocket = -1, HostUnknown = -2, ConnectionRefused = -3, SendFailed = -4 };

    struct Reply {
        int length = 0; // bytes received, or a Failure; 0 when no data came in time
        QByteArray data;
        bool tooLarge = false;   // more than maxReplySize bytes were sent
        bool incomplete = false; // the total time-out ended the exchange before the server closed
    };

    static constexpr int DefaultFirstDataTimeout = 10000;
    static constexpr int DefaultTotalTimeout = 30000;
    static constexpr int DefaultMaxReplySize = 64 * 1024;
    static constexpr int DefaultPort = 80;
    static constexpr int MaxHostLength = 1023;

    void setFirstDataTimeout(int milliseconds) { m_firstDataTimeout = milliseconds; }
    void setTotalTimeout(int milliseconds) { m_totalTimeout = milliseconds; }
    void setMaxReplySize(int bytes) { m_maxReplySize = bytes; }

    // address: host, an optional ":port", then the path ("host/path"); no "/" means the path "/".
    // False when the address cannot be used (empty or too long host, bad port).
    static bool splitAddress(const QByteArray &address, QString *host, quint16 *port, QByteArray *path);

    Reply get(const QString &host, quint16 port, const QByteArray &path) const;
    Reply getUrl(const QByteArray &address) const;

private:
    int m_firstDataTimeout = DefaultFirstDataTimeout;
    int m_totalTimeout = DefaultTotalTimeout;
    int m_maxReplySize = DefaultMaxReplySize;
};
