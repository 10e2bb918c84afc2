#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

// Client of version 1 of the Dropbox web API (OAuth 1.0, RFC 5849) for the one request the
// program makes of it: the authorisation that lets Dropbox create the program's app folder.
// App key, app secret and host come from the caller's configuration. Every request has a
// time-out, only 2xx replies count, a redirect is followed only to the same host and scheme,
// and neither the secret nor a signed query reaches an error text or a log.
class QDropbox : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError = 0,
        CommunicationError = 1,
        VersionNotSupported = 2,
        UnknownAuthMethod = 3,
        ResponseToUnknownRequest = 4,
        APIError = 5,
        UnknownQueryMethod = 6,
        BadInput = 7,
        BadOAuthRequest = 8,
        WrongHttpMethod = 9,
        MaxRequestsExceeded = 10,
        UserOverQuota = 11,
        TokenExpired = 12,
    };
    Q_ENUM(Error)

    enum SignatureMethod { Plaintext = 0, HMACSHA1 = 1 };

    // apiHost: a host name (reached over https), or a full "http(s)://host:port" address; plain
    // http is accepted only for the loopback interface.
    QDropbox(const QString &key, const QString &secret, int method, const QString &apiHost, QObject *parent = nullptr);
    ~QDropbox() override;

    int error() const { return m_error; }
    QString errorString() const { return m_errorText; }

    void setSignatureMethod(int method) { m_signatureMethod = method; }
    int signatureMethod() const { return m_signatureMethod; }
    void setApiVersion(const QString &version);
    void setApiHost(const QString &host);
    QUrl apiUrl() const { return m_apiUrl; }
    // Host of the page on which the user allows the access (https).
    void setWebHost(const QString &host) { m_webHost = host; }
    // Milliseconds a request may take before it is abandoned.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int timeout() const { return m_timeout; }

    int requestToken(bool wait);
    int requestAccessToken(bool wait);
    QUrl authorizeLink() const;

    QString token() const { return m_token; }
    QString tokenSecret() const { return m_tokenSecret; }
    QString nonce() const { return m_nonce; }
    qint64 timestamp() const { return m_timestamp; }

    static QString makeNonce(int length);
    static constexpr int DefaultTimeout = 30000;
    // Replies longer than this are no token reply of the service.
    static constexpr qint64 MaxReplySize = 65536;

signals:
    void errorOccured(QDropbox::Error errorcode);
    void tokenExpired();
    void fileNotFound();
    void operationFinished(int requestnr);
    void requestTokenFinished(QString token, QString secret);
    void accessTokenFinished(QString token, QString secret);
    void tokenChanged(QString token, QString secret);

public slots:
    void requestFinished(int nr, QNetworkReply *rply);
    void networkReplyFinished(QNetworkReply *rply);

private:
    struct Request {
        int kind = 0;
        QString method;
        QString host;
        int redirectedFrom = 0;
        QUrl url;
        QByteArray body;
        int redirects = 0;
    };

    QString signatureMethodName();
    QString signRequest();
    void parseTokenReply(const QString &text);
    int sendRequest(const QUrl &url, const QString &method, const QByteArray &body, const QString &host, int kind,
                    int redirectedFrom = 0, int redirects = 0);
    void waitForReply();
    void releaseWait(int nr);
    void setError(Error code, const QString &text);
    bool redirectAllowed(const QUrl &from, const QUrl &to) const;
    QString safeErrorText(QNetworkReply *reply) const;
    static bool isLoopback(const QString &host);

    QNetworkAccessManager *m_manager;
    int m_error = NoError;
    QString m_errorText;
    QString m_key;
    QString m_secret;
    QUrl m_apiUrl;
    QString m_webHost;
    QString m_nonce;
    qint64 m_timestamp = 0;
    int m_signatureMethod = Plaintext;
    QString m_version = QStringLiteral("1.0");
    QString m_token;
    QString m_tokenSecret;
    QHash<QNetworkReply *, int> m_replies;
    QMap<int, Request> m_requests;
    QHash<QNetworkReply *, bool> m_timedOut;
    int m_counter = 0;
    int m_timeout = DefaultTimeout;
    QEventLoop *m_loop = nullptr;
};
