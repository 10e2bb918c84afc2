#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What the program asks of the desktop: open a file or web page with its default program,
// show a file in the file manager, start another program, write an e-mail. Tests replace the
// handler and record the requests.
struct HNXDesktopRequest {
    enum Kind { OpenUrl, ShowInFolder, StartDetached, Mail };
    Kind kind = OpenUrl;
    QUrl url;                 // OpenUrl
    QString path;             // ShowInFolder: the file; StartDetached: the program
    QStringList arguments;    // StartDetached
    QString subject;          // Mail
    QString body;             // Mail
    QStringList recipients;   // Mail
    QStringList attachments;  // Mail
};

class HNXDesktop
{
public:
    using Handler = std::function<bool(const HNXDesktopRequest &)>;

    static bool openUrl(const QUrl &url);
    static bool openFile(const QString &path);
    static bool showInFolder(const QString &filePath);
    static bool startDetached(const QString &program, const QStringList &arguments);
    static bool sendMail(const QString &subject, const QString &body, const QStringList &recipients,
                         const QStringList &attachments);

    static void setHandler(Handler handler);

private:
    static bool perform(const HNXDesktopRequest &request);
    static bool run(const HNXDesktopRequest &request);
    static bool openLocalFile(const QString &path);
};
