#include "hnxdocument.h"
#include "hnxfilesizedialog.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "keypresseater.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace
{
const QString SaveQuestion = QStringLiteral("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?");
}

class TestDocumentCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HNXMainWindow> w;
    HNXDocument *doc() const { return w->currentDocumentObject(); }

private slots:
    void init()
    {
        QSettings().clear();
        g_documentModified = false;
        w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
    }

    void cleanup()
    {
        g_documentModified = false;
        w.reset();
        g_mainWindow = nullptr;
    }

    void startsWithAnUntitledDiary()
    {
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
        QVERIFY(QFile::exists(doc()->filepathWorkingCopy()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Merkfolio"));
        QVERIFY(!g_documentModified);
        // the window's document is the process-wide one
        QCOMPARE(currentDocument, doc());
    }

    // Every answer to the save question and what saveDocument, closeDocument and newDocument
    // make of it.
    void saveQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");     // to the question; -1: no question expected
        QTest::addColumn<int>("saveResult"); // saveDocument(false, false)
        QTest::addColumn<bool>("stillModified");
        QTest::addColumn<bool>("fileDialog"); // Save on an untitled diary asks for a name
        QTest::newRow("unchanged: nothing asked") << false << -1 << 0 << false << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << 1 << true << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << 0 << false << false;
        QTest::newRow("save, name dialog cancelled") << true << int(QMessageBox::Save) << 1 << true << true;
        QTest::newRow("box closed without a choice") << true << int(QMessageBox::NoButton) << 0 << false << false;
    }

    void saveQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(int, saveResult);
        QFETCH(bool, stillModified);
        QFETCH(bool, fileDialog);
        ScriptedPrompt prompt;
        if (answer >= 0)
            prompt.answer(answer);
        g_documentModified = modified;
        doc()->masterDataChanged.companiesEdited = true;

        QCOMPARE(w->saveDocument(false, false), saveResult);
        QCOMPARE(prompt.messages().size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            const HNXMessageRequest &q = prompt.messages().first();
            QCOMPARE(q.title, QStringLiteral("Dokument geändert"));
            QCOMPARE(q.text, SaveQuestion);
            QCOMPARE(q.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QCOMPARE(q.defaultButton, QMessageBox::NoButton);
            QCOMPARE(q.parent, w.get());
        }
        QCOMPARE(g_documentModified, stillModified);
        QCOMPARE(prompt.fileRequests().size(), fileDialog ? 1 : 0);
        if (fileDialog) {
            QCOMPARE(prompt.fileRequests().first().caption, QStringLiteral("Datei speichern"));
            QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Merkfolio (*.mf2)"));
        }
        // discarding also forgets that the master data changed
        QCOMPARE(doc()->masterDataChanged.companiesEdited, answer != int(QMessageBox::Discard));
    }

    void closeAndNewFollowTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("cancel keeps the diary") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    }

    void closeAndNewFollowTheQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        const QString before = doc()->filepathWorkingCopy();

        ScriptedPrompt prompt;
        prompt.answer(answer);
        g_documentModified = true;
        QCOMPARE(w->newDocument(), closed);
        QVERIFY(doc()->isValid());
        QCOMPARE(doc()->filepathWorkingCopy() != before, closed); // a new diary replaced the old one
        QCOMPARE(QFile::exists(before), !closed);

        prompt.answer(answer);
        g_documentModified = true;
        QCOMPARE(w->closeDocument(true), closed);
        QCOMPARE(doc()->isValid(), !closed);
        QCOMPARE(w->windowTitle(), closed ? QStringLiteral("Merkfolio") : QStringLiteral("Neues Dokument - Merkfolio"));
        QCOMPARE(prompt.messages().size(), 2);
        // no diary open: closing again is done at once, saving has nothing to do
        if (closed) {
            QVERIFY(w->closeDocument(true));
            QCOMPARE(w->saveDocument(false, true), 0);
            QCOMPARE(prompt.messages().size(), 2);
        }
    }

    void explicitSaveOfAnUntitledDiaryAsksForAName()
    {
        ScriptedPrompt prompt; // the name dialog is cancelled
        QCOMPARE(w->saveDocument(false, true), 1);
        QCOMPARE(w->saveDocument(true, true), 1);
        QCOMPARE(prompt.fileRequests().size(), 2);
        QVERIFY(prompt.messages().isEmpty()); // explicit saves do not ask whether to save
    }

    void oldFormatIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes opens the converter download") << "/p/Rohbau.mfo" << int(QMessageBox::Yes);
        QTest::newRow("suffix in capitals, no") << "/p/ROHBAU.MFO" << int(QMessageBox::No);
    }

    void oldFormatIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(int, answer);
        const QString before = doc()->filepathWorkingCopy();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer(answer);
        QCOMPARE(w->openDocument(file, false, false), 2);
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().first();
        QCOMPARE(box.kind, HNXMessageRequest::Information);
        QCOMPARE(box.title, QStringLiteral("Dateiformat"));
        QVERIFY(box.text.startsWith("Sie haben eine Datei mit einem alten Dateiformat ausgewählt."));
        QVERIFY(box.text.contains(QLatin1String(HNXMainWindow::MakerWebAddress)));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(desktop.requests.size(), answer == QMessageBox::Yes ? 1 : 0);
        if (!desktop.requests.isEmpty())
            QCOMPARE(desktop.requests.first().url.toString(), QLatin1String(HNXMainWindow::ConverterDownloadAddress));
        // the current diary stays open
        QVERIFY(doc()->isValid());
        QCOMPARE(doc()->filepathWorkingCopy(), before);
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
    }

    void openPassesTheCancelledQuestionOn()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Cancel);
        g_documentModified = true;
        QCOMPARE(w->openDocument("/p/a.mf2", false, false), 1);
        QVERIFY(prompt.fileRequests().isEmpty());
        QVERIFY(doc()->isValid());
    }

    void fileOpenCancelledGivesAnUntitledDiary()
    {
        const QString before = doc()->filepathWorkingCopy();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Discard);
        g_documentModified = true;
        w->on_actionFileOpen_triggered();
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.fileRequests().first().caption, QStringLiteral("Dokument öffnen"));
        QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Merkfolio (*.mf2 *.mfo)"));
        QCOMPARE(prompt.texts(), QStringList{SaveQuestion}); // one question only
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
        QVERIFY(doc()->filepathWorkingCopy() != before);
    }

    void closingTheWindow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel keeps the program running") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard closes") << int(QMessageBox::Discard) << true;
    }

    void closingTheWindow()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        w->show();
        ScriptedPrompt prompt;
        prompt.answer(answer);
        g_documentModified = true;
        QCOMPARE(w->close(), closes);
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(doc()->isValid(), !closes);
        // the layout is stored only once the diary was closed
        QCOMPARE(HNXSettingKeys::mainWindowGeometry.exists(), closes);
    }

    void startFileForms()
    {
        ScriptedPrompt prompt;
        const QString before = doc()->filepathWorkingCopy();
        w->openFileNamedAtStart(QString(""), false); // restart of an untitled diary
        QCOMPARE(doc()->filepathWorkingCopy(), before);
        QVERIFY(prompt.messages().isEmpty());
        w->openFileNamedAtStart("/p/Bau.2024-05-02_07-30-00.mfx", true); // import on a fresh diary
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->filepathWorkingCopy() != before);
        QVERIFY(prompt.messages().isEmpty()); // the untitled diary was not offered for saving
    }

    void keyPressesMarkTheDiaryChanged()
    {
        KeyPressEater eater;
        qApp->installEventFilter(&eater);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!g_documentModified);
        QTest::keyClick(w.get(), Qt::Key_A);
        qApp->removeEventFilter(&eater);
        QVERIFY(g_documentModified);
    }

    void sampleProjectFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << int(QLocale::German) << "Musterprojekt.mf2";
        QTest::newRow("Spanish") << int(QLocale::Spanish) << "Ejemplo.mf2";
        QTest::newRow("Romanian") << int(QLocale::Romanian) << "Sampleproject.mf2";
    }

    void sampleProjectFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        const QString path = HNXMainWindow::sampleProjectPath();
        QLocale::setDefault(before);
        QCOMPARE(path, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Projekte/" + file));
    }

    void fileSizeNoticeFlags_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("exportChosen");
        QTest::newRow("OK") << "pushButtonOk" << false << true;
        QTest::newRow("OK, no more notices") << "pushButtonOk" << true << true;
        QTest::newRow("Abbrechen, no more notices") << "pushButtonCancel" << true << false;
    }

    void fileSizeNoticeFlags()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(bool, exportChosen);
        HNXFileSizeDialog notice(w.get(), "Diese Datei hat eine Größe von 101 MB.");
        QCOMPARE(notice.windowTitle(), QStringLiteral("Datei-Information"));
        notice.show();
        notice.findChild<QCheckBox *>("checkBox")->setChecked(ticked);
        notice.findChild<QPushButton *>(button)->click();
        QCOMPARE(notice.dontShowAgain, ticked);
        QCOMPARE(notice.exportChosen, exportChosen);
    }

    void fileSizeNoticeEscapeChangesNothing()
    {
        HNXFileSizeDialog notice(w.get(), "Text");
        notice.show();
        notice.findChild<QCheckBox *>("checkBox")->setChecked(true);
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(!notice.isVisible());
        QVERIFY(!notice.dontShowAgain);
        QVERIFY(!notice.exportChosen);
    }
};

HNX_TEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
