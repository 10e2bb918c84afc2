#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxcompanydialog.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxdocument.h"
#include "hnxentrydatewidget.h"
#include "hnxentrylistwidget.h"
#include "hnxentrywidget.h"
#include "hnxfittingtabwidget.h"
#include "hnxmainwindow.h"
#include "hnxsearchwidget.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtableviewdialog.h"
#include "hnxtest.h"
#include "hnxpaths.h"
#include "hnxwindowtestcase.h"
#include "spellchecker.h"
#include "spelldialoganswerer.h"
#include "mfevent.h"
#include "mfeventscontroller.h"
#include "qtpiemenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <malloc.h>
#include <memory>

using entrytest::flush;
using entrytest::NumberDialogAnswer;

// The report editor as the main window's central widget, driven by the window's commands.
class TestEntryMainWindow : public HNXWindowTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<HNXMainWindow> &window = w;
    HNXEntryWidget *editor = nullptr;
    HNXDocument *document = nullptr;
    QTemporaryDir folder;

    void trigger(const char *name)
    {
        QAction *action = window->findChild<QAction *>(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
        flush();
    }

    QString stored(const QString &column, int id) const
    {
        QSqlQuery query(HNXDocument::database());
        query.exec(QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(column).arg(id));
        return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
    }

    // A report's row as SQLite holds it (quote() shows NULLs and types), but for some columns.
    QString storedRow(int id, const QStringList &except) const
    {
        QStringList columns;
        QSqlQuery info(HNXDocument::database());
        info.exec(QStringLiteral("PRAGMA table_info(entry)"));
        while (info.next())
            if (!except.contains(info.value(1).toString()))
                columns << QStringLiteral("'%1=' || quote(%1)").arg(info.value(1).toString());
        QSqlQuery query(HNXDocument::database());
        query.exec(QStringLiteral("SELECT %1 FROM entry WHERE id = %2")
                       .arg(columns.join(QStringLiteral(" || ' ' || ")))
                       .arg(id));
        return query.next() ? query.value(0).toString() : QString();
    }

    QString shownNumber() const
    {
        const int row = editor->currentEntryRow();
        return row == -1 ? QString() : document->entryNumberText(row);
    }

    HNXTableView *listTable() const
    {
        return window->findChild<HNXEntryListWidget *>()->findChild<HNXTableView *>(
            QStringLiteral("tableViewEntriesAll"));
    }

    // The report the list highlights, -1 for none.
    int listedId() const
    {
        const QModelIndex current = listTable()->currentIndex();
        return current.isValid() ? document->modelEntryAll()->value(current.row(), "id", Qt::EditRole).toInt() : -1;
    }

    QPoint listPoint(int id) const
    {
        HNXAllEntryTableModel *all = document->modelEntryAll();
        const QModelIndex cell = all->index(all->rowById(id), all->fieldIndex(QStringLiteral("number")));
        return listTable()->visualRect(cell).center();
    }

    // A tap on a touchpad: press and release reach the list together, before anything queued
    // is delivered.
    void tap(int id, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint point = listPoint(id);
        QTest::mousePress(listTable()->viewport(), button, Qt::NoModifier, point);
        QTest::mouseRelease(listTable()->viewport(), button, Qt::NoModifier, point);
        flush();
    }

    bool enabled(const char *action) const { return window->findChild<QAction *>(QLatin1String(action))->isEnabled(); }

    void type(const char *field, const QString &text)
    {
        auto *edit = editor->findChild<QLineEdit *>(QLatin1String(field));
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

protected:
    void setUp() override
    {
        QVERIFY(showWindow());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        editor = window->findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
        document = window->currentDocumentObject();
        flush();
    }

    void tearDown() override
    {
        g_spellChecker = nullptr;
        closeWindow();
        flush();
    }

private slots:
    void editorIsTheCentralWidget()
    {
        QVERIFY(editor);
        QVERIFY(window->centralWidget()->isAncestorOf(editor));
        QVERIFY(editor->isVisible());
        // The untitled diary of the start shows its first report.
        QCOMPARE(editor->currentEntryRow(), 0);
        QCOMPARE(window->currentEntryRow(), 0);
        QCOMPARE(window->currentEntryId(), editor->currentEntryId());
        QVERIFY(editor->findChild<QLabel *>(QStringLiteral("labelEntryInfo"))
                    ->text()
                    .contains(QStringLiteral("Baubericht 001 (Entwurf)")));
    }

    void windowNeverSqueezesTheForm()
    {
        // The main window's layout may make the editor as small as the editor's own layout allows,
        // never smaller: a fixed minimum below that would cut off the form's captions.
        const QWidgetItem asLaidOut(editor);
        const QSize needed = editor->layout()->minimumSize();
        QVERIFY(asLaidOut.minimumSize().width() >= needed.width());
        QVERIFY(asLaidOut.minimumSize().height() >= needed.height());
        QVERIFY(asLaidOut.minimumSize().width() >= 870);
        QVERIFY(asLaidOut.minimumSize().height() >= 410);
    }

    // At 1280 x 800 the eight tabs of the report editor show side by side with their German
    // titles whole: no scroll arrows, each title inside its tab with some room on both sides.
    void tabsShowSideBySideWithWholeTitles()
    {
        auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QTabBar *bar = tabs->tabBar();
        for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
            QVERIFY(!arrow->isVisible());
        QStringList titles;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            titles << bar->tabText(i);
            QVERIFY2(tab.right() < bar->width() && text + 2 * HNXFittingTabWidget::LeastPadding <= tab.width(),
                     qPrintable(QStringLiteral("%1: %2 of %3, ends at %4 of %5")
                                    .arg(bar->tabText(i))
                                    .arg(text)
                                    .arg(tab.width())
                                    .arg(tab.right())
                                    .arg(bar->width())));
        }
        QCOMPARE(titles, QStringList({"Bautenstand", "Anwesende", "Störungen", "Bauablauf", "Vermerke", "Baustoffe",
                                      "Pläne und Dokumente", "Geräte und Maschinen"}));
        // With room to spare the tabs keep the style's usual padding.
        window->resize(2400, 800);
        flush();
        QTabBar plain;
        plain.setExpanding(false);
        for (const QString &title : titles)
            plain.addTab(title);
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->tabRect(i).width(), plain.tabRect(i).width());
    }

    // The report tables of the sample diary at 1280 x 800: no column cuts its title on any tab, and
    // the firms beside short cells (workforce, attendees) show whole instead of "Bauunternehmung …".
    void reportTablesShowTitlesAndShortCellsWhole()
    {
        ScriptedPrompt prompt;
        window->openSampleProject();
        flush();
        QVERIFY(prompt.messages().isEmpty());
        auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QStringList cutTitles;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            flush();
            for (HNXTableView *table : tabs->widget(i)->findChildren<HNXTableView *>()) {
                const QHeaderView *header = table->horizontalHeader();
                for (int c = 0; table->isVisible() && c < header->count(); ++c)
                    if (!table->isColumnHidden(c) && table->columnWidth(c) < header->sectionSizeHint(c))
                        cutTitles << QStringLiteral("%1 '%2' %3/%4")
                                         .arg(table->objectName(),
                                              table->model()->headerData(c, Qt::Horizontal).toString())
                                         .arg(table->columnWidth(c))
                                         .arg(header->sectionSizeHint(c));
            }
        }
        QVERIFY2(cutTitles.isEmpty(), qPrintable(cutTitles.join(QLatin1Char('\n'))));
        tabs->setCurrentIndex(1);
        flush();
        auto *workforce = editor->findChild<HNXTableView *>(QStringLiteral("entrydataWorkforce"));
        const int company = workforce->sqlTableModel()->fieldIndex(QStringLiteral("company_id"));
        QStringList firms;
        for (int r = 0; r < workforce->model()->rowCount(); ++r)
            firms << workforce->model()->index(r, company).data().toString();
        QVERIFY2(firms.join(QLatin1Char('|')).contains(QStringLiteral("Bauunternehmung Hartmann GmbH  (Rohbau)")),
                 qPrintable(firms.join(QLatin1Char('|'))));
        for (const char *name : {"entrydataWorkforce", "entrydataAttendees"}) {
            const QStringList cut = hnxtest::clippedCells(editor->findChild<HNXTableView *>(QLatin1String(name)));
            QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String(name) + QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
        }
    }

    void commandsOfTheMenus()
    {
        ScriptedPrompt prompt;
        trigger("actionEntryNew");
        QCOMPARE(shownNumber(), QStringLiteral("002"));
        {
            NumberDialogAnswer answer(7, 0, true);
            trigger("actionEntryInsert");
            QVERIFY(answer.seen);
        }
        QCOMPARE(shownNumber(), QStringLiteral("007"));
        {
            NumberDialogAnswer answer(5, 0, true);
            trigger("actionEntryAlterNumber");
            QVERIFY(answer.seen);
        }
        QCOMPARE(shownNumber(), QStringLiteral("005"));
        trigger("actionEntryCopy");
        QCOMPARE(shownNumber(), QStringLiteral("006"));
        prompt.answer("Möchten Sie den Bericht wirklich löschen?", QMessageBox::Yes);
        trigger("actionEntryDelete");
        QVERIFY(prompt.saw(QStringLiteral("Möchten Sie den Bericht wirklich löschen?")));
        QCOMPARE(document->modelEntryAll()->rowCount(), 3);

        // Moves that lead nowhere are not offered.
        editor->actionGoto(1);
        trigger("actionEntryGotoFirst");
        QCOMPARE(editor->currentEntryRow(), 0);
        QVERIFY(!editor->hasPreviousEntry());
        trigger("actionEntryGotoNext");
        QCOMPARE(editor->currentEntryRow(), 1);
        trigger("actionEntryGotoLast");
        QCOMPARE(editor->currentEntryRow(), 2);
        QVERIFY(!editor->hasNextEntry());
        trigger("actionEntryGotoPrevious");
        QCOMPARE(editor->currentEntryRow(), 1);
        QVERIFY(g_documentModified);
    }

    // A command of the window writes what is being typed before it acts.
    void commandsSubmitFirst()
    {
        const int id = editor->currentEntryId();
        type("entrydataEnvWeather2", QStringLiteral("Schneeregen"));
        trigger("actionEntryNew");
        QVERIFY(editor->currentEntryId() != id);
        QCOMPARE(stored(QStringLiteral("env_weather2"), id), QStringLiteral("Schneeregen"));
    }

    void unwritableEditsStayPending_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("next report") << "next";
        QTest::newRow("report chosen in the list") << "list";
        QTest::newRow("finish") << "finish";
        QTest::newRow("save") << "save";
        QTest::newRow("save question at close") << "close";
    }

    // Edits of the shown report that the diary refuses (here an empty required field) are
    // never dropped by what the user does next: the database error names table and field, the
    // editor stays on the report with the edits pending, and the diary stays unsaved.
    void unwritableEditsStayPending()
    {
        QFETCH(QString, step);
        ScriptedPrompt prompt;
        trigger("actionEntryNew");
        editor->actionGoto(0);
        flush();
        const int id = editor->currentEntryId();
        editor->slot_entrydataWorkforce_addButtonClicked();
        HNXSqlTableModel *workforce = document->modelEntryWorkforce(id);
        QCOMPARE(workforce->rowCount(), 1);
        QVERIFY(workforce->setValue(0, QStringLiteral("person_type"), QVariant()));
        QVERIFY(workforce->setValue(0, QStringLiteral("comment"), QStringLiteral("Maurer")));
        g_documentModified = true;
        prompt.clear();

        if (step == QLatin1String("next")) {
            trigger("actionEntryGotoNext");
        } else if (step == QLatin1String("list")) {
            MfEventsController::instance()->post(MfEventType::GotoEntryRow, 1);
            flush();
        } else if (step == QLatin1String("finish")) {
            editor->findChild<QPushButton *>(QStringLiteral("pushButtonFinish"))->click();
            flush();
        } else if (step == QLatin1String("save")) {
            QCOMPARE(window->saveDocument(false, true), 1);
        } else {
            prompt.answer("Das Feld \"person_type\" der Tabelle \"entry_workforce\" darf", QMessageBox::Ok);   // the database error
            prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Save); // the save question
            QVERIFY(!window->closeDocument(true));
            QVERIFY(prompt.saw(QStringLiteral("Das Dokument wurde geändert.")));
        }
        QVERIFY2(prompt.saw(QStringLiteral("Das Feld \"person_type\" der Tabelle \"entry_workforce\" darf nicht "
                                           "leer sein.")),
                 qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbankfehler"));
        QVERIFY(!prompt.saw(QStringLiteral("Wenn Sie den Bericht abschließen")));
        QVERIFY(document->isValid());
        QCOMPARE(editor->currentEntryId(), id);
        QVERIFY(g_documentModified);
        QVERIFY(workforce->isDirty());
        QCOMPARE(workforce->value(0, QStringLiteral("comment"), Qt::EditRole).toString(), QStringLiteral("Maurer"));
        QCOMPARE(stored(QStringLiteral("locked"), id), QStringLiteral("0"));
        QVERIFY(document->isNew());

        // Once the field holds a value, the same edits are written.
        QVERIFY(workforce->setValue(0, QStringLiteral("person_type"), QStringLiteral("")));
        QVERIFY(editor->actionAskForSubmit());
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT comment FROM entry_workforce WHERE entry_id = %1").arg(id)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Maurer"));
    }

    void finishedReportDisablesDeleteAndRenumber()
    {
        auto *list = window->findChild<HNXEntryListWidget *>();
        QVERIFY(list);
        emit list->rowChangedToLockedEntry();
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionEntryDelete"))->isEnabled());
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionEntryAlterNumber"))->isEnabled());
        emit list->rowChangedToUnlockedEntry();
        QVERIFY(window->findChild<QAction *>(QStringLiteral("actionEntryDelete"))->isEnabled());
        QVERIFY(window->findChild<QAction *>(QStringLiteral("actionEntryAlterNumber"))->isEnabled());
    }

    // Each tap follows an edit, whose submit makes the list read the reports again: the list
    // and the editor still show the same report, tap after tap.
    void listAndEditorShowTheSameReport()
    {
        const int first = editor->currentEntryId();
        trigger("actionEntryNew");
        const int second = editor->currentEntryId();
        trigger("actionEntryNew");
        const int third = editor->currentEntryId();
        QCOMPARE(listedId(), third);
        int n = 0;
        for (int id : {first, second, third, first, third}) {
            type("entrydataEnvTemperature", QStringLiteral("%1 °C").arg(++n));
            tap(id);
            QCOMPARE(editor->currentEntryId(), id);
            QCOMPARE(listedId(), id);
        }
        QCOMPARE(stored(QStringLiteral("env_temperature"), first), QStringLiteral("5 °C"));
        QCOMPARE(stored(QStringLiteral("env_temperature"), second), QStringLiteral("3 °C"));
        QCOMPARE(stored(QStringLiteral("env_temperature"), third), QStringLiteral("4 °C"));
    }

    // Finishing the shown report in place: the list keeps it as its current report, the pie
    // menu opens for it at once, and the menu no longer offers to delete or renumber it.
    void finishingInPlace()
    {
        ScriptedPrompt prompt;
        const int draft = editor->currentEntryId();
        trigger("actionEntryNew");
        const int finished = editor->currentEntryId();
        QVERIFY(enabled("actionEntryDelete") && enabled("actionEntryAlterNumber"));
        prompt.answer("Wenn Sie den Bericht abschließen, können Sie keine", QMessageBox::Yes);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonFinish")), Qt::LeftButton);
        flush();
        QVERIFY(prompt.saw(QStringLiteral("Wenn Sie den Bericht abschließen")));
        QCOMPARE(stored(QStringLiteral("locked"), finished), QStringLiteral("1"));
        QCOMPARE(editor->currentEntryId(), finished);
        QCOMPARE(listedId(), finished);
        QVERIFY(!enabled("actionEntryDelete"));
        QVERIFY(!enabled("actionEntryAlterNumber"));

        auto *menu = window->findChild<HNXEntryListWidget *>()->findChild<QtPieMenu *>();
        QTest::mousePress(listTable()->viewport(), Qt::RightButton, Qt::NoModifier, listPoint(finished));
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->isItemEnabled(0));
        QVERIFY(!menu->isItemEnabled(4));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());

        // An open report offers both again.
        tap(draft);
        QCOMPARE(editor->currentEntryId(), draft);
        QVERIFY(enabled("actionEntryDelete"));
        QVERIFY(enabled("actionEntryAlterNumber"));
        tap(finished);
        QCOMPARE(editor->currentEntryId(), finished);
        QVERIFY(!enabled("actionEntryDelete"));
    }

    // A firm or person made with "Neu..." in a table cell is the cell's choice as a picked one is:
    // the saved report refers to it however the user leaves the cell (a click on another cell, on
    // the free part of the table, or Tab).
    void newAddressOfACellIsStored_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QString>("leave");
        QTest::newRow("concern, firm, click on a cell") << "entrydataConcern"
                                                        << "entry_concern" << false << "cell";
        QTest::newRow("concern, firm, click below the rows") << "entrydataConcern"
                                                             << "entry_concern" << false << "free";
        QTest::newRow("concern, firm, Tab") << "entrydataConcern"
                                            << "entry_concern" << false << "tab";
        QTest::newRow("telephone note, person, click below the rows") << "entrydataTelephoneNotice"
                                                                      << "entry_telephone_notice" << true << "free";
        QTest::newRow("telephone note, firm, click on a cell") << "entrydataTelephoneNotice"
                                                               << "entry_telephone_notice" << false << "cell";
    }
    void newAddressOfACellIsStored()
    {
        QFETCH(QString, view);
        QFETCH(QString, table);
        QFETCH(bool, person);
        QFETCH(QString, leave);
        ScriptedPrompt prompt;
        auto *tableView = editor->findChild<HNXTableView *>(view);
        editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentWidget(tableView->parentWidget());
        flush();
        QTest::mouseClick(tableView->addButton(), Qt::LeftButton);
        flush();
        auto *model = qobject_cast<HNXSqlTableModel *>(tableView->model());
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex cell = model->index(0, model->fieldIndex(QStringLiteral("company_id")));
        tableView->setFocus();
        tableView->setCurrentIndex(cell);
        tableView->edit(cell);
        flush();
        auto *box = qobject_cast<QComboBox *>(tableView->indexWidget(cell));
        QVERIFY(box);
        QCOMPARE(box->itemText(0), QStringLiteral("Neu..."));

        // "Neu...": the person and company dialog, answered as the user does.
        bool answered = false;
        QTimer::singleShot(0, [&answered, person] {
            auto *dialog = qobject_cast<HNXCompanyDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (person)
                dialog->findChild<QRadioButton *>(QStringLiteral("rdBt_addPerson"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("le_company"))->setText(QStringLiteral("Zeta Bau"));
            dialog->findChild<QLineEdit *>(QStringLiteral("le_name"))->setText(QStringLiteral("Zorn"));
            dialog->findChild<QLineEdit *>(QStringLiteral("le_type"))->setText(QStringLiteral("Putz"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pBt_ok")), Qt::LeftButton);
            answered = true;
        });
        if (!box->view()->isVisible())
            box->showPopup();
        box->view()->setCurrentIndex(box->model()->index(0, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
        flush();
        QVERIFY(answered);
        QVERIFY(box->currentText().contains(QStringLiteral("Zeta Bau")));
        // Back in the window, the cell's editor has the focus again, as after picking an address.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(box), hnxtest::hangGuard());

        if (leave == QLatin1String("tab")) {
            QTest::keyClick(box, Qt::Key_Tab);
        } else {
            const QRect other =
                tableView->visualRect(model->index(0, model->fieldIndex(QStringLiteral("description"))));
            const QPoint at =
                leave == QLatin1String("cell") ? other.center() : other.center() + QPoint(0, 3 * other.height());
            QTest::mouseClick(tableView->viewport(), Qt::LeftButton, {}, at);
        }
        flush();
        const QString path = folder.filePath(QStringLiteral("Zeta.mf2"));
        window->slotCheckForSubmit();
        QCOMPARE(document->save(path), 0);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('\n'))));

        const QString id =
            hnxtest::sqlite3(path, QStringLiteral("SELECT id FROM company WHERE company = 'Zeta Bau' AND "
                                                  "lastname = 'Zorn' AND category = %1;")
                                       .arg(person ? 1 : 2))
                .trimmed();
        QVERIFY(!id.isEmpty());
        QCOMPARE(hnxtest::sqlite3(path, QStringLiteral("SELECT company_id FROM %1;").arg(table)).trimmed(), id);
    }

    // In a diary whose defect table holds its columns in another order (as one converted from an
    // older layout does) the room columns still follow the description, in the editor and in
    // its enlarged table.
    void defectRoomColumnsFollowTheDescription()
    {
        const QString path = folder.filePath(QStringLiteral("Umgebaut.mf2"));
        window->slotCheckForSubmit();
        QCOMPARE(document->save(path), 0);
        QVERIFY(document->close());
        int exitCode = -1;
        hnxtest::sqlite3(path,
                         "CREATE TABLE p2 (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER "
                         "NOT NULL, roomname TEXT NOT NULL, description TEXT NOT NULL, company_id INTEGER, date "
                         "DATE, pos INTEGER NOT NULL, image_cnt INTEGER, roombook_number TEXT NOT NULL DEFAULT ''); "
                         "INSERT INTO p2 SELECT id, entry_id, type, roomname, description, company_id, date, pos, "
                         "image_cnt, roombook_number FROM entry_progress; DROP TABLE entry_progress; "
                         "ALTER TABLE p2 RENAME TO entry_progress;",
                         &exitCode);
        QCOMPARE(exitCode, 0);
        bool reportFailure = true;
        QVERIFY(document->open(path, &reportFailure));
        flush();
        auto *defects = editor->findChild<HNXTableView *>(QStringLiteral("entrydataDfcy"));
        QVERIFY(defects && defects->model());
        const auto shownFields = [this](HNXTableView *view) {
            QStringList fields;
            QHeaderView *header = view->horizontalHeader();
            for (int visual = 0; visual < header->count(); ++visual)
                if (!header->isSectionHidden(header->logicalIndex(visual)))
                    fields << view->sqlTableModel()->record().fieldName(header->logicalIndex(visual));
            return fields;
        };
        const QStringList expected{"description", "roomname", "roombook_number", "company_id", "date", "image_cnt"};
        QCOMPARE(shownFields(defects), expected);
        QStringList inBigView;
        QTimer::singleShot(0, defects, [&] {
            if (auto *dialog = defects->findChild<HNXTableViewDialog *>()) {
                inBigView = shownFields(dialog->bigView());
                dialog->reject();
            }
        });
        defects->slotButtonBigviewClicked();
        QCOMPARE(inBigView, expected);
    }

    void pieMenuOffersOnlyCommandsThatExist()
    {
        auto *list = window->findChild<HNXEntryListWidget *>();
        auto *table = list->findChild<HNXTableView *>();
        auto *menu = list->findChild<QtPieMenu *>();
        QVERIFY(table && menu);
        list->display_piemenu(table->model()->index(0, 0));
        // Renumber, print, PDF, copy, delete and mail are all carried out.
        const QList<bool> expected{true, true, true, true, true, true};
        for (int item = 0; item < 6; ++item)
            QCOMPARE(menu->isItemEnabled(item), expected.at(item));
        menu->hide();
    }

    void calendarMovesTheEditor()
    {
        const int first = editor->currentEntryId();
        QVERIFY(document->modelEntryAll()->setValue(editor->currentEntryRow(), QStringLiteral("inspection_date"),
                                                    QDate(2024, 5, 2)));
        QVERIFY(document->modelEntryAll()->submitAllLogged());
        trigger("actionEntryNew");
        QVERIFY(editor->currentEntryId() != first);
        auto *calendar = window->findChild<HNXEntryDateWidget *>();
        bool valid = false;
        emit calendar->dateSelected(QDate(2024, 5, 2), valid);
        QVERIFY(valid);
        QCOMPARE(editor->currentEntryId(), first);
        valid = false;
        emit calendar->dateSelected(QDate(2024, 5, 3), valid);
        QVERIFY(!valid);
        QCOMPARE(editor->currentEntryId(), first);
    }

    void searchHitMovesTheEditor()
    {
        const int first = editor->currentEntryId();
        type("entrydataEnvWeather1", QStringLiteral("Graupelschauer"));
        trigger("actionEntryNew");
        QVERIFY(editor->currentEntryId() != first);
        auto *search = window->findChild<HNXSearchWidget *>();
        QVERIFY(search);
        search->findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"))->setText(QStringLiteral("Graupel"));
        QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("pushButtonSearch")), Qt::LeftButton);
        auto *hits = search->findChild<QTreeWidget *>(QStringLiteral("treeWidgetResult"));
        QVERIFY(hits->topLevelItemCount() > 0);
        // A double click on the hit (the dock may be closed, so through the list's own signal).
        emit hits->itemDoubleClicked(hits->topLevelItem(0), 0);
        flush();
        QCOMPARE(editor->currentEntryId(), first);
        // An unknown report leaves the editor where it is.
        emit search->entryClicked(9999, QStringLiteral("Graupel"), false, false);
        flush();
        QCOMPARE(editor->currentEntryId(), first);
    }

    // Paging through a diary keeps no memory for the reports looked at: what the program holds
    // after a hundred reports more is what it held before, up to a little per report. A report
    // left with an edit still pending keeps its models and the edit.
    void pagingThroughReportsKeepsNoMemoryPerReport()
    {
        QVERIFY(document->modelEntryAll()->submitAllLogged());
        QBuffer picture;
        picture.open(QIODevice::WriteOnly);
        QImage(64, 48, QImage::Format_RGB32).save(&picture, "JPG");
        QSqlQuery sql(HNXDocument::database());
        sql.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                   "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (900, ?, 'image/jpeg', "
                                   "64, 48, ?, 'image/jpeg', 64, 48)"));
        sql.addBindValue(picture.data());
        sql.addBindValue(picture.data());
        QVERIFY(sql.exec());
        // 130 reports, each with ten staffing rows of two time rows, three attendees, three
        // defects and three photos.
        for (const char *statement : {
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 130) INSERT INTO entry "
                 "(id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
                 "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
                 "construction_material_sample, print_notice, print_telephone_notice) SELECT 1000 + i, 0, "
                 "printf('%03d (Entwurf)', 100 + i), date('2024-01-01', '+' || i || ' days'), '07:00', '16:00', "
                 "'08:00', 'sonnig', '', '', '12', '60', 'Rohbau ' || i, '', 0, 0, 0 FROM n",
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300) INSERT INTO "
                 "entry_workforce (id, entry_id, comment, person_count, person_type, man_hours, pos) SELECT 10000 + "
                 "i, 1001 + (i - 1) / 10, 'Achse ' || i, 2, 'Maurer, Helfer', 16, i FROM n",
                 "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, hours, "
                 "pos) SELECT 2 * id + k, entry_id, id, 1, CASE k WHEN 0 THEN 'Maurer' ELSE 'Helfer' END, 8, k FROM "
                 "entry_workforce, (SELECT 0 AS k UNION ALL SELECT 1) WHERE id >= 10000",
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 390) INSERT INTO "
                 "entry_attendee (id, entry_id, comment, pos) SELECT 30000 + i, 1001 + (i - 1) / 3, 'Bauleitung', i "
                 "FROM n",
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 390) INSERT INTO "
                 "entry_progress (id, entry_id, type, description, roomname, roombook_number, pos, image_cnt) SELECT "
                 "40000 + i, 1001 + (i - 1) / 3, 4, 'Riss ' || i, 'Raum', 'R-' || i, i, 0 FROM n",
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 390) INSERT INTO "
                 "entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, date, relation_id) SELECT "
                 "50000 + i, 1001 + (i - 1) / 3, 1, 1 + i % 3, 900, 'Foto ' || i, '', '2024-01-02', -1 FROM n"})
            QVERIFY2(sql.exec(QString::fromLatin1(statement)), qPrintable(sql.lastError().text()));
        HNXAllEntryTableModel *reports = document->modelEntryAll();
        reports->select();
        trigger("actionEntryGotoFirst");
        auto idOfRow = [reports](int row) { return reports->value(row, QStringLiteral("id"), Qt::EditRole).toInt(); };

        // What the program holds once the deletions a return to the event loop makes are done.
        auto heldNow = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            malloc_trim(0);
            const struct mallinfo2 info = mallinfo2();
            return qint64(info.uordblks + info.hblkhd);
        };
        auto page = [this](int reports) {
            for (int i = 0; i < reports; ++i) {
                trigger("actionEntryGotoNext");
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        page(20);
        const qint64 after20 = heldNow();
        page(100);
        const qint64 after120 = heldNow();
        QCOMPARE(editor->currentEntryRow(), 120);
        const qint64 perReport = (after120 - after20) / 100;
        QVERIFY2(perReport < 40 * 1024, qPrintable(QStringLiteral("%1 bytes kept per report").arg(perReport)));
        QVERIFY(document->existingEntryModels(idOfRow(119)).isEmpty());
        QCOMPARE(document->existingEntryModels(idOfRow(120)).size(), 20);

        // A photo caption changed but not yet stored: the report keeps its models, and the edit.
        const int edited = idOfRow(120);
        HNXSqlTableModel *photos = document->modelEntryPhoto2(edited);
        QVERIFY(photos->rowCount() > 0);
        QVERIFY(photos->setData(photos->index(0, photos->fieldIndex(QStringLiteral("caption"))),
                                QStringLiteral("Riss Nordseite")));
        trigger("actionEntryGotoNext");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(editor->currentEntryRow(), 121);
        QCOMPARE(document->existingEntryModels(edited).size(), 20);
        QCOMPARE(document->modelEntryPhoto2(edited), photos);
        QCOMPARE(photos->value(0, QStringLiteral("caption"), Qt::EditRole).toString(), QStringLiteral("Riss Nordseite"));
        QVERIFY(photos->hasPendingChanges());
    }

    // Paging through a long diary in the report list, as the user does with the arrow key there:
    // the memory the system counts for the program (the resident set, nothing given back first)
    // grows by little per report, and every table view remembers sizes for a few reports only,
    // the report the user goes back to among them.
    void pagingThroughTheReportListKeepsLittleMemoryPerReport()
    {
        QVERIFY(document->modelEntryAll()->submitAllLogged());
        QSqlQuery sql(HNXDocument::database());
        QVERIFY2(sql.exec(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO "
                     "entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
                     "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                     "deficiencies, construction_material_sample, print_notice, print_telephone_notice) SELECT 1000 + "
                     "i, 0, printf('%04d (Entwurf)', 100 + i), date('2020-01-01', '+' || i || ' days'), '07:00', "
                     "'16:00', '08:00', 'sonnig', '', '', '12', '60', 'Rohbau ' || i, '', 0, 0, 0 FROM n")),
                 qPrintable(sql.lastError().text()));
        QVERIFY2(sql.exec(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO "
                     "entry_workforce (id, entry_id, comment, person_count, person_type, man_hours, pos) SELECT "
                     "10000 + i, 1000 + i, 'Achse ' || i, 2, 'Maurer', 16, 1 FROM n")),
                 qPrintable(sql.lastError().text()));
        HNXAllEntryTableModel *reports = document->modelEntryAll();
        reports->select();
        reports->fetchAll();
        HNXTableView *list = listTable();
        list->setFocus();
        tap(reports->value(0, QStringLiteral("id"), Qt::EditRole).toInt());
        QCOMPARE(list->currentIndex().row(), 0);
        auto down = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(list, Qt::Key_Down);
                flush();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        auto up = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(list, Qt::Key_Up);
                flush();
            }
        };
        auto resident = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
            return qint64(-1);
        };

        // A column the user widened on a report is as wide again when the user comes back to it.
        down(30);
        const int widened = editor->currentEntryId();
        auto *workforce = editor->findChild<HNXTableView *>(QStringLiteral("entrydataWorkforce"));
        QVERIFY(workforce);
        auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        tabs->setCurrentIndex(tabs->indexOf(tabs->findChild<QWidget *>(QStringLiteral("tabData2"))));
        flush();
        QVERIFY(workforce->isVisible());
        const int column = workforce->fieldIndex("comment");
        QVERIFY(column >= 0);
        workforce->setColumnWidth(column, 313);
        down(3);
        QVERIFY(workforce->columnWidth(column) != 313);
        up(3);
        QCOMPARE(editor->currentEntryId(), widened);
        QCOMPARE(workforce->columnWidth(column), 313);

        const qint64 before = resident();
        QVERIFY(before > 0);
        down(200);
        const qint64 after = resident();
        QCOMPARE(list->currentIndex().row(), 230);
        QCOMPARE(editor->currentEntryRow(), 230);
        const qint64 perReport = (after - before) / 200;
        QVERIFY2(perReport < 10 * 1024, qPrintable(QStringLiteral("%1 bytes a report").arg(perReport)));
        for (HNXTableView *view : window->findChildren<HNXTableView *>()) {
            QVERIFY2(view->rememberedReports() <= HNXTableView::RememberedReports, qPrintable(view->objectName()));
            // Column widths and the few rows of another height, not every row of the list.
            const int columns = view->model() ? view->model()->columnCount() : 0;
            QVERIFY2(view->rememberedSizes() <= HNXTableView::RememberedReports * (columns + 4),
                     qPrintable(view->objectName()));
        }
    }

    // Text typed while the field's suggestions are open is written when the user clicks another
    // report in the list; fields that were not touched keep their empty value (NULL).
    void typingWithSuggestionsOpenSurvivesAClickInTheList()
    {
        const int first = editor->currentEntryId();
        // Leaving a report without typing writes nothing into it, its times included.
        const QString untouched = storedRow(first, {});
        trigger("actionEntryNew");
        const int second = editor->currentEntryId();
        QCOMPARE(storedRow(first, {}), untouched);
        tap(first);
        QCOMPARE(editor->currentEntryId(), first);
        QVERIFY(document->modelEntryAll()->submitAllLogged());
        QVERIFY(QSqlQuery(HNXDocument::database())
                    .exec(QStringLiteral("UPDATE entry SET notice = NULL WHERE id = %1").arg(first)));
        document->modelEntryAll()->select();
        editor->actionGoto(document->modelEntryAll()->rowById(first));
        flush();

        // The times: every submit of the form stores them as the editor shows them, to the minute.
        const QStringList written{QStringLiteral("env_weather2"), QStringLiteral("inspection_time_from"),
                                  QStringLiteral("inspection_time_to"), QStringLiteral("env_time")};
        const QString before = storedRow(first, written);
        auto *edit = editor->findChild<HNXCompleterLineEdit *>(QStringLiteral("entrydataEnvWeather2"));
        QVERIFY(edit);
        edit->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(edit, QStringLiteral("Nies"));
        QVERIFY(edit->completer() && edit->completer()->popup()->isVisible());
        // Through the window system, as a real click: the open pop-up sees it first.
        const QPoint point = listTable()->viewport()->mapTo(window.get(), listPoint(second));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        flush();
        if (editor->currentEntryId() != second) // the click only closed the pop-up
            tap(second);
        QCOMPARE(editor->currentEntryId(), second);
        QCOMPARE(stored(QStringLiteral("env_weather2"), first), QStringLiteral("Nies"));
        // Every other column is stored exactly as before, NULL and the form of times included.
        QCOMPARE(storedRow(first, written), before);
        QVERIFY(before.contains(QStringLiteral("notice=NULL")));
    }

    // An edit survives moving away and back, saving and opening the file again.
    void editSurvivesSaveAndReopen()
    {
        const int id = editor->currentEntryId();
        type("entrydataEnvWeather1", QStringLiteral("Hochnebel"));
        trigger("actionEntryNew");
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"))->text(), QString());
        // Back through the report list, as a click on the report does it.
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, document->modelEntryAll()->rowById(id));
        flush();
        QCOMPARE(editor->currentEntryId(), id);
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"))->text(),
                 QStringLiteral("Hochnebel"));

        const QString path = folder.filePath(QStringLiteral("Tagebuch.mf2"));
        window->slotCheckForSubmit();
        QCOMPARE(document->save(path), 0);
        QCOMPARE(
            hnxtest::sqlite3(path, QStringLiteral("SELECT env_weather1 FROM entry WHERE id = %1").arg(id)).trimmed(),
            QStringLiteral("Hochnebel"));
        QVERIFY(document->close());
        QCOMPARE(editor->currentEntryRow(), -1);
        bool reportFailure = true;
        QVERIFY(document->open(path, &reportFailure));
        flush();
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, document->modelEntryAll()->rowById(id));
        flush();
        QCOMPARE(editor->currentEntryId(), id);
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"))->text(),
                 QStringLiteral("Hochnebel"));
    }

    // Every save passes through the closed diary: each view lets go of its model and is given the
    // new one. What the views and their headers were given for the models they showed goes too.
    void savesKeepNoSelectionModels()
    {
        const auto selectionModels = [] {
            flush();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            int count = 0;
            for (QWidget *widget : QApplication::allWidgets())
                count += widget->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly).size();
            return count;
        };
        const QString path = folder.filePath(QStringLiteral("Oft gespeichert.mf2"));
        QCOMPARE(document->save(path), 0);
        const int afterOne = selectionModels();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(document->save(path), 0);
        QCOMPARE(selectionModels(), afterOne);
        QVERIFY(editor->currentEntryRow() >= 0);
    }

    // Saving a diary of 300 reports again and again keeps nothing of the saves before: what the
    // heap holds after 50 saves is what it held after 10, up to a little per save.
    void savesKeepNoMemory()
    {
        QSqlQuery sql(HNXDocument::database());
        QVERIFY2(sql.exec(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                     "entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                     "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                     "deficiencies, construction_material_sample, print_notice, print_telephone_notice) SELECT "
                     "1000 + i, i % 2, printf(CASE i % 2 WHEN 0 THEN '%03d (Entwurf)' ELSE '%03d' END, 100 + i), "
                     "date('2024-01-01', '+' || i || ' days'), '07:00', '16:00', '08:00', 'sonnig', '', '', '12', "
                     "'60', 'Rohbau ' || i, '', 0, 0, 0 FROM n")),
                 qPrintable(sql.lastError().text()));
        sql.finish();
        const QString path = folder.filePath(QStringLiteral("300 Berichte.mf2"));
        QCOMPARE(document->save(path), 0);
        QCOMPARE(document->modelEntryAll()->rowCount(), 301);
        // Each save ends as it does in the program's event loop, with the deletions it deferred.
        auto saves = [&](int count) {
            for (int i = 0; i < count; ++i) {
                QCOMPARE(document->save(QString()), 0);
                flush();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        auto heldNow = [] {
            malloc_trim(0);
            const struct mallinfo2 info = mallinfo2();
            return qint64(info.uordblks + info.hblkhd);
        };
        saves(9);
        const qint64 after10 = heldNow();
        saves(40);
        const qint64 after50 = heldNow();
        const qint64 perSave = (after50 - after10) / 40;
        QVERIFY2(perSave < 1024, qPrintable(QStringLiteral("%1 bytes kept per save").arg(perSave)));
        QVERIFY(editor->currentEntryRow() >= 0);
    }

    // A correction of the spell check replaces exactly the misspelt word of a report field the
    // user has just typed into (the dialog taking the focus writes the field back first), and the
    // diary keeps the corrected text.
    void spellCorrectionReplacesTheWord_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("Prüfungen / Messungen, Ändern")
            << "entrydataTests" << "tests" << "Betonprobe entnomen." << "btnReplaceOnce" << "Betonprobe entnommen.";
        QTest::newRow("Sonstige Notizen, Alle ändern")
            << "entrydataNotice" << "notice" << "Probe entnomen, Kern entnomen." << "btnReplaceAll"
            << "Probe entnommen, Kern entnommen.";
    }

    void spellCorrectionReplacesTheWord()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, corrected);
        SpellChecker checker{QString()};
        QVERIFY(checker.load(HNXPaths::besideProgram(QStringLiteral("Dictionaries")) + QStringLiteral("/hnx_DE")));
        g_spellChecker = &checker;
        const int id = editor->currentEntryId();
        editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"))
            ->setCurrentWidget(editor->findChild<QWidget *>(QStringLiteral("tabData4")));
        auto *edit = editor->findChild<QTextEdit *>(field);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(edit), hnxtest::hangGuard());
        QTest::keyClicks(edit, typed);

        ScriptedPrompt prompt;
        prompt.answer("Die Rechtschreibprüfung ist beendet.", QMessageBox::Ok); // the closing summary
        {
            const QByteArray pressed = button.toLatin1();
            DialogAnswerer answerer({{pressed.constData(), QStringLiteral("entnommen"), {}}});
            answerer.waitUntilActive = true;
            trigger("actionStartSpellCheckerDialog");
            QCOMPARE(answerer.stops.size(), 1);
            QCOMPARE(answerer.stops.at(0).word, QStringLiteral("<b>entnomen</b>"));
        }
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Die Rechtschreibprüfung ist beendet.")}));
        QCOMPARE(edit->toPlainText(), corrected);

        const QString path = folder.filePath(QStringLiteral("Pruefung.mf2"));
        prompt.answerFile("Datei speichern", path);
        trigger("actionFileSaveAs");
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.texts().size(), 1); // saving asked nothing
        QCOMPARE(hnxtest::sqlite3(path, QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(column).arg(id))
                     .trimmed(),
                 corrected);
        QVERIFY(document->close());
        bool reportFailure = true;
        QVERIFY(document->open(path, &reportFailure));
        flush();
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, document->modelEntryAll()->rowById(id));
        flush();
        QCOMPARE(edit->toPlainText(), corrected);
        g_spellChecker = nullptr;
    }
};

HNX_TEST_MAIN(TestEntryMainWindow)
#include "tst_entrymainwindow.moc"
