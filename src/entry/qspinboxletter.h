#pragma once

#include <QSpinBox>

// Spin box that shows its value as a report number's index letter: nothing for 0, "a" for 1 up
// to "z" for 26.
class QSpinBoxLetter : public QSpinBox
{
    Q_OBJECT

public:
    explicit QSpinBoxLetter(QWidget *parent = nullptr);

    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
};
