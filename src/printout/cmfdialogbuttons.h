#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The button row of the print settings dialogs: factory defaults on the left, OK and cancel on
// the right, each with its resource icon.
struct CMfDialogButtons {
    CMfDialogButtons(QWidget *parent, const QString &defaultsText, const QString &okText, const QString &cancelText);

    QPushButton *defaults;
    QPushButton *ok;
    QPushButton *cancel;
    QHBoxLayout *row;
};
