/*
 * Runs the dialog that edits a photo or, with image id -1, creates a new sketch. The constructor
 * builds the tool dock and its palettes from fixed tables and puts the picture into the scene as
 * the background item. Tool buttons arm a kind in the view, which then creates the items; other
 * buttons change the selected items. Both sorts first call prologue, which drops an unfinished
 * drawing and closes the palettes. On OK the items are painted into a copy of the background,
 * which store hands to the document; if that fails, the dialog stays open with the drawing intact.
 */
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
#include <QFontDatabase>
#include <QFrame>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
const QString Resources = QStringLiteral(":/HNXMainWindow/Resources/");

// A character drawn on a button in a font of the original design; HNXSketchSymbols maps it to the
// free font that shows the same symbol. Code 0 shows "...".
struct Face {
    const char *family; // nullptr: the dialog's own font
    ushort code;
    int points;
    bool bold;
};

// A button of the tool dock at its fixed place: an icon (file name and size, 0 for the style's
// size) or a character face, and its tooltip.
struct DockButton {
    // Becomes the object name. DirectTools, the palette anchors and the slots named on_..._clicked
    // find their button by it, so a rename has to be made in all of these places.
    const char *name;
    int x, y;
    const char *icon;
    int iconSize;
    Face face;
    const char *tip;
};

const char *const Wd = "Wingdings";
// The dock's column of tool buttons: two buttons wide, down to the last row of DockButtons.
constexpr int ToolColumnWidth = 60;
// The last row of DockButtons starts at 630 and is 30 high, which gives 660. A further row needs a
// larger value, or it is cut off.
constexpr int ToolColumnHeight = 660;
// clang-format off
const DockButton DockButtons[] = {
    {"toolButtonImageRotateLeft", 0, 30, "icon-fotoeditor-rotate-image-leftt.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Hintergrund nach links drehen")},
    {"toolButtonImageRotateRight", 30, 30, "icon-fotoeditor-rotate-image-right.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Hintergrund nach rechts drehen")},
    {"toolButtonFreehand", 0, 90, "icon-fotoeditor-pencil.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Freihand zeichnen")},
    {"toolButtonLine", 30, 90, "icon-fotoeditor-line.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Linie einfügen")},
    {"toolButtonPolygon", 0, 120, "icon-fotoeditor-polygon.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Linienzug einfügen")},
    {"toolButtonText", 30, 120, "icon-fotoeditor-text.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Text  einfügen")},
    {"toolButtonCircle", 0, 150, "icon-fotoeditor-circle.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Kreis einfügen")},
    {"toolButtonEllipse", 30, 150, "icon-fotoeditor-ellipse.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Ellipse einfügen")},
    {"toolButtonSquare", 0, 180, "icon-fotoeditor-square.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Quadrat  einfügen")},
    {"toolButtonRect", 30, 180, "icon-fotoeditor-rectangle.png", 0, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Rechteck einfügen")},
    {"toolButtonArrow1", 0, 240, "icon-fotoeditor-arrow-1-left.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonArrow2", 30, 240, "icon-fotoeditor-arrow-2-left.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonArrow3", 0, 270, "icon-fotoeditor-arrow-3-left.png", 20, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonArrow4", 30, 270, "icon-fotoeditor-arrow-4-left.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonArrow5", 0, 300, "icon-fotoeditor-arrow-5-left.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonArrow6", 30, 300, "icon-fotoeditor-arrow-6-up.png", 20, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Doppelpfeil einfügen")},
    {"toolButtonTriangle", 0, 330, "icon-fotoeditor-triangle-left.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Dreieck einfügen")},
    {"toolButtonArrow7", 30, 330, nullptr, 0, {Wd, 0x45, 22, true},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeil einfügen")},
    {"toolButtonSymbolX", 0, 390, "icon-fotoeditor-symbol-x.png", 20, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonSymbolAsterisk", 30, 390, "icon-fotoeditor-symbol-asterisk.png", 20, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonSymbolFilledCircle", 0, 420, "icon-fotoeditor-symbol-kreis.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonSymbolDiamond", 30, 420, "icon-fotoeditor-symbol-raute.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonTextSymbol1", 0, 450, nullptr, 0, {Wd, 0xB4, 20, true},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonTextSymbol2", 30, 450, nullptr, 0, {"Arial", 0x21, 14, true},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonTextSymbol3", 0, 480, nullptr, 0, {Wd, 0xFB, 24, false},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonTextSymbol4", 30, 480, "icon-fotoeditor-checkmark.png", 18, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbol einfügen")},
    {"toolButtonNumberSymbols", 0, 510, nullptr, 0, {Wd, 0x81, 18, true},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Zahlensymbol einfügen")},
    {"toolButtonOtherTextSymbols", 30, 510, nullptr, 0, {nullptr, 0, 12, true},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "weiteres Symbol einfügen")},
    {"toolButtonColor", 0, 570, "icon-fotoeditor-color.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Farbe ändern")},
    {"toolButtonLineWidth", 30, 570, "icon-fotoeditor-linewidth.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Linienstärke ändern")},
    {"toolButtonRotateRight", 0, 600, "icon-fotoeditor-rotate-right.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Selektierte Objekte nach rechts drehen")},
    {"toolButtonRotateLeft", 30, 600, "icon-fotoeditor-rotate-left.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Selektierte Objekte nach links drehen")},
    {"toolButtonUpscale", 0, 630, "icon-fotoeditor-upscale.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Selektierte Objekte vergrößern")},
    {"toolButtonDownscale", 30, 630, "icon-fotoeditor-downscale.png", 24, {},
     QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Selektierte Objekte verkleinern")},
};
// clang-format on

