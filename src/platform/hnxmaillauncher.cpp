#include "hnxmaillauncher.h"

#include "hnxprompt.h"
#include "hnxtempfolder.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>

#include <memory>

namespace
{
const char *const DefaultProgram = "xdg-email";
// How long the launcher may take to hand the mail on. Some mail programs keep the launcher
// running while their window is open; after this time the mail counts as handed on.
const int LauncherWaitMs = 15000;

QString &programOverride()
{
    static QString program;
    return program;
}

// One private folder per program run for the attachment copies.
QTemporaryDir *attachmentRoot()
{
    static std::unique_ptr<QTemporaryDir> root;
    if (!root)
        root = std::make_unique<QTemporaryDir>(HNXTempFolder::nameTemplate(QStringLiteral("mail")));
    return root->isValid() ? root.get() : nullptr;
}

QString resolvedProgram()
{
    const QString program = HNXMailLauncher::program();
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// Copies the attachments into a folder of their own (two mails may carry files of the same name);
// empty when one could not be copied.
QStringList copyAttachments(const QList<HNXMailAttachment> &attachments)
{
    if (attachments.isEmpty())
        return {};
    QTemporaryDir *root = attachmentRoot();
    if (!root)
        return {};
    QTemporaryDir folder(root->filePath(QStringLiteral("mail-XXXXXX")));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    QStringList paths;
    QStringList used;
    for (const HNXMailAttachment &a : attachments) {
        QString name =
            HNXMailLauncher::plainFileName(a.displayName.isEmpty() ? QFileInfo(a.path).fileName() : a.displayName);
        // Two attachments of the same name would overwrite each other.
        for (int n = 2; used.contains(name, Qt::CaseInsensitive); ++n)
            name = QStringLiteral("%1 (%2)").arg(QFileInfo(name).completeBaseName()).arg(n) +
                   (QFileInfo(name).suffix().isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(name).suffix());
        used << name;
        const QString target = QDir(folder.path()).filePath(name);
        if (!QFile::copy(a.path, target))
            return {};
        paths << target;
    }
    return paths;
}
} // namespace

void HNXMailLauncher::setProgram(const QString &program)
{
    programOverride() = program;
}

QString HNXMailLauncher::program()
{
    return programOverride().isEmpty() ? QString::fromLatin1(DefaultProgram) : programOverride();
}

bool HNXMailLauncher::isPassableAddress(const QString &address)
{
    return address.contains(QLatin1Char('@')) && !address.startsWith(QLatin1Char('-')) &&
           !address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

QString HNXMailLauncher::plainFileName(const QString &displayName)
{
    QString name = displayName;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Anhang");
    return name;
}

QStringList HNXMailLauncher::arguments(const HNXMailMessage &message, const QStringList &attachmentPaths)
{
    QStringList args;
    // The arguments reach the launcher in the locale's encoding; it needs to know when that is UTF-8.
    if (QTextCodec::codecForLocale()->mibEnum() == 106)
        args << QStringLiteral("--utf8");
    // The launcher refuses empty option values.
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const QString &a : message.cc)
        if (isPassableAddress(a))
            args << QStringLiteral("--cc") << a;
    for (const QString &a : message.bcc)
        if (isPassableAddress(a))
            args << QStringLiteral("--bcc") << a;
    for (const QString &path : attachmentPaths)
        args << QStringLiteral("--attach") << path;
    for (const QString &a : message.to)
        if (isPassableAddress(a))
            args << a;
    return args;
}

HNXMailLauncher::Result HNXMailLauncher::send(const HNXMailMessage &message)
{
    const QString launcher = resolvedProgram();
    if (launcher.isEmpty())
        return LauncherMissing;
    const QStringList attachments = copyAttachments(message.attachments);
    if (attachments.size() != message.attachments.size())
        return AttachmentFailed;

    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(launcher, arguments(message, attachments));
    if (!process->waitForStarted()) {
        delete process;
        return LauncherMissing;
    }
    // Wait with the windows still painted, but without taking the user's input meanwhile.
    QEventLoop loop;
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(LauncherWaitMs, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // The mail program still shows the mail; it must not be closed with this object.
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                         &QObject::deleteLater);
        return Sent;
    }
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return ok ? Sent : Failed;
}

bool HNXMailLauncher::report(QWidget *parent, Result result)
{
    switch (result) {
    case Sent:
        return true;
    case LauncherMissing:
        HNXPrompt::critical(parent, tr("Fehler"),
                            tr("Das Programm \"%1\" zum Öffnen des E-Mail-Programms wurde nicht gefunden. Bitte "
                               "installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht "
                               "möglich ist!")
                                .arg(program()));
        break;
    case AttachmentFailed:
        HNXPrompt::critical(parent, tr("Fehler"),
                            tr("Der Anhang der E-Mail konnte nicht bereitgestellt werden. Die E-Mail wurde nicht "
                               "versendet."));
        break;
    case Failed:
        HNXPrompt::critical(parent, tr("Fehler"),
                            tr("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm "
                               "aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!"));
        break;
    }
    return false;
}
