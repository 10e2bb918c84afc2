/*
 * Gives a test a fresh diary with a live report editor on it, and ways to watch and answer what
 * the editor does. A test constructs the fixture, adds its rows by SQL and then calls open(),
 * which reloads the models and binds the editor to them. Probes and dialog answers work through
 * the event loop, so they are created before the command under test, and flush() runs after it to
 * let queued events arrive.
 */
#include "entrytestutil.h"

#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxshell.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace entrytest
{

Fixture::Fixture() : document(new HNXDocument), editor(new HNXEntryWidget)
{
    // The flag is global and outlives a fixture, so a change made by the previous test would
    // otherwise count in this one.
    g_documentModified = false;
    QObject::connect(document.get(), &HNXDocument::documentClosed, editor.get(), &HNXEntryWidget::slotDocumentClosed);
    document->create();
    // Each test makes the reports it needs; the first report of a new diary goes.
    doctest::exec(QStringLiteral("DELETE FROM entry"));
    document->modelEntryAll()->select();
    editor->resize(1100, 600);
    editor->show();
    QApplication::setActiveWindow(editor.get());
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("report editor window did not become active");
}

Fixture::~Fixture()
{
    // A test may have closed the diary itself. The editor goes before the document it is bound to,
    // and the flush comes last, so that events still queued do not run into the next test.
    if (document->isValid())
        document->close();
    editor.reset();
    document.reset();
    flush();
}

bool Fixture::addReport(int id, const QString &number, const QString &date, bool locked, const QString &userId)
{
    // The first two arg() calls fill %1, which occurs twice, and %2. The last call fills %3 to %5
    // in one pass, so a percent sign inside number or date is not taken for a place marker. A null
    // userId becomes SQL NULL, while an empty one that is not null becomes ''.
    return doctest::exec(
        QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                       "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                       "env_humidity, progress, deficiencies, tests, interventions, special_incidents, notice, "
                       "construction_material_sample, print_notice, print_telephone_notice, user_id) VALUES "
                       "(%1, %2, '%3', '%4', '08:00:00', '16:00:00', '09:00:00', 'sonnig', 'trocken', 'windstill', "
                       "'18', '60', 'Progress %1', '', '', '', '', '', 0, 0, 0, %5)")
            .arg(id)
            .arg(locked ? 1 : 0)
            .arg(number, date, userId.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(userId)));
}

// Each counter becomes the larger of the highest id and its old value: ids 1 and 2 with counter 0
// give 2. For an empty table ifnull turns the missing maximum into 0, so the old counter stays.
void Fixture::open()
{
    // Rows made by SQL took ids the id generator has not handed out; it continues above them.
    for (const char *table :
         {"entry", "entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo",
          "entry_task", "entry_constructionmeasure", "entry_constructionmaterial", "entry_scheduleddelivery",
          "entry_telephone_notice", "entry_concern", "entry_equipment", "company"})
        doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator (id_table, id_counter) SELECT '%1', "
                                     "max(ifnull((SELECT max(id) FROM %1), 0), ifnull((SELECT id_counter FROM "
                                     "id_generator WHERE id_table = '%1'), 0))")
                          .arg(QLatin1String(table)));
    document->modelEntryAll()->select();
    document->modelEntryAll()->fetchAll();
    document->modelHnx()->select();
    document->modelExternalEntryNumber()->select();
    editor->slotDocumentOpened(document.get());
    flush();
}

QWidget *Fixture::child(const char *name) const
{
    return editor->findChild<QWidget *>(QString::fromLatin1(name));
}

void Fixture::focusElsewhere()
{
    // The tab bar takes the focus like a click on another tab would.
    child("tabWidget")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

QString Fixture::query(const QString &sql) const
{
    return doctest::query(*document, sql);
}

BusProbe::BusProbe(int eventType)
{
    MfEventsController::instance()->subscribe(this, eventType);
}

BusProbe::~BusProbe()
{
    MfEventsController::instance()->unsubscribe(this);
}

void BusProbe::customEvent(QEvent *event)
{
    values << static_cast<MfEvent *>(event)->first();
}

NumberDialogAnswer::NumberDialogAnswer(int number, int letter, bool accept)
    : m_number(number), m_letter(letter), m_accept(accept)
{
    QTimer::singleShot(0, this, &NumberDialogAnswer::poll);
}

void NumberDialogAnswer::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // A modal dialog runs its own event loop, in which this timer keeps firing. Until a dialog
    // appears the poll repeats every 10 ms; afterwards it is not started again, so one object
    // answers one dialog. Destroying the object ends the polling.
    if (!dialog) {
        QTimer::singleShot(10, this, &NumberDialogAnswer::poll);
        return;
    }
    seen = true;
    objectName = dialog->objectName();
    auto *number = dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxNumber"));
    auto *letter = dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxLetter"));
    shownNumber = number->value();
    shownLetter = letter->text();
    maximum = number->maximum();
    if (m_number >= 0)
        number->setValue(m_number);
    if (m_letter >= 0)
        letter->setValue(m_letter);
    QTest::mouseClick(dialog->findChild<QPushButton *>(m_accept ? QStringLiteral("pushButtonOK")
                                                                : QStringLiteral("pushButtonCancel")),
                      Qt::LeftButton);
}

void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace entrytest
