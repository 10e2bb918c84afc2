/*
 * Exercises the project data editor against a newly created document and checks the outcome in the
 * database, the stored settings and the global format values. A test hands a lambda to runEditor,
 * which opens the editor modally on one tab; the lambda acts on widgets found by object name and
 * closes the window, and the test then compares what was written. Tests of the menu commands drop
 * this fixture and build a main window with its own document instead. Formats, the modified flag
 * and the main window pointer are process-wide globals, so setUp puts them back before a document
 * is opened. Format fields are indices into one column list, where 0 prints nothing, 1 is the
 * type, 2 the first name, 3 the last name and 4 the company.
 */
#include "addresstestutil.h"
#include "allcompanymodel.h"
#include "cmfcompanycombobox4projectdata.h"
#include "documenttestutil.h"
#include "hnxcompanyformat.h"
#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportmfodialog.h"
#include "hnxcompanyimportselectcombobox.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxcompanytableview.h"
#include "hnxdocument.h"
#include "hnxexportoptionsdialog.h"
#include "hnximportselectdialog.h"
#include "hnxmainwindow.h"
#include "hnxprojectdatawidget.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "mfevent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

using addresstest::whenModal;

namespace
{
// The program's initial formats, as before the settings are read.
void resetFormats()
{
    // With these values a company prints last name and then company: index 0 is skipped, 3 gives
    // "Berg" and 4 gives "Bau AG", hence the "Berg Bau AG" that startupLoadsTheStoredFormats
    // expects before a window exists. They differ from the defaults used when the settings hold no
    // key (0, 4, 1 with the last field in brackets), so a test can tell whether the settings have
    // been read.
    setCompanyFormatField1(0);
    setCompanyFormatField2(3);
    setCompanyFormatField3(4);
    setCompanyFormatField2InBrackets(false);
    setCompanyFormatField3InBrackets(false);
    setPersonFormatField1(0);
    setPersonFormatField2(3);
    setPersonFormatField3(4);
    setPersonFormatField4(1);
    setPersonFormatField3InBrackets(false);
    setPersonFormatField4InBrackets(false);
}

// Looks a widget up by object name among all descendants, so a field on a tab that is not showing
// is found too. Callers use the result without a check; the warning names the missing widget
// before the null pointer is used, which helps after a rename in the form.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}
} // namespace

// Fixture with one document and one editor opened on it for the tests that work on the editor
// directly. Tests that construct HNXMainWindow first reset widget and close doc.
class TestProjectData : public HNXTestCase
{
    Q_OBJECT
private:
    HNXDocument doc;
    // Held by pointer so that it can be destroyed before doc is closed, both in tearDown and in
    // the middle of a test. It has been given &doc and works on the document's models.
    std::unique_ptr<HNXProjectDataWidget> widget;

    // Reads columns of the single project row straight from the database, past the models, so it
    // shows what was really stored. Columns come back joined by "|", as in "40|2" for "address1,
    // address3"; the argument is pasted into the SELECT, so expressions such as length(name) work
    // too.
    QString hnx(const QString &columns)
    {
        return doctest::query(doc, QStringLiteral("SELECT %1 FROM hnx WHERE id = 1").arg(columns));
    }

    // Runs the editor modally on a tab; fn acts in it and closes it.
    void runEditor(int tab, std::function<void(HNXProjectDataWidget *)> fn)
    {
        // The tab is chosen before exec(), so fn finds it current. Widgets of the other tabs can
        // still be reached through child().
        widget->setCurrentTab(tab);
        bool ran = false;
        // Has to be arranged before exec(), which does not return until the window is closed. fn
        // must therefore close the window on its way out, by button, key or close().
        whenModal<HNXProjectDataWidget>(fn, &ran);
        widget->exec();
        // Catches the case where the window came and went without fn having run; the checks inside
        // fn would otherwise be skipped unnoticed.
        QVERIFY(ran);
    }

protected:
    // The globals come first because opening a document and building the editor may read them. The
    // document has to exist before slotDocumentOpened, which receives its address; doc is a member
    // and outlives the widget's use of it.
    void setUp() override
    {
        resetFormats();
        g_mainWindow = nullptr;
        g_documentModified = false;
        QVERIFY(doc.create());
        widget = std::make_unique<HNXProjectDataWidget>(nullptr);
        widget->slotDocumentOpened(&doc);
    }
    // The editor goes before the document it was opened on. Tests that already reset the widget
    // pass through here again: resetting an empty unique_ptr does nothing, and the document is
    // then closed a second time.
    void tearDown() override
    {
        widget.reset();
        doc.close();
    }

private slots:
    // The configured formats are the program's from its start: the main window's construction
    // loads them, before any report is shown.
    void startupLoadsTheStoredFormats()
    {
        // The window brings its own document on the one document connection.
        widget.reset();
        doc.close();
        QSettings settings;
        // The names are stored as text and come back as indices: "city" becomes 7, "company" 4,
        // "firstname" 2 and "empty" 0. Format 2 deliberately gets one valid key, one unknown name
        // and gaps, so that the fallbacks are covered in the same run.
        settings.setValue("CompanyOutputFormats/format1Field1", "city");
        settings.setValue("CompanyOutputFormats/format1Field2", "company");
        settings.setValue("CompanyOutputFormats/format1Field3", "empty");
        settings.setValue("CompanyOutputFormats/format1Field3InBrackets", false);
        settings.setValue("CompanyOutputFormats/format2Field1", "firstname");
        settings.setValue("CompanyOutputFormats/format2Field4", "unknown-column");
        settings.sync();
        // Puts known values in place after the settings are written, so the comparison below
        // proves that writing settings alone changes no format; the change must come from
        // constructing the window.
        resetFormats();
        QCOMPARE(formatCompanyValues("Bau AG", "Berg", "Maurer", " "), QStringLiteral("Berg Bau AG"));

        HNXMainWindow window;
        g_mainWindow = &window;
        QCOMPARE(companyFormatField1(), 7);
        QCOMPARE(companyFormatField2(), 4);
        QCOMPARE(companyFormatField3(), 0);
        // A stored false has to win over the default, which is true when the key is missing, as
        // formatTabShowsLiveExamples shows.
        QCOMPARE(companyFormatField3InBrackets(), false);
        QCOMPARE(personFormatField1(), 2);
        QCOMPARE(personFormatField2(), 3); // missing key: its default
        QCOMPARE(personFormatField4(), 0); // unknown name: left out
        // This key is missing too. resetFormats had set the value to false, so true can only come
        // from the loader's default.
        QCOMPARE(personFormatField4InBrackets(), true);
        // Field 1 is now the city, which is not among the values handed over, so it adds nothing;
        // field 2 gives the company and field 3 is 0. What remains is "Bau AG" without a stray
        // separator.
        QCOMPARE(formatCompanyValues("Bau AG", "Berg", "Maurer", " "), QStringLiteral("Bau AG"));
        // The format tab shows the same values.
        QCOMPARE(child<QComboBox>(window.projectData(), "cbxFormat1Field1")->currentIndex(), 7);
        // The window is a local object and is destroyed at the end of the function, so the global
        // pointer must be cleared while it is still valid.
        g_mainWindow = nullptr;
    }

