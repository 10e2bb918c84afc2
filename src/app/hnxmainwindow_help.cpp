/*
 * Covers the help window, the update check and the about box. Help requests end in openHelp, which
 * keeps a single window and replaces it when the help collection changes. The update check runs in
 * two halves: on_actionUpdateTest_triggered looks for the local files, picks a page address and
 * sends a request, and networkReplyFinished later judges the answer and starts the external
 * checker only if the page passes its tests. The about box shows a version worked out from the
 * compile date.
 */
#include "hnxmainwindow.h"

#include "hnxdesktop.h"
#include "hnxhelpwindow.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "winregkey.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace
{
const char *const UpdateCheckerProgram = "freshcheck";
// The probe's page is small; a larger reply or a slow one is not the maker's page.
const int ProbeTimeout = 15000;
const qint64 MaxProbeSize = 256 * 1024;
// Name of the property that carries the size verdict from the download handler to
// networkReplyFinished.
const char *const ProbeTooLarge = "hnxProbeTooLarge";
} // namespace

// --- help ---------------------------------------------------------------------------------------

QString HNXMainWindow::helpTopicForButton(int button)
{
    // The position in this list is the button number less one: button 5 gives topics[4],
    // "/Ausfhrung.htm". A new topic also needs the upper bound of 8 raised. Numbers outside the
    // range give an empty string, which is what the plain help command passes too.
    static const char *const topics[] = {"/Tagesdaten.htm", "/Anwesende.htm", "/Astand.htm",        "/Aktionen.htm",
                                         "/Ausfhrung.htm",  "/Baustoffe.htm", "/Planlieferung.htm", "/Maschinen.htm"};
    if (button < 1 || button > 8)
        return QString();
    return QString::fromLatin1(topics[button - 1]);
}

void HNXMainWindow::openHelp(const QString &topic)
{
    const QString collection = HNXHelpWindow::collectionFileFor(QLocale());
    // The collection follows the current locale, so a window built for another language is dropped
    // and rebuilt; deleting a null pointer on the first call does nothing.
    if (!helpWindow || helpWindow->collectionFile() != collection) {
        delete helpWindow;
        helpWindow = new HNXHelpWindow(collection, this);
    }
    if (!helpWindow->isValid()) {
        HNXPrompt::warning(
            this, tr("Hilfe"),
            tr("Die Hilfe-Datei %1 fehlt oder ist beschädigt.").arg(QDir::toNativeSeparators(collection)));
        return;
    }
    helpWindow->showTopic(topic);
    // Only a hidden window is placed, so help that is already open stays where the user moved it.
    if (!helpWindow->isVisible())
        placeOnScreen(helpWindow);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    // Asked for from a dialog, the help comes up once that dialog has gone and the main window
    // has taken the focus back: it stays in front.
    QTimer::singleShot(0, helpWindow, [help = helpWindow] {
        // The help window is also the timer's context object: if it is deleted before the event
        // loop gets here, the call is dropped and the copied pointer is not used.
        help->raise();
        help->activateWindow();
    });
}

void HNXMainWindow::placeOnScreen(QWidget *window) const
{
    const QRect area = screenArea();
    if (area.isEmpty())
        return;
    // The window manager's title bar and borders as this window has them.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    // resize() counts without the frame and move() with it, so the frame is taken off the limit
    // here and added back for the position.
    const QSize size = window->size().boundedTo(area.size() - frame);
    const QSize outer = size + frame;
    const QPoint centre = isVisible() ? frameGeometry().center() : area.center();
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919 with an outer
    // width of 800, a centre at 1700 asks for x = 1300 and is held at 1120, so the right border
    // stays visible.
    const int x = qBound(area.left(), centre.x() - outer.width() / 2, area.right() + 1 - outer.width());
    const int y = qBound(area.top(), centre.y() - outer.height() / 2, area.bottom() + 1 - outer.height());
    window->resize(size);
    window->move(x, y);
}

void HNXMainWindow::on_actionHelpShowHelp_triggered()
{
    openHelp(QString());
}

void HNXMainWindow::on_widgetEntry_doOpenHelp(int tab)
{
    openHelp(helpTopicForButton(tab));
}

// --- update check -------------------------------------------------------------------------------

bool HNXMainWindow::isUpdatePage(const QByteArray &content)
{
    // A captive portal or a parked domain also answers 200; the maker's page names the program.
    return content.contains("Merkfolio");
}

