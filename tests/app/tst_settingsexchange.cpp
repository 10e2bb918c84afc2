/*
 * Runs the save, load, restore and backup of the settings against the application's own QSettings
 * store and compares stored keys, file bytes and messages afterwards. A test fills the store with
 * storeEverything or storeWordList, or writes an exchange file by hand, queues its answers in a
 * ScriptedPrompt and then triggers the dialog, which takes its questions and file names from
 * there. The store, the AppLocalDataLocation folder and the temporary directory of the class are
 * shared between the tests, so each test has to set up the keys and files it relies on.
 */
#include "cmfconfig.h"
#include "hnxcompleterlists.h"
#include "hnxexchangesettingsdialog.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsbackup.h"
#include "hnxsettingsfile.h"
#include "hnxtest.h"
#include "ownnamespace.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>

namespace
{
// A file that can't be opened gives the same empty array as an empty file. A test that compares
// two results has to make sure first that one of them has content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test runs
// on. The content reaches the disk when file is destroyed at the end of the function.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A word list of n elements under completer_42/Wetter/simple.
void storeWordList(int n)
{
    QSettings settings;
    // Clears the whole group first. Without it, going from 8 words to 5 would leave the keys
    // values/6 to values/8 behind.
    settings.remove(QStringLiteral("completer_42"));
    settings.beginGroup(QStringLiteral("completer_42/Wetter/simple"));
    settings.setValue(QStringLiteral("enabled"), 0);
    settings.setValue(QStringLiteral("regIdx"), 3);
    // Writes values/size = n at once. The array index starts at 0 but the keys start at 1, so i =
    // 0 ends up as values/1/centry = "Wort 1".
    settings.beginWriteArray(QStringLiteral("values"), n);
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("centry"), QStringLiteral("Wort %1").arg(i + 1));
    }
    settings.endArray();
}

int wordListSize()
{
    // A missing size key reads as 0, the same as an empty list.
    return QSettings().value(QStringLiteral("completer_42/Wetter/simple/values/size")).toInt();
}

// Every section of the file filled with values other than the defaults.
void storeEverything()
{
    QSettings settings;
    // Drops whatever an earlier test left in the store, so that a saved file holds only what is
    // set below.
    settings.clear();
    settings.setValue(QStringLiteral("exportoptions_companylist"), QStringLiteral("1,59,company,lastname"));
    settings.setValue(QStringLiteral("MangelPrintDialog/Current Report"), true);
    settings.setValue(QStringLiteral("MangelPrintDialog/Anonymous"), false);
    settings.setValue(QStringLiteral("MangelPrintDialog/fromDate"), QDate(2026, 3, 1));
    settings.setValue(QStringLiteral("MangelPrintDialog/Firms"), QStringList{QStringLiteral("Bau AG"), "Müller"});
    settings.setValue(QStringLiteral("file/NumberOfBackups"), 9);
    settings.setValue(QStringLiteral("foto/imagesize"), 1600);
    settings.setValue(QStringLiteral("tips/showTipsOnStart"), true);
    settings.setValue(QStringLiteral("tips/lastShownTip"), 7);
    settings.setValue(QStringLiteral("PhotoAlbumUploadDialog/Host"), QStringLiteral("album.example.org"));
    settings.setValue(QStringLiteral("language"), 31);
    settings.setValue(QStringLiteral("Printout/Left Margin"), 27);
    settings.setValue(QStringLiteral("Printout/Normaltext"), QStringLiteral("DejaVu Sans,11,-1,5,50,0,0,0,0,0"));
    settings.setValue(QStringLiteral("printTexts_42/version"), 3);
    settings.beginWriteArray(QStringLiteral("printTexts_42/values"), 2);
    settings.setArrayIndex(0);
    settings.setValue(QStringLiteral("centry"), QStringLiteral("Bautagebuch"));
    // The line break inside the value is deliberate: it forces the file format to mark where a
    // text ends instead of relying on one line per value.
    settings.setValue(QStringLiteral("transEntry"), QStringLiteral("Bau-\nTagebuch"));
    settings.setArrayIndex(1);
    settings.setValue(QStringLiteral("centry"), QStringLiteral("Wetter"));
    settings.setValue(QStringLiteral("transEntry"), QStringLiteral("Witterung"));
    settings.endArray();
    settings.setValue(QStringLiteral("CompanyOutputFormats/format2Field1"), QStringLiteral("firstname"));
    // Only the first company table gets widths. roundTrip relies on the second one being unset.
    settings.setValue(QStringLiteral("Geometries/ProjectData/Company1ColumnWidths"),
                      QStringList{QStringLiteral("120"), QStringLiteral("80")});
    settings.sync();
    storeWordList(3);
    // storeWordList has just stored "Wort 1" to "Wort 3". Entries count from 1, so this replaces
    // the second one with a text of two lines.
    QSettings().setValue(QStringLiteral("completer_42/Wetter/simple/values/2/centry"), QStringLiteral("zwei\nZeilen"));
}

