#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A file to attach: where it lies and the name the recipient sees.
struct HNXMailAttachment {
    QString path;
    QString displayName;
};

struct HNXMailMessage {
    QString subject;
    QString body;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QList<HNXMailAttachment> attachments;
};

// Hands a prepared mail to the desktop's mail program, which shows it for editing and sending.
// This stands where the Windows program used the Simple MAPI interface: the mail goes to
// xdg-email with an argument list (never through a shell). Each attachment is first copied under
// its display name into a private folder that stays until the program ends, so that the mail
// program can still read it when the user sends the mail.
class HNXMailLauncher
{
    Q_DECLARE_TR_FUNCTIONS(HNXMailLauncher)

public:
    enum Result {
        Sent = 0,         // the mail program took the mail
        Failed,           // the launcher ran but could not hand the mail on
        LauncherMissing,  // no xdg-email to run
        AttachmentFailed, // an attachment could not be copied for the mail program
    };

    static Result send(const HNXMailMessage &message);
    // Tells the user why a mail did not reach the mail program (nothing for Sent); true for Sent.
    static bool report(QWidget *parent, Result result);

    // The launcher to run: a name looked up on PATH or a path. Empty restores "xdg-email".
    static void setProgram(const QString &program);
    static QString program();
    // Whether xdg-email takes the address as a recipient (it refuses the whole mail otherwise).
    static bool isPassableAddress(const QString &address);
    // A display name reduced to a plain file name.
    static QString plainFileName(const QString &displayName);
    // The arguments of the launcher for a message whose attachments lie at attachmentPaths.
    static QStringList arguments(const HNXMailMessage &message, const QStringList &attachmentPaths);
};
