/*
 * Fetches an OAuth request token and then an access token over HTTP, one numbered request at a
 * time. requestToken and requestAccessToken build the parameters and hand them to sendRequest,
 * which records the request under its number. The finished reply comes back through
 * networkReplyFinished to requestFinished, which sorts out errors and redirects and lets
 * parseTokenReply store the token pair. Token, nonce and timestamp are shared state: requestToken
 * has to succeed before authorizeLink and requestAccessToken have anything to work with. A waiting
 * call runs a nested event loop that requestFinished ends, so other events are handled meanwhile.
 */
#include "qdropbox.h"

#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

namespace
{
// Request kinds; the kind decides how the reply is handled.
enum Kind {
    // isWaitingKind compares plain numbers, so renumbering a waiting kind here without changing it
    // there would leave the caller stuck in waitForReply.
    KindRequestToken = 2,
    KindRedirected = 4,
    KindAccessToken = 5,
    KindRequestTokenWaiting = 7,
    KindAccessTokenWaiting = 8,
};

bool isWaitingKind(int kind)
{
    return kind == 7 || kind == 8 || kind == 10 || kind == 11 || kind == 15;
}

// Counts the redirects followed for one original request. With 5 of them up to six requests are
// sent, each with its own time-out, so at 30 s each a waiting call can last about 180 s.
constexpr int MaxRedirects = 5;

// Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Encodes the values but not the names, which must therefore be plain already. A signature "abc&"
// goes out as "abc%26", so its "&" does not start another parameter.
QString joinQuery(const QList<QPair<QString, QString>> &items)
{
    QStringList parts;
    for (const auto &item : items)
        parts << item.first + QLatin1Char('=') + encoded(item.second);
    return parts.join(QLatin1Char('&'));
}

// makeNonce is static and has no object to keep a generator in, so all instances share this one.
QRandomGenerator &nonceRandom()
{
    static QRandomGenerator generator;
    return generator;
}
} // namespace

// An unknown method is only recorded here, as nobody can be connected to the signals yet.
// requestToken clears the error, but signatureMethodName then raises it again, this time with the
// signal.
QDropbox::QDropbox(const QString &key, const QString &secret, int method, const QString &apiHost, QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_key(key), m_secret(secret)
{
    m_signatureMethod = method;
    if (method != Plaintext && method != HMACSHA1)
        setError(UnknownAuthMethod, QStringLiteral("Authentication method %1 is unknown").arg(method));
    setApiHost(apiHost);
    setApiVersion(QStringLiteral("1.0"));
    connect(m_manager, &QNetworkAccessManager::finished, this, &QDropbox::networkReplyFinished);
    nonceRandom().seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

QDropbox::~QDropbox() = default;

bool QDropbox::isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void QDropbox::setApiHost(const QString &host)
{
    const QString trimmed = host.trimmed();
    QUrl url;
    // From a full address only scheme, host and port are kept, since the request methods set path
    // and query themselves.
    if (trimmed.contains(QLatin1String("://"))) {
        url = QUrl(trimmed);
        url.setPath(QString());
        url.setQuery(QString());
        url.setFragment(QString());
    } else {
        url.setScheme(QStringLiteral("https"));
        // setAuthority also splits off a port: "localhost:8443" gives host "localhost" and port
        // 8443, reached over https because no scheme was given.
        url.setAuthority(trimmed);
    }
    // Unencrypted only to this computer (a test server); everything else goes over https.
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && isLoopback(url.host())))
        url.setScheme(QStringLiteral("https"));
    m_apiUrl = url;
}

// A refused version leaves the previous one in force. The request paths use its first character
// only, so "1.0" leads to "/1/oauth/...".
void QDropbox::setApiVersion(const QString &version)
{
    if (version != QLatin1String("1.0")) {
        setError(VersionNotSupported, QStringLiteral("Only version 1.0 is supported."));
        emit errorOccured(VersionNotSupported);
        return;
    }
    m_version = version;
}

// Only records the error; emitting errorOccured is left to the caller.
void QDropbox::setError(Error code, const QString &text)
{
    m_error = code;
    m_errorText = text;
}

QString QDropbox::makeNonce(int length)
{
    static const char digits[] = "0123456789ABCDEF";
    QString nonce;
    nonce.reserve(length);
    for (int i = 0; i < length; ++i)
        nonce.append(QLatin1Char(digits[nonceRandom().bounded(16)]));
    return nonce;
}

