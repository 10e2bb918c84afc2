#include "hnximageeditorwidget.h"

#include "hnxdocument.h"
#include "hnxfonts.h"
#include "hnxgraphicstextitem.h"
#include "hnximageeditorgraphicsview.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsketchsymbols.h"
#include "hnxsketchtoolkind.h"
#include "hnxsqltablemodel.h"
#include "hnxtexteditor.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDate>
#include <QDockWidget>
#include <QFile>
#include <QFontDatabase>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
const int IconSize = 24;

// A button face drawn from the same geometry and symbol map as the canvas.
QIcon toolIcon(int kind)
{
    QPixmap pixmap(IconSize * 2, IconSize * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF polygon = HNXImageEditorGraphicsView::polygonOf(kind >= 5 && kind <= 8 ? kind - 4 : kind);
    if (!polygon.isEmpty()) {
        const QRectF b = polygon.boundingRect();
        const qreal s = (IconSize * 2 - 6) / qMax(b.width(), b.height());
        painter.translate(pixmap.width() / 2.0, pixmap.height() / 2.0);
        painter.scale(s, s);
        painter.translate(-b.center());
        if (kind >= 5 && kind <= 8) {
            painter.setPen(QPen(Qt::red, 3 / s));
            painter.drawPolyline(polygon);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::red);
            painter.drawPolygon(polygon, Qt::WindingFill);
        }
        return QIcon(pixmap);
    }
    const HNXSketchSymbol symbol = HNXSketchSymbols::symbol(kind);
    if (symbol.valid()) {
        QFont font = HNXSketchSymbols::font(symbol, 10);
        font.setPixelSize(IconSize * 2 - 8);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(pixmap.rect(), Qt::AlignCenter,
                         QString(HNXSketchSymbols::mappedChar(symbol.family, symbol.code)));
        return QIcon(pixmap);
    }
    painter.setPen(QPen(Qt::red, 4));
    const QRectF r(8, 8, IconSize * 2 - 16, IconSize * 2 - 16);
    switch (kind) {
    case SketchToolKind::SymbolX:
        painter.drawEllipse(r);
        painter.drawLine(r.topLeft() + QPointF(8, 8), r.bottomRight() - QPointF(8, 8));
        painter.drawLine(r.bottomLeft() + QPointF(8, -8), r.topRight() + QPointF(-8, 8));
        break;
    case SketchToolKind::SymbolFilledCircle:
        painter.setBrush(Qt::red);
        painter.drawEllipse(r);
        break;
    case SketchToolKind::SymbolAsterisk:
        painter.drawLine(QPointF(24, 6), QPointF(24, 42));
        painter.drawLine(QPointF(8, 15), QPointF(40, 33));
        painter.drawLine(QPointF(8, 33), QPointF(40, 15));
        break;
    case SketchToolKind::Line:
        painter.drawLine(r.bottomLeft(), r.topRight());
        break;
    case SketchToolKind::Square:
        painter.drawRect(r);
        break;
    case SketchToolKind::Rect:
        painter.drawRect(r.adjusted(0, 8, 0, -8));
        break;
    case SketchToolKind::Circle:
        painter.drawEllipse(r);
        break;
    case SketchToolKind::Ellipse:
        painter.drawEllipse(r.adjusted(0, 8, 0, -8));
        break;
    case SketchToolKind::Polygon:
        painter.drawPolyline(QPolygonF({r.bottomLeft(), QPointF(20, 14), QPointF(30, 34), r.topRight()}));
        break;
    case SketchToolKind::Freehand: {
        QPainterPath path(r.bottomLeft());
        path.cubicTo(QPointF(0, 0), QPointF(48, 48), r.topRight());
        painter.drawPath(path);
        break;
    }
    case SketchToolKind::Text:
    case SketchToolKind::OwnSymbol: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(30);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter,
                         kind == SketchToolKind::Text ? QStringLiteral("T") : QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
    return QIcon(pixmap);
}

int drawStepOf(int kind)
{
    switch (kind) {
    case SketchToolKind::Line:
        return SketchDrawStep::LineStart;
    case SketchToolKind::Square:
        return SketchDrawStep::SquareStart;
    case SketchToolKind::Rect:
        return SketchDrawStep::RectStart;
    case SketchToolKind::Circle:
        return SketchDrawStep::CircleStart;
    case SketchToolKind::Ellipse:
        return SketchDrawStep::EllipseStart;
    case SketchToolKind::Polygon:
        return SketchDrawStep::PolylineStart;
    case SketchToolKind::Freehand:
        return SketchDrawStep::FreehandStart;
    default:
        return SketchDrawStep::Idle;
    }
}

const QString NoSelectionText =
    QT_TRANSLATE_NOOP("HNXImageEditorWidget",
                      "Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es anklicken.\nSie "
                      "wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.\n");
} // namespace

