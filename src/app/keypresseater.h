#pragma once

#include <QObject>

// Application-wide key filter: any key press counts as a change of the open diary.
class KeyPressEater : public QObject
{
    Q_OBJECT

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
