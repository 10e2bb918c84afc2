#include "hnxscreenfit.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{
// Set on a window from its showing until the window manager has framed it.
const char *const FramePending = "hnxScreenFitFramePending";

int placed(int start, int length, int areaStart, int areaLength)
{
    // The start (left, top: the title bar) stays on the area where the window is the larger.
    return qMax(areaStart, qMin(start, areaStart + areaLength - length));
}
} // namespace

QRect HNXScreenFit::fitted(const QRect &frame, const QSize &least, const QRect &area, const QRect &parentFrame)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(least);
    QRect out(frame.topLeft(), size);
    if (parentFrame.isValid())
        out.moveCenter(parentFrame.center());
    else if (size != frame.size())
        out.moveCenter(frame.center());
    out.moveLeft(placed(out.left(), out.width(), area.left(), area.width()));
    out.moveTop(placed(out.top(), out.height(), area.top(), area.height()));
    return out;
}

QMargins HNXScreenFit::frameMargins(const QWidget *window)
{
    const auto margins = [](const QWidget *w) {
        const QRect inner = w->geometry();
        const QRect outer = w->frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins own = margins(window);
    if (!own.isNull())
        return own;
    // Not framed yet: most likely as the window it belongs to is.
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return parent && parent->isVisible() ? margins(parent) : own;
}

void HNXScreenFit::fit(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = parent && parent->isVisible() ? parent->screen() : window->screen();
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect outer = window->geometry().marginsAdded(frame);
    // Not the layout's closest acceptable size: with texts that wrap, that may be the window's whole
    // present size.
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint()) + frameSize;
    const QRect parentOuter = parent && parent->isVisible() ? parent->frameGeometry() : QRect();
    const QRect place = fitted(outer, least, screen->availableGeometry(), parentOuter);
    if (place != outer)
        window->setGeometry(place.marginsRemoved(frame));
}

bool HNXScreenFit::isFitted(const QWidget *window)
{
    // The main window keeps itself and its floating panels on the screen.
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Dialog || type == Qt::Window) &&
           !qobject_cast<const QMainWindow *>(window) && !qobject_cast<const QDockWidget *>(window);
}

void HNXScreenFit::installForApplication()
{
    static HNXScreenFit *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HNXScreenFit;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool HNXScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (isFitted(window)) {
            fit(window);
            window->setProperty(FramePending, true);
            // Again once the window's own showEvent has given it its size and place.
            const QPointer<QWidget> shown(window);
            QTimer::singleShot(0, window, [shown] { fit(shown); });
        }
    } else if (event->type() == QEvent::Expose) {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (handle && handle->isExposed() && handle->handle()) {
            QWidget *window = QWidget::find(handle->winId());
            if (window && window->property(FramePending).toBool()) {
                window->setProperty(FramePending, false);
                fit(window);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
