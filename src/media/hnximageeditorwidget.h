#pragma once

#include "hnximageeditorgraphicsscene.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QVector>

class HNXDocument;
class HNXImageEditorGraphicsView;
class QDockWidget;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QMenu;
class QTextDocument;
class QToolButton;

// The dialog that draws a new sketch or draws over an existing photo and burns the drawing into
// the picture on OK.
class HNXImageEditorWidget : public QDialog
{
    Q_OBJECT

public:
    HNXImageEditorWidget(HNXDocument *document, int imageId, int entryId, QPixmap pixmap, int category,
                         QWidget *parent = nullptr);
    ~HNXImageEditorWidget() override;

    int newImageId() const { return newImageId_; }
    bool hidePalettes();
    void setLineWidth(int width);

    HNXImageEditorGraphicsScene *editorScene() { return &scene; }
    HNXImageEditorGraphicsView *view() const { return graphicsView; }
    QPixmap backgroundPicture() const { return background; }
    // Arms a tool kind as its dock button or palette entry does.
    void armTool(int kind);
    // The palette windows in their fixed order (arrow 1 to 5, arrow 6, arrow 7, triangle, numbers, texts).
    QList<QWidget *> palettes() const { return paletteWindows; }

    // Paints every item except the background with its scene transformation into the picture.
    static void burnItems(QPixmap &picture, const QList<QGraphicsItem *> &items, const QGraphicsItem *background);

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_toolButtonImageRotateLeft_clicked();
    void on_toolButtonImageRotateRight_clicked();
    void on_toolButtonColor_clicked();
    void on_toolButtonRotateLeft_clicked();
    void on_toolButtonRotateRight_clicked();
    void on_toolButtonUpscale_clicked();
    void on_toolButtonDownscale_clicked();
    void on_toolButtonText_clicked();
    void slotTextDocumentChanged(QTextDocument *document);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void prologue();
    void runTextDialog(int mode, int size, const QString &family, int kind);
    void checkFonts();
    void buildDock();
    void buildPalettes();
    void buildLineWidthMenu();
    void showPalette(QWidget *palette, QToolButton *anchor, const QSize &minimum);
    void rotateBackground(int degrees);
    void rotateSelected(int degrees);
    void scaleSelected(bool enlarge);
    bool askDiscard();
    bool store();
    void fitView();

    HNXImageEditorGraphicsScene scene;
    HNXDocument *document = nullptr;
    int category = 0;
    int imageId = -1;
    int entryId = 0;
    int newImageId_ = -1;
    QPixmap background;
    QGraphicsPixmapItem *backgroundItem = nullptr;
    bool backgroundRotated = false;
    HNXImageEditorGraphicsView *graphicsView = nullptr;
    QDockWidget *dockWidget = nullptr;
    QList<QWidget *> paletteWindows;
    QMenu *lineWidthMenu = nullptr;
};
