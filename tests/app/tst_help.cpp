/*
 * Tests the program's help from two sides: which page and language the program opens, and whether
 * the packed pages quote its texts, tabs and fields as it shows them. The page checks read the
 * built collections through builtHelpPages, pull names out of the HTML with regular expressions
 * and compare them with the translation files or with a live window. Names from the pages and from
 * the program both pass through shownForm, so mnemonics and closing punctuation do not matter. The
 * last tests drive the about box and the update probe, the latter against a loopback web server.
 * Tests change the default locale and create files beside the program, and tearDown undoes both.
 */
#include "hnxentrywidget.h"
#include "hnxhelpwindow.h"
#include "hnxmainwindow.h"
#include "hnxpaths.h"
#include "hnxsettingkeys.h"
#include "hnxstartup.h"
#include "hnxtest.h"
#include "hnxtipswidget.h"
#include "hnxwindowtestcase.h"
#include "winregkey.h"

#include <QHelpEngineCore>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <memory>

namespace
{
// A loopback web server that answers every request with one fixed reply.
class PageServer : public QTcpServer
{
public:
    // Written to the socket byte for byte, headers included, so it has to be a whole HTTP reply
    // such as httpReply builds, and it has to be set before the first request arrives.
    QByteArray reply;
    // The first line of each request in order of arrival, for example "GET /de/update.php
    // HTTP/1.1"; the other headers are dropped.
    QList<QByteArray> requests;

    // No port is given, so the system picks a free one and test runs side by side do not collide.
    // The port is known only after this, which is why addresses have to be built with url().
    PageServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // The loop empties the queue, so no connection is left waiting if several have come in
            // by the time the slot runs.
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                // The socket is also the context object, so the handler goes away together with
                // the socket it captures.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    requests << request.left(request.indexOf("\r\n"));
                    socket->write(reply);
                    // Pending bytes are still sent before the connection closes, so the reply
                    // written just above is not cut off. The close also tells the client that the
                    // answer is complete.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // The path has to begin with a slash, since nothing is put between it and the port.
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};

// Builds the reply for PageServer. The status goes in front of the first line end as it is, so a
// caller can append further header lines to it; the redirect row of updateProbe_data adds its
// Location that way. Content-Length is counted from the body, so "Merkfolio" gives 9.
QByteArray httpReply(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// The pages of one language's help as the build packed them, by file name ("Fotos.htm").
QMap<QString, QString> builtHelpPages(const QString &language)
{
    QMap<QString, QString> pages;
    // The help engine gets copies, so that nothing it does to its collection file reaches the
    // built help. The directory is declared before the engine and therefore destroyed after it,
    // when the engine has let go of the files.
    QTemporaryDir copies;
    const QDir help(HNXPaths::besideProgram(QStringLiteral("Help")));
    // Both files are needed: the .qhc is the collection, the .qch holds the pages registered in
    // it. If either cannot be copied the map comes back empty, and the callers notice that by the
    // pages they miss.
    for (const QString &suffix : {QStringLiteral(".qhc"), QStringLiteral(".qch")})
        if (!QFile::copy(help.filePath(language + suffix), copies.filePath(language + suffix)))
            return pages;
    QHelpEngineCore engine(copies.filePath(language + ".qhc"));
    if (!engine.setupData())
        return pages;
    // Takes the first registered documentation only, so each language's collection is expected to
    // hold its pages in one. With none registered, value(0) gives an empty name instead of
    // failing.
    const QString space = engine.registeredDocumentations().value(0);
    const QList<QUrl> files = engine.files(space, QStringList(), QStringLiteral("htm"));
    // The key is the bare file name without its folder, so two pages of the same name in different
    // folders would overwrite each other.
    for (const QUrl &url : files)
        pages.insert(url.fileName(), QString::fromUtf8(engine.fileData(url)));
    return pages;
}

// A text as the user reads it: mnemonics, trailing colons and dots do not count.
QString shownForm(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as a control character while the
    // single mnemonic marks are removed. "Fotos && &Skizzen:" loses the mark before the S, gets
    // its "&" back and ends as "Fotos & Skizzen" once the colon is cut.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Line breaks and runs of spaces become one space, so a name wrapped over two lines in a page
    // still equals the program's text.
    text = text.simplified();
    // A loop, because endings can be stacked: three typed dots go one by one, and 0x2026 is the
    // single ellipsis character. An abbreviation loses its dot too, so "Planos y docs." becomes
    // "Planos y docs".
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // Cutting the punctuation can lay a space bare, as in "Wetter :", so the end is trimmed once
    // more.
    return text.trimmed();
}

// The program's texts in one language: the German source texts, or the finished translations of
// the language's catalogue. Texts the sources no longer use do not count.
QSet<QString> programTexts(const QString &language)
{
    QSet<QString> texts;
    // German is the source language, so its texts are the source entries, which the English
    // catalogue holds as well as any other.
    const bool german = language == QLatin1String("de");
    QFile file(hnxtest::sourceDir() + QStringLiteral("/translations/hnx_") +
               (german ? QStringLiteral("en") : language) + QStringLiteral(".ts"));
    // A missing catalogue gives an empty set; pagesUseTheProgramsNames looks for one well-known
    // menu name first, so that this shows up as such.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source, translation, state;
    // atEnd() is also true after a parse error, so a broken catalogue ends the loop and leaves the
    // texts read up to that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            // Child elements add their text; by default the reader would raise an error on one and
            // so end the whole loop.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // The type attribute is absent on a finished translation, so an empty state means
            // finished. It has to be read before readElementText moves the reader on to the end of
            // the element.
            state = xml.attributes().value(QLatin1String("type")).toString();
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The decision waits for the end of the message, when source, translation and state
            // are all known. An unfinished message counts for German, as its source text is in
            // use, but not for a translated language, where only an empty state is accepted.
            if (german && state != QLatin1String("vanished") && state != QLatin1String("obsolete"))
                texts.insert(shownForm(source));
            else if (!german && state.isEmpty())
                texts.insert(shownForm(translation));
            // Without the reset, a message that lacks one of the elements would be judged by the
            // values of the message before it.
            source.clear();
            translation.clear();
            state.clear();
        }
    }
    return texts;
}

