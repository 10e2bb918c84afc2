/*
 * Drives the main window through Qt Test the way a user meets it: menus, tool bar, docks, dialogs
 * and the window's place on the screen. Most tests build a fresh window with makeWindow() or
 * showWindow(), look its parts up by object name, trigger them and compare the visible result and
 * the stored settings. HNXSettingKeys carries state between runs, so a test that needs a stored
 * value writes it before building the window. The area the window must keep to is static state of
 * HNXMainWindow, which ScreenArea sets and takes back. Slots ending in _data supply the rows for
 * the slot of the same name.
 */
#include "hnxallentrytablemodel.h"
#include "hnxbackupconfigdialog.h"
#include "hnxdocument.h"
#include "hnxfotoconfigdialog.h"
#include "hnximagemanagerwidget.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxstartup.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"

#include <QAbstractButton>
#include <QDir>
#include <QDockWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

namespace
{
// The visible entries of a menu or tool bar, "-" for a separator, sub-menus by their title.
QStringList visibleEntries(const QList<QAction *> &actions)
{
    // Separators are judged by their own visibility only, so one stays in the list when the
    // entries after it are hidden. "Neu", separator, hidden import gives "Neu", "-", which is why
    // some expected lists end in "-".
    QStringList out;
    for (QAction *a : actions) {
        // QAction::isVisible() is the action's own flag and does not depend on the menu being open
        // or the window being shown.
        if (!a->isVisible())
            continue;
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return out;
}

// The area the window keeps to while it lives; then the screen's again.
struct ScreenArea {
    // The area is static in HNXMainWindow and outlives a single window, so it is bound to a scope
    // here: a failing QVERIFY returns from the test at once, and the destructor still clears it
    // for the next test. The copy lets tests compare against the area they set.
    const QRect area;
    explicit ScreenArea(const QRect &area) : area(area) { HNXMainWindow::setScreenArea(area); }
    ~ScreenArea() { HNXMainWindow::setScreenArea(QRect()); }
};

// Searches all descendants and returns null when no action has that object name. Callers use the
// result unchecked, so the name has to exist in the window.
QAction *action(QWidget *w, const char *name)
{
    return w->findChild<QAction *>(QLatin1String(name));
}
// Finds sub-menus at any depth too, since findChild() is recursive; null when there is no such
// name.
QMenu *menu(QWidget *w, const char *name)
{
    return w->findChild<QMenu *>(QLatin1String(name));
}

// Answers the next modal dialog by clicking its button with the given object name.
void clickInNextDialog(const QString &button, int *shownValue = nullptr)
{
    // Call this before the action that opens the dialog. That action blocks in the dialog's own
    // event loop, where the zero timer then fires; the click closes the dialog and lets the
    // trigger return. shownValue is captured as a pointer, so its target must still exist at that
    // moment.
    QTimer::singleShot(0, [button, shownValue] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        // Read before the click, so the caller gets the value the dialog opened with and not one
        // changed by the button.
        if (shownValue)
            *shownValue = dialog->findChild<QSpinBox *>("spinBox")->value();
        dialog->findChild<QPushButton *>(button)->click();
    });
}
} // namespace

// Qt Test calls the private slots as tests in the order they are declared. The base class supplies
// makeWindow(), which hands an owned window to the test, and showWindow(), which works on the
// member w; a local w in a test hides that member.
class TestMainWindow : public HNXWindowTestCase
{
    Q_OBJECT

private slots:

    void menuBarOrderAndTitle()
    {
        auto w = makeWindow();
        QCOMPARE(visibleEntries(w->menuBar()->actions()),
                 QStringList({"Datei", "Drucken", "Synchronisation", "Stammdaten", "Baubericht", "Einstellungen",
                              "Ansicht", "Hilfe"}));
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Merkfolio")); // an untitled diary is open
        // At least 800 wide, and never narrower than the report form needs.
        QVERIFY(w->minimumSizeHint().width() >= 800);
        // The comparison is strict because the docks and margins beside the editor add to what the
        // central widget alone needs.
        QVERIFY(w->minimumSizeHint().width() > w->centralWidget()->minimumSizeHint().width());
    }

    void menus_data()
    {
        // "menu" is the object name of the menu, "entries" its visible texts from top to bottom.
        // The comparison is exact, so order, separators and blanks all count, and a new or moved
        // menu entry has to be entered here as well.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Datei") << "menuFile"
                               << QStringList{"Neu",
                                              "Öffnen",
                                              "Vorherige Dateien...",
                                              "Musterprojekt öffnen",
                                              // "Synchronisierte Dateien..." shows once a diary is registered
                                              "-",
                                              "Speichern",
                                              "Speichern unter",
                                              "-",
                                              "Datenbank bereinigen",
                                              "-",
                                              "Bilder exportieren",
                                              "-",
                                              "Diktate verwalten",
                                              "-",
                                              "Beenden"};
        QTest::newRow("Hilfe") << "menuHelp"
                               << QStringList{
                                      "Tips und Tricks",    "Starthilfe", "-", "Hilfe", "-", "Auf Updates prüfen", "-",
                                      "Info über Merkfolio"};
        // The blank at the end of the expected text belongs to the label and must stay, as the
        // texts are compared exactly.
        QTest::newRow("Manuell: import and master data hidden")
            << "menuManuelle_Synchronisation" << QStringList{"Export des Merkfolios "};
        QTest::newRow("Export des Merkfolios") << "menuExportReport" << QStringList{"Email", "SD-Karte", "USB"};
        // The last "-" is the separator in front of the hidden import entry; hiding the entry does
        // not hide it.
        QTest::newRow("Baubericht: import hidden")
            << "menuEntry" << QStringList{"Neu",    "Kopieren",      "Löschen", "Nachtragen",           "-",
                                          "Suchen", "Nummer ändern", "-",       "Per E-Mail versenden", "-"};
        QTest::newRow("Ansicht: save/revert buttons hidden") << "menuView"
                                                             << QStringList{"Symbolleiste",
                                                                            "Statusleiste",
                                                                            "Bautagesberichte",
                                                                            "Bauberichts-Kalender",
                                                                            "-",
                                                                            "Fotoalbum öffnen",
                                                                            "Fotoalbum hochladen",
                                                                            "-"};
        QTest::newRow("Einstellungen: own reports hidden") << "menuSettings"
                                                           << QStringList{"Firmendaten Ausgabeformat",
                                                                          "Bildgröße Fotos einstellen",
                                                                          "Bildgröße Skizzen einstellen",
                                                                          "Sprache wählen",
                                                                          "Druckeinstellungen",
                                                                          "Schriftarten ändern",
                                                                          "Texte ändern - Druck",
                                                                          "Texte ändern - Eingabe",
                                                                          "Datensicherung Backups",
                                                                          "Stammdaten Export",
                                                                          "-",
                                                                          "Rechtschreibprüfung ein",
                                                                          "-",
                                                                          "Einstellungen sichern/laden",
                                                                          "-"};
        QTest::newRow("Stammdaten") << "menuMasterData"
                                    << QStringList{"Projektdaten bearbeiten", "Firmenliste bearbeiten",
                                                   "Firmen Im-/Export", "Logo hinzufügen / bearbeiten",
                                                   "Stammdaten in neue Datei kopieren"};
        QTest::newRow("Automatisch") << "menuDropboxSynchronisation"
                                     << QStringList{"Für geöffnetes Merkfolio Dropbox-Synchronisation einschalten",
                                                    "Für geöffnetes Merkfolio Dropbox-Synchronisation ausschalten",
                                                    "Erst-Import eines Merkfolios von anderem Gerät per Dropbox",
                                                    "Liste der Dateien mit eingeschalteter Synchronisation anzeigen",
                                                    "-",
                                                    "Wie synchronisiere ich Merkfolios mit einem Mobilgerät?",
                                                    "Wie synchronisiere ich Merkfolios mit einem Notebook?"};
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        auto w = makeWindow();
        // The fetched variable has the same name as the menu() helper and hides it here, so the
        // lookup is written out.
        QMenu *m = w->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(visibleEntries(m->actions()), entries);
    }

