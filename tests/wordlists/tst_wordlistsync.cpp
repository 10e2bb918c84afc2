#include "dropboxtestutil.h"
#include "hnxcompleter.h"
#include "hnxcompleterexchange.h"
#include "hnxcompleterlineedit.h"
#include "hnxcompleterlists.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "hnxxmlsettings.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

using namespace dropboxtest;

namespace
{
const QString RainList = QStringLiteral("German/Witterung Niederschlag/simple/values/");

QSettings::SettingsMap readExchangeFile(const QString &path)
{
    QSettings::SettingsMap map;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        readXmlSettings(file, map);
    return map;
}

bool wellFormed(const QString &path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    return lint.waitForFinished(30000) && lint.exitCode() == 0 && lint.readAllStandardError().isEmpty();
}

QStringList fileList(const QSettings::SettingsMap &map, const QString &list)
{
    QStringList entries;
    const int size = map.value(list + QStringLiteral("size")).toInt();
    for (int i = 1; i <= size; ++i)
        entries << map.value(list + QString::number(i) + QStringLiteral("/centry")).toString();
    return entries;
}
} // namespace

// The word lists and the mobile app through the main window: the exchange file follows the
// Dropbox list, and the app's entries reach the report form's fields at a save.
class TestWordListSync : public HNXWindowTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<DropboxSetup> box;

    QString exchangeFile() const { return box->appFile(QStringLiteral("Completer.xml")); }

protected:
    void setUp() override
    {
        g_completerTextsChanged = false;
        box = std::make_unique<DropboxSetup>();
        openWindow();
    }
    void tearDown() override
    {
        closeWindow();
        box.reset();
    }

private slots:
    // Nothing is written while no diary is registered; the first registration writes the file,
    // the last removal deletes it with the time of the last exchange.
    void fileFollowsTheDropboxList()
    {
        const QString first = box->localFile(QStringLiteral("Bau.mf2"));
        QVERIFY(saveNewDiary(w.get(), first));
        QVERIFY(w->syncCompleterTexts());
        QVERIFY(!QFile::exists(exchangeFile()));

        w->addToSyncFileList(first, QDateTime::currentDateTime());
        QVERIFY(QFile::exists(exchangeFile()));
        QVERIFY(wellFormed(exchangeFile()));
        QCOMPARE(w->lastSyncCompleter(), HNXCompleterExchange::fileTime(exchangeFile()));
        QVERIFY(fileList(readExchangeFile(exchangeFile()), RainList).contains(QStringLiteral("Niesel")));

        // A second diary leaves the file alone.
        QVERIFY(writeFile(exchangeFile(), "<Settings/>\n"));
        w->addToSyncFileList(box->localFile(QStringLiteral("Halle.mf2")), QDateTime::currentDateTime());
        QCOMPARE(readAll(exchangeFile()), QByteArray("<Settings/>\n"));

        w->removeFromSyncFileList(first);
        QVERIFY(QFile::exists(exchangeFile()));
        w->removeFromSyncFileList(box->localFile(QStringLiteral("Halle.mf2")));
        QVERIFY(!QFile::exists(exchangeFile()));
        QVERIFY(!w->lastSyncCompleter().isValid());
    }

    // An entry the app added arrives in the report form's field at the next save, and the file
    // then holds the merged lists.
    void appsEntryReachesTheFieldAtSave()
    {
        const QString diary = box->localFile(QStringLiteral("Bau.mf2"));
        QVERIFY(saveNewDiary(w.get(), diary));
        // Registered with its copy in the app folder, synchronised at the copy's time.
        QVERIFY(QFile::copy(diary, box->appFile(QStringLiteral("Bau.mf2"))));
        w->addToSyncFileList(diary, HNXMainWindow::syncFileTime(QFileInfo(box->appFile(QStringLiteral("Bau.mf2")))));
        QVERIFY(QFile::exists(exchangeFile()));

        QSettings::SettingsMap map = readExchangeFile(exchangeFile());
        QStringList rain = fileList(map, RainList);
        rain << QStringLiteral("Sprühregen");
        for (int i = 0; i < rain.size(); ++i)
            map.insert(RainList + QString::number(i + 1) + QStringLiteral("/centry"), rain.at(i));
        map.insert(RainList + QStringLiteral("size"), rain.size());
        {
            QFile file(exchangeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(writeXmlSettings(file, map));
        }
        QVERIFY(touch(exchangeFile(), QDateTime::currentDateTime().addSecs(60).toString(Qt::ISODate)));

        ScriptedPrompt prompt;
        QCOMPARE(w->saveDocument(false, true), 0);
        auto *field = w->findChild<HNXCompleterLineEdit *>(QStringLiteral("entrydataEnvWeather2"));
        QVERIFY(field && field->completer());
        QVERIFY(field->completer()->entries().contains(QStringLiteral("Sprühregen")));
        QVERIFY(wellFormed(exchangeFile()));
        QVERIFY(fileList(readExchangeFile(exchangeFile()), RainList).contains(QStringLiteral("Sprühregen")));
        QCOMPARE(w->lastSyncCompleter(), HNXCompleterExchange::fileTime(exchangeFile()));
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Autovervollständigen")), 0);
    }

    // A list changed here travels when the window closes.
    void changedListTravelsAtClose()
    {
        const QString diary = box->localFile(QStringLiteral("Bau.mf2"));
        QVERIFY(saveNewDiary(w.get(), diary));
        w->addToSyncFileList(diary, QDateTime::currentDateTime());
        writeCompleterValues(0, QStringLiteral("Witterung Wind"), QString(),
                             {QStringLiteral("windstill"), QStringLiteral("Orkan")});
        QVERIFY(g_completerTextsChanged);
        ScriptedPrompt prompt;
        QVERIFY(w->close());
        QVERIFY(!g_completerTextsChanged);
        QCOMPARE(fileList(readExchangeFile(exchangeFile()), QStringLiteral("German/Witterung Wind/simple/values/")),
                 (QStringList{QStringLiteral("windstill"), QStringLiteral("Orkan")}));
    }

    // An exchange file the app left broken is named once, and neither the file nor the lists change.
    void brokenFileIsReportedOnce()
    {
        const QString diary = box->localFile(QStringLiteral("Bau.mf2"));
        QVERIFY(saveNewDiary(w.get(), diary));
        w->addToSyncFileList(diary, QDateTime::currentDateTime());
        QVERIFY(writeFile(exchangeFile(), "<Settings><German><Witterung_Wind>"));
        QVERIFY(touch(exchangeFile(), QDateTime::currentDateTime().addSecs(60).toString(Qt::ISODate)));
        const QDateTime last = w->lastSyncCompleter();
        ScriptedPrompt prompt;
        QVERIFY(!w->syncCompleterTexts());
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Fehler beim Lesen der Austausch-Datei")), 1);
        QCOMPARE(prompt.messages().first().parent, w.get());
        QCOMPARE(readAll(exchangeFile()), QByteArray("<Settings><German><Witterung_Wind>"));
        QCOMPARE(w->lastSyncCompleter(), last);
    }
};

HNX_TEST_MAIN(TestWordListSync)
#include "tst_wordlistsync.moc"
