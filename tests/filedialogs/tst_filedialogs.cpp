/*
 * Drives the file dialogs and the replace-or-keep dialog from code: a scripted prompt records the
 * requests and hands back prepared answers, so no real file dialog has to be operated. A test runs
 * a dialog function, then compares the recorded start folder, the returned name and the stored
 * settings. QSettings and the temporary folder are shared by the test functions. Some checks look
 * at the complete list of settings keys, so a test function or data row has to begin with empty
 * settings.
 */
#include "hnxfiledialogs.h"
#include "hnxfileexistsdialog.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

// The remembering file dialogs and the replace-or-keep question.
class TestFileDialogs : public HNXTestCase
{
    Q_OBJECT

private:
    // One directory serves the whole test object and is deleted with it. Folders made by one test
    // function are still there for the next.
    QTemporaryDir m_dir;

    // Reads the stored text directly instead of asking rememberedDirectory(), so the key names
    // themselves are checked. A key that was not written gives an empty string.
    static QString remembered(const QString &key)
    {
        // QSettings objects of one process that work on the same location see each other's values
        // at once, so a new object finds what the dialog function has just stored.
        QSettings settings;
        settings.beginGroup(QLatin1String(HNXSettingKeys::fileDialogPathsGroup));
        return settings.value(key).toString();
    }
    // mkpath() also creates the folders in between, so "Bau/2024" makes two levels, and it accepts
    // a folder that already exists.
    QString folder(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    // Without a remembered folder: "currentDirectory", else the documents folder, else home.
    void defaultStartFolder()
    {
        ScriptedPrompt prompt;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!documents.isEmpty());
        // With the documents folder gone, request "a" falls through to home. Once it is back, "b"
        // starts there, and after currentDirectory is set, "c" and "d" start in that folder. The
        // order of these steps produces the four cases.
        QDir(documents).removeRecursively();
        getOpenFileNameRemembered(nullptr, QStringLiteral("a"), QString(), QString(), nullptr, {}, 1);
        QDir().mkpath(documents);
        getOpenFileNameRemembered(nullptr, QStringLiteral("b"), QString(), QString(), nullptr, {}, 1);
        const QString current = folder(QStringLiteral("current"));
        HNXSettingKeys::currentDirectory.setValue(current);
        getOpenFileNameRemembered(nullptr, QStringLiteral("c"), QString(), QString(), nullptr, {}, 1);
        getSaveFileNameRemembered(nullptr, QStringLiteral("d"), QString(), QString(), nullptr, {}, 0);
        QCOMPARE(prompt.fileRequests().size(), 4);
        // The captions run from "a" to "d" in call order, so this ties each recorded request to
        // the call that caused it before the folders are compared.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(prompt.caption(i), QString(QChar('a' + i)));
        QCOMPARE(prompt.fileRequests().at(0).directory, QDir::homePath());
        QCOMPARE(prompt.fileRequests().at(1).directory, documents);
        QCOMPARE(prompt.fileRequests().at(2).directory, current);
        QCOMPARE(prompt.fileRequests().at(3).directory, current);
        QCOMPARE(rememberedDirectory(7).absolutePath(), current);
        // Looking up a start folder must not store it: none of the four dialogs got an answer, so
        // the group may not exist.
        QVERIFY(!QSettings().childGroups().contains(QLatin1String(HNXSettingKeys::fileDialogPathsGroup)));
    }