void HNXMainWindow::on_actionUpdateTest_triggered()
{
    const QDir program(HNXPaths::programDir());
    const QString folder = QDir::toNativeSeparators(program.absolutePath());
    const struct {
        const char *file;
        QString text;
    } needed[] = {
        {UpdateCheckerProgram, tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei "
                                  "'freshcheck.exe' im Ordner\n%1\nnicht vorhanden ist.")},
        {"config.txt", tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei 'config.txt' im "
                          "Ordner\n%1\nnicht vorhanden ist.")},
        {"versions.txt", tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei 'versions.txt' im "
                            "Ordner\n%1\nnicht vorhanden ist.")},
    };
    // The first missing file ends the check before anything is sent.
    for (const auto &n : needed)
        if (!program.exists(QLatin1String(n.file))) {
            HNXPrompt::critical(this, tr("Update Test"), n.text.arg(folder));
            return;
        }

    // The page follows the language stored in the program's own settings branch; a branch that
    // cannot be opened or holds no language keeps the default page.
    DWORD language = 0;
    WinRegKey key;
    if (key.create(HKEY_CURRENT_USER, QStringLiteral("Software\\Velquist - Software\\Merkfolio")) == WinRegKey::Success)
        language = key.readDword(QStringLiteral("language"));
    key.close();
    QString address = HNXSettingKeys::updatePageUrl.toString();
    const HNXSetting *own = nullptr;
    if (language == 111 || language == 54)
        own = &HNXSettingKeys::updatePageUrlSpanish;
    else if (language == 31 || language == 55 || language == 51)
        own = &HNXSettingKeys::updatePageUrlEnglish;
    // With language 55 own points to updatePageUrlEnglish, but its text replaces the address only
    // when it is not empty; otherwise the default page stays.
    if (own && !own->toString().isEmpty())
        address = own->toString();
    const QUrl url(address, QUrl::StrictMode);
    // Without a configured page the maker's server cannot be asked at all.
    if (address.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        HNXPrompt::critical(this, tr("Update Test"),
                            tr("Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut."));
        return;
    }

    // Created on the first check and then reused. The connection belongs inside this block: made
    // on each check, it would run networkReplyFinished several times for one reply.
    if (!updateProbe) {
        updateProbe = new QNetworkAccessManager(this);
        connect(updateProbe, &QNetworkAccessManager::finished, this, &HNXMainWindow::networkReplyFinished);
    }
    QNetworkRequest request(url);
    // A cached page would say nothing about whether the server can be reached now.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A redirect is not followed but comes back with its own status, such as 302, which
    // networkReplyFinished turns down because it accepts 200 alone.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(ProbeTimeout);
    QNetworkReply *reply = updateProbe->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxProbeSize) {
            // The mark has to be set before abort(), since abort() itself emits finished and
            // networkReplyFinished reads the mark there. The limit is 262144 bytes; one more ends
            // the download.
            reply->setProperty(ProbeTooLarge, true);
            reply->abort();
        }
    });
}

void HNXMainWindow::networkReplyFinished(QNetworkReply *reply)
{
    // Scheduled first so that each return below releases the reply; the object stays readable
    // until control is back in the event loop.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP answer at all: no connection, no name, or nothing in time.
    if (!status.isValid()) {
        HNXPrompt::critical(this, tr("Update Test"),
                            tr("Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte stellen Sie "
                               "die Verbindung her und versuchen Sie es anschließend erneut."));
        return;
    }
    // The body is read last, once error, status and size have passed. An answer such as 404
    // therefore gets the server message below, not the one about the missing connection.
    const bool updatePage = reply->error() == QNetworkReply::NoError && status.toInt() == 200 &&
                            !reply->property(ProbeTooLarge).toBool() && isUpdatePage(reply->read(MaxProbeSize));
    if (!updatePage) {
        HNXPrompt::critical(this, tr("Update Test"),
                            tr("Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut."));
        return;
    }
    // The manual mode: the checker always shows its result, and it outlives this program.
    HNXDesktop::startDetached(QDir(HNXPaths::programDir()).absoluteFilePath(QLatin1String(UpdateCheckerProgram)), {});
}

// --- about --------------------------------------------------------------------------------------

QString HNXMainWindow::versionFromBuildDate(const char *date)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // __DATE__ has the fixed form "Mmm dd yyyy" of 11 characters, so the day sits at 4 and the
    // year at 7; the length test keeps those accesses inside the text.
    const QByteArray text(date);
    if (text.size() < 11)
        return QStringLiteral("unknown");
    int month = 0;
    // month stays 0 until a name matches, which both ends the loop and marks an unknown month.
    for (int i = 0; i < 12 && !month; ++i)
        if (text.startsWith(months[i]))
            month = i + 1;
    if (!month)
        return QStringLiteral("unknown");
    // A day below 10 is padded with a blank, not a zero: "Mar  7" has a space at 4, so the digit
    // at 5 becomes "07", and the month becomes "03". With both at two digits, versions sort by
    // date as plain text.
    const QByteArray day = text.at(4) == ' ' ? "0" + text.mid(5, 1) : text.mid(4, 2);
    return QString::fromLatin1(text.mid(7, 4) + '-' + QByteArray::number(month).rightJustified(2, '0') + '-' + day);
}

void HNXMainWindow::on_actionHelpInfoDialog_triggered()
{
    HNXMessageRequest about;
    about.kind = HNXMessageRequest::Information;
    about.parent = this;
    about.title = tr("Merkfolio");
    // __DATE__ is fixed when this source is compiled, so the version shown is the day of that
    // compile.
    about.text = tr("Merkfolio – das Bautagebuch für Ihre Baustelle\n\nVersion %1").arg(versionFromBuildDate(__DATE__));
    HNXPrompt::message(about);
}