// The dock buttons that arm a tool directly.
const struct {
    // Must match a name in DockButtons: buildDock looks the button up and connects it without a
    // null check.
    const char *name;
    int kind;
} DirectTools[] = {
    {"toolButtonLine", SketchToolKind::Line},
    {"toolButtonSquare", SketchToolKind::Square},
    {"toolButtonRect", SketchToolKind::Rect},
    {"toolButtonCircle", SketchToolKind::Circle},
    {"toolButtonEllipse", SketchToolKind::Ellipse},
    {"toolButtonPolygon", SketchToolKind::Polygon},
    {"toolButtonFreehand", SketchToolKind::Freehand},
    {"toolButtonSymbolX", SketchToolKind::SymbolX},
    {"toolButtonSymbolFilledCircle", SketchToolKind::SymbolFilledCircle},
    {"toolButtonSymbolAsterisk", SketchToolKind::SymbolAsterisk},
    {"toolButtonSymbolDiamond", SketchToolKind::SymbolDiamond},
    {"toolButtonTextSymbol1", SketchToolKind::TextSymbolButton1},
    {"toolButtonTextSymbol2", SketchToolKind::TextSymbolButton2},
    {"toolButtonTextSymbol3", SketchToolKind::TextSymbolButton3},
    {"toolButtonTextSymbol4", SketchToolKind::TextSymbolButton4},
};

// Separator lines and section labels of the dock, top to bottom.
const struct {
    const char *name;
    int y;
} DockLines[] = {{"line_5", 0}, {"line_4", 60}, {"line", 210}, {"line_3", 360}, {"line_2", 540}};