HNXImageEditorWidget::HNXImageEditorWidget(HNXDocument *doc, int image, int entry, QPixmap pixmap, int cat,
                                           QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      document(doc), category(cat), imageId(image), entryId(entry), background(pixmap)
{
    setObjectName(QStringLiteral("HNXImageEditorWidgetClass"));
    checkFonts();
    resize(820, 710);
    setMinimumSize(600, 710);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Foto bearbeiten"));

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid);
    dockWidget = new QDockWidget(this);
    dockWidget->setObjectName(QStringLiteral("dockWidget"));
    dockWidget->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidget->setTitleBarWidget(new QWidget(dockWidget));
    dockWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    dockWidget->setMinimumSize(60, 450);
    grid->addWidget(dockWidget, 0, 1, 2, 1);
    graphicsView = new HNXImageEditorGraphicsView(this);
    graphicsView->setObjectName(QStringLiteral("graphicsViewImageEditor"));
    graphicsView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The view always shows the whole picture (it is fitted on every show and resize), so scroll
    // bars would only take room from it.
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(graphicsView, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    auto *ok =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 2);

    buildDock();
    if (imageId == -1) {
        setWindowTitle(tr("Skizze erstellen"));
        setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-skizze.png")));
        graphicsView->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
        if (auto *label = findChild<QLabel *>(QStringLiteral("lbl_Foto")))
            label->setText(tr("Skizze"));
    } else {
        setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotos.png")));
    }

    graphicsView->setScene(&scene);
    backgroundItem = scene.addPixmap(background);
    backgroundItem->setPos(0, 0);
    graphicsView->setSceneRect(background.rect());
    graphicsView->resetTransform();
    graphicsView->setEditorScene(&scene);
    connect(graphicsView, &HNXImageEditorGraphicsView::escapeWithoutTool, this,
            [this](bool *handled) { *handled = hidePalettes(); });

    const double factor = qMax(background.width(), background.height()) / 600.0;
    scene.setScaleFactor(factor);
    scene.setPenWidth(int(factor * 5.0));
    scene.setOutlineWidth(3.0);

    buildPalettes();
    QMetaObject::connectSlotsByName(this);
}

HNXImageEditorWidget::~HNXImageEditorWidget()
{
    // Items may point back into the dialog's widgets; clear them while those still exist.
    scene.discardPendingDrawing();
    scene.clear();
}

void HNXImageEditorWidget::checkFonts()
{
    // A family counts as present when it is installed or an installed font stands in for it.
    // The symbol families are drawn from a free font anyway (the sketch symbols map their codes
    // to Unicode characters), so they are missing only when that font is; Arial also sets the
    // texts and needs a font of its own.
    const QStringList installed = QFontDatabase().families();
    QString missing;
    for (const QString &name :
         hnxMissingFonts({QStringLiteral("Arial"), QStringLiteral("Wingdings"), QStringLiteral("Lucida Sans Unicode")}))
        if (name == QLatin1String("Arial") || !installed.contains(HNXSketchSymbols::mappedFamily(name, 0)))
            missing += QLatin1Char('\n') + name;
    if (missing.isEmpty())
        return;
    const bool sketch = imageId == -1;
    const QString text = tr("Folgende Schriften sind auf Ihrem System nicht installiert:") + missing +
                         (sketch ? tr("\nSie müssen diese Schriften installieren, um den vollen Funktionsumfang des "
                                      "Skizzeneditors nutzen zu können.")
                                 : tr("\nSie müssen diese Schriften installieren, um den vollen Funktionsumfang des "
                                      "Fotoeditors nutzen zu können."));
    HNXPrompt::warning(
        this, sketch ? tr("Fehlende Schriften im Skizzeneditor") : tr("Fehlende Schriften im Fotoeditor"), text);
}

