#pragma once

#include <QObject>

class QWidget;

// Application-wide key filter: a key press counts as a change of the open diary, unless it goes
// where nothing of the diary is edited (menus, message boxes, file dialogs, panels marked so).
class KeyPressEater : public QObject
{
    Q_OBJECT

public:
    // Keys typed into this widget and its children change nothing of the diary (the search panel).
    static void ignoreKeysOf(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
