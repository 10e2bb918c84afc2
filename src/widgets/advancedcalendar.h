#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QList>

// Month calendar that draws the days on which daily reports exist in bold and colours days by
// weekday, by month and by selection.
class AdvancedCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit AdvancedCalendar(QWidget *parent = nullptr);

    QList<QDate> availableDates() const { return m_availableDates; }

public slots:
    void setAvailableDates(QList<QDate> dateList);

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;

private:
    QList<QDate> m_availableDates;
};