QToolButton *HNXImageEditorWidget::toolButton(const QString &name, const QIcon &icon, const QString &tip)
{
    auto *button = new QToolButton(dockWidget);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

void HNXImageEditorWidget::buildDock()
{
    auto *contents = new QWidget(dockWidget);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto *layout = new QGridLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto *label = new QLabel(tr("Foto"), contents);
    label->setObjectName(QStringLiteral("lbl_Foto"));
    layout->addWidget(label, 0, 0, 1, 2);
    struct Direct {
        const char *name;
        int kind;
        const char *tip;
    };
    static const Direct directs[] = {
        {"toolButtonFreehand", SketchToolKind::Freehand, QT_TR_NOOP("Freihand zeichnen")},
        {"toolButtonLine", SketchToolKind::Line, QT_TR_NOOP("Linie einfügen")},
        {"toolButtonPolygon", SketchToolKind::Polygon, QT_TR_NOOP("Linienzug einfügen")},
        {"toolButtonText", SketchToolKind::Text, QT_TR_NOOP("Text  einfügen")},
        {"toolButtonSquare", SketchToolKind::Square, QT_TR_NOOP("Quadrat einfügen")},
        {"toolButtonRect", SketchToolKind::Rect, QT_TR_NOOP("Rechteck einfügen")},
        {"toolButtonCircle", SketchToolKind::Circle, QT_TR_NOOP("Kreis einfügen")},
        {"toolButtonEllipse", SketchToolKind::Ellipse, QT_TR_NOOP("Ellipse einfügen")},
        {"toolButtonSymbolX", SketchToolKind::SymbolX, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonSymbolFilledCircle", SketchToolKind::SymbolFilledCircle, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonSymbolAsterisk", SketchToolKind::SymbolAsterisk, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonSymbolDiamond", SketchToolKind::SymbolDiamond, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonTextSymbol1", SketchToolKind::TextSymbolButton1, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonTextSymbol2", SketchToolKind::TextSymbolButton2, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonTextSymbol3", SketchToolKind::TextSymbolButton3, QT_TR_NOOP("Symbol einfügen")},
        {"toolButtonTextSymbol4", SketchToolKind::TextSymbolButton4, QT_TR_NOOP("Symbol einfügen")},
    };
    int index = 2;
    for (const Direct &d : directs) {
        QToolButton *button = toolButton(QLatin1String(d.name), toolIcon(d.kind), tr(d.tip));
        layout->addWidget(button, index / 2, index % 2);
        ++index;
        if (d.kind == SketchToolKind::Text)
            continue; // asks for its text first: on_toolButtonText_clicked
        const int kind = d.kind;
        connect(button, &QToolButton::clicked, this, [this, kind] { armTool(kind); });
    }
    struct Command {
        const char *name;
        const char *icon;
        const char *tip;
        ushort face; // shown when the icon is not among the resources
    };
    static const Command commands[] = {
        {"toolButtonRotateLeft", "icon-fotoeditor-rotate-left.png", QT_TR_NOOP("Objekt nach links drehen"), 0x21BA},
        {"toolButtonRotateRight", "icon-fotoeditor-rotate-right.png", QT_TR_NOOP("Objekt nach rechts drehen"), 0x21BB},
        {"toolButtonUpscale", "icon-fotoeditor-upscale.png", QT_TR_NOOP("Objekt vergrößern"), 0x2295},
        {"toolButtonDownscale", "icon-fotoeditor-downscale.png", QT_TR_NOOP("Objekt verkleinern"), 0x2296},
        {"toolButtonImageRotateLeft", "icon-fotoeditor-image-rotate-left.png", QT_TR_NOOP("Bild nach links drehen"),
         0x27F2},
        {"toolButtonImageRotateRight", "icon-fotoeditor-image-rotate-right.png", QT_TR_NOOP("Bild nach rechts drehen"),
         0x27F3},
        {"toolButtonColor", "icon-fotoeditor-color.png", QT_TR_NOOP("Farbe ändern"), 0x25A7},
        {"toolButtonLineWidth", "icon-fotoeditor-linewidth.png", QT_TR_NOOP("Linienstärke ändern"), 0x2261},
    };
    index += index % 2;
    for (const Command &c : commands) {
        QToolButton *button =
            toolButton(QLatin1String(c.name),
                       QIcon(QStringLiteral(":/HNXMainWindow/Resources/") + QLatin1String(c.icon)), tr(c.tip));
        if (!QFile::exists(QStringLiteral(":/HNXMainWindow/Resources/") + QLatin1String(c.icon))) {
            button->setIcon(QIcon());
            button->setText(QString(QChar(c.face)));
            QFont font = button->font();
            font.setPixelSize(20);
            button->setFont(font);
        }
        layout->addWidget(button, index / 2, index % 2);
        ++index;
    }
    lineWidthMenu = new QMenu(this);
    for (int n = 1; n <= 16; ++n) {
        const QString text = n < 10 ? QStringLiteral("  %1pt").arg(n) : QStringLiteral("%1pt").arg(n);
        QAction *action = lineWidthMenu->addAction(
            QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotoeditor-linewidth%1.png").arg(n)), text);
        connect(action, &QAction::triggered, this, [this, n] {
            prologue();
            setLineWidth(qRound(scene.scaleFactor() * n + 1e-9));
        });
    }
    lineWidthMenu->adjustSize();
    auto *widthButton = dockWidget->findChild<QToolButton *>(QStringLiteral("toolButtonLineWidth"));
    widthButton->setMenu(lineWidthMenu);
    widthButton->setPopupMode(QToolButton::InstantPopup);
    widthButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ image: none; }"));
    dockWidget->setWidget(contents);
}

QWidget *HNXImageEditorWidget::buildPalette(const QString &name, const QVector<int> &kinds, int columns)
{
    auto *palette = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    palette->setObjectName(name);
    auto *layout = new QGridLayout(palette);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    for (int i = 0; i < kinds.size(); ++i) {
        auto *button = new QToolButton(palette);
        const int kind = kinds.at(i);
        button->setObjectName(QStringLiteral("%1Entry%2").arg(name).arg(i + 1));
        button->setIcon(toolIcon(kind));
        button->setIconSize(QSize(IconSize + 8, IconSize + 8));
        button->setAutoRaise(true);
        layout->addWidget(button, i / columns, i % columns);
        if (kind == SketchToolKind::OwnSymbol) {
            button->setToolTip(tr("Eigenes Symbol erstellen"));
            connect(button, &QToolButton::clicked, this, [this] {
                prologue();
                runTextDialog(HNXTextEditor::NewSymbol, 36, QStringLiteral("Wingdings"), SketchToolKind::OwnSymbol);
            });
        } else {
            connect(button, &QToolButton::clicked, this, [this, kind] { armTool(kind); });
        }
    }
    palette->hide();
    paletteWindows.append(palette);
    return palette;
}

void HNXImageEditorWidget::buildPalettes()
{
    struct Entry {
        const char *button;
        QVector<int> kinds;
        int columns;
    };
    QVector<int> numbers, texts;
    for (int k = 39; k <= 48; ++k)
        numbers << k;
    for (int k = 49; k <= 63; ++k)
        texts << k;
    texts << SketchToolKind::OwnSymbol;
    const Entry entries[] = {
        {"toolButtonArrow1", {1, 2, 3, 4}, 2},     {"toolButtonArrow2", {5, 6, 7, 8}, 2},
        {"toolButtonArrow3", {9, 10, 11, 12}, 2},  {"toolButtonArrow4", {13, 14, 15, 16}, 2},
        {"toolButtonArrow5", {17, 18, 19, 20}, 2}, {"toolButtonArrow6", {21, 22}, 2},
        {"toolButtonArrow7", {23, 24, 25, 26}, 2}, {"toolButtonTriangle", {27, 28, 29, 30}, 2},
        {"toolButtonNumberSymbols", numbers, 5},   {"toolButtonOtherTextSymbols", texts, 4},
    };
    auto *layout = static_cast<QGridLayout *>(dockWidget->widget()->layout());
    int row = layout->rowCount();
    int column = 0;
    for (const Entry &e : entries) {
        QWidget *palette = buildPalette(QLatin1String(e.button) + QLatin1String("Palette"), e.kinds, e.columns);
        QToolButton *anchor = toolButton(QLatin1String(e.button), toolIcon(e.kinds.first()), tr("Symbole"));
        layout->addWidget(anchor, row, column);
        if (++column == 2) {
            column = 0;
            ++row;
        }
        connect(anchor, &QToolButton::clicked, this, [this, palette, anchor] {
            prologue();
            showPalette(palette, anchor);
        });
    }
    layout->setRowStretch(row + 1, 1);
}

void HNXImageEditorWidget::showPalette(QWidget *palette, QToolButton *anchor)
{
    palette->adjustSize();
    palette->move(anchor->mapToGlobal(QPoint(anchor->width(), 0)));
    palette->show();
    palette->raise();
}

bool HNXImageEditorWidget::hidePalettes()
{
    bool any = false;
    for (QWidget *palette : qAsConst(paletteWindows)) {
        if (palette->isVisible()) {
            palette->hide();
            any = true;
        }
    }
    return any;
}

void HNXImageEditorWidget::prologue()
{
    graphicsView->cancelTool();
    hidePalettes();
}

void HNXImageEditorWidget::armTool(int kind)
{
    prologue();
    if (!SketchToolKind::isTool(kind))
        return;
    graphicsView->setToolKind(kind);
    scene.setDrawStep(drawStepOf(kind));
}

void HNXImageEditorWidget::on_toolButtonText_clicked()
{
    prologue();
    runTextDialog(HNXTextEditor::NewText, 16, QStringLiteral("Arial"), SketchToolKind::Text);
}

void HNXImageEditorWidget::runTextDialog(int mode, int size, const QString &family, int kind)
{
    scene.clearPendingText();
    HNXTextEditor editor(Qt::black, mode, this);
    connect(&editor, &HNXTextEditor::textDocumentChanged, this, &HNXImageEditorWidget::slotTextDocumentChanged);
    connect(&editor, &HNXTextEditor::textBold, &scene, &HNXImageEditorGraphicsScene::slotTextBold);
    connect(&editor, &HNXTextEditor::textItalic, &scene, &HNXImageEditorGraphicsScene::slotTextItalic);
    connect(&editor, &HNXTextEditor::textUnderline, &scene, &HNXImageEditorGraphicsScene::slotTextUnderline);
    connect(&editor, &HNXTextEditor::colorChanged, &scene, &HNXImageEditorGraphicsScene::slotTextColor);
    connect(&editor, &HNXTextEditor::fontFamilyChanged, &scene, &HNXImageEditorGraphicsScene::slotFontFamily);
    connect(&editor, &HNXTextEditor::fontSizeChanged, &scene, &HNXImageEditorGraphicsScene::slotFontSize);
    editor.setBold(false);
    editor.setItalic(false);
    editor.setUnderline(false);
    editor.setScaleFactor(scene.scaleFactor());
    editor.setFontSize(size);
    editor.setFontFamily(family);
    scene.setTextColor(Qt::black);
    if (mode == HNXTextEditor::NewSymbol) {
        editor.setColor(scene.color());
        scene.setTextColor(scene.color());
    }
    if (editor.exec() == QDialog::Accepted)
        graphicsView->setToolKind(kind);
    else
        scene.clearPendingText();
}

void HNXImageEditorWidget::slotTextDocumentChanged(QTextDocument *doc)
{
    scene.setPendingTextDocument(doc);
}

void HNXImageEditorWidget::burnItems(QPixmap &picture, const QList<QGraphicsItem *> &items,
                                     const QGraphicsItem *backgroundItem)
{
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QStyleOptionGraphicsItem option; // no selection frame, no focus: the picture shows only the drawing
    for (QGraphicsItem *item : items) {
        if (item == backgroundItem || !item->isVisible() || item->type() == QGraphicsPixmapItem::Type)
            continue;
        painter.save();
        // Every item with its whole scene transformation (position, rotation, scale), so the
        // stored picture shows what the canvas shows.
        painter.setTransform(item->sceneTransform(), true);
        option.rect = item->boundingRect().toRect();
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
}

bool HNXImageEditorWidget::store()
{
    if (!document)
        return false;
    if (imageId != -1) {
        if (document->replaceImage(imageId, background.copy(), false) < 0) {
            HNXPrompt::critical(this, tr("Foto bearbeiten"),
                                tr("Das bearbeitete Bild konnte nicht gespeichert werden."));
            return false;
        }
        return true;
    }
    // A retry after a failed photo row reuses the picture already stored.
    const int id = newImageId_ != -1 ? newImageId_ : document->createImage(background.copy());
    if (id < 0) {
        HNXPrompt::critical(this, tr("Skizze erstellen"), tr("Die Skizze konnte nicht gespeichert werden."));
        return false;
    }
    newImageId_ = id;
    const QString caption = tr("Zeichnung");
    const QDate today = QDate::currentDate();
    HNXSqlTableModel *model = nullptr;
    int row = -1;
    switch (category) {
    case 1:
        row = document->appendEntryPhoto1(entryId, today, caption, id);
        model = document->modelEntryPhoto1(entryId);
        break;
    case 2:
        row = document->appendEntryPhoto2(entryId, today, caption, id);
        model = document->modelEntryPhoto2(entryId);
        break;
    case 3:
        row = document->appendEntryPhoto3(entryId, today, caption, id);
        model = document->modelEntryPhoto3(entryId);
        break;
    default:
        break;
    }
    g_documentModified = true;
    if ((category >= 1 && category <= 3) && (row < 0 || !model || !model->submitAllLogged())) {
        HNXPrompt::critical(
            this, tr("Skizze erstellen"),
            tr("Die Skizze wurde gespeichert, konnte aber dem Bericht nicht als Foto hinzugefügt werden."));
        return false;
    }
    return true;
}

void HNXImageEditorWidget::on_pushButtonOk_clicked()
{
    prologue();
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    if (items.size() == 1 && !backgroundRotated) {
        accept();
        return;
    }
    if (imageId != -1 && HNXPrompt::question(this, tr("Änderungen übernehmen"),
                                             tr("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang "
                                                "lässt sich nicht rückgängig machen."),
                                             QMessageBox::Ok | QMessageBox::Abort) != QMessageBox::Ok)
        return;
    QPixmap burnt = background;
    burnItems(burnt, items, backgroundItem);
    const QPixmap previous = background;
    background = burnt;
    if (!store()) {
        // The dialog stays open with the drawing, so the user can try again or cancel.
        background = previous;
        return;
    }
    backgroundItem->setPixmap(background);
    backgroundItem->update();
    accept();
}

bool HNXImageEditorWidget::askDiscard()
{
    if (scene.items().size() < 2)
        return true;
    return HNXPrompt::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                               QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

void HNXImageEditorWidget::on_pushButtonCancel_clicked()
{
    prologue();
    if (askDiscard())
        reject();
}

void HNXImageEditorWidget::closeEvent(QCloseEvent *event)
{
    prologue();
    if (!askDiscard()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void HNXImageEditorWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        for (QGraphicsItem *item : scene.selectedItems()) {
            // An item still being drawn belongs to the drawing in progress; it goes with it.
            if (item == backgroundItem || scene.isDrawingItem(item))
                continue;
            scene.removeItem(item);
            delete item;
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (graphicsView->toolKind() != SketchToolKind::None) {
            prologue();
            return;
        }
        if (hidePalettes())
            return;
        // Escape is a way to cancel: it asks the same question, so a drawing is not lost by a key.
        on_pushButtonCancel_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HNXImageEditorWidget::fitView()
{
    graphicsView->fitInView(QRectF(background.rect()), Qt::KeepAspectRatio);
}

void HNXImageEditorWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitView();
}

void HNXImageEditorWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitView();
}

void HNXImageEditorWidget::rotateBackground(int degrees)
{
    background = background.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    backgroundItem->setPixmap(background);
    backgroundRotated = true;
    graphicsView->setSceneRect(background.rect());
    fitView();
}

void HNXImageEditorWidget::on_toolButtonImageRotateLeft_clicked()
{
    rotateBackground(270);
}

void HNXImageEditorWidget::on_toolButtonImageRotateRight_clicked()
{
    rotateBackground(90);
}

void HNXImageEditorWidget::on_toolButtonColor_clicked()
{
    prologue();
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    const QColor chosen = QColorDialog::getColor(scene.color(), this, tr("Objektfarbe wählen"));
    if (!chosen.isValid())
        return;
    scene.setColor(chosen);
    for (QGraphicsItem *item : selected) {
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        if (auto *text = dynamic_cast<HNXGraphicsTextItem *>(item)) {
            QTextCursor cursor(text->document());
            cursor.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setForeground(chosen);
            cursor.mergeCharFormat(format);
            text->setColor(chosen);
        } else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            QPen pen = line->pen();
            pen.setColor(chosen);
            line->setPen(pen);
        } else if (shape) {
            QPen pen = shape->pen();
            const bool filled = shape->brush().style() != Qt::NoBrush && (item->type() == QGraphicsEllipseItem::Type ||
                                                                          item->type() == QGraphicsPolygonItem::Type);
            if (filled) {
                if (pen.color() == shape->brush().color() && pen.widthF() == 0) {
                    pen.setColor(chosen);
                    shape->setPen(pen);
                }
                QBrush brush = shape->brush();
                brush.setColor(chosen);
                shape->setBrush(brush);
            } else {
                pen.setColor(chosen);
                shape->setPen(pen);
            }
        }
    }
}

void HNXImageEditorWidget::setLineWidth(int width)
{
    width = qMax(1, width);
    scene.setPenWidth(width);
    for (QGraphicsItem *item : scene.selectedItems()) {
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            QPen pen = line->pen();
            pen.setWidth(width);
            line->setPen(pen);
        } else if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item)) {
            const bool filledShape =
                shape->brush().style() != Qt::NoBrush &&
                (item->type() == QGraphicsEllipseItem::Type || item->type() == QGraphicsPolygonItem::Type);
            if (filledShape)
                continue;
            QPen pen = shape->pen();
            pen.setWidth(width);
            shape->setPen(pen);
        }
    }
}

