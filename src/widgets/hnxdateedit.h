#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

// Date field: free text in the German short or long form, read only when the date is asked
// for, with a small button that opens a calendar window. An unreadable text becomes today's
// date with a deferred format warning, so readers always get a valid date.
class HNXDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    explicit HNXDateEdit(QWidget *parent = nullptr);
    ~HNXDateEdit() override;

    QDate date();
    // As date(), but an empty field is a null date and no warning.
    QDate dateOrNull();
    void setDate(QDate date);

    QCalendarWidget *calendar() const { return calendarWidget; }
    QToolButton *popupButton() const { return toolButtonPopup; }

public slots:
    void showFormatWarning();
    void on_calendarWidget_clicked(QDate date);
    void on_toolButtonPopup_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QDate parse(bool nullWhenEmpty);

    QCalendarWidget *calendarWidget;
    QToolButton *toolButtonPopup;
};
