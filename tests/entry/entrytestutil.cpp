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
#include <QTest>

namespace entrytest
{

Fixture::Fixture() : document(new HNXDocument), editor(new HNXEntryWidget)
{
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
    if (document->isValid())
        document->close();
    editor.reset();
    document.reset();
    flush();
}

bool Fixture::addReport(int id, const QString &number, const QString &date, bool locked, const QString &userId)
{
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

void Fixture::open()
{
    document->modelEntryAll()->select();
    document->modelEntryAll()->fetchAll();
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

void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace entrytest
