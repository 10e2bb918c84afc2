/*
 * Checks the print configuration, the replaceable print texts, the dialogs that edit both, and the
 * paging of the print preview, largely by comparing in-memory values with what QSettings holds.
 * The tests share CMfConfig::instance(), the model of CMfTexts::instance() and one settings store.
 * init() puts the language and the print texts back before each test, but not the configuration,
 * so fonts and margins set by one test are still there in the next. Qt Test runs the slots in the
 * order of their declaration. Message boxes are answered through ScriptedPrompt and modal dialogs
 * through onNextDialog, and both must be prepared before the call that opens the box.
 */
#include "cmfconfig.h"
#include "cmfconfigdialog.h"
#include "cmfprintoutsettings.h"
#include "cmftextdemo.h"
#include "cmftexts.h"
#include "hnxprintpreviewa4pagewidget.h"
#include "hnxprintpreviewwidget.h"
#include "hnxprinttextmodel.h"
#include "hnxprinttextseditor.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "printtestutil.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace
{
// Finds the model row of a text by its default, not by its replacement, so the lookup still works
// after an edit. Gives -1 for an unknown text, which makes no usable model index.
int rowOf(const HNXPrintTextModel *model, const QString &defaultText)
{
    for (int i = 0; i < model->rows.size(); ++i)
        if (model->rows.at(i).defaultText == defaultText)
            return i;
    return -1;
}

// Writes a stored print-text group by hand, as an older program or another language left it.
void storeGroup(int language, int version, const QList<QPair<QString, QString>> &values)
{
    QSettings settings;
    settings.beginGroup(HNXSettingKeys::printTextsGroup(language));
    // An empty key removes everything in the current group. Without this, entries of a longer
    // array stored earlier would remain beside the new ones.
    settings.remove(QString());
    settings.setValue("version", version);
    // Passing the size writes it at once, so an empty list still leaves an array of size 0. The
    // "empty array" row of storedGroups needs exactly that.
    settings.beginWriteArray("values", values.size());
    for (int i = 0; i < values.size(); ++i) {
        // The index counts from 0 here, but QSettings numbers the entries from 1 in the file: the
        // first pair becomes values/1/centry.
        settings.setArrayIndex(i);
        settings.setValue("centry", values.at(i).first);
        settings.setValue("transEntry", values.at(i).second);
    }
    // The array was opened inside the group, so it has to be closed first.
    settings.endArray();
    settings.endGroup();
}

void setLanguage(int language)
{
    // QSettings objects of one process share their values for the same store, so a model made
    // after this call sees the new language even though this object is gone at once.
    QSettings().setValue("language", language);
}

// Keeps a picture of a dialog when HNX_KEEP_PAGES names a folder (to look at it).
void keepPicture(QWidget *widget, const QString &name)
{
    // The result of save is not looked at: a missing folder loses the picture but does not fail
    // the test.
    if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES"))
        widget->grab().save(qEnvironmentVariable("HNX_KEEP_PAGES") + "/" + name + ".png");
}

// Works out the expected number of model rows from the table itself. Of the 90 defaults 2 are
// empty, and 5 of the other 88 repeat an earlier text, which leaves 83. The four ids that share
// "(siehe Fotos)" account for three of those repeats.
int distinctDefaults()
{
    QStringList distinct;
    for (const QString &text : CMfTexts::defaultTexts)
        if (!text.isEmpty() && !distinct.contains(text))
            distinct << text;
    return distinct.size();
}
} // namespace

