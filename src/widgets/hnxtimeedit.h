#pragma once

#include <QLineEdit>
#include <QPalette>
#include <QTime>

class HNXTimePickerWidget;
class QToolButton;

// Time-of-day field (hours and minutes) with a button that opens the time picker.
// 00:00 stands for a time not entered and is shown as an empty field.
class HNXTimeEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime)
public:
    explicit HNXTimeEdit(QWidget *parent = nullptr);
    ~HNXTimeEdit() override;

    // Never null: an empty or unacceptable text reads as 00:00:10.
    QTime time();
    // As time(), but an empty or unacceptable text is a null time.
    QTime timeOrNull();
    void setTime(QTime time);

    HNXTimePickerWidget *picker() const { return timePickerWidget; }
    QToolButton *pickerButton() const { return tb_timePicker; }

public slots:
    void on_tb_timePicker_clicked(bool checked);
    void slot_timePickerWidgetOK(QTime time);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTime read(QTime fallback);
    // From a keystroke the field refused until its text next changes, the text is red and the
    // tool tip says why and which time the field holds: a time typed is never taken as another unseen.
    void showRefusal();
    void clearRefusal();

    HNXTimePickerWidget *timePickerWidget;
    QToolButton *tb_timePicker;
    bool m_refused = false;
    QPalette m_plainPalette;
    QString m_plainToolTip;
};
