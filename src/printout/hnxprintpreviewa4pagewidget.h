#pragma once

#include <QPicture>
#include <QWidget>

// One recorded page (QPicture in hundredths of a millimetre) drawn at the fixed size of 630 × 891
// pixels, the proportions of A4.
class HNXPrintPreviewA4PageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HNXPrintPreviewA4PageWidget(QWidget *parent);

    // A null name shows an empty page.
    void setPicture(QString fileName);
    QSize sizeHint() const override;

    QPicture picture;

protected:
    void paintEvent(QPaintEvent *event) override;
};
