/*
 * Turns free text into a date on request and writes dates back in one fixed form. Both getters go
 * through parse, which may itself change the text: unreadable input is replaced by today's date
 * and the warning follows later. The calendar is a separate window whose click ends in setDate.
 * setDate marks the document as modified, also when a mere read triggered it.
 */
#include "hnxdateedit.h"
#include "hnxfieldbutton.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QCalendarWidget>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QToolButton>

HNXDateEdit::HNXDateEdit(QWidget *parent)
    : QLineEdit(parent)
    , calendarWidget(new QCalendarWidget(this))
    , toolButtonPopup(HNXFieldButton::create(this))
{
    calendarWidget->setObjectName(QStringLiteral("calendarWidget"));
    calendarWidget->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    calendarWidget->setWindowTitle(tr("Datum auswählen"));
    calendarWidget->hide();
    toolButtonPopup->setObjectName(QStringLiteral("toolButtonPopup"));

    connect(toolButtonPopup, &QToolButton::clicked, this, &HNXDateEdit::on_toolButtonPopup_clicked);
    calendarWidget->installEventFilter(this);
    connect(calendarWidget, &QCalendarWidget::clicked, this, &HNXDateEdit::on_calendarWidget_clicked);
}

HNXDateEdit::~HNXDateEdit() = default;

QDate HNXDateEdit::parse(bool nullWhenEmpty)
{
    const QString input = text();
    QDate result = QDate::fromString(input, tr("d.M.yy", "Kurz-Format zum Parsen eines Datum-Strings"));
    if (result.isValid()) {
        // Two-digit years mean this century.
        if (result.year() < 2000)
            result = result.addYears(100);
    } else {
        result = QDate::fromString(input, tr("d.M.yyyy", "Lang-Format zum Parsen eines Datum-Strings"));
    }
    if (result.isValid())
        return result;
    // Only a truly empty text counts; a blank is unreadable input and becomes today's date.
    if (nullWhenEmpty && input.isEmpty())
        return QDate();
    result = QDate::currentDate();
    // The field now holds a valid date, so reading it again gives no second warning.
    setDate(result);
    // After the current operation (e.g. a table cell storing the date) has finished.
    QTimer::singleShot(0, this, &HNXDateEdit::showFormatWarning);
    return result;
}

QDate HNXDateEdit::date() { return parse(false); }

QDate HNXDateEdit::dateOrNull() { return parse(true); }

void HNXDateEdit::setDate(QDate date)
{
    // A null date means today, so this call cannot empty the field.
    if (!date.isValid())
        date = QDate::currentDate();
    setText(date.toString(tr("dd.MM.yyyy", "Lang-Format zum Generieren eines Datum-Strings")));
    g_documentModified = true;
}

void HNXDateEdit::showFormatWarning()
{
    HNXPrompt::warning(this, tr("Format-Fehler"),
                       tr("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"));
}

void HNXDateEdit::on_calendarWidget_clicked(QDate date)
{
    setDate(date);
    calendarWidget->hide();
}

void HNXDateEdit::on_toolButtonPopup_clicked(bool)
{
    calendarWidget->move(QCursor::pos());
    calendarWidget->resize(calendarWidget->sizeHint());
    // Reading through date() puts today's date into an empty or unreadable field as the calendar
    // opens.
    calendarWidget->setSelectedDate(date());
    calendarWidget->setSelectionMode(QCalendarWidget::SingleSelection);
    calendarWidget->show();
    // The window has to be active, because eventFilter closes it on losing that state.
    calendarWidget->activateWindow();
}

bool HNXDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A click anywhere else closes the calendar.
    if (watched == calendarWidget && event->type() == QEvent::WindowDeactivate && !calendarWidget->isHidden())
        calendarWidget->hide();
    // False lets the calendar handle the event as usual.
    return false;
}

void HNXDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    HNXFieldButton::place(this, toolButtonPopup);
}
