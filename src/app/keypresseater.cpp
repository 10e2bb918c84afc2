#include "keypresseater.h"

#include "hnxshell.h"

#include <QEvent>

bool KeyPressEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        g_documentModified = true;
        return false;
    }
    return QObject::eventFilter(watched, event);
}
