/*
 * Passes each question and each page to a replaceable handler or, when none is set, to the real
 * dialogs and the desktop. The handlers are shared by the whole program and stay in force until
 * they are set again.
 */
#include "freshcheckprompt.h"

#include "freshcheckdialog.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace
{
FreshCheckPrompt::Handler &handler()
{
    static FreshCheckPrompt::Handler h;
    return h;
}

FreshCheckPrompt::UrlHandler &urlHandler()
{
    static FreshCheckPrompt::UrlHandler h;
    return h;
}
} // namespace

FreshCheckPrompt::Answer FreshCheckPrompt::ask(const Request &request)
{
    if (handler())
        return handler()(request);
    Answer answer;
    if (request.kind == Warning) {
        QMessageBox::warning(nullptr, QString(), request.text);
        // There is nothing to choose here, so the answer is Accepted however the box was closed.
        answer.button = Accepted;
        return answer;
    }
    if (request.kind == Information) {
        QMessageBox::information(nullptr, QStringLiteral("Velquist Update"), request.text);
        answer.button = Accepted;
        return answer;
    }
    FreshCheckDialog dialog(request);
    return dialog.run();
}

bool FreshCheckPrompt::openUrl(const QUrl &url)
{
    if (urlHandler())
        return urlHandler()(url);
    return QDesktopServices::openUrl(url);
}

// An empty handler brings the real dialogs back.
void FreshCheckPrompt::setHandler(Handler h)
{
    handler() = std::move(h);
}

void FreshCheckPrompt::setUrlHandler(UrlHandler h)
{
    urlHandler() = std::move(h);
}
