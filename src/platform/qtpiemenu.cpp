/*
 * Draws a ring of icons in a round pop-up window and turns mouse positions into item indexes.
 * indexAt() maps a point to a sector and itemPosition() maps a sector back to a point; both, like
 * paintEvent(), count clockwise from the top with item 0 centred there, so they must change
 * together. Moves and releases go through indexAt() and isItemEnabled() before setHighlighted() or
 * activate() runs. A showing starts in popup() and ends in hideEvent(), where m_chosen decides
 * whether canceled() is emitted.
 */
#include "qtpiemenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QtMath>

namespace
{
// Qt's arc angles run counter-clockwise from three o'clock; the menu counts clockwise from
// twelve o'clock.
double toQtAngle(double clockwiseFromTop)
{
    return 90.0 - clockwiseFromTop;
}
} // namespace

QtPieMenu::QtPieMenu(const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_title(title)
{
    // Without tracking, moves would arrive only while a button is held, and hovering would
    // highlight nothing.
    setMouseTracking(true);
    // Keeps the press that closes the pop-up from being replayed to the widget beneath it.
    setAttribute(Qt::WA_NoMouseReplay);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    updateGeometryAndMask();
}

void QtPieMenu::setInnerRadius(int radius)
{
    // Keep this below the outer radius: indexAt() accepts only distances above the inner and up to
    // the outer one, so otherwise no item can be hit.
    m_innerRadius = qMax(0, radius);
    update();
}

void QtPieMenu::setOuterRadius(int radius)
{
    m_outerRadius = qMax(1, radius);
    updateGeometryAndMask();
}

int QtPieMenu::insertItem(const QIcon &icon, QObject *receiver, const char *member, int index)
{
    Item item;
    item.icon = icon;
    item.receiver = receiver;
    if (member) {
        // SLOT() and SIGNAL() prefix the signature with a code digit; keep the bare name.
        QByteArray signature(member);
        if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '9')
            signature.remove(0, 1);
        const QByteArray normalized = QMetaObject::normalizedSignature(signature.constData());
        // An unknown method only causes a warning; the item is still inserted, and choosing it
        // still emits activated().
        if (receiver && receiver->metaObject()->indexOfMethod(normalized.constData()) < 0)
            qWarning("QtPieMenu: %s has no method %s", receiver->metaObject()->className(), normalized.constData());
        item.method = normalized.left(normalized.indexOf('('));
    }
    // An index out of range appends: with three items, both -1 and 7 become 3. Inserting earlier
    // shifts the indexes of the items behind it up by one.
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, item);
    update();
    return index;
}

QIcon QtPieMenu::itemIcon(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).icon : QIcon();
}

void QtPieMenu::setItemEnabled(bool enabled, int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].enabled = enabled;
    if (!enabled && m_highlighted == index)
        setHighlighted(-1);
    update();
}

bool QtPieMenu::isItemEnabled(int index) const
{
    return index >= 0 && index < m_items.size() && m_items.at(index).enabled;
}

void QtPieMenu::popup(const QPoint &globalPos)
{
    updateGeometryAndMask();
    QPoint topLeft = globalPos - QPoint(width() / 2, height() / 2);
    if (QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // The + 1 is there because QRect::right() is left + width - 1. A menu 152 wide opened at x
        // = 10 on a screen starting at 0 moves from -66 to 0. The inner qMax keeps the bounds in
        // order when the screen is narrower than the menu.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - width() + 1)));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - height() + 1)));
    }
    m_chosen = false;
    m_highlighted = -1;
    move(topLeft);
    show();
    setFocus(Qt::PopupFocusReason);
}

int QtPieMenu::indexAt(const QPoint &pos) const
{
    if (m_items.isEmpty())
        return -1;
    const QPoint d = pos - centre();
    const double distance = std::hypot(double(d.x()), double(d.y()));
    if (distance <= m_innerRadius || distance > m_outerRadius)
        return -1;
    // Passing x first and -y second makes the angle 0 at the top and lets it grow clockwise, as y
    // points down in widget coordinates.
    double angle = qRadiansToDegrees(std::atan2(double(d.x()), double(-d.y())));
    const double step = 360.0 / m_items.size();
    // Half a step centres item 0 on the top, and 360 keeps fmod() from a negative result. With
    // four items, a point straight left has -90, becomes 315 and gives index 3.
    angle = std::fmod(angle + step / 2.0 + 360.0, 360.0);
    // The limit catches a quotient that rounding lifts to the item count.
    return qMin(int(angle / step), m_items.size() - 1);
}

QPoint QtPieMenu::itemPosition(int index) const
{
    if (index < 0 || index >= m_items.size())
        return centre();
    const double angle = qDegreesToRadians(index * 360.0 / m_items.size());
    // Icons sit midway across the ring: with radii 10 and 75 that is 42.5, so item 1 of four lies
    // at centre() + (43, 0).
    const double radius = (m_innerRadius + m_outerRadius) / 2.0;
    return centre() + QPoint(qRound(radius * std::sin(angle)), qRound(-radius * std::cos(angle)));
}

