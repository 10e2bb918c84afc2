/*
 * Turns mouse releases into sketch items, depending on the armed tool kind and the scene's draw
 * step. Kinds up to Text need one click and go to createOneClickItem; the others go to
 * handleDrawStep, which begins an item on one click and finishes it on a later one, while the
 * scene's mouseMoveEvent reshapes it in between. As a friend, the view writes the scene's private
 * members directly, so item pointers, startPoint and drawStep must stay consistent across both
 * classes. Completing or cancelling a drawing resets the tool kind, so the next item needs a newly
 * armed tool.
 */
#include "hnximageeditorgraphicsview.h"

#include "hnxgraphicstextitem.h"
#include "hnxhelpers.h"
#include "hnximageeditorgraphicsscene.h"
#include "hnxsketchshapes.h"
#include "hnxsketchsymbols.h"
#include "hnxsketchtoolkind.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace
{
QPen shapePen(const QColor &color, qreal width, Qt::PenJoinStyle join)
{
    // A width of 0 makes a cosmetic pen in Qt: one pixel wide at every zoom and item scale.
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, join);
}

// A path item whose path starts at the first click. The item's path constructor drops a path
// that holds only a move (it counts as empty), and the first line would then start at the
// picture's corner; setPath keeps the start point.
QGraphicsPathItem *startedPath(const QPointF &start)
{
    QPainterPath path;
    path.moveTo(start);
    auto *item = new QGraphicsPathItem;
    item->setPath(path);
    return item;
}

const QGraphicsItem::GraphicsItemFlags Movable = QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable;
} // namespace

HNXImageEditorGraphicsView::HNXImageEditorGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    // The drawing follows the mouse between clicks with no button held, and Qt delivers such moves
    // only with tracking on.
    setMouseTracking(true);
}

HNXImageEditorGraphicsView::~HNXImageEditorGraphicsView() = default;

void HNXImageEditorGraphicsView::cancelTool()
{
    // Unlike finishTool, this also deletes the unfinished items and the pending text; the scene
    // restores the cursor while doing so.
    toolKind_ = SketchToolKind::None;
    if (editorScene)
        editorScene->discardPendingDrawing();
}

QPolygonF HNXImageEditorGraphicsView::polygonOf(int kind)
{
    return HNXSketchShapes::polygon(kind);
}

void HNXImageEditorGraphicsView::placeItem(QGraphicsItem *item, const QPointF &p)
{
    // The local centre c is put on the click and becomes the origin for later rotation and
    // scaling. A bounding rectangle of 40 by 20 at (0,0) has c (20,10), so a click at (100,50)
    // gives position (80,40). Selecting works only if the caller has made the item selectable
    // before.
    const QRectF b = item->boundingRect();
    const QPointF c(b.left() + b.width() * 0.5, b.top() + b.height() * 0.5);
    item->setPos(p - c);
    item->setTransformOriginPoint(c);
    item->setSelected(true);
}

void HNXImageEditorGraphicsView::finishTool()
{
    restoreCursor();
    toolKind_ = SketchToolKind::None;
}

