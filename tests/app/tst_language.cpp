#include "hnxdocument.h"
#include "hnxlanguagewidget.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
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

// Clicks OK once the event loop runs and returns the loop's exit code (-5: it did not end).
int clickOkInEventLoop(HNXLanguageWidget *dialog)
{
    QTimer::singleShot(0, dialog, [dialog] { okButton(dialog)->click(); });
    QTimer::singleShot(500, [] { QCoreApplication::exit(-5); });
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

    void missingSettingChecksNothing()
    {
        ScriptedPrompt prompt;
        HNXLanguageWidget dialog(nullptr);
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        okButton(&dialog)->click();
        QVERIFY(!QSettings().contains(QStringLiteral("language")));
        QVERIFY(prompt.messages().isEmpty());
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
        QCOMPARE(clickOkInEventLoop(dialog), -5);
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
};

HNX_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
