#pragma once

#include <QGraphicsView>
#include <QPolygonF>

class HNXImageEditorGraphicsScene;
class QGraphicsItem;

// Shows the sketch scene and turns clicks into items of the armed tool kind.
class HNXImageEditorGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit HNXImageEditorGraphicsView(QWidget *parent = nullptr);
    ~HNXImageEditorGraphicsView() override;

    void setEditorScene(HNXImageEditorGraphicsScene *scene) { editorScene = scene; }
    void setToolKind(int kind) { toolKind_ = kind; }
    int toolKind() const { return toolKind_; }
    void cancelTool();

    // The vertices of a polygon tool kind in item units (empty for other kinds).
    static QPolygonF polygonOf(int kind);

signals:
    // Escape without an armed tool: the owner may close a palette and set handled.
    void escapeWithoutTool(bool *handled);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createOneClickItem(const QPointF &p, const QPointF &exact);
    void placeItem(QGraphicsItem *item, const QPointF &p);
    void finishTool();
    void handleDrawStep(QMouseEvent *event, const QPointF &p);
    void finishPath(bool removeRubberBand);

    HNXImageEditorGraphicsScene *editorScene = nullptr;
    int toolKind_ = 0;
};
