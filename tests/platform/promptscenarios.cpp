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

    // Wrong: answers no real box of that kind can give.
    void yesNoAnsweredWithSave()
    {
        ScriptedPrompt prompt;
        prompt.answer("Bericht löschen?", QMessageBox::Save);
        HNXPrompt::question(nullptr, "Frage", "Bericht löschen?");
    }
    void saveQuestionAnsweredWithNoButton()
    {
        ScriptedPrompt prompt;
        prompt.answer("Änderungen speichern?", QMessageBox::NoButton);
        HNXPrompt::question(nullptr, "Dokument geändert", "Änderungen speichern?",
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
    void checkBoxOnABoxWithout()
    {
        ScriptedPrompt prompt;
        prompt.answer("Fertig.", QMessageBox::Ok, true);
        HNXPrompt::information(nullptr, "Hinweis", "Fertig.");
    }
    void customIndexBeyondTheButtons()
    {
        ScriptedPrompt prompt;
        prompt.answer("Welches Format?", 7);
        HNXPrompt::custom(nullptr, QMessageBox::Question, "Export", "Welches Format?", {"PNG", "JPG"});
    }
    void closedWhereNoButtonCloses()
    {
        ScriptedPrompt prompt;
        prompt.close("Welches Format?");
        HNXPrompt::custom(nullptr, QMessageBox::Question, "Export", "Welches Format?", {"PNG", "JPG"});
    }

    // Right: each answer is one the box can give; a closed box answers as a real one does.
    void answersWhatTheBoxesOffer()
    {
        ScriptedPrompt prompt;
        prompt.close("speichern?");
        QCOMPARE(HNXPrompt::question(nullptr, "Frage", "Änderungen speichern?",
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel),
                 QMessageBox::Cancel);
        prompt.close("löschen?");
        QCOMPARE(HNXPrompt::question(nullptr, "Frage", "Bericht löschen?"), QMessageBox::No);
        prompt.close("Ausgabe");
        QCOMPARE(HNXPrompt::custom(nullptr, QMessageBox::Question, "Ausgabe", "Wohin?", {"PDF", "Drucker", "Abbrechen"},
                                   0, 2),
                 2);
        prompt.close("Gesendet.");
        QCOMPARE(HNXPrompt::custom(nullptr, QMessageBox::Information, "Hinweis", "Gesendet.", {"Schließen"}), 0);
        HNXMessageRequest dialog;
        dialog.kind = HNXMessageRequest::Custom;
        dialog.title = "Bilder Export";
        dialog.text = "Welches Format?";
        dialog.customButtons = QStringList{"PNG", "JPG"};
        dialog.closesWithoutChoice = true;
        bool ticked = false;
        dialog.checkBoxText = "Für alle";
        dialog.checkBoxChecked = &ticked;
        prompt.answer("Welches Format?", 1, true);
        QCOMPARE(HNXPrompt::message(dialog), 1);
        QVERIFY(ticked);
        prompt.close("Welches Format?");
        QCOMPARE(HNXPrompt::message(dialog), -1);
        // Unscripted but tolerated, a box takes an answer it has.
        prompt.tolerate("Rückfrage");
        QCOMPARE(HNXPrompt::question(nullptr, "Rückfrage", "Weiter?"), QMessageBox::No);
        QCOMPARE(HNXPrompt::warning(nullptr, "Rückfrage", "Abbrechen?", QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes),
                 QMessageBox::Yes);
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