QString QDropbox::signatureMethodName()
{
    switch (m_signatureMethod) {
    case Plaintext:
        return QStringLiteral("PLAINTEXT");
    case HMACSHA1:
        return QStringLiteral("HMAC-SHA1");
    default:
        setError(UnknownAuthMethod, QStringLiteral("Authentication method %1 is unknown").arg(m_signatureMethod));
        emit errorOccured(UnknownAuthMethod);
        return QString();
    }
}

// The plaintext signature is both secrets joined by "&". Before the first token arrives the token
// secret is empty, so app secret "abc" gives "abc&". With any other method the error set here
// makes the calling request return -1 before anything is sent.
QString QDropbox::signRequest()
{
    if (m_signatureMethod != Plaintext) {
        setError(UnknownAuthMethod, QStringLiteral("Authentication method %1 is unknown").arg(m_signatureMethod));
        emit errorOccured(UnknownAuthMethod);
        return QString();
    }
    return QStringLiteral("%1&%2").arg(m_secret, m_tokenSecret);
}

// Returns the request number, or -1 when nothing was sent. With wait set it returns only after the
// reply was handled, and a failure then shows in error(), not in the returned number.
int QDropbox::requestToken(bool wait)
{
    // Cleared first, so that the check before sending sees only errors raised by this call.
    setError(NoError, QString());
    const QString method = signatureMethodName();
    m_timestamp = QDateTime::currentMSecsSinceEpoch() / 1000;
    m_nonce = makeNonce(128);
    QList<QPair<QString, QString>> items{{QStringLiteral("oauth_consumer_key"), m_key},
                                         {QStringLiteral("oauth_nonce"), m_nonce},
                                         {QStringLiteral("oauth_signature_method"), method},
                                         {QStringLiteral("oauth_timestamp"), QString::number(m_timestamp)},
                                         {QStringLiteral("oauth_version"), m_version}};
    items.append({QStringLiteral("oauth_signature"), signRequest()});
    if (m_error != NoError)
        return -1;
    QUrl url = m_apiUrl;
    url.setPath(QStringLiteral("/%1/oauth/request_token").arg(m_version.left(1)));
    url.setQuery(joinQuery(items), QUrl::StrictMode);
    const int nr = sendRequest(url, QStringLiteral("GET"), QByteArray(), QString(),
                               wait ? KindRequestTokenWaiting : KindRequestToken);
    // Without a request on its way nothing would ever end the loop.
    if (wait && nr > 0)
        waitForReply();
    return nr;
}

// Sends the nonce and timestamp that requestToken stored, along with its token, whose secret goes
// into the signature. On success the access token replaces the request token in the same members.
int QDropbox::requestAccessToken(bool wait)
{
    setError(NoError, QString());
    const QString method = signatureMethodName();
    QList<QPair<QString, QString>> items{{QStringLiteral("oauth_consumer_key"), m_key},
                                         {QStringLiteral("oauth_nonce"), m_nonce},
                                         {QStringLiteral("oauth_signature_method"), method},
                                         {QStringLiteral("oauth_timestamp"), QString::number(m_timestamp)},
                                         {QStringLiteral("oauth_token"), m_token},
                                         {QStringLiteral("oauth_version"), m_version}};
    items.append({QStringLiteral("oauth_signature"), signRequest()});
    if (m_error != NoError)
        return -1;
    QUrl url = m_apiUrl;
    url.setPath(QStringLiteral("/%1/oauth/access_token").arg(m_version.left(1)));
    // Here the parameters travel in the body, not in the address as with requestToken.
    const int nr = sendRequest(url, QStringLiteral("POST"), joinQuery(items).toUtf8(), QString(),
                               wait ? KindAccessTokenWaiting : KindAccessToken);
    if (wait && nr > 0)
        waitForReply();
    return nr;
}

// Only builds the address and sends nothing. It needs setWebHost and a token from requestToken
// first; the scheme follows the same rule as in setApiHost.
QUrl QDropbox::authorizeLink() const
{
    QUrl url;
    if (m_webHost.contains(QLatin1String("://"))) {
        url = QUrl(m_webHost.trimmed());
        if (url.scheme() != QLatin1String("https") &&
            !(url.scheme() == QLatin1String("http") && isLoopback(url.host())))
            url.setScheme(QStringLiteral("https"));
    } else {
        url.setScheme(QStringLiteral("https"));
        url.setAuthority(m_webHost.trimmed());
    }
    url.setPath(QStringLiteral("/%1/oauth/authorize").arg(m_version.left(1)));
    url.setQuery(QStringLiteral("oauth_token=") + encoded(m_token), QUrl::StrictMode);
    return url;
}

