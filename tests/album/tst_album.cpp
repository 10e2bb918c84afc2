#include "albumtestcase.h"
#include "hnxdocument.h"
#include "hnxftphandler.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxscriptenv.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Photo albums: the album dialog's run, and the upload of an album to a real FTP server with its
// naming rules, folder walk, questions, failures and remembered password.
class TestAlbum : public AlbumTestCase
{
    Q_OBJECT

    // Builds the album "album.html" of report 2 into folder with the layout (3: a copy of the
    // program's table layout, run as one of the user's own in its helper); whether the dialog came.
    bool buildAlbumInto(ScriptedPrompt &prompt, int layout, const QString &folder)
    {
        if (layout == 3) {
            QFile tab(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"));
            const QString path = m_dir.filePath(QStringLiteral("eigen-tabelle-%1.js").arg(++m_layouts));
            if (!tab.open(QIODevice::ReadOnly) || !writeFileBytes(path, tab.readAll()))
                return false;
            prompt.answerFile("Layout-Datei auswählen", path);
            prompt.tolerate(QStringLiteral("Eigene Layouts ohne Landlock"));
        }
        document()->setPhotoAlbumOutput(folder, QStringLiteral("album"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        return chooseAlbumLayout(layout);
    }

    // The run ended with its one error box, which says words, and no album was shown.
    static void checkRunEndedSaying(const ScriptedPrompt &prompt, const RecordingDesktop &desktop, const QString &words)
    {
        QCOMPARE(desktop.requests.size(), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Fehler in Datei ")) && prompt.text(0).contains(words),
                 qPrintable(prompt.text(0)));
    }

private slots:
    void namingRules_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("photosPerPage");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("photoFolder");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("createsFolders");
        QTest::newRow("page in the login folder") << "127.0.0.1"
                                                  << "fotos.html" << 2 << QStringList{"fotos.html"} << "fotos_images"
                                                  << "http://127.0.0.1/fotos.html" << false;
        QTest::newRow("no suffix, a page per photo")
            << "127.0.0.1"
            << "bilder" << 1 << QStringList{"bilder.htm", "bilder_1.htm"} << "bilder_images"
            << "http://127.0.0.1/bilder.htm" << false;
        QTest::newRow("dotted name without page suffix")
            << "127.0.0.1"
            << "foto.v2" << 1 << QStringList{"foto.v2.htm", "foto.v2_1.htm"} << "foto.v2_images"
            << "http://127.0.0.1/foto.v2.htm" << false;
        QTest::newRow("two missing folders")
            << "127.0.0.1"
            << "projekte/projekt-1/fotos.html" << 2 << QStringList{"projekte/projekt-1/fotos.html"}
            << "projekte/projekt-1/fotos_images"
            << "http://127.0.0.1/projekte/projekt-1/fotos.html" << true;
        QTest::newRow("leading and doubled slashes")
            << " FTP://127.0.0.1 "
            << "/a//b/album.htm" << 1 << QStringList{"a/b/album.htm", "a/b/album_1.htm"} << "a/b/album_images"
            << "http://127.0.0.1/a/b/album.htm" << true;
    }

    void namingRules()
    {
        QFETCH(QString, host);
        QFETCH(QString, target);
        QFETCH(int, photosPerPage);
        QFETCH(QStringList, pages);
        QFETCH(QString, photoFolder);
        QFETCH(QString, url);
        QFETCH(bool, createsFolders);

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QLabel>(&dialog, "lblPhotoCnt")->text(), QStringLiteral("Das Fotoalbum umfasst 2 Fotos."));
        QCOMPARE(child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->value(), 2);
        child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->setValue(photosPerPage);
        QCOMPARE(document()->photoAlbumPhotosPerPageSetting(), photosPerPage);
        if (createsFolders)
            prompt.answer("Warnung", QMessageBox::Yes);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 0); // "Browser starten"

        QVERIFY2(upload(dialog, target, QStringLiteral("geheim"), host), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(count(prompt, QStringLiteral("existiert nicht auf dem Server")), createsFolders ? 1 : 0);
        const HNXMessageRequest success = prompt.messages().last();
        QCOMPARE(success.title, QStringLiteral("Fotoalbum hochladen"));
        QCOMPARE(success.informativeText, url);
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url, QUrl(url));
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar_")->value(), 100);

        // The server holds the pages and every prepared photo file in the photo folder.
        QStringList expected = pages;
        QStringList photos;
        for (const QString &file : document()->uploadFiles())
            photos << QFileInfo(file).fileName();
        QCOMPARE(photos.size(), 4); // photo and thumbnail of each
        for (const QString &photo : qAsConst(photos))
            expected << photoFolder + '/' + photo;
        expected << photoFolder + '/';
        for (QString folder = QFileInfo(pages.first()).path(); folder != QLatin1String(".");
             folder = QFileInfo(folder).path())
            expected << folder + '/';
        expected.sort();
        QCOMPARE(serverEntries(), expected);
        for (const QString &page : pages) {
            const QString html = readFile(QDir(serverRoot()).filePath(page));
            QVERIFY2(html.contains(QFileInfo(photoFolder).fileName() + '/'), qPrintable(html));
        }
        for (const QString &photo : qAsConst(photos))
            QCOMPARE(QFileInfo(QDir(serverRoot()).filePath(photoFolder + '/' + photo)).size(),
                     QFileInfo(document()->tempFolderPath() + '/' + photo).size());
        // The sent pages were temporary; the prepared photos stay with the document.
        QVERIFY(!QFile::exists(document()->lastScriptTempFile()));
        for (const QString &file : document()->uploadFiles())
            QVERIFY(QFile::exists(file));
    }