QPoint QtPieMenu::centre() const
{
    return QPoint(m_outerRadius + 1, m_outerRadius + 1);
}

int QtPieMenu::iconSize() const
{
    const int n = qMax(1, m_items.size());
    const double mid = (m_innerRadius + m_outerRadius) / 2.0;
    // The chord is the distance between neighbouring icon centres, so that many items shrink the
    // icons instead of overlapping. With the default radii and eight items it is about 32.5,
    // giving size 22. One item has no neighbour, and sin(M_PI) would make its chord practically
    // zero.
    const double chord = n == 1 ? 2.0 * mid : 2.0 * mid * std::sin(M_PI / n);
    const double size = qMin(0.7 * (m_outerRadius - m_innerRadius), 0.7 * chord);
    return qBound(8, int(size), 32);
}

void QtPieMenu::updateGeometryAndMask()
{
    const int side = 2 * m_outerRadius + 2;
    setFixedSize(side, side);
    setMask(QRegion(QRect(0, 0, side, side), QRegion::Ellipse));
}

void QtPieMenu::setHighlighted(int index)
{
    // Moves within one sector end here, so highlighted() is emitted once on entering it.
    if (index == m_highlighted)
        return;
    m_highlighted = index;
    update();
    if (index >= 0)
        emit highlighted(index);
}

void QtPieMenu::activate(int index)
{
    // Must be set before hide(), which runs hideEvent() at once and would otherwise emit
    // canceled().
    m_chosen = true;
    // A copy, because slots connected to activated() may change m_items. Its QPointer turns null
    // if they delete the receiver, which is why it is tested only after the signal.
    const Item item = m_items.at(index);
    hide();
    emit activated(index);
    if (item.receiver && !item.method.isEmpty())
        QMetaObject::invokeMethod(item.receiver, item.method.constData(), Qt::DirectConnection);
}

void QtPieMenu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    const QPointF c = centre();
    const QRectF outerRect(c.x() - m_outerRadius, c.y() - m_outerRadius, 2.0 * m_outerRadius, 2.0 * m_outerRadius);
    const QRectF innerRect(c.x() - m_innerRadius, c.y() - m_innerRadius, 2.0 * m_innerRadius, 2.0 * m_innerRadius);

    // The window's round mask is not smoothed; the disc drawn on it is.
    p.fillRect(rect(), pal.color(QPalette::Dark));
    p.setPen(QPen(pal.color(QPalette::Dark), 1));
    p.setBrush(pal.color(QPalette::Button));
    p.drawEllipse(outerRect);

    const int n = m_items.size();
    const double step = n > 0 ? 360.0 / n : 360.0;
    if (m_highlighted >= 0 && m_highlighted < n) {
        const double from = m_highlighted * step - step / 2.0;
        QPainterPath sector;
        sector.moveTo(c);
        // Qt sweeps counter-clockwise, so the arc starts at the sector's clockwise end. Item 1 of
        // four covers 45 to 135 here, which is -45 swept by 90 in Qt's angles.
        sector.arcTo(outerRect, toQtAngle(from + step), step);
        sector.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(innerRect);
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::Highlight).lighter(160));
        p.drawPath(sector.subtracted(hole));
    }

    // A single item owns the whole ring and gets no dividing line.
    if (n > 1) {
        p.setPen(QPen(pal.color(QPalette::Midlight).darker(115), 1));
        for (int i = 0; i < n; ++i) {
            const double a = qDegreesToRadians(i * step - step / 2.0);
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(c + dir * m_innerRadius, c + dir * (m_outerRadius - 1));
        }
    }
    p.setPen(QPen(pal.color(QPalette::Dark), 1));
    p.setBrush(pal.color(QPalette::Window));
    if (m_innerRadius > 0)
        p.drawEllipse(innerRect);

    const int size = iconSize();
    for (int i = 0; i < n; ++i) {
        const Item &item = m_items.at(i);
        const QRect target(itemPosition(i) - QPoint(size / 2, size / 2), QSize(size, size));
        item.icon.paint(&p, target, Qt::AlignCenter, item.enabled ? QIcon::Normal : QIcon::Disabled);
    }
}

void QtPieMenu::mouseMoveEvent(QMouseEvent *event)
{
    const int index = indexAt(event->pos());
    // Index -1 also counts as not enabled, so the centre, the outside and disabled items all clear
    // the highlight.
    setHighlighted(isItemEnabled(index) ? index : -1);
}

void QtPieMenu::mousePressEvent(QMouseEvent *event)
{
    // Qt closes a pop-up by itself on a press outside its window; the centre and the corners
    // outside the ring close it as well.
    if (indexAt(event->pos()) < 0)
        hide();
}

void QtPieMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing over an item chooses it, so that press, drag and release works as well as a
    // click. The release of the press that opened the menu falls on the centre and is ignored.
    const int index = indexAt(event->pos());
    if (isItemEnabled(index))
        activate(index);
}

void QtPieMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QtPieMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setHighlighted(-1);
    if (!m_chosen)
        emit canceled();
    // A further hide without a new popup() then emits no second canceled().
    m_chosen = true;
}