void HNXImageEditorGraphicsView::createOneClickItem(const QPointF &p, const QPointF &exact)
{
    HNXImageEditorGraphicsScene *s = editorScene;
    const int kind = toolKind_;
    const QColor color = s->penColor;

    // These ranges rely on the numbering the palettes hand out, for example 9 to 12 for the third
    // arrow set. A kind that matches no branch of this method creates nothing.
    const bool filledPolygon =
        (kind >= 1 && kind <= 4) || (kind >= 9 && kind <= 22) || (kind >= 27 && kind <= 30) || kind == 34;
    if (filledPolygon) {
        // A white outline stays white when the item is recoloured later. The width 0 pen in the
        // fill colour is what the editor widget looks for to recolour outline and fill together.
        const bool whiteOutline = (kind >= 1 && kind <= 4) || (kind >= 17 && kind <= 20) || (kind >= 27 && kind <= 30);
        const QPen pen =
            whiteOutline ? shapePen(Qt::white, s->outlineWidth, Qt::MiterJoin) : shapePen(color, 0, Qt::MiterJoin);
        auto *item = new QGraphicsPolygonItem(polygonOf(kind));
        item->setPen(pen);
        item->setBrush(QBrush(color, Qt::SolidPattern));
        item->setFillRule(Qt::WindingFill);
        item->setFlags(Movable);
        s->addItem(item);
        placeItem(item, p);
        // The centre is the transform origin, so the item grows around the click, in proportion to
        // the picture size.
        item->setScale(s->scaleFactor_);
        finishTool();
        return;
    }
    if (kind >= 5 && kind <= 8) {
        // Kinds 5 to 8 reuse the vertices of kinds 1 to 4, so kind 6 takes polygon 2, but draw
        // them as an unfilled line. first() needs a polygon that is not empty.
        const QPolygonF vertices = polygonOf(kind - 4);
        QPainterPath path;
        path.moveTo(vertices.first());
        for (int i = 1; i < vertices.size(); ++i)
            path.lineTo(vertices.at(i));
        // The vertices count as view pixels here. The inverse view transform gives the shape a
        // fixed size on the screen: at a zoom of 0.5, a length of 30 becomes 60 scene units. This
        // replaces setScale, and placeItem cancels the shift that the mapping adds.
        auto *item = new QGraphicsPathItem(viewportTransform().inverted().map(path));
        item->setPen(shapePen(color, s->penWidth, Qt::MiterJoin));
        item->setFlags(Movable);
        s->addItem(item);
        placeItem(item, p);
        finishTool();
        return;
    }
    if (kind == SketchToolKind::SymbolX || kind == SketchToolKind::SymbolAsterisk) {
        const qreal x = exact.x(), y = exact.y();
        // Both symbols are built in view coordinates around the exact click and then mapped to the
        // scene. The path therefore lies in its place already: the item's position stays (0,0) and
        // placeItem is not needed.
        QPainterPath path;
        if (kind == SketchToolKind::SymbolX) {
            path.moveTo(x - 7.5, y - 7.5);
            path.lineTo(x + 7.5, y + 7.5);
            path.moveTo(x - 7.5, y + 7.5);
            path.lineTo(x + 7.5, y - 7.5);
            path.addEllipse(QRectF(x - 16.5, y - 16.5, 33, 33));
        } else {
            // Six arms: the vertical ones are 16.5 long, the slanted ones about 16.2 at roughly 29
            // degrees from the horizontal, which spaces them almost evenly.
            path.moveTo(x, y - 16.5);
            path.lineTo(x, y + 16.5);
            path.moveTo(x - 14.14, y - 7.86);
            path.lineTo(x + 14.14, y + 7.86);
            path.moveTo(x - 14.14, y + 7.86);
            path.lineTo(x + 14.14, y - 7.86);
        }
        auto *item = new QGraphicsPathItem(viewportTransform().inverted().map(path));
        item->setPen(shapePen(color, s->penWidth, Qt::BevelJoin));
        item->setFlags(Movable);
        s->addItem(item);
        item->setTransformOriginPoint(item->boundingRect().center());
        item->setSelected(true);
        finishTool();
        return;
    }
    if (kind == SketchToolKind::SymbolFilledCircle) {
        auto *item = new QGraphicsEllipseItem(QRectF(p.x() - 15.5, p.y() - 15.5, 33, 33));
        item->setPen(shapePen(color, 0, Qt::BevelJoin));
        item->setBrush(QBrush(color, Qt::SolidPattern));
        item->setFlags(Movable);
        s->addItem(item);
        item->setTransformOriginPoint(item->boundingRect().center());
        item->setSelected(true);
        item->setScale(s->scaleFactor_);
        finishTool();
        return;
    }
    const HNXSketchSymbol symbol = HNXSketchSymbols::symbol(kind);
    if (symbol.valid()) {
        auto *item = new HNXGraphicsTextItem;
        item->setEditorScene(s);
        // The picture's scale goes into the font size, so this item gets no setScale.
        item->setFont(HNXSketchSymbols::font(symbol, symbol.factor * s->scaleFactor_));
        item->setPlainText(QString(HNXSketchSymbols::mappedChar(symbol.family, symbol.code)));
        item->isSymbol = true;
        item->setFlags(Movable);
        s->addItem(item);
        placeItem(item, p);
        if (item->document()) {
            QTextCursor cursor(item->document());
            cursor.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setForeground(color);
            cursor.mergeCharFormat(format);
        }
        finishTool();
        return;
    }
    if (kind == SketchToolKind::Text || kind == SketchToolKind::OwnSymbol) {
        if (!s->pendingText() || s->pendingText()->isEmpty())
            return; // stays armed until a text exists
        auto *item = new HNXGraphicsTextItem;
        item->setEditorScene(s);
        item->bold = s->textBold;
        item->italic = s->textItalic;
        item->underline = s->textUnderline;
        item->setFontFamily(s->fontFamily_);
        item->fontSize = s->fontSize;
        s->addItem(item);
        // The scene gives up ownership here and holds no pending text afterwards, so the next text
        // needs a new run of the text dialog.
        item->adoptDocument(s->takePendingText());
        item->setFlags(Movable);
        placeItem(item, p);
        item->setColor(s->textColor);
        item->isSymbol = kind == SketchToolKind::OwnSymbol;
        finishTool();
    }
}

