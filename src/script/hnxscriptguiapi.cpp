/*
 * Puts a script's dialogs before the user and opens files and addresses for it. Both file pickers
 * hand their result to chosen(), which enters the path in the run's HNXScriptIoAPI, so that io
 * accepts it even outside the run's folders. Pickers, message boxes and the direct showing of a
 * local file hold a HNXScriptWatch::UserWait while they run.
 */
#include "hnxscriptguiapi.h"

#include "hnxdesktop.h"
#include "hnxfiledialogs.h"
#include "hnxprompt.h"
#include "hnxscriptioapi.h"
#include "hnxscriptwatch.h"
#include "hnxshowfile.h"

#include <QUrl>

QString HNXScriptGuiAPI::chosen(const QString &path)
{
    // An empty path needs no test here, since allowFile() drops it.
    if (m_io)
        m_io->allowFile(path);
    return path;
}

QString HNXScriptGuiAPI::getOpenFileName(const QString &filter)
{
    return getOpenFileName2(filter, QString());
}

QString HNXScriptGuiAPI::getOpenFileName2(const QString &filter, const QString &filename)
{
    // Named, so that it lasts until the return expression is evaluated; an unnamed temporary would
    // end before the dialog opens.
    const HNXScriptWatch::UserWait wait;
    return chosen(getOpenFileNameRemembered(nullptr, tr("Datei öffnen"), filename, filter, nullptr, {}, 0));
}

QString HNXScriptGuiAPI::getSaveFileName(const QString &filter)
{
    return getSaveFileName2(filter, QString());
}

QString HNXScriptGuiAPI::getSaveFileName2(const QString &filter, const QString &filename)
{
    const HNXScriptWatch::UserWait wait;
    return chosen(getSaveFileNameRemembered(nullptr, tr("Datei speichern"), filename, filter, nullptr, {}, 0));
}

int HNXScriptGuiAPI::critical(const QString &title, const QString &text, int buttons)
{
    const HNXScriptWatch::UserWait wait;
    return HNXPrompt::critical(nullptr, title, text, QMessageBox::StandardButtons(buttons));
}

int HNXScriptGuiAPI::information(const QString &title, const QString &text, int buttons)
{
    const HNXScriptWatch::UserWait wait;
    return HNXPrompt::information(nullptr, title, text, QMessageBox::StandardButtons(buttons));
}

int HNXScriptGuiAPI::question(const QString &title, const QString &text, int buttons)
{
    const HNXScriptWatch::UserWait wait;
    return HNXPrompt::question(nullptr, title, text, QMessageBox::StandardButtons(buttons));
}

int HNXScriptGuiAPI::warning(const QString &title, const QString &text, int buttons)
{
    const HNXScriptWatch::UserWait wait;
    return HNXPrompt::warning(nullptr, title, text, QMessageBox::StandardButtons(buttons));
}

void HNXScriptGuiAPI::shellExec(const QString &file)
{
    const QUrl url = QUrl::fromUserInput(file);
    if (url.isLocalFile()) {
        HNXScriptFileService *service = HNXScriptIoAPI::fileService();
        // A request the service took must not open the file here as well: it is shown once the
        // run's files have their names.
        if (service && service->showLater(url.toLocalFile()))
            return;
        const HNXScriptWatch::UserWait wait;
        HNXShowFile::open(url.toLocalFile());
    } else
        HNXDesktop::openUrl(url);
}