// Returns a number from 1 upwards, or -1 for a method other than GET and POST. The host is only
// kept in the record; the request goes where the url points.
int QDropbox::sendRequest(const QUrl &url, const QString &method, const QByteArray &body, const QString &hostGiven,
                          int kind, int redirectedFrom, int redirects)
{
    const QString host = hostGiven.trimmed().isEmpty() ? m_apiUrl.authority() : hostGiven.trimmed();
    QNetworkRequest request(url);
    // Qt must not follow redirects itself, or redirectAllowed and the limit would be bypassed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nullptr;
    if (method == QLatin1String("GET")) {
        reply = m_manager->get(request);
    } else if (method == QLatin1String("POST")) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = m_manager->post(request, body);
    } else {
        setError(UnknownQueryMethod, QStringLiteral("The provided query method is unknown."));
        emit errorOccured(UnknownQueryMethod);
        return -1;
    }
    // Counting before use keeps 0 free, which networkReplyFinished passes on for a reply it does
    // not know.
    const int nr = ++m_counter;
    m_replies.insert(reply, nr);
    Request record;
    record.kind = kind;
    record.method = method;
    record.host = host;
    record.redirectedFrom = redirectedFrom;
    record.url = url;
    record.body = body;
    record.redirects = redirects;
    m_requests.insert(nr, record);

    // A reply larger than any token reply is cut off; a silent server is given up after the time-out.
    QPointer<QNetworkReply> guarded(reply);
    connect(reply, &QNetworkReply::downloadProgress, this, [guarded](qint64 received, qint64) {
        if (guarded && received > MaxReplySize)
            guarded->abort();
    });
    // The timer outlives a reply that finished early; the guarded pointer is then null, or the
    // reply no longer runs, and nothing happens.
    QTimer::singleShot(m_timeout, this, [this, guarded] {
        if (guarded && guarded->isRunning()) {
            // Marked before the abort, because abort itself brings on the finished signal and
            // requestFinished looks for the mark there.
            m_timedOut.insert(guarded.data(), true);
            guarded->abort();
        }
    });
    return nr;
}

void QDropbox::waitForReply()
{
    if (!m_loop)
        m_loop = new QEventLoop(this);
    m_loop->exec();
}

// Has to run before the record is removed: a missing record reads as kind 0, which is not a
// waiting kind, and the loop would go on. quit only tells the loop to end, so the rest of
// requestFinished still runs before the waiting call returns.
void QDropbox::releaseWait(int nr)
{
    if (m_loop && isWaitingKind(m_requests.value(nr).kind))
        m_loop->quit();
}

void QDropbox::networkReplyFinished(QNetworkReply *rply)
{
    requestFinished(m_replies.value(rply, 0), rply);
}

// Scheme, host and port must all match. The default ports are filled in, so an https address with
// an explicit 443 equals one without a port. An invalid target, as from an empty Location header,
// is refused.
bool QDropbox::redirectAllowed(const QUrl &from, const QUrl &to) const
{
    return to.isValid() && to.scheme() == from.scheme() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
           to.port(from.scheme() == QLatin1String("https") ? 443 : 80) ==
               from.port(from.scheme() == QLatin1String("https") ? 443 : 80) &&
           (to.scheme() == QLatin1String("https") || isLoopback(to.host()));
}

// The network layer's error texts name the address with its query, which holds the signature.
QString QDropbox::safeErrorText(QNetworkReply *reply) const
{
    QString text = reply->errorString();
    static const QRegularExpression query(QStringLiteral("\\?\\S*"));
    // Cuts from the "?" up to the next blank and leaves the rest of the message readable.
    text.replace(query, QString());
    // Replacing an empty string would put "***" between all the characters.
    if (!m_secret.isEmpty())
        text.replace(m_secret, QStringLiteral("***"));
    return text;
}

