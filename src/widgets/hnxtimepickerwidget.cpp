/*
 * Builds a fixed grid of hour and minute buttons and turns clicks on them into one time value. The
 * field hands in a time before showing the window; showEvent then checks the matching buttons and
 * rounds the minutes to the grid. An hour click changes only the stored time, while a minute click
 * or OK sends it out through okClicked and closes the window. Checked buttons are just the
 * display: the result is taken from the stored time, so both have to be kept in step.
 */
#include "hnxtimepickerwidget.h"
#include "hnxshell.h"
#include "hnxtimeedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

HNXTimePickerWidget::HNXTimePickerWidget(HNXTimeEdit *edit)
    : QDialog(edit, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Has to run first: it fills the button arrays that the loops and connections below go
    // through.
    setupUi();
    // A checked button shows white text on blue.
    const auto prepare = [](QPushButton *b) {
        b->setFlat(true);
        b->setCheckable(true);
        // Exclusivity works among buttons with the same parent. The hours belong to the dialog and
        // the minutes to the frame, so checking a minute does not uncheck the hour.
        b->setAutoExclusive(true);
        b->setStyleSheet(QStringLiteral(":checked { background-color: blue; \tcolor: white;}"));
    };
    for (QPushButton *b : pb_hour)
        prepare(b);
    for (QPushButton *b : pb_time)
        prepare(b);
    connect(pb_hour[0], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour0_clicked);
    connect(pb_hour[1], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour1_clicked);
    connect(pb_hour[2], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour2_clicked);
    connect(pb_hour[3], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour3_clicked);
    connect(pb_hour[4], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour4_clicked);
    connect(pb_hour[5], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour5_clicked);
    connect(pb_hour[6], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour6_clicked);
    connect(pb_hour[7], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour7_clicked);
    connect(pb_hour[8], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour8_clicked);
    connect(pb_hour[9], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour9_clicked);
    connect(pb_hour[10], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour10_clicked);
    connect(pb_hour[11], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour11_clicked);
    connect(pb_hour[12], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour12_clicked);
    connect(pb_hour[13], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour13_clicked);
    connect(pb_hour[14], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour14_clicked);
    connect(pb_hour[15], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour15_clicked);
    connect(pb_hour[16], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour16_clicked);
    connect(pb_hour[17], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour17_clicked);
    connect(pb_hour[18], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour18_clicked);
    connect(pb_hour[19], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour19_clicked);
    connect(pb_hour[20], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour20_clicked);
    connect(pb_hour[21], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour21_clicked);
    connect(pb_hour[22], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour22_clicked);
    connect(pb_hour[23], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_hour23_clicked);
    // Entry i stands for minute 5 * i, so index 7 goes to the slot for 35.
    connect(pb_time[0], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time00_clicked);
    connect(pb_time[1], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time05_clicked);
    connect(pb_time[2], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time10_clicked);
    connect(pb_time[3], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time15_clicked);
    connect(pb_time[4], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time20_clicked);
    connect(pb_time[5], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time25_clicked);
    connect(pb_time[6], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time30_clicked);
    connect(pb_time[7], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time35_clicked);
    connect(pb_time[8], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time40_clicked);
    connect(pb_time[9], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time45_clicked);
    connect(pb_time[10], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time50_clicked);
    connect(pb_time[11], &QPushButton::clicked, this, &HNXTimePickerWidget::slot_time55_clicked);
}

