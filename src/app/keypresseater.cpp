/*
 * Sets g_documentModified on key presses that editsTheDiary accepts, and passes the event on in
 * either case. ignoreKeysOf marks a widget with a dynamic property that editsTheDiary looks for.
 */
#include "keypresseater.h"

#include "hnxshell.h"

#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

namespace
{
const char *const KeysEditNoDiary = "hnxKeysEditNoDiary";

bool editsTheDiary(const QObject *watched)
{
    // The key reaches the window first and then the widget that has the focus: only the widget counts.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget))
        return false;
    const QWidget *window = widget->window();
    if (qobject_cast<const QMessageBox *>(window) || qobject_cast<const QFileDialog *>(window))
        return false;
    // Walking up the parents lets one mark on a panel cover the fields inside it. A property never
    // set reads as an invalid QVariant, which counts as false.
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->property(KeysEditNoDiary).toBool())
            return false;
    return true;
}
} // namespace

void KeyPressEater::ignoreKeysOf(QWidget *widget)
{
    widget->setProperty(KeysEditNoDiary, true);
}

bool KeyPressEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (editsTheDiary(watched))
            g_documentModified = true;
        return false;
    }
    return QObject::eventFilter(watched, event);
}
