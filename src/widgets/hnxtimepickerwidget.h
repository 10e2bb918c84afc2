/*
 * Declares the picker window that a time field opens to have a time clicked instead of typed. The
 * owner sets a time, shows the window and waits for okClicked; cancelling sends nothing. Between
 * those steps the window keeps a single time, which the hour and minute clicks change part by
 * part.
 */
#pragma once

#include <QDialog>
#include <QTime>

class HNXTimeEdit;
class QFrame;
class QHBoxLayout;
class QPushButton;

// Small window of 24 hour buttons and twelve five-minute buttons: an hour click keeps the
// picker open, a minute click (or OK) commits the time.
class HNXTimePickerWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HNXTimePickerWidget(HNXTimeEdit *edit);

    // Call before showing: the buttons are brought in line with the time when the window is shown.
    void setTime(QTime time);
    QTime currentTime() const { return time; }
    // The hour must be from 0 to 23, as it is used directly as the index.
    QPushButton *hourButton(int hour) const { return pb_hour[hour]; }
    // Minute button of a multiple of five (0, 5 ... 55).
    QPushButton *minuteButton(int minute) const { return pb_time[minute / 5]; }

signals:
    // Sent while the window is still closing, from a minute click or OK.
    void okClicked(QTime time);

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void slot_hour0_clicked();
    void slot_hour1_clicked();
    void slot_hour2_clicked();
    void slot_hour3_clicked();
    void slot_hour4_clicked();
    void slot_hour5_clicked();
    void slot_hour6_clicked();
    void slot_hour7_clicked();
    void slot_hour8_clicked();
    void slot_hour9_clicked();
    void slot_hour10_clicked();
    void slot_hour11_clicked();
    void slot_hour12_clicked();
    void slot_hour13_clicked();
    void slot_hour14_clicked();
    void slot_hour15_clicked();
    void slot_hour16_clicked();
    void slot_hour17_clicked();
    void slot_hour18_clicked();
    void slot_hour19_clicked();
    void slot_hour20_clicked();
    void slot_hour21_clicked();
    void slot_hour22_clicked();
    void slot_hour23_clicked();
    void slot_time00_clicked();
    void slot_time05_clicked();
    void slot_time10_clicked();
    void slot_time15_clicked();
    void slot_time20_clicked();
    void slot_time25_clicked();
    void slot_time30_clicked();
    void slot_time35_clicked();
    void slot_time40_clicked();
    void slot_time45_clicked();
    void slot_time50_clicked();
    void slot_time55_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    void pickHour(int hour);
    void pickMinute(int minute);
    // The buttons must be count entries long; checked may be null to leave none checked.
    void checkOnly(QPushButton *const *buttons, int count, QPushButton *checked);

    QPushButton *pb_hour[24];
    // Indexed by minute / 5, so 55 is entry 11.
    QPushButton *pb_time[12];
    QFrame *frame = nullptr;
    QPushButton *pushButtonOK = nullptr;
    QPushButton *pushButtonCancel = nullptr;
    // Null until a valid time is set or a button is picked.
    QTime time;
};
