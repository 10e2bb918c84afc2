#include "cmfprintouttimerecording.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxentryselectorwidget4audio.h"
#include "hnxexchangesettingsdialog.h"
#include "hnxexportoptionsdialog.h"
#include "hnxfilelineedit.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAction>
#include <QApplication>
#include <QBitArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Everything under folder (hidden names too) with what each regular file holds.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> found;
    QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isDir() && !info.isSymLink()) {
            const QMap<QString, QByteArray> inner = contentsOf(info.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                found.insert(info.fileName() + QLatin1Char('/') + it.key(), it.value());
            found.insert(info.fileName() + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile file(info.filePath());
        found.insert(info.fileName(), !info.isSymLink() && file.open(QIODevice::ReadOnly) ? file.readAll() : "link");
    }
    return found;
}
} // namespace

// Every route that writes a file for the user (and the open and save of a diary, which write
// beside it), aimed at a folder reached through a link: a link another user made (in a folder
// anyone may write, in a sticky one, or in a private folder of the user's own) to a private folder
// of the user's is not followed; the
// route says so in a box that names the link and its owner, and nothing is written where it
// points, a private diary of the same name there included. The user's own link in a folder only
// he may write leads the route into the folder it points to.
class TestLinkedFolders : public HNXWindowTestCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_rows = 0;

    // The diaries every row starts from, built once: the one the routes work on (a report with a
    // photo and a dictation) and the user's private one that a link may lead to.
    QString m_source;
    QString m_private;

    void openDiary(const QString &path)
    {
        QVERIFY(QFile::copy(m_source, path));
        ScriptedPrompt quiet;
        QCOMPARE(w->openDocument(path, true, true), 0);
    }

    // Runs route onto target (a file, or for the routes that write into a folder, the folder).
    void run(const QString &route, const QString &target, ScriptedPrompt &prompt)
    {
        const auto action = [this](const char *name) { w->findChild<QAction *>(QLatin1String(name))->trigger(); };
        if (route == QLatin1String("Save As")) {
            prompt.answerFile("Datei speichern", target);
            action("actionFileSaveAs");
        } else if (route == QLatin1String("successor")) {
            prompt.answerFile("Stammdaten Export", target);
            w->on_actionExportMasterData_triggered();
        } else if (route == QLatin1String("PDF of the current report")) {
            prompt.answerFile("Speichern als PDF-Dokument", target);
            action("actionFilePDFCurEntry");
        } else if (route == QLatin1String("PDF from the report list")) {
            prompt.answerFile("Speichern als PDF-Dokument", target);
            emit w->findChild<HNXEntryListWidget *>()->doEntryAllPdf(doc()->modelEntryAll()->rowById(1));
        } else if (route == QLatin1String("company list PDF")) {
            prompt.answer("Ausgabe wählen", 0); // "&PDF speichern"
            prompt.answerFile("Speichern als PDF-Dokument", target);
            action("actionFilePrintCompanyList");
        } else if (route == QLatin1String("hours list PDF")) {
            prompt.answerFile("Speichern als PDF-Dokument", target);
            CMfPrintoutTimeRecording list(nullptr, 1, {});
            QBitArray reports(3), order(2, true);
            reports.setBit(1);
            list.print(true, reports, order, false, QDate(), QDate(), {}, 1, QFileInfo(target).fileName(),
                       QFileInfo(target).absolutePath());
        } else if (route == QLatin1String("project data sheet PDF")) {
            HNXSettingKeys::stdReportDir.setValue(qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/reports"));
            prompt.answer("Ausgabe wählen", 0); // "&PDF speichern"
            prompt.answerFile("PDF", target);
            action("actionProjektdatenblatt");
        } else if (route == QLatin1String("photo export")) {
            QBitArray progress(5);
            progress.setBit(0);
            w->exportImages({1}, progress, target, 2);
        } else if (route == QLatin1String("dictation export")) {
            HNXEntrySelectorWidget4Audio dialog(doc(), -1, nullptr);
            dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonEntry1"))->setChecked(true);
            prompt.answerFile("Export-Ordner wählen", target);
            dialog.on_pbExportDictations_clicked();
        } else if (route == QLatin1String("company list CSV")) {
            HNXExportoptionsDialog dialog(doc(), nullptr);
            prompt.answerFile("Firmenliste exportieren", target);
            dialog.findChild<QPushButton *>(QStringLiteral("ok"))->click();
        } else if (route == QLatin1String("settings export")) {
            HNXExchangeSettingsDialog dialog(nullptr);
            dialog.saveButton()->setChecked(true);
            prompt.answerFile("Einstellungen speichern", target);
            dialog.accept_clicked();
        } else if (route == QLatin1String("master-data file")) {
            prompt.answerFile("Export-Ordner wählen", target);
            QVERIFY(QMetaObject::invokeMethod(w.get(), "on_actionExportMasterDataBySdCard_triggered"));
        } else if (route == QLatin1String("diary for the card")) {
            prompt.answerFile("Export-Ordner wählen", target);
            QVERIFY(QMetaObject::invokeMethod(w.get(), "on_actionExportDatabaseBySdCard_triggered"));
        } else if (route == QLatin1String("album")) {
            const QFileInfo page(target);
            doc()->setPhotoAlbumOutput(page.absolutePath(), page.completeBaseName(), page.suffix());
            QTimer::singleShot(0, [] {
                auto *dialog = qobject_cast<HNXPhotoAlbumDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                dialog->findChild<QComboBox *>(QStringLiteral("comboBoxLayout"))->setCurrentIndex(0);
                dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
            });
            action("actionViewPhotoAlbum");
        } else if (route == QLatin1String("attachment")) {
            const QString chosen = m_dir.filePath(QStringLiteral("Angebot.txt"));
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Angebot");
            file.close();
            HNXFileLineEdit field(nullptr, false);
            prompt.answerFile("Dokument auswählen", chosen);
            field.completer_clicked();
        } else if (route == QLatin1String("save")) {
            g_documentModified = true;
            action("actionFileSave");
        } else if (route == QLatin1String("open")) {
            prompt.answerFile("Dokument öffnen", target);
            action("actionFileOpen");
        } else {
            QFAIL(qPrintable(QStringLiteral("no such route: ") + route));
        }
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        printtest::registerTestFonts();
        const QString picture =
            reportfixture::writeJpeg(m_dir.filePath(QStringLiteral("foto.jpg")), 32, 24, Qt::darkGreen);
        m_source = m_dir.filePath(QStringLiteral("Vorlage.mf2"));
        QCOMPARE(reportfixture::buildDiary(
                     m_source, reportfixture::imageRowSql(50, picture, 32, 24) +
                                   QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, "
                                                  "caption, comment, date, relation_id) VALUES (60, 1, 1, 1, 50, "
                                                  "'Wand', '', '2015-03-02', -1);\n"
                                                  "INSERT INTO audio (id, recording, recording_date, recording_time, "
                                                  "recording_status) VALUES (70, x'4944330300', '2015-03-02', '10:00', "
                                                  "2);\n"
                                                  "UPDATE entry SET progress_audio_id = 70 WHERE id = 1;\n")),
                 QString());
        m_private = m_dir.filePath(QStringLiteral("Privat.mf2"));
        QCOMPARE(reportfixture::buildDiary(m_private, QStringLiteral("UPDATE hnx SET name = 'Privat';")), QString());
    }

    void everyRouteJudgesTheLinkOnItsPath_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("name"); // what the route writes under the link: a file, or "" for the folder
        QTest::addColumn<QString>("link");
        const QList<QPair<QString, QString>> routes{{"Save As", "Bau.mf2"},
                                                    {"successor", "Bau.mf2"},
                                                    {"PDF of the current report", "Bericht.pdf"},
                                                    {"PDF from the report list", "Bericht.pdf"},
                                                    {"company list PDF", "Firmen.pdf"},
                                                    {"hours list PDF", "Stunden.pdf"},
                                                    {"project data sheet PDF", "Projekt.pdf"},
                                                    {"photo export", ""},
                                                    {"dictation export", ""},
                                                    {"company list CSV", "Firmen.csv"},
                                                    {"settings export", "Einstellungen.sxf"},
                                                    {"master-data file", "Bau.mdd"},
                                                    {"diary for the card", "Bau.mf2"},
                                                    {"album", "album.html"},
                                                    {"attachment", "Bau.mf2"},
                                                    {"save", "Bau.mf2"},
                                                    {"open", "Bau.mf2"}};
        for (const auto &route : routes)
            for (const char *link : {"another user's, in a folder anyone may write",
                                     "another user's, in a sticky folder", "another user's, in an own private folder",
                                     "own, in an own private folder"})
                // A save finds another diary under its name where the user's own link now leads.
                if (route.first != QLatin1String("save") || link[0] != 'o')
                    QTest::addRow("%s, %s", qPrintable(route.first), link) << route.first << route.second << link;
    }

    void everyRouteJudgesTheLinkOnItsPath()
    {
        QFETCH(QString, route);
        QFETCH(QString, name);
        QFETCH(QString, link);
        const bool foreign = link.startsWith(QLatin1String("another"));
        if (foreign && !hnxtest::secondUserAvailable())
            return;
        RecordingDesktop desktop;
        const QString row = m_dir.filePath(QStringLiteral("row%1").arg(++m_rows));
        const QString privateFolder = row + QStringLiteral("/privat");
        const QString shared = row + (foreign ? QStringLiteral("/geteilt") : QStringLiteral("/eigen"));
        QVERIFY(QDir().mkpath(privateFolder) && QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(privateFolder).constData(), 0700), 0);
        const bool inOwnFolder = link.contains(QLatin1String("own private"));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(),
                         link.contains(QLatin1String("sticky")) ? 01777 : (foreign && !inOwnFolder ? 0777 : 0700)),
                 0);
        const QString privateDiary = privateFolder + QStringLiteral("/Bau.mf2");
        QVERIFY(QFile::copy(m_private, privateDiary));
        const QString exportLink = shared + QStringLiteral("/Export");
        const QByteArray linkName = QFile::encodeName(exportLink);
        // The attachment goes beside the open diary, and a save to the diary itself: the diary was
        // opened where the link now is, from a folder of the user's that was moved away since.
        const bool besideDiary = route == QLatin1String("attachment") || route == QLatin1String("save");
        if (besideDiary) {
            QVERIFY(QDir().mkpath(exportLink));
            openDiary(exportLink + QStringLiteral("/Bau.mf2"));
            QVERIFY(QDir().rename(exportLink, exportLink + QStringLiteral("-alt")));
        } else {
            openDiary(row + QStringLiteral("/Quelle.mf2"));
        }
        QCOMPARE(::symlink(QFile::encodeName(privateFolder).constData(), linkName.constData()), 0);
        if (foreign)
            QCOMPARE(::lchown(linkName.constData(), 65534, 65534), 0);
        const QMap<QString, QByteArray> before = contentsOf(privateFolder);

        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Datenbank-Export"));
        run(route, name.isEmpty() || besideDiary ? exportLink : exportLink + QLatin1Char('/') + name, prompt);
        // A route whose file dialog comes again after a refusal is cancelled there.
        for (int i = 0; i < prompt.fileRequests().size(); ++i)
            prompt.caption(i);
        QStringList boxes;
        for (int i = 0; i < prompt.messages().size(); ++i)
            boxes << prompt.text(i);
        const QString said = boxes.join(QStringLiteral("\n---\n"));

        if (foreign) {
            const QString owner = QStringLiteral("gehört dem Benutzer ") + HNXLockFile::ownerName(65534);
            QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                                 [&](const QString &text) {
                                     return text.contains(QLatin1Char('\n') + QDir::toNativeSeparators(exportLink) +
                                                          QLatin1Char('\n')) &&
                                            text.contains(owner);
                                 }),
                     qPrintable(said));
            QVERIFY2(contentsOf(privateFolder) == before,
                     qPrintable(QStringList(contentsOf(privateFolder).keys()).join(QLatin1Char(' '))));
            QVERIFY(desktop.requests.isEmpty());
        } else {
            QVERIFY2(!said.contains(QStringLiteral("Verknüpfung")), qPrintable(said));
            QVERIFY2(contentsOf(privateFolder) != before, qPrintable(said));
        }
        if (besideDiary) {
            QVERIFY(QFile::remove(exportLink));
            QVERIFY(QDir().rename(exportLink + QStringLiteral("-alt"), exportLink));
        }
    }

    void linkRefusalGivesTheTrueReason_data()
    {
        QTest::addColumn<int>("linkOwner");   // 0: the user's own (the test runs as root), else that user
        QTest::addColumn<int>("folderOwner"); // of the folder the link lies in
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("own link in a sticky folder")
            << 0 << 0 << 01777
            << "Sie liegt in einem Ordner, in dem auch andere Benutzer Dateien anlegen dürfen. Ersetzen können sie "
               "diese Verknüpfung dort nicht, aber Merkfolio folgt Verknüpfungen nur in Ordnern, in die niemand sonst "
               "schreiben darf.";
        QTest::newRow("own link in a folder anyone may write")
            << 0 << 0 << 0777
            << "Sie liegt in einem Ordner, in den auch andere Benutzer schreiben dürfen, und jeder von ihnen kann sie "
               "durch eine eigene ersetzen.";
        QTest::newRow("own link in another user's folder")
            << 0 << 65534 << 0755 << "Sie liegt in einem Ordner des Benutzers %1, und er kann sie jederzeit durch eine "
                                     "andere ersetzen.";
        QTest::newRow("another user's link in an own private folder")
            << 65534 << 0 << 0700
            << "Ein anderer Benutzer hat sie angelegt, und sie zeigt, wohin er bestimmt hat: Merkfolio folgt nur "
               "Verknüpfungen, die Ihnen oder dem System gehören.";
    }

    // The box that refuses a link on the way gives the reason that holds for that link in that
    // folder: the sticky bit keeps others from replacing the user's own link (they may still put
    // names there), a folder's owner can replace any link in it, and another user's link points
    // where he chose, wherever it lies.
    void linkRefusalGivesTheTrueReason()
    {
        QFETCH(int, linkOwner);
        QFETCH(int, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(QString, reason);
        if ((linkOwner || folderOwner) && !hnxtest::secondUserAvailable())
            return;
        const QString row = m_dir.filePath(QStringLiteral("row%1").arg(++m_rows));
        const QString privateFolder = row + QStringLiteral("/privat");
        const QString folder = row + QStringLiteral("/ordner");
        QVERIFY(QDir().mkpath(privateFolder) && QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(privateFolder).constData(), 0700), 0);
        const QString link = folder + QStringLiteral("/Export");
        QCOMPARE(::symlink(QFile::encodeName(privateFolder).constData(), QFile::encodeName(link).constData()), 0);
        if (linkOwner)
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), uid_t(linkOwner), gid_t(linkOwner)), 0);
        if (folderOwner)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(folderOwner), gid_t(folderOwner)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        openDiary(row + QStringLiteral("/Quelle.mf2"));

        ScriptedPrompt prompt;
        run(QStringLiteral("company list CSV"), link + QStringLiteral("/Firmen.csv"), prompt);
        const QString owner = HNXLockFile::ownerName(linkOwner ? uint(linkOwner) : ::geteuid());
        const QString expected = QStringLiteral("Der Ordner\n%1\nist eine Verknüpfung. Sie gehört dem Benutzer %2 und "
                                                "zeigt auf %3. ")
                                     .arg(QDir::toNativeSeparators(link), owner,
                                          QDir::toNativeSeparators(privateFolder)) +
                                 reason.arg(HNXLockFile::ownerName(uint(folderOwner))) +
                                 QStringLiteral(" Merkfolio folgt ihr nicht; der Vorgang wurde nicht ausgeführt.");
        QVERIFY2(prompt.saw(expected), qPrintable(prompt.texts().join(QStringLiteral("\n---\n"))));
        for (int i = 0; i < prompt.fileRequests().size(); ++i)
            prompt.caption(i);
        QCOMPARE(QDir(privateFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void nameThatIsAnotherUsersLink_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("save as") << "Save As";
        QTest::newRow("open") << "open";
    }

    // The name the user chooses is itself a link, in a folder only the user may write, but another
    // user's: it is not followed to the diary of the user's it points to. The box names it and
    // says why, and nothing is written where it points.
    void nameThatIsAnotherUsersLink()
    {
        QFETCH(QString, route);
        if (!hnxtest::secondUserAvailable())
            return;
        const QString row = m_dir.filePath(QStringLiteral("row%1").arg(++m_rows));
        const QString own = row + QStringLiteral("/eigen");
        const QString privateFolder = row + QStringLiteral("/privat");
        QVERIFY(QDir().mkpath(own) && QDir().mkpath(privateFolder));
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(privateFolder).constData(), 0700), 0);
        QVERIFY(QFile::copy(m_private, privateFolder + QStringLiteral("/Bau.mf2")));
        openDiary(row + QStringLiteral("/Quelle.mf2"));
        const QString link = own + QStringLiteral("/Bau.mf2");
        QCOMPARE(::symlink(QFile::encodeName(privateFolder + QStringLiteral("/Bau.mf2")).constData(),
                           QFile::encodeName(link).constData()),
                 0);
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        const QMap<QString, QByteArray> before = contentsOf(privateFolder);

        ScriptedPrompt prompt;
        // The save as's own box is followed by the window's general one.
        prompt.tolerate(QStringLiteral("Fehler"));
        run(route, link, prompt);
        for (int i = 0; i < prompt.fileRequests().size(); ++i)
            prompt.caption(i);
        QVERIFY2(prompt.saw(QLatin1Char('\n') + QDir::toNativeSeparators(link) + QLatin1Char('\n')),
                 qPrintable(prompt.texts().join(QStringLiteral("\n---\n"))));
        QVERIFY2(prompt.saw(QStringLiteral("eine Verknüpfung")), qPrintable(prompt.texts().join(QStringLiteral("\n---\n"))));
        QVERIFY(contentsOf(privateFolder) == before);
        QVERIFY(doc()->filepath() != link);
    }

    // The diary's own name may be the user's link (in a folder only he may write); where the path
    // it points to passes another user's link, the open is refused naming that link, and nothing
    // (lock file, recovered state) is made where it leads.
    void diaryBehindAnotherUsersLinkIsNotOpened()
    {
        if (!hnxtest::secondUserAvailable())
            return;
        const QString row = m_dir.filePath(QStringLiteral("row%1").arg(++m_rows));
        const QString privateFolder = row + QStringLiteral("/privat");
        const QString shared = row + QStringLiteral("/geteilt");
        const QString own = row + QStringLiteral("/eigen");
        QVERIFY(QDir().mkpath(privateFolder) && QDir().mkpath(shared) && QDir().mkpath(own));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0700), 0);
        QVERIFY(QFile::copy(m_private, privateFolder + QStringLiteral("/Bau.mf2")));
        const QByteArray exportLink = QFile::encodeName(shared + QStringLiteral("/Export"));
        QCOMPARE(::symlink(QFile::encodeName(privateFolder).constData(), exportLink.constData()), 0);
        QCOMPARE(::lchown(exportLink.constData(), 65534, 65534), 0);
        const QString diary = own + QStringLiteral("/Bau.mf2");
        QCOMPARE(::symlink(QFile::encodeName(shared + QStringLiteral("/Export/Bau.mf2")).constData(),
                           QFile::encodeName(diary).constData()),
                 0);
        const QMap<QString, QByteArray> before = contentsOf(privateFolder);

        ScriptedPrompt prompt;
        prompt.answerFile("Dokument öffnen", diary);
        w->findChild<QAction *>(QStringLiteral("actionFileOpen"))->trigger();
        QVERIFY2(prompt.saw(QStringLiteral("wird nicht geöffnet")), qPrintable(prompt.texts().join('|')));
        QVERIFY2(prompt.text(0).contains(QLatin1Char('\n') + QString::fromLocal8Bit(exportLink) + QLatin1Char('\n')) &&
                     prompt.text(0).contains(QStringLiteral("gehört dem Benutzer ") + HNXLockFile::ownerName(65534)),
                 qPrintable(prompt.text(0)));
        QVERIFY(contentsOf(privateFolder) == before);
        QVERIFY(doc()->filepath() != diary);
    }
};

HNX_TEST_MAIN(TestLinkedFolders)

#include "tst_linkedfolders.moc"
