/*
 * Reshapes items while a drawing with several clicks is under way and owns the pending text. The
 * view creates an item, stores it in one of the four item pointers and sets startPoint and
 * drawStep; mouseMoveEvent then adjusts that item through the static rule functions until the view
 * finishes it. discardPendingDrawing ends a drawing early and deletes its items. A finished item
 * stays in the scene, because its pointer has been set to null by then.
 */
#include "hnximageeditorgraphicsscene.h"

#include "hnxhelpers.h"
#include "hnxsketchtoolkind.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>
#include <QtMath>

HNXImageEditorGraphicsScene::HNXImageEditorGraphicsScene() = default;

HNXImageEditorGraphicsScene::~HNXImageEditorGraphicsScene() = default;

void HNXImageEditorGraphicsScene::clearPendingText()
{
    pendingTextDocument.reset();
}

void HNXImageEditorGraphicsScene::setPendingTextDocument(QTextDocument *document)
{
    // The scene keeps a clone without a parent, so the text outlives the caller's document; null
    // empties the pending text.
    pendingTextDocument.reset(document ? document->clone(nullptr) : nullptr);
}

void HNXImageEditorGraphicsScene::removeAndDelete(QGraphicsItem *&item)
{
    if (!item)
        return;
    removeItem(item);
    delete item;
    item = nullptr;
}

void HNXImageEditorGraphicsScene::discardPendingDrawing()
{
    pendingTextDocument.reset();
    // The array holds copies of the pointers, so removeAndDelete nulls only those copies. Without
    // the assignments after the loop, the members would still point to deleted items.
    QGraphicsItem *items[] = {pathItem, lineItem, rectItem, ellipseItem};
    for (QGraphicsItem *&item : items)
        removeAndDelete(item);
    pathItem = nullptr;
    lineItem = nullptr;
    rectItem = nullptr;
    ellipseItem = nullptr;
    drawStep = SketchDrawStep::Idle;
    restoreCursor();
}

bool HNXImageEditorGraphicsScene::isDrawingItem(const QGraphicsItem *item) const
{
    return item && (item == lineItem || item == rectItem || item == ellipseItem || item == pathItem);
}

QRectF HNXImageEditorGraphicsScene::rectangleRule(const QPointF &a, const QPointF &b)
{
    const qreal left = qMin(a.x(), b.x());
    const qreal top = qMin(a.y(), b.y());
    return QRectF(left, top, qMax(a.x(), b.x()) - left, qMax(a.y(), b.y()) - top);
}

QRectF HNXImageEditorGraphicsScene::squareRule(const QPointF &a, const QPointF &b)
{
    const QRectF r = rectangleRule(a, b);
    const qreal side = qMax(r.width(), r.height());
    // The longer side wins and the first point stays a corner: a (10,10) and b (4,13) give side 6
    // and, since b lies to the left, left 10 - 6 = 4 and top 10.
    const qreal left = a.x() > b.x() ? a.x() - side : r.left();
    const qreal top = a.y() > b.y() ? a.y() - side : r.top();
    return QRectF(left, top, side, side);
}

QRectF HNXImageEditorGraphicsScene::circleRule(const QPointF &a, const QPointF &b)
{
    // The first point is the centre and the second lies on the rim: (0,0) and (3,4) give radius 5.
    const qreal r = qSqrt((b.y() - a.y()) * (b.y() - a.y()) + (b.x() - a.x()) * (b.x() - a.x()));
    return QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r);
}

void HNXImageEditorGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF s = event->scenePos();
    bool handled = true;
    switch (drawStep) {
    case SketchDrawStep::LineEnd:
    case SketchDrawStep::PolylineNext:
        if (lineItem)
            lineItem->setLine(QLineF(startPoint, s));
        else
            handled = false;
        break;
    case SketchDrawStep::SquareEnd:
        if (rectItem)
            rectItem->setRect(squareRule(startPoint, s));
        else
            handled = false;
        break;
    case SketchDrawStep::RectEnd:
        if (rectItem)
            rectItem->setRect(rectangleRule(startPoint, s));
        else
            handled = false;
        break;
    case SketchDrawStep::CircleEnd:
        if (ellipseItem)
            ellipseItem->setRect(circleRule(startPoint, s));
        else
            handled = false;
        break;
    case SketchDrawStep::EllipseEnd:
        if (ellipseItem)
            ellipseItem->setRect(rectangleRule(startPoint, s));
        else
            handled = false;
        break;
    case SketchDrawStep::FreehandNext:
        if (pathItem) {
            QPainterPath path = pathItem->path();
            path.lineTo(s);
            pathItem->setPath(path);
        } else {
            handled = false;
        }
        break;
    default:
        handled = false;
    }
    // A move that shaped the drawing is not passed on, so the base class neither drags nor hovers
    // items meanwhile.
    if (handled) {
        lastPoint = s;
        return;
    }
    QGraphicsScene::mouseMoveEvent(event);
}