void HNXImageEditorGraphicsView::finishPath(bool removeRubberBand)
{
    HNXImageEditorGraphicsScene *s = editorScene;
    // The path item stays in the scene as a finished item; nulling its pointer keeps a later
    // discard from deleting it.
    if (s->pathItem) {
        s->pathItem->setTransformOriginPoint(s->pathItem->boundingRect().center());
        s->pathItem->setSelected(true);
        s->pathItem = nullptr;
    }
    finishTool();
    s->drawStep = SketchDrawStep::Idle;
    // A polyline has a second, temporary line from its last corner to the mouse, which must not
    // remain in the drawing. A freehand path has none, so its callers pass false.
    if (removeRubberBand && s->lineItem) {
        s->removeItem(s->lineItem);
        delete s->lineItem;
        s->lineItem = nullptr;
    }
}

void HNXImageEditorGraphicsView::handleDrawStep(QMouseEvent *event, const QPointF &p)
{
    // Works as a state machine over tool kind and draw step; a pair that matches no branch is
    // ignored. Start steps create an item, End and Next steps complete or extend it.
    HNXImageEditorGraphicsScene *s = editorScene;
    const int step = s->drawStep;
    const int kind = toolKind_;
    const QPen bevel = shapePen(s->penColor, s->penWidth, Qt::BevelJoin);
    const QPen miter = shapePen(s->penColor, s->penWidth, Qt::MiterJoin);
    auto endDrawing = [&](QGraphicsItem *item) {
        if (item) {
            item->setTransformOriginPoint(item->boundingRect().center());
            item->setSelected(true);
        }
        finishTool();
        s->drawStep = SketchDrawStep::Idle;
    };
    auto begin = [&](QGraphicsItem *item, int next) {
        item->setFlags(Movable);
        s->addItem(item);
        s->startPoint = s->lastPoint = p;
        s->drawStep = next;
    };

    if (kind == SketchToolKind::Line && step == SketchDrawStep::LineStart) {
        s->lineItem = new QGraphicsLineItem(QLineF(p, p));
        s->lineItem->setPen(bevel);
        begin(s->lineItem, SketchDrawStep::LineEnd);
    } else if (kind == SketchToolKind::Line && step == SketchDrawStep::LineEnd) {
        if (s->lineItem)
            s->lineItem->setLine(QLineF(s->startPoint, p));
        QGraphicsItem *item = s->lineItem;
        // The item is finished from here on: with the pointer still set, a later cancel would
        // delete it.
        s->lineItem = nullptr;
        endDrawing(item);
    } else if ((kind == SketchToolKind::Square && step == SketchDrawStep::SquareStart) ||
               (kind == SketchToolKind::Rect && step == SketchDrawStep::RectStart)) {
        s->rectItem = new QGraphicsRectItem(QRectF(p, QSizeF(0, 0)));
        s->rectItem->setPen(miter);
        // Relies on each End step being numbered directly after its Start step; the circle and
        // ellipse branch does the same.
        begin(s->rectItem, step + 1);
    } else if ((kind == SketchToolKind::Square && step == SketchDrawStep::SquareEnd) ||
               (kind == SketchToolKind::Rect && step == SketchDrawStep::RectEnd)) {
        if (s->rectItem)
            s->rectItem->setRect(step == SketchDrawStep::SquareEnd
                                     ? HNXImageEditorGraphicsScene::squareRule(s->startPoint, p)
                                     : HNXImageEditorGraphicsScene::rectangleRule(s->startPoint, p));
        QGraphicsItem *item = s->rectItem;
        s->rectItem = nullptr;
        endDrawing(item);
    } else if ((kind == SketchToolKind::Circle && step == SketchDrawStep::CircleStart) ||
               (kind == SketchToolKind::Ellipse && step == SketchDrawStep::EllipseStart)) {
        s->ellipseItem = new QGraphicsEllipseItem(step == SketchDrawStep::CircleStart ? QRectF(0, 0, 0, 0)
                                                                                      : QRectF(p, QSizeF(0, 0)));
        s->ellipseItem->setPen(bevel);
        begin(s->ellipseItem, step + 1);
    } else if ((kind == SketchToolKind::Circle && step == SketchDrawStep::CircleEnd) ||
               (kind == SketchToolKind::Ellipse && step == SketchDrawStep::EllipseEnd)) {
        if (s->ellipseItem)
            s->ellipseItem->setRect(step == SketchDrawStep::CircleEnd
                                        ? HNXImageEditorGraphicsScene::circleRule(s->startPoint, p)
                                        : HNXImageEditorGraphicsScene::rectangleRule(s->startPoint, p));
        QGraphicsItem *item = s->ellipseItem;
        s->ellipseItem = nullptr;
        endDrawing(item);
    } else if (kind == SketchToolKind::Polygon && step == SketchDrawStep::PolylineStart) {
        s->pathItem = startedPath(p);
        s->pathItem->setPen(miter);
        begin(s->pathItem, SketchDrawStep::PolylineNext);
        // The path keeps the fixed corners, while this line stretches from the last corner to the
        // mouse. It is movable but not selectable, so it stays out of the selection that gets
        // recoloured or deleted.
        s->lineItem = new QGraphicsLineItem(QLineF(p, p));
        s->lineItem->setPen(miter);
        s->lineItem->setFlags(QGraphicsItem::ItemIsMovable);
        s->addItem(s->lineItem);
    } else if (kind == SketchToolKind::Polygon && step == SketchDrawStep::PolylineNext) {
        // Ctrl+click adds a last corner and ends the polyline; a right click ends it without one.
        // After corners A and B, Ctrl+click at C gives A-B-C, a right click there gives A-B.
        const bool control = event->modifiers() & Qt::ControlModifier;
        const bool right = event->button() == Qt::RightButton;
        if (control || right) {
            if (!right && s->pathItem) {
                QPainterPath path = s->pathItem->path();
                path.lineTo(p);
                s->pathItem->setPath(path);
            }
            finishPath(true);
        } else {
            if (s->pathItem) {
                QPainterPath path = s->pathItem->path();
                path.lineTo(p);
                s->pathItem->setPath(path);
            }
            if (s->lineItem)
                s->lineItem->setLine(QLineF(p, p));
            s->startPoint = s->lastPoint = p;
        }
    } else if (kind == SketchToolKind::Freehand && step == SketchDrawStep::FreehandStart) {
        // The first click only starts the path; the scene appends a point on each mouse move until
        // the second click ends it.
        s->pathItem = startedPath(p);
        s->pathItem->setPen(bevel);
        begin(s->pathItem, SketchDrawStep::FreehandNext);
    } else if (kind == SketchToolKind::Freehand && step == SketchDrawStep::FreehandNext) {
        if (s->pathItem) {
            QPainterPath path = s->pathItem->path();
            path.lineTo(p);
            s->pathItem->setPath(path);
        }
        finishPath(false);
    }
}

void HNXImageEditorGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (editorScene && SketchToolKind::isTool(toolKind_)) {
        const QPoint pixel(int(event->localPos().x()), int(event->localPos().y()));
        const QPointF p = mapToScene(pixel);
        // Relies on the numbering of the kinds: those placed with one click lie at or below Text,
        // those with draw steps above it.
        if (toolKind_ <= SketchToolKind::Text) {
            // The exact view position, for the symbols centred on the click itself.
            createOneClickItem(p, event->localPos());
        } else {
            handleDrawStep(event, p);
        }
    }
    // The base class has seen the mouse press, so it needs the release too, or its own selecting
    // and dragging would stay open.
    QGraphicsView::mouseReleaseEvent(event);
}

void HNXImageEditorGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (editorScene && event->key() == Qt::Key_Return &&
        (editorScene->drawStep == SketchDrawStep::PolylineNext ||
         editorScene->drawStep == SketchDrawStep::FreehandNext)) {
        finishPath(editorScene->drawStep == SketchDrawStep::PolylineNext);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (toolKind_ != SketchToolKind::None) {
            cancelTool();
            event->accept();
            return;
        }
        bool handled = false;
        // The answer comes back through a local variable, so the receiver must be connected
        // directly and reply before emit returns.
        emit escapeWithoutTool(&handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void HNXImageEditorGraphicsView::enterEvent(QEvent *event)
{
    // The copy cursor tells that a click here places something; leaveEvent swaps it for the
    // forbidden one, since clicks outside the view do not.
    if (toolKind_ != SketchToolKind::None) {
        restoreCursor();
        setCursorShape(QCursor(Qt::DragCopyCursor));
    }
    QGraphicsView::enterEvent(event);
}

void HNXImageEditorGraphicsView::leaveEvent(QEvent *event)
{
    if (toolKind_ != SketchToolKind::None) {
        restoreCursor();
        setCursorShape(QCursor(Qt::ForbiddenCursor));
    }
    QGraphicsView::leaveEvent(event);
}

void HNXImageEditorGraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

// The view settles its size after the dialog's last resize (the tool dock takes its width late):
// fitting again here keeps the whole picture in sight.
void HNXImageEditorGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // sceneRect() is the rectangle the owner set on the view. Unlike the scene's own rectangle, it
    // does not grow when items reach beyond the picture.
    if (scene())
        fitInView(sceneRect(), Qt::KeepAspectRatio);
}
