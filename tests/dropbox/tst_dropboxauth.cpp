/*
 * Runs HNXDropboxAuthorization with a real QDropbox client against loopback servers and checks
 * both what was sent and how the attempt ended. Each test queues the server's replies and the
 * prompt's answer first, then calls authorize(), which returns its result code directly. After
 * that the test reads back the recorded requests, the pages opened in the browser and the client's
 * error. A message handler collects log output for the whole run, and the list is emptied before
 * each test and data row, so a log check covers just its own attempt.
 */
#include "dropboxtestutil.h"
#include "hnxdropboxauthorization.h"
#include "hnxtest.h"
#include "qdropbox.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace dropboxtest;

namespace
{
const QString Key = QStringLiteral("k3y7app9key0abc");
const QString Secret = QStringLiteral("s3cr3tappsecret");
// The token's secret comes first and the token second; the "swapped" row sends the reverse order
// and expects it to be refused.
const QByteArray TokenReply = "oauth_token_secret=reqsecret&oauth_token=reqtoken";
const QByteArray AccessReply = "oauth_token_secret=accsecret&oauth_token=acctoken&uid=42";

QStringList &logLines()
{
    // Created on first use, so the message handler can call this at any time without depending on
    // the order of static initialisation.
    static QStringList lines;
    return lines;
}

void recordLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Messages of every type are kept and none is passed on, so nothing is printed through Qt's
    // logging while this handler is installed.
    logLines() << message;
}

// name=value pairs of a query or form body, in order.
QList<QPair<QString, QString>> items(const QByteArray &text)
{
    QList<QPair<QString, QString>> result;
    // Splits at the first '=' and leaves percent-encoding alone, so
    // "oauth_signature=s3cr3tappsecret%26" keeps its "%26" and the tests compare the text as it
    // was sent.
    for (const QByteArray &part : text.split('&'))
        result << qMakePair(QString::fromLatin1(part.left(part.indexOf('='))),
                            QString::fromLatin1(part.mid(part.indexOf('=') + 1)));
    return result;
}

// Keeps the order, so comparing the result with a list also checks the sequence of the items.
QStringList names(const QList<QPair<QString, QString>> &list)
{
    QStringList n;
    for (const auto &p : list)
        n << p.first;
    return n;
}
} // namespace