    void toolBar()
    {
        auto w = makeWindow();
        auto *bar = w->findChild<QToolBar *>("mainToolBar");
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Symbolleiste"));
        // Object names are collected instead of texts, so the expected order does not depend on
        // labels. Joined with blanks, the whole bar becomes one string and a mismatch shows both
        // versions in full.
        QStringList names;
        for (QAction *a : bar->actions())
            if (a->isVisible())
                names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        // the hidden import button leaves its separator in place
        QCOMPARE(names.join(' '),
                 QStringLiteral("actionFileNew actionFileOpen actionFileSave | actionSettingsProjectLogo "
                                "actionSettingsCompanyList actionSettingsProjectData | actionFilePreviewEntry "
                                "actionFilePrintEntries actionFilePrintCurEntry actionFilePrintEmptyEntry "
                                "actionFilePDFCurEntry actionToolbarPrintCompanyList | actionEntrySendAsEmail | "
                                "actionViewPhotoAlbum actionUploadPhotoAlbum actionImagesExport | actionEntryNew "
                                "actionEntryCopy actionEntryDelete actionEntryInsert | actionSettingsSearch | "
                                "actionStartSpellCheckerDialog actionHelpShowHelp"));
    }

    // Every command but the few without a picture shows its icon from the resources; none has a
    // keyboard shortcut.
    void iconsLoadAndNoShortcuts()
    {
        auto w = makeWindow();
        // These six are excused from the icon check only; the shortcut check in the loop comes
        // before the exception and covers them too.
        const QStringList withoutIcon{
            "actionFileRecentPlaceholder", "actionViewSaveRevertButtons",   "actionCompleter",
            "actionImportSettings",        "actionSynchronisierte_Dateien", "actionSyncFilePlaceholder"};
        // The pattern is matched against object names, which leaves out separators and other
        // actions without a name of this form.
        const QList<QAction *> actions = w->findChildren<QAction *>(QRegularExpression("^action"));
        // The fixed count keeps the loop honest: with no match it would pass without testing
        // anything. Adding or removing an action named this way means changing this number.
        QCOMPARE(actions.size(), 99);
        for (QAction *a : actions) {
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            if (withoutIcon.contains(a->objectName()))
                continue;
            // A pixmap is rendered instead of asking the icon whether it is null, because an icon
            // made from a missing file can be non-null and still draw nothing.
            QVERIFY2(!a->icon().pixmap(32).isNull(), qPrintable(a->objectName()));
        }
        for (const char *m : {"menuFileRecent", "menuSyncFiles", "menuDropboxSynchronisation",
                              "menuManuelle_Synchronisation", "menuExportReport", "menuFirmenliste_Im_Export"})
            QVERIFY2(!menu(w.get(), m)->icon().pixmap(16).isNull(), m);
        QVERIFY(!w->windowIcon().pixmap(32).isNull());
        QVERIFY(!QPixmap(":/HNXMainWindow/Resources/splash.jpg").isNull());
    }

    void commandsThatWorkAreEnabled()
    {
        auto w = makeWindow();
        // A failed check ends the test at once, so the action's name is passed along as the
        // message to tell which command it was.
        for (const char *name :
             {"actionFileNew", "actionFileExit", "actionViewToolbar", "actionViewStatusbar", "actionViewEntryList",
              "actionEntrySearchByDate", "actionNumberOfBackups", "actionFotos_verkleinern", "actionHelpShowHelp",
              "actionUpdateTest", "actionHelpInfoDialog", "actionHelpHints", "actionShowWelcomePage",
              "actionExportImportSettings", "actionSettingsLanguage", "actionMangelListe", "actionObstructionList",
              "actionDelayList", "actionDirectiveList", "actionAuxiliaryServiceList", "actionMaterialList",
              "actionMeasureList", "actionDeliveryList", "actionTimeRecording", "actionEquipment",
              "actionProjektdatenblatt", "actionEigene_Berichte", "actionViewPhotoAlbum", "actionUploadPhotoAlbum",
              "actionEntrySendAsEmail", "actionExportDatabaseByEmail", "actionExportDatabaseBySdCard",
              "actionExportDatabaseByUSB", "actionExportMasterData", "actionFileSizeWarning", "actionStartDropboxSync",
              "actionSyncNewDropboxFile", "actionShowDropboxSyncFiles", "actionDropboxSyncShortHelpMobile",
              "actionDropboxSyncShortHelpNotebook", "actionImagesExport", "actionImportExternalCompanies",
              "actionEntryImportTextCompany", "actionSettingsProjectData", "actionSettingsCompanyList",
              "actionFormatCompany", "actionStartSpellChecking", "actionStartSpellCheckerDialog"})
            QVERIFY2(action(w.get(), name)->isEnabled(), name);
        // The report designer is not part of the program: its command can neither be seen nor chosen.
        for (const char *name : {"actionBerichte_bearbeiten"}) {
            // Both states are checked, since a disabled command could still be seen in a menu and
            // a hidden one could still be reachable from code.
            QVERIFY2(!action(w.get(), name)->isEnabled(), name);
            QVERIFY2(!action(w.get(), name)->isVisible(), name);
        }
    }