// Runs the exchange dialog's load on a file; true when the dialog closed with success.
bool loadThroughDialog(ScriptedPrompt &prompt, const QString &file, bool restore)
{
    // Lives on the stack without a parent, so each call starts with a fresh dialog and a fresh
    // result.
    HNXExchangeSettingsDialog dialog(nullptr);
    (restore ? dialog.restoreButton() : dialog.loadButton())->setChecked(true);
    // Both answers have to be queued before accept_clicked, which asks the overwrite question
    // first and for the file only after an Ok.
    prompt.answer("Vorhandene Einstellungen werden überschrieben und gehen", QMessageBox::Ok);
    prompt.answerFile("Einstellungen laden", file);
    dialog.accept_clicked();
    // A dialog that was never closed has the result 0, which is QDialog::Rejected. A load that
    // fails and leaves the dialog open therefore gives false here.
    return dialog.result() == QDialog::Accepted;
}
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// when a slot of the same name with _data exists. The temporary directory lasts as long as the
// object, so files in it survive from one row or test to the next.
class TestSettingsExchange : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Only builds the name; nothing is created.
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    // Written, loaded into an empty store and written again: the same bytes; the settings the
    // file carries are back, the upload password is left alone, the print configuration follows.
    void roundTrip()
    {
        storeEverything();
        const QString first = path(QStringLiteral("a.sxf"));
        QVERIFY(HNXExchangeSettingsDialog::saveSettingsFile(first));
        const QByteArray written = readFile(first);
        // The company list opens the file. This check also proves that written is not empty, which
        // gives the comparison at the end its meaning.
        QVERIFY(written.startsWith("$HNX$TOK_ExportCompanylistSettings\n1,59,company,lastname\n"));
        QVERIFY(written.contains("$HNX$Language\n31\n"));
        // The layout of a print-text group: its name, the version 3, the word values, the count 2,
        // then for each entry the text, the end marker and the translation. The marker is what
        // lets "Bau-\nTagebuch" run over two lines.
        QVERIFY(written.contains("printTexts_42\n3\nvalues\n2\nBautagebuch\n$HNX$StringEnd\nBau-\nTagebuch\n"));
        // Word-list entries carry the type name between key and value, so the load can store an
        // int as an int again.
        QVERIFY(written.contains("completer_42/Wetter/simple/enabled\nint\n0\n"));
        // Each width is followed by a blank, the last one too, hence the blank before the line
        // break.
        QVERIFY(written.contains("$HNX$TOK_Company1Columnwidths\n120 80 \n"));
        // A table without stored widths gets no section at all, not an empty one.
        QVERIFY(!written.contains("Company2Columnwidths"));

        QSettings().clear();
        // Set after the clear and before the load: if the load emptied the store or wrote this
        // key, the check below would notice.
        QSettings().setValue(QStringLiteral("PhotoAlbumUploadDialog/LIP"), QStringLiteral("geheim"));
        ScriptedPrompt prompt;
        QVERIFY(loadThroughDialog(prompt, first, false));
        QCOMPARE(prompt.messages().size(), 1); // only the question
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("language")).toInt(), 31);
        QCOMPARE(settings.value(QStringLiteral("completer_42/Wetter/simple/enabled")).toInt(), 0);
        QCOMPARE(settings.value(QStringLiteral("completer_42/Wetter/simple/values/2/centry")).toString(),
                 QStringLiteral("zwei\nZeilen"));
        QCOMPARE(settings.value(QStringLiteral("PhotoAlbumUploadDialog/LIP")).toString(), QStringLiteral("geheim"));
        // The configuration object already in memory has to hold the 27 from "Printout/Left
        // Margin", not just the store.
        QCOMPARE(CMfConfig::instance()->leftMargin, 27);
        // A static flag, expected to be set once a file with column widths has been loaded.
        QVERIFY(HNXSettingsFile::columnWidthsReloadPending);
        // This key came from the test and not from the file, so it goes before the second save,
        // which is to start from what the load stored.
        settings.remove(QStringLiteral("PhotoAlbumUploadDialog/LIP"));

        const QString second = path(QStringLiteral("b.sxf"));
        QVERIFY(HNXExchangeSettingsDialog::saveSettingsFile(second));
        // Byte equality covers order, types and line breaks together: an int that came back as a
        // string, or an entry that changed its place, would make the files differ.
        QCOMPARE(readFile(second), written);
        // An empty file name has to be refused with false.
        QVERIFY(!HNXExchangeSettingsDialog::saveSettingsFile(QString()));
    }

    // The save of the exchange dialog writes a settings exchange file also when its name was typed
    // without the suffix.
    void saveAddsTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "Einstellungen Büro"
                                   << "Einstellungen Büro.sxf";
        QTest::newRow("the suffix") << "Einstellungen Büro.sxf"
                                    << "Einstellungen Büro.sxf";
    }
    void saveAddsTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        storeEverything();
        // A folder of its own for each row, so that the listing below shows just what this save
        // wrote.
        QTemporaryDir folder;
        ScriptedPrompt prompt;
        HNXExchangeSettingsDialog dialog(nullptr);
        dialog.saveButton()->setChecked(true);
        prompt.answerFile("Einstellungen speichern", QDir(folder.path()).filePath(typed));
        dialog.accept_clicked();
        // result() returns an int and QCOMPARE wants the same type on both sides, hence the cast.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The suffix is added without asking for the file a second time.
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Settings Exchange Files (*.sxf)"));
        // Exactly one file under the expected name: no copy without the suffix, and no ".sxf.sxf"
        // when the suffix was typed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(readFile(QDir(folder.path()).filePath(written)).startsWith("$HNX$TOK_ExportCompanylistSettings\n"));
    }

    // A link under the name chosen for the save (to a file elsewhere or to nowhere) is never
    // written through: the box says what lies there, the link and the file it leads to stay.
    void saveNeverWritesThroughALink_data()
    {
        QTest::addColumn<bool>("toNowhere");
        QTest::newRow("link to a file") << false;
        QTest::newRow("link to nowhere") << true;
    }
    void saveNeverWritesThroughALink()
    {
        QFETCH(bool, toNowhere);
        storeEverything();
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("Angebot.odt"));
        if (!toNowhere)
            writeFile(victim, "Angebot");
        const QString link = QDir(folder.path()).filePath(QStringLiteral("Einstellungen.sxf"));
        // QFile::link takes the target first and the name of the link second. In the "link to
        // nowhere" row the target was never written, so the link dangles.
        QVERIFY(QFile::link(victim, link));
        ScriptedPrompt prompt;
        HNXExchangeSettingsDialog dialog(nullptr);
        dialog.saveButton()->setChecked(true);
        prompt.answerFile("Einstellungen speichern", link);
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompt.saw(QStringLiteral("konnten nicht in")));
        QVERIFY(prompt.saw(QStringLiteral("eine Verknüpfung")));
        // The link must not have been replaced by a regular file either.
        QVERIFY(QFileInfo(link).isSymLink());
        // Writing through a dangling link would create its target, so in that row the file must
        // still not exist.
        QCOMPARE(QFileInfo(victim).exists(), !toNowhere);
        if (!toNowhere)
            QCOMPARE(readFile(victim), QByteArray("Angebot"));
        // QDir lists a link to a missing file only with the System filter. Hidden brings up a
        // leftover temporary file whose name starts with a dot.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Einstellungen.sxf"});
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 toNowhere ? 0 : 1);
    }

    // Damaged or foreign files: a clear message, the dialog stays open and nothing is stored,
    // not even the word lists a restore clears.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("truncated") << QByteArray("$HNX$Language\n31\n$HNX$SketchSize\n640\n")
                                   << QStringLiteral("unerwartetes Dateiende in Zeile 5!");
        QTest::newRow("truncated text") << QByteArray("$HNX$CompleterTexts\ncompleter_42/x\nQString\nohne Ende\n")
                                        << QStringLiteral("unerwartetes Dateiende in Zeile 5!");
        // The length is given because the data contains zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("foreign") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << QStringLiteral("enthält keine Einstellungen");
        // An empty content stands for a file that does not exist: the test writes no file for this
        // row.
        QTest::newRow("missing") << QByteArray() << QStringLiteral("konnte nicht gelesen werden");
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QSettings().clear();
        storeWordList(8);
        QSettings().setValue(QStringLiteral("language"), 42);
        const QString file = path(QStringLiteral("damaged.sxf"));
        // The rows share one file name, so the "missing" row would otherwise find the file of the
        // row before it.
        QFile::remove(file);
        // Without this folder a restore ends with the message that no settings are saved, as in
        // restoreWithoutBackups, and never asks for the file.
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        if (!content.isEmpty())
            writeFile(file, content);
        // The restore is the harder case: it replaces the word lists, so the file has to prove
        // readable before they are cleared. The 8 words must outlast both passes.
        for (bool restore : {false, true}) {
            ScriptedPrompt prompt;
            QVERIFY(!loadThroughDialog(prompt, file, restore));
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join('|')));
            QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), 42);
            QCOMPARE(wordListSize(), 8);
        }
    }

    // The word-list section sets only word lists and print-text groups only print texts; an
    // entry of an unknown type is reported and skipped; the rest of the file is loaded.
    void foreignKeysAndTypes()
    {
        QSettings().clear();
        const QString file = path(QStringLiteral("foreign.sxf"));
        // The second key starts like a word list but has ".." in its path, so looking at the
        // prefix alone would not be enough. The QDateTime entry is followed by a good int entry,
        // which is only read correctly if exactly one value line is skipped. The last section name
        // is indented and still has to be recognized.
        writeFile(file, "$HNX$CompleterTexts\n"
                        "Audio/audioRecordApp\nQString\n/bin/sh\n$HNX$StringEnd\n"
                        "completer_42/../Audio/x\nbool\ntrue\n"
                        "completer_42/Wetter/simple/updateTime\nQDateTime\nirgendwann\n"
                        "completer_42/Wetter/simple/enabled\nint\n1\n"
                        "$HNX$CompleterTextsEnd\n"
                        "$HNX$UserTexts\nprintTexts_Audio\n3\nvalues\n0\n$HNX$GroupEnd\n$HNX$UserTextsEnd\n"
                        "   $HNX$ImageSize\n1200\n");
        ScriptedPrompt prompt;
        QVERIFY(loadThroughDialog(prompt, file, false));
        QVERIFY(prompt.saw(QStringLiteral("unbekannter Datentyp im Abschnitt Completertexte (Zeile 10).")));
        QVERIFY(prompt.saw(QStringLiteral("2 Einträge der Datei")));
        QSettings settings;
        QVERIFY(!settings.contains(QStringLiteral("Audio/audioRecordApp")));
        // The store was cleared at the start, so a print-text group of whatever name could only
        // come from the file.
        QVERIFY(settings.childGroups().filter(QStringLiteral("printTexts")).isEmpty());
        QCOMPARE(settings.value(QStringLiteral("completer_42/Wetter/simple/enabled")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("foto/imagesize")).toInt(), 1200);
    }

    // The expected values show the ranges: 0 to 25 backups, 300 to 5000 for the image size, 10 to
    // 5000 for each side of the sketch. A number outside is moved to the nearer limit: 999999
    // becomes 5000 and 100 becomes 300.
    void outOfRangeValues_data()
    {
        QTest::addColumn<QString>("backups");
        QTest::addColumn<QString>("imageSize");
        QTest::addColumn<QString>("sketchWidth");
        QTest::addColumn<QString>("sketchHeight");
        QTest::addColumn<QString>("listSize");
        QTest::addColumn<QList<int>>("expected"); // backups, image size, sketch width and height
        QTest::addColumn<QStringList>("entries");
        const QStringList both{QStringLiteral("sonnig"), QStringLiteral("Regen")};
        // The list claims 200000000 entries but brings two, so two are kept and the size is stored
        // as 2.
        QTest::newRow("huge") << "2000000000"
                              << "999999"
                              << "20000"
                              << "2000000000"
                              << "200000000" << QList<int>{25, 5000, 5000, 5000} << both;
        // 99999999999 does not fit into an int. The four numbers still have to end at their upper
        // limits and not at the 0 of a failed conversion, while the word list comes out empty
        // although the file carries two entries.
        QTest::newRow("beyond an int") << "99999999999"
                                       << "99999999999"
                                       << "99999999999"
                                       << "99999999999"
                                       << "99999999999" << QList<int>{25, 5000, 5000, 5000}
                                       << QStringList(); // a size no number: none
        QTest::newRow("below the ranges") << "-3"
                                          << "100"
                                          << "0"
                                          << "-1"
                                          << "-5" << QList<int>{0, 300, 10, 10} << QStringList();
        QTest::newRow("within the ranges") << "12"
                                           << "1600"
                                           << "640"
                                           << "480"
                                           << "2" << QList<int>{12, 1600, 640, 480} << both;
        // The limits themselves are valid and stay unchanged. A claimed size of 7 shrinks to the
        // two entries present.
        QTest::newRow("more entries claimed than carried") << "0"
                                                           << "300"
                                                           << "10"
                                                           << "5000"
                                                           << "7" << QList<int>{0, 300, 10, 5000} << both;
    }

    // A settings file from elsewhere carries values the dialogs would never let through: they are
    // stored within the dialogs' ranges, a word list keeps the size of the entries it brought,
    // and values already stored out of range read, and are written again, within them.
    void outOfRangeValues()
    {
        QFETCH(QString, backups);
        QFETCH(QString, imageSize);
        QFETCH(QString, sketchWidth);
        QFETCH(QString, sketchHeight);
        QFETCH(QString, listSize);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, entries);
        QSettings().clear();
        const QString file = path(QStringLiteral("hostile.sxf"));
        // The size stands before the entries it counts, so the loader can't check it against them
        // until it has read on. All five placeholders are filled in one call.
        writeFile(file, QStringLiteral("$HNX$NumberOfBackups\n%1\n$HNX$ImageSize\n%2\n$HNX$SketchSize\n%3\n%4\n"
                                       "$HNX$CompleterTexts\n"
                                       "completer_42/Wetter/simple/values/size\nint\n%5\n"
                                       "completer_42/Wetter/simple/values/1/centry\nQString\nsonnig\n$HNX$StringEnd\n"
                                       "completer_42/Wetter/simple/values/2/centry\nQString\nRegen\n$HNX$StringEnd\n"
                                       "$HNX$CompleterTextsEnd\n")
                            .arg(backups, imageSize, sketchWidth, sketchHeight, listSize)
                            .toUtf8());
        ScriptedPrompt prompt;
        // Guards against a load that walks through the claimed number of entries instead of those
        // present; the limit is checked after the word list has been read.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(loadThroughDialog(prompt, file, false));
        QCOMPARE(prompt.messages().size(), 1); // only the question
        // keys, settings and expected belong together by index; a new value needs its place in all
        // three.
        const QStringList keys{"file/NumberOfBackups", "foto/imagesize", "sketch/width", "sketch/height"};
        const QList<const HNXSetting *> settings{&HNXSettingKeys::numberOfBackups, &HNXSettingKeys::fotoImageSize,
                                                 &HNXSettingKeys::sketchWidth, &HNXSettingKeys::sketchHeight};
        for (int i = 0; i < keys.size(); ++i) {
            // The raw key shows that the load stored the limited value, the setting object that
            // reading it gives the same.
            QCOMPARE(QSettings().value(keys.at(i)).toInt(), expected.at(i));
            QCOMPARE(settings.at(i)->toInt(), expected.at(i));
        }
        QSettings store;
        store.beginGroup(QStringLiteral("completer_42/Wetter/simple"));
        QCOMPARE(readCompleterEntries(store), entries);
        // The default 0 makes a missing size key equal to an empty list, which the rows without
        // entries allow.
        QCOMPARE(store.value(QStringLiteral("values/size"), 0).toInt(), entries.size());
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));

        // Stored out of range by hand: read within the range, and so written to the next file.
        for (const QString &key : keys)
            QSettings().setValue(key, QStringLiteral("2000000000"));
        // 2000000000 fits into an int, so it is the range and not a failed conversion that brings
        // it down to 25.
        QCOMPARE(HNXSettingKeys::numberOfBackups.toInt(), 25);
        QCOMPARE(HNXSettingKeys::fotoImageSize.toInt(), 5000);
        const QString written = path(QStringLiteral("written.sxf"));
        QVERIFY(HNXExchangeSettingsDialog::saveSettingsFile(written));
        const QByteArray content = readFile(written);
        // The name of the next section is part of the pattern, so nothing may stand between the 25
        // and it.
        QVERIFY(content.contains("$HNX$NumberOfBackups\n25\n$HNX$FileSize4Warning\n"));
        QVERIFY(content.contains("$HNX$ImageSize\n5000\n$HNX$SketchSize\n5000\n5000\n"));
    }

    // A normal load merges the word lists (they grow, never shrink); a restore replaces them.
    void mergeAndRestore()
    {
        // The file gets "Wort 1" to "Wort 5", and the store then holds "Wort 1" to "Wort 8". All
        // five are already there, so merging has to leave 8 and not 13, while the restore cuts the
        // list to 5.
        storeWordList(5);
        const QString file = path(QStringLiteral("five.sxf"));
        QVERIFY(HNXExchangeSettingsDialog::saveSettingsFile(file));
        storeWordList(8);
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        // One prompt serves all three runs, so its file requests add up.
        ScriptedPrompt prompt;
        QVERIFY(loadThroughDialog(prompt, file, false));
        QCOMPARE(wordListSize(), 8);
        QVERIFY(loadThroughDialog(prompt, file, true));
        QCOMPARE(wordListSize(), 5);
        // A declined question changes nothing and keeps the dialog open.
        HNXExchangeSettingsDialog dialog(nullptr);
        dialog.loadButton()->setChecked(true);
        prompt.answer("Vorhandene Einstellungen werden überschrieben und gehen", QMessageBox::Cancel);
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Two requests come from the two loads above. The declined run must not add a third, as
        // the question comes before the file dialog.
        QCOMPARE(prompt.fileRequests().size(), 2);
    }

    void restoreWithoutBackups()
    {
        // The restore looks for saved settings in this folder; with the folder gone there are none
        // to offer.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
        ScriptedPrompt prompt;
        HNXExchangeSettingsDialog dialog(nullptr);
        dialog.restoreButton()->setChecked(true);
        prompt.answer("Vorhandene Einstellungen werden überschrieben und gehen", QMessageBox::Ok);
        dialog.accept_clicked();
        QVERIFY(prompt.saw(QStringLiteral("Es existieren keine gespeicherten Einstellungen.")));
        // The message takes the place of the file dialog, so no answer for a file is queued.
        QVERIFY(prompt.fileRequests().isEmpty());
    }

    // The backup of a save on a full disk: reported, and the earlier backups keep their
    // numbers and contents.
    void backupOnFullDisk()
    {
        // The small disk is mounted over the settings folder, which is to happen only in a mount
        // namespace of its own. Where the helper returns false, nothing below runs in this
        // process.
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(folder).removeRecursively();
        // The folder has to exist before a disk can be mounted on it.
        QVERIFY(QDir().mkpath(folder));
        const TestMount disk(TestMount::SmallDisk, folder, QStringLiteral("64k"));
        QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
        storeEverything();
        // Three backups that fit on the disk, giving the generations 1 to 3 with the newest as
        // number 1.
        for (int i = 0; i < 3; ++i)
            QVERIFY(HNXSettingsBackup::write());
        const QByteArray newest = readFile(HNXSettingsBackup::generationPath(folder, 1));
        // readFile returns nothing for a missing file, so without this check two empty results
        // would pass as an unchanged backup further down.
        QVERIFY(!newest.isEmpty());
        // Fill the disk.
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // QFile buffers its writes, so a full disk may show only at the flush; checking both ends
        // the loop in either case. The file stays in place and keeps the disk full for the rest of
        // the test.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        ScriptedPrompt prompt;
        QVERIFY(!HNXSettingsBackup::write());
        QVERIFY(prompt.saw(QStringLiteral("konnten nicht in")));
        // Had the older backups been moved up before the new one was written, number 1 would be
        // missing or different now and number 3 would have become number 4.
        QCOMPARE(readFile(HNXSettingsBackup::generationPath(folder, 1)), newest);
        QVERIFY(QFile::exists(HNXSettingsBackup::generationPath(folder, 3)));
        QVERIFY(!QFile::exists(HNXSettingsBackup::generationPath(folder, 4)));
        QVERIFY(!QFile::exists(HNXSettingsBackup::generationPath(folder, 13)));
        // The interactive save says so too.
        HNXExchangeSettingsDialog dialog(nullptr);
        // No radio button is set here: the save is what the dialog starts with.
        prompt.answerFile("Einstellungen speichern", QDir(folder).filePath(QStringLiteral("export.sxf")));
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompt.saw(QStringLiteral("konnten nicht in")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here at
// the end, after the class is complete.
HNX_TEST_MAIN(TestSettingsExchange)
#include "tst_settingsexchange.moc"