void HNXTimePickerWidget::setupUi()
{
    setObjectName(QStringLiteral("HNXTimePickerWidgetClass"));
    // The width holds twelve hour buttons of 30 or six minute buttons of 60. From the top come two
    // hour rows up to 40, two minute rows up to 80, then the row with OK and Cancel.
    setFixedSize(360, 112);
    setModal(true);
    setWindowTitle(QStringLiteral("Dialog"));

    QFont font(QStringLiteral("Arial"), 9);
    font.setWeight(75);
    for (int h = 0; h < 24; ++h) {
        QPushButton *b = new QPushButton(QString::number(h), this);
        b->setObjectName(QStringLiteral("pb_hour%1").arg(h));
        // Two rows of twelve: hour 14 is in column 2 of the second row, at x 60 and y 20.
        b->setGeometry(30 * (h % 12), h < 12 ? 0 : 20, 30, 20);
        b->setFont(font);
        pb_hour[h] = b;
    }
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(0, 20, 361, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Eleven lines are enough to part twelve columns; they run through both hour rows.
    for (int i = 1; i <= 11; ++i) {
        auto *v = new QFrame(this);
        v->setObjectName(QStringLiteral("line_%1").arg(i + 1));
        v->setGeometry(30 * i, 0, 1, 41);
        v->setFrameShape(QFrame::VLine);
        v->setFrameShadow(QFrame::Sunken);
    }

    // Besides the white background, the frame gives the minute buttons a parent of their own,
    // which keeps them apart from the hour buttons as an exclusive group.
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 40, 360, 40);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet(QStringLiteral("QFrame{\nbackground: white;\n}\n"));
    for (int i = 0; i < 12; ++i) {
        const int minute = 5 * i;
        // Padded to two digits, so minute 5 reads ":05".
        QPushButton *b = new QPushButton(QStringLiteral(":%1").arg(minute, 2, 10, QLatin1Char('0')), frame);
        b->setObjectName(QStringLiteral("pb_time%1").arg(minute, 2, 10, QLatin1Char('0')));
        // Relative to the frame, six to a row: i = 7, minute 35, is at x 60 and y 20.
        b->setGeometry(60 * (i % 6), i < 6 ? 0 : 20, 60, 20);
        b->setFont(font);
        pb_time[i] = b;
    }

    auto *horizontalLayoutWidget = new QWidget(this);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(3, 80, 351, 31);
    auto *horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The stretching spacer pushes both buttons to the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOK = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                                   tr("OK"), horizontalLayoutWidget);
    pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    pushButtonOK->setMaximumHeight(20);
    horizontalLayout->addWidget(pushButtonOK);
    pushButtonCancel = new QPushButton(
        QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"),
        horizontalLayoutWidget);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonCancel->setMaximumHeight(20);
    horizontalLayout->addWidget(pushButtonCancel);

    // Connects on_pushButtonOK_clicked and on_pushButtonCancel_clicked through the object names
    // given above. It must stay after the buttons are made, and renaming a button or its slot on
    // one side only loses the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// Only stores the time; the buttons follow at the next showEvent. A null time is ignored and the
// earlier one stays.
void HNXTimePickerWidget::setTime(QTime t)
{
    if (t.isValid())
        time = t;
}

// Checks one button of a group and unchecks the rest; with a null button none stays checked.
// setChecked does not emit clicked, so the slots for the buttons are not run from here.
void HNXTimePickerWidget::checkOnly(QPushButton *const *buttons, int count, QPushButton *checked)
{
    // Auto-exclusive buttons refuse to be unchecked one by one.
    for (int i = 0; i < count; ++i) {
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(buttons[i] == checked);
        buttons[i]->setAutoExclusive(true);
    }
}

void HNXTimePickerWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // No time has been set or picked yet, so the buttons stay as they are.
    if (!time.isValid())
        return;
    checkOnly(pb_hour, 24, pb_hour[time.hour()]);
    // Nearest multiple of five; 58 and 59 would round into the next hour, so they pick none.
    const int minute = time.minute();
    // Adding 2 before the integer division rounds to the nearest step: 32 gives 34 / 5 = 6 and so
    // 30, 33 gives 35 / 5 = 7 and so 35.
    const int rounded = (minute + 2) / 5 * 5;
    if (rounded < 60) {
        checkOnly(pb_time, 12, pb_time[rounded / 5]);
        // The stored time takes over the rounded minute, so that OK returns what the checked
        // buttons show: opened with 7:32, it gives 7:30.
        time = QTime(time.hour(), rounded, 0);
    } else {
        // Here the stored minute is kept: opened with 16:58, OK without another pick still gives
        // 16:58.
        checkOnly(pb_time, 12, nullptr);
    }
}

// The minute is carried over, also one that no button shows: 16:58 becomes 17:58 on a click on 17.
// Without a time so far it is 0. Nothing is emitted yet.
void HNXTimePickerWidget::pickHour(int hour)
{
    checkOnly(pb_hour, 24, pb_hour[hour]);
    time = QTime(hour, time.isValid() ? time.minute() : 0, 0);
}

