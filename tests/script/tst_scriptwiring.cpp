/*
 * Drives the main window's script paths and checks what they leave behind: page pictures in the
 * print-view dock, album files on disk and messages to the user. setUp() opens the window w that
 * openDiary() and the tests work on. A test that needs data builds a diary with openDiary(), then
 * starts a script by emitting the search widget's signal or by calling an HNXScriptEnv directly. A
 * ScriptedPrompt is created before the call under test, so that dialogs raised during the call are
 * answered and recorded for the checks after it. The diaries of the whole run share one temporary
 * folder and one counter.
 */
#include "drivenclock.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxprintpreviewwidget.h"
#include "hnxscriptenv.h"
#include "hnxsearchwidget.h"
#include "hnxstartup.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QPainter>
#include <QPicture>

// The main window's script runs: a search hit opens its report in the print-view dock with the
// hit marked, script errors reach the user, and the hidden handheld commands say what they cannot do.
class TestScriptWiring : public HNXWindowTestCase
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_diaries = 0;

    // extraSql is appended to the first UPDATE, so it must consist of complete statements, and
    // being run later it can replace the progress text of entry 1, as the cut-preview test does. A
    // failed check returns from this helper only; the calling test then carries on without the
    // diary.
    void openDiary(const QString &extraSql = QString())
    {
        // A fresh name each time: an earlier window's working copy of the same file would be taken up again.
        const QString diary = m_dir.filePath(QStringLiteral("Baustelle%1.mf2").arg(++m_diaries));
        // Entry 1 gets "Estrich" with a capital while the tests search for "estrich", so a hit is
        // marked only if case is ignored.
        const QString error = reportfixture::buildDiary(
            diary, QStringLiteral("UPDATE entry SET progress='Estrich im Erdgeschoss verlegt' WHERE id=1;") + extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }

    // Opens the report in the print-view dock as a search hit does; *text: the texts its pages draw
    // when the dock plays them, blanks between.
    void previewText(int entryId, QString *text)
    {
        ScriptedPrompt prompt;
        // The checks follow the emit with no event loop between them, so the preview has to be
        // finished when the signal returns.
        emit w->findChild<HNXSearchWidget *>()->entryClicked(entryId, QStringLiteral("estrich"), false, false);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        auto *preview =
            w->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"))->findChild<HNXPrintPreviewWidget *>();
        // The check macros leave with a plain return, which needs a void function. The result
        // therefore goes through *text, which stays unchanged if a check fails.
        QVERIFY(preview && !preview->pageFiles.isEmpty());
        // simplified() folds each run of whitespace to one blank, so callers can look for phrases
        // across line breaks and split at single blanks without getting empty words.
        QStringList drawn;
        for (const QString &page : preview->pageFiles)
            drawn << printtest::pictureTexts(page);
        *text = drawn.join(QLatin1Char(' ')).simplified();
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    // QtTest runs this once before the first test, so the fonts are there before a page is laid
    // out.
    void initTestCase() { printtest::registerTestFonts(); }

    void searchHitOpensMarkedPreview()
    {
        openDiary();
        ScriptedPrompt prompt;
        auto *search = w->findChild<HNXSearchWidget *>();
        QVERIFY(search);
        emit search->entryClicked(1, QStringLiteral("estrich"), false, false);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        auto *dock = w->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"));
        QVERIFY(dock->isVisible());
        auto *preview = dock->findChild<HNXPrintPreviewWidget *>();
        QVERIFY(preview);
        QVERIFY(!preview->pageFiles.isEmpty());
        QCOMPARE(preview->currentPage, 0);
        // The mark is found by colour: each page picture is painted small and its yellow pixels
        // are added up over all pages.
        int yellow = 0;
        for (const QString &file : preview->pageFiles) {
            QPicture picture;
            QVERIFY(picture.load(file));
            // With the scale of 0.01 below, a point at 21000, 29700 in the picture lands on the
            // image's far corner at 210, 297, so the page fits at one pixel per 100 units.
            QImage image(210, 297, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The inner block destroys the painter, which ends the painting before the pixels
                // are read.
                QPainter p(&image);
                p.scale(0.01, 0.01);
                p.drawPicture(0, 0, picture);
            }
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // The bool adds 0 or 1. Pure yellow (255, 255, 0) counts; white fails on blue,
                    // black text on red and green.
                    yellow += c.red() > 230 && c.green() > 230 && c.blue() < 80;
                }
        }
        // Saved ahead of the check, because a failing QVERIFY returns at once and the picture is
        // wanted most then. The variable's value is the file name.
        if (!qEnvironmentVariableIsEmpty("HNX_KEEP_PREVIEW"))
            dock->grab().save(qEnvironmentVariable("HNX_KEEP_PREVIEW"));
        QVERIFY(yellow > 5);
        if (!qEnvironmentVariableIsEmpty("HNX_KEEP_PREVIEW"))
            dock->grab().save(qEnvironmentVariable("HNX_KEEP_PREVIEW"));
    }

    // The preview of a search hit writes the report's weather line and its hours as the printout
    // of the report does: temperature in °C, humidity, time of measuring, two decimals with the
    // program language's decimal comma.
    void previewWritesValuesAsThePrintoutDoes()
    {
        // The hours are set in both tables. 145.75 is exact in binary and has just two decimals,
        // so the expected "145,75" does not hang on rounding.
        openDiary(QStringLiteral("UPDATE entry SET env_time='08:30' WHERE id=1; UPDATE entry_workforce SET "
                                 "man_hours=145.75 WHERE id=1; UPDATE entry_time_recording SET hours=145.75 WHERE "
                                 "id=1;"));
        const QString printed = m_dir.filePath(QStringLiteral("Bericht.pdf"));
        QVERIFY(reportfixture::printPdf({1}, printed));
        const QString printedText = printtest::pdfText(printed).simplified();
        QString shownText;
        previewText(1, &shownText);
        const QString weather = QStringLiteral("sonnig, windig, Temperatur: 12°C, Luftfeuchtigkeit: 60% um 08:30 Uhr");
        QVERIFY2(printedText.contains(weather), qPrintable(printedText));
        QVERIFY2(shownText.contains(weather), qPrintable(shownText));
        // Finding the comma form is not enough: one table could write 145,75 and another 145.75,
        // so the form with a point must be absent too.
        for (const QString &text : {printedText, shownText}) {
            QVERIFY2(text.contains(QStringLiteral("145,75")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("145.75")), qPrintable(text));
        }
    }

    // In a language with longer words the workforce table's headings stay whole in their columns
    // (Russian "Количество" broke inside the word).
    void previewHeadingsFitTheirColumns()
    {
        // Installed before the diary is opened and the preview made, so that both run in this
        // language, and held in a local until the test ends.
        const auto translators = HNXStartup::installTranslators(96); // Russian
        openDiary();
        QString shownText;
        previewText(1, &shownText);
        // The list's contains() compares whole entries. A heading drawn in two pieces gives two
        // entries and matches neither, and a longer word that merely includes "Вид" does not
        // count.
        const QStringList words = shownText.split(QLatin1Char(' '));
        for (const QString &heading : {QStringLiteral("Фирма"), QStringLiteral("Количество"), QStringLiteral("Вид"),
                                       QStringLiteral("Часы"), QStringLiteral("Примечание")})
            QVERIFY2(words.contains(heading), qPrintable(heading + QLatin1Char(' ') + words.join(QLatin1Char(' '))));
    }

    void photoAlbums_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("table") << 0;
        QTest::newRow("pages") << 1;
        QTest::newRow("one below the other") << 2;
    }

    // Each built-in layout writes an HTML album with copies of the photos into the album folder.
    void photoAlbums()
    {
        QFETCH(int, layout);
        // One picture is wide and one is high, so the sizes of the copies show later which photo
        // went into which file.
        const QString red = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("rot.jpg")), 64, 48, Qt::red);
        const QString blue = reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("blau.jpg")), 48, 64, Qt::blue);
        // Photos 601 and 602 belong to entry 2, and 603 to entry 3. Only entry 2 is chosen below,
        // so two copies are expected and no album_3.jpg. The angle brackets in the first caption
        // test the HTML escaping.
        openDiary(reportfixture::imageRowSql(501, red, 64, 48) + reportfixture::imageRowSql(502, blue, 48, 64) +
                  QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                                 "company_id, date, relation_id) VALUES (601, 2, 1, 1, 501, 'Rote <Wand>', '', 1, "
                                 "'2015-03-03', NULL), (602, 2, 2, 3, 502, 'Blaue Decke', 'nass', 1, '2015-03-03', "
                                 "NULL), (603, 3, 1, 1, 501, 'nicht gewählt', '', 1, '2015-03-04', NULL);"));
        HNXDocument *document = w->currentDocumentObject();
        QTemporaryDir album;
        // The selection and the output folder are kept in the document, so they are set before
        // runPhotoAlbum() is given it.
        document->setPhotoAlbumEntryIds({2});
        document->setPhotoAlbumOutput(album.path(), QStringLiteral("album"), QStringLiteral("html"));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXScriptEnv env;
        QStringList errors;
        // This env is the test's own, so script errors are gathered here and checked apart from
        // the dialogs in prompt.
        connect(&env, &HNXScriptEnv::scriptErrorOccured, [&errors](QString file, int line, QString message) {
            errors << file + ':' + QString::number(line) + message;
        });
        QVERIFY(env.runPhotoAlbum(document, layout));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QFile page(album.filePath(QStringLiteral("album.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // "<Wand>" must arrive as "&lt;Wand&gt;". Layout 1 is exempt from this check on
        // album.html; it spreads the album over several files, hence album_2.html below.
        QVERIFY2(html.contains(QStringLiteral("Rote &lt;Wand&gt;")) || layout == 1, qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<img src=\"album_1.jpg\"")));
        QVERIFY(!html.contains(QStringLiteral("nicht gewählt")));
        // A missing or unreadable file gives a null QImage of size 0 x 0, so comparing sizes also
        // proves that the copy exists and loads.
        QCOMPARE(QImage(album.filePath(QStringLiteral("album_1.jpg"))).size(), QSize(64, 48));
        QCOMPARE(QImage(album.filePath(QStringLiteral("album_2.jpg"))).size(), QSize(48, 64));
        QVERIFY(!QFile::exists(album.filePath(QStringLiteral("album_3.jpg"))));
        if (layout == 1)
            QVERIFY(QFile::exists(album.filePath(QStringLiteral("album_2.html"))));
        QCOMPARE(desktop.requests.size(), 1); // the album is opened
    }

    void photoAlbumUploadAndChosenLayout()
    {
        openDiary();
        HNXDocument *document = w->currentDocumentObject();
        document->setPhotoAlbumEntryIds({1});
        ScriptedPrompt prompt;
        // The cancel has to be scripted first, as layout 3 asks for its file while runPhotoAlbum()
        // is running.
        prompt.cancelFile("Layout-Datei auswählen");
        HNXScriptEnv env;
        QVERIFY(!env.runPhotoAlbum(document, 3)); // file dialog cancelled
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.caption(0), QStringLiteral("Layout-Datei auswählen"));
        QVERIFY(!env.runPhotoAlbum(document, 4));
        QCOMPARE(env.runPhotoAlbumUpload(document, QStringLiteral("photoalbum-upload.js"), QString()), QString());
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        const QString page = document->lastScriptTempFile();
        QVERIFY(page.endsWith(QStringLiteral(".html")));
        QVERIFY(QFile::exists(page));
        QCOMPARE(document->photoAlbumPageCountSetting(), 1);
    }

    // A search hit whose preview is cut at the time limit: the pages made are shown, and the user is
    // told so in the preview's own words, not as an error of a script file and line. The preview's
    // clock is driven (a second a look), so the cut does not depend on the machine.
    void cutPreviewSaysSoInItsOwnWords()
    {
        // This replaces the progress text set by openDiary(). It still starts with the searched
        // word, and the 100000 letters after it give the layout plenty to work through.
        openDiary(QStringLiteral("UPDATE entry SET progress='Estrich %1' WHERE id=1;")
                      .arg(QString(100000, QLatin1Char('m'))));
        // The step is one second in nanoseconds, so the 30 seconds named in the message are used
        // up after about thirty looks at the clock.
        DrivenClock clock(1000000000);
        HNXScriptEnv::setPreviewClock(&clock);
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("nicht alle erstellt"), QMessageBox::Ok);
        emit w->findChild<HNXSearchWidget *>()->entryClicked(1, QStringLiteral("estrich"), false, false);
        // The env holds a pointer to the local clock. It is taken back before the first check,
        // since a failing check returns early and would leave the pointer to a destroyed object
        // for later tests.
        HNXScriptEnv::setPreviewClock(nullptr);
        // Exactly one message: a script error reported in addition would raise the count.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Information);
        QCOMPARE(prompt.title(0), QStringLiteral("Druck-Ansicht"));
        QCOMPARE(prompt.text(0), QStringLiteral("Die Seiten der Druck-Ansicht brauchten länger als 30 Sekunden und "
                                                "wurden nicht alle erstellt."));
        auto *preview =
            w->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"))->findChild<HNXPrintPreviewWidget *>();
        QVERIFY(preview && !preview->pageFiles.isEmpty());
    }

    void scriptErrorReachesTheUser()
    {
        ScriptedPrompt prompt;
        // The slot is called directly with made-up values, so neither a diary nor the named file
        // is needed.
        w->slot_scriptEnv_scriptErrorOccured(QStringLiteral("/x/print-entries.js"), 12, QStringLiteral("kaputt"));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Fehler in Datei /x/print-entries.js Zeile 12!\n\nNachricht:\nkaputt"));
    }

    void handheldCommandsAreHiddenAndSayNotSupported()
    {
        auto *exportAction = w->findChild<QAction *>(QStringLiteral("actionEntryExportPocketPC"));
        auto *importAction = w->findChild<QAction *>(QStringLiteral("actionEntryImportPocketPC"));
        QVERIFY(!exportAction->isVisible());
        QVERIFY(!importAction->isVisible());
        openDiary();
        ScriptedPrompt prompt;
        // The export first asks about saving; Yes lets it go on to the message that it is not
        // supported.
        prompt.answer("Bitte speichern Sie die Datei in dem von ActiveSync zur", QMessageBox::Yes);
        w->on_actionEntryExportPocketPC_triggered();
        w->on_actionEntryImportPocketPC_triggered();
        // Expected order: the export's question, the export's refusal, then the import's refusal,
        // which comes without a question. That makes three texts.
        QStringList texts = prompt.texts();
        QVERIFY(prompt.saw("Der Export eines Bauberichtes für einen Pocket PC ist auf"));
        QVERIFY(prompt.saw("Der Import eines Bauberichtes aus einem Pocket PC ist auf"));
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts.at(0).contains(QStringLiteral("ActiveSync")));
        QVERIFY2(texts.at(1).contains(QStringLiteral("nicht unterstützt")), qPrintable(texts.join('\n')));
        QVERIFY(texts.at(2).contains(QStringLiteral("Import")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the code moc generates for it has to be
// included here, after the definition.
HNX_TEST_MAIN(TestScriptWiring)
#include "tst_scriptwiring.moc"
