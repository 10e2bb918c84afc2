#include "hnxdesktop.h"

#include "hnxmaillauncher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace {
HNXDesktop::Handler &handler()
{
    static HNXDesktop::Handler h;
    return h;
}
} // namespace

void HNXDesktop::setHandler(Handler h) { handler() = std::move(h); }

bool HNXDesktop::perform(const HNXDesktopRequest &request)
{
    if (handler())
        return handler()(request);
    return run(request);
}

bool HNXDesktop::openUrl(const QUrl &url)
{
    HNXDesktopRequest r;
    r.kind = HNXDesktopRequest::OpenUrl;
    r.url = url;
    return perform(r);
}

bool HNXDesktop::openFile(const QString &path) { return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())); }

bool HNXDesktop::showInFolder(const QString &filePath)
{
    HNXDesktopRequest r;
    r.kind = HNXDesktopRequest::ShowInFolder;
    r.path = QFileInfo(filePath).absoluteFilePath();
    return perform(r);
}

bool HNXDesktop::startDetached(const QString &program, const QStringList &arguments)
{
    HNXDesktopRequest r;
    r.kind = HNXDesktopRequest::StartDetached;
    r.path = program;
    r.arguments = arguments;
    return perform(r);
}

bool HNXDesktop::sendMail(const QString &subject, const QString &body, const QStringList &recipients,
                          const QStringList &attachments)
{
    HNXDesktopRequest r;
    r.kind = HNXDesktopRequest::Mail;
    r.subject = subject;
    r.body = body;
    r.recipients = recipients;
    r.attachments = attachments;
    return perform(r);
}

bool HNXDesktop::run(const HNXDesktopRequest &r)
{
    switch (r.kind) {
    case HNXDesktopRequest::OpenUrl:
        return QDesktopServices::openUrl(r.url);
    case HNXDesktopRequest::ShowInFolder: {
        // The freedesktop file-manager interface selects the file; without it, open its folder.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(r.path).toString()} << QString();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(r.path).absolutePath()));
    }
    case HNXDesktopRequest::StartDetached:
        return QProcess::startDetached(r.path, r.arguments);
    case HNXDesktopRequest::Mail: {
        HNXMailMessage message;
        message.subject = r.subject;
        message.body = r.body;
        message.to = r.recipients;
        for (const QString &a : r.attachments)
            message.attachments << HNXMailAttachment{a, QFileInfo(a).fileName()};
        return HNXMailLauncher::send(message) == HNXMailLauncher::Sent;
    }
    }
    return false;
}