class TestPrintConfig : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests, so the fonts are in place before the first CMfConfig is made and
    // before any QFontInfo check on "Arial".
    void initTestCase() { printtest::registerTestFonts(); }

    // Runs before each test and also before each data row, so a row never sees the edits of the
    // row before it.
    void init()
    {
        // The language comes first because printTextsRoundTrip leaves it at 31. The stored group
        // goes next, so that a model made later finds nothing and starts from the defaults.
        setLanguage(42);
        QSettings().remove(HNXSettingKeys::printTextsGroup(42));
        CMfTexts::resetToDefaults();
        // A leftover mark would make the editor ask about discarding edits in tests that expect no
        // question.
        CMfTexts::instance()->model->modified = false;
    }

    // Must run first: the configuration is made on first use, from empty settings.
    void configurationDefaults()
    {
        // Guards the precondition: with a font already stored, the comparisons below would test
        // that font instead of the defaults. It has to stand before the first call of
        // CMfConfig::instance().
        QVERIFY(!QSettings().contains("Printout/Normaltext"));
        QCOMPARE(HNXSettingKeys::fotoImageSize.toInt(), 1000);
        CMfConfig *config = CMfConfig::instance();
        // As a child of the application object, the configuration is deleted together with it.
        QCOMPARE(config->parent(), QCoreApplication::instance());
        QCOMPARE(config->headerFont.pointSize(), 10);
        // On the weight scale of 0 to 99 used here, 75 is QFont::Bold and 50, expected of the body
        // font below, is QFont::Normal.
        QCOMPARE(config->headerFont.weight(), 75);
        QCOMPARE(config->titleFont.pointSize(), 17);
        QCOMPARE(config->bodyFont.pointSize(), 9);
        QCOMPARE(config->bodyFont.weight(), 50);
        QCOMPARE(config->footerFont.pointSize(), 7);
        QCOMPARE(config->smallFooterFont.pointSize(), 5);
        QCOMPARE((QList<int>{config->leftMargin, config->rightMargin, config->topMargin, config->bottomMargin}),
                 (QList<int>{20, 15, 10, 15}));
        QCOMPARE(config->pdfDirectory, QCoreApplication::applicationDirPath());
        QCOMPARE(config->logoDirectory, QCoreApplication::applicationDirPath());
        // "Arial" prints in the metric-compatible Liberation Sans.
        QCOMPARE(QFontInfo(config->bodyFont).family(), QString("Liberation Sans"));
    }

    void storedMargins_data()
    {
        // An invalid QVariant stands for a key that is not there. The default of 20 applies only
        // in that case: a stored value that is no number, like "abc", converts to 0 and is used as
        // 0.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("margin");
        QTest::newRow("number") << QVariant("25") << 25;
        QTest::newRow("not a number") << QVariant("abc") << 0;
        QTest::newRow("missing") << QVariant() << 20;
    }
    void storedMargins()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, margin);
        QSettings settings;
        // Storing an invalid QVariant would not be the same as having no key, so the "missing" row
        // removes the key instead.
        if (stored.isValid())
            settings.setValue("Printout/Left Margin", stored);
        else
            settings.remove("Printout/Left Margin");
        settings.sync();
        // The singleton was filled long before this test and holds its old margin until reload
        // reads the settings again.
        CMfConfig::instance()->reload();
        QCOMPARE(CMfConfig::instance()->leftMargin, margin);
    }

    // Through a real INI file: what save writes is what a new reading gives, under the Part's keys.
    void configurationRoundTrip()
    {
        CMfConfig *config = CMfConfig::instance();
        // In the font string 10 is the point size, -1 means that no pixel size is set, and 75 is
        // the weight, which is why bold() must hold after the reload at the end.
        config->headerFont.fromString("Arial, 10,-1,5,75,0,0,0,0,0");
        config->titleFont = QFont("Liberation Serif", 20);
        config->leftMargin = 31;
        config->bottomMargin = 7;
        config->pdfDirectory = "/srv/pdf";
        config->logoDirectory = "/srv/logos";
        config->save();
        // save hands the values to QSettings, which may write them later. sync forces them into
        // the file before it is opened by its path below.
        config->settings.sync();
        const QString file = QSettings().fileName();
        // On some platforms fileName names a store that is not an INI file. Reading it with
        // IniFormat below would then prove nothing.
        QVERIFY(file.endsWith(".conf") || file.endsWith(".ini"));
        QSettings ini(file, QSettings::IniFormat);
        QCOMPARE(ini.value("Printout/Left Margin").toInt(), 31);
        QCOMPARE(ini.value("Printout/PDF directory").toString(), QString("/srv/pdf"));
        QCOMPARE(ini.value("Logo/logo directory").toString(), QString("/srv/logos"));
        QVERIFY(ini.value("Printout/Überschriften").toString().startsWith("Liberation Serif,20"));
        // The margin and the title font are spoiled in memory on purpose. Only a reload that
        // really reads the store can bring back 31 and Liberation Serif.
        config->leftMargin = 0;
        config->titleFont = QFont();
        config->reload();
        QCOMPARE(config->leftMargin, 31);
        QCOMPARE(config->bottomMargin, 7);
        QCOMPARE(config->titleFont.family(), QString("Liberation Serif"));
        QCOMPARE(config->headerFont.pointSize(), 10);
        QVERIFY(config->headerFont.bold());
    }

    // After a settings import rewrote the keys, reloading keeps the imported font; the next save
    // no longer writes the old one back.
    void reloadAfterImport()
    {
        CMfConfig *config = CMfConfig::instance();
        config->bodyFont = QFont("Liberation Sans", 9);
        config->save();
        config->settings.sync();
        {
            // A second QSettings object plays the import. The configuration is not told about the
            // change and still holds the 9 point Liberation Sans font.
            QSettings importer;
            importer.setValue("Printout/Normaltext", QFont("Liberation Serif", 11).toString());
        }
        // The order matters: save writes what is in memory, so without the reload it would put
        // Liberation Sans 9 back over the imported Liberation Serif 11.
        config->reload();
        config->save();
        config->settings.sync();
        QFont stored;
        stored.fromString(QSettings().value("Printout/Normaltext").toString());
        QCOMPARE(stored.family(), QString("Liberation Serif"));
        QCOMPARE(config->bodyFont.pointSize(), 11);
    }

    void setNormalFont()
    {
        CMfConfig *config = CMfConfig::instance();
        // The size differs from the 12 points set next, so the test can tell that the small footer
        // font takes over the family alone and stays at 5.
        config->smallFooterFont = QFont("Arial", 5);
        config->setNormalFont(QFont("Times New Roman", 12));
        QCOMPARE(config->bodyFont.family(), QString("Times New Roman"));
        QCOMPARE(config->bodyFont.pointSize(), 12);
        QCOMPARE(config->smallFooterFont.family(), QString("Times New Roman"));
        QCOMPARE(config->smallFooterFont.pointSize(), 5);
        // family() only repeats the name that was asked for; QFontInfo tells which installed font
        // is really used for it.
        QCOMPARE(QFontInfo(config->bodyFont).family(), QString("Liberation Serif"));
    }

    // Print texts without a stored group: the defaults, one row per distinct text, ids without a
    // text and ids out of range give empty texts.
    void printTextDefaults()
    {
        // The ids index this table, so valid ids run from 0 to 89. The two empty entries are gaps
        // that keep the ids after them in place.
        QCOMPARE(CMfTexts::defaultTexts.size(), 90);
        QCOMPARE(CMfTexts::defaultTexts.count(QString()), 2);
        QCOMPARE(CMfTexts::text(CMfTexts::TextWeather), QString("Wetter:"));
        QCOMPARE(CMfTexts::text(CMfTexts::TextSignatureLine),
                 QString("Ort        Datum        Unterschrift Bauleitung"));
        QCOMPARE(CMfTexts::text(CMfTexts::TextAtTime), QString(" um %1 Uhr"));
        QCOMPARE(CMfTexts::text(CMfTexts::TextOperatingTimes), QString("Einsatzzeiten:\n"));
        QCOMPARE(CMfTexts::text(CMfTexts::TextPhotoTitle), QString("Fototitel: "));
        // These two ids follow directly on the gaps at 38 and 71. A text inserted or removed
        // further up would shift them and show up here.
        QCOMPARE(int(CMfTexts::TextReportNumber), 39);
        QCOMPARE(int(CMfTexts::TextMeasurePhotoN), 72);
        // -1 and 90 lie just outside the range 0 to 89, while 38 and 71 lie inside it but have no
        // text.
        for (int id : {-1, 38, 71, 90})
            QVERIFY2(CMfTexts::text(id).isEmpty(), qPrintable(QString::number(id)));
        const HNXPrintTextModel *model = CMfTexts::instance()->model;
        // Checked twice: against the count worked out from the table, and against the fixed
        // number, so that a change of the table itself is noticed too.
        QCOMPARE(model->rowCount(), distinctDefaults());
        QCOMPARE(model->rowCount(), 83);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Vorlage"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Druckausgabe"));
        QCOMPARE(model->headerData(5, Qt::Vertical).toInt(), 5);
        QCOMPARE(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    }

    // One replacement for a text that several ids share: every id and the script map agree.
    void sharedTextReplacement()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        // Column 0 holds the default, which is the key for finding a row, so it refuses edits.
        // Only column 1, the replacement, accepts them.
        QVERIFY(!model->setData(model->index(rowOf(model, "(siehe Fotos)"), 0), "nein"));
        QVERIFY(model->setData(model->index(rowOf(model, "(siehe Fotos)"), 1), "(s. Fotos)"));
        QVERIFY(model->modified);
        // The four ids have the same default and therefore one common row, so the single edit
        // above must reach them all.
        for (int id : {CMfTexts::TextProgressSeePhotos, CMfTexts::TextDefectsSeePhotos, CMfTexts::TextMeasuresSeePhotos,
                       CMfTexts::TextMaterialsSeePhotos})
            QCOMPARE(CMfTexts::text(id), QString("(s. Fotos)"));
        QCOMPARE(printTextMap().value("(siehe Fotos)"), QString("(s. Fotos)"));
    }

    // Saved per language through the real settings file; a new model reads them back.
    void printTextsRoundTrip()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        // The replacement keeps the one %1 of the default. Otherwise setData would open the
        // question that placeholderCheck tests.
        QVERIFY(model->setData(model->index(rowOf(model, "Temperatur: %1°C"), 1), "Temp.: %1 °C"));
        QVERIFY(model->save());
        QVERIFY(!model->modified);
        QSettings ini(QSettings().fileName(), QSettings::IniFormat);
        QCOMPARE(ini.value("printTexts_42/version").toInt(), 3);
        // The whole table is written, not just the edited row. Row 0, "Wetter:", is found as entry
        // 1 because arrays in the file count from 1.
        QCOMPARE(ini.value("printTexts_42/values/size").toInt(), 83);
        QCOMPARE(ini.value("printTexts_42/values/1/centry").toString(), QString("Wetter:"));

        // There is no call of load here: the constructor already reads the group of the current
        // language.
        HNXPrintTextModel again(CMfTexts::defaultTexts, nullptr);
        QCOMPARE(again.text(CMfTexts::TextTemperature), QString("Temp.: %1 °C"));
        QCOMPARE(again.rowCount(), 83);
        QVERIFY(!again.modified);

        // Nothing is stored for language 31, so the new model must show the default although
        // language 42 has a replacement.
        setLanguage(31);
        HNXPrintTextModel other(CMfTexts::defaultTexts, nullptr);
        QCOMPARE(other.text(CMfTexts::TextTemperature), QString("Temperatur: %1°C"));
    }

    // Stored groups that must be ignored, merged or thinned out.
    void storedGroups_data()
    {
        using Pairs = QList<QPair<QString, QString>>;
        // The column loaded is what load() must return. It is false when the group is ignored as a
        // whole, by its version or for want of entries, and true as soon as it is read, even if
        // only some or none of its entries replace anything the row looks at.
        QTest::addColumn<int>("version");
        QTest::addColumn<Pairs>("values");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("weather");
        QTest::addColumn<QString>("attendees");
        QTest::newRow("version 2") << 2 << Pairs{{"Wetter:", "Klima:"}} << false << "Wetter:"
                                   << "Anwesende:";
        QTest::newRow("empty array") << 3 << Pairs{} << false << "Wetter:"
                                     << "Anwesende:";
        QTest::newRow("lacks texts") << 3 << Pairs{{"Wetter:", "Klima:"}} << true << "Klima:"
                                     << "Anwesende:";
        QTest::newRow("unknown centry") << 3 << Pairs{{"Gibt es nicht:", "x"}, {"Anwesende:", "Dabei:"}} << true
                                        << "Wetter:"
                                        << "Dabei:";
        QTest::newRow("first of two wins") << 3 << Pairs{{"Wetter:", "Eins"}, {"Wetter:", "Zwei"}} << true << "Eins"
                                           << "Anwesende:";
    }
    void storedGroups()
    {
        using Pairs = QList<QPair<QString, QString>>;
        QFETCH(int, version);
        QFETCH(Pairs, values);
        QFETCH(bool, loaded);
        QFETCH(QString, weather);
        QFETCH(QString, attendees);
        // Has to be stored before the model is made, and under 42, the language init has set.
        storeGroup(42, version, values);
        HNXPrintTextModel model(CMfTexts::defaultTexts, nullptr);
        // The constructor has read the group once already, so this is a second reading into a
        // filled model. It must give the same texts and, as checked below, no additional rows.
        QCOMPARE(model.load(), loaded);
        QCOMPARE(model.text(CMfTexts::TextWeather), weather);
        QCOMPARE(model.text(CMfTexts::TextAttendees), attendees);
        // Whatever was stored, every default keeps exactly one row, at its place.
        QCOMPARE(model.rowCount(), 83);
        // The order of the rows comes from the defaults: "Temperatur: %1°C" stays in row 1 even
        // when the stored array lists other texts or fewer of them.
        QCOMPARE(model.rows.at(1).defaultText, QString("Temperatur: %1°C"));
        QCOMPARE(model.textMap().value("Wetter:"), weather);
    }

    // The placeholder check: same placeholders in any order pass, others ask.
    void placeholderCheck_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asks");
        QTest::newRow("kept once") << "Temperatur: %1°C"
                                   << "%1 Grad" << false;
        QTest::newRow("%2 instead of %1") << "Temperatur: %1°C"
                                          << "Temperatur: %2°C" << true;
        QTest::newRow("none") << "Temperatur: %1°C"
                              << "Temperatur" << true;
        // The number of uses counts as well as the number in the placeholder: %1 occurs once in
        // the default and twice in the typed text.
        QTest::newRow("%1 twice") << "Temperatur: %1°C"
                                  << "%1 %1" << true;
        QTest::newRow("order swapped") << "vom %2 bis %3"
                                       << "bis %3 ab %2" << false;
        // A percent sign with no digit after it is plain text, so moving it away from %1 does not
        // count as a change.
        QTest::newRow("percent alone") << "Luftfeuchtigkeit: %1%"
                                       << "%1 % rel." << false;
        QTest::newRow("empty text") << "Wetter:"
                                    << "" << false;
    }
    void placeholderCheck()
    {
        QFETCH(QString, defaultText);
        QFETCH(QString, typed);
        QFETCH(bool, asks);
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        const QModelIndex index = model->index(rowOf(model, defaultText), 1);
        QVERIFY(index.isValid());
        // The numbers index the buttons {"Text ändern", "Abbrechen"}. Refusing comes first because
        // it leaves the default in the row; after an accepted change the second pass would not
        // start from the default any more.
        for (int answer : {1, 0}) { // "Abbrechen", then "Text ändern"
            // A new prompt for each pass, so that the count of messages starts from 0 again.
            ScriptedPrompt prompt;
            if (asks)
                prompt.answer("Anzahl oder Format der Parameter stimmt nicht!", answer);
            const bool changed = model->setData(index, typed);
            QCOMPARE(prompt.messages().size(), asks ? 1 : 0);
            if (asks) {
                const HNXMessageRequest &box = prompt.messages().first();
                QCOMPARE(prompt.title(0), QString("Fehler in Parametern"));
                QCOMPARE(
                    prompt.text(0),
                    QString("Anzahl oder Format der Parameter stimmt nicht!\nMöchten Sie den Text trotzdem ändern?"));
                QCOMPARE(box.customButtons, (QStringList{"Text ändern", "Abbrechen"}));
            }
            // For "%1 %1", answer 1 must leave "Temperatur: %1°C" in the row and answer 0 must
            // store "%1 %1". A text that passes the check is stored without a question, so one
            // pass is enough for it.
            const bool expected = !asks || answer == 0;
            QCOMPARE(changed, expected);
            QCOMPARE(index.data().toString(), expected ? typed : defaultText);
            if (!asks)
                break;
        }
    }

    // A settings store that cannot be written: save says so and keeps the edits marked.
    void printTextsSaveFailure()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        QVERIFY(model->setData(model->index(rowOf(model, "Wetter:"), 1), "Klima:"));
        const QString file = QSettings().fileName();
        // Makes sure that the file exists on disk, since the rename below needs something to move.
        QSettings().sync();
        QVERIFY(QFile::rename(file, file + ".aside"));
        QVERIFY(QDir().mkdir(file)); // the settings file cannot be replaced now
        // The result is kept and checked only after the settings file is back. A failing QVERIFY
        // leaves the function at once, and the folder would then stay in the way of the later
        // tests.
        const bool saved = model->save();
        {
            ScriptedPrompt prompt;
            HNXPrintTextsEditor editor(nullptr);
            editor.show();
            // With the store blocked, OK must report the failure and leave the editor open. The
            // edit is still marked as unsaved, which is why Cancel asks its question below.
            editor.findChild<QPushButton *>("pushButtonOk")->click();
            QVERIFY(prompt.saw("konnten nicht gespeichert werden"));
            QVERIFY(editor.isVisible());
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
            editor.findChild<QPushButton *>("pushButtonCancel")->click();
        }
        // The folder has to go first: QFile::rename does not replace something that already has
        // the target name.
        QVERIFY(QDir().rmdir(file));
        QVERIFY(QFile::rename(file + ".aside", file));
        QVERIFY(!saved);
    }

    // The editor: Cancel after an edit asks; Abort keeps the dialog and the edit, OK reverts.
    void editorCancel()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        ScriptedPrompt prompt;
        HNXPrintTextsEditor editor(nullptr);
        QCOMPARE(editor.windowTitle(), QString("Drucktexte ändern"));
        editor.show();
        keepPicture(&editor, "texteditor");
        // The edit goes into the shared model directly, not through the table of the editor. Both
        // work on the same model, so the editor treats it as its own unsaved change.
        QVERIFY(model->setData(model->index(rowOf(model, "Wetter:"), 1), "Klima:"));
        // The answer is registered before the click because the question is asked while click() is
        // still running.
        prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
        editor.findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Änderungen verwerfen"));
        QCOMPARE(prompt.text(0), QString("Sollen die Änderungen verworfen werden?"));
        QVERIFY(editor.isVisible());
        QCOMPARE(CMfTexts::text(CMfTexts::TextWeather), QString("Klima:"));
        prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
        // Escape takes the same way as Cancel.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        // init removed the stored group, so discarding leads back to the default text here.
        QCOMPARE(CMfTexts::text(CMfTexts::TextWeather), QString("Wetter:"));
    }

    // OK stores; reopened, Cancel closes without a question; the close button asks like Cancel.
    void editorOkAndClose()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        ScriptedPrompt prompt;
        {
            HNXPrintTextsEditor editor(nullptr);
            editor.show();
            // An odd size that no layout would choose by chance, so that finding it in the next
            // editor proves it was remembered.
            editor.resize(700, 333);
            QVERIFY(model->setData(model->index(rowOf(model, "Abnahmen:"), 1), "Übergaben:"));
            editor.findChild<QPushButton *>("pushButtonOk")->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        {
            HNXPrintTextsEditor editor(nullptr);
            QCOMPARE(editor.size(), QSize(700, 333));
            editor.show();
            editor.findChild<QPushButton *>("pushButtonCancel")->click();
            QVERIFY(prompt.messages().isEmpty());
            QCOMPARE(CMfTexts::text(CMfTexts::TextAcceptances), QString("Übergaben:"));
        }
        {
            HNXPrintTextsEditor editor(nullptr);
            editor.show();
            QVERIFY(model->setData(model->index(rowOf(model, "Abnahmen:"), 1), "Abnahme:"));
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
            // close() goes through the close event, which the editor can refuse. After Abort it
            // must still be visible.
            editor.close();
            QVERIFY(editor.isVisible());
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
            editor.close();
            QVERIFY(!editor.isVisible());
            QCOMPARE(prompt.messages().size(), 2);
            // Discarding goes back to what was last saved, not to the default: the first block
            // stored "Übergaben:", so that text returns and not "Abnahmen:".
            QCOMPARE(CMfTexts::text(CMfTexts::TextAcceptances), QString("Übergaben:"));
        }
        // Factory texts, then OK: the defaults are stored.
        {
            HNXPrintTextsEditor editor(nullptr);
            editor.show();
            editor.findChild<QToolButton *>("pb_factoryDefaults")->click();
            QCOMPARE(CMfTexts::text(CMfTexts::TextAcceptances), QString("Abnahmen:"));
            // The model does not count as modified now, although the store still holds
            // "Übergaben:". OK must therefore save even without a mark, or the new model below
            // would read the old text.
            QVERIFY(!model->modified);
            editor.findChild<QPushButton *>("pushButtonOk")->click();
        }
        HNXPrintTextModel fresh(CMfTexts::defaultTexts, nullptr);
        QCOMPARE(fresh.text(CMfTexts::TextAcceptances), QString("Abnahmen:"));
    }

    // The font dialog: a new body font reaches the configuration with OK, the small footer font
    // follows its family and keeps its size; cancelling and the defaults change nothing.
    void fontDialog()
    {
        CMfConfig *config = CMfConfig::instance();
        // Earlier tests leave their fonts in the shared configuration, for example Times New Roman
        // from setNormalFont, so the starting point is set here.
        config->setDefaultFonts();
        {
            CMfConfigDialog dialog(nullptr);
            QCOMPARE(dialog.windowTitle(), QString("Schriftarten ändern"));
            // Must be set up before contents_clicked, which comes back only when the font dialog
            // is closed. The timer fires while that dialog is open, and the step then works on it.
            printtest::onNextDialog<QFontDialog>([](QFontDialog *fonts) {
                QCOMPARE(fonts->windowTitle(), QString("Normaltext"));
                fonts->setCurrentFont(QFont("Liberation Serif", 12));
                fonts->accept();
            });
            dialog.contents_clicked();
            // The chosen font goes to the sample first. The configuration keeps its 9 points until
            // OK takes the fonts over.
            QCOMPARE(dialog.bodySample->font().family(), QString("Liberation Serif"));
            QCOMPARE(config->bodyFont.pointSize(), 9); // not before OK
            printtest::onNextDialog<QFontDialog>([](QFontDialog *fonts) {
                fonts->setCurrentFont(QFont("Liberation Mono", 30));
                fonts->reject();
            });
            dialog.header_clicked();
            QCOMPARE(dialog.headerSample->font().pointSize(), 10);
            dialog.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
            // The button is found by its label, so the text must match exactly, including the &
            // that marks the shortcut key.
            for (QPushButton *b : dialog.findChildren<QPushButton *>())
                if (b->text() == "&OK")
                    b->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(config->bodyFont.family(), QString("Liberation Serif"));
        QCOMPARE(config->bodyFont.pointSize(), 12);
        QCOMPARE(config->smallFooterFont.family(), QString("Liberation Serif"));
        QCOMPARE(config->smallFooterFont.pointSize(), 5);
        QCOMPARE(config->headerFont.pointSize(), 10);
        QSettings().sync();
        QVERIFY(QSettings().value("Printout/Normaltext").toString().startsWith("Liberation Serif,12"));

        // Factory fonts, then Abbrechen: nothing changes.
        CMfConfigDialog dialog(nullptr);
        dialog.show();
        keepPicture(&dialog, "fontdialog");
        // The factory fonts reach the samples only. Abbrechen then leaves the configuration at the
        // Liberation Serif accepted above.
        dialog.default_clicked();
        QCOMPARE(dialog.bodySample->font().family(), QString("Arial"));
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == "&Abbrechen")
                b->click();
        QCOMPARE(config->bodyFont.family(), QString("Liberation Serif"));
        // The sample never keeps a selection.
        dialog.bodySample->selectAll();
        QVERIFY(!dialog.bodySample->hasSelectedText());
    }

    // The margin dialog: values clamped to 0..70, OK saves, defaults then Abbrechen do not.
    void marginDialog()
    {
        CMfConfig *config = CMfConfig::instance();
        // Two values lie outside the range of the fields and two inside it, so one pass shows both
        // clamping and plain take-over.
        config->leftMargin = 90;
        config->rightMargin = -3;
        config->topMargin = 12;
        config->bottomMargin = 14;
        {
            CMfPrintoutSettings dialog(nullptr);
            QCOMPARE(dialog.windowTitle(), QString("Druckeinstellungen"));
            QCOMPARE(dialog.leftMargin->value(), 70);
            QCOMPARE(dialog.rightMargin->value(), 0);
            QCOMPARE(dialog.leftMargin->suffix(), QString(" mm"));
            dialog.show();
            dialog.default_clicked();
            QCOMPARE(dialog.leftMargin->value(), 20);
            dialog.reject();
            // Rejecting writes nothing back, not even the clamped value: the configuration keeps
            // 90 while the field had shown 70 and then 20.
            QCOMPARE(config->leftMargin, 90);
        }
        CMfPrintoutSettings dialog(nullptr);
        dialog.show();
        keepPicture(&dialog, "margindialog");
        dialog.topMargin->setValue(33);
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == "OK")
                b->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK takes all four fields, not just the edited one: 90 becomes 70 and -3 becomes 0
        // through the clamping, 33 was typed, and 14 passes through unchanged.
        QCOMPARE((QList<int>{config->leftMargin, config->rightMargin, config->topMargin, config->bottomMargin}),
                 (QList<int>{70, 0, 33, 14}));
        QSettings().sync();
        QCOMPARE(QSettings().value("Printout/Top Margin").toInt(), 33);
    }

    // The print-view dock pages through recorded pictures and stops at the ends.
    void previewDock()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            QPicture picture;
            QPainter painter(&picture); // recorded in hundredths of a millimetre
            // A square with sides of 50 mm. Only the middle page is blue, so the colour tells
            // which page is on show.
            painter.fillRect(QRect(1000, 1000, 5000, 5000), QColor(i == 1 ? Qt::blue : Qt::red));
            // The recording must be finished before the picture is saved.
            painter.end();
            files << dir.filePath(QString("page%1.pic").arg(i));
            QVERIFY(picture.save(files.last()));
        }
        HNXPrintPreviewWidget widget(nullptr);
        auto *label = widget.findChild<QLabel *>("labelPage");
        QCOMPARE(label->text(), QString("<b>Seite 0/0</b>"));
        // An A4 page of 210 by 297 mm at 3 pixels per millimetre. The size must stay the same when
        // the dock grows to 1200 by 1200 below.
        QCOMPARE(widget.pageWidget->size(), QSize(630, 891));
        widget.resize(1200, 1200);
        widget.show();
        QCOMPARE(widget.pageWidget->size(), QSize(630, 891));
        widget.setPages(files);
        QCOMPARE(label->text(), QString("<b>Seite 1/3</b>"));
        keepPicture(&widget, "dock");
        auto *prev = widget.findChild<QPushButton *>("pushButtonPrev");
        auto *next = widget.findChild<QPushButton *>("pushButtonNext");
        // Already on the first page, so this click must change nothing. currentPage counts from 0
        // while the label counts from 1.
        prev->click();
        QCOMPARE(widget.currentPage, 0);
        next->click();
        QCOMPARE(label->text(), QString("<b>Seite 2/3</b>"));
        // The 50 mm square covers 150 pixels each way at this scale. The first point tested lies
        // inside it, the second on the empty paper.
        const QImage shown = widget.pageWidget->grab().toImage();
        QCOMPARE(shown.pixelColor(100, 100), QColor(Qt::blue)); // 20 mm × 630/210 = 60 … 210 px
        QCOMPARE(shown.pixelColor(400, 600), QColor(Qt::white));
        // The first click goes from index 1 to 2, the last page; the second must have no effect.
        next->click();
        next->click();
        QCOMPARE(widget.currentPage, 2);
        QCOMPARE(label->text(), QString("<b>Seite 3/3</b>"));
        // An empty list clears the picture but leaves the label as it was.
        widget.setPages({});
        QVERIFY(widget.pageWidget->picture.isNull());
        QCOMPARE(label->text(), QString("<b>Seite 3/3</b>"));
        // A page that cannot be read shows an empty page, no message.
        ScriptedPrompt prompt;
        // The prompt has to exist before this call, or a message box would not be recorded by it.
        widget.setPages({dir.filePath("missing.pic")});
        QCOMPARE(widget.pageWidget->grab().toImage().pixelColor(100, 100), QColor(Qt::white));
        QVERIFY(prompt.messages().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
HNX_TEST_MAIN(TestPrintConfig)
#include "tst_printconfig.moc"
