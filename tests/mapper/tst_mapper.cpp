/*
 * Checks how a form mapper moves values between one row of the report model and a set of edit
 * widgets. Every test gets a new document with eight reports and a shown form, in which five
 * widgets are bound to columns and a sixth is not. Setting the current row fills the widgets;
 * their values go back to the model on submit or, under the automatic policy, on loss of focus.
 * The database sees them only once the model itself is submitted. Row r shows the report with id r
 * + 1, so row 2 shows "w3".
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdatawidgetmapper.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtimeedit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Reports 1 to count, report r on the r-th of January 2013 with weather "w<r>".
bool addReports(int count)
{
    // The date is counted from the last day of 2012, so i = 3 gives 2013-01-03. The sample flag is
    // i % 2, set for odd reports. The single arg call fills only the lowest marker, %1, and leaves
    // printf's %03d alone.
    return doctest::exec(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                 "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                 "env_temperature, env_humidity, progress, deficiencies, construction_material_sample, "
                                 "print_notice, print_telephone_notice) "
                                 "SELECT i, 0, printf('%03d', i), date('2012-12-31', '+' || i || ' days'), "
                                 "'07:30:00', '16:00:00', '08:00:00', 'w' || i, 'b' || i, 'c' || i, '5', '80', "
                                 "'Fortschritt ' || i, '', i % 2, 0, 0 FROM n")
                             .arg(count));
}
} // namespace

class TestMapper : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no test sees the edits of another.
    void init()
    {
        QVERIFY(m_doc.create());
        // A new diary comes with a first report; these tests bring their own.
        QVERIFY(doctest::exec("DELETE FROM entry"));
        QVERIFY(addReports(8));
        // The rows were changed by plain SQL behind the model's back; it shows them only after a
        // new select.
        model()->select();
        m_form.reset(new QWidget);
        auto *layout = new QVBoxLayout(m_form.get());
        date = new HNXDateEdit;
        time = new HNXTimeEdit;
        weather = new QLineEdit;
        progress = new QTextEdit;
        sample = new QCheckBox;
        other = new QLineEdit;
        // Adding the widgets to the layout makes the form their parent, so resetting the form
        // deletes them.
        for (QWidget *w : std::initializer_list<QWidget *>{date, time, weather, progress, sample, other})
            layout->addWidget(w);
        mapper = new HNXDataWidgetMapper(m_form.get());
        // The model is set before the mappings, and must not be set again afterwards, since that
        // would drop them.
        mapper->setModel(model());
        mapper->addMapping(date, column("inspection_date"), "date");
        mapper->addMapping(time, column("inspection_time_from"), "time");
        mapper->addMapping(weather, column("env_weather1"), "text");
        mapper->addMapping(progress, column("progress"), "plainText");
        mapper->addMapping(sample, column("construction_material_sample"), "checked");
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        // The focus tests need a window that is really shown and active, otherwise setFocus has no
        // effect on hasFocus.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // The form goes first and takes the mapper with it, so nothing is still bound to the model
    // when the document closes.
    void cleanup()
    {
        m_form.reset();
        m_doc.close();
    }

    void rowsFillTheForm()
    {
        QSignalSpy changed(mapper, &HNXDataWidgetMapper::currentRowChanged);
        QVERIFY(mapper->setCurrentRow(2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(mapper->currentRow(), 2);
        QCOMPARE(date->text(), QString("03.01.2013"));
        QCOMPARE(time->text(), QString("07:30"));
        QCOMPARE(weather->text(), QString("w3"));
        QCOMPARE(progress->toPlainText(), QString("Fortschritt 3"));
        // Row 2 is report 3, and 3 % 2 = 1, so the box is checked.
        QVERIFY(sample->isChecked());
        QCOMPARE(mapper->property("currentRow").toInt(), 2);
    }

    void rowsOutsideTheModelEmptyTheForm_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1;
        // Eight reports occupy rows 0 to 7, so 8 is the first row past the end.
        QTest::newRow("row count") << 8;
    }
    void rowsOutsideTheModelEmptyTheForm()
    {
        QFETCH(int, row);
        // Fills the form first, including a checked box, so that the empty values below show it
        // was really cleared.
        QVERIFY(mapper->setCurrentRow(0));
        QSignalSpy changed(mapper, &HNXDataWidgetMapper::currentRowChanged);
        QVERIFY(!mapper->setCurrentRow(row));
        // The current row does go from 0 to -1, yet the signal is not sent for a refused row.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(mapper->currentRow(), -1);
        QCOMPARE(date->text(), QDate::currentDate().toString("dd.MM.yyyy")); // a null date shows today
        QCOMPARE(time->text(), QString());
        QCOMPARE(weather->text(), QString());
        QCOMPARE(progress->toPlainText(), QString());
        QVERIFY(!sample->isChecked());
        // With no current row there is nowhere to write, and submit reports that by returning
        // false.
        QVERIFY(!mapper->submit());
    }

    void rowsBeyondTheFetchedPartAreFound()
    {
        QVERIFY(doctest::exec("DELETE FROM entry"));
        QVERIFY(addReports(300));
        model()->select();
        QVERIFY(model()->canFetchMore()); // the driver hands out rows in portions
        // Qt's SQL models load 255 rows at a time, so the mapper has to have more fetched before
        // it can judge row 280, which holds report 281.
        QVERIFY(mapper->setCurrentRow(280));
        QCOMPARE(weather->text(), QString("w281"));
    }

    void manualPolicyWritesOnlyOnSubmit()
    {
        // Manual is the policy a mapper starts with; the tests of focus loss switch it over.
        QCOMPARE(mapper->submitPolicy(), HNXDataWidgetMapper::ManualSubmit);
        QVERIFY(mapper->setCurrentRow(1));
        weather->setFocus();
        weather->setText("Regen");
        // Moving to the unbound field takes the focus from the weather field, which under this
        // policy must leave the model at "w2".
        other->setFocus();
        QCOMPARE(model()->value(1, "env_weather1").toString(), QString("w2"));
        QVERIFY(mapper->submit());
        QCOMPARE(model()->value(1, "env_weather1").toString(), QString("Regen"));
        // submit only reaches the model's cache; this second step stores the row, which the query
        // below reads from the database.
        QVERIFY(model()->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT env_weather1 FROM entry WHERE id = 2"), QString("Regen"));
    }

    void focusLossWritesTheChangedValuesOfTheRow()
    {
        mapper->setSubmitPolicy(HNXDataWidgetMapper::AutoSubmit);
        QVERIFY(mapper->setCurrentRow(1));
        QSignalSpy written(model(), &QAbstractItemModel::dataChanged);
        weather->setFocus();
        weather->setText("Sonne");
        // Changed without ever having the focus: leaving one widget writes all changed widgets of
        // the row, not just its own value.
        progress->setPlainText("Decke betoniert");
        QTest::keyClick(weather, Qt::Key_Tab);
        QVERIFY(!weather->hasFocus());
        // Only the two changed widgets reach the model.
        QCOMPARE(written.count(), 2);
        QCOMPARE(model()->value(1, "env_weather1").toString(), QString("Sonne"));
        QCOMPARE(model()->value(1, "progress").toString(), QString("Decke betoniert"));
        QCOMPARE(model()->value(1, "inspection_date", Qt::EditRole).toDate(), QDate(2013, 1, 2));
        // Another row is untouched.
        QCOMPARE(model()->value(2, "env_weather1").toString(), QString("w3"));
    }

    void popupFocusLossWritesNothing()
    {
        mapper->setSubmitPolicy(HNXDataWidgetMapper::AutoSubmit);
        QVERIFY(mapper->setCurrentRow(1));
        weather->setFocus();
        weather->setText("Nebel");
        // A popup, such as a context menu, takes the focus only for a moment, so the edit stays
        // pending in the widget.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(weather, &popup);
        QCOMPARE(model()->value(1, "env_weather1").toString(), QString("w2"));
        QFocusEvent window(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(weather, &window); // e.g. to the date field's calendar window
        QCOMPARE(model()->value(1, "env_weather1").toString(), QString("Nebel"));
    }

    void aSecondMappingOfAColumnReplacesTheFirst()
    {
        mapper->setSubmitPolicy(HNXDataWidgetMapper::AutoSubmit);
        auto *replacement = new QTextEdit(m_form.get());
        mapper->addMapping(replacement, column("env_weather1"), "plainText");
        QVERIFY(mapper->setCurrentRow(0));
        QCOMPARE(replacement->toPlainText(), QString("w1"));
        // The old widget still exists and can be edited, but its column now belongs to the
        // replacement.
        weather->setText("alt");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(weather, &out); // no longer bound: writes nothing
        QCOMPARE(model()->value(0, "env_weather1").toString(), QString("w1"));
        replacement->setPlainText("neu");
        QApplication::sendEvent(replacement, &out);
        QCOMPARE(model()->value(0, "env_weather1").toString(), QString("neu"));
    }

    void modelChangesRefillTheCurrentRowInRange_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("row 7 current: outside") << 7 << QStringList{"x", "x", "x", "x", "x"};
        // The signal below covers rows 0 to 3 and the columns from env_weather2 to
        // env_temperature. Row 2 lies inside, so the three middle fields are read again as "b3",
        // "c3" and "5", while the outer two keep their "x".
        QTest::newRow("row 2 current: columns in range") << 2 << QStringList{"x", "b3", "c3", "5", "x"};
    }
    void modelChangesRefillTheCurrentRowInRange()
    {
        QFETCH(int, current);
        QFETCH(QStringList, expected);
        // Unbinds the form's own fields, leaving the columns free for the line edits made here.
        mapper->clearMapping();
        const QStringList fields = {"env_weather1", "env_weather2", "env_weather3", "env_temperature", "env_humidity"};
        QList<QLineEdit *> edits;
        for (const QString &field : fields) {
            edits << new QLineEdit(m_form.get());
            mapper->addMapping(edits.last(), column(field.toLatin1()), "text");
        }
        QVERIFY(mapper->setCurrentRow(current));
        // The "x" marks a widget that was not refilled; under the manual policy it does not reach
        // the model.
        for (QLineEdit *e : edits)
            e->setText("x");
        // Sent by hand without any change to the data, so a field that loses its "x" was refilled
        // because of the signal alone.
        emit model()->dataChanged(model()->index(0, column("env_weather2")),
                                  model()->index(3, column("env_temperature")));
        QStringList shown;
        for (QLineEdit *e : edits)
            shown << e->text();
        QCOMPARE(shown, expected);
    }

    void submitAfterTheRowWasRemoved()
    {
        QVERIFY(mapper->setCurrentRow(7));
        QVERIFY(model()->removeRow(7));
        QVERIFY(model()->submitAllLogged());
        // Rows now end at 6, so the remembered row 7 is gone; submit fails, and the mapper falls
        // back to no row and an empty form.
        QVERIFY(!mapper->submit());
        QCOMPARE(mapper->currentRow(), -1);
        QCOMPARE(weather->text(), QString());
    }

    void settingTheModelAgainUnbindsEverything()
    {
        // Mappings made before the first model survive it...
        HNXDataWidgetMapper early;
        auto *field = new QLineEdit(m_form.get());
        early.addMapping(field, column("env_weather2"), "text");
        early.setModel(model());
        QVERIFY(early.setCurrentRow(0));
        QCOMPARE(field->text(), QString("b1"));
        // ...any later one drops them.
        early.setModel(model());
        QVERIFY(early.setCurrentRow(1));
        // Row 1 would give "b2"; the old "b1" shows that the row was accepted but the field is no
        // longer bound.
        QCOMPARE(field->text(), QString("b1"));
    }

    void destroyedWidgetsAreSkipped()
    {
        mapper->setSubmitPolicy(HNXDataWidgetMapper::AutoSubmit);
        // The mapper is not told to unbind this one, so filling, submitting and clearing all have
        // to cope with a dead widget.
        delete progress;
        progress = nullptr;
        QVERIFY(mapper->setCurrentRow(3));
        weather->setText("Wind");
        QVERIFY(mapper->submit());
        QCOMPARE(model()->value(3, "env_weather1").toString(), QString("Wind"));
        // Takes the clearing path, which has to pass over the deleted widget too.
        QVERIFY(!mapper->setCurrentRow(99));
    }

private:
    HNXSqlTableModel *model() { return m_doc.modelEntryAll(); }
    int column(const char *field) { return model()->fieldIndex(field); }

    HNXDocument m_doc;
    // Owns the mapper and the widgets below, whose plain pointers are valid only from init to
    // cleanup.
    std::unique_ptr<QWidget> m_form;
    HNXDataWidgetMapper *mapper = nullptr;
    HNXDateEdit *date = nullptr;
    HNXTimeEdit *time = nullptr;
    QLineEdit *weather = nullptr;
    QTextEdit *progress = nullptr;
    QCheckBox *sample = nullptr;
    QLineEdit *other = nullptr;
};

HNX_TEST_MAIN(TestMapper)
#include "tst_mapper.moc"