    // Each purpose remembers under its own key: the chosen folder itself for a folder dialog,
    // the folder of the (first) file otherwise; purpose 0 remembers nothing.
    void remembersPerPurpose_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("kind");
        // An empty key marks the row in which nothing may be stored; the test leaves early on it.
        QTest::addColumn<QString>("key");
        QTest::newRow("open diary") << 1 << int(HNXFileRequest::OpenFile) << "DBOpenPath";
        QTest::newRow("save diary") << 2 << int(HNXFileRequest::SaveFile) << "DBSavePath";
        QTest::newRow("attachment") << 3 << int(HNXFileRequest::OpenFile) << "documentAddPath";
        QTest::newRow("address export") << 4 << int(HNXFileRequest::SaveFile) << "importExportPath";
        QTest::newRow("photos") << 5 << int(HNXFileRequest::OpenFiles) << "imageAddPath";
        QTest::newRow("photo folder") << 6 << int(HNXFileRequest::Directory) << "imageAddDirectoryPath";
        QTest::newRow("exchange files") << 7 << int(HNXFileRequest::OpenFile) << "reportExchangeFilePath";
        QTest::newRow("no purpose") << 0 << int(HNXFileRequest::OpenFile) << "";
    }
    void remembersPerPurpose()
    {
        QFETCH(int, purpose);
        QFETCH(int, kind);
        QFETCH(QString, key);
        const QString chosen = folder(QStringLiteral("Bau/2024"));
        const QString file = chosen + QStringLiteral("/tagebuch.mf2");
        // The second file lies in another folder on purpose. With several files chosen, only the
        // folder of the first, Bau/2024, may be remembered.
        const QString other = folder(QStringLiteral("Bau/2023")) + QStringLiteral("/alt.mf2");
        // Taken before the first dialog runs. It is what the first request must show, and what
        // another purpose must still give at the end.
        const QString start = rememberedDirectory(purpose).absolutePath();

        ScriptedPrompt prompt;
        // Queues the answer, then calls the function that belongs to the kind. The answer has to
        // be in place first, because the call returns only with the dialog's result. Single names
        // are wrapped in a list so that the caller can treat all four kinds alike.
        auto ask = [&](const QStringList &answer) -> QStringList {
            // The dialogs here have no caption to name them by.
            prompt.answerFile(QString(), answer);
            switch (HNXFileRequest::Kind(kind)) {
            case HNXFileRequest::OpenFile:
                return {getOpenFileNameRemembered(nullptr, QString(), QString(), QString(), nullptr, {}, purpose)};
            case HNXFileRequest::OpenFiles:
                return getOpenFileNamesRemembered(nullptr, QString(), QString(), QString(), nullptr, {}, purpose);
            case HNXFileRequest::SaveFile:
                return {getSaveFileNameRemembered(nullptr, QString(), QString(), QString(), nullptr, {}, purpose)};
            case HNXFileRequest::Directory:
                return {getExistingDirectoryRemembered(nullptr, QString(), QFileDialog::ShowDirsOnly, purpose)};
            }
            return {};
        };
        const bool isDirectory = kind == HNXFileRequest::Directory;
        const QStringList first = isDirectory ? QStringList{chosen} : QStringList{file, other};
        // Only the dialog for several files gets both names; the others get one. The first name
        // must come back unchanged in each case.
        QCOMPARE(ask(kind == HNXFileRequest::OpenFiles ? first : QStringList{first.first()}).first(), first.first());
        ask({}); // cancelled: nothing changes
        // The second request shows the folder stored by the first answer. This third one is needed
        // to show that the cancelled second dialog did not alter it.
        ask({});
        QCOMPARE(prompt.fileRequests().size(), 3);
        QCOMPARE(prompt.fileRequests().at(0).kind, HNXFileRequest::Kind(kind));
        QCOMPARE(prompt.fileRequests().at(0).directory, start);
        // For purpose 0 the second dialog starts at the default again although the first was
        // answered, so the checks of a stored key below do not apply.
        if (key.isEmpty()) {
            QCOMPARE(prompt.fileRequests().at(1).directory, start);
            QVERIFY(QSettings().allKeys().isEmpty());
            return;
        }
        QCOMPARE(remembered(key), chosen);
        QCOMPARE(prompt.fileRequests().at(1).directory, chosen);
        QCOMPARE(prompt.fileRequests().at(2).directory, chosen);
        // The full key list is compared, so a stray second key fails too. For purpose 1 the list
        // holds just the group name followed by "/DBOpenPath".
        QCOMPARE(QSettings().allKeys(), QStringList{QLatin1String(HNXSettingKeys::fileDialogPathsGroup) + '/' + key});
        // another purpose still starts where it did
        const int otherPurpose = purpose == 1 ? 2 : 1;
        QCOMPARE(rememberedDirectory(otherPurpose).absolutePath(), start);
    }

    // A suggested name is placed in the remembered folder; an absolute one is used as it is.
    void startsAtSuggestedName()
    {
        const QString reports = folder(QStringLiteral("Berichte"));
        rememberDirectory(reports, 4, true);
        ScriptedPrompt prompt;
        QString selected = QStringLiteral("PDF (*.pdf)");
        // Only the dialog captioned "Speichern" is answered. The chosen file lies in the folder
        // already remembered, so the third dialog still starts from there.
        prompt.answerFile("Speichern", reports + QStringLiteral("/Bericht 12.pdf"));
        getSaveFileNameRemembered(nullptr, QStringLiteral("Speichern"), QStringLiteral("Bericht 12.pdf"),
                                  QStringLiteral("PDF (*.pdf);;Alle (*)"), &selected, QFileDialog::DontConfirmOverwrite,
                                  4);
        getSaveFileNameRemembered(nullptr, QString(), QStringLiteral("/srv/daten/a.pdf"), QString(), nullptr, {}, 4);
        getExistingDirectoryRememberedNamed(nullptr, QString(), QStringLiteral("Juli"), QFileDialog::ShowDirsOnly, 4);
        QCOMPARE(prompt.fileRequests().size(), 3);
        // The two dialogs without a caption of their own.
        QCOMPARE(prompt.caption(1), QString());
        QCOMPARE(prompt.caption(2), QString());
        const HNXFileRequest &save = prompt.fileRequests().at(0);
        QCOMPARE(save.directory, reports + QStringLiteral("/Bericht 12.pdf"));
        QCOMPARE(save.caption, QStringLiteral("Speichern"));
        QCOMPARE(save.filter, QStringLiteral("PDF (*.pdf);;Alle (*)"));
        QCOMPARE(save.selectedFilter, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(save.options, QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(prompt.fileRequests().at(1).directory, QStringLiteral("/srv/daten/a.pdf"));
        QCOMPARE(prompt.fileRequests().at(2).directory, reports + QStringLiteral("/Juli"));
        QCOMPARE(prompt.fileRequests().at(2).options, QFileDialog::Options(QFileDialog::ShowDirsOnly));
        QCOMPARE(remembered(QStringLiteral("importExportPath")), reports);
    }

    // The filter the user ended with reaches the caller.
    void selectedFilterComesBack()
    {
        // A handler of its own replaces the scripted prompt here because the test has to write
        // through selectedFilterResult. The pointer is tested first, as a request may come without
        // one.
        HNXPrompt::setFileHandler([](const HNXFileRequest &r) {
            if (r.selectedFilterResult)
                *r.selectedFilterResult = QStringLiteral("Alle (*)");
            return QStringList{QStringLiteral("/tmp/x.txt")};
        });
        QString selected = QStringLiteral("PDF (*.pdf)");
        // Purpose 0 keeps the folder of the answered file out of the settings.
        getOpenFileNameRemembered(nullptr, QString(), QString(), QStringLiteral("PDF (*.pdf);;Alle (*)"), &selected, {},
                                  0);
        // The handler is set through a static function and would go on answering later tests if it
        // stayed.
        HNXPrompt::setFileHandler({});
        QCOMPARE(selected, QStringLiteral("Alle (*)"));
    }

    void fileExistsDialogForm()
    {
        // Empty title and message select the built-in texts. The child widgets are found by object
        // name, so renaming one makes findChild() return null here.
        HNXFileExistsDialog plain(nullptr, QString(), QString());
        QCOMPARE(plain.objectName(), QStringLiteral("HNXFileExistsDialogClass"));
        QCOMPARE(plain.windowTitle(), QStringLiteral("Datei existiert"));
        QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(),
                 QStringLiteral("Es existiert bereits eine Datei mit diesem Namen.\nMöchten Sie die Datei ersetzen?"));
        QCOMPARE(plain.findChild<QCheckBox *>(QStringLiteral("checkBoxForAll"))->text(), QStringLiteral("Für alle"));
        QVERIFY(!plain.findChild<QCheckBox *>(QStringLiteral("checkBoxForAll"))->isChecked());
        QCOMPARE(plain.findChild<QPushButton *>(QStringLiteral("pushButtonReplaceFile"))->text(),
                 QStringLiteral("Datei ersetzen"));
        QCOMPARE(plain.findChild<QPushButton *>(QStringLiteral("pushButtonKeepFile"))->text(),
                 QStringLiteral("Datei behalten"));
        // Without a close button in the title bar, the two push buttons are the plain way to
        // decide.
        QVERIFY(!(plain.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(plain.windowModality(), Qt::ApplicationModal);
        QVERIFY(!plain.applyToAll());

        HNXFileExistsDialog own(nullptr, QStringLiteral("Foto exportieren"), QStringLiteral("Foto 3.jpg existiert."));
        QCOMPARE(own.windowTitle(), QStringLiteral("Foto exportieren"));
        QCOMPARE(own.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(),
                 QStringLiteral("Foto 3.jpg existiert."));
    }

    // The real buttons: the check box state is read when a button is pressed.
    void fileExistsDialogButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::newRow("keep all") << "pushButtonKeepFile" << true << int(QDialog::Rejected);
        QTest::newRow("keep") << "pushButtonKeepFile" << false << int(QDialog::Rejected);
        QTest::newRow("replace all") << "pushButtonReplaceFile" << true << int(QDialog::Accepted);
        QTest::newRow("replace") << "pushButtonReplaceFile" << false << int(QDialog::Accepted);
    }
    void fileExistsDialogButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, tick);
        QFETCH(int, result);
        // show() is used instead of exec() because the clicks come from this same function. They
        // need an exposed window, hence the wait.
        HNXFileExistsDialog dialog(nullptr, QString(), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The tick has to come before the button, as a later one would no longer count.
        if (tick)
            QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxForAll")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.applyToAll(), tick);
        QVERIFY(dialog.isHidden());
    }

    // Under a test handler the question is answered without a window; a close without a button
    // keeps the file and applies to nothing.
    void fileExistsDialogScripted()
    {
        ScriptedPrompt prompt;
        // The number is the index into customButtons, checked below: 0 replaces, 1 keeps, and -1
        // stands for closing without a button. The last argument is the check box state. Answers
        // are found by message text, and the two with the same text are used in the order given.
        prompt.answer("a.jpg existiert.", 1, true);
        prompt.answer("Es existiert bereits eine Datei mit diesem Namen.", 0, false);
        prompt.answer("Es existiert bereits eine Datei mit diesem Namen.", -1, true);
        HNXFileExistsDialog first(nullptr, QStringLiteral("Foto exportieren"), QStringLiteral("a.jpg existiert."));
        QCOMPARE(first.exec(), int(QDialog::Rejected));
        QVERIFY(first.applyToAll());
        HNXFileExistsDialog second(nullptr, QString(), QString());
        QCOMPARE(second.exec(), int(QDialog::Accepted));
        QVERIFY(!second.applyToAll());
        // Here the check box is ticked but no button is chosen, and applyToAll() must still be
        // false.
        HNXFileExistsDialog third(nullptr, QString(), QString());
        QCOMPARE(third.exec(), int(QDialog::Rejected));
        QVERIFY(!third.applyToAll());
        QCOMPARE(prompt.messages().size(), 3);
        QCOMPARE(prompt.title(0), QStringLiteral("Foto exportieren"));
        QCOMPARE(prompt.text(0), QStringLiteral("a.jpg existiert."));
        QCOMPARE(prompt.messages().first().customButtons,
                 (QStringList{QStringLiteral("Datei ersetzen"), QStringLiteral("Datei behalten")}));
        QCOMPARE(prompt.messages().first().checkBoxText, QStringLiteral("Für alle"));
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file
// and not in a header.
HNX_TEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
