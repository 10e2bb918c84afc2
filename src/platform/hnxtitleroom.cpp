#include "hnxtitleroom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

int HNXTitleRoom::widthFor(const QString &title)
{
    // Title bars mostly use a bold face of the desktop's font; beside the text they hold the
    // window's icon and up to three buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void HNXTitleRoom::fit(QWidget *dialog)
{
    if (!dialog || !dialog->isWindow() || dialog->windowTitle().isEmpty())
        return;
    int needed = widthFor(dialog->windowTitle());
    if (const QScreen *screen = dialog->screen())
        needed = qMin(needed, screen->availableGeometry().width());
    if (dialog->minimumWidth() < needed && dialog->maximumWidth() >= needed)
        dialog->setMinimumWidth(needed);
    if (dialog->width() < dialog->minimumWidth())
        dialog->resize(dialog->minimumWidth(), dialog->height());
}

void HNXTitleRoom::installForApplication()
{
    static HNXTitleRoom *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HNXTitleRoom;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool HNXTitleRoom::eventFilter(QObject *watched, QEvent *event)
{
    // A message box sizes itself after this (HNXPrompt gives it the room); file dialogs are wide.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox *>(dialog) &&
            !qobject_cast<QFileDialog *>(dialog))
            fit(dialog);
    }
    return QObject::eventFilter(watched, event);
}