// Completes the time with the stored hour, or 0 if there is none, and commits at once. A user who
// wants another hour therefore has to pick it before the minute.
void HNXTimePickerWidget::pickMinute(int minute)
{
    time = QTime(time.isValid() ? time.hour() : 0, minute, 0);
    // Emitted before accept(), so the field has taken the time by the time the dialog finishes.
    emit okClicked(time);
    accept();
    // Set on every commit, without comparing the new time with the old one.
    g_documentModified = true;
}

void HNXTimePickerWidget::on_pushButtonOK_clicked()
{
    // The time can still be null if none was set or picked; the field then keeps its text.
    emit okClicked(time);
    accept();
    g_documentModified = true;
}

// Nothing is emitted and the modified flag is not touched. Hours clicked before remain in the
// stored time, but the field sets it anew each time it opens the picker.
void HNXTimePickerWidget::on_pushButtonCancel_clicked() { reject(); }

// The number in each hour slot is both the hour and the index in pb_hour.
void HNXTimePickerWidget::slot_hour0_clicked() { pickHour(0); }
void HNXTimePickerWidget::slot_hour1_clicked() { pickHour(1); }
void HNXTimePickerWidget::slot_hour2_clicked() { pickHour(2); }
void HNXTimePickerWidget::slot_hour3_clicked() { pickHour(3); }
void HNXTimePickerWidget::slot_hour4_clicked() { pickHour(4); }
void HNXTimePickerWidget::slot_hour5_clicked() { pickHour(5); }
void HNXTimePickerWidget::slot_hour6_clicked() { pickHour(6); }
void HNXTimePickerWidget::slot_hour7_clicked() { pickHour(7); }
void HNXTimePickerWidget::slot_hour8_clicked() { pickHour(8); }
void HNXTimePickerWidget::slot_hour9_clicked() { pickHour(9); }
void HNXTimePickerWidget::slot_hour10_clicked() { pickHour(10); }
void HNXTimePickerWidget::slot_hour11_clicked() { pickHour(11); }
void HNXTimePickerWidget::slot_hour12_clicked() { pickHour(12); }
void HNXTimePickerWidget::slot_hour13_clicked() { pickHour(13); }
void HNXTimePickerWidget::slot_hour14_clicked() { pickHour(14); }
void HNXTimePickerWidget::slot_hour15_clicked() { pickHour(15); }
void HNXTimePickerWidget::slot_hour16_clicked() { pickHour(16); }
void HNXTimePickerWidget::slot_hour17_clicked() { pickHour(17); }
void HNXTimePickerWidget::slot_hour18_clicked() { pickHour(18); }
void HNXTimePickerWidget::slot_hour19_clicked() { pickHour(19); }
void HNXTimePickerWidget::slot_hour20_clicked() { pickHour(20); }
void HNXTimePickerWidget::slot_hour21_clicked() { pickHour(21); }
void HNXTimePickerWidget::slot_hour22_clicked() { pickHour(22); }
void HNXTimePickerWidget::slot_hour23_clicked() { pickHour(23); }
// These slots carry the minute itself, not the index of the button: the button at index 7 passes
// 35.
void HNXTimePickerWidget::slot_time00_clicked() { pickMinute(0); }
void HNXTimePickerWidget::slot_time05_clicked() { pickMinute(5); }
void HNXTimePickerWidget::slot_time10_clicked() { pickMinute(10); }
void HNXTimePickerWidget::slot_time15_clicked() { pickMinute(15); }
void HNXTimePickerWidget::slot_time20_clicked() { pickMinute(20); }
void HNXTimePickerWidget::slot_time25_clicked() { pickMinute(25); }
void HNXTimePickerWidget::slot_time30_clicked() { pickMinute(30); }
void HNXTimePickerWidget::slot_time35_clicked() { pickMinute(35); }
void HNXTimePickerWidget::slot_time40_clicked() { pickMinute(40); }
void HNXTimePickerWidget::slot_time45_clicked() { pickMinute(45); }
void HNXTimePickerWidget::slot_time50_clicked() { pickMinute(50); }
void HNXTimePickerWidget::slot_time55_clicked() { pickMinute(55); }
