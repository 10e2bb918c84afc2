/*
 * Turns a left click beside the handle into a jump, reported through updatePlayer before QSlider
 * handles the press.
 */
#include "hnxaudioslider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

HNXAudioSlider::HNXAudioSlider(QWidget *parent) : QSlider(parent) {}

HNXAudioSlider::~HNXAudioSlider() = default;

void HNXAudioSlider::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (event->button() == Qt::LeftButton && !handle.contains(event->pos())) {
        // Kept in 64 bits for the multiplication below: a span of 3,600,000 at x = 800 gives
        // 2,880,000,000, beyond int.
        const qint64 span = qint64(maximum()) - minimum();
        int value;
        if (orientation() == Qt::Horizontal)
            value = minimum() + int(span * event->pos().x() / qMax(1, width()));
        else
            value = minimum() + int(span * (height() - event->pos().y()) / qMax(1, height()));
        setValue(value);
        // Reads the value back because setValue() limits it to the range.
        emit updatePlayer(this->value());
        event->accept();
    }
    // The handle is now under the mouse, so the user can drag it on.
    QSlider::mousePressEvent(event);
}