    // The address lists show every column title whole when the window opens.
    void addressColumnTitlesShowWhole_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("persons") << "tableViewCompanies1";
        QTest::newRow("trades") << "tableViewCompanies2";
    }
    void addressColumnTitlesShowWhole()
    {
        QFETCH(QString, table);
        widget->setCurrentTab(1);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // Gives the event loop time for layout and column sizing that may follow the exposure;
        // section sizes are measured after it.
        QTest::qWait(50);
        // Bounds the window, so the titles cannot be made to fit simply by letting the editor grow
        // wide.
        QVERIFY(widget->width() <= 1280 && widget->height() <= 800);
        auto *view = child<QTableView>(widget.get(), table.toLatin1().constData());
        QHeaderView *header = view->horizontalHeader();
        // Narrow columns are collected rather than failed one by one, so a single run reports them
        // together as "title actual/needed".
        QStringList cut;
        int shown = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            ++shown;
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            // the title and the header's margins on both sides
            const int needed = header->fontMetrics().horizontalAdvance(title) +
                               2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            if (header->sectionSize(c) < needed)
                cut << QStringLiteral("%1 %2/%3").arg(title).arg(header->sectionSize(c)).arg(needed);
        }
        // Guards the loop itself: with a header that has no visible sections, cut would stay empty
        // and the next check would pass without having measured anything.
        QCOMPARE(shown, 11);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        widget->hide();
    }

    void mainWindowCommandsOpenTheirTabs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("tab");
        QTest::newRow("project data") << "actionSettingsProjectData" << 0;
        QTest::newRow("company list") << "actionSettingsCompanyList" << 1;
        QTest::newRow("output format") << "actionFormatCompany" << 2;
    }
    void mainWindowCommandsOpenTheirTabs()
    {
        QFETCH(QString, action);
        QFETCH(int, tab);
        // Releases the fixture's editor and document first, because the window opens its own
        // document.
        widget.reset();
        doc.close();
        HNXMainWindow window;
        g_mainWindow = &window;
        // The commands have to be enabled right after construction, without the test opening a
        // document. The name doubles as the failure message, so the log tells which action was
        // disabled.
        for (const char *name :
             {"actionSettingsProjectData", "actionSettingsCompanyList", "actionFormatCompany",
              "actionImportExternalCompanies", "actionEntryImportTextCompany", "actionEntryExportTextCompany"})
            QVERIFY2(window.findChild<QAction *>(name)->isEnabled(), name);
        // -1 is no tab index, so the comparison at the end fails if the command opens no editor at
        // all.
        int shown = -1;
        bool printOffered = true;
        // Arranged before trigger(), since the modal window runs inside that call. The lambda
        // copies the state into locals because the dialog may not be around for the comparisons
        // that follow.
        whenModal<HNXProjectDataWidget>([&](HNXProjectDataWidget *d) {
            shown = child<QTabWidget>(d, "tabWidget")->currentIndex();
            // Tab 0 prints the project data sheet, tab 1 the company list; tab 2 has nothing to print.
            printOffered = child<QPushButton>(d, "pbPrint")->isEnabled();
            QVERIFY(d->isEnabled());
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
        window.findChild<QAction *>(action)->trigger();
        QCOMPARE(shown, tab);
        QCOMPARE(printOffered, tab != 2);
        g_mainWindow = nullptr;
    }

    // The address commands of the menus: export to a text file, import from another diary.
    void mainWindowAddressCommands()
    {
        widget.reset();
        doc.close();
        QTemporaryDir dir;
        const QString other = dir.filePath("anderes.mf2");
        int exit = -1;
        // Builds a second diary that holds just a company table with one address of category 2,
        // the category of the trades list. The exit code starts at -1, so the check for 0 also
        // fails if the script never ran.
        hnxtest::sqlite3(other,
                         "CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type TEXT, firstname TEXT, "
                         "lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, telefax "
                         "TEXT, mobile TEXT, email TEXT, pos INTEGER);"
                         "INSERT INTO company VALUES (1, 2, 'Zimmerer', '', '', 'Holz AG', '', '', '', '', '', '', "
                         "'', 1);",
                         &exit);
        QCOMPARE(exit, 0);
        HNXMainWindow window;
        g_mainWindow = &window;
        HNXDocument *document = window.currentDocumentObject();
        ScriptedPrompt prompt;
        // Answers have to be in place before the command is triggered, as file choice and dialog
        // both happen inside trigger(). The file dialog is matched by its title, the import dialog
        // by its type.
        prompt.answerFile("Merkfolio-Datei auswählen", other);
        whenModal<HNXCompanyImportMfoDialog>(
            [](HNXCompanyImportMfoDialog *d) { child<QPushButton>(d, "pbImport")->click(); });
        window.findChild<QAction *>("actionEntryImportTextCompany")->trigger();
        // The command works on the window's own document, so the change flag is read there and not
        // on the fixture's doc.
        QVERIFY(document->masterDataChanged.addressesImported);
        QVERIFY(prompt.saw(QStringLiteral("1 Adressen wurden der Firmenliste hinzugefügt.")));

        const QString exported = dir.filePath("firmen.txt");
        prompt.answerFile("Firmenliste exportieren", exported);
        // Presets the options that the export dialog is then confirmed with. The columns are named
        // company first and type second, and the exported line has the same order: "Holz AG", then
        // "Zimmerer".
        HNXSettingKeys::exportOptionsCompanyList.setValue("2,124,company,type");
        whenModal<HNXExportoptionsDialog>([](HNXExportoptionsDialog *d) { child<QPushButton>(d, "ok")->click(); });
        window.findChild<QAction *>("actionEntryExportTextCompany")->trigger();
        QFile f(exported);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compares the whole file, so the address imported above must be its sole line, with no
        // heading and a plain line feed at the end.
        QCOMPARE(f.readAll(), QByteArray("Holz AG|Zimmerer\n"));
        QVERIFY(prompt.saw(QStringLiteral("Export wurde erfolgreich abgeschlossen!")));
        g_mainWindow = nullptr;
    }

    // OK writes every column of the project row, whatever changed.
    void okWritesTheProjectRow()
    {
        // Inserted after the editor was opened on the document, so the participant list must pick
        // up new addresses by the time the window is shown.
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES (40, 2, 'Maurer', '', '', "
                              "'Stein AG', '', '', '', '', '', '', '', 1)"));
        // Created before the first run so that it counts the signals of both runs: one for the OK
        // with changes, none added by the OK without.
        QSignalSpy updates(widget.get(), &HNXProjectDataWidget::si_updateEntryWidget);
        runEditor(0, [](HNXProjectDataWidget *d) {
            auto *name = child<QLineEdit>(d, "lineEditProjectname");
            name->clear();
            // Typed like user input: of the 70 characters 64 may arrive, which the query below
            // checks through length(name).
            QTest::keyClicks(name, QString(70, 'N')); // the column holds 64
            const QList<QPair<const char *, QString>> edits = {
                {"lineEditProjectNumber", "P-17"}, {"lineEditHeadlineLeft", "HL"}, {"lineEditHeadlineCenter", "HC"},
                {"lineEditHeadlineRight", "HR"},   {"lineEditFooterLeft", "FL"},   {"lineEditFooterCenter", "FC"},
                {"lineEditFooterRight", "FR"}};
            for (const auto &e : edits)
                child<QLineEdit>(d, e.first)->setText(e.second);
            child<QTextEdit>(d, "te_projectaddress")->setPlainText("Weg 1\n79100 Freiburg");
            child<QTextEdit>(d, "te_projectdescription")->setPlainText("Neubau");
            child<QCheckBox>(d, "checkBoxEmptyCategories")->setChecked(true);
            // Six display boxes are ticked and the rest left alone. In the query for the show_
            // columns exactly these six come back as 1, so a box wired to the wrong column shows
            // up as a shifted digit.
            for (const char *box :
                 {"cb_projectname", "cb_headcenter", "cb_footright", "cb_projectaddress", "cb_address1", "cb_address3"})
                child<QCheckBox>(d, box)->setChecked(true);
            QVERIFY(child<QTextEdit>(d, "te_projectaddress")->isEnabled());
            // The box for the description is not ticked, so its field is disabled. Its text is
            // nevertheless stored: the query below expects "Neubau" together with
            // show_projectdescription = 0.
            QVERIFY(!child<QTextEdit>(d, "te_projectdescription")->isEnabled());
            auto *combo = child<QComboBox>(d, "combo_address1");
            // Combo rows and company ids are different numbers; rowOfCompanyId translates through
            // the participant model that the combos share. Setting the index to 40 directly would
            // select a row, not the address with that id.
            const int stein = rowOfCompanyId(d->participantModel(), 40);
            QVERIFY(stein >= 3); // after the persons
            QCOMPARE(combo->itemText(stein), QStringLiteral("Stein AG (Maurer)"));
            combo->setCurrentIndex(stein);
            // The second participant is left untouched on purpose. It must be stored as 0, which
            // gives "40|0|2" at the end of the row.
            child<QComboBox>(d, "combo_address3")->setCurrentIndex(rowOfCompanyId(d->participantModel(), 2));
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        QCOMPARE(hnx("length(name), projectnumber, headline_left, headline_center, headline_right, footer_left, "
                     "footer_center, footer_right, projectaddress, projectdescription, display_empty_categories"),
                 QStringLiteral("64|P-17|HL|HC|HR|FL|FC|FR|Weg 1\n79100 Freiburg|Neubau|1"));
        QCOMPARE(hnx("show_projectname, show_projectnumber, show_headleft, show_headcenter, show_headright, "
                     "show_footerleft, show_footercenter, show_footerright, show_projectaddress, "
                     "show_projectdescription, show_address1, show_address2, show_address3, address1, address2, "
                     "address3"),
                 QStringLiteral("1|0|0|1|0|0|0|1|1|0|1|0|1|40|0|2"));
        QCOMPARE(updates.count(), 1);
        // Text and participant changes count as master data, unlike a mere tick in a display box;
        // see checkBoxesOnlyMarkTheDiaryNotTheMasterData.
        QVERIFY(doc.masterDataChanged.projectDataEdited);
        QVERIFY(g_documentModified);

        // A second OK without changes writes the same row and signals nothing.
        runEditor(0, [](HNXProjectDataWidget *d) { child<QPushButton>(d, "pushButtonOk")->click(); });
        QCOMPARE(updates.count(), 1);
        QCOMPARE(hnx("address1, address3"), QStringLiteral("40|2"));
    }

    // A row the diary refuses keeps the window open with its edits and says so; once the diary
    // takes them, OK stores them and closes.
    void refusedSubmitKeepsTheWindowOpen_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("project row") << "hnx";
        QTest::newRow("address list") << "company";
    }
    void refusedSubmitKeepsTheWindowOpen()
    {
        QFETCH(QString, table);
        // The triggers make SQLite itself refuse the write, with "gesperrt" as the error text that
        // must later appear in the message. Updates and inserts are both blocked because the
        // project row is updated while the new person is inserted.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 BEGIN SELECT "
                                             "RAISE(ABORT, 'gesperrt'); END")
                                  .arg(table)));
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN SELECT "
                                             "RAISE(ABORT, 'gesperrt'); END")
                                  .arg(table)));
        // Comparable with the COUNT over category 1 further down because the new document has no
        // frozen copies; the document's list would include those as well.
        const int persons = doc.modelCompany1()->rowCount();
        ScriptedPrompt prompt;
        bool stillOpen = false;
        runEditor(0, [&](HNXProjectDataWidget *d) {
            // Changes both tables in each data row, so whichever one is locked has something to
            // write and to refuse.
            child<QLineEdit>(d, "lineEditProjectname")->setText("Neuer Name");
            child<HNXCompanyTableView>(d, "tableViewCompanies1")->slotButtonAddClicked();
            // First OK, with the triggers in place: it must report the refusal and leave the
            // window visible. The state goes into stillOpen at once, because the second OK closes
            // the window.
            child<QPushButton>(d, "pushButtonOk")->click();
            stillOpen = d->isVisible();
            QVERIFY(!prompt.messages().isEmpty());
            QVERIFY(doctest::exec("DROP TRIGGER refuse_update"));
            QVERIFY(doctest::exec("DROP TRIGGER refuse_insert"));
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        QVERIFY(stillOpen);
        // One message for two clicks on OK, so the second submit went through silently.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        // The refused table and the database's own words.
        QVERIFY2(prompt.saw(QStringLiteral("Die Änderungen der Tabelle \"%1\" konnten nicht geschrieben werden.").arg(table)),
                 qPrintable(prompt.texts().join(u'|')));
        QVERIFY(prompt.saw(QStringLiteral("Meldung der Datenbank: gesperrt")));
        QVERIFY(!widget->isVisible());
        QCOMPARE(hnx("name"), QStringLiteral("Neuer Name"));
        // The person was submitted twice but must exist once; persons + 1 would be exceeded if the
        // retry added the row again.
        QCOMPARE(doctest::query(doc, "SELECT COUNT(*) FROM company WHERE category = 1").toInt(), persons + 1);
    }

    // Texts longer than their fields show from their first letter.
    void longTextsShowTheirBeginning()
    {
        const QList<QPair<const char *, const char *>> texts = {
            {"headline_left", "Neubau Kindertagesstätte Lindenweg"},
            {"footer_center", "Merkfolio Musterprojekt Lindenweg, Bauabschnitt Nord"},
            {"footer_left", "Architekturbüro Brenner + Wolf"},
            {"footer_right", "Lindenweg 12, 79112 Freiburg"}};
        for (const auto &t : texts)
            QVERIFY(doc.modelHnx()->setValueById(1, QLatin1String(t.first), QString::fromUtf8(t.second), Qt::EditRole));
        // The texts were written through the model behind the editor's back; opening the document
        // again loads them into the fields.
        widget->slotDocumentOpened(&doc);
        QStringList shown;
        runEditor(0, [&shown](HNXProjectDataWidget *d) {
            for (const char *name :
                 {"lineEditHeadlineLeft", "lineEditFooterLeft", "lineEditFooterCenter", "lineEditFooterRight"}) {
                auto *edit = child<QLineEdit>(d, name);
                // Shows that the text really is wider than its field. For a text that fits, the
                // cursor test below would say nothing about scrolling.
                const bool longer = edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width();
                const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to
                // its last letters. A cursor within two average characters of the left edge means
                // the field has been moved back to its start.
                const bool fromStart = cursor.left() < edit->fontMetrics().averageCharWidth() * 2;
                shown << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(longer).arg(fromStart);
            }
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
        // The two flags print as 1 or 0 after the name, so "1 1" reads as: too long for the field,
        // and shown from the beginning.
        QCOMPARE(shown, QStringList({"lineEditHeadlineLeft 1 1", "lineEditFooterLeft 1 1", "lineEditFooterCenter 1 1",
                                     "lineEditFooterRight 1 1"}));
    }

    // A participant that is a frozen copy (or gone) is no choice: the next OK writes 0. A person
    // added on the list tab is offered once stored.
    void participantsFollowTheStoredLists()
    {
        // A negative category marks a frozen copy: -1 for a person, -2 for an address of the
        // trades list. The row exists in the table but must not be offered as a participant.
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES (80, -1, 'Kopie', '', 'Alt', '', "
                              "'', '', '', '', '', '', '', 9)"));
        // One reference of each kind: 80 is the frozen copy, 3 a person that can be chosen, and
        // 999 an id with no row.
        QVERIFY(doctest::exec("UPDATE hnx SET address1 = 80, address2 = 3, address3 = 999 WHERE id = 1"));
        // The UPDATE went past the model, so the model is read again first and the editor's fields
        // are then reloaded from it. In the other order the editor would still show the old
        // participants.
        doc.modelHnx()->select();
        widget->actionRevert();
        runEditor(1, [](HNXProjectDataWidget *d) {
            QCOMPARE(child<QComboBox>(d, "combo_address1")->currentIndex(), -1);
            QCOMPARE(companyIdAtRow(d->participantModel(), child<QComboBox>(d, "combo_address2")->currentIndex()), 3);
            child<HNXCompanyTableView>(d, "tableViewCompanies1")->slotButtonAddClicked();
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        // Copy and missing id have no row in the participant model, so their combos stand at -1,
        // and companyIdAtRow turns -1 into 0. The valid 3 survives.
        QCOMPARE(hnx("address1, address2, address3"), QStringLiteral("0|3|0"));
        runEditor(0, [](HNXProjectDataWidget *d) {
            // Three persons from the new document plus the one just added; the frozen copy with id
            // 80 is not counted.
            QCOMPARE(d->participantModel()->rowCount(), 4);
            QCOMPARE(child<QComboBox>(d, "combo_address2")->currentText(), QStringLiteral(" (Architekt)"));
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
    }

    void checkBoxesOnlyMarkTheDiaryNotTheMasterData()
    {
        runEditor(0, [](HNXProjectDataWidget *d) {
            // The box belongs to the project row and so marks the diary as modified, yet none of
            // the masterDataChanged flags may be raised by it.
            child<QCheckBox>(d, "cb_projectnumber")->toggle();
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        QVERIFY(g_documentModified);
        QVERIFY(!doc.masterDataChanged.any());
    }

    // Cancel reverts the lists, reloads every field, restores the formats and the modified flag.
    void cancelRestores()
    {
        const QString before = hnx("name");
        const int persons = doc.modelCompany1()->rowCount();
        // A stored value that differs from the default makes the last checks meaningful: "plz" is
        // index 6, while a fallback to the default would give 0. The static loader brings it into
        // the globals before the editor opens.
        QSettings().setValue("CompanyOutputFormats/format1Field1", "plz");
        HNXProjectDataWidget::loadCompanyOutputFormat();
        runEditor(1, [](HNXProjectDataWidget *d) {
            child<QLineEdit>(d, "lineEditProjectname")->setText("Anders");
            child<HNXCompanyTableView>(d, "tableViewCompanies1")->slotButtonAddClicked();
            child<QComboBox>(d, "cbxFormat1Field1")->setCurrentIndex(9);
            // The choice changes the global at once, before OK. Cancel therefore has to undo it
            // actively by going back to the settings.
            QCOMPARE(companyFormatField1(), 9); // takes effect at once
            child<QPushButton>(d, "pbFormat2Defaults")->click();
            QVERIFY(g_documentModified);
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
        QVERIFY(!g_documentModified);
        QCOMPARE(child<QLineEdit>(widget.get(), "lineEditProjectname")->text(), before);
        // Back to the old row count with nothing pending, so the added person was discarded rather
        // than left waiting for a later submit.
        QCOMPARE(doc.modelCompany1()->rowCount(), persons);
        QVERIFY(!doc.modelCompany1()->hasPendingChanges());
        // The global value and the combo are checked separately, as both have to return from 9 to
        // the stored 6.
        QCOMPARE(companyFormatField1(), 6);
        QCOMPARE(child<QComboBox>(widget.get(), "cbxFormat1Field1")->currentIndex(), 6);
        QCOMPARE(hnx("name"), before);
    }

    // Escape keeps a format chosen for this run without storing it.
    void escapeKeepsTheFormatUnsaved()
    {
        runEditor(2, [](HNXProjectDataWidget *d) {
            child<QComboBox>(d, "cbxFormat1Field2")->setCurrentIndex(3);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(companyFormatField2(), 3);
        // Needs settings without this key at the start; values written by another test, such as
        // startupLoadsTheStoredFormats, must be gone by now.
        QVERIFY(!QSettings().contains("CompanyOutputFormats/format1Field2"));
        // OK stores the formats as column names.
        runEditor(2, [](HNXProjectDataWidget *d) { child<QPushButton>(d, "pushButtonOk")->click(); });
        // The choice made before Escape is still in force and is stored by this OK: index 3
        // becomes "lastname". Index 1, the untouched last field of format 2, becomes "type".
        QCOMPARE(QSettings().value("CompanyOutputFormats/format1Field2").toString(), QStringLiteral("lastname"));
        QCOMPARE(QSettings().value("CompanyOutputFormats/format2Field4").toString(), QStringLiteral("type"));
    }

    // The title-bar close drops unsubmitted list edits but keeps the texts of tab 0 for a later OK.
    void titleBarClose()
    {
        const int persons = doc.modelCompany1()->rowCount();
        runEditor(0, [](HNXProjectDataWidget *d) {
            child<QLineEdit>(d, "lineEditProjectname")->setText("Behalten");
            child<HNXCompanyTableView>(d, "tableViewCompanies1")->slotButtonAddClicked();
            d->close();
        });
        QCOMPARE(doc.modelCompany1()->rowCount(), persons);
        // While the editor is open its lists leave out the frozen copies; closing must widen the
        // filter again so that the document's own list has them back.
        QCOMPARE(doc.modelCompany1()->filter(), QStringLiteral("category = '1' OR category = '-1'"));
        QCOMPARE(child<QLineEdit>(widget.get(), "lineEditProjectname")->text(), QStringLiteral("Behalten"));
        QVERIFY(QSettings().contains("Geometries/ProjectData/Geometry"));
        // Opening the editor again does not reload the fields, so the text typed before the close
        // is still there for OK to store.
        runEditor(0, [](HNXProjectDataWidget *d) { child<QPushButton>(d, "pushButtonOk")->click(); });
        QCOMPARE(hnx("name"), QStringLiteral("Behalten"));
    }

    void listEditsAndFrozenCopies()
    {
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES (50, -1, 'Kopie', '', 'Alt', '', "
                              "'', '', '', '', '', '', '', 9)"));
        // The row was inserted past the model; after this select the document's list holds the
        // copy, and the editor has to hide it when it opens.
        doc.modelCompany1()->select();
        runEditor(1, [this](HNXProjectDataWidget *d) {
            auto *view = child<HNXCompanyTableView>(d, "tableViewCompanies1");
            // Frozen copies are neither shown nor offered while the editor is open.
            QCOMPARE(view->model()->rowCount(), 3);
            QCOMPARE(rowOfCompanyId(d->participantModel(), 50), -1);
            // The roles of the three first persons stay fixed; their names and the roles of
            // other rows can be edited.
            auto *model = doc.modelCompany1();
            const int type = model->fieldIndex("type");
            // Tells whether a cell can be edited by asking the view to open an editor and looking
            // for a new direct child of its viewport. An editor that did open is closed with
            // Escape, so the cell keeps its value and the next call starts from a clean view.
            const auto editorOpensAt = [view](const QModelIndex &index) {
                const auto editors = [view] {
                    return view->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                };
                const QList<QWidget *> before = editors();
                // The cast selects the public edit(index) of QAbstractItemView, even if the
                // derived view declares other functions called edit.
                static_cast<QAbstractItemView *>(view)->edit(index);
                QWidget *editor = nullptr;
                for (QWidget *child : editors())
                    if (!before.contains(child))
                        editor = child;
                // Escape without an editor would close the dialog. The key goes to the editor
                // itself: on a busy machine the window may not be active, so nothing has focus.
                if (editor)
                    QTest::keyClick(editor->focusProxy() ? editor->focusProxy() : editor, Qt::Key_Escape);
                return editor != nullptr;
            };
            // Qt prints this warning when a cell refuses editing. ignoreMessage has to come before
            // the call, and it also fails the test if the warning does not appear.
            QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
            QVERIFY(!editorOpensAt(model->index(0, type)));
            QVERIFY(editorOpensAt(model->index(0, model->fieldIndex("lastname"))));
            view->slotButtonAddClicked();
            // The new person takes row 3, after the three fixed ones at 0 to 2; the edits below
            // address it by that number.
            QCOMPARE(model->rowCount(), 4);
            // The report editor's lock state does not lock the lists.
            MfEvent editable(MfEventType::EntryEditableChanged, {false});
            QCoreApplication::sendEvent(view, &editable);
            // Sets the very column that is locked in row 0, so the fixed role depends on the row
            // and not on the column.
            QVERIFY(model->setData(model->index(3, type), "Prüfstatiker"));
            QVERIFY(model->setData(model->index(3, model->fieldIndex("lastname")), "Kern"));
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        QCOMPARE(doctest::query(doc, "SELECT type, lastname, category FROM company WHERE lastname = 'Kern'"),
                 QStringLiteral("Prüfstatiker|Kern|1"));
        QVERIFY(doc.masterDataChanged.companiesEdited);
        // Three original persons, "Kern" and the frozen copy.
        QCOMPARE(doc.modelCompany1()->rowCount(), 5); // the copy is back in the document's list
    }

    // Deleting an address that reports still name warns first; No keeps it.
    void deleteWarnsAboutReports()
    {
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES (60, 2, 'Maler', '', '', 'Farbe', "
                              "'', '', '', '', '', '', '', 1), (61, 2, 'Elektro', '', '', 'Strom', '', '', '', '', '', "
                              "'', '', 2)"));
        // Takes the first report that exists in the new document, so the attendee row refers to a
        // real entry; the check on the next line makes that precondition explicit.
        const int entry = doctest::query(doc, "SELECT MIN(id) FROM entry").toInt();
        QVERIFY(entry > 0);
        QVERIFY(doctest::exec(QString("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES "
                                      "(1, %1, 60, '', 1)")
                                  .arg(entry)));
        doc.modelCompany2()->select();
        ScriptedPrompt prompt;
        // The same question is answered twice, No for the first attempt and Yes for the second.
        // The third answer belongs to the plain question for an address that no report names.
        prompt.answer("Der gewählte Eintrag wird noch in 1 Bautagesbericht(en)", QMessageBox::No);
        prompt.answer("Der gewählte Eintrag wird noch in 1 Bautagesbericht(en)", QMessageBox::Yes);
        prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
        runEditor(1, [](HNXProjectDataWidget *d) {
            auto *view = child<HNXCompanyTableView>(d, "tableViewCompanies2");
            view->selectRow(0);
            view->slotButtonDeleteClicked(); // No
            QCOMPARE(view->model()->rowCount(), 2);
            view->slotButtonDeleteClicked(); // Yes: gone at the next submit
            // The row deleted above stays in place until the submit, so the second address,
            // "Strom", is still row 1 and not row 0.
            view->selectRow(1);
            view->slotButtonDeleteClicked(); // Yes, not named by any report
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        // Two warnings about "Farbe" and one plain question about "Strom". The first must offer No
        // as its default button, so that a hasty Enter keeps the address.
        QCOMPARE(prompt.messages().size(), 3);
        QVERIFY(prompt.text(0).contains(QStringLiteral("1 Bautagesbericht")));
        QCOMPARE(prompt.messages().at(0).defaultButton, QMessageBox::No);
        QVERIFY(!prompt.text(2).contains(QStringLiteral("Bautagesbericht")));
        QCOMPARE(doctest::query(doc, "SELECT COUNT(*) FROM company WHERE category = 2"), QStringLiteral("0"));
    }

    // "Firmen importieren" stores the editor's edits, runs the chosen import and leaves the
    // editor open on its narrowed lists, which show the new addresses.
    void importFromTheEditor()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("neu.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Neubau GmbH\r\nAltbau KG\r\n");
        f.close();
        // A frozen copy in the trades list. It must stay out of the editor's narrowed list after
        // the import as well, which is why 2 rows are expected there and not 3.
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES (70, -2, 'Kopie', '', '', 'Alt', "
                              "'', '', '', '', '', '', '', 1)"));
        doc.modelCompany2()->select();
        ScriptedPrompt prompt;
        prompt.answerFile("Zu importierende Adressdatei auswählen", path);
        int listRows = -1;
        QString filter;
        runEditor(1, [&](HNXProjectDataWidget *d) {
            // An unsaved edit on another tab. It has to be in the database afterwards although the
            // editor is left with Cancel, because starting the import stores the edits first.
            child<QLineEdit>(d, "lineEditProjectNumber")->setText("vor dem Import");
            // The handlers are nested like the dialogs: each is arranged before the click that
            // leads to its window, since that click does not return while the modal window is
            // open.
            whenModal<HNXImportSelectDialog>([](HNXImportSelectDialog *choice) {
                QCOMPARE(choice->windowTitle(), QStringLiteral("Quelle wählen"));
                whenModal<HNXCompanyImportSelectDialog>([](HNXCompanyImportSelectDialog *assign) {
                    auto *table = assign->findChild<QTableWidget *>("twAssignTable");
                    // Row 0 stands for the first column of the file, and the combo in its column 1
                    // assigns the address field. The file has one value per line, so one
                    // assignment is enough.
                    auto *box = qobject_cast<HNXCompanyImportSelectComboBox *>(table->cellWidget(0, 1));
                    box->setCurrentIndex(4); // Firma
                    assign->settleChoice(box);
                    child<QPushButton>(assign, "pbImport")->click();
                });
                whenModal<HNXCompanyImportDialog>(
                    [](HNXCompanyImportDialog *reading) { child<QPushButton>(reading, "pbNext")->click(); });
                child<QPushButton>(choice, "btnImportExternalData")->click();
            });
            child<QPushButton>(d, "pbImport")->click();
            // Measured while the editor is still open, because closing it widens the filter again
            // and would bring the frozen copy back into the count.
            listRows = child<HNXCompanyTableView>(d, "tableViewCompanies2")->model()->rowCount();
            filter = doc.modelCompany2()->filter();
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
        QCOMPARE(listRows, 2);
        QCOMPARE(filter, QStringLiteral("category = '2'"));
        QVERIFY(doc.masterDataChanged.addressesImported);
        QCOMPARE(hnx("projectnumber"), QStringLiteral("vor dem Import"));
        // Ordering by pos shows that the addresses keep the order of the file; the names also come
        // back without the carriage returns of its line ends.
        QCOMPARE(doctest::query(doc, "SELECT company FROM company WHERE category = 2 ORDER BY pos"),
                 QStringLiteral("Neubau GmbH\nAltbau KG"));
        QVERIFY(prompt.saw(QStringLiteral("2 Adressen wurden der Firmenliste hinzugefügt.")));
    }

    void columnWidthsAreRemembered()
    {
        runEditor(1, [](HNXProjectDataWidget *d) {
            // Two sections that are not neighbours get distinct widths, so a shift by one in
            // storing or restoring would be noticed.
            auto *header = child<HNXCompanyTableView>(d, "tableViewCompanies1")->horizontalHeader();
            header->resizeSection(2, 111);
            header->resizeSection(5, 155);
            child<QPushButton>(d, "pushButtonOk")->click();
        });
        const QStringList stored = QSettings().value("Geometries/ProjectData/Company1ColumnWidths").toStringList();
        // The stored list starts at section 2: entry 0 is section 2 and entry 3 is section 5. The
        // index into the list is therefore the section number minus 2.
        QCOMPARE(stored.size(), 12);
        QCOMPARE(stored.at(0), QStringLiteral("111"));
        QCOMPARE(stored.at(3), QStringLiteral("155"));

        // A second editor has no widths of its own yet, so 111 and 155 can only come from the
        // settings.
        HNXProjectDataWidget again(nullptr);
        again.slotDocumentOpened(&doc);
        again.setCurrentTab(1);
        again.show();
        QTest::qWait(50);
        auto *header = child<HNXCompanyTableView>(&again, "tableViewCompanies1")->horizontalHeader();
        QCOMPARE(header->sectionSize(2), 111);
        QCOMPARE(header->sectionSize(5), 155);
        again.hide();

        // A loaded settings file brings other widths: the next showing applies them.
        QStringList loaded = stored;
        loaded[0] = QStringLiteral("77");
        QSettings().setValue("Geometries/ProjectData/Company1ColumnWidths", loaded);
        // Changed settings alone do not reach an editor that has already been shown; this flag
        // asks for the widths to be read again. Showing the editor applies them and clears the
        // flag, so later showings keep what the user has set.
        g_reloadCompanyColumnWidths = true;
        again.show();
        QTest::qWait(50);
        QVERIFY(!g_reloadCompanyColumnWidths);
        QCOMPARE(header->sectionSize(2), 77);
        again.hide();
    }

    void participantTexts_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, last, company, type
        QTest::addColumn<QString>("text");
        // Names are joined by a space, the company follows after a comma and the type in brackets.
        // Separators depend on the part they belong to, hence the space left in "Eva , Bau AG"
        // without a last name and the leading one in " (Architekt)".
        QTest::newRow("all") << QStringList{"Eva", "Ost", "Ost GmbH", "Bauherr"} << "Eva Ost, Ost GmbH (Bauherr)";
        QTest::newRow("company and type") << QStringList{"", "", "Bau AG", "Maurer"} << "Bau AG (Maurer)";
        QTest::newRow("first name only") << QStringList{"Eva", "", "Bau AG", ""} << "Eva , Bau AG";
        QTest::newRow("type only") << QStringList{"", "", "", "Architekt"} << " (Architekt)";
    }
    void participantTexts()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        QCOMPARE(AllCompanyModel::participantText(fields[0], fields[1], fields[2], fields[3]), text);
        // The two lookups meet at "no participant": ids 0 and -1 have no row and give -1, and row
        // -1 gives id 0. An empty combo is thus stored as 0 and read back as an empty combo.
        QCOMPARE(rowOfCompanyId(widget->participantModel(), 0), -1);
        QCOMPARE(rowOfCompanyId(widget->participantModel(), -1), -1);
        QCOMPARE(companyIdAtRow(widget->participantModel(), -1), 0);
    }

    void formatExamples_data()
    {
        // Three fields make a company format and four a person format. The flags put the last
        // field and the one before it in brackets.
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QString>("example");
        QTest::newRow("company, all empty") << QList<int>{0, 0, 0} << false << true << "";
        // Index 0 is dropped, 4 gives the company and 1 the type in brackets, with two spaces
        // between the parts.
        QTest::newRow("company defaults") << QList<int>{0, 4, 1} << false << true << "Mustermann & Söhne  (Architekt)";
        QTest::newRow("company 4,1,9") << QList<int>{4, 1, 9} << false << true
                                       << "Mustermann & Söhne  Architekt  (Fax 0123-456789)";
        // When both flags are set, the two fields share one pair of brackets and are separated by
        // a comma, instead of getting a pair each.
        QTest::newRow("company shared brackets")
            << QList<int>{0, 4, 1} << true << true << "(Mustermann & Söhne,  Architekt)";
        // The bracket opens at field 2, but field 3 is empty and cannot close it, so it has to be
        // closed right after the company. With nothing to print at all, as in the first row, no
        // brackets appear either.
        QTest::newRow("company bracket closed at end") << QList<int>{0, 4, 0} << true << true << "(Mustermann & Söhne)";
        QTest::newRow("person all empty") << QList<int>{0, 0, 0, 0} << false << false << "";
        QTest::newRow("person defaults") << QList<int>{0, 3, 4, 1} << false << true
                                         << "Mustermann  Mustermann & Söhne  (Architekt)";
        QTest::newRow("person shared brackets")
            << QList<int>{2, 3, 4, 1} << true << true << "Karl  Mustermann  (Mustermann & Söhne,  Architekt)";
    }
    void formatExamples()
    {
        QFETCH(QList<int>, fields);
        QFETCH(bool, middle);
        QFETCH(bool, last);
        QFETCH(QString, example);
        // Both functions get a bare pointer without a length, so the number of fields decides
        // which one is called, and a data row must hold exactly 3 or 4. The temporary vector lives
        // until the whole expression has been evaluated, long enough for the call.
        const QString text = fields.size() == 3
                                 ? HNXProjectDataWidget::companyExampleText(fields.toVector().constData(), middle, last)
                                 : HNXProjectDataWidget::personExampleText(fields.toVector().constData(), middle, last);
        QCOMPARE(text, example);
    }

    void formatTabShowsLiveExamples()
    {
        runEditor(2, [](HNXProjectDataWidget *d) {
            auto *example = child<QLineEdit>(d, "ldtFormat1Example");
            // Sets a known starting point of 0, 4, 1 with the last field in brackets, the same
            // case as "company defaults" in formatExamples_data.
            child<QPushButton>(d, "pbFormat1Defaults")->click();
            QCOMPARE(example->text(), QStringLiteral("Mustermann & Söhne  (Architekt)"));
            // Ticking the second field's box merges the two brackets into one pair, and both the
            // example and the global value follow without OK.
            child<QCheckBox>(d, "chbxFormat1Field2InBrackets")->setChecked(true);
            QCOMPARE(example->text(), QStringLiteral("(Mustermann & Söhne,  Architekt)"));
            QCOMPARE(companyFormatField2InBrackets(), true);
            // Twelve entries: the empty choice at index 0 and eleven columns, with the type at 1.
            // The order matters, as the combo index is itself the format value.
            QCOMPARE(child<QComboBox>(d, "cbxFormat2Field1")->count(), 12);
            QCOMPARE(child<QComboBox>(d, "cbxFormat2Field1")->itemText(1), QStringLiteral("Typ/Gewerk"));
            child<QPushButton>(d, "pushButtonCancel")->click();
        });
        // Nothing stored: Cancel went back to the defaults of the settings.
        QCOMPARE(companyFormatField2InBrackets(), false);
        // setUp had left false here and 3 in field 2, so true and 4 show that Cancel loaded the
        // defaults of the settings and did not merely restore the earlier globals.
        QCOMPARE(companyFormatField3InBrackets(), true);
        QCOMPARE(companyFormatField2(), 4);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below, after the class is complete; without it the meta-object code would be
// missing at link time.
HNX_TEST_MAIN(TestProjectData)
#include "tst_projectdata.moc"
