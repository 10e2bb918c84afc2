#include "hnxdesktop.h"

#include "hnxmaillauncher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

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

bool HNXDesktop::openLocalFile(const QString &path)
{
    // Qt only starts xdg-open and calls that success, also when it finds no program for the file.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // Handed on to the desktop, or refused for want of a program, xdg-open ends at once; where it
    // runs the program itself it lasts as long as that program, and the file is open.
    if (process->waitForFinished(3000)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    return true;
}

bool HNXDesktop::run(const HNXDesktopRequest &r)
{
    switch (r.kind) {
    case HNXDesktopRequest::OpenUrl:
        return r.url.isLocalFile() ? openLocalFile(r.url.toLocalFile()) : QDesktopServices::openUrl(r.url);
    case HNXDesktopRequest::ShowInFolder: {
        // The freedesktop file-manager interface selects the file; without it, open its folder.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(r.path).toString()} << QString();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        // Through xdg-open's answer, so that a desktop without a file manager is not taken for success.
        return openLocalFile(QFileInfo(r.path).absolutePath());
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
