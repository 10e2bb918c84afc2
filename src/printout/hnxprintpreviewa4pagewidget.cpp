/*
 * Draws one recorded page scaled to the widget's pixel area; setPicture() swaps the recording and
 * asks for a repaint.
 */
#include "hnxprintpreviewa4pagewidget.h"

#include <QPainter>

HNXPrintPreviewA4PageWidget::HNXPrintPreviewA4PageWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(630, 891);
    adjustSize();
}

void HNXPrintPreviewA4PageWidget::setPicture(QString fileName)
{
    picture = QPicture();
    if (!fileName.isNull())
        picture.load(fileName);
    update();
}

QSize HNXPrintPreviewA4PageWidget::sizeHint() const
{
    return minimumSize();
}

void HNXPrintPreviewA4PageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Lets the recording keep its own units: 630 / 21000 and 891 / 29700 both give 0.03 pixels per
    // unit.
    painter.setWindow(0, 0, 21000, 29700);
    painter.fillRect(QRect(0, 0, 21000, 29700), Qt::white);
    if (!picture.isNull())
        painter.drawPicture(0, 0, picture);
}
