#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

#include <memory>

namespace Ui
{
class HNXEntryDateWidgetClass;
}
class AdvancedCalendar;

// The report calendar: days with reports are bold; clicking a day asks for its report.
class HNXEntryDateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HNXEntryDateWidget(QWidget *parent = nullptr);
    ~HNXEntryDateWidget() override;

    AdvancedCalendar *calendarWidget() const;
    QDate lastDate() const { return m_lastDate; }

signals:
    // Asks the receiver to show a report of that day; it sets valid when it did. Must be
    // connected directly: the answer is read right after the emission.
    void dateSelected(QDate date, bool &valid);

public slots:
    void setAvailableDates(QList<QDate> dateList);
    void slot_dateSelected(QDate date);
    void on_calendarWidget_clicked(QDate date);

private:
    std::unique_ptr<Ui::HNXEntryDateWidgetClass> ui;
    QDate m_lastDate;
};
