/*
 * Drives the dictation button of the report editor and the command for managing dictations through
 * the real main window. Before each test setUp opens the window and looks up the editor and the
 * document. A test first scripts the answers to message boxes and registers handlers with
 * onNextModal, and only then clicks, because the click does not return while a modal dialog is
 * open. The handlers write what they see into local variables, which are compared after the click
 * has returned.
 */
#include "dictationtestutil.h"
#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxaudioplayer.h"
#include "hnxaudiorecorddialog.h"
#include "hnxdocument.h"
#include "hnxentryselectorwidget4audio.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>

using dictationtest::onNextModal;
using dictationtest::Recordings;

namespace
{
// Initialising this constant runs the lambda before main, so the variable is set before a player
// can read it. The fakesink needs no sound device, and sync=true makes it follow the clock instead
// of consuming the recording at once.
const bool FakeSink = [] {
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink sync=true");
    return true;
}();

// QIcon has no comparison operator, so icons are compared by their pixels. Both sides are rendered
// at the same size of 16.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16).toImage();
}

QImage resourceImage(const char *name)
{
    return iconImage(QIcon(QStringLiteral(":/HNXMainWindow/Resources/") + QLatin1String(name)));
}
} // namespace

// The report editor's dictation button and the main window's "Diktate verwalten".
class TestDictationWiring : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // A reference to w, not a copy: a unique_ptr cannot be copied, and through the reference the
    // tests see the pointer as showWindow has left it.
    std::unique_ptr<HNXMainWindow> &window = w;
    // Both pointers are borrowed and fetched anew in setUp. They must not be used after tearDown
    // has closed the window.
    HNXEntryWidget *editor = nullptr;
    HNXDocument *document = nullptr;

    QPushButton *dictationButton() const { return editor->findChild<QPushButton *>(QStringLiteral("pbAudio")); }
    // The reference is read from the model row that the editor shows, with the edit role, so the
    // stored id comes back and not a display text.
    QString reference() const
    {
        return document->modelEntryAll()
            ->value(editor->currentEntryRow(), QStringLiteral("progress_audio_id"), Qt::EditRole)
            .toString();
    }

protected:
    void setUp() override
    {
        QVERIFY(showWindow());
        // The lookup has to follow showWindow, since the widgets belong to the window.
        editor = window->findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
        document = window->currentDocumentObject();
        entrytest::flush();
    }

    void tearDown() override
    {
        closeWindow();
        entrytest::flush();
    }

