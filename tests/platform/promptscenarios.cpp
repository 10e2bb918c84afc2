// Test functions that use the scripted prompt rightly or wrongly. tst_platform runs them one at a
// time as a child process and checks that the prompt passes the right ones and fails the others.
#include "hnxtest.h"

#include <QApplication>

class PromptScenarios : public QObject
{
    Q_OBJECT
private slots:
    // Wrong: only counts the boxes and dialogs.
    void countsBoxes()
    {
        ScriptedPrompt prompt;
        HNXPrompt::warning(nullptr, "Speicher-Fehler", "Die Datei ist schreibgeschützt.");
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.texts().size(), 1);
    }
    void countsFileDialogs()
    {
        ScriptedPrompt prompt;
        HNXPrompt::getOpenFileName(nullptr, "Austauschdatei öffnen");
        QCOMPARE(prompt.fileRequests().size(), 1);
    }
    // Wrong: the answer meant for one box is taken by another.
    void answerTakenByAnotherBox()
    {
        ScriptedPrompt prompt;
        prompt.answer("Bericht löschen?", QMessageBox::Yes);
        HNXPrompt::question(nullptr, "Frage", "Änderungen speichern?");
        HNXPrompt::question(nullptr, "Frage", "Bericht löschen?");
        QVERIFY(prompt.saw("Änderungen speichern?"));
    }
    void fileAnswerTakenByAnotherDialog()
    {
        ScriptedPrompt prompt;
        prompt.answerFile("Speichern unter", "/tmp/Bau.mf2");
        const QString chosen = HNXPrompt::getOpenFileName(nullptr, "Öffnen");
        QVERIFY(prompt.sawFile("Öffnen"));
        QVERIFY(chosen.isEmpty());
        HNXPrompt::getSaveFileName(nullptr, "Speichern unter");
    }
    // Wrong: an answer in the former form, whose 0 names no box.
    void answerNamesNoBox()
    {
        ScriptedPrompt prompt;
        prompt.answer(0, true);
        HNXPrompt::question(nullptr, "Frage", "Bericht löschen?");
    }
    // Wrong: an answer no box came for.
    void answerLeftOver()
    {
        ScriptedPrompt prompt;
        prompt.answer("Bericht löschen?", QMessageBox::Yes);
    }

    // Right: each box and dialog is answered, or its text or title read.
    void answersAndReads()
    {
        ScriptedPrompt prompt;
        prompt.answer("löschen?", QMessageBox::No);
        QCOMPARE(HNXPrompt::question(nullptr, "Frage", "Bericht löschen?"), QMessageBox::No);
        HNXPrompt::warning(nullptr, "Speicher-Fehler", "Die Datei ist schreibgeschützt.");
        HNXPrompt::information(nullptr, "Hinweis", "Fertig.");
        HNXPrompt::information(nullptr, "Hinweis", "Nichts gefunden.");
        QVERIFY(prompt.saw("schreibgeschützt"));
        QCOMPARE(prompt.title(2), QString("Hinweis"));
        QCOMPARE(prompt.text(-1), QString("Nichts gefunden."));
        prompt.answerFile("Öffnen", "/tmp/Bau.mf2");
        QCOMPARE(HNXPrompt::getOpenFileName(nullptr, "Diary Öffnen"), QString("/tmp/Bau.mf2"));
        HNXPrompt::getSaveFileName(nullptr, "Speichern unter");
        HNXPrompt::getExistingDirectory(nullptr, "Ordner wählen");
        QVERIFY(prompt.sawFile("Speichern unter"));
        QCOMPARE(prompt.caption(2), QString("Ordner wählen"));
        prompt.clear();
        HNXPrompt::warning(nullptr, "Hinweis", "Eins");
        HNXPrompt::warning(nullptr, "Hinweis", "Zwei");
        QVERIFY(prompt.sawTexts({"Eins", "Zwei"}));
    }
};

HNX_TEST_MAIN(PromptScenarios)
#include "promptscenarios.moc"