// The one-time authorisation against a web server on this computer: the two token requests exactly
// as they go out, and how replies, errors, redirects and silence end the authorisation.
class TestDropboxAuth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Debug lines are switched on so that the search for the key and the secret in failures()
        // covers them too.
        QLoggingCategory::setFilterRules(QStringLiteral("merkfolio.*.debug=true"));
        qInstallMessageHandler(recordLog);
    }

    // Gives Qt its default handler back once the last test is done.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // Qt Test calls this before every data row as well, so lines of one scenario are not blamed on
    // the next.
    void init() { logLines().clear(); }

    // The request-token query and the access-token form carry their items in the fixed order, the
    // PLAINTEXT signature percent-encoded, the same nonce and time stamp, and the user confirms
    // between them on the page the browser was sent to.
    void exactRequests()
    {
        HttpServer server;
        // Replies are used up in this order: the first answers the request for a token, the second
        // the exchange for access.
        server.addReply(200, TokenReply);
        server.addReply(200, AccessReply);
        RecordingDesktop desktop;
        ScriptedPrompt prompt;
        // Button 0 confirms; the "cancel" row of failures() answers 1 instead.
        prompt.answer(QStringLiteral("Dropbox Autorisierung"), 0);
        QDropbox client(Key, Secret, QDropbox::Plaintext, server.base());
        // The page for the user lies on a host of its own, apart from the API address, which here
        // is the loopback server.
        client.setWebHost(QStringLiteral("www.dropbox.test"));
        HNXDropboxAuthorization authorization;
        QCOMPARE(authorization.authorize(&client, QDropbox::Plaintext, nullptr), 0);
        // After success the client holds the access pair from the second reply; the request pair
        // has been replaced.
        QCOMPARE(client.token(), QStringLiteral("acctoken"));
        QCOMPARE(client.tokenSecret(), QStringLiteral("accsecret"));

        QCOMPARE(server.requests().size(), 2);
        const HttpServer::Request first = server.requests().at(0);
        QCOMPARE(first.method, QByteArray("GET"));
        QVERIFY(first.target.startsWith("/1/oauth/request_token?"));
        const auto query = items(first.target.mid(first.target.indexOf('?') + 1));
        // The names are in alphabetical order except for the signature, which comes last. The
        // second request adds oauth_token in its alphabetical place.
        QCOMPARE(names(query), (QStringList{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                            "oauth_timestamp", "oauth_version", "oauth_signature"}));
        QCOMPARE(query.at(0).second, Key);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{128}$")).match(query.at(1).second).hasMatch());
        QCOMPARE(query.at(2).second, QStringLiteral("PLAINTEXT"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // A minute of tolerance allows for a slow machine between sending and checking.
        QVERIFY(qAbs(query.at(3).second.toLongLong() - now) < 60);
        QCOMPARE(query.at(4).second, QStringLiteral("1.0"));
        // A PLAINTEXT signature is the app secret, '&' and the token secret. No token exists yet,
        // so it ends with the encoded '&'.
        QCOMPARE(query.at(5).second, Secret + QStringLiteral("%26"));

        const HttpServer::Request second = server.requests().at(1);
        QCOMPARE(second.method, QByteArray("POST"));
        QCOMPARE(second.target, QByteArray("/1/oauth/access_token"));
        QCOMPARE(second.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const auto form = items(second.body);
        QCOMPARE(names(form), (QStringList{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                           "oauth_timestamp", "oauth_token", "oauth_version", "oauth_signature"}));
        // The nonce and, below, the time stamp must equal those of the first request; a client
        // that made new ones for the second would fail here.
        QCOMPARE(form.at(1).second, query.at(1).second);
        QCOMPARE(form.at(3).second, query.at(3).second);
        QCOMPARE(form.at(4).second, QStringLiteral("reqtoken"));
        // Now the secret from the first reply follows the '&': s3cr3tappsecret%26reqsecret.
        QCOMPARE(form.at(6).second, Secret + QStringLiteral("%26reqsecret"));

        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url.toString(),
                 QStringLiteral("https://www.dropbox.test/1/oauth/authorize?oauth_token=reqtoken"));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.messages().first().text.startsWith(
            QStringLiteral("Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.")));
    }

    void nonce()
    {
        QDropbox client(Key, Secret, 0, QStringLiteral("api.dropbox.test"));
        // The argument is the number of hex digits, not of bytes. Two calls must also differ, or a
        // constant would pass the pattern.
        const QString a = QDropbox::makeNonce(128), b = QDropbox::makeNonce(128);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{128}$")).match(a).hasMatch());
        QVERIFY(a != b);
        // A host given without a scheme gets https.
        QCOMPARE(client.apiUrl().toString(), QStringLiteral("https://api.dropbox.test"));
        // unencrypted only to this computer
        QDropbox outside(Key, Secret, 0, QStringLiteral("http://api.dropbox.test:8080"));
        // An explicit http is raised to https for a foreign host, whereas the loopback address
        // from HttpServer::base() keeps http in the other tests.
        QCOMPARE(outside.apiUrl().scheme(), QStringLiteral("https"));
    }

    // The result is what authorize() returns: 0 for success, 1 for a cancel, 2 when no request
    // token was obtained, 3 and 4 for a 401 and a 503 on the access token. The error is the
    // client's own code, which stays 0 on a cancel. The last column counts requests at the main
    // server, so the followed redirect gives 3: the first request, its repeat at the new path and
    // the access token.
    void failures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("requests");
        QTest::newRow("token reply in the wrong order") << "swapped" << 2 << 5 << 1;
        QTest::newRow("token reply without a token") << "notoken" << 2 << 5 << 1;
        QTest::newRow("404 on the request token") << "404" << 2 << 1 << 1;
        QTest::newRow("302 to another host") << "foreign" << 2 << 1 << 1;
        QTest::newRow("no reply") << "silent" << 2 << 1 << 1;
        QTest::newRow("user cancels") << "cancel" << 1 << 0 << 1;
        QTest::newRow("401 on the access token") << "401" << 3 << 12 << 2;
        QTest::newRow("503 on the access token") << "503" << 4 << 10 << 2;
        QTest::newRow("302 on the same host, followed") << "same" << 0 << 0 << 3;
    }

    // How a reply ends the authorisation; no error text or log line carries the key or the secret.
    void failures()
    {
        QFETCH(QString, scenario);
        QFETCH(int, result);
        QFETCH(int, error);
        QFETCH(int, requests);
        HttpServer server, foreign;
        foreign.addReply(200, TokenReply);
        if (scenario == QLatin1String("swapped"))
            server.addReply(200, "oauth_token=reqtoken&oauth_token_secret=reqsecret");
        else if (scenario == QLatin1String("notoken"))
            server.addReply(200, "oauth_token_secret=reqsecret&oauth_token=");
        else if (scenario == QLatin1String("404"))
            server.addReply(404, "not here");
        else if (scenario == QLatin1String("foreign"))
            server.addReply(302, QByteArray(),
                            {{"Location", QStringLiteral("http://localhost:%1/1/oauth/request_token?oauth_signature=x")
                                              .arg(foreign.port())
                                              .toLatin1()}});
        else if (scenario == QLatin1String("silent"))
            server.addReply(HttpServer::Reply{200, "OK", {}, {}, true});
        else if (scenario == QLatin1String("same")) {
            // A Location without a host stays on the same server, and this is the redirect the
            // client is expected to follow.
            server.addReply(302, QByteArray(), {{"Location", "/1/oauth/request_token_moved"}});
            server.addReply(200, TokenReply);
        } else
            server.addReply(200, TokenReply);
        // The reply to the access-token request. In rows that end earlier it stays in the queue
        // unused, and the request count shows that it was not fetched.
        if (scenario == QLatin1String("401"))
            server.addReply(401, "no");
        else if (scenario == QLatin1String("503"))
            server.addReply(503, "busy");
        else
            server.addReply(200, AccessReply);

        RecordingDesktop desktop;
        ScriptedPrompt prompt;
        // After a failed request for a token nothing is asked.
        if (result != 2)
            prompt.answer(QStringLiteral("Dropbox Autorisierung"), scenario == QLatin1String("cancel") ? 1 : 0);
        QDropbox client(Key, Secret, QDropbox::Plaintext, server.base());
        client.setWebHost(QStringLiteral("www.dropbox.test"));
        // Keeps the "silent" row short, since only the timeout can end it.
        client.setTimeout(500);
        // Must be connected before authorize() runs, as the signals come during that call.
        QSignalSpy finished(&client, &QDropbox::operationFinished);
        QElapsedTimer clock;
        clock.start();
        HNXDropboxAuthorization authorization;
        QCOMPARE(authorization.authorize(&client, QDropbox::Plaintext, nullptr), result);
        QCOMPARE(client.error(), error);
        QCOMPARE(server.requests().size(), requests);
        QVERIFY(foreign.requests().isEmpty());
        // Far above the 500 ms timeout, so a slow machine passes but an attempt that hangs much
        // longer is noticed.
        QVERIFY(clock.elapsed() < 10000);
        // A cancelled attempt counts one page as well, because the browser has been called by the
        // time the user declines.
        QCOMPARE(desktop.requests.size(), result == 2 ? 0 : 1); // no browser after a request-token failure
        if (scenario == QLatin1String("same")) {
            // Index 0 is the request that got the 302; index 1 is the one repeated at the new
            // path.
            QCOMPARE(server.requests().at(1).target, QByteArray("/1/oauth/request_token_moved"));
            QCOMPARE(finished.first().first().toInt(), 1); // under the number of the first request
        }
        // Checks the error text together with every log line since init(), in the successful and
        // the cancelled rows too.
        for (const QString &text : QStringList{client.errorString()} + logLines()) {
            QVERIFY2(!text.contains(Secret), qPrintable(text));
            QVERIFY2(!text.contains(Key), qPrintable(text));
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
HNX_TEST_MAIN(TestDropboxAuth)
#include "tst_dropboxauth.moc"
