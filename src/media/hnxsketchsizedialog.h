#pragma once

#include "hnxsettingkeys.h"

#include <QDialog>
#include <QSize>

class QSpinBox;

// Chooses the pixel size of new sketches.
class HNXSketchSizeDialog : public QDialog
{
    Q_OBJECT

public:
    // Bounds of a sketch side: a side of 0 would make a null picture, and very large sketches
    // need hundreds of megabytes while drawn.
    static constexpr int MinimumSide = HNXSettingKeys::sketchMinimumSide;
    static constexpr int MaximumSide = HNXSettingKeys::sketchMaximumSide;

    explicit HNXSketchSizeDialog(QWidget *parent = nullptr);

    // The stored size, each side bounded as in the dialog (defaults 800 × 600).
    static QSize storedSize();

    QSpinBox *widthBox() const { return spinWidth; }
    QSpinBox *heightBox() const { return spinHeight; }

public slots:
    void slotDefaultClicked();
    void slotSaveClicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the bound into a box whose typed value is outside the range; false when both are inside.
    bool showBoundedValues();

    QSpinBox *spinWidth = nullptr;
    QSpinBox *spinHeight = nullptr;
};