const struct {
    const char *name;
    int y, width, points; // points 0: the dialog's font size
    const char *text;
} DockLabels[] = {
    {"lbl_Foto", 10, 61, 0, QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Foto")},
    {"label", 70, 61, 0, QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Zeichnen")},
    {"label_2", 220, 71, 0, QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Pfeile")},
    {"label_3", 370, 71, 0, QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Symbole")},
    {"label_4", 550, 71, 8, QT_TRANSLATE_NOOP("HNXImageEditorWidget", "Bearbeiten")},
};

// One entry of a palette: the tool kind it arms with its icon or character face.
struct PaletteEntry {
    int kind;
    QString icon; // empty: the character face
    Face face;
};

// A palette window: the dock button that opens it, its entries in rows, and its size when shown.
struct PaletteLayout {
    // Must match a name in DockButtons, because buildPalettes connects the button it finds under
    // this name without a null check. The window's object name is derived from it as well.
    const char *anchor;
    int iconSize; // icon palettes only
    int rows;
    // Lower limit for the window, for example 120 by 30 for four buttons of 30 in one row;
    // adjustSize may still enlarge it.
    QSize minimum;
    QVector<PaletteEntry> entries;
};

QVector<PaletteEntry> arrowEntries(int set, int firstKind)
{
    // Gives four consecutive kinds to the directions in the order left, right, up, down.
    // arrowEntries(3, 9) yields kind 9 with icon-fotoeditor-arrow-3-left.png up to kind 12 with
    // the down icon; set 0 selects the triangle icons instead.
    QVector<PaletteEntry> entries;
    int kind = firstKind;
    for (const char *direction : {"left", "right", "up", "down"}) {
        const QString shape = set > 0 ? QStringLiteral("arrow-%1").arg(set) : QStringLiteral("triangle");
        entries.append({kind++, QStringLiteral("icon-fotoeditor-%1-%2.png").arg(shape, QLatin1String(direction)), {}});
    }
    return entries;
}

QVector<PaletteLayout> paletteLayouts()
{
    QVector<PaletteEntry> arrow7, numbers;
    // Kind and character code count up together, so the four kinds after Arrow7Left must keep the
    // order of the codes 0x45 to 0x48.
    for (int i = 0; i < 4; ++i)
        arrow7.append({SketchToolKind::Arrow7Left + i, QString(), {Wd, ushort(0x45 + i), 22, false}});
    // The ten number kinds are consecutive as well and run along the codes 0x81 to 0x8A.
    for (int i = 0; i < 10; ++i)
        numbers.append({SketchToolKind::NumberSymbol1 + i, QString(), {Wd, ushort(0x81 + i), 22, false}});
    const char *const lucida = "Lucida Sans Unicode";
    // The weight carries on from entry to entry: the first twelve are regular, the rest bold.
    const QVector<PaletteEntry> texts = {
        {49, QString(), {"Arial", 0xB1, 22, false}},  {50, QString(), {lucida, 0x2299, 22, false}},
        {51, QString(), {lucida, 0x22A1, 22, false}}, {52, QString(), {lucida, 0x2205, 20, false}},
        {53, QString(), {lucida, 0x22BE, 22, false}}, {54, QString(), {lucida, 0x2222, 22, false}},
        {55, QString(), {lucida, 0x2298, 22, false}}, {56, QString(), {lucida, 0x25CC, 22, false}},
        {57, QString(), {lucida, 0x25EC, 22, false}}, {58, QString(), {lucida, 0x22BC, 22, false}},
        {59, QString(), {Wd, 0xB1, 22, false}},       {60, QString(), {Wd, 0x7A, 22, false}},
        {61, QString(), {Wd, 0x50, 20, true}},        {62, QString(), {Wd, 0x4A, 22, true}},
        {63, QString(), {Wd, 0x4C, 22, true}},        {SketchToolKind::OwnSymbol, QString(), {"Arial", 0, 22, true}},
    };
    // The second argument of arrowEntries is the first kind of a set: 1, 5, 9, 13 and 17 for the
    // arrows, 27 for the triangles. createOneClickItem in the view picks the way of drawing by
    // these same ranges, so a renumbering has to change both.
    return {
        {"toolButtonArrow1", 24, 1, QSize(120, 30), arrowEntries(1, 1)},
        {"toolButtonArrow2", 24, 1, QSize(120, 30), arrowEntries(2, 5)},
        {"toolButtonArrow3", 20, 1, QSize(120, 30), arrowEntries(3, 9)},
        {"toolButtonArrow4", 18, 1, QSize(120, 30), arrowEntries(4, 13)},
        {"toolButtonArrow5", 18, 1, QSize(120, 30), arrowEntries(5, 17)},
        {"toolButtonArrow6",
         20,
         1,
         QSize(60, 30),
         {{SketchToolKind::Arrow6Left, QStringLiteral("icon-fotoeditor-arrow-6-left.png"), {}},
          {SketchToolKind::Arrow6Up, QStringLiteral("icon-fotoeditor-arrow-6-up.png"), {}}}},
        {"toolButtonArrow7", 0, 1, QSize(120, 30), arrow7},
        {"toolButtonTriangle", 18, 1, QSize(120, 30), arrowEntries(0, 27)},
        {"toolButtonNumberSymbols", 0, 2, QSize(180, 60), numbers},
        {"toolButtonOtherTextSymbols", 0, 2, QSize(240, 60), texts},
    };
}

// Gives a button the character face: the mapped symbol in the mapped font at the designed size.
void applyFace(QAbstractButton *button, const Face &face)
{
    // Starts from the button's own font, so a face without a family changes only size, weight and
    // kerning. The button for further symbols is such a case: it shows "..." at 12 points in bold.
    QFont font = button->font();
    QString text = QStringLiteral("...");
    if (face.family && face.code) {
        font.setFamily(HNXSketchSymbols::mappedFamily(QLatin1String(face.family), face.code));
        text = QString(HNXSketchSymbols::mappedChar(QLatin1String(face.family), face.code));
    } else if (face.family) {
        // A family without a code keeps the "..." but takes the mapped font, as the palette entry
        // for an own symbol does.
        font.setFamily(HNXSketchSymbols::mappedFamily(QLatin1String(face.family), face.code));
    }
    font.setPointSize(face.points);
    font.setBold(face.bold);
    font.setKerning(true);
    button->setFont(font);
    button->setText(text);
}

// Gives the step at which a newly armed tool waits for its first click. A kind that handleDrawStep
// should serve needs a case here; with Idle its clicks would match no branch there. The tools that
// need one click do not use the step and get Idle.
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

// Only marked for translation here. The lookup happens where the text is shown, because this
// constant is initialised before a translator can be installed.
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
    // Comes before the widgets are built and relies only on the initialised members: it reads
    // imageId to choose between the wording for photos and for sketches.
    checkFonts();
    resize(820, 710);
    // Less high than its tool column only where the screen is: the column then scrolls.
    setMinimumWidth(600);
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
    // An empty widget as title bar replaces the dock's own one, so the tool column starts at the
    // top edge.
    dockWidget->setTitleBarWidget(new QWidget(dockWidget));
    dockWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The minimum of 450 is less than the height of the column, so the dialog can be made lower
    // than its buttons need and the scroll area takes over.
    dockWidget->setMinimumSize(ToolColumnWidth, 450);
    dockWidget->setMaximumWidth(ToolColumnWidth);
    // The dock reaches down beside the OK row: at the dialog's first size its last buttons would
    // otherwise be cut off.
    grid->addWidget(dockWidget, 0, 1, 5, 1);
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
    // In a dialog, Return can press an auto-default button. Return also finishes a path in the
    // view, so with nothing to finish it could otherwise close the dialog by accident.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 2);

    buildDock();
    // An id of -1 means that no stored picture exists yet. Window texts and icon differ here, and
    // store later creates a picture instead of replacing one. The label lookup needs buildDock to
    // have run.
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
    // The scene owns this item. It stays at (0,0) without scaling, so one scene unit equals one
    // picture pixel, which burnItems depends on.
    backgroundItem = scene.addPixmap(background);
    backgroundItem->setPos(0, 0);
    // Pins the view to the picture. Without a rectangle of its own, the view would follow the
    // scene's, which grows with items placed beyond the edge.
    graphicsView->setSceneRect(background.rect());
    graphicsView->resetTransform();
    graphicsView->setEditorScene(&scene);
    connect(graphicsView, &HNXImageEditorGraphicsView::escapeWithoutTool, this,
            [this](bool *handled) { *handled = hidePalettes(); });

    // The longer side measured against 600 scales pens and symbols, so that they look alike on
    // small and large pictures once these are fitted into the view. A picture of 1200 by 900 gives
    // 2.0.
    const double factor = qMax(background.width(), background.height()) / 600.0;
    scene.setScaleFactor(factor);
    // The fraction is cut off: factor 2.0 gives 10, factor 0.5 gives 2.
    scene.setPenWidth(int(factor * 5.0));
    scene.setOutlineWidth(3.0);

    // Both calls look up buttons of the dock by name, so they must come after buildDock.
    buildPalettes();
    buildLineWidthMenu();
    // Connects the slots named on_..._clicked to the children with the matching object names. It
    // has to run after those children exist, and such a button must not be connected by hand too,
    // or its slot would run twice.
    QMetaObject::connectSlotsByName(this);
}

HNXImageEditorWidget::~HNXImageEditorWidget()
{
    // Items may point back into the dialog's widgets; clear them while those still exist.
    scene.discardPendingDrawing();
    // The discard comes first because it deletes the items of an unfinished drawing and nulls the
    // scene's pointers to them. In the reverse order it would delete them a second time.
    scene.clear();
}

void HNXImageEditorWidget::checkFonts()
{
    // A family counts as present when it is installed or an installed font stands in for it.
    // The symbol families are drawn from a free font anyway (the sketch symbols map their codes
    // to Unicode characters), so they are missing only when that font is; Arial also sets the
    // texts and needs a font of its own.
    const QStringList installed = QFontDatabase().families();
    // Each missing name is added with a line break before it, so the list can follow the sentence
    // of the message directly, and an empty string means that nothing is missing.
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

void HNXImageEditorWidget::buildDock()
{
    // Fixed places, no layout: the dock is a column of two buttons with labelled sections. It
    // scrolls where the dialog is less high than the column (a small screen).
    auto *column = new QScrollArea(dockWidget);
    column->setObjectName(QStringLiteral("dockScrollArea"));
    column->setFrameShape(QFrame::NoFrame);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *contents = new QWidget(column);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    // The fixed size keeps the absolute positions valid: when the dock is lower, the scroll area
    // scrolls the contents instead of shrinking them.
    contents->setFixedSize(ToolColumnWidth, ToolColumnHeight);
    for (const auto &l : DockLines) {
        auto *line = new QFrame(contents);
        line->setObjectName(QLatin1String(l.name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(0, l.y, 71, 16);
    }
    for (const auto &l : DockLabels) {
        // The tables hold source texts that are merely marked for translation; tr looks them up
        // here, as it does for the tooltips.
        auto *label = new QLabel(tr(l.text), contents);
        label->setObjectName(QLatin1String(l.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (l.points) {
            QFont font = label->font();
            font.setPointSize(l.points);
            label->setFont(font);
        }
        label->setGeometry(0, l.y, l.width, 20);
    }
    for (const DockButton &d : DockButtons) {
        auto *button = new QToolButton(contents);
        button->setObjectName(QLatin1String(d.name));
        button->setGeometry(d.x, d.y, 30, 30);
        button->setToolTip(tr(d.tip));
        if (d.icon) {
            button->setIcon(QIcon(Resources + QLatin1String(d.icon)));
            // A size of 0 leaves the icon size to the style.
            if (d.iconSize)
                button->setIconSize(QSize(d.iconSize, d.iconSize));
        } else {
            applyFace(button, d.face);
        }
    }
    for (const char *name : {"toolButtonCircle", "toolButtonPolygon"})
        contents->findChild<QToolButton *>(QLatin1String(name))->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (const auto &t : DirectTools) {
        const int kind = t.kind;
        connect(contents->findChild<QToolButton *>(QLatin1String(t.name)), &QToolButton::clicked, this,
                [this, kind] { armTool(kind); });
    }
    column->setWidget(contents);
    // The dock widens by the scroll bar while it scrolls, so that both columns of buttons stay whole.
    connect(column->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this, column](int, int max) {
        // A maximum above 0 means that part of the column is out of sight and the bar is shown.
        // Minimum and maximum get the same value, which fixes the dock's width.
        const int width = ToolColumnWidth + (max > 0 ? column->verticalScrollBar()->sizeHint().width() : 0);
        dockWidget->setMinimumWidth(width);
        dockWidget->setMaximumWidth(width);
    });
    dockWidget->setWidget(column);
}

void HNXImageEditorWidget::buildLineWidthMenu()
{
    lineWidthMenu = new QMenu(this);
    for (int n = 1; n <= 16; ++n) {
        // Two leading spaces take the place of the missing digit, so that the widths 1 to 9
        // roughly line up with 10 to 16.
        const QString text = n < 10 ? QStringLiteral("  %1pt").arg(n) : QStringLiteral("%1pt").arg(n);
        QAction *action =
            lineWidthMenu->addAction(QIcon(Resources + QStringLiteral("icon-fotoeditor-linewidth%1.png").arg(n)), text);
        connect(action, &QAction::triggered, this, [this, n] {
            prologue();
            // The menu value is scaled to the picture: 3pt at factor 1.5 gives 4.5, rounded to 5.
            // The tiny addend lifts products that floating point leaves just under a half. A
            // result of 0, as for 1pt at factor 0.3, is raised to 1 by setLineWidth.
            setLineWidth(qRound(scene.scaleFactor() * n + 1e-9));
        });
    }
    lineWidthMenu->adjustSize();
    auto *widthButton = dockWidget->findChild<QToolButton *>(QStringLiteral("toolButtonLineWidth"));
    widthButton->setMenu(lineWidthMenu);
    // The menu opens as soon as the button is pressed, so the button has no click handler; the
    // work is done by the menu's actions.
    widthButton->setPopupMode(QToolButton::InstantPopup);
    widthButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ image: none; }"));
}

void HNXImageEditorWidget::buildPalettes()
{
    for (const PaletteLayout &shape : paletteLayouts()) {
        // A small borderless window owned by the dialog: a frame with the entries in one row, or
        // in two rows for the symbol palettes.
        auto *palette = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget);
        palette->setObjectName(QLatin1String(shape.anchor) + QLatin1String("Palette"));
        auto *outer = new QGridLayout(palette);
        outer->setSpacing(0);
        outer->setContentsMargins(1, 1, 1, 1);
        auto *frame = new QFrame(palette);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
        outer->addWidget(frame, 0, 0);
        auto *rows = new QVBoxLayout(frame);
        rows->setSpacing(0);
        rows->setContentsMargins(0, 0, 0, 0);
        // Rounds up, so that the entries fit into the given number of rows: 16 entries in 2 rows
        // give (16 + 2 - 1) / 2 = 8 per row, 10 entries give 5. The row count must not be 0.
        const int perRow = (shape.entries.size() + shape.rows - 1) / shape.rows;
        QHBoxLayout *row = nullptr;
        for (int i = 0; i < shape.entries.size(); ++i) {
            // Index 0 passes this test too, so row is set before the first button is added to it.
            if (i % perRow == 0) {
                row = new QHBoxLayout;
                row->setSpacing(0);
                row->setContentsMargins(0, 0, 0, 0);
                rows->addLayout(row);
            }
            const PaletteEntry &entry = shape.entries.at(i);
            auto *button = new QPushButton(frame);
            button->setObjectName(palette->objectName() + QStringLiteral("Entry%1").arg(i + 1));
            button->setFlat(true);
            button->setAutoDefault(false);
            if (!entry.icon.isEmpty()) {
                button->setIcon(QIcon(Resources + entry.icon));
                button->setIconSize(QSize(shape.iconSize, shape.iconSize));
                button->setMinimumSize(28, 28);
            } else {
                applyFace(button, entry.face);
                button->setFixedSize(30, 30);
            }
            row->addWidget(button);
            const int kind = entry.kind;
            // An own symbol has no fixed character. Its entry opens the text dialog first, and the
            // tool is armed only when that dialog is accepted.
            if (kind == SketchToolKind::OwnSymbol) {
                button->setToolTip(tr("Eigenes Symbol erstellen"));
                connect(button, &QPushButton::clicked, this, [this] {
                    prologue();
                    runTextDialog(HNXTextEditor::NewSymbol, 36, QStringLiteral("Wingdings"), SketchToolKind::OwnSymbol);
                });
            } else {
                connect(button, &QPushButton::clicked, this, [this, kind] { armTool(kind); });
            }
        }
        palette->hide();
        // hidePalettes walks through this list; the windows themselves are children of the dialog
        // and are deleted with it.
        paletteWindows.append(palette);

        // The palette's button opens it beside itself, and closes it when it is already open.
        auto *anchor = dockWidget->findChild<QToolButton *>(QLatin1String(shape.anchor));
        // A copy for the lambda below: the layout tables are temporary and gone after the loop,
        // while the click comes much later.
        const QSize minimum = shape.minimum;
        connect(anchor, &QToolButton::clicked, this, [this, palette, anchor, minimum] {
            // Has to be read before prologue, which hides all palettes. Read afterwards it would
            // always be false, and a second click would reopen the palette instead of closing it.
            const bool open = palette->isVisible();
            prologue();
            if (!open)
                showPalette(palette, anchor, minimum);
        });
    }
}

void HNXImageEditorWidget::showPalette(QWidget *palette, QToolButton *anchor, const QSize &minimum)
{
    // Beside the dock at the height of its button, so that the palette covers neither the button
    // nor its neighbour in the dock's second column.
    auto *grid = findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    // The position is worked out in the coordinates of the dock's contents. With a grid spacing of
    // 6, a button at (30,240) in the column of width 60 gives (68,247). mapToGlobal then takes the
    // scroll position into account, because the contents widget is what scrolls.
    QPoint p = anchor->pos();
    p.rx() = anchor->parentWidget()->width() + (grid ? grid->horizontalSpacing() : 0) + 2;
    p.ry() += (grid ? grid->verticalSpacing() : 0) + 1;
    palette->setMinimumSize(minimum);
    // Enlarges the window beyond the minimum where its buttons need more room.
    palette->adjustSize();
    palette->show();
    palette->move(anchor->parentWidget()->mapToGlobal(p));
    palette->raise();
}

bool HNXImageEditorWidget::hidePalettes()
{
    // The result tells whether something was closed. Escape uses it to decide whether the key is
    // spent or goes on to cancelling the dialog.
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
    // Puts the editor into a neutral state before a new action: no tool armed, draw step Idle, no
    // unfinished item, no pending text. Finished items and their selection stay, so the buttons
    // that work on the selection can call this first.
    graphicsView->cancelTool();
    hidePalettes();
}

void HNXImageEditorWidget::armTool(int kind)
{
    // Must come first, because it resets the tool kind and the draw step that are set below.
    prologue();
    // A kind that is no tool leaves the editor disarmed.
    if (!SketchToolKind::isTool(kind))
        return;
    graphicsView->setToolKind(kind);
    // Kind and step belong together: handleDrawStep reacts only to matching pairs, such as Line
    // with LineStart.
    scene.setDrawStep(drawStepOf(kind));
}

void HNXImageEditorWidget::on_toolButtonText_clicked()
{
    prologue();
    runTextDialog(HNXTextEditor::NewText, 16, QStringLiteral("Arial"), SketchToolKind::Text);
}

void HNXImageEditorWidget::runTextDialog(int mode, int size, const QString &family, int kind)
{
    // Drops the text of an earlier run, so that a click cannot place old text if this dialog
    // delivers none.
    scene.clearPendingText();
    HNXTextEditor editor(Qt::black, mode, this);
    // The connections are made before the setters below, so that whatever those emit already
    // reaches the scene's text settings.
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
    // A symbol starts in the current drawing colour, in the editor as well as in the scene; other
    // text starts in black.
    if (mode == HNXTextEditor::NewSymbol) {
        editor.setColor(scene.color());
        scene.setTextColor(scene.color());
    }
    // The tool is armed only after the text is ready. No draw step is set, since these kinds are
    // placed with one click; the callers have already left the step at Idle through prologue. A
    // rejected dialog leaves neither text nor tool behind.
    if (editor.exec() == QDialog::Accepted)
        graphicsView->setToolKind(kind);
    else
        scene.clearPendingText();
}

void HNXImageEditorWidget::slotTextDocumentChanged(QTextDocument *doc)
{
    // The scene clones the document, so the text remains usable after the editor dialog on the
    // stack of runTextDialog is gone.
    scene.setPendingTextDocument(doc);
}

void HNXImageEditorWidget::burnItems(QPixmap &picture, const QList<QGraphicsItem *> &items,
                                     const QGraphicsItem *backgroundItem)
{
    // Scene coordinates are used as picture pixels without conversion, which holds because the
    // background lies unscaled at (0,0). The items are painted in list order, so the caller passes
    // them from bottom to top.
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QStyleOptionGraphicsItem option; // no selection frame, no focus: the picture shows only the drawing
    for (QGraphicsItem *item : items) {
        // The background is already in the picture, so it is skipped, as are hidden items and
        // other pixmaps.
        if (item == backgroundItem || !item->isVisible() || item->type() == QGraphicsPixmapItem::Type)
            continue;
        painter.save();
        // Every item with its whole scene transformation (position, rotation, scale), so the
        // stored picture shows what the canvas shows.
        painter.setTransform(item->sceneTransform(), true);
        // The exposed rectangle covers the whole item, so that a paint method which limits itself
        // to it still draws everything.
        option.rect = item->boundingRect().toRect();
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
}

bool HNXImageEditorWidget::store()
{
    // Without a document nothing can be stored; the caller gets false and keeps the dialog open,
    // without a message.
    if (!document)
        return false;
    // An existing photo is overwritten under its own id and its entry needs no new row, so this
    // path ends here.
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
    // Kept before the photo row is tried, since the picture exists from now on even if the row
    // fails.
    newImageId_ = id;
    const QString caption = tr("Zeichnung");
    const QDate today = QDate::currentDate();
    HNXSqlTableModel *model = nullptr;
    int row = -1;
    // The category selects which of the three photo lists of the entry gets the sketch, with
    // today's date and a fixed caption. Any other value stores the picture without a row, and that
    // counts as success.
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
    // Set even if adding the row has failed, because the new picture has already changed the
    // document.
    g_documentModified = true;
    // The tests run from left to right: a failed row or a missing model ends them before
    // submitAllLogged is called on the model.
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
    // Removes an unfinished item and the temporary line of a polyline; otherwise they would be
    // counted below and painted into the picture.
    prologue();
    // Ascending order lists the lowest item first, so painting in this order keeps the stacking
    // seen on the canvas.
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    // One item means that only the background is there. Unless it was rotated, nothing has
    // changed, so the dialog closes without storing; an empty sketch therefore creates no picture.
    if (items.size() == 1 && !backgroundRotated) {
        accept();
        return;
    }
    // Only an existing photo is overwritten, so a new sketch needs no such question.
    if (imageId != -1 && HNXPrompt::question(this, tr("Änderungen übernehmen"),
                                             tr("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang "
                                                "lässt sich nicht rückgängig machen."),
                                             QMessageBox::Ok | QMessageBox::Abort) != QMessageBox::Ok)
        return;
    // QPixmap shares its data until one copy is written to, so painting into burnt leaves
    // background as it was.
    QPixmap burnt = background;
    burnItems(burnt, items, backgroundItem);
    // store reads the picture from the member background, so the burnt picture has to be put there
    // first. After a failure the old one must return: the items are still in the scene, and a
    // second OK would otherwise paint them over their own burnt copies.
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
    // The background counts as one item, so fewer than two means that nothing has been drawn and
    // no question is needed.
    if (scene.items().size() < 2)
        return true;
    return HNXPrompt::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                               QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

void HNXImageEditorWidget::on_pushButtonCancel_clicked()
{
    // An unfinished drawing is dropped first, so that it does not count as a change in askDiscard.
    prologue();
    if (askDiscard())
        reject();
}

void HNXImageEditorWidget::closeEvent(QCloseEvent *event)
{
    // Closing the window by its title bar takes the same path as the cancel button: drop what is
    // unfinished, then ask. Ignoring the event keeps the window open.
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
        // selectedItems returns a list of its own, so deleting items does not disturb the loop.
        // removeItem hands the item over to the caller, which then has to delete it.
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
        // Escape undoes one layer at a time: first an armed tool, then open palettes, and only
        // then does it cancel the dialog. The view treats the first two cases itself while it has
        // the focus; this covers the key arriving from elsewhere.
        if (graphicsView->toolKind() != SketchToolKind::None) {
            prologue();
            return;
        }
        if (hidePalettes())
            return;
        // Escape is a way to cancel: it asks the same question, so a drawing is not lost by a key.
        on_pushButtonCancel_clicked();
        // The key is not passed on, because QDialog would reject at once on Escape, without the
        // question.
        return;
    }
    QDialog::keyPressEvent(event);
}

void HNXImageEditorWidget::fitView()
{
    // Fits the picture itself rather than the scene, so items beyond its edge do not shrink the
    // display.
    graphicsView->fitInView(QRectF(background.rect()), Qt::KeepAspectRatio);
}

void HNXImageEditorWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitView();
}

void HNXImageEditorWidget::showEvent(QShowEvent *event)
{
    // The base class runs first and the fit follows, because the view may not have had its final
    // size before it was shown.
    QDialog::showEvent(event);
    fitView();
}

void HNXImageEditorWidget::rotateBackground(int degrees)
{
    // A quarter turn swaps the sides, so 800 by 600 becomes 600 by 800. The longer side stays the
    // same, which is why the scale factor needs no update. Only the picture turns; drawn items
    // keep their place and angle.
    background = background.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    backgroundItem->setPixmap(background);
    // Makes OK store the picture even when nothing has been drawn on it.
    backgroundRotated = true;
    // The view must learn the swapped sides before the fit, or it would keep the old rectangle for
    // its later resizes.
    graphicsView->setSceneRect(background.rect());
    fitView();
}

void HNXImageEditorWidget::on_toolButtonImageRotateLeft_clicked()
{
    // Positive angles turn clockwise in Qt, so 270 degrees is a quarter turn to the left.
    rotateBackground(270);
}

void HNXImageEditorWidget::on_toolButtonImageRotateRight_clicked()
{
    rotateBackground(90);
}

void HNXImageEditorWidget::on_toolButtonColor_clicked()
{
    prologue();
    // The selection is taken before the colour dialog opens and is used after it closes. prologue
    // has already deleted any unfinished item, so the list holds no pointer to one.
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    const QColor chosen = QColorDialog::getColor(scene.color(), this, tr("Objektfarbe wählen"));
    if (!chosen.isValid())
        return;
    // Also applies with nothing selected: the colour is then simply used for the next items.
    scene.setColor(chosen);
    for (QGraphicsItem *item : selected) {
        // This abstract base covers path, rectangle, ellipse and polygon items but not lines or
        // texts. It has no item type of its own, so qgraphicsitem_cast cannot be used and the cast
        // is dynamic.
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        if (auto *text = dynamic_cast<HNXGraphicsTextItem *>(item)) {
            // Merging a format with only a foreground changes the colour of the whole text and
            // keeps its font settings. The item is told the colour too, so that both agree.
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
            // Only filled ellipses and polygons count as filled. A circle drawn as an outline has
            // no brush, so its pen is recoloured in the other branch.
            const bool filled = shape->brush().style() != Qt::NoBrush && (item->type() == QGraphicsEllipseItem::Type ||
                                                                          item->type() == QGraphicsPolygonItem::Type);
            if (filled) {
                // Compares with the old fill colour, so it has to come before the brush is
                // changed. A width 0 pen in the fill colour belongs to the fill and changes along
                // with it: a plain red arrow turns blue as a whole, while one with a white outline
                // keeps the white.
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
    // Keeps the width at 1 or more, since Qt would draw width 0 as a cosmetic line that ignores
    // the zoom.
    width = qMax(1, width);
    // Items drawn later use this width, whether or not something is selected now.
    scene.setPenWidth(width);
    for (QGraphicsItem *item : scene.selectedItems()) {
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            QPen pen = line->pen();
            pen.setWidth(width);
            line->setPen(pen);
        } else if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item)) {
            // Filled shapes are left out: their outline is either the thin edge in the fill colour
            // or the white border, and neither follows the line width. Texts match no branch and
            // stay as they are.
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
    // Ends an unfinished drawing but keeps the selection, which is read right after.
    prologue();
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.isEmpty()) {
        // The translation lookup needs the source text as a C string. The temporary byte array
        // lives until the end of this statement, which is long enough for tr.
        HNXPrompt::information(this, tr("Objekte drehen"), tr(NoSelectionText.toUtf8().constData()));
        return;
    }
    // Each item turns around its transform origin, which was set to its centre when it was
    // created, so it stays in place. The angle adds up over the clicks: four times 15 gives 60.
    for (QGraphicsItem *item : selected)
        if (item->type() != QGraphicsPixmapItem::Type)
            item->setRotation(item->rotation() + degrees);
}

void HNXImageEditorWidget::on_toolButtonRotateLeft_clicked()
{
    // A negative angle turns to the left.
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
        // Ellipses change their rectangle instead of their scale, so a drawn circle keeps its line
        // width while it grows or shrinks.
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            const QPointF c0 = ellipse->boundingRect().center();
            QRectF r = ellipse->rect();
            const qreal f = enlarge ? 1.1 : 0.9;
            // setSize keeps the top left corner, so on its own the ellipse would grow towards the
            // lower right.
            r.setSize(r.size() * f);
            ellipse->setRect(r);
            // Moves the item back by the shift of its centre. A rectangle from (0,0) with sides of
            // 100 grows to 110, the centre goes from (50,50) to (55,55), and the position changes
            // by (-5,-5). The origin must follow to the new centre; as it was on the old one
            // before, this also holds for a rotated ellipse.
            const QPointF c1 = ellipse->boundingRect().center();
            ellipse->setPos(ellipse->pos() + c0 - c1);
            ellipse->setTransformOriginPoint(c1);
        } else {
            // Scaling acts around the item's origin and enlarges the pen along with the shape.
            // 0.9091 is about 1 / 1.1, so one step up and one step down lead back to the old size.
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
