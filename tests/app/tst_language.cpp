#include "hnxdocument.h"
#include "hnxlanguagewidget.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxstartup.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace
{
QPushButton *okButton(HNXLanguageWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
}

// Clicks OK once the event loop runs and returns the loop's exit code (-5: it did not end within
// `wait` ms). A restart ends the loop at once, so its wait only needs room for a busy machine.
int clickOkInEventLoop(HNXLanguageWidget *dialog, int wait = 10000)
{
    QTimer::singleShot(0, dialog, [dialog] { okButton(dialog)->click(); });
    // Gone with this call, so it cannot end a later loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-5); });
    guard.start(wait);
    return QApplication::exec();
}
} // namespace

class TestLanguage : public HNXTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // The dialogs closing must not end the event loops the restart cases run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The stored code checks its button; Cancel forgets a new choice; OK stores it.
    void storesTheChoice()
    {
        HNXSettingKeys::language.setValue(31);
        HNXLanguageWidget dialog(nullptr);
        QCOMPARE(dialog.findChildren<QRadioButton *>().size(), 11);
        QVERIFY(dialog.button(31)->isChecked());
        dialog.button(111)->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        QCOMPARE(HNXSettingKeys::language.toInt(), 31);
        QVERIFY(dialog.button(31)->isChecked());
        ScriptedPrompt prompt;
        dialog.button(54)->setChecked(true);
        okButton(&dialog)->click();
        QCOMPARE(HNXSettingKeys::language.toInt(), 54);
        QVERIFY(prompt.messages().isEmpty()); // no main window: no restart question
    }

    // Without a stored choice the language the program runs in is ticked: the system's (German or
    // C here; the program has no language for C and runs in German). Confirmed, nothing is stored
    // and nothing asked; another one chosen is stored.
    void missingSettingTicksTheLanguageInUse()
    {
        QVERIFY(QLocale::system().language() == QLocale::German || QLocale::system().language() == QLocale::C);
        ScriptedPrompt prompt;
        HNXLanguageWidget dialog(nullptr);
        QStringList checked;
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            if (button->isChecked())
                checked << button->objectName();
        QCOMPARE(checked, QStringList{QStringLiteral("radioButtonLangGerman")});
        okButton(&dialog)->click();
        QVERIFY(!QSettings().contains(QStringLiteral("language")));
        QVERIFY(prompt.messages().isEmpty());
        dialog.button(43)->setChecked(true);
        okButton(&dialog)->click();
        QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 43);
        QVERIFY(prompt.messages().isEmpty()); // no main window: no restart question
    }

    // "Jetzt neu starten" closes the diary, leaves its path for the next start and ends the
    // event loop with the restart code; "Später" keeps running and does not ask twice.
    void restart()
    {
        HNXSettingKeys::language.setValue(42);
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        const QString file = dir.filePath(QStringLiteral("Baustelle.mf2"));
        ScriptedPrompt prompt;
        prompt.answerFile("Datei speichern", file);
        QCOMPARE(w->saveDocument(true, true), 0);
        QCOMPARE(w->currentDocumentObject()->filepath(), file);

        HNXLanguageWidget *dialog = w->languageDialog();
        dialog->setDocument(w->currentDocumentObject());
        dialog->setMainWindow(w.get());
        dialog->actionLoad();
        // OK without a change asks nothing.
        prompt.clear();
        okButton(dialog)->click();
        QVERIFY(prompt.messages().isEmpty());

        dialog->button(31)->setChecked(true);
        prompt.answer("Soll das Programm jetzt neu gestartet werden?", 1); // later
        okButton(dialog)->click();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Sprache wurde geändert"));
        QCOMPARE(prompt.messages().at(0).informativeText,
                 QStringLiteral("(Die neue Spracheinstellung erfordert einen Programm-Neustart)"));
        QCOMPARE(HNXSettingKeys::language.toInt(), 31);
        okButton(dialog)->click();
        QCOMPARE(prompt.messages().size(), 1);

        // A diary with changes whose save question is cancelled keeps the program running.
        dialog->button(111)->setChecked(true);
        g_documentModified = true;
        prompt.clear();
        prompt.answer("Soll das Programm jetzt neu gestartet werden?", 0);                   // restart now
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Cancel); // the save question
        QCOMPARE(clickOkInEventLoop(dialog, 500), -5);
        QVERIFY(prompt.saw(QStringLiteral("Möchten Sie die Änderungen speichern?")));
        QVERIFY(w->currentDocumentObject()->isValid());
        QCOMPARE(HNXSettingKeys::reopenFilename.toString(), file);

        g_documentModified = false;
        dialog->button(51)->setChecked(true);
        prompt.answer("Soll das Programm jetzt neu gestartet werden?", 0);
        QCOMPARE(clickOkInEventLoop(dialog), HNXLanguageWidget::RestartExitCode);
        QVERIFY(!w->currentDocumentObject()->isValid());
        QCOMPARE(HNXSettingKeys::reopenFilename.toString(), file);
        QCOMPARE(HNXSettingKeys::language.toInt(), 51);
        g_mainWindow = nullptr;
    }

    // A restart while the sample is open leaves the installed sample to reopen, never the private
    // copy it was opened from (gone with the run); the next start, in the new language, opens the
    // sample under that language's name, without a message.
    void restartWithTheSampleOpen_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("English") << 31 << "Sampleproject.mf2";
        QTest::newRow("Spanish") << 111 << "Ejemplo.mf2";
    }
    void restartWithTheSampleOpen()
    {
        QFETCH(int, language);
        QFETCH(QString, reopened);
        const QLocale before;
        HNXSettingKeys::language.setValue(42);
        QLocale::setDefault(HNXStartup::localeForLanguage(42));
        ScriptedPrompt prompt;
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        w->openSampleProject();
        QVERIFY(w->currentDocumentObject()->isSampleProject());
        const QString copy = w->currentDocumentObject()->filepath();
        const QString installed = HNXMainWindow::sampleProjectPath();
        QVERIFY(copy != installed);
        QVERIFY(QFile::exists(copy));

        HNXLanguageWidget *dialog = w->languageDialog();
        dialog->setDocument(w->currentDocumentObject());
        dialog->setMainWindow(w.get());
        dialog->actionLoad();
        dialog->button(language)->setChecked(true);
        prompt.answer("Soll das Programm jetzt neu gestartet werden?", 0);
        QCOMPARE(clickOkInEventLoop(dialog), HNXLanguageWidget::RestartExitCode);
        QCOMPARE(HNXSettingKeys::reopenFilename.toString(), installed);
        w.reset();
        g_mainWindow = nullptr;

        // the next start, as main() runs it, in the new language
        QLocale::setDefault(HNXStartup::localeForLanguage(language));
        prompt.clear();
        auto next = std::make_unique<HNXMainWindow>();
        g_mainWindow = next.get();
        const HNXStartup::StartFile start = HNXStartup::takeFileNamedAtStart({QStringLiteral("hnx")});
        QVERIFY(start.named);
        next->openFileNamedAtStart(start.path, start.exchangeImport);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(" | ")));
        HNXDocument *document = next->currentDocumentObject();
        QVERIFY(document->isValid());
        QVERIFY(document->isSampleProject());
        QCOMPARE(QFileInfo(document->filepath()).fileName(), reopened);
        QVERIFY(!HNXSettingKeys::reopenFilename.exists());
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
        // Closed as the program closes it at its end: a window merely destroyed leaves its working
        // copy as a crash would, and the next start would name it.
        QVERIFY(next->closeDocument(true));
        next.reset();
        g_mainWindow = nullptr;
        QLocale::setDefault(before);
    }
};

HNX_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