// Each path ends in one of three ways: the request is dropped with an error, it continues as a
// redirect, or it completes with operationFinished. That last signal also follows a reply whose
// token could not be parsed, so a receiver has to check error().
void QDropbox::requestFinished(int nr, QNetworkReply *rply)
{
    rply->deleteLater();
    m_replies.remove(rply);
    const bool timedOut = m_timedOut.take(rply);
    // One byte more than allowed is read, so that 65537 bytes can be told from a reply of exactly
    // 65536.
    const QByteArray data = rply->read(MaxReplySize + 1);
    const int status = rply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // Where the wait and the record of a redirected request belong: the request it came from.
    int origin = nr;
    while (m_requests.value(origin).kind == KindRedirected && m_requests.value(origin).redirectedFrom > 0) {
        const int from = m_requests.value(origin).redirectedFrom;
        m_requests.remove(origin);
        origin = from;
    }
    // Common end of a failed request. It works on the origin, as a redirected request has a kind
    // of its own that would not release the wait.
    auto stop = [this, origin](Error code, const QString &text, bool signal) {
        setError(code, text);
        if (signal)
            emit errorOccured(code);
        releaseWait(origin);
        m_requests.remove(origin);
    };

    if (nr == 0 || !m_requests.contains(origin)) {
        setError(ResponseToUnknownRequest, QStringLiteral("Received a response to an unknown request"));
        emit errorOccured(ResponseToUnknownRequest);
        return;
    }
    // Tested before the status, since an aborted reply may already have received its 200 header.
    if (timedOut) {
        stop(CommunicationError, QStringLiteral("%1 - The Dropbox API did not answer in time.").arg(int(rply->error())),
             true);
        return;
    }
    switch (status) {
    case 400:
        return stop(BadInput, QString(), true);
    case 403:
        return stop(BadOAuthRequest, QString(), true);
    case 405:
        return stop(WrongHttpMethod, QString(), true);
    case 503:
        return stop(MaxRequestsExceeded, QString(), true);
    case 507:
        return stop(UserOverQuota, QString(), true);
    case 401:
        setError(TokenExpired, QString());
        emit tokenExpired();
        releaseWait(origin);
        m_requests.remove(origin);
        return;
    case 404:
        emit fileNotFound();
        return stop(CommunicationError, QStringLiteral("%1 - %2").arg(int(rply->error())).arg(safeErrorText(rply)),
                    true);
    default:
        break;
    }
    if (status >= 300 && status < 400) {
        const Request record = m_requests.value(origin);
        const QByteArray location = rply->rawHeader("Location").trimmed();
        // Location may be relative; it is resolved against the address that answered.
        const QUrl target = location.isEmpty() ? QUrl() : rply->url().resolved(QUrl::fromEncoded(location));
        if (status == 302 && record.redirects < MaxRedirects && redirectAllowed(rply->url(), target)) {
            // The new request carries no body: the parameters of a POST went with the first one.
            sendRequest(target, record.method, QByteArray(), record.host, KindRedirected, origin, record.redirects + 1);
            // The count is kept in the origin's record, which is the one read when the next
            // redirect arrives; without this the limit would never be reached.
            m_requests[origin].redirects = record.redirects + 1;
            return;
        }
        return stop(CommunicationError, QStringLiteral("%1 - Redirect refused").arg(status), true);
    }
    // Without an HTTP answer the status is 0 and ends here too, as does a reply aborted for its
    // size.
    if (rply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        return stop(CommunicationError, QStringLiteral("%1 - %2").arg(int(rply->error())).arg(safeErrorText(rply)),
                    true);
    }
    if (data.size() > MaxReplySize)
        return stop(APIError, QStringLiteral("The Dropbox API did not respond as expected."), true);

    const int kind = m_requests.value(origin).kind;
    const QString text = QString::fromUtf8(data);
    switch (kind) {
    case KindRequestToken:
    case KindRequestTokenWaiting:
        setError(NoError, QString());
        parseTokenReply(text);
        if (m_error == NoError)
            emit requestTokenFinished(m_token, m_tokenSecret);
        break;
    case KindAccessToken:
    case KindAccessTokenWaiting:
        setError(NoError, QString());
        parseTokenReply(text);
        if (m_error == NoError)
            emit accessTokenFinished(m_token, m_tokenSecret);
        break;
    default:
        if (kind < 1 || kind > 15) {
            setError(ResponseToUnknownRequest, QStringLiteral("Received a response to an unknown request"));
            emit errorOccured(ResponseToUnknownRequest);
        }
        break;
    }
    releaseWait(origin);
    m_requests.remove(origin);
    emit operationFinished(origin);
}

// Expects the secret first and the token second: "oauth_token_secret=s&oauth_token=t" stores s and
// t, and further parts are ignored. Any other order is an APIError, and the previous token pair
// then stays as it was.
void QDropbox::parseTokenReply(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('&'));
    auto valueOf = [](const QString &part) { return part.section(QLatin1Char('='), 1, 1); };
    // A reply without a token would send the user to an authorisation page for nothing.
    if (parts.size() >= 2 && parts.at(0).startsWith(QLatin1String("oauth_token_secret")) &&
        parts.at(1).startsWith(QLatin1String("oauth_token")) && !valueOf(parts.at(1)).isEmpty()) {
        m_tokenSecret = valueOf(parts.at(0));
        m_token = valueOf(parts.at(1));
        emit tokenChanged(m_token, m_tokenSecret);
        return;
    }
    setError(APIError, QStringLiteral("The Dropbox API did not respond as expected."));
    emit errorOccured(APIError);
}
