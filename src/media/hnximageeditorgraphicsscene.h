#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QTextDocument;

// The drawing surface of the image editor: the picture, every drawn item, the drawing settings and
// the state of a drawing that takes several clicks.
class HNXImageEditorGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
    friend class HNXImageEditorGraphicsView;

public:
    HNXImageEditorGraphicsScene();
    ~HNXImageEditorGraphicsScene() override;

    void setScaleFactor(double factor) { scaleFactor_ = factor; }
    double scaleFactor() const { return scaleFactor_; }
    void setPenWidth(int width) { penWidth = width; }
    int currentPenWidth() const { return penWidth; }
    void setOutlineWidth(double width) { outlineWidth = width; }
    double currentOutlineWidth() const { return outlineWidth; }
    void setDrawStep(int step) { drawStep = step; }
    int currentDrawStep() const { return drawStep; }
    QColor color() const { return penColor; }
    void setColor(const QColor &color) { penColor = color; }
    void setTextColor(const QColor &color) { textColor = color; }
    QString fontFamily() const { return fontFamily_; }

    void clearPendingText();
    void setPendingTextDocument(QTextDocument *document);
    QTextDocument *pendingText() const { return pendingTextDocument.get(); }
    // Hands the pending document over to a new owner (a text item).
    QTextDocument *takePendingText() { return pendingTextDocument.release(); }
    void discardPendingDrawing();

    // True for an item that a drawing in progress still changes; such an item must not be deleted
    // from outside while the scene still points to it.
    bool isDrawingItem(const QGraphicsItem *item) const;

    // Geometry of the two-point shapes from first point a and second point b.
    static QRectF rectangleRule(const QPointF &a, const QPointF &b);
    static QRectF squareRule(const QPointF &a, const QPointF &b);
    static QRectF circleRule(const QPointF &a, const QPointF &b);

public slots:
    void slotTextBold(bool on) { textBold = on; }
    void slotTextItalic(bool on) { textItalic = on; }
    void slotTextUnderline(bool on) { textUnderline = on; }
    void slotTextColor(QColor *color)
    {
        if (color)
            textColor = *color;
    }
    void slotFontFamily(const QString &family) { fontFamily_ = family; }
    void slotFontSize(int size) { fontSize = size; }

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void removeAndDelete(QGraphicsItem *&item);

    std::unique_ptr<QTextDocument> pendingTextDocument;
    bool textBold = false;
    bool textItalic = false;
    bool textUnderline = false;
    QColor textColor;
    QString fontFamily_;
    int fontSize = 16;
    QColor penColor = Qt::red;
    int penWidth = 5;
    double outlineWidth = 1.3;
    double scaleFactor_ = 1.0;
    QGraphicsLineItem *lineItem = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
    QGraphicsEllipseItem *ellipseItem = nullptr;
    QGraphicsPathItem *pathItem = nullptr;
    int drawStep = 0;
    QPointF startPoint;
    QPointF lastPoint;
};
