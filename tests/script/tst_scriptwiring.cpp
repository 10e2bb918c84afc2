#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxprintpreviewwidget.h"
#include "hnxsearchwidget.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QPainter>
#include <QPicture>

// The main window's script runs: a search hit opens its report in the print-view dock with the
// hit marked, script errors reach the user, and the hidden handheld commands say what they cannot do.
class TestScriptWiring : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<HNXMainWindow> w;

    void openDiary()
    {
        const QString diary = m_dir.filePath(QStringLiteral("Baustelle.mf2"));
        QFile::remove(diary);
        const QString error = reportfixture::buildDiary(
            diary, QStringLiteral("UPDATE entry SET progress='Estrich im Erdgeschoss verlegt' WHERE id=1;"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }

private slots:
    void initTestCase() { printtest::registerTestFonts(); }
    void init()
    {
        w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
    }
    void cleanup()
    {
        g_documentModified = false;
        w.reset();
        g_mainWindow = nullptr;
    }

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
        int yellow = 0;
        for (const QString &file : preview->pageFiles) {
            QPicture picture;
            QVERIFY(picture.load(file));
            QImage image(210, 297, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                p.scale(0.01, 0.01);
                p.drawPicture(0, 0, picture);
            }
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    yellow += c.red() > 230 && c.green() > 230 && c.blue() < 80;
                }
        }
        if (!qEnvironmentVariableIsEmpty("HNX_KEEP_PREVIEW"))
            dock->grab().save(qEnvironmentVariable("HNX_KEEP_PREVIEW"));
        QVERIFY(yellow > 5);
        if (!qEnvironmentVariableIsEmpty("HNX_KEEP_PREVIEW"))
            dock->grab().save(qEnvironmentVariable("HNX_KEEP_PREVIEW"));
    }

    void scriptErrorReachesTheUser()
    {
        ScriptedPrompt prompt;
        w->slot_scriptEnv_scriptErrorOccured(QStringLiteral("/x/print-entries.js"), 12, QStringLiteral("kaputt"));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.messages().first().title, QStringLiteral("Fehler"));
        QCOMPARE(prompt.messages().first().text,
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
        prompt.answer(QMessageBox::Yes);
        w->on_actionEntryExportPocketPC_triggered();
        w->on_actionEntryImportPocketPC_triggered();
        QStringList texts = prompt.texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts.at(0).contains(QStringLiteral("ActiveSync")));
        QVERIFY2(texts.at(1).contains(QStringLiteral("nicht unterstützt")), qPrintable(texts.join('\n')));
        QVERIFY(texts.at(2).contains(QStringLiteral("Import")));
    }
};

HNX_TEST_MAIN(TestScriptWiring)
#include "tst_scriptwiring.moc"