    void sketchCommandsAreOffered()
    {
        auto w = makeWindow();
        QVERIFY(action(w.get(), "actionSettingsSketchSize")->isEnabled());
        int editButtons = 0;
        // allWidgets() spans the whole application and not just w, so a second main window alive
        // at this point would raise the count.
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() == "pushButtonStartPhotoEditor" ||
                widget->objectName() == "pushButtonSketchSize") {
                // The window is never shown in this test, so isVisible() would be false for every
                // button; isHidden() tells whether the button itself was hidden explicitly.
                QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
                ++editButtons;
            }
        }
        // Two button names times five, the number of photo panels that photoPanelsPerCategory()
        // counts, makes 10. The count also fails the test if a button is renamed and the loop
        // finds nothing.
        QCOMPARE(editButtons, 2 * 5);
    }

    void finnishHasNoSpellChecking()
    {
        // Stored before the window is built. For the second language a second window is made, so
        // the test relies on the setting being read at construction and not on a running window
        // following a change.
        HNXSettingKeys::language.setValue(36);
        auto w = makeWindow();
        QVERIFY(!action(w.get(), "actionStartSpellChecking")->isVisible());
        QVERIFY(!action(w.get(), "actionStartSpellCheckerDialog")->isVisible());
        HNXSettingKeys::language.setValue(42);
        auto german = makeWindow();
        QVERIFY(action(german.get(), "actionStartSpellChecking")->isVisible());
    }

    void photoPanelsPerCategory()
    {
        auto w = makeWindow();
        const QList<HNXImageManagerWidget *> panels = w->findChildren<HNXImageManagerWidget *>();
        // Checked before the titles, so a missing or extra panel is reported as a count and not as
        // a difference between two lists.
        QCOMPARE(panels.size(), 5);
        QStringList titles;
        for (HNXImageManagerWidget *p : panels) {
            // Category and title are joined, for example "2 Bilder Mängel", so one comparison
            // proves that each title sits on the right category. findChildren() gives no sorting
            // of its own; the expected list holds only while the panels come in category order.
            titles << QString::number(p->category()) + " " + p->windowTitle();
            QVERIFY(p->isHidden());
        }
        QCOMPARE(titles, QStringList({"1 Bilder Leistungsstand", "2 Bilder Mängel", "3 Bilder Behinderungen",
                                      "4 Bilder Wichtige Baumaßnahmen", "5 Bilder Baustoffe"}));
        // the defect panel's report is what the report tables ask the main window for
        QCOMPARE(w->imageManagerDfcy->category(), 2);
        // Takes the id of the first entry in the untitled diary. toInt() gives 0 for an empty
        // value, so the next check fails if the diary has no row to work with.
        const int entryId = w->currentDocumentObject()->modelEntryAll()->value(0, "id", Qt::EditRole).toInt();
        QVERIFY(entryId > 0);
        w->imageManagerDfcy->setEntry(2, entryId);
        // Asked through g_mainWindow, not through w: the id set on the panel has to come back by
        // way of the global access to the main window.
        QCOMPARE(g_mainWindow->defectPanelEntryId(), entryId);
    }

    void docksStartAsStored()
    {
        // Written before makeWindow() so that the window starts with it. Only the list is turned
        // off; the calendar keeps its default and serves as the counterpart.
        HNXSettingKeys::showDockWidgetEntryList.setValue(false);
        auto w = makeWindow();
        w->show();
        auto *list = w->findChild<QDockWidget *>("dockEntryList");
        auto *calendar = w->findChild<QDockWidget *>("dockEntryDate");
        QCOMPARE(list->windowTitle(), QStringLiteral("Bautagesberichte"));
        QVERIFY(list->isHidden());
        QVERIFY(calendar->isVisible());
        // Exact equality means closable and nothing else: the user can neither drag the list to
        // another place nor float it.
        QCOMPARE(list->features(), QDockWidget::DockWidgetClosable);
        QCOMPARE(w->dockWidgetArea(calendar), Qt::RightDockWidgetArea);
        for (const char *name : {"dockPrintPreview", "dockSearch"}) {
            auto *dock = w->findChild<QDockWidget *>(name);
            // Print view and search start detached from the window and closed; the tests on small
            // screens build on this starting state.
            QVERIFY(dock->isFloating());
            QVERIFY(dock->isHidden());
        }
        // The command toggles, so starting from the stored false it must both show the list and
        // write true. The calendar below goes the other way, from shown to hidden and false.
        action(w.get(), "actionViewEntryList")->trigger();
        QVERIFY(list->isVisible());
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryList.toBool(), true);
        action(w.get(), "actionEntrySearchByDate")->trigger();
        QVERIFY(calendar->isHidden());
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryDate.toBool(), false);
    }

    void closingDocksShowsTheHintOnce()
    {
        // Created before the window so that it is in place for every message the window raises and
        // outlives the window, which is destroyed first.
        ScriptedPrompt prompt;
        auto w = makeWindow();
        w->show();
        auto *list = w->findChild<QDockWidget *>("dockEntryList");
        auto *calendar = w->findChild<QDockWidget *>("dockEntryDate");
        // qt_dockwidget_closebutton is the object name Qt gives to the close button in a dock's
        // title bar. Clicking it takes the same route as the user's mouse, unlike a call to
        // hide().
        list->findChild<QAbstractButton *>("qt_dockwidget_closebutton")->click();
        calendar->findChild<QAbstractButton *>("qt_dockwidget_closebutton")->click();
        QVERIFY(list->isHidden());
        QVERIFY(calendar->isHidden());
        // Two docks were closed but only one message may appear. Its title, checked next, names
        // the report list because that dock was closed first.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Bautagesberichte wieder einschalten"));
        // The message must belong to the main window, so that it is placed over it.
        QCOMPARE(prompt.messages().first().parent, w.get());
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryList.toBool(), false);
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryDate.toBool(), false);

        // the context menu's entries show and hide the docks and remember it, without a second hint
        calendar->toggleViewAction()->trigger();
        QVERIFY(calendar->isVisible());
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryDate.toBool(), true);
        calendar->toggleViewAction()->trigger();
        // The setting has to follow each toggle, true after showing and false after hiding, or the
        // next start would bring back the wrong docks.
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryDate.toBool(), false);
        QCOMPARE(prompt.messages().size(), 1);
    }

    void hidingByTheContextMenuFirstShowsTheHint()
    {
        ScriptedPrompt prompt;
        auto w = makeWindow();
        w->show();
        auto *calendar = w->findChild<QDockWidget *>("dockEntryDate");
        // Here no close button was used before, so this is the first hiding and must raise the
        // hint. Its text names the calendar, while the test above gets the hint for the list.
        calendar->toggleViewAction()->trigger();
        QVERIFY(calendar->isHidden());
        QVERIFY(prompt.sawTexts(QStringList{"Sie können den Bauberichts-Kalender über einen rechten Mausklick auf "
                                             "die Symbolleiste oder die Menüleiste wieder einschalten."}));
        QCOMPARE(HNXSettingKeys::showDockWidgetEntryDate.toBool(), false);
    }

    // On a screen a little wider than the window needs (as 1280 px is for the German window),
    // showing, docking, floating and closing the print view never makes the window larger than
    // the screen's area, nor does a position remembered off it; where a dock fits beside the
    // editor it stays docked.
    void windowStaysOnTheScreen()
    {
        // showWindow() fills the base class's w, which the lambdas below capture by reference.
        QVERIFY(showWindow());
        // Lets pending layout events run first; the minimum size measured next decides the whole
        // area, so it must be the settled one.
        QCoreApplication::processEvents();
        const QSize needed = w->minimumSizeHint();
        const QRect area(0, 0, needed.width() + 73, needed.height() + 200);
        const ScreenArea screen(area);
        // The area is 73 pixels wider than the window needs: a need of 1207 gives 1280. That is
        // too little for the print view beside the editor, which the tab check below depends on.
        w->setGeometry(area);
        auto *dock = w->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"));
        QVERIFY(dock);
        QStringList outside;
        // Each step is carried out, given time to settle and then measured. A window found outside
        // is noted and not failed at once, so the later steps still run and one message lists
        // every step that went wrong.
        auto step = [&](const QString &what, const std::function<void()> &action) {
            action();
            QTest::qWait(20);
            // The frame is compared, not the bare geometry, so title bar and borders have to lie
            // within the area too.
            if (!area.contains(w->frameGeometry()))
                outside << QStringLiteral("%1: %2,%3 %4x%5")
                               .arg(what)
                               .arg(w->frameGeometry().x())
                               .arg(w->frameGeometry().y())
                               .arg(w->frameGeometry().width())
                               .arg(w->frameGeometry().height());
        };
        step(QStringLiteral("shown"), [&] { dock->show(); });
        step(QStringLiteral("docked"), [&] { dock->setFloating(false); });
        // No room beside the editor: it joins the report list's tabs.
        QVERIFY(!dock->isFloating());
        QVERIFY(w->tabifiedDockWidgets(w->findChild<QDockWidget *>(QStringLiteral("dockEntryList"))).contains(dock));
        // Names the right-hand area explicitly, so the earlier place among the tabs does not
        // decide the outcome. Only the window's bounds are checked for this step, not where the
        // dock ends up.
        step(QStringLiteral("docked on the right"), [&] {
            w->addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(false);
        });
        step(QStringLiteral("floated"), [&] { dock->setFloating(true); });
        step(QStringLiteral("closed"), [&] { dock->close(); });
        step(QStringLiteral("shown again"), [&] { dock->show(); });
        // Leaves only a corner on the screen: in an area 1280 wide right() is 1279, the window
        // moves to x 1179 and 101 columns remain. keepOnScreen() has to bring it back before
        // step() measures.
        step(QStringLiteral("remembered off the screen"), [&] {
            w->move(area.right() - 100, area.bottom() - 50);
            w->keepOnScreen();
        });
        // Checked once after all the steps; the text gives step, position and size of each window
        // that lay outside.
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
        QVERIFY(w->isVisible());

        // With room for it the dock stays where the user put it.
        const QRect wide(0, 0, needed.width() + 1000, needed.height() + 1000);
        // Replaces the narrow area while screen is still alive. Its destructor clears the area
        // whatever was set last, so nothing needs to be put back by hand.
        HNXMainWindow::setScreenArea(wide);
        w->setGeometry(wide);
        dock->show();
        dock->setFloating(false);
        QTest::qWait(20);
        QVERIFY(!dock->isFloating());
        QVERIFY(wide.contains(w->frameGeometry()));
    }

    // On a small screen (1280 x 800, also maximised) the floating search panel and print view open
    // over the editor, not over the menus, and docked they stay docked: without room beside the
    // editor they share the report list's place; the window keeps its size and place, on the
    // screen, with its menus in view. Undocked again by a double-click on the title they come
    // back off the menus.
    void dockingAPanelOnASmallScreen_data()
    {
        // "panel" is the object name of the dock. Each dock gets two rows, normal and maximised,
        // so the test runs four times.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("maximised");
        for (const char *panel : {"dockSearch", "dockPrintPreview"}) {
            QTest::addRow("%s", panel) << panel << false;
            QTest::addRow("%s maximised", panel) << panel << true;
        }
    }
    void dockingAPanelOnASmallScreen()
    {
        QFETCH(QString, panel);
        QFETCH(bool, maximised);
        // Minimum sizes depend on the font, so a fixed one keeps the 1280 x 800 layout from
        // varying with the desktop. The member is initialised before the constructor body runs and
        // therefore holds the old font, which the destructor puts back. It must be set before the
        // window is built.
        struct DesktopFont {
            const QFont before = QApplication::font();
            DesktopFont() { QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9)); }
            ~DesktopFont() { QApplication::setFont(before); }
        } desktopFont;
        // Maximised, the window takes the whole screen of the platform the test runs on.
        const ScreenArea screen(maximised ? QGuiApplication::primaryScreen()->availableGeometry()
                                          : QRect(0, 0, 1280, 800));
        // Only the maximised rows need a real screen of that size; the others manage with the area
        // set above. In the separate run onXvfbScreen() is true, so the row passes this branch and
        // does the actual test there.
        if (maximised && !hnxtest::onXvfbScreen(QSize(1280, 800))) {
            // The offscreen platform's one screen is 800 x 600: the row runs again in a program
            // of its own on a 1280 x 800 screen of Xvfb.
            hnxtest::runRowOnXvfb(QSize(1280, 800));
            return;
        }
        QVERIFY(showWindow());
        if (maximised) {
            w->showMaximized();
        } else {
            // Covers x 20 to 1269 and y 40 to 759, which leaves 10 pixels on the right and 40 at
            // the bottom for the borders within 1280 x 800.
            w->setGeometry(QRect(20, 40, 1250, 720));
        }
        QTest::qWait(20);
        // Makes sure the platform really did maximise the window, or really left it normal, before
        // anything is concluded from its place.
        QCOMPARE(w->isMaximized(), maximised);
        // Taken after the window has settled. Docking and undocking below are compared with it for
        // exact equality, so even a shift by one pixel counts.
        const QRect place = w->geometry();
        // A maximised window's borders may lie beyond the screen's edge.
        const auto windowOnScreen = [&] {
            return screen.area.contains(maximised ? w->geometry() : w->frameGeometry());
        };
        QVERIFY(windowOnScreen());
        // Holds the panel of the current row, which is the print view in half of them.
        auto *search = w->findChild<QDockWidget *>(panel);
        auto *list = w->findChild<QDockWidget *>(QStringLiteral("dockEntryList"));
        QMenuBar *menus = w->menuBar();
        // The menu bar's geometry is relative to the window, while a floating panel's frame is in
        // screen coordinates, so the bar is mapped to the screen first. As a lambda it is worked
        // out anew at each check.
        const auto menusRect = [&] { return QRect(menus->mapToGlobal(QPoint(0, 0)), menus->size()); };
        const auto offTheMenus = [&] {
            return !search->frameGeometry().intersects(menusRect()) && screen.area.contains(search->frameGeometry());
        };
        // Returns bytes because QVERIFY2 takes a C string. The temporary lives until the check's
        // full expression ends, long enough for constData().
        const auto where = [&] {
            return QStringLiteral("panel at %1,%2, window %3 wide")
                .arg(search->frameGeometry().x())
                .arg(search->frameGeometry().y())
                .arg(w->frameGeometry().width())
                .toUtf8();
        };
        // The search panel opens by its menu command, which takes part in what is tested; the
        // print view is simply shown.
        if (panel == QLatin1String("dockSearch"))
            w->findChild<QAction *>(QStringLiteral("actionSettingsSearch"))->trigger();
        else
            search->show();
        QTest::qWait(20);
        QVERIFY(search->isVisible() && search->isFloating());
        // Two conditions in one: no overlap with the menus, and the whole frame on the screen, so
        // the panel cannot pass by lying beyond the edge.
        QVERIFY2(offTheMenus(), where().constData());

        search->setFloating(false);
        QTest::qWait(20);
        QCOMPARE(w->geometry(), place);
        QVERIFY2(windowOnScreen(), where().constData());
        // isVisible() is also true for a dock lying behind another tab, so this proves that
        // neither was closed, not which of them is in front.
        QVERIFY(search->isVisible() && list->isVisible() && !list->isFloating());
        QVERIFY2(!search->isFloating(), where().constData());
        QVERIFY(w->tabifiedDockWidgets(list).contains(search));
        QVERIFY(menus->isVisible());
        // Once docked, the panel's geometry is relative to the main window, so its rectangle is
        // built in screen coordinates here where offTheMenus() could use the frame directly.
        QVERIFY(!QRect(search->mapToGlobal(QPoint(0, 0)), search->size()).intersects(menusRect()));

        // The title bar of the docked panel, double-clicked as a user does.
        const int titleHeight = search->widget()->mapTo(search, QPoint(0, 0)).y();
        // The content starts right below the title bar, so its top edge inside the dock is the
        // title's height. With 24 pixels the double-click lands at y 12, in the middle; with
        // almost no height it could miss the title.
        QVERIFY(titleHeight > 4);
        QTest::mouseDClick(search, Qt::LeftButton, Qt::NoModifier, QPoint(search->width() / 2, titleHeight / 2));
        QTest::qWait(20);
        QVERIFY(search->isFloating() && search->isVisible());
        QVERIFY2(offTheMenus(), where().constData());
        // Undocking must not move or resize the main window either; this is the same rectangle as
        // before the panel was docked.
        QCOMPARE(w->geometry(), place);
    }

    // On a 1024 x 768 screen the window fits whole, maximised or not, at the first start and at a
    // restart after a window remembered from a larger screen: the report editor scrolls where the
    // report list and the calendar leave it less than its width; the window's least size, its
    // place (the title bar too), the place it is restored to from maximised and the report list
    // and calendar lie on the screen.
    void windowFitsASmallScreen_data()
    {
        QTest::addColumn<QRect>("remembered"); // a null rectangle: the first start
        QTest::addColumn<bool>("maximised");
        QTest::newRow("first start") << QRect() << false;
        QTest::newRow("first start, maximised") << QRect() << true;
        // Reaches from x 60 to 1559 and from y -30 to 969: too wide and too high for 1024 x 768,
        // with its top edge above the screen.
        QTest::newRow("after a larger screen") << QRect(60, -30, 1500, 1000) << false;
        QTest::newRow("after a larger screen, maximised") << QRect(60, -30, 1500, 1000) << true;
    }
    void windowFitsASmallScreen()
    {
        QFETCH(QRect, remembered);
        QFETCH(bool, maximised);
        const QScreen *screen = QGuiApplication::primaryScreen();
        // All rows need the real screen here, since no ScreenArea is set and the window has to
        // find the limits by itself. Otherwise the row is handed to a separate run and this one
        // ends.
        if (!hnxtest::onXvfbScreen(QSize(1024, 768))) {
            hnxtest::runRowOnXvfb(QSize(1024, 768));
            return;
        }
        const QRect area = screen->availableGeometry();
        // Geometry and dock state are both removed, so the first-start rows find nothing stored
        // and the other rows find only what the simulated last run writes.
        HNXSettingKeys::mainWindowGeometry.remove();
        HNXSettingKeys::mainWindowState.remove();
        if (remembered.isValid()) {
            // The last run, closed as the user closes it.
            auto last = makeWindow();
            // The minimum holds the window at 1500 x 1000 although the screen is smaller;
            // otherwise the geometry remembered on closing could already be a fitting one and the
            // restart would prove nothing.
            last->setMinimumSize(remembered.size());
            last->setGeometry(remembered);
            // Without a window manager an X11 window does not stay maximised once shown.
            if (maximised)
                last->setWindowState(Qt::WindowMaximized);
            else
                last->show();
            QTest::qWait(50);
            QCOMPARE(last->isMaximized(), maximised);
            // Closing is what stores geometry and dock state for the next start. close() returns
            // false if the window refuses, and then there would be nothing to restore.
            QVERIFY(last->close());
        }
        auto window = makeWindow();
        // Shown by the program's own startup routine, not by show(), so that restoring and fitting
        // to the screen are part of the test.
        HNXStartup::showMainWindow(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Only the first start is maximised by hand. After a remembered run the maximised state
        // must come back from the stored geometry alone, so it is not helped along here.
        if (maximised && !remembered.isValid())
            window->showMaximized();
        QTest::qWait(50);
        const auto rect = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // Qt knows two lower limits, the layout's hint and an explicit minimum. The larger of each
        // dimension counts: 900 x 600 and 800 x 650 together make 900 x 650.
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        QVERIFY2(least.width() <= area.width() && least.height() <= area.height(),
                 qPrintable(QStringLiteral("at least %1x%2").arg(least.width()).arg(least.height())));
        QCOMPARE(window->isMaximized(), maximised);
        QVERIFY2(area.contains(window->frameGeometry()), qPrintable(rect(window->frameGeometry())));
        // normalGeometry() is the place the window returns to from maximised; a maximised window
        // can fit while this one still lies off the screen.
        QVERIFY2(area.contains(window->normalGeometry()), qPrintable(rect(window->normalGeometry())));
        for (const char *name : {"dockEntryList", "dockEntryDate"}) {
            const QDockWidget *dock = window->findChild<QDockWidget *>(QLatin1String(name));
            QVERIFY(dock && dock->isVisible() && !dock->isFloating());
            // The docks are docked at this point, so their position is mapped from the window to
            // the screen before it is compared with the area.
            const QRect shown(dock->mapToGlobal(QPoint(0, 0)), dock->size());
            QVERIFY2(area.contains(shown), qPrintable(QLatin1String(name) + QLatin1Char(' ') + rect(shown)));
        }
        // Clears the global flag first, so the document is closed as one with nothing to save.
        g_documentModified = false;
        window->currentDocumentObject()->close();
    }

    // With room beside the editor for one of the two floating docks but not for both, the dock
    // docked last floats again and the other stays where it was, whichever of them came first
    // (the report list and the calendar closed: there is no place to share).
    void theDockDockedLastIsTheOneThatFloats()
    {
        QVERIFY(showWindow());
        // With these two closed there are no tabs for a dock to join, so a dock without room can
        // only float.
        for (const char *fixed : {"dockEntryList", "dockEntryDate"})
            w->findChild<QDockWidget *>(QLatin1String(fixed))->hide();
        auto *preview = w->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"));
        auto *search = w->findChild<QDockWidget *>(QStringLiteral("dockSearch"));
        QVERIFY(preview && search);
        // Shows the dock, gives it its area and asks for it to be docked. Whether it stays so is
        // for the window to decide, which is why callers look at isFloating() afterwards. The
        // parameter hides the lambda's own name inside the body.
        const auto dock = [&](QDockWidget *dock, Qt::DockWidgetArea where) {
            dock->show();
            w->addDockWidget(where, dock);
            dock->setFloating(false);
            QTest::qWait(20);
        };
        // Brings both docks back to the same start. A floating dock adds nothing to the main
        // window's minimum size, which the measurements below need.
        const auto floatBoth = [&] {
            preview->setFloating(true);
            search->setFloating(true);
            QTest::qWait(20);
        };
        // The room each needs, measured on a screen large enough for both.
        const ScreenArea screen(QRect(0, 0, 8000, 8000));
        // Measures three minimum sizes in turn: print view alone, search alone, both together.
        // floatBoth() in between keeps the first dock out of the second measurement.
        dock(preview, Qt::LeftDockWidgetArea);
        const QSize previewNeeds = w->minimumSizeHint();
        floatBoth();
        dock(search, Qt::RightDockWidgetArea);
        const QSize searchNeeds = w->minimumSizeHint();
        dock(preview, Qt::LeftDockWidgetArea);
        const QSize bothNeed = w->minimumSizeHint();
        // Confirms that both really were docked while bothNeed was taken; with one of them
        // floating the figure would be too small.
        QVERIFY(!preview->isFloating() && !search->isFloating());
        floatBoth();
        const QSize oneNeeds = previewNeeds.expandedTo(searchNeeds);
        // The area below gets 10 pixels more than one dock needs. If that is 900, the area is 910
        // wide, and both together must need over 920, so they cannot fit by a narrow margin.
        QVERIFY2(bothNeed.width() > oneNeeds.width() + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(oneNeeds.width()).arg(bothNeed.width())));

        // Too narrow for both; high enough for any of them.
        const QRect area(0, 0, oneNeeds.width() + 10, bothNeed.expandedTo(oneNeeds).height() + 10);
        // Takes the place of the 8000 x 8000 area used for measuring and must be set before the
        // window is resized to it. The destructor of screen clears it at the end.
        HNXMainWindow::setScreenArea(area);
        w->setGeometry(area);
        // Each dock has the same side in both cases and only the order is swapped, so the result
        // can depend on nothing but which one was docked last.
        const struct {
            QDockWidget *first;
            Qt::DockWidgetArea firstWhere;
            QDockWidget *last;
            Qt::DockWidgetArea lastWhere;
        } cases[] = {{preview, Qt::LeftDockWidgetArea, search, Qt::RightDockWidgetArea},
                     {search, Qt::RightDockWidgetArea, preview, Qt::LeftDockWidgetArea}};
        for (const auto &c : cases) {
            floatBoth();
            dock(c.first, c.firstWhere);
            // Checked before the second dock is added: if the first did not fit by itself, the
            // later checks would say nothing about the order.
            QVERIFY2(!c.first->isFloating(), qPrintable(c.first->objectName()));
            dock(c.last, c.lastWhere);
            QVERIFY2(c.last->isFloating(), qPrintable(c.last->objectName()));
            // The first dock is looked at again because docking the second could have pushed it
            // out.
            QVERIFY2(!c.first->isFloating(), qPrintable(c.first->objectName()));
            QVERIFY(area.contains(w->frameGeometry()));
        }
    }

    // The window goes while its docks are docked, floating and shown; their last signals find
    // no window part that is already gone.
    void windowGoesAfterDockChanges()
    {
        const ScreenArea screen(QRect(0, 0, 800, 600));
        // Runs once with a window on the screen and once with one that was never shown, since
        // docks signal their visibility differently in the two cases.
        for (const bool shown : {true, false}) {
            auto window = makeWindow();
            if (shown)
                window->show();
            auto *preview = window->findChild<QDockWidget *>(QStringLiteral("dockPrintPreview"));
            auto *search = window->findChild<QDockWidget *>(QStringLiteral("dockSearch"));
            // This order leaves the search docked on the right and the print view floating, so the
            // window goes with one dock of each kind.
            preview->show();
            preview->setFloating(false);
            search->show();
            window->addDockWidget(Qt::RightDockWidgetArea, search);
            search->setFloating(false);
            preview->setFloating(true);
            // Delivers what the dock changes have queued while the window still exists; only the
            // signals of the destruction itself remain for the steps after.
            QCoreApplication::processEvents();
            window.reset();
            // The global pointer would point to the destroyed window, so it is cleared before
            // events run again.
            g_mainWindow = nullptr;
            // There is nothing to compare at the end: the test passes if these leftover events
            // reach no destroyed object and the program does not crash.
            QCoreApplication::processEvents();
        }
    }

    void barsToggle()
    {
        auto w = makeWindow();
        // The window has to be shown, as isVisible() is false for a tool bar whose window is not.
        w->show();
        action(w.get(), "actionViewToolbar")->trigger();
        QVERIFY(w->findChild<QToolBar *>("mainToolBar")->isHidden());
        action(w.get(), "actionViewToolbar")->trigger();
        QVERIFY(w->findChild<QToolBar *>("mainToolBar")->isVisible());
        action(w.get(), "actionViewStatusbar")->trigger();
        QVERIFY(w->statusBar()->isHidden());
    }

    void statusBarClock()
    {
        auto w = makeWindow();
        // The minute may change while the test waits. The time is taken before and after, and the
        // message may match either: with 14:07 before and 14:08 after, both count.
        const QString before = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        // Empties the bar so that the message found below must have been written anew by the
        // window and is not left from its start.
        w->statusBar()->clearMessage();
        QTRY_VERIFY_WITH_TIMEOUT(!w->statusBar()->currentMessage().isEmpty(), hnxtest::hangGuard());
        const QString after = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        QVERIFY2(w->statusBar()->currentMessage() == before || w->statusBar()->currentMessage() == after,
                 qPrintable(w->statusBar()->currentMessage()));
        // German short format of the default locale: day.month.year hours:minutes
        QVERIFY(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")
                    .match(w->statusBar()->currentMessage())
                    .hasMatch());
    }

    void geometryAndDockStatePersist()
    {
        QSize size;
        {
            auto w = makeWindow();
            // For a minimum of 800 x 600 this gives 1037 x 723, for 1200 x 650 it gives 1237 x
            // 723. The size is always above the minimum, so the window can take it exactly, and
            // odd enough not to be a default.
            w->show();
            // A size of the user's own, above the smallest the window allows.
            size = w->minimumSize().expandedTo(QSize(1000, 700)) + QSize(37, 23);
            w->resize(size);
            w->findChild<QDockWidget *>("dockEntryDate")->hide();
            // Writes geometry and dock state to the settings. The block then ends and destroys the
            // window, so the second one can know the size only from what was stored.
            QVERIFY(w->close());
        }
        QVERIFY(!HNXSettingKeys::mainWindowGeometry.toByteArray().isEmpty());
        auto w = makeWindow();
        // The test restores by hand because it does not go through the startup routine. Both calls
        // return false for data they cannot use, and the 0 has to equal the version the state was
        // saved with.
        QVERIFY(w->restoreGeometry(HNXSettingKeys::mainWindowGeometry.toByteArray()));
        QVERIFY(w->restoreState(HNXSettingKeys::mainWindowState.toByteArray(), 0));
        w->show();
        QCOMPARE(w->size(), size);
        QVERIFY(w->findChild<QDockWidget *>("dockEntryDate")->isHidden());
        // The list was left open and the calendar hidden, so the two checks together show that
        // each dock's own state came back.
        QVERIFY(w->findChild<QDockWidget *>("dockEntryList")->isVisible());
    }

    void recentFiles_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("operation"); // "+path" adds, "-path" removes
        QTest::addColumn<QStringList>("after");
        QTest::newRow("add to empty") << QStringList() << "+/p/a.mf2" << QStringList{"/p/a.mf2"};
        // The file is already in the list, so it moves to the front and does not appear twice; the
        // others keep their order.
        QTest::newRow("add moves to front") << QStringList{"/p/a.mf2", "/p/b.mf2", "/p/c.mf2"} << "+/p/c.mf2"
                                            << QStringList{"/p/c.mf2", "/p/a.mf2", "/p/b.mf2"};
        QTest::newRow("letter case makes another file")
            << QStringList{"/p/a.mf2"} << "+/p/A.mf2" << QStringList{"/p/A.mf2", "/p/a.mf2"};
        // The expected path is built from the current directory, so it must not change between
        // collecting the rows and running the test.
        QTest::newRow("relative path stored absolute")
            << QStringList() << "+rel/d.mf2" << QStringList{QDir::currentPath() + "/rel/d.mf2"};
        QTest::newRow("remove by relative path")
            << QStringList{QDir::currentPath() + "/rel/d.mf2", "/p/a.mf2"} << "-rel/d.mf2" << QStringList{"/p/a.mf2"};
        QTest::newRow("remove unknown leaves the list")
            << QStringList{"/p/a.mf2"} << "-/p/x.mf2" << QStringList{"/p/a.mf2"};
    }

    void recentFiles()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, operation);
        QFETCH(QStringList, after);
        // Written before the window is built, so that its menu starts from this list and the
        // operation works on it.
        HNXSettingKeys::recentFileList.setValue(before);
        auto w = makeWindow();
        // Cuts off the sign: "+/p/a.mf2" becomes "/p/a.mf2", and the sign picks the call below.
        // Anything but "+" removes.
        const QString path = operation.mid(1);
        if (operation.startsWith('+'))
            w->addToRecentFileList(path);
        else
            g_mainWindow->removeFromRecentFileList(path);
        // Setting and menu are both compared with the same expected list, since either could be
        // updated without the other.
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), after);
        const QList<QAction *> entries = menu(w.get(), "menuFileRecent")->actions();
        QCOMPARE(entries.size(), after.size());
        for (int i = 0; i < after.size(); ++i) {
            // The menu shows only the file name, while the action's data carries the full path.
            // The path is what tells two files of the same name apart.
            QCOMPARE(entries.at(i)->text(), QFileInfo(after.at(i)).fileName());
            QCOMPARE(entries.at(i)->data().toString(), after.at(i));
            QVERIFY(!entries.at(i)->icon().isNull());
        }
    }

    void recentFilesMenuStartsFromTheSetting()
    {
        auto empty = makeWindow();
        QVERIFY(menu(empty.get(), "menuFileRecent")->actions().isEmpty()); // no placeholder left
        // The placeholder is gone from the menu but still exists as a child of the window, so
        // looking it up by name keeps working.
        QVERIFY(action(empty.get(), "actionFileRecentPlaceholder"));
        HNXSettingKeys::recentFileList.setValue(QStringList{"/p/x/Rohbau.mf2", "/p/y/Rohbau.mf2"});
        auto w = makeWindow();
        // Same file name in different folders: both entries stay, because entries are told apart
        // by path and not by text.
        QCOMPARE(visibleEntries(menu(w.get(), "menuFileRecent")->actions()), QStringList({"Rohbau.mf2", "Rohbau.mf2"}));
    }

    void backupDialog()
    {
        auto w = makeWindow();
        // -1 shows that the value was never read, should the dialog not open.
        int shown = -1;
        // Prepared before the trigger, which returns only once the dialog has been closed.
        clickInNextDialog("pushButtonOk", &shown);
        action(w.get(), "actionNumberOfBackups")->trigger();
        QCOMPARE(shown, 4); // shown for a fresh store, while saving keeps 5 until OK
        QCOMPARE(HNXSettingKeys::numberOfBackups.toInt(), 4);

        // A second dialog made directly and opened with show() does not block, so its spin box can
        // be set and read step by step.
        HNXBackupConfigDialog dialog(w.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Datensicherung Backups"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.show();
        dialog.spinBox()->setValue(0);
        dialog.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(HNXSettingKeys::numberOfBackups.toInt(), 0); // no backups at all is allowed
        // Showing the dialog again must load the stored 0 and not fall back to the 4 offered by a
        // fresh store.
        dialog.show();
        QCOMPARE(dialog.spinBox()->value(), 0);
        // The spin box cuts the value to its maximum: 99 becomes 25.
        dialog.spinBox()->setValue(99);
        QCOMPARE(dialog.spinBox()->value(), 25);
    }

    void photoSizeDialog_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::newRow("fresh store, OK") << QVariant() << "pushButtonOk" << 1000 << QVariant(1000);
        // 200 lies below the spin box's minimum, so 300 is shown, and OK then stores the 300.
        // Opening the dialog and confirming it is enough to change such a value.
        QTest::newRow("too small is clamped") << QVariant(200) << "pushButtonOk" << 300 << QVariant(300);
        QTest::newRow("cancel keeps") << QVariant(2500) << "pushButtonCancel" << 2500 << QVariant(2500);
    }

    void photoSizeDialog()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, button);
        QFETCH(int, shown);
        QFETCH(QVariant, storedAfter);
        // An invalid variant stands for "nothing stored": the key is left untouched so that the
        // dialog's default of 1000 applies.
        if (stored.isValid())
            HNXSettingKeys::fotoImageSize.setValue(stored);
        auto w = makeWindow();
        int seen = -1;
        clickInNextDialog(button, &seen);
        action(w.get(), "actionFotos_verkleinern")->trigger();
        QCOMPARE(seen, shown);
        // Read after the dialog has closed. The cancel row expects its old 2500, so a value
        // written too early would be noticed.
        QCOMPARE(HNXSettingKeys::fotoImageSize.value(), storedAfter);
    }

    void defaultButtonDoesNotStore()
    {
        HNXSettingKeys::fotoImageSize.setValue(4000);
        HNXFotoConfigDialog dialog;
        dialog.show();
        QCOMPARE(dialog.spinBox()->value(), 4000);
        QCOMPARE(dialog.spinBox()->suffix(), QStringLiteral(" Pixel"));
        // Puts 1000 into the spin box only. The setting keeps its 4000 until OK, and cancelling
        // right after must leave it so.
        dialog.findChild<QPushButton *>("pushButtonDefault")->click();
        QCOMPARE(dialog.spinBox()->value(), 1000);
        dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(HNXSettingKeys::fotoImageSize.toInt(), 4000);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

// The macro provides the program's main() for this class. Since the class with Q_OBJECT is
// declared in a source file and not in a header, the moc output has to be included after it.
HNX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
