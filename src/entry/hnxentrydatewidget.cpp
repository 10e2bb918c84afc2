#include "hnxentrydatewidget.h"
#include "ui_hnxentrydatewidget.h"

HNXEntryDateWidget::HNXEntryDateWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::HNXEntryDateWidgetClass), m_lastDate(QDate::currentDate())
{
    ui->setupUi(this);
}

HNXEntryDateWidget::~HNXEntryDateWidget() = default;

AdvancedCalendar *HNXEntryDateWidget::calendarWidget() const
{
    return ui->calendarWidget;
}

void HNXEntryDateWidget::setAvailableDates(QList<QDate> dateList)
{
    ui->calendarWidget->setAvailableDates(dateList);
}

void HNXEntryDateWidget::slot_dateSelected(QDate date)
{
    ui->calendarWidget->setSelectedDate(date);
    m_lastDate = date;
}

void HNXEntryDateWidget::on_calendarWidget_clicked(QDate date)
{
    bool valid = false;
    emit dateSelected(date, valid);
    if (valid) {
        m_lastDate = date;
        return;
    }
    // No report that day: back to the day of the report still shown when it is on this page;
    // otherwise keep the clicked day, so the page the user is looking at does not turn.
    if (m_lastDate.isValid() && m_lastDate.month() == ui->calendarWidget->monthShown() &&
        m_lastDate.year() == date.year())
        ui->calendarWidget->setSelectedDate(m_lastDate);
    else
        ui->calendarWidget->setSelectedDate(date);
}
