#include "hnxmemory.h"
#include "hnxpaths.h"
#include "hnxtest.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
        prompt.answer("Speichern?", QMessageBox::No);
        QCOMPARE(HNXPrompt::question(nullptr, "Titel", "Speichern?"), QMessageBox::No);
        QCOMPARE(HNXPrompt::custom(nullptr, QMessageBox::Warning, "T", "Wahl", {"A", "B", "C"}, 2), 2);
        prompt.answerFile("Öffnen", "/tmp/x.mf2");
        QCOMPARE(HNXPrompt::getOpenFileName(nullptr, "Öffnen"), QString("/tmp/x.mf2"));
        QCOMPARE(HNXPrompt::getSaveFileName(nullptr, "Speichern"), QString());
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(prompt.text(1), QString("Wahl"));
        QCOMPARE(prompt.fileRequests().size(), 2);
        QCOMPARE(prompt.caption(1), QString("Speichern"));
    }

    // The scripted prompt fails a test for what it did not check: boxes and file dialogs it only
    // counted, answers that another box took or that no box came for. The scenarios run as test
    // functions of a child program.
    void promptFailsWhatTheTestLeftUnchecked_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("boxes only counted")
            << "countsBoxes" << false
            << "a box the test neither answered nor looked at: 'Speicher-Fehler': Die Datei ist schreibgeschützt.";
        QTest::newRow("file dialogs only counted")
            << "countsFileDialogs" << false
            << "a file dialog the test neither answered nor looked at: 'Austauschdatei öffnen'";
        QTest::newRow("answer taken by another box")
            << "answerTakenByAnotherBox" << false
            << "the answer 16384 for the box 'Bericht löschen?' came to another box: 'Frage': Änderungen speichern?";
        QTest::newRow("file answer taken by another dialog")
            << "fileAnswerTakenByAnotherDialog" << false
            << "the file answer for the dialog 'Speichern unter' came to another dialog: 'Öffnen'";
        QTest::newRow("answer without the name of its box")
            << "answerNamesNoBox" << false << "a scripted answer 1 names no box (it came to 'Frage': Bericht löschen?)";
        QTest::newRow("answer left over")
            << "answerLeftOver" << false
            << "scripted answer 16384 was left for a box 'Bericht löschen?' that never came";
        QTest::newRow("everything answered or read") << "answersAndReads" << true << QString();
    }
    void promptFailsWhatTheTestLeftUnchecked()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, passes);
        QFETCH(QString, complaint);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/prompt_scenarios"), {scenario});
        QVERIFY2(child.waitForFinished(60000), "the scenario did not finish");
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2((child.exitCode() == 0) == passes, qPrintable(output));
        const QString verdict = (passes ? QStringLiteral("PASS   : PromptScenarios::")
                                        : QStringLiteral("FAIL!  : PromptScenarios::")) +
                                scenario + QStringLiteral("()");
        QVERIFY2(output.contains(verdict), qPrintable(output));
        QVERIFY2(output.contains(complaint), qPrintable(output));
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

    // A freed photo's pages stay with the process for the next photo instead of going back to
    // the system (and coming back one page fault at a time).
    void freedPictureMemoryIsKept()
    {
#ifdef __GLIBC__
        QVERIFY(HNXMemory::keepFreedPictureMemory());
        const size_t freeBefore = mallinfo2().fordblks;
        {
            QImage photo(2000, 1500, QImage::Format_RGB32); // 12 MB, as a decoded camera photo
            photo.fill(Qt::white);
            QCOMPARE(photo.pixel(1999, 1499), qRgb(255, 255, 255));
        }
        const size_t kept = mallinfo2().fordblks - freeBefore;
        QVERIFY2(kept >= size_t(2000 * 1500 * 4), qPrintable(QString::number(kept)));
        // A 24-megapixel picture still gets pages of its own, returned when it is freed.
        const size_t mappedBefore = mallinfo2().hblkhd;
        {
            QImage large(6000, 4000, QImage::Format_RGB32);
            QVERIFY(mallinfo2().hblkhd - mappedBefore >= size_t(large.sizeInBytes()));
        }
        QCOMPARE(mallinfo2().hblkhd, mappedBefore);
#else
        QSKIP("the C library's allocator is not tuned here");
#endif
    }
};

HNX_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