// The names of commands, tabs and fields that a help page quotes; a path through the menus
// ("File → Save") gives each of its steps.
QStringList quotedNames(const QString &html)
{
    QStringList names;
    // The match is lazy, so that two names in one paragraph do not merge into one, and the dot
    // also matches line breaks, so that a name may wrap in the page's source.
    static const QRegularExpression marked(QStringLiteral("<span class=\"ui\">(.*?)</span>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    auto it = marked.globalMatch(html);
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        // 0x2192 is the arrow between menu steps. "Datei → Speichern" gives "Datei" and
        // "Speichern", and shownForm takes off the spaces around them.
        for (const QString &step : path.split(QChar(0x2192)))
            names << shownForm(step);
    }
    return names;
}

// The page's words outside the marked names and outside its tags.
QString unmarkedText(QString html)
{
    // The marked names have to go before the tags do: once the tags are stripped, a name could no
    // longer be told from the words around it.
    html.remove(QRegularExpression(QStringLiteral("<span class=\"ui\">.*?</span>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Taking out whole tags also removes the quotation marks of their attributes and the pictures'
    // descriptions, so a search for quotes in the result meets only the page's text.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html;
}

// The names a page gives as tabs' names: "the X tab", "the X, Y and Z tabs", "la pestaña X",
// "die Karte X", and the pictures' descriptions of the same form.
QStringList tabNames(const QString &language, const QString &html)
{
    // One marked name, without a capture group of its own, so that the group numbers in the
    // patterns below stay as they are counted there.
    const QString span = QStringLiteral("<span class=\"ui\">[^<]*</span>");
    // One or more names joined by commas or by the "and" of any of the three languages, captured
    // as a whole. Both %1 are filled by the single arg(), so "A, B, and C" and "A y B" both match
    // when each name is marked up.
    const QString list = QStringLiteral("(%1(?:(?:,? and |, | y | und )%1)*)").arg(span);
    QString mention;
    QString picture;
    if (language == QLatin1String("en")) {
        // In English the word follows the names, so singular and plural share one pattern and
        // there is only the first capture group.
        mention = list + QStringLiteral(" tabs?\\b");
        picture = QStringLiteral("alt=\"([^\"]*) tab\"");
    } else if (language == QLatin1String("es")) {
        // one tab after the singular, a list after the plural
        mention = QStringLiteral("\\b[Pp]estaña (%1)|\\b[Pp]estañas %2").arg(span, list);
        // The description has to begin with the word, so only pictures described as a tab are
        // taken, not every picture on the page.
        picture = QStringLiteral("alt=\"Pestaña ([^\"]*)\"");
    } else {
        // The singular takes exactly one name: in "die Karte X und Y" the Y may be something other
        // than a tab. The space after "Karte" keeps that branch from matching "Karten", which
        // takes a whole list in the second group.
        mention = QStringLiteral("\\bKarte (%1)|\\bKarten %2").arg(span, list);
        picture = QStringLiteral("alt=\"Karte ([^\"]*)\"");
    }
    QStringList names;
    static const QRegularExpression inner(QStringLiteral("<span class=\"ui\">([^<]*)</span>"));
    auto mentions = QRegularExpression(mention).globalMatch(html);
    while (mentions.hasNext()) {
        const QRegularExpressionMatch found = mentions.next();
        // At most one of the two groups is filled, and a group that did not take part or does not
        // exist gives an empty string, so joining them yields the matched names in every language.
        auto spans = inner.globalMatch(found.captured(1) + found.captured(2));
        while (spans.hasNext())
            names << shownForm(spans.next().captured(1));
    }
    // A tab shown in a picture counts as named as well, so a description with an outdated title is
    // found just like one in the running text.
    auto pictures = QRegularExpression(picture).globalMatch(html);
    while (pictures.hasNext())
        names << shownForm(pictures.next().captured(1));
    return names;
}
} // namespace

// Qt Test runs each slot once per row of the slot of the same name ending in _data. Tests that
// work a window on their own hold the one makeWindow returns; those that read its texts under an
// installed translation use openWindow and closeWindow, which share the member w.
class TestHelp : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // The update probe looks for the checker and its files beside the running program.
    QStringList m_created;
    // Writes a small file and notes it for tearDown. The name must not be one the program's folder
    // already holds, as that file would be truncated and then deleted. A failed QVERIFY marks the
    // test as failed but returns only from this helper, so the caller still runs on.
    void createBesideProgram(const QString &name)
    {
        const QString path = QDir(HNXPaths::programDir()).absoluteFilePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\n");
        m_created << path;
    }

protected:
    // German is the starting point for every test; those that compare German messages rely on it
    // without setting a locale.
    void setUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Created files must not outlive their test: updateProbeNeedsTheCheckersFiles counts on their
    // absence. The locale is reset because several tests set another one and do not restore it
    // themselves.
    void tearDown() override
    {
        for (const QString &path : qAsConst(m_created))
            QFile::remove(path);
        m_created.clear();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

private slots:
    // The buttons count from 1 to 8. The numbers just outside, 0 and 9, give a null topic, which
    // topicsOpenInEachLanguage expects to lead to the start page.
    void buttonTopics()
    {
        QCOMPARE(HNXMainWindow::helpTopicForButton(1), QString("/Tagesdaten.htm"));
        QCOMPARE(HNXMainWindow::helpTopicForButton(5), QString("/Ausfhrung.htm"));
        QCOMPARE(HNXMainWindow::helpTopicForButton(8), QString("/Maschinen.htm"));
        QVERIFY(HNXMainWindow::helpTopicForButton(0).isNull());
        QVERIFY(HNXMainWindow::helpTopicForButton(9).isNull());
    }

    void collectionByLanguage_data()
    {
        // The region does not matter, so Austria gets the German help, and a language without a
        // help of its own, such as French or Russian, gets the English one.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de.qhc";
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << "de.qhc";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "es.qhc";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en.qhc";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "en.qhc";
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::AnyCountry) << "en.qhc";
    }
    void collectionByLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, file);
        const QString path = HNXHelpWindow::collectionFileFor(locale);
        // The help lies in a folder next to the program's folder, not inside it. cleanPath
        // resolves the "..", so a program in "/x/bin" is expected to use "/x/Help/de.qhc".
        QCOMPARE(path, QDir::cleanPath(HNXPaths::programDir() + "/../Help/" + file));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path)); // the build made it
    }

    // Every help button of the report form opens its own page, in each language's help.
    void topicsOpenInEachLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        // Each list is in the order of the help buttons, with button b at index b - 1. The titles
        // are the pages' own, so "Planos y docs." keeps its dot here.
        const QStringList de{"Bautenstand", "Anwesende", "Störungen",           "Vermerke",
                             "Bauablauf",   "Baustoffe", "Pläne und Dokumente", "Geräte und Maschinen"};
        const QStringList en{"Progress",     "Present",   "Disruptions",         "Records",
                             "Construction", "Materials", "Plans and documents", "Equipment"};
        const QStringList es{"Estado de obra", "Presentes",  "Incidencias",    "Anotaciones",
                             "Desarrollo",     "Materiales", "Planos y docs.", "Maquinaria"};
        // The English rows use a French locale, so they also show that the fall-back to English
        // reaches the opened page and not just the file name.
        for (int b = 1; b <= 8; ++b) {
            QTest::addRow("de %d", b) << QLocale(QLocale::German, QLocale::Germany) << b << de[b - 1];
            QTest::addRow("en %d", b) << QLocale(QLocale::French, QLocale::France) << b << en[b - 1];
            QTest::addRow("es %d", b) << QLocale(QLocale::Spanish, QLocale::Spain) << b << es[b - 1];
        }
        // Buttons 0 and 9 have no topic, one on each side of the valid range, and have to open the
        // start page.
        QTest::newRow("de start page") << QLocale(QLocale::German, QLocale::Germany) << 0 << "Merkfolio-Hilfe";
        QTest::newRow("es start page") << QLocale(QLocale::Spanish, QLocale::Spain) << 9 << "Ayuda de Merkfolio";
    }
    void topicsOpenInEachLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, button);
        QFETCH(QString, title);
        // Set before the window is made, so that the window and its help both come up under the
        // row's locale.
        QLocale::setDefault(locale);
        auto w = makeWindow();
        // Calls the window's slot directly, because 0 and 9 have no button to click. The way from
        // a real click to this slot is covered by helpButtonOfTheFormOpensItsPage.
        w->on_widgetEntry_doOpenHelp(button);
        HNXHelpWindow *help = w->helpWindowObject();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        const QString topic = HNXMainWindow::helpTopicForButton(button);
        // Pages lie under "/doc" in the help, while topics are given without it: button 5 has to
        // end at "/doc/Ausfhrung.htm", button 0 at "/doc/index.htm".
        QCOMPARE(help->currentUrl().path(), "/doc" + (topic.isNull() ? QString("/index.htm") : topic));
        QCOMPARE(help->currentTitle(), title);
        const QString text = help->findChild<QTextBrowser *>("helpBrowser")->toPlainText();
        QVERIFY2(text.size() > 100, qPrintable(text)); // the page itself, not an empty browser
    }

    void helpButtonOfTheFormOpensItsPage()
    {
        auto w = makeWindow();
        auto *entry = w->findChild<HNXEntryWidget *>("widgetEntry");
        QVERIFY(entry);
        // The button gets a real mouse click further down, so its tab is brought to the front
        // first. The tab's index and the button's number do not go together.
        entry->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(3);
        auto *button = entry->findChild<QPushButton *>("pushButton_help5");
        QVERIFY(button->isEnabled());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(w->helpWindowObject());
        QCOMPARE(w->helpWindowObject()->currentUrl().path(), QString("/doc/Ausfhrung.htm"));
        // the menu command shows the start page in the same window
        auto *help = w->helpWindowObject();
        w->findChild<QAction *>("actionHelpShowHelp")->trigger();
        // The same pointer as before means that the command reused the open window instead of
        // making a second one.
        QCOMPARE(w->helpWindowObject(), help);
        QCOMPARE(help->currentUrl().path(), QString("/doc/index.htm"));
    }

    // A help page names the program's commands, tabs and fields exactly as the program shows them
    // in the page's language, and marks each name up, so that no name goes unchecked.
    void pagesUseTheProgramsNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("html");
        // The rows come from the built help itself, so a page added there is checked with no
        // change here. Without the check for index.htm, a help that could not be read would give
        // no rows and the test would have nothing to fail on.
        for (const QString language : {"de", "en", "es"}) {
            const QMap<QString, QString> pages = builtHelpPages(language);
            QVERIFY2(pages.contains("index.htm"), qPrintable(language));
            for (auto it = pages.cbegin(); it != pages.cend(); ++it)
                QTest::addRow("%s %s", qPrintable(language), qPrintable(it.key()))
                    << language << it.key() << it.value();
        }
    }
    void pagesUseTheProgramsNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, html);
        // Kept between rows, since there is a row for each page and the catalogue would otherwise
        // be parsed anew for every one of them.
        static QHash<QString, QSet<QString>> known;
        if (!known.contains(language))
            known.insert(language, programTexts(language));
        const QSet<QString> &texts = known[language];
        // Proves that the catalogue was read and is in the right language. With an empty set every
        // name on every page would be reported as foreign, which would hide the real cause.
        QVERIFY(texts.contains(shownForm(language == "de" ? "Datei" : language == "en" ? "File" : "Archivo")));

        // Collects all unknown names before failing, so that one run shows everything that is
        // wrong on the page.
        QStringList foreign;
        for (const QString &name : quotedNames(html))
            if (!texts.contains(name))
                foreign << name;
        QVERIFY2(foreign.isEmpty(), qPrintable("not the program's texts: " + foreign.join(" | ")));

        // A name in quotes or a menu path outside the markup would escape the check above.
        const QString rest = unmarkedText(html);
        // A single quotation mark or arrow in the rest is enough for a match, since the part after
        // it may be empty. The up to 40 characters that follow only make the message readable:
        // „Speichern“ left unmarked is reported as „Speichern.
        const QRegularExpression quoted(QString::fromUtf8("[\"„“”«»→][^\"„“”«»→]{0,40}"));
        const QRegularExpressionMatch unmarked = quoted.match(rest);
        QVERIFY2(!unmarked.hasMatch(), qPrintable("unmarked name: " + unmarked.captured(0)));
    }

    // A page calls a tab by the title the tab shows in the page's language, for the report's
    // tabs and the window's own alike.
    void pagesNameTabsByTheirTitles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("setting"); // the language setting's code
        // One tab title expected in this language. It shows that the window really came up
        // translated before its titles serve as the measure for the pages.
        QTest::addColumn<QString>("materials");
        QTest::newRow("de") << "de" << 42 << "Baustoffe";
        QTest::newRow("en") << "en" << 31 << "Materials";
        QTest::newRow("es") << "es" << 111 << "Materiales";
    }
    void pagesNameTabsByTheirTitles()
    {
        QFETCH(QString, language);
        QFETCH(int, setting);
        QFETCH(QString, materials);
        // as the start-up does it: the language's locale, then its translations
        QLocale::setDefault(HNXStartup::localeForLanguage(setting));
        // The result is not read again. Holding it keeps the returned object alive while
        // openWindow builds the window with translated texts.
        const auto translators = HNXStartup::installTranslators(setting);
        openWindow();
        QSet<QString> titles;
        // The search goes through all levels, so it finds the tabs inside the report form as well
        // as the window's own.
        for (const QTabWidget *tabs : w->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                titles.insert(shownForm(tabs->tabText(i)));
        // The titles are copied by now, so the window is closed before the first check that could
        // leave the function early.
        closeWindow();
        QVERIFY2(titles.contains(materials), qPrintable(titles.values().join(" | ")));

        const QMap<QString, QString> pages = builtHelpPages(language);
        QVERIFY(pages.contains("index.htm"));
        // Counts every mention, right or wrong. If the pages' wording drifted away from the
        // patterns in tabNames, no names would be found and none could be wrong; the lower limit
        // of 15 turns that into a failure.
        int named = 0;
        QStringList wrong;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            for (const QString &name : tabNames(language, it.value())) {
                ++named;
                if (!titles.contains(name))
                    wrong << it.key() + ": " + name;
            }
        QVERIFY2(named >= 15, qPrintable(QString::number(named)));
        QVERIFY2(wrong.isEmpty(), qPrintable("tabs the program does not show: " + wrong.join(" | ")));
    }

    // A page names a field by the label the window shows beside it, not by its tool tip where the
    // two differ (the weather's first field reads "Wetter:" and holds the cloud cover), and calls the
    // tabs' help buttons by the picture they show.
    void pagesNameControlsAsTheWindowShowsThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("setting");               // the language setting's code
        QTest::addColumn<QString>("helpPicture");       // the help buttons' picture in the page's words
        QTest::addColumn<QStringList>("otherPictures"); // pictures the buttons do not show
        QTest::newRow("de") << "de" << 42 << "Rettungsring" << QStringList{"Fragezeichen"};
        QTest::newRow("en") << "en" << 31 << "lifebuoy" << QStringList{"question mark", "question-mark"};
        QTest::newRow("es") << "es" << 111 << "salvavidas" << QStringList{"interrogación"};
    }
    void pagesNameControlsAsTheWindowShowsThem()
    {
        QFETCH(QString, language);
        QFETCH(int, setting);
        QFETCH(QString, helpPicture);
        QFETCH(QStringList, otherPictures);
        QLocale::setDefault(HNXStartup::localeForLanguage(setting));
        const auto translators = HNXStartup::installTranslators(setting);
        openWindow();
        // The three weather fields with the labels beside them, by object name. The labels carry
        // generated names, so renumbering them in the form means changing them here.
        const struct {
            const char *label, *field;
        } weather[] = {{"label_6", "entrydataEnvWeather1"},
                       {"label_31", "entrydataEnvWeather2"},
                       {"label_32", "entrydataEnvWeather3"}};
        QStringList labels;
        QMap<QString, QString> tipForLabel; // a field's tool tip -> the label the window shows for it
        for (const auto &pair : weather) {
            const auto *label = w->findChild<QLabel *>(pair.label);
            const auto *field = w->findChild<QWidget *>(pair.field);
            QVERIFY(label && field);
            labels << shownForm(label->text());
            // Only a tool tip that differs from the label is noted. Where both read alike, a page
            // that quotes the text is right either way and there is nothing to tell apart.
            const QString tip = shownForm(field->toolTip());
            if (!tip.isEmpty() && tip != labels.last())
                tipForLabel.insert(tip, labels.last());
        }
        // The help buttons show the lifebuoy and no text.
        const QImage lifebuoy = QIcon(":/HNXMainWindow/Resources/icon-hilfe-hilfe.png").pixmap(16, 16).toImage();
        for (int n = 1; n <= 8; ++n) {
            const auto *button = w->findChild<QPushButton *>(QString("pushButton_help%1").arg(n));
            QVERIFY(button);
            // The buttons have to be without text, as a page could otherwise name them by that
            // text instead of describing the picture.
            QVERIFY(button->text().isEmpty());
            // Icons have no comparison of their own, so both are drawn at 16 by 16 and compared
            // pixel by pixel.
            QCOMPARE(button->icon().pixmap(16, 16).toImage(), lifebuoy);
        }
        closeWindow();
        // Exactly one field may differ. With none, the search for tool tips in the pages below
        // would have nothing to look for; a second would mean that the form has changed and the
        // pages need another look.
        QVERIFY2(tipForLabel.size() == 1, qPrintable(tipForLabel.keys().join(" | "))); // the cloud cover

        const QMap<QString, QString> pages = builtHelpPages(language);
        QVERIFY(pages.contains("index.htm") && pages.contains("Tagesdaten.htm"));
        QStringList wrong;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            // Looks for a tool tip used as a field's name; the message gives the label that
            // belongs there.
            for (const QString &name : quotedNames(it.value()))
                if (tipForLabel.contains(name))
                    wrong << it.key() + ": " + name + " for " + tipForLabel.value(name);
            // The words for a picture are ordinary text rather than names, so they are looked for
            // outside the markup and in any case, as they may open a sentence.
            for (const QString &picture : otherPictures)
                if (unmarkedText(it.value()).contains(picture, Qt::CaseInsensitive))
                    wrong << it.key() + ": " + picture;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("not as the window shows it: " + wrong.join(" | ")));
        // The checks above only rule out wrong names and would pass for a page that names no field
        // at all, so the page on the day's data has to quote all three labels.
        const QStringList dayData = quotedNames(pages["Tagesdaten.htm"]);
        for (const QString &label : labels)
            QVERIFY2(dayData.contains(label), qPrintable(label));
        QVERIFY(unmarkedText(pages["index.htm"]).contains(helpPicture));
    }

    // The help answers what a user looks for, in each language, on the page the start page leads to.
    void pagesCoverTheSubjects_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("names");
        // One page with its title and the names it has to quote. Both arrays are in the order
        // German, English, Spanish, the same as the languages array that supplies the rows.
        struct Subject {
            const char *page;
            const char *title[3];
            QStringList names[3];
        };
        // The names are not a full list of what a page quotes, only what it must not lack, and
        // their number may differ by language. They are compared with the output of quotedNames,
        // so they are written without closing dots or colons: the title "Planos y docs." stands
        // beside the name "Planos y docs".
        const Subject subjects[] = {
            {"Tagesdaten.htm",
             {"Bautenstand", "Progress", "Estado de obra"},
             {{"Bautenstand", "Wetter", "Leistungsstand", "Abnahmen", "Besondere Vorkommnisse"},
              {"Progress", "Weather", "Acceptances", "Special occurrences"},
              {"Estado de obra", "Tiempo", "Avance", "Recepciones", "Incidencias especiales"}}},
            {"Anwesende.htm",
             {"Anwesende", "Present", "Presentes"},
             {{"Anwesende", "Anwesende Personen", "Baustellenbesetzung", "Mannstunden"},
              {"Present", "Persons present", "Site staffing", "Man-hours"},
              {"Presentes", "Personas presentes", "Personal de obra", "Horas-hombre"}}},
            {"Astand.htm",
             {"Störungen", "Disruptions", "Incidencias"},
             {{"Störungen", "Mängel", "Verzüge", "Behinderungen", "Fotos"},
              {"Disruptions", "Defects", "Delays", "Obstructions", "Photos"},
              {"Incidencias", "Defectos", "Retrasos", "Obstrucciones", "Fotos"}}},
            {"Ausfhrung.htm",
             {"Bauablauf", "Construction", "Desarrollo"},
             {{"Bauablauf", "Wichtige Baumaßnahmen", "Weisungen", "Eingriffe in Tragwerke"},
              {"Construction", "Important construction measures", "Directives",
               "Interventions in load-bearing structures"},
              {"Desarrollo", "Medidas constructivas importantes", "Instrucciones",
               "Intervenciones en estructuras portantes"}}},
            {"Aktionen.htm",
             {"Vermerke", "Records", "Anotaciones"},
             {{"Vermerke", "Zusatzaufträge", "Telefonnotizen", "Bedenkenanmeldungen", "Sonstige Notizen"},
              {"Records", "Additional orders", "Telephone notes", "Notices of concern", "Other notes"},
              {"Anotaciones", "Encargos adicionales", "Notas telefónicas", "Avisos de reparos", "Otras notas"}}},
            {"Baustoffe.htm",
             {"Baustoffe", "Materials", "Materiales"},
             {{"Baustoffe", "Probekörper hergestellt"},
              {"Materials", "Test specimens made"},
              {"Materiales", "Probetas fabricadas"}}},
            {"Planlieferung.htm",
             {"Pläne und Dokumente", "Plans and documents", "Planos y docs."},
             {{"Pläne und Dokumente", "Übergabe von Plänen und Dokumenten"},
              {"Plans and documents", "Handover of plans and documents"},
              {"Planos y docs", "Entrega de planos y documentos"}}},
            {"Maschinen.htm",
             {"Geräte und Maschinen", "Equipment", "Maquinaria"},
             {{"Geräte und Maschinen", "Geräteeinsatz"},
              {"Equipment", "Equipment use"},
              {"Maquinaria", "Uso de equipos"}}},
            {"Drucken.htm",
             {"Ausdrucke", "Printouts", "Impresiones"},
             {{"Seitenansicht Baubericht", "Mängelliste", "Druckeinstellungen", "Schriftarten ändern",
               "Texte ändern - Druck", "Logo hinzufügen / bearbeiten"},
              {"Report page view", "Defect list", "Print settings", "Change fonts", "Change texts - print",
               "Add / edit logo"},
              {"Vista de página del informe", "Lista de defectos", "Configuración de impresión", "Cambiar fuentes",
               "Cambiar textos - impresión", "Añadir / editar logotipo"}}},
            {"Fotos.htm",
             {"Fotos und Skizzen", "Photos and sketches", "Fotos y croquis"},
             {{"Fotos", "Skizze", "Bildgröße Fotos einstellen", "Bildgröße Skizzen einstellen", "Bilder exportieren",
               "Fotoalbum öffnen"},
              {"Photos", "Sketch", "Set photo size", "Set sketch size", "Export pictures", "Open photo album"},
              {"Fotos", "Croquis", "Ajustar tamaño de las fotos", "Ajustar tamaño de croquis", "Exportar imágenes",
               "Abrir álbum de fotos"}}},
            {"Diktate.htm",
             {"Diktate", "Dictations", "Dictados"},
             {{"Diktat", "Diktate verwalten"}, {"Dictation", "Manage dictations"}, {"Dictado", "Gestionar dictados"}}},
            {"Wortlisten.htm",
             {"Wortlisten", "Word lists", "Listas de palabras"},
             {{"Texte ändern - Eingabe", "Rechtschreibung prüfen", "Einstellungen sichern/laden"},
              {"Change texts - input", "Check spelling", "Save/load settings"},
              {"Cambiar textos - entrada", "Revisar ortografía", "Guardar/cargar configuración"}}},
            {"Synchronisation.htm",
             {"Austausch mit der App", "Exchange with the app", "Intercambio con la app"},
             {{"Synchronisation", "Automatisch", "Manuell",
               "Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten",
               "Erst-Import eines Merkfolios von anderem Gerät per Dropbox", "Stammdaten in neue Datei kopieren"},
              {"Synchronisation", "Automatic", "Manual", "Switch on Dropbox synchronisation for the open Merkfolio",
               "First import of a Merkfolio from another device via Dropbox", "Copy master data into a new file"},
              {"Sincronización", "Automática", "Manual",
               "Activar la sincronización con Dropbox para el Merkfolio abierto",
               "Primera importación de un Merkfolio desde otro dispositivo mediante Dropbox",
               "Copiar datos maestros en un archivo nuevo"}}},
            {"Datensicherung.htm",
             {"Datensicherung und beschädigte Dateien", "Backups and damaged files",
              "Copias de seguridad y archivos dañados"},
             {{"Datensicherung Backups", "Speichern unter", "Datenbank bereinigen", "Datei beschädigt"},
              {"Data backup", "Save as", "Clean up database", "File damaged"},
              {"Copias de seguridad", "Guardar como", "Depurar base de datos", "Archivo dañado"}}},
            {"Absturz.htm",
             {"Nach einem Absturz", "After a crash", "Tras un cierre inesperado"},
             {{"Öffnen", "Speichern unter", "Datenbank in Bearbeitung", "Import aus anderem Merkfolio"},
              {"Open", "Save as", "Database in use", "Import from another Merkfolio"},
              {"Abrir", "Guardar como", "Base de datos en uso", "Importar de otro Merkfolio"}}},
        };
        // The order is tied to the arrays in Subject; l indexes all three. Fifteen subjects in
        // three languages give 45 rows.
        const char *const languages[] = {"de", "en", "es"};
        for (const Subject &subject : subjects)
            for (int l = 0; l < 3; ++l)
                QTest::addRow("%s %s", languages[l], subject.page)
                    << QString(languages[l]) << QString(subject.page) << QString::fromUtf8(subject.title[l])
                    << subject.names[l];
    }
    void pagesCoverTheSubjects()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QStringList, names);
        // One language's pages are read once and reused by its other rows, which saves copying and
        // opening the collection for each subject.
        static QHash<QString, QMap<QString, QString>> built;
        if (!built.contains(language))
            built.insert(language, builtHelpPages(language));
        const QMap<QString, QString> &pages = built[language];
        QVERIFY2(pages.contains(page), qPrintable(page));
        const QString html = pages[page];
        // Compares with the raw HTML, so the title has to stand in the page exactly as in the
        // table. On failure the message shows the head of the page.
        QVERIFY2(html.contains("<title>" + title + "</title>"), qPrintable(html.left(300)));
        const QStringList quoted = quotedNames(html);
        for (const QString &name : names)
            QVERIFY2(quoted.contains(name), qPrintable(name));
        // The start page has to link here with the target page's title as the link text. The link
        // is matched literally, so a further attribute or a tag inside it would fail the test.
        QVERIFY2(pages["index.htm"].contains("<a href=\"" + page + "\">" + title + "</a>"), qPrintable(title));
    }

    void crashPageNamesKeptFilesAsTheyAre_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opening"); // how the page says a kept file is opened
        QTest::newRow("de") << "de"
                            << "geben Sie dort ihren vollständigen Namen ein";
        QTest::newRow("en") << "en"
                            << "enter its full name there";
        QTest::newRow("es") << "es"
                            << "escriba allí su nombre completo";
    }

    // The help page on crashes names kept files as the program names them (their names end in
    // ".mf2-kept", so that the open dialog does not list them) and says how to open one.
    void crashPageNamesKeptFilesAsTheyAre()
    {
        QFETCH(QString, language);
        QFETCH(QString, opening);
        const QString html = builtHelpPages(language).value(QStringLiteral("Absturz.htm"));
        // A help that could not be read and a missing page both end up here as an empty string.
        QVERIFY(!html.isEmpty());
        // Finds the sample names on the page: "Bau.", any part without a space, semicolon, comma
        // or tag, the fixed time stamp, then an ending. The ending is left open on purpose:
        // "Bau.x-20240308-153000.mf2" is found too and then fails the check for ".mf2-kept", where
        // a stricter pattern would pass over it.
        static const QRegularExpression keptName(QStringLiteral("Bau\\.[^ ;,<]*-20240308-153000\\.[a-z0-9-]+"));
        int names = 0;
        for (QRegularExpressionMatchIterator it = keptName.globalMatch(html); it.hasNext(); ++names) {
            const QString name = it.next().captured(0);
            QVERIFY2(name.endsWith(QLatin1String(".mf2-kept")), qPrintable(name));
        }
        // Without a lower limit, a page on which the pattern finds nothing would pass, as the loop
        // would never check a name.
        QVERIFY(names >= 5);
        // The phrase has to stand in the page's source in one piece; a line break or a tag in the
        // middle of it would make the test fail.
        QVERIFY2(html.contains(opening), qPrintable(html));
    }

    // "Kurzlehrgang starten" on the welcome page opens the short course in the help window, in the
    // program's language, with its pictures of the program.
    void welcomePageOpensTheCourse_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        // Names the course has to quote, in the form shownForm gives them, without mnemonics or
        // closing dots.
        QTest::addColumn<QStringList>("names");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "Kurzlehrgang"
                            << QStringList{"Neu",
                                           "Projektdaten bearbeiten",
                                           "Wetter",
                                           "Baustellenbesetzung",
                                           "Mannstunden",
                                           "Mängel",
                                           "Bilder hinzufügen",
                                           "Bericht abschließen",
                                           "Aktuellen Bautagesbericht",
                                           "Speichern",
                                           "Datensicherung Backups"};
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Short course"
                            << QStringList{"New",           "Edit project data", "Weather",
                                           "Site staffing", "Man-hours",         "Defects",
                                           "Add pictures",  "Finish report",     "Current daily report",
                                           "Save",          "Data backup"};
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "Curso breve"
                            << QStringList{"Nuevo",
                                           "Editar datos del proyecto",
                                           "Tiempo",
                                           "Personal de obra",
                                           "Horas-hombre",
                                           "Defectos",
                                           "Añadir imágenes",
                                           "Cerrar informe",
                                           "Informe diario actual",
                                           "Guardar",
                                           "Copias de seguridad"};
    }
    void welcomePageOpensTheCourse()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(QStringList, names);
        QLocale::setDefault(locale);
        auto w = makeWindow();
        // Passes on the address that the welcome page's link carries, as a click on it would,
        // without showing the page itself.
        w->welcomePageDialog()->slot_anchorClicked(QUrl("startHelp"));
        HNXHelpWindow *help = w->helpWindowObject();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentUrl().path(), QString("/doc/Kurzlehrgang.htm"));
        QCOMPARE(help->currentTitle(), title);

        auto *browser = help->findChild<QTextBrowser *>("helpBrowser");
        const QString language = locale.name().left(2);
        // Taken from the built help and not from the browser, because the names are found by their
        // markup and the browser may not hand that back unchanged. The language is the start of
        // the locale's name, "de" from "de_DE".
        const QString html = builtHelpPages(language).value("Kurzlehrgang.htm");
        const QStringList quoted = quotedNames(html);
        for (const QString &name : names)
            QVERIFY2(quoted.contains(name), qPrintable(name));

        // Every picture the page names is in the help and is a picture of a window, small on disk.
        static const QRegularExpression image("<img src=\"([^\"]+)\"");
        QStringList pictures;
        auto it = image.globalMatch(html);
        while (it.hasNext())
            pictures << it.next().captured(1);
        // Makes sure that the loop over the pictures has something to check.
        QVERIFY2(pictures.size() >= 6, qPrintable(pictures.join(' ')));
        for (const QString &picture : pictures) {
            // Picture addresses are relative to the page, so "a.png" named in
            // "/doc/Kurzlehrgang.htm" is looked up as "/doc/a.png".
            const QUrl url = help->currentUrl().resolved(QUrl(picture));
            // Asks the browser itself for the picture, the way it does when it displays the page,
            // so a picture missing from the packed help is noticed. It then yields no data and
            // fails the signature check.
            const QVariant shown = browser->loadResource(QTextDocument::ImageResource, url);
            const QByteArray data = shown.toByteArray();
            QVERIFY2(data.startsWith("\x89PNG"), qPrintable(picture));
            // The limit is 61440 bytes for each picture.
            QVERIFY2(data.size() < 60 * 1024, qPrintable(picture + ": " + QString::number(data.size())));
            const QImage decoded = QImage::fromData(data);
            // The lower bounds tell the picture of a window from an icon. Data that cannot be
            // decoded gives an image of size 0 by 0 and fails here as well.
            QVERIFY2(decoded.width() >= 300 && decoded.height() >= 150, qPrintable(picture));
        }
        QVERIFY(browser->toPlainText().contains(title));
    }

    // The course asked for on the welcome page opens in front, with the page gone, and whole on a
    // small screen.
    void theCourseOpensInFrontOnTheScreen()
    {
        const QRect area(0, 0, 1024, 600);
        // The screen area belongs to the class and not to one window, so it would carry over to
        // later tests. The guard on the next line puts back an empty rectangle even when a check
        // returns early.
        HNXMainWindow::setScreenArea(area);
        const auto wholeScreen = qScopeGuard([] { HNXMainWindow::setScreenArea(QRect()); });
        auto w = makeWindow();
        w->setGeometry(area);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QStringList stillOpen;
        // Queued beforehand, because displayWelcomePage returns only when the page is closed, and
        // the timer then runs inside the page's own event loop. The inner timer looks once more
        // after the click: if a modal window is still there, it notes the title and closes it, so
        // the test fails with a message instead of hanging.
        QTimer::singleShot(0, w.get(), [&] {
            w->welcomePageDialog()->slot_anchorClicked(QUrl("startHelp"));
            QTimer::singleShot(0, w.get(), [&] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    stillOpen << modal->windowTitle();
                    modal->close();
                }
            });
        });
        w->displayWelcomePage();
        QVERIFY2(stillOpen.isEmpty(), qPrintable(stillOpen.join(' ')));
        HNXHelpWindow *help = w->helpWindowObject();
        QVERIFY(help && help->isVisible());
        // The window system activates windows in its own time, so the check is repeated until the
        // time limit instead of being made once.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == help, hnxtest::hangGuard());
        // The frame includes the title bar and borders, which have to fit on the screen as well,
        // not only the content.
        const QRect frame = help->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(frame.x())
                                                      .arg(frame.y())));
    }

    // Two different failures. Without a collection the window is not valid and shows no topic.
    // With a good collection and an unknown topic showTopic also returns false, yet the start page
    // is shown; so false means that the topic was not found, not that the window is empty.
    void missingHelpIsReported()
    {
        HNXHelpWindow broken(QDir::temp().filePath("no-such-help.qhc"));
        QVERIFY(!broken.isValid());
        QVERIFY(!broken.showTopic("/Tagesdaten.htm"));
        HNXHelpWindow help(HNXHelpWindow::collectionFileFor(QLocale(QLocale::German)));
        QVERIFY(help.isValid());
        QVERIFY(!help.showTopic("/Unbekannt.htm")); // falls back to the start page
        QCOMPARE(help.currentUrl().path(), QString("/doc/index.htm"));
    }

    void versionFromBuildDate_data()
    {
        // The input has the form of the compiler's __DATE__: an English month abbreviation, the
        // day padded to two places with a space, and the year. Hence the two spaces in "Apr  9
        // 2017", which has to become "2017-04-09".
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("version");
        QTest::newRow("two-digit day") << QByteArray("Apr 10 2017") << "2017-04-10";
        QTest::newRow("one-digit day") << QByteArray("Apr  9 2017") << "2017-04-09";
        QTest::newRow("december") << QByteArray("Dec 31 2026") << "2026-12-31";
        QTest::newRow("unknown month") << QByteArray("Foo 10 2017") << "unknown";
    }
    void versionFromBuildDate()
    {
        QFETCH(QByteArray, date);
        QFETCH(QString, version);
        QCOMPARE(HNXMainWindow::versionFromBuildDate(date.constData()), version);
    }

    void aboutBoxNamesTheVersion()
    {
        // Has to exist before the command is triggered, since it takes the message box's place and
        // records what would have been shown.
        ScriptedPrompt prompt;
        auto w = makeWindow();
        w->findChild<QAction *>("actionHelpInfoDialog")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.saw("Merkfolio – das Bautagebuch für Ihre Baustelle"));
        QCOMPARE(prompt.title(0), QString("Merkfolio"));
        QVERIFY(prompt.text(0).contains("Merkfolio"));
        // The real build date changes with each build, so only its form is checked. The version
        // has to be the last line, and the text "unknown" for an unreadable date would not match.
        QVERIFY(prompt.text(0).contains(QRegularExpression("\\nVersion \\d{4}-\\d{2}-\\d{2}$")));
    }

    // Triggers the command three times and adds one file in between. Each time the first file
    // still missing is reported: first the checker, then config.txt, then versions.txt, which is
    // never created here. The checker is created as "freshcheck", while the message calls it
    // "freshcheck.exe".
    void updateProbeNeedsTheCheckersFiles()
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        // The message shows the folder with the platform's own separators, so the expected text
        // has to be built the same way.
        const QString folder = QDir::toNativeSeparators(QDir(HNXPaths::programDir()).absolutePath());
        QAction *probe = w->findChild<QAction *>("actionUpdateTest");
        probe->trigger();
        createBesideProgram("freshcheck");
        probe->trigger();
        createBesideProgram("config.txt");
        probe->trigger();
        QCOMPARE(prompt.messages().size(), 3);
        QVERIFY(prompt.saw("Die Prüfung auf Updates kann nicht durchgeführt werden,"));
        for (const char *file : {"freshcheck.exe", "config.txt", "versions.txt"})
            QVERIFY(prompt.texts().contains(QString("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die "
                                                    "Datei '%1' im Ordner\n%2\nnicht vorhanden ist.")
                                                .arg(file, folder)));
        QCOMPARE(prompt.title(0), QString("Update Test"));
        QCOMPARE(prompt.messages()[0].kind, HNXMessageRequest::Critical);
        // No attempt may have started anything, as a file was missing each time.
        QVERIFY(desktop.requests.isEmpty());
    }

    // Only the maker's page with status 200 starts the checker; it runs in its manual mode.
    void updateProbe_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("message");
        const QString unreachable = "Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut.";
        // The accepted page holds the word "Merkfolio". The rows for 404 and the redirect carry it
        // too, so only their status can be the reason for turning them down, while the row with
        // some other page has status 200 and lacks the word.
        const QByteArray page = httpReply("200 OK", "<html><body>Merkfolio 2.0</body></html>");
        QTest::newRow("update page") << 42 << page << "/de/update.php" << QString();
        QTest::newRow("language 52 keeps the default page") << 52 << page << "/de/update.php" << QString();
        QTest::newRow("Spanish page (111)") << 111 << page << "/es/update.php" << QString();
        QTest::newRow("Spanish page (54)") << 54 << page << "/es/update.php" << QString();
        QTest::newRow("English page (31)") << 31 << page << "/en/update.php" << QString();
        QTest::newRow("English page (55)") << 55 << page << "/en/update.php" << QString();
        QTest::newRow("English page (51)") << 51 << page << "/en/update.php" << QString();
        // -1 is never stored; updateProbe takes a negative number as the order to remove the
        // setting.
        QTest::newRow("no language stored") << -1 << page << "/de/update.php" << QString();
        QTest::newRow("404") << 42 << httpReply("404 Not Found", "Merkfolio") << "/de/update.php" << unreachable;
        QTest::newRow("some other page") << 42 << httpReply("200 OK", "<html>Welcome to this hotspot</html>")
                                         << "/de/update.php" << unreachable;
        // The Location line travels inside the status argument. The redirect must not be followed:
        // its target refuses connections, and updateProbeWithoutServer shows that this leads to
        // another message than the one expected here.
        QTest::newRow("redirect") << 42 << httpReply("302 Found\r\nLocation: http://127.0.0.1:1/", "Merkfolio")
                                  << "/de/update.php" << unreachable;
    }
    void updateProbe()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, reply);
        QFETCH(QString, requested);
        QFETCH(QString, message);
        // All three files have to be there, or the probe would stop at the missing file and never
        // ask the server.
        for (const char *file : {"freshcheck", "config.txt", "versions.txt"})
            createBesideProgram(file);
        PageServer server;
        server.reply = reply;
        // Stored as the registry helper writes the DWORD value "language" in the program's branch.
        const QString branch = "Software\\Velquist - Software\\Merkfolio";
        if (language < 0)
            HNXSettingKeys::language.remove();
        else
            QVERIFY(WinRegKey::writeDword(HKEY_CURRENT_USER, branch, "language", DWORD(language)));
        // The port differs from run to run, so the addresses are stored anew. Each language has
        // its own path on the same server, and the recorded request line therefore tells which of
        // the three settings was used.
        HNXSettingKeys::updatePageUrl.setValue(server.url("/de/update.php"));
        HNXSettingKeys::updatePageUrlEnglish.setValue(server.url("/en/update.php"));
        HNXSettingKeys::updatePageUrlSpanish.setValue(server.url("/es/update.php"));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        w->findChild<QAction *>("actionUpdateTest")->trigger();
        // The answer comes in through the event loop. Waiting for either outcome lets a wrong one
        // fail in the checks below at once, rather than only after the time limit.
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages().isEmpty() || !desktop.requests.isEmpty(), hnxtest::hangGuard());
        // value(0) gives an empty line if no request came, so the comparison fails without reading
        // past the end of the list.
        QCOMPARE(server.requests.value(0), "GET " + requested.toLatin1() + " HTTP/1.1");
        if (message.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
            QCOMPARE(desktop.requests.size(), 1);
            QCOMPARE(desktop.requests[0].kind, HNXDesktopRequest::StartDetached);
            QCOMPARE(desktop.requests[0].path, QDir(HNXPaths::programDir()).absoluteFilePath("freshcheck"));
            QVERIFY(desktop.requests[0].arguments.isEmpty());
        } else {
            // A reply that is turned down has to lead to the message alone, with nothing started.
            QVERIFY(desktop.requests.isEmpty());
            QVERIFY(prompt.sawTexts(QStringList{message}));
        }
    }

    void updateProbeWithoutServer()
    {
        // With the files in place, what the probe reports can only concern the server.
        for (const char *file : {"freshcheck", "config.txt", "versions.txt"})
            createBesideProgram(file);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        auto w = makeWindow();
        QAction *probe = w->findChild<QAction *>("actionUpdateTest");
        probe->trigger(); // no page configured: the server cannot be asked
        QVERIFY(prompt.sawTexts(
            QStringList{"Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut."}));
        // Drops the first message, as the wait below would otherwise be satisfied by it before the
        // second attempt has finished.
        prompt.clear();
        HNXSettingKeys::updatePageUrl.setValue("http://127.0.0.1:1/update.php"); // nobody listens
        probe->trigger();
        // The refused connection is reported later through the event loop, hence the wait; with no
        // page configured the message was there as soon as trigger() returned.
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.messages().isEmpty(), hnxtest::hangGuard());
        QVERIFY(prompt.sawTexts(QStringList{"Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte "
                                            "stellen Sie die Verbindung her und versuchen Sie es anschließend "
                                            "erneut."}));
        QVERIFY(desktop.requests.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// here, after the class.
HNX_TEST_MAIN(TestHelp)
#include "tst_help.moc"
