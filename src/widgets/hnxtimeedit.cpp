/*
 * A line edit for a time of day that checks typing through its validator and can also be filled
 * from a picker window. Reading goes through one parser and rewrites the field in the form hh:mm;
 * both the typed and the picked time end up as the field's text, which is the only place the value
 * is kept. A refused keystroke marks the field until its text next changes.
 */
#include "hnxtimeedit.h"
#include "cmftimevalidator.h"
#include "hnxfieldbutton.h"
#include "hnxtimepickerwidget.h"

#include <QCursor>
#include <QToolButton>
#include <QApplication>

HNXTimeEdit::HNXTimeEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new CMfTimeValidator(this));
    tb_timePicker = HNXFieldButton::create(this);
    tb_timePicker->setObjectName(QStringLiteral("tb_timePicker"));
    connect(tb_timePicker, &QToolButton::clicked, this, &HNXTimeEdit::on_tb_timePicker_clicked);
    timePickerWidget = new HNXTimePickerWidget(this);
    timePickerWidget->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    timePickerWidget->setWindowTitle(tr("Uhrzeit auswählen"));
    timePickerWidget->hide();
    connect(timePickerWidget, &HNXTimePickerWidget::okClicked, this, &HNXTimeEdit::slot_timePickerWidgetOK);
    // Queued: the field holds the refused text until the signal has been delivered.
    connect(this, &QLineEdit::inputRejected, this, &HNXTimeEdit::showRefusal, Qt::QueuedConnection);
    connect(this, &QLineEdit::textChanged, this, &HNXTimeEdit::clearRefusal);
}

HNXTimeEdit::~HNXTimeEdit() = default;

// Not const because a successful read rewrites the text: hour 7 and minute 30 become "07:30". On
// empty or unparsable input the text is left alone.
QTime HNXTimeEdit::read(QTime fallback)
{
    int hour = 0;
    int minute = 0;
    const QString input = text();
    if (input.isEmpty() || !CMfTimeValidator::parse(input, &hour, &minute))
        return fallback;
    const QTime result(hour, minute, 0);
    setText(result.toString(QStringLiteral("hh:mm")));
    return result;
}

// The ten seconds tell a missing time from an entered midnight, since a parsed time has zero
// seconds.
QTime HNXTimeEdit::time() { return read(QTime(0, 0, 10)); }

QTime HNXTimeEdit::timeOrNull() { return read(QTime()); }

void HNXTimeEdit::setTime(QTime time)
{
    clear();
    // Seconds are not looked at, so the 00:00:10 of an empty field leaves it empty again, while
    // 00:05 is shown.
    if (time.isValid() && !(time.hour() == 0 && time.minute() == 0))
        setText(time.toString(QStringLiteral("hh:mm")));
}

void HNXTimeEdit::on_tb_timePicker_clicked(bool)
{
    // Must come before show(), where the picker checks its buttons from this time. An empty field
    // opens it at 0 and :00.
    timePickerWidget->setTime(time());
    timePickerWidget->move(QCursor::pos());
    timePickerWidget->show();
    timePickerWidget->activateWindow();
}

void HNXTimeEdit::slot_timePickerWidgetOK(QTime time)
{
    // A null time leaves the field as it was; a picked 00:00 empties it.
    if (time.isValid())
        setTime(time);
    timePickerWidget->hide();
}

void HNXTimeEdit::showRefusal()
{
    // Marked in the field itself: a passing tool tip would close with the key's own release.
    if (!m_refused) {
        // Saved on the first refusal only: a second one in a row would otherwise store the red
        // palette as the plain one, and the mark would stay for good.
        m_plainPalette = palette();
        m_plainToolTip = toolTip();
        QPalette marked = m_plainPalette;
        marked.setColor(QPalette::Text, QColor(Qt::red));
        setPalette(marked);
        m_refused = true;
    }
    QString tip = tr("Die Eingabe wurde nicht übernommen: Eine Uhrzeit hat Stunden von 0 bis 23 und Minuten von 0 "
                     "bis 59, zum Beispiel 7:30 oder 16.45.");
    int hour = 0;
    int minute = 0;
    if (!text().isEmpty() && CMfTimeValidator::parse(text(), &hour, &minute))
        tip += QLatin1Char('\n') +
               tr("Im Feld steht jetzt %1.").arg(QTime(hour, minute).toString(QStringLiteral("hh:mm")));
    setToolTip(tip);
    QApplication::beep();
}

void HNXTimeEdit::clearRefusal()
{
    if (!m_refused)
        return;
    m_refused = false;
    setPalette(m_plainPalette);
    setToolTip(m_plainToolTip);
}

// The button lies inside the field without a layout, so it has to be placed anew at each change of
// size.
void HNXTimeEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    HNXFieldButton::place(this, tb_timePicker);
}
