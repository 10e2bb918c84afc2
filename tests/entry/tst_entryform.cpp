/*
 * Compares one HNXEntryWidget with expected values written out as literals, finding widgets by
 * object name through find(). Qt Test runs the private slots in the order they are declared, and
 * each slot with a matching _data slot runs once per row that slot adds. The slots share the same
 * form, so what one does to it stays for the next: saveAndRevertStayHidden shows and hides it, and
 * fixedSizes, the last slot, resizes it. A failed check leaves only the current slot or row, and
 * the remaining ones still run.
 */
#include "entrytestutil.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxdateedit.h"
#include "hnxentrytabtitles.h"
#include "hnxentrywidget.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtimeedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

// The report form as the user meets it: tabs, captions, fields and the order of the keyboard focus.
class TestEntryForm : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so that object may only be created once the
    // QApplication exists. It is not rebuilt between slots; a slot that changes the current tab,
    // for example, would change what a later one finds.
    HNXEntryWidget editor;

    // Searches the whole tree below the form and gives null when no child has both this name and
    // this type. A wrong type therefore looks the same as a missing widget, which wordLists makes
    // use of.
    template <typename T> T *find(const QString &name) { return editor.findChild<T *>(name); }

private slots:
    void tabsInOrder()
    {
        auto *tabs = find<QTabWidget>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        const QStringList titles = {QStringLiteral("Bautenstand"),
                                    QStringLiteral("Anwesende"),
                                    QStringLiteral("Störungen"),
                                    QStringLiteral("Bauablauf"),
                                    QStringLiteral("Vermerke"),
                                    QStringLiteral("Baustoffe"),
                                    QStringLiteral("Pläne und Dokumente"),
                                    QStringLiteral("Geräte und Maschinen")};
        // Listed by position, not by the number in the name: position 3, "Bauablauf", is tabData5
        // and position 4, "Vermerke", is tabData4. The last name has a small d, and the comparison
        // is case-sensitive.
        const QStringList pages = {QStringLiteral("tabData1"), QStringLiteral("tabData2"), QStringLiteral("tabData3"),
                                   QStringLiteral("tabData5"), QStringLiteral("tabData4"), QStringLiteral("tabData6"),
                                   QStringLiteral("tabData7"), QStringLiteral("tabdata8")};
        // Has to come before the loop, because widget(i) is null past the last tab. A wrong count
        // ends the slot here instead of dereferencing that null.
        QCOMPARE(tabs->count(), 8);
        QCOMPARE(tabs->currentIndex(), 0);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(tabs->tabText(i), titles.at(i));
            QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
            QCOMPARE(HNXEntryWidget::tabTitle(i), titles.at(i));
        }
        // The word lists read the same titles.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(HNXEntryTabTitles::title(i), titles.at(i));
        // -1 and 8 are the nearest values outside the valid range of 0 to 7, and both must give an
        // empty title.
        QCOMPARE(HNXEntryWidget::tabTitle(-1), QString());
        QCOMPARE(HNXEntryWidget::tabTitle(8), QString());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Bautagesbericht"));
        QCOMPARE(editor.objectName(), QStringLiteral("widgetEntry"));
    }

    void fieldKinds_data()
    {
        // The values streamed into a row must follow the order and types of these columns, and
        // QFETCH in fieldKinds must use the same names and types.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("page");
        const QString date = QStringLiteral("HNXDateEdit"), time = QStringLiteral("HNXTimeEdit");
        const QString line = QStringLiteral("HNXCompleterLineEdit");
        const QString text = QStringLiteral("HNXSpellCheckerCompleterTextEdit");
        const QString table = QStringLiteral("HNXTableView");
        const QString box = QStringLiteral("QCheckBox");
        // The page is the object name of the tab a field sits on. A table or text field added here
        // also changes the totals in fourteenTablesFiveTexts.
        const struct {
            const char *name;
            QString kind;
            const char *page;
        } fields[] = {
            {"entrydataInspectionDate", date, "tabData1"},
            {"entrydataInspectionTimeFrom", time, "tabData1"},
            {"entrydataInspectionTimeTo", time, "tabData1"},
            {"entrydataEnvTime", time, "tabData1"},
            {"entrydataEnvWeather1", line, "tabData1"},
            {"entrydataEnvWeather2", line, "tabData1"},
            {"entrydataEnvWeather3", line, "tabData1"},
            {"entrydataEnvTemperature", QStringLiteral("QLineEdit"), "tabData1"},
            {"entrydataEnvHumidity", QStringLiteral("QLineEdit"), "tabData1"},
            {"entrydataProgress", text, "tabData1"},
            {"entrydataSpecialIncident", text, "tabData1"},
            {"entrydataAcceptance", table, "tabData1"},
            {"entrydataAttendees", table, "tabData2"},
            {"entrydataWorkforce", table, "tabData2"},
            {"entrydataDfcy", table, "tabData3"},
            {"entrydataDelay", table, "tabData3"},
            {"entrydataObstruction", table, "tabData3"},
            {"entrydataConstructionMeasures", table, "tabData5"},
            {"entrydataDirective", table, "tabData5"},
            {"entrydataIntervention", text, "tabData5"},
            {"entrydataAuxiliaryService", table, "tabData4"},
            {"entrydataTelephoneNotice", table, "tabData4"},
            {"entrydataConcern", table, "tabData4"},
            {"entrydataTests", text, "tabData4"},
            {"entrydataNotice", text, "tabData4"},
            {"entrydataPrintTelephoneNotice", box, "tabData4"},
            {"entrydataPrintNotice", box, "tabData4"},
            {"entrydataConstructionMaterial", table, "tabData6"},
            {"entrydataConstructionMaterialSample", box, "tabData6"},
            {"entrydataScheduledDelivery", table, "tabData7"},
            {"entrydataEquipment", table, "tabdata8"},
        };
        // The field's name doubles as the row's tag, so a failure report names the field and a
        // single row can be run by it.
        for (const auto &f : fields)
            QTest::newRow(f.name) << QString::fromLatin1(f.name) << f.kind << QString::fromLatin1(f.page);
    }

    void fieldKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, page);
        // Looked up as a plain QWidget so that a field of the wrong class is still found, and the
        // class comparison below can then say what it is.
        auto *widget = find<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        // The class name is that of the object's own meta-object, so it must match exactly: a
        // subclass with its own Q_OBJECT fails, even though a cast to the expected class would
        // succeed.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Climbs from the field's parent to the nearest ancestor whose name begins with "tab". The
        // short prefix covers both tabData1 and tabdata8. Without such an ancestor the climb ends
        // at the topmost widget, so the comparison fails on a name and not on a null pointer.
        QWidget *tab = widget->parentWidget();
        while (tab && tab->parentWidget() && !tab->objectName().startsWith(QLatin1String("tab")))
            tab = tab->parentWidget();
        QCOMPARE(tab->objectName(), page);
    }

    void fourteenTablesFiveTexts()
    {
        // The date field's calendar has a table of its own.
        int sections = 0;
        // Each comparison adds 0 or 1, so only tables named as report fields are counted. The
        // total of 14 equals the number of HNXTableView rows in fieldKinds_data.
        for (HNXTableView *view : editor.findChildren<HNXTableView *>())
            sections += view->objectName().startsWith(QLatin1String("entrydata"));
        QCOMPARE(sections, 14);
        // Text fields are counted without a name filter, so a sixth one anywhere in the form fails
        // here. Refusing rich text means that pasted text loses its formatting.
        QCOMPARE(editor.findChildren<HNXSpellCheckerCompleterTextEdit *>().size(), 5);
        for (HNXSpellCheckerCompleterTextEdit *edit : editor.findChildren<HNXSpellCheckerCompleterTextEdit *>())
            QVERIFY(!edit->acceptRichText());
    }

    void captionsAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        const struct {
            const char *name;
            const char *text;
            bool bold;
        } labels[] = {
            {"label_30", "Tagesdaten:", true},
            {"label", "Datum:", false},
            {"label_2", "Uhrzeit von", false},
            {"label_4", "bis", false},
            {"label_3", "Uhr", false},
            {"label_6", "Wetter:", false},
            {"label_7", "Temperatur:", false},
            {"label_10", "°C", false},
            {"label_31", "Niederschlag:", false},
            {"label_8", "Luftfeuchtigkeit:", false},
            {"label_11", "%", false},
            {"label_32", "Wind:", false},
            {"label_9", "Messzeitpunkt:", false},
            {"label_12", "Uhr", false},
            {"label_19", "Abnahmen:", true},
            {"label_15", "Leistungsstand:", true},
            {"label_33", "Besondere Vorkommnisse:", true},
            {"label_14", "Anwesende Personen:", true},
            {"label_13", "Baustellenbesetzung:", true},
            {"label_16", "Mängel:", true},
            {"label_18", "Verzüge:", true},
            {"label_25", "Behinderungen:", true},
            {"label_22", "Wichtige Baumaßnahmen:", true},
            {"label_23", "Weisungen:", true},
            {"label_24", "Eingriffe in Tragwerke:", true},
            {"label_21", "Zusatzaufträge:", true},
            {"label_34", "Telefonnotizen:", true},
            {"label_5", "Bedenkenanmeldungen:", true},
            {"label_20", "Prüfungen / Messungen:", true},
            {"label_35", "Sonstige Notizen:", true},
            {"label_36", "Baustoffe:", true},
            {"label_27", "Übergabe von Plänen und Dokumenten:", true},
            {"label_28", "Geräte und Maschinen:", true},
            // Two double spaces and the line break are part of the text.
            {"label_26",
             "Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: <br>siehe Kopie "
             "anliegender Baustellennotiz (Original auf der Baustelle).",
             false},
        };
        // Object names are plain ASCII, but the captions are UTF-8 and must be decoded as such.
        // "°C" is three bytes: fromUtf8 makes two characters of them, fromLatin1 would make three
        // and the comparison would fail.
        for (const auto &l : labels)
            QTest::newRow(l.name) << QString::fromLatin1(l.name) << QString::fromUtf8(l.text) << l.bold;
    }

    void captionsAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        auto *label = find<QLabel>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().bold(), bold);
        // The mask keeps just the two flags of interest, and both must be set. A label with Qt's
        // default alignment, left and vertically centred, would keep only AlignLeft and fail.
        if (bold)
            QCOMPARE(label->alignment() & (Qt::AlignBottom | Qt::AlignLeft), Qt::AlignBottom | Qt::AlignLeft);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // An empty string is an expectation too: the button must have no text or no tool tip.
        // QString compares null and empty as equal, so either form passes.
        const struct {
            const char *name;
            const char *text;
            const char *tip;
        } buttons[] = {
            {"pushButtonFinish", "Bericht abschließen", ""},
            {"pbAudio", "Diktat", "Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen"},
            // Only the photo buttons of the first two categories explain themselves.
            {"pushButtonPhotos1", "Fotos", "Anklicken um Fotos zu bearbeiten"},
            {"pushButtonPhotos2", "Fotos", "Anklicken um Fotos zu bearbeiten"},
            {"pushButtonPhotos3", "Fotos", ""},
            {"pushButtonPhotos4", "Fotos", ""},
            {"pushButtonPhotos5", "Fotos", ""},
            {"pushButtonSketch1", "Skizze", "Anklicken um eine Skizze zu erstellen"},
            {"pushButtonSketch2", "Skizze", "Anklicken um eine Skizze zu erstellen"},
            {"pushButtonSketch3", "Skizze", "Anklicken um eine Skizze zu erstellen"},
            {"pbPrintTimeRecording", "", "Baubesetzung Stundenlisten drucken"},
            {"pbPrintDfcyList", "", "Mängelliste drucken"},
            {"pbPrintDelayList", "", "Liste der Verzüge drucken"},
            {"pbPrintObstructionList", "", "Liste der Behinderungen drucken"},
            {"pbPrintMeasureList", "", "Liste der wichtige Baumaßnahmen drucken"},
            {"pbPrintDirectiveList", "", "Liste der Weisungen drucken"},
            {"pbPrintAuxiliaryServiceList", "", "Liste der Zusatzleistungen drucken"},
            {"pbPrintMaterialList", "", "Liste der Baustoffe drucken"},
            {"pbPrintDeliveryList", "", "Liste der übergebenen Pläne und Dokumente drucken"},
            {"pbPrintEquipmentList", "", "Liste der Geräte und Maschinen drucken"},
        };
        for (const auto &b : buttons)
            QTest::newRow(b.name) << QString::fromLatin1(b.name) << QString::fromUtf8(b.text)
                                  << QString::fromUtf8(b.tip);
        // Adds pushButton_help1 to pushButton_help8, which must carry neither text nor tool tip.
        // With the 20 buttons above this makes 28 rows.
        for (int i = 1; i <= 8; ++i) {
            const QByteArray name = "pushButton_help" + QByteArray::number(i);
            QTest::newRow(name.constData()) << QString::fromLatin1(name) << QString() << QString();
        }
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        auto *button = find<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), toolTip);
        // Read before any slot here has shown the form, so the size must already hold without the
        // layout work of a first show.
        if (name.startsWith(QLatin1String("pbPrint")))
            QCOMPARE(button->size(), QSize(28, 24));
        // Of the eight help buttons only pushButton_help3 is expected to keep the arrow; the other
        // seven show the pointing hand.
        if (name.startsWith(QLatin1String("pushButton_help")))
            QCOMPARE(button->cursor().shape(),
                     name.endsWith(QLatin1Char('3')) ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }

    void wordLists_data()
    {
        QTest::addColumn<QString>("name");
        // The expected numbers agree with the zero-based position of the field's tab, not with the
        // number in the page's name: entrydataTests is on tabData4, the fifth tab, hence 4, while
        // entrydataIntervention is on tabData5, the fourth, hence 3.
        QTest::addColumn<int>("regIdx");
        QTest::addColumn<QString>("list");
        // Qt Test turns a plain string literal streamed into a row into a QString and reads it as
        // UTF-8, so the umlauts in the list names need no explicit conversion.
        QTest::newRow("clouds") << "entrydataEnvWeather1" << 0 << "Witterung Bewölkung";
        QTest::newRow("rain") << "entrydataEnvWeather2" << 0 << "Witterung Niederschlag";
        QTest::newRow("wind") << "entrydataEnvWeather3" << 0 << "Witterung Wind";
        QTest::newRow("progress") << "entrydataProgress" << 0 << "Leistungsstand";
        QTest::newRow("tests") << "entrydataTests" << 4 << "Prüfungen";
        QTest::newRow("interventions") << "entrydataIntervention" << 3 << "Eingriffe";
        QTest::newRow("incidents") << "entrydataSpecialIncident" << 0 << "Vorkommnisse";
        QTest::newRow("notice") << "entrydataNotice" << 4 << "Notizen";
    }

    void wordLists()
    {
        QFETCH(QString, name);
        QFETCH(int, regIdx);
        QFETCH(QString, list);
        // The line edits and the text edits are separate classes, so each is tried in turn; the
        // lookup of the wrong one gives null and falls through. If neither matches, the pointer
        // stays null and the check below fails before it is used.
        HNXCompleter *completer = nullptr;
        if (auto *line = find<HNXCompleterLineEdit>(name))
            completer = line->completer();
        else if (auto *text = find<HNXSpellCheckerCompleterTextEdit>(name))
            completer = text->completer();
        QVERIFY(completer);
        QCOMPARE(completer->listRegIdx(), regIdx);
        QCOMPARE(completer->tableName(), list);
        QCOMPARE(completer->fieldName(), QStringLiteral("simple"));
    }

    // The results of find() are used directly here, relying on the same three names that
    // fieldKinds looks up with a check.
    void checkBoxTexts()
    {
        QCOMPARE(find<QCheckBox>(QStringLiteral("entrydataPrintTelephoneNotice"))->text(), QStringLiteral("Drucken"));
        QCOMPARE(find<QCheckBox>(QStringLiteral("entrydataPrintNotice"))->text(), QStringLiteral("Drucken"));
        QCOMPARE(find<QCheckBox>(QStringLiteral("entrydataConstructionMaterialSample"))->text(),
                 QStringLiteral("Probekörper hergestellt."));
    }

    void saveAndRevertStayHidden()
    {
        // Showing the form also shows every child that was not explicitly hidden. Only after that
        // does isHidden() single out the buttons hidden on purpose; before the first show it can
        // be true for ordinary children as well.
        editor.show();
        for (const char *name : {"pushButtonSave", "pushButtonRevert"}) {
            auto *button = find<QPushButton>(QString::fromLatin1(name));
            QVERIFY(button->isHidden());
            QVERIFY(!button->isEnabled());
        }
        editor.hide();
    }

    void focusOrder()
    {
        // Follows the tabs by position, which is why pushButton_help5 comes before
        // pushButton_help4. The save and revert buttons belong here although they are hidden,
        // since hidden and disabled widgets keep their place in the focus chain.
        const QStringList order = {
            QStringLiteral("tabWidget"),
            QStringLiteral("pushButton_help1"),
            QStringLiteral("entrydataEnvWeather1"),
            QStringLiteral("entrydataEnvWeather2"),
            QStringLiteral("entrydataEnvWeather3"),
            QStringLiteral("entrydataEnvTemperature"),
            QStringLiteral("entrydataEnvHumidity"),
            QStringLiteral("entrydataEnvTime"),
            QStringLiteral("entrydataAcceptance"),
            QStringLiteral("entrydataProgress"),
            QStringLiteral("entrydataSpecialIncident"),
            QStringLiteral("pushButton_help2"),
            QStringLiteral("entrydataAttendees"),
            QStringLiteral("entrydataWorkforce"),
            QStringLiteral("pushButton_help3"),
            QStringLiteral("pushButton_help5"),
            QStringLiteral("entrydataConstructionMeasures"),
            QStringLiteral("entrydataDirective"),
            QStringLiteral("entrydataIntervention"),
            QStringLiteral("pushButton_help4"),
            QStringLiteral("entrydataPrintTelephoneNotice"),
            QStringLiteral("entrydataPrintNotice"),
            QStringLiteral("pushButton_help6"),
            QStringLiteral("entrydataConstructionMaterial"),
            QStringLiteral("entrydataConstructionMaterialSample"),
            QStringLiteral("pushButton_help7"),
            QStringLiteral("entrydataScheduledDelivery"),
            QStringLiteral("pushButtonSave"),
            QStringLiteral("pushButtonFinish"),
            QStringLiteral("pushButtonRevert"),
        };
        // The chain is a ring; compound fields (tab bar, picker buttons) and fields not named here
        // keep their places in it between the named ones.
        for (int i = 1; i < order.size(); ++i) {
            // Starts at the previous named widget and skips everything not in the list. The walk
            // must end, because the chain leads back to that starting widget, whose name is in the
            // list. A named widget met too early fails the comparison. With 30 names, 29 steps are
            // checked; the way from the last back to the first is not.
            QWidget *next = find<QWidget>(order.at(i - 1))->nextInFocusChain();
            while (!order.contains(next->objectName()))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), order.at(i));
        }
    }

    void fixedSizes()
    {
        for (const char *name : {"entrydataEnvTemperature", "entrydataEnvHumidity"})
            QCOMPARE(find<QWidget>(QString::fromLatin1(name))->minimumWidth(), 52);
        // A time keeps its digits clear of the picker button whatever the desktop font.
        for (const char *name : {"entrydataInspectionTimeFrom", "entrydataInspectionTimeTo", "entrydataEnvTime"}) {
            auto *field = find<QWidget>(QString::fromLatin1(name));
            QVERIFY(field->minimumWidth() >= 52);
            // Equal minimum and maximum widths make the field fixed, so no layout can stretch or
            // squeeze it.
            QCOMPARE(field->maximumWidth(), field->minimumWidth());
            // The required width follows the font. If "00:00" is 37 pixels wide, 37 + 14 = 51 fits
            // a field of 52; at 38 pixels the sum is 52 and the field must be at least 53 wide.
            QVERIFY(field->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 14 < field->minimumWidth());
        }
        for (const char *name :
             {"entrydataInspectionDate", "entrydataEnvWeather1", "entrydataEnvWeather2", "entrydataEnvWeather3"})
            QVERIFY(find<QWidget>(QString::fromLatin1(name))->minimumWidth() >= 80);
        QVERIFY(find<QWidget>(QStringLiteral("entrydataAcceptance"))->minimumWidth() >= 380);
        QVERIFY(find<QWidget>(QStringLiteral("entrydataProgress"))->minimumWidth() >= 402);
        // At its smallest the form is 870 x 410, or larger where its captions need the room.
        const QSize smallest = editor.minimumSizeHint();
        // Both are lower bounds, so a larger desktop font may raise the minimum without failing
        // the test, but neither dimension may fall below its bound.
        QVERIFY(smallest.width() >= 870 && smallest.height() >= 410);
        editor.resize(smallest);
        QApplication::processEvents();
        for (const char *name :
             {"label", "label_2", "label_6", "label_7", "label_31", "label_8", "label_32", "label_9"}) {
            auto *caption = find<QLabel>(QString::fromLatin1(name));
            // A label narrower than its own minimum size hint would cut its text. The object name
            // is passed as the message, because the loop alone would not show which caption
            // failed.
            QVERIFY2(caption->width() >= caption->minimumSizeHint().width(), name);
        }
        auto *info = find<QLabel>(QStringLiteral("labelEntryInfo"));
        QCOMPARE(info->height(), 40);
        // pointSize() gives -1 for a font whose size was set in pixels, so the size has to be set
        // in points.
        QCOMPARE(info->font().pointSize(), 11);
    }
};

// The .moc include has to follow the class: moc's code for a Q_OBJECT class defined in a .cpp file
// needs the full definition before it.
HNX_TEST_MAIN(TestEntryForm)
#include "tst_entryform.moc"
