#include "hnxpaths.h"
#include "hnxtest.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void foldersBesideProgram()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        QCOMPARE(HNXPaths::besideProgram("Scripts"), QDir::cleanPath(bin + "/../Scripts"));
        // Independent of the working directory.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(HNXPaths::besideProgram("Scripts"), QDir::cleanPath(bin + "/../Scripts"));
        QDir::setCurrent(before);
    }

    void privateHome()
    {
        QVERIFY(QDir::homePath().contains("hnxtest-"));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(QDir::homePath()));
    }

    void promptsAreScriptedAndRecorded()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        QCOMPARE(HNXPrompt::question(nullptr, "Titel", "Speichern?"), QMessageBox::No);
        QCOMPARE(HNXPrompt::custom(nullptr, QMessageBox::Warning, "T", "Wahl", {"A", "B", "C"}, 2), 2);
        prompt.answerFile("/tmp/x.mf2");
        QCOMPARE(HNXPrompt::getOpenFileName(nullptr, "Öffnen"), QString("/tmp/x.mf2"));
        QCOMPARE(HNXPrompt::getSaveFileName(nullptr, "Speichern"), QString());
        QCOMPARE(prompt.messages().size(), 2);
        QVERIFY(prompt.saw("Speichern?"));
        QCOMPARE(prompt.fileRequests().size(), 2);
    }

    void desktopRequestsAreRecorded()
    {
        RecordingDesktop desktop;
        QVERIFY(HNXDesktop::startDetached("/opt/x/prog", {"-s"}));
        QVERIFY(HNXDesktop::sendMail("Betreff", "Text", {"a@b.de"}, {"/tmp/b.pdf"}));
        QCOMPARE(desktop.requests.size(), 2);
        QCOMPARE(desktop.requests.at(0).arguments, QStringList{"-s"});
        QCOMPARE(desktop.requests.at(1).attachments, QStringList{"/tmp/b.pdf"});
    }
};

HNX_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