private slots:
    void buttonAddsDictationThenPlays()
    {
        QVERIFY(dictationButton()->isEnabled());
        QCOMPARE(iconImage(dictationButton()->icon()), resourceImage("icon-dictation-none.png"));
        // All answers are queued before the click, in the order in which the boxes are expected:
        // file choice, confirmation, question about the dictation.
        ScriptedPrompt prompt;
        prompt.answerFile("Diktat auswählen", Recordings::speech());
        prompt.answer("Das Dikat wurde dem Merkfolio hinzugefügt.", QMessageBox::Ok); // "Das Dikat wurde ... hinzugefügt."
        prompt.answer("Soll das Diktat zum Leistungsstand (Baubericht", QMessageBox::No); // keep the dictation after OK
        // Filled in the handlers and checked outside them, because a failing QCOMPARE inside a
        // lambda would only leave the lambda and the test would go on.
        QString recorderTitle, playerTitle;
        onNextModal([&](QWidget *recorder) {
            recorderTitle = recorder->windowTitle();
            // The player opens out of the click on pbAddRecording below, while the recorder is
            // still up. Its handler must therefore be registered inside the recorder's handler and
            // before that click.
            onNextModal([&](QWidget *player) {
                playerTitle = player->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
                // The typed text must come back at the end of the report's progress column, which
                // shows that OK in the player hands the edited text over to the report.
                QTest::keyClicks(player->findChild<QTextEdit *>(QStringLiteral("textEdit")), QStringLiteral(" ok"));
                player->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
            });
            recorder->findChild<QPushButton *>(QStringLiteral("pbAddRecording"))->click();
        });
        QTest::mouseClick(dictationButton(), Qt::LeftButton);
        QCOMPARE(recorderTitle, QStringLiteral("Diktat erstellen"));
        QCOMPARE(playerTitle, QStringLiteral("Diktat zum Leistungsstand (Baubericht 001)"));
        QVERIFY(reference().toInt() > 0);
        QVERIFY(prompt.saw(QStringLiteral("Soll das Diktat zum Leistungsstand (Baubericht 001)\naufgenommen am")));
        QVERIFY(document->modelEntryAll()
                    ->value(editor->currentEntryRow(), QStringLiteral("progress"), Qt::EditRole)
                    .toString()
                    .endsWith(QStringLiteral(" ok")));
        // Not played: still waiting for its transcription.
        QCOMPARE(iconImage(dictationButton()->icon()), resourceImage("icon-dictation-pending.png"));

        // With a dictation, the button goes straight to the player.
        QString shown;
        // A new handler is needed for the second click, as the earlier ones belonged to the first
        // pair of dialogs.
        onNextModal([&](QWidget *dialog) {
            shown = dialog->windowTitle();
            dialog->findChild<QPushButton *>(QStringLiteral("pbCancel"))->click();
        });
        QTest::mouseClick(dictationButton(), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("Sprachaufnahme abspielen"));
    }

    void danglingReferenceLeadsToNewDictation()
    {
        // The id 42 belongs to no dictation in this diary, so the report has a reference that
        // leads nowhere.
        QVERIFY(
            document->modelEntryAll()->setValue(editor->currentEntryRow(), QStringLiteral("progress_audio_id"), 42));
        ScriptedPrompt prompt;
        QString shown;
        onNextModal([&](QWidget *dialog) {
            shown = dialog->windowTitle();
            // Closes the recorder without a recording; the test is about which dialog follows the
            // message.
            dialog->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
        });
        QTest::mouseClick(dictationButton(), Qt::LeftButton);
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Das Diktat dieses Bauberichts ist nicht mehr vorhanden.\n"
                                                            "Sie können ein neues Diktat hinzufügen.")}));
        QCOMPARE(shown, QStringLiteral("Diktat erstellen"));
    }

    void emptyRecordingIsReported()
    {
        const int row = editor->currentEntryRow();
        const int entryId = document->modelEntryAll()->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
        dictationtest::Diary::addDictationTo(entryId, QByteArray(""), 1);
        // addDictationTo is given only the id of the report, so the model is read again to make
        // the new reference visible to the editor.
        document->modelEntryAll()->select();
        ScriptedPrompt prompt;
        QTest::mouseClick(dictationButton(), Qt::LeftButton);
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Initialisierung des Audioplayers fehlgeschlagen.")}));
        QCOMPARE(prompt.title(0), QStringLiteral("Audioplayer"));
    }

    void managerCommand()
    {
        QAction *action = window->findChild<QAction *>(QStringLiteral("actionDictationManager"));
        QVERIFY(action->isEnabled());
        QString title;
        bool checkedCurrent = false;
        onNextModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            // The cast gives null for another dialog class, so title and type are checked
            // independently of each other.
            checkedCurrent = qobject_cast<HNXEntrySelectorWidget4Audio *>(dialog) != nullptr;
            dialog->findChild<QPushButton *>(QStringLiteral("pbCancel"))->click();
        });
        // Returns only after the handler above has closed the dialog with pbCancel.
        action->trigger();
        QCOMPARE(title, QStringLiteral("Diktate verwalten"));
        QVERIFY(checkedCurrent);
    }
};

HNX_TEST_MAIN(TestDictationWiring)
#include "tst_dictationwiring.moc"