void HNXImageEditorWidget::rotateSelected(int degrees)
{
    prologue();
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.isEmpty()) {
        HNXPrompt::information(this, tr("Objekte drehen"), tr(NoSelectionText.toUtf8().constData()));
        return;
    }
    for (QGraphicsItem *item : selected)
        if (item->type() != QGraphicsPixmapItem::Type)
            item->setRotation(item->rotation() + degrees);
}

void HNXImageEditorWidget::on_toolButtonRotateLeft_clicked()
{
    rotateSelected(-15);
}

void HNXImageEditorWidget::on_toolButtonRotateRight_clicked()
{
    rotateSelected(15);
}

void HNXImageEditorWidget::scaleSelected(bool enlarge)
{
    prologue();
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.isEmpty()) {
        HNXPrompt::information(this, enlarge ? tr("Objekt vergrößern") : tr("Objekt verkleinern"),
                               tr(NoSelectionText.toUtf8().constData()));
        return;
    }
    for (QGraphicsItem *item : selected) {
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            const QPointF c0 = ellipse->boundingRect().center();
            QRectF r = ellipse->rect();
            const qreal f = enlarge ? 1.1 : 0.9;
            r.setSize(r.size() * f);
            ellipse->setRect(r);
            const QPointF c1 = ellipse->boundingRect().center();
            ellipse->setPos(ellipse->pos() + c0 - c1);
            ellipse->setTransformOriginPoint(c1);
        } else {
            item->setScale(item->scale() * (enlarge ? 1.1 : 0.9091));
        }
    }
}

void HNXImageEditorWidget::on_toolButtonUpscale_clicked()
{
    scaleSelected(true);
}

void HNXImageEditorWidget::on_toolButtonDownscale_clicked()
{
    scaleSelected(false);
}
