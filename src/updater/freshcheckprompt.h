#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The update checker's dialogs and the opening of the update page go through here, so that a
// test can answer a dialog and record what it showed instead of blocking on a modal window.
class FreshCheckPrompt
{
public:
    // The three result dialogs; Warning is the box shown when the update page cannot be opened,
    // Information the plain notice that no update server is configured.
    enum Kind { Updates = 101, CheckFailed = 102, UpToDate = 103, Warning = 0, Information = 1 };
    // Accepted: "&Update..." or "OK"; Cancelled: "&Cancel"; Closed: the window was closed.
    enum Button { Closed, Accepted, Cancelled };

    struct Request {
        Kind kind = UpToDate;
        QString heading;      // CheckFailed, UpToDate: the line above; Updates: unused
        QString text;         // Updates: the update lines; CheckFailed: the error lines; Warning, Information: the text
        QString checkBoxText; // "do not show again"
        bool checkBoxVisible = false;
    };
    struct Answer {
        Button button = Closed;
        bool checked = false;
    };

    using Handler = std::function<Answer(const Request &)>;
    using UrlHandler = std::function<bool(const QUrl &)>;

    static Answer ask(const Request &request);
    static bool openUrl(const QUrl &url);

    // Replace the real dialogs or the desktop (tests); an empty function restores them.
    static void setHandler(Handler handler);
    static void setUrlHandler(UrlHandler handler);
};
