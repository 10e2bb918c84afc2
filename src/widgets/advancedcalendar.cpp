#include "advancedcalendar.h"

#include <QLocale>
#include <QPainter>

AdvancedCalendar::AdvancedCalendar(QWidget *parent) : QCalendarWidget(parent)
{
    // Short day names of more than three characters ("lun." in Romanian) widen every column of
    // the month, and with it the calendar's dock beyond what a 1280 pixel screen leaves it; in a
    // month grid a single letter says as much.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (locale().dayName(day, QLocale::ShortFormat).size() > 3) {
            setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
            break;
        }
}

void AdvancedCalendar::setAvailableDates(QList<QDate> dateList)
{
    m_availableDates = dateList;
    setGridVisible(false);
    // The grid change repaints only when the grid was on; new report dates must show anyway.
    updateCells();
}

void AdvancedCalendar::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    painter->save();
    const bool weekday = date.dayOfWeek() < 6;
    const bool inMonth = date.month() == monthShown();
    const bool withReport = m_availableDates.contains(date);

    QColor textColour;
    bool bold = withReport;
    if (date == selectedDate()) {
        textColour = Qt::red;
        painter->fillRect(rect, QColor(Qt::lightGray).lighter(115));
    } else if (withReport) {
        if (inMonth)
            textColour = weekday ? QColor(Qt::black) : QColor(Qt::red);
        else
            textColour = weekday ? QColor(Qt::gray).lighter(105) : QColor(Qt::red).lighter(140);
    } else {
        if (!inMonth)
            textColour = Qt::lightGray;
        else
            textColour = weekday ? QColor(Qt::gray).lighter(120) : QColor(Qt::red).lighter(150);
    }

    QFont font = painter->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    painter->setFont(font);
    QPen pen = painter->pen();
    pen.setColor(textColour);
    painter->setPen(pen);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