    void existingAlbum_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("both overwritten") << QList<int>{QMessageBox::Yes, QMessageBox::Yes, 1} << true;
        QTest::newRow("page kept") << QList<int>{QMessageBox::No} << false;
        QTest::newRow("photo folder kept") << QList<int>{QMessageBox::Yes, QMessageBox::No} << false;
    }

    void existingAlbum()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, uploaded);
        QDir root(serverRoot());
        QVERIFY(root.mkpath(QStringLiteral("fotos_images")));
        QFile old(root.filePath(QStringLiteral("fotos.html")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
        QFile(root.filePath(QStringLiteral("fotos.html"))).copy(root.filePath(QStringLiteral("fotos_images/alt.jpg")));

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        // The boxes come in this order, as far as the answers go.
        const QStringList boxes{QStringLiteral("Die Datei fotos.html existiert bereits"),
                                QStringLiteral("Der Ordner\nfotos_images\nexistiert bereits"),
                                QStringLiteral("Das Hochladen des Fotoalbums wurde erfolgreich beendet")};
        for (int i = 0; i < answers.size(); ++i)
            prompt.answer(boxes.at(i), answers.at(i));
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")), uploaded);
        QCOMPARE(count(prompt, QStringLiteral("Die Datei fotos.html existiert bereits auf dem Server!")), 1);
        QCOMPARE(count(prompt, QStringLiteral("Der Ordner\nfotos_images\nexistiert bereits")),
                 answers.first() == QMessageBox::Yes ? 1 : 0);
        const QString page = readFile(root.filePath(QStringLiteral("fotos.html")));
        const int photos = QDir(root.filePath(QStringLiteral("fotos_images"))).entryList(QDir::Files).size();
        if (uploaded) {
            QVERIFY(page.contains(QStringLiteral("<html")));
            QCOMPARE(photos, 5); // the old file and the four new ones
        } else {
            QCOMPARE(page, QStringLiteral("alt"));
            QCOMPARE(photos, 1);
            QCOMPARE(prompt.text(-1), QStringLiteral("Hochladen abgebrochen."));
            QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("last");
        QTest::newRow("wrong password") << "fotos.html"
                                        << "falsch"
                                        << "" << QList<int>{}
                                        << "Login bei dem FTP server:\n ftp://127.0.0.1\nfehlgeschlagen.\nFTP-Fehler:\n"
                                        << "Hochladen fehlgeschlagen.";
        QTest::newRow("server not reachable")
            << "fotos.html"
            << "geheim"
            << "closed port" << QList<int>{} << "Verbinden mit dem FTP server:\n ftp://127.0.0.1\nfehlgeschlagen."
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("folder creation refused by the server")
            << "gesperrt/neu/fotos.html"
            << "geheim"
            << "" << QList<int>{QMessageBox::Yes}
            << "Ordner neu konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n"
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("folder creation declined")
            << "neu/fotos.html"
            << "geheim"
            << "" << QList<int>{QMessageBox::No} << "Der Pfad \n neu \nexistiert nicht auf dem Server!"
            << "Hochladen fehlgeschlagen.";
        QTest::newRow("page name taken by a folder")
            << "fotos.html"
            << "geheim"
            << "folder fotos.html" << QList<int>{}
            << "Hochladen nicht möglich, da ein Verzeichnis mit dem Namen fotos.html existiert!"
            << "Hochladen abgebrochen.";
        QTest::newRow("photo folder name taken by a file")
            << "fotos.html"
            << "geheim"
            << "file fotos_images" << QList<int>{}
            << "Hochladen nicht möglich, da eine Datei mit dem Namen fotos_images existiert!"
            << "Hochladen abgebrochen.";
    }

    // Nothing of the album reaches the server, the user is told why, and the dialog stays open
    // for another attempt.
    void failures()
    {
        QFETCH(QString, target);
        QFETCH(QString, password);
        QFETCH(QString, setup);
        QFETCH(QList<int>, answers);
        QFETCH(QString, told);
        QFETCH(QString, last);
        QDir root(serverRoot());
        QTcpServer closed;
        if (setup == QLatin1String("closed port")) {
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            HNXSettingKeys::ftpPort.setValue(closed.serverPort());
            closed.close();
        } else if (setup.startsWith(QLatin1String("folder "))) {
            QVERIFY(root.mkdir(setup.mid(7)));
        } else if (setup.startsWith(QLatin1String("file "))) {
            QFile file(root.filePath(setup.mid(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList before = serverEntries();

        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer("Warnung", answer);
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QVERIFY(!upload(dialog, target, password));
        QVERIFY2(prompt.saw(told), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(prompt.text(-1), last);
        QCOMPARE(prompt.title(-1), QStringLiteral("Fotoalbum hochladen"));
        QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(serverEntries(), before);
        // Nothing of the password in what the user is shown.
        QVERIFY(!prompt.texts().join(QString()).contains(QStringLiteral("geheim")));
    }

    // A server that accepts the connection and never answers is given up after the time-out.
    void silentServerTimesOut()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HNXSettingKeys::ftpPort.setValue(silent.serverPort());
        HNXSettingKeys::ftpTimeout.setValue(1);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(prompt.saw(QStringLiteral("Verbinden mit dem FTP server")), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(prompt.text(-1), QStringLiteral("Hochladen fehlgeschlagen."));
    }

    void layoutWithoutPage_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("told"); // all in the one box
        const QString page = "io.api.openFileStream(document.getFreeTempFile(\"html\"), io.flags.WriteOnly | "
                             "io.flags.Truncate).write(\"<html>halb\");\n";
        QTest::newRow("writes nothing")
            << "var nothing = 0;"
            << QStringList{"Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\nFotoalbum konnte nicht "
                           "erstellt werden."};
        QTest::newRow("names a page but does not write it")
            << "document.setPhotoAlbumPageCnt(1); document.getFreeTempFile(\"html\");"
            << QStringList{"Fehler im Layout-Script: HTML-Datei wurde nicht erstellt."};
        QTest::newRow("fails before writing")
            << "document.getFreeTempFile(\"html\");\nthrow new Error(\"kaputt\");" << QStringList{"Zeile 2!", "kaputt"};
        // Half an album is no album.
        QTest::newRow("fails after writing its page")
            << "var a = 1;\n" + page + "throw new Error(\"kaputt\");" << QStringList{"Zeile 3!", "kaputt"};
        QTest::newRow("stopped after writing its page")
            << "var a = 1;\n" + page + "while (a > 0) { a = (a % 5) + 1; }"
            << QStringList{"Zeile 3!", "lief länger als 1 Sekunden und wurde abgebrochen."};
        QTest::newRow("missing") << QString() << QStringList{"Layout-Script\n", "\nkonnte nicht geöffnet werden."};
    }

    // Without a whole page nothing is sent: no connection is made, one box tells why and the
    // attempt ends as aborted.
    void layoutWithoutPage()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, told);
        HNXScriptEnv::setScriptTimeLimit(1000);
        const auto defaultLimit = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        const QString layout = m_dir.filePath(QStringLiteral("eigenes%1.js").arg(m_runs));
        if (!script.isNull()) {
            QFile file(layout);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(script.toUtf8());
        }
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(layout);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), 3);
        QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QCOMPARE(prompt.messages().size(), 1);
        for (const QString &fragment : told)
            QVERIFY2(prompt.text(0).contains(fragment), qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(prompt.messages().last().kind, HNXMessageRequest::Critical);
        QCOMPARE(child<QLabel>(&dialog, "lblProgressBar_")->text(), QStringLiteral("Hochladen abgebrochen."));
        QCOMPARE(m_server->logins(), 0);
        QVERIFY(serverEntries().isEmpty());
    }

    void missingInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("told");
        QTest::newRow("host") << "host_"
                              << ""
                              << "Sie müssen einen Hostnamen eingeben!";
        QTest::newRow("user") << "userID_"
                              << ""
                              << "Sie müssen eine User-ID eingeben!";
        QTest::newRow("password") << "password_"
                                  << ""
                                  << "Sie müssen ein Passwort eingeben!";
        QTest::newRow("file name") << "filename_"
                                   << ""
                                   << "Sie müssen einen Dateinamen eingeben!";
        QTest::newRow("folder only") << "filename_"
                                     << "projekte/"
                                     << "Sie müssen einen Dateinamen eingeben!";
    }

    void missingInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, told);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        child<QLineEdit>(&dialog, "host_")->setText(QStringLiteral("127.0.0.1"));
        child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
        child<QLineEdit>(&dialog, "password_")->setText(QStringLiteral("geheim"));
        child<QLineEdit>(&dialog, "filename_")->setText(QStringLiteral("fotos.html"));
        dialog.findChild<QLineEdit *>(field)->setText(value);
        child<QPushButton>(&dialog, "upload_")->click();
        QVERIFY(prompt.sawTexts(QStringList{told}));
        QCOMPARE(prompt.title(0), QStringLiteral("Fehlende Eingabe"));
        QVERIFY(child<QPushButton>(&dialog, "upload_")->isEnabled());
        QVERIFY(!HNXSettingKeys::photoAlbumHost.exists());
        QCOMPARE(m_server->logins(), 0);
    }

    void password_data()
    {
        QTest::addColumn<QString>("oldSetting");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownNext");
        QTest::addColumn<QString>("stored");
        QTest::newRow("remembered") << QString() << true << "geheim"
                                    << "geheim"
                                    << "geheim";
        QTest::newRow("forgotten") << QString() << false << "geheim"
                                   << "" << QString();
        QTest::newRow("old setting moved") << "alt" << true << QString() << "alt"
                                           << "alt";
        QTest::newRow("old setting not remembered") << "alt" << false << QString() << "" << QString();
    }

    // The password lives in the credential store only; a value of the old setting is moved
    // there once and the setting is removed.
    void password()
    {
        QFETCH(QString, oldSetting);
        QFETCH(bool, remember);
        QFETCH(QString, typed);
        QFETCH(QString, shownNext);
        QFETCH(QString, stored);
        const QString key =
            HNXPhotoAlbumUploadDialog::credentialKey(QStringLiteral("ftp.example.de"), QStringLiteral("merk"));
        HNXSettingKeys::photoAlbumHost.setValue(QStringLiteral("ftp.example.de"));
        HNXSettingKeys::photoAlbumUserId.setValue(QStringLiteral("merk"));
        HNXSettingKeys::photoAlbumRemember.setValue(remember);
        m_store->entries.insert(key, QStringLiteral("vorher"));
        // The attempt stops at the build (no such layout), after the settings were saved.
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(m_dir.filePath(QStringLiteral("fehlt.js")));
        if (!oldSetting.isNull())
            HNXSettingKeys::photoAlbumLIP.setValue(oldSetting);

        ScriptedPrompt prompt;
        {
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            auto *field = child<QLineEdit>(&dialog, "password_");
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QCOMPARE(field->text(),
                     oldSetting.isNull() ? (remember ? QStringLiteral("vorher") : QString()) : oldSetting);
            QVERIFY(!HNXSettingKeys::photoAlbumLIP.exists());
            if (!typed.isNull())
                field->setText(typed);
            QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), field->text(), QStringLiteral("ftp.example.de")));
        }
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Layout-Script\n%1\nkonnte nicht geöffnet werden.\n"
                                                           "Fotoalbum konnte nicht erstellt werden.")
                                                .arg(m_dir.filePath(QStringLiteral("fehlt.js")))}));
        QCOMPARE(m_store->entries.value(key), stored);
        QSettings settings;
        settings.sync();
        const QString settingsText = readFile(settings.fileName());
        QVERIFY(!settingsText.isEmpty());
        QVERIFY2(!settingsText.contains(QStringLiteral("geheim")) && !settingsText.contains(QStringLiteral("=alt")) &&
                     !settingsText.contains(QStringLiteral("LIP")),
                 qPrintable(settingsText));
        HNXPhotoAlbumUploadDialog next(w.get(), document(), {2});
        QCOMPARE(child<QLineEdit>(&next, "password_")->text(), shownNext);
        QCOMPARE(child<QCheckBox>(&next, "rememberPassword_")->isChecked(), remember);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("nothing running") << false << 0 << int(QDialog::Accepted);
        QTest::newRow("running, kept") << true << int(QMessageBox::No) << -1;
        QTest::newRow("running, stopped") << true << int(QMessageBox::Yes) << int(QDialog::Rejected);
    }

    // "Beenden" closes at once while nothing runs, and during a transfer only after the question.
    void closing()
    {
        QFETCH(bool, running);
        QFETCH(int, answer);
        QFETCH(int, result);
        QTcpServer silent; // takes the connection and never answers: the attempt stays running
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HNXSettingKeys::ftpPort.setValue(silent.serverPort());
        HNXSettingKeys::ftpTimeout.setValue(30);
        ScriptedPrompt prompt;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        if (running) {
            child<QLineEdit>(&dialog, "host_")->setText(QStringLiteral("127.0.0.1"));
            child<QLineEdit>(&dialog, "userID_")->setText(QStringLiteral("merk"));
            child<QLineEdit>(&dialog, "password_")->setText(QStringLiteral("geheim"));
            child<QLineEdit>(&dialog, "filename_")->setText(QStringLiteral("fotos.html"));
            child<QPushButton>(&dialog, "upload_")->click();
            QVERIFY(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 10000));
            prompt.answer("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?", answer);
        }
        child<QPushButton>(&dialog, "closeDialog_")->click();
        QVERIFY(prompt.sawTexts(running ? QStringList{"Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"}
                                        : QStringList()));
        if (result < 0) {
            QVERIFY(finished.isEmpty());
            QVERIFY(!child<QPushButton>(&dialog, "upload_")->isEnabled());
        } else {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toInt(), result);
        }
    }

    // A page that cannot be read is refused before anything is queued.
    void unreadablePage()
    {
        HNXFtpHandler ftp;
        QSignalSpy errors(&ftp, &HNXFtpHandler::ftpError);
        ftp.setHost(QStringLiteral("ftp://127.0.0.1"));
        ftp.connectAndLogin();
        QVERIFY(!ftp.putFile(m_dir.filePath(QStringLiteral("fehlt.html")), QStringLiteral("fotos.html")));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().first().toString().startsWith(
            QStringLiteral("Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt")));
        QVERIFY(!ftp.hasSession());
    }

    // The files of an album go up one after the other in one session: the server sees one login
    // and stores every file whole under its name. Nor does the session stand still between the
    // files: a wait that sat out a timer after each data connection was asked for would take up
    // to a second a file.
    void manyFilesInOneSession()
    {
        const int files = 40;
        QDir local(m_dir.filePath(QStringLiteral("viele%1").arg(m_runs)));
        QVERIFY(local.mkpath(QStringLiteral(".")));
        QStringList names;
        for (int i = 0; i < files; ++i) {
            names << QStringLiteral("image-%1.jpg").arg(i);
            QFile file(local.filePath(names.last()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sizes from a few bytes to beyond one network buffer, each file its own bytes.
            file.write(QByteArray("Foto ") + QByteArray::number(i).repeated(1 + 1733 * (i % 7)));
        }
        HNXFtpHandler ftp;
        ftp.setHost(QStringLiteral("ftp://127.0.0.1"));
        ftp.setUserId(QStringLiteral("merk"));
        ftp.setPassword(QStringLiteral("geheim"));
        QSignalSpy done(&ftp, &HNXFtpHandler::ftpDone);
        QSignalSpy errors(&ftp, &HNXFtpHandler::ftpError);
        QElapsedTimer timer;
        timer.start();
        ftp.connectAndLogin();
        for (const QString &name : qAsConst(names))
            QVERIFY(ftp.putFile(local.filePath(name), name));
        QVERIFY(done.wait(60000));
        const qint64 ms = timer.elapsed();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(m_server->logins(), 1);
        for (const QString &name : qAsConst(names)) {
            QFile sent(local.filePath(name));
            QFile stored(QDir(serverRoot()).filePath(name));
            QVERIFY(sent.open(QIODevice::ReadOnly));
            QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(name));
            QCOMPARE(stored.readAll(), sent.readAll());
        }
        // One login for all files (counted above); the time only catches a hang.
        QVERIFY2(ms < hnxtest::hangGuard(files * 250),
                 qPrintable(QStringLiteral("%1 ms for %2 files").arg(ms).arg(files)));
    }

    // A keyring that refuses the password is told of; the upload goes on.
    void keyringRefuses()
    {
        m_store->refuseWrites = true;
        HNXSettingKeys::photoAlbumRemember.setValue(true);
        ScriptedPrompt prompt;
        prompt.answer("Das Passwort konnte nicht im Schlüsselbund gespeichert", QMessageBox::Ok);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden" in the success dialog
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QVERIFY(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        QCOMPARE(prompt.text(0), QStringLiteral("Das Passwort konnte nicht im Schlüsselbund gespeichert werden."));
        QVERIFY(m_store->entries.isEmpty());
        QVERIFY(QFile::exists(QDir(serverRoot()).filePath(QStringLiteral("fotos.html"))));
    }

    // The text of an album: the page that was opened and the further pages written beside it
    // under the same name with "_<n>" added.
    static QString albumText(const QString &page)
    {
        const QFileInfo info(page);
        QString text = readFile(page);
        const QRegularExpression sibling(
            QStringLiteral("^%1_\\d+\\.%2$")
                .arg(QRegularExpression::escape(info.completeBaseName()), QRegularExpression::escape(info.suffix())));
        for (const QString &name : info.dir().entryList(QDir::Files, QDir::Name))
            if (sibling.match(name).hasMatch())
                text += readFile(info.dir().filePath(name));
        return text;
    }

    // The album command builds an album from the chosen layout and opens it: with the reports an
    // upload chose, their photos; with none chosen, the photos of every report. A script error is
    // shown with its file and line, and so is a layout stopped for running without end.
    void viewAlbumCommand_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QStringList>("photos");
        QTest::addColumn<QString>("told");
        const QString red = QStringLiteral("Rote &lt;Wand&gt;");
        const QString blue = QStringLiteral("Blaue Decke");
        const QString third = QStringLiteral("Dritter Bericht");
        QFile tab(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"));
        QVERIFY(tab.open(QIODevice::ReadOnly));
        const QString copyOfTable = QString::fromUtf8(tab.readAll());
        QTest::newRow("table, reports chosen by an upload")
            << 0 << QString() << QList<int>{2} << QStringList{red, blue} << QString();
        QTest::newRow("table") << 0 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("column") << 1 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("column with comments")
            << 2 << QString() << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("own layout") << 3 << copyOfTable << QList<int>() << QStringList{red, blue, third} << QString();
        QTest::newRow("own layout failing")
            << 3 << "var a = 1;\nundefinedFunction();" << QList<int>{2} << QStringList() << "undefinedFunction";
        QTest::newRow("own layout without end")
            << 3 << "var a = 1;\nwhile (a > 0) { a = (a % 5) + 1; }" << QList<int>{2} << QStringList()
            << "kaputt.js lief länger als 1 Sekunden und wurde abgebrochen.";
    }

    void viewAlbumCommand()
    {
        QFETCH(int, layout);
        QFETCH(QString, script);
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, photos);
        QFETCH(QString, told);
        HNXScriptEnv::setScriptTimeLimit(1000);
        const auto defaultLimit = qScopeGuard([] { HNXScriptEnv::setScriptTimeLimit(0); });
        QElapsedTimer clock;
        clock.start();
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionViewPhotoAlbum"));
        QVERIFY(action && action->isEnabled());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (!script.isNull()) {
            const QString path = m_dir.filePath(QStringLiteral("kaputt.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(script.toUtf8());
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        if (!chosen.isEmpty())
            document()->setPhotoAlbumEntryIds(chosen);
        QVERIFY(chooseAlbumLayout(layout));
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        if (told.isEmpty()) {
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
            QCOMPARE(desktop.requests.size(), 1);
            const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
            QVERIFY2(page.endsWith(QStringLiteral(".html")), qPrintable(page));
            const QString html = albumText(page);
            for (const QString &caption : {QStringLiteral("Rote &lt;Wand&gt;"), QStringLiteral("Blaue Decke"),
                                           QStringLiteral("Dritter Bericht")})
                QVERIFY2(html.count(caption) == (photos.contains(caption) ? 1 : 0),
                         qPrintable(caption + QStringLiteral(" in:\n") + html));
            // Every photo of the album was copied beside its pages and is shown from there.
            const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
            QStringList shownImages;
            for (auto it = image.globalMatch(html); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(QFileInfo(QFileInfo(page).dir().filePath(name)).isFile(), qPrintable(name));
                shownImages << name;
            }
            shownImages.removeDuplicates();
            QCOMPARE(shownImages.size(), photos.size());
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
            QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Fehler in Datei ")) &&
                         prompt.text(0).contains(QStringLiteral("kaputt.js Zeile 2!")) && prompt.text(0).contains(told),
                     qPrintable(prompt.text(0)));
        }
    }

    // Where the desktop has no browser, the album is made all the same and a box says where its
    // page lies (the whole path, to select), that it lies among the program's temporary files,
    // which go when the program ends, and offers to keep it and its folder: with the program's
    // layouts and with one of the user's, whose page the program opens for the script helper.
    // Kept, the album (its pages and the photos they show) is copied into the folder the user
    // chooses, outside the temporary files, and the box says where; files of its names there are
    // replaced only when the user says so.
    void albumWithoutBrowserSaysWhere_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the program's layout, folder opened") << 0 << "Ordner öffnen";
        QTest::newRow("own layout, folder opened") << 3 << "Ordner öffnen";
        QTest::newRow("the program's layout, kept") << 0 << "Fotoalbum behalten";
        QTest::newRow("own layout, kept") << 3 << "Fotoalbum behalten";
        QTest::newRow("kept over files of its names") << 1 << "Fotoalbum behalten, ersetzen";
        QTest::newRow("kept over files of its names, declined") << 1 << "Fotoalbum behalten, nicht ersetzen";
    }

    void albumWithoutBrowserSaysWhere()
    {
        QFETCH(int, layout);
        QFETCH(QString, answer);
        ScriptedPrompt prompt;
        RecordingDesktop desktop({HNXDesktopRequest::OpenUrl});
        if (layout == 3) {
            const QString path = m_dir.filePath(QStringLiteral("eigen-ohne-browser.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nvar photos = albumPhotos(false);\n"
                       "var names = copyPhotos(photos, target.folder, target.base);\n"
                       "reportAlbum(target, writeText(target.file, pageHead('A') + '<img src=\"' + names[0] + "
                       "'\">'));\n");
            file.close();
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        const QString keptIn = m_dir.filePath(QStringLiteral("behalten-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(keptIn));
        const bool replacing = answer.contains(QLatin1String("ersetzen"));
        if (replacing)
            QVERIFY(writeFileBytes(QDir(keptIn).filePath(QStringLiteral("fotoalbum.html")), "alt"));
        const bool keep = answer.startsWith(QLatin1String("Fotoalbum behalten"));
        prompt.answer("temporären Ordner", keep ? 0 : 1);
        if (keep)
            prompt.answerFile("Fotoalbum behalten in", keptIn);
        if (replacing)
            prompt.answer("Möchten Sie sie ersetzen?",
                          answer.contains(QLatin1String("nicht")) ? QMessageBox::No : QMessageBox::Yes);
        const bool kept = keep && !answer.contains(QLatin1String("nicht"));
        if (kept)
            prompt.answer("Das Fotoalbum wurde behalten", 1); // "Schließen"
        else if (keep)
            prompt.answer("temporären Ordner", 2); // asked again: "Schließen"
        document()->setPhotoAlbumOutput(QString(), QStringLiteral("fotoalbum"), QStringLiteral("html"));
        document()->setPhotoAlbumEntryIds({2});
        QVERIFY(chooseAlbumLayout(layout));
        const QString page = desktop.requests.value(0).url.toLocalFile();
        QVERIFY2(page.endsWith(QStringLiteral(".html")) && QFileInfo(page).isFile(), qPrintable(page));
        QVERIFY(HNXDocument::isTemporary(page));
        const HNXMessageRequest &box = prompt.messages().first();
        QVERIFY(box.selectableText);
        QCOMPARE(box.customButtons, QStringList({"Fotoalbum behalten", "Ordner öffnen", "Schließen"}));
        QVERIFY2(box.text.contains(QLatin1Char('\n') + QDir::toNativeSeparators(page) + QLatin1Char('\n')),
                 qPrintable(box.text));
        if (!keep) {
            QCOMPARE(desktop.requests.size(), 2);
            QCOMPARE(desktop.requests.at(1).kind, HNXDesktopRequest::ShowInFolder);
            QCOMPARE(desktop.requests.at(1).path, page);
            QCOMPARE(prompt.messages().size(), 1);
            return;
        }
        const QString keptPage = QDir(keptIn).filePath(QFileInfo(page).fileName());
        if (!kept) {
            QCOMPARE(readFile(keptPage), QStringLiteral("alt"));
            QCOMPARE(QDir(keptIn).entryList(QDir::Files).size(), 1);
            return;
        }
        // The whole album, as it was made, outside the temporary files: its photos beside it.
        QVERIFY(!HNXDocument::isTemporary(keptPage));
        QCOMPARE(readFile(keptPage), readFile(page));
        QStringList made = QFileInfo(page).dir().entryList(QDir::Files, QDir::Name);
        QCOMPARE(QDir(keptIn).entryList(QDir::Files, QDir::Name), made);
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        int images = 0;
        for (auto it = image.globalMatch(albumText(keptPage)); it.hasNext(); ++images)
            QVERIFY(QFileInfo(QDir(keptIn).filePath(it.next().captured(1))).isFile());
        QVERIFY(images > 0);
        QVERIFY2(prompt.text(prompt.messages().size() - 1).contains(QDir::toNativeSeparators(keptPage)),
                 qPrintable(prompt.texts().join('\n')));
    }

    // An album whose page would be the open diary's lock file (its folder and name) leaves that
    // file as it was and held: the program's layout says the album could not be written, a
    // layout of the user's own (in its helper) ends with the same words.
    void albumNamedLikeTheLockFile_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("the program's layout") << 0;
        QTest::newRow("own layout") << 3;
    }

    void albumNamedLikeTheLockFile()
    {
        QFETCH(int, layout);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString lockPath = document()->lockFilePath();
        const QByteArray lines = readFile(lockPath).toUtf8();
        QVERIFY(!lines.isEmpty());
        const QFileInfo lock(lockPath);
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &before), 0);
        if (layout == 3) {
            const QString path = m_dir.filePath(QStringLiteral("eigen-sperrdatei.js"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nreportAlbum(target, writeText(target.file, pageHead('A')));\n");
            file.close();
            prompt.answerFile("Layout-Datei auswählen", path);
        }
        prompt.answer("Das Fotoalbum konnte nicht geschrieben werden", QMessageBox::Ok);
        document()->setPhotoAlbumOutput(lock.absolutePath(), lock.completeBaseName(), lock.suffix());
        document()->setPhotoAlbumEntryIds({2});
        QVERIFY(chooseAlbumLayout(layout));
        QCOMPARE(readFile(lockPath).toUtf8(), lines);
        QVERIFY(desktop.requests.isEmpty());
        QVERIFY2(prompt.saw(QStringLiteral("Das Fotoalbum konnte nicht geschrieben werden")),
                 qPrintable(prompt.texts().join('\n')));
        // The same file, not one made anew under its name.
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void anotherUsersFileInTheAlbumFolder_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("folderMode");
        for (int layout : {0, 3})
            for (const char *name : {"album.html", "album_1.jpg"})
                for (int mode : {01777, 0777})
                    QTest::addRow("%s, %s, folder %o", layout == 0 ? "the program's layout" : "own layout", name, mode)
                        << layout << QString::fromLatin1(name) << mode;
    }

    // Another user's file under a name of the album (its page, or its first picture) in an album
    // folder anyone may write: the layout, the program's or one of the user's own in its helper,
    // does not write into it, the run ends with a box that names the file and its owner, and the
    // album is not shown as made.
    void anotherUsersFileInTheAlbumFolder()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(int, folderMode);
        if (!hnxtest::secondUserAvailable())
            return;
        const QString folder = freshFolder(QStringLiteral("geteilt"));
        QVERIFY(!folder.isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString theirs = QDir(folder).filePath(name);
        QVERIFY(writeFileBytes(theirs, "fremd"));
        QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0666), 0);
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QVERIFY(buildAlbumInto(prompt, layout, folder));
        QCOMPARE(readFile(theirs), QStringLiteral("fremd"));
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(theirs).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(65534));
        checkRunEndedSaying(
            prompt, desktop,
            QStringLiteral("Die Datei\n%1\ngehört dem Benutzer %2.").arg(theirs, HNXLockFile::ownerName(65534)));
    }

    void refusedPictureEndsTheRun_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told"); // %1 the picture's path
        const QList<QPair<const char *, const char *>> kinds{
            {"link", "Unter dem Namen\n%1\nlag eine Verknüpfung"},
            {"fifo", "Unter dem Namen\n%1\nlag eine Pipe"},
            {"second name", "Unter dem Namen\n%1\nlag eine Datei mit weiteren Namen"},
            {"held", "Die Datei\n%1\nist in Gebrauch"}};
        for (int layout : {0, 3})
            for (const auto &kind : kinds)
                QTest::addRow("%s, %s", layout == 0 ? "the program's layout" : "own layout", kind.first)
                    << layout << QString::fromLatin1(kind.first) << QString::fromUtf8(kind.second);
    }

    // What lies under the name of an album's picture and is not written (a link, a pipe, a second
    // name of another file, a file some program holds locked) ends the run with a box that says
    // what it is: the album is not shown as made without that picture, and the thing stays as it
    // was.
    void refusedPictureEndsTheRun()
    {
        QFETCH(int, layout);
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString folder = freshFolder(QStringLiteral("verweigert"));
        QVERIFY(!folder.isEmpty());
        const QString picture = QDir(folder).filePath(QStringLiteral("album_1.jpg"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("anderswo-%1.jpg").arg(++m_layouts));
        QVERIFY(writeFileBytes(elsewhere, "anderswo"));
        const QByteArray name = QFile::encodeName(picture);
        int holder = -1;
        if (kind == QLatin1String("link")) {
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("second name")) {
            QCOMPARE(::link(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
        } else {
            QVERIFY(writeFileBytes(picture, "gesperrt"));
            holder = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
        }
        const auto release = qScopeGuard([holder] {
            if (holder >= 0)
                ::close(holder);
        });
        struct stat before = {};
        QCOMPARE(::lstat(name.constData(), &before), 0);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QVERIFY(buildAlbumInto(prompt, layout, folder));
        checkRunEndedSaying(prompt, desktop, QString(told).replace(QStringLiteral("%1"), picture));
        struct stat after = {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(readFile(elsewhere), QStringLiteral("anderswo"));
    }

    // An upload layout of the user's own runs in the script helper: the pages it wrote in the
    // album's folder and the photos it prepared go up as those of a built-in layout do.
    void ownUploadLayoutGoesUp()
    {
        const QString layout = m_dir.filePath(QStringLiteral("eigen-upload.js"));
        QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.upload.js"), layout));
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(3);
        HNXSettingKeys::photoAlbumLayout.setValue(layout);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), 3);
        child<QSpinBox>(&dialog, "spinBoxPhotosPerPage")->setValue(1);
        prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 0); // "Browser starten"
        QVERIFY2(upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")),
                 qPrintable(prompt.texts().join("\n---\n")));
        QStringList expected{QStringLiteral("fotos.html"), QStringLiteral("fotos_1.html"),
                             QStringLiteral("fotos_images/")};
        for (const QString &file : document()->uploadFiles())
            expected << QStringLiteral("fotos_images/") + QFileInfo(file).fileName();
        QCOMPARE(document()->uploadFiles().size(), 4); // photo and thumbnail of each
        expected.sort();
        QCOMPARE(serverEntries(), expected);
        const QString html = readFile(QDir(serverRoot()).filePath(QStringLiteral("fotos_1.html")));
        QVERIFY2(html.contains(QStringLiteral("fotos_images/")), qPrintable(html));
    }

    // The page count a layout hands back is judged against the pages its run made before the upload
    // uses it: a copy of the program's table layout that ends by setting the count to two billion
    // is refused with one box that gives both figures, at once and with nothing sent, run among the
    // program's layouts as much as one of the user's own.
    void uploadPageCountBeyondWhatWasMade_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("the program's layout") << 0;
        QTest::newRow("a layout of the user's own") << 3;
    }

    void uploadPageCountBeyondWhatWasMade()
    {
        QFETCH(int, layout);
        const QString scripts = m_dir.filePath(QStringLiteral("skripte%1").arg(m_runs));
        QVERIFY(QDir().mkpath(scripts));
        for (const QFileInfo &file : QDir(HNXScriptEnv::scriptsDir()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(file.absoluteFilePath(), scripts + QLatin1Char('/') + file.fileName()));
        const QString path = layout == 3 ? m_dir.filePath(QStringLiteral("eigen-zaehlt%1.js").arg(m_runs))
                                         : scripts + QStringLiteral("/photoalbum-tab.upload.js");
        QFile tab(scripts + QStringLiteral("/photoalbum-tab.upload.js"));
        QVERIFY(tab.open(QIODevice::ReadOnly));
        QVERIFY(writeFileBytes(path, tab.readAll() + "\ndocument.setPhotoAlbumPageCnt(2000000000);\n"));
        HNXScriptEnv::setScriptsDir(scripts);
        const auto restore = qScopeGuard([] { HNXScriptEnv::setScriptsDir(QString()); });
        HNXSettingKeys::photoAlbumLayoutIndex.setValue(layout);
        HNXSettingKeys::photoAlbumLayout.setValue(path);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
        QCOMPARE(child<QComboBox>(&dialog, "fotoLayout_")->currentIndex(), layout);
        {
            // Looking for one page after the other of two billion would hold the window for hours.
            const HangWatch watch(hnxtest::hangGuard(6000), "an upload whose layout gives two billion pages");
            QVERIFY(!upload(dialog, QStringLiteral("fotos.html"), QStringLiteral("geheim")));
        }
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("gibt 2000000000 Seiten an, hat aber nur 1 geschrieben")),
                 qPrintable(prompt.texts().join("\n---\n")));
        QCOMPARE(child<QLabel>(&dialog, "lblProgressBar_")->text(), QStringLiteral("Hochladen abgebrochen."));
        // The count the upload walks its pages by is no longer the layout's figure.
        QCOMPARE(document()->photoAlbumPageCountSetting(), 0);
        QCOMPARE(m_server->logins(), 0);
        QVERIFY(serverEntries().isEmpty());
    }

    // A layout of the user's own builds an album and has it opened: the page lies in the album's
    // folder, written by the helper from its copy of the diary.
    void ownLayoutBuildsTheAlbum()
    {
        const QString path = m_dir.filePath(QStringLiteral("eigen-gut.js"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("var target = albumTarget();\nvar photos = albumPhotos(false);\n"
                       "var html = pageHead(albumTitle()) + photos.length + ' ' + htmlEscape(photos[0].caption);\n"
                       "reportAlbum(target, writeText(target.file, html));\n");
        }
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answerFile("Layout-Datei auswählen", path);
        document()->setPhotoAlbumEntryIds({2});
        HNXScriptEnv env;
        QVERIFY(env.runPhotoAlbum(document(), 3));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(desktop.requests.size(), 1);
        const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
        QVERIFY2(readFile(page).contains(QStringLiteral("2 Rote &lt;Wand&gt;")), qPrintable(readFile(page)));
    }

    // The album's pages say they are written in the program's language, with the program's own
    // layouts as with one of the user's, which runs in the script helper.
    void albumPagesInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("lang");
        const QLocale greek(QLocale::Greek, QLocale::Greece), finnish(QLocale::Finnish, QLocale::Finland);
        QTest::newRow("table, Greek") << 0 << greek << "el";
        QTest::newRow("column, Finnish") << 1 << finnish << "fi";
        QTest::newRow("table, German") << 0 << QLocale(QLocale::German, QLocale::Germany) << "de";
        QTest::newRow("own layout, Greek") << 3 << greek << "el";
    }

    void albumPagesInTheProgramsLanguage()
    {
        QFETCH(int, layout);
        QFETCH(QLocale, locale);
        QFETCH(QString, lang);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (layout == 3) {
            const QString own = m_dir.filePath(QStringLiteral("eigen-tabelle.js"));
            QFile::remove(own);
            QVERIFY(QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"), own));
            prompt.answerFile("Layout-Datei auswählen", own);
        }
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        HNXScriptEnv env;
        QVERIFY(env.runPhotoAlbum(document(), layout));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(desktop.requests.size(), 1);
        const QString page = desktop.requests.first().url.toLocalFile() + desktop.requests.first().path;
        const QString html = readFile(page);
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)), qPrintable(html.left(200)));
    }

    // The upload command offers the dialog only for reports with photos.
    // The reports an upload chose are that album's: "Fotoalbum öffnen" afterwards shows every
    // report's photos again, and so it does after another diary was opened.
    void albumAfterAnUploadShowsEveryReport()
    {
        const QStringList captions{QStringLiteral("Rote &lt;Wand&gt;"), QStringLiteral("Blaue Decke"),
                                   QStringLiteral("Dritter Bericht")};
        const auto albumShowsEveryReport = [&] {
            RecordingDesktop desktop;
            if (!chooseAlbumLayout(0) || desktop.requests.size() != 1)
                return QStringLiteral("no album opened");
            const QString html = albumText(desktop.requests.first().url.toLocalFile());
            for (const QString &caption : captions)
                if (html.count(caption) != 1)
                    return caption + QStringLiteral(" not once in:\n") + html;
            return QString();
        };
        {
            ScriptedPrompt prompt;
            RecordingDesktop desktop;
            prompt.answer("Das Hochladen des Fotoalbums wurde erfolgreich beendet.", 1); // "Beenden"
            HNXPhotoAlbumUploadDialog dialog(w.get(), document(), {2});
            QVERIFY(upload(dialog, QStringLiteral("bericht2.html"), QStringLiteral("geheim")));
            const QString sent = readFile(QDir(serverRoot()).filePath(QStringLiteral("bericht2.html")));
            QVERIFY2(sent.contains(captions.at(0)) && !sent.contains(captions.at(2)), qPrintable(sent));
        }
        ScriptedPrompt prompt;
        QString fault = albumShowsEveryReport();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // Ids chosen in one diary name other reports, or none, in the next.
        document()->setPhotoAlbumEntryIds({2});
        openDiary();
        QVERIFY(document()->photoAlbumEntryIds().isEmpty());
        fault = albumShowsEveryReport();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
    }

    void uploadCommandWithoutPhotos()
    {
        w.reset();
        w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        openDiary(QStringLiteral("DELETE FROM entry_photo; DELETE FROM entry WHERE id > 1;"));
        QAction *action = w->findChild<QAction *>(QStringLiteral("actionUploadPhotoAlbum"));
        QVERIFY(action && action->isEnabled());
        ScriptedPrompt prompt;
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        action->trigger();
        QVERIFY(prompt.sawTexts(QStringList{"Der Bautagesbericht enthält keine Fotos!"}));
        QCOMPARE(prompt.title(0), QStringLiteral("Fotoalbum hochladen"));
    }
};

HNX_TEST_MAIN(TestAlbum)
#include "tst_album.moc"
