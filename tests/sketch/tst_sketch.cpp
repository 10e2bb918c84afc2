/*
 * Drives the sketch and photo editor and its dialogs with mouse and key events, then checks both
 * the scene and what ends up in a real document. setUp() makes a document with one report and a
 * scripted prompt that records and answers message boxes; the tests build an editor on them, arm a
 * tool, click in picture coordinates and inspect the scene's items. OK burns the drawing into a
 * picture, which is read back from the document and compared pixel by pixel. Later tests cover the
 * layout of the tool dock and its palettes, and the bounds of the sketch size dialog.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxfonts.h"
#include "hnxgraphicstextitem.h"
#include "hnximageeditorgraphicsview.h"
#include "hnximageeditorwidget.h"
#include "hnxpaths.h"
#include "hnxshell.h"
#include "hnxsketchsizedialog.h"
#include "hnxsketchsymbols.h"
#include "hnxsketchtoolkind.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtexteditor.h"

#include <QDockWidget>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

// The sketch canvas driven with real mouse and key events, and the picture it burns and stores
// read back from a real diary.

namespace
{
// Id of the report that setUp() inserts; editors get it by default, so a stored sketch has a
// report to belong to.
const int kReport = 7;

// The fill is needed because a new QPixmap has undefined contents, which would turn up as
// differences in the picture comparisons.
QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

// Share of pixels whose colour differs by more than a little between two pictures.
double differingShare(const QImage &a, const QImage &b)
{
    // Pictures of different size count as wholly different. This also keeps the loop below from
    // reading past the end of the smaller one.
    if (a.size() != b.size())
        return 1.0;
    // Both are brought to one 32-bit QRgb per pixel, the layout that the casts of the scan lines
    // below rely on.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    // The differences of red, green and blue are added up and must exceed 60. White against (235,
    // 235, 235) gives 3 * 20 = 60 and does not count yet; one step darker in any channel does.
    // This lets the small errors of JPEG storage pass.
    for (int r = 0; r < x.height(); ++r) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            if (qAbs(qRed(p[c]) - qRed(q[c])) + qAbs(qGreen(p[c]) - qGreen(q[c])) + qAbs(qBlue(p[c]) - qBlue(q[c])) >
                60)
                ++differing;
    }
    // The cast prevents an integer division, which would give 0 for any share below 1. Both
    // pictures need at least one pixel, or this is 0 / 0.
    return double(differing) / (x.width() * x.height());
}

// The icon shows the named picture of the program's resources (and that picture exists).
bool showsResource(const QIcon &icon, const QString &file)
{
    const QString path = QStringLiteral(":/HNXMainWindow/Resources/") + file;
    const QImage expected = QIcon(path).pixmap(24, 24).toImage();
    // Two null images compare as equal, so without the first two conditions a button lacking an
    // icon would seem to show a picture that does not exist. Both icons are rendered at 24 x 24 to
    // make the images comparable.
    return QFile::exists(path) && !expected.isNull() && icon.pixmap(24, 24).toImage() == expected;
}

// Share of a widget's pixels, as the user sees them, that are dark (a letter, a symbol).
double darkShare(QWidget *w, const QRect &area)
{
    // The area is given in the widget's own coordinates; callers choose it inside the border, so
    // that a dark frame is not taken for a letter.
    const QImage face = w->grab().toImage().copy(area);
    int dark = 0;
    // A pixel is dark when its grey value is below 110 of 255. The comparison yields 0 or 1 and is
    // added as such.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            dark += qGray(face.pixel(x, y)) < 110;
    return double(dark) / (face.width() * face.height());
}
} // namespace

// Shared fixture of the sketch tests: a document with the report kReport and a prompt standing in
// for message boxes. Several tests expect exact row counts, such as 0 photos after an OK without a
// drawing, so they need the fresh document from setUp() and must not build on rows of another
// test.
class TestSketch : public HNXTestCase
{
    Q_OBJECT

    HNXDocument m_doc;
    // Holds the prepared answers and the record of the boxes shown. title(0) and messages() count
    // from the last clear(), so tests that look at later boxes clear it first, otherwise the font
    // warning from opening the editor is still in the list.
    std::unique_ptr<ScriptedPrompt> m_prompt;

    // Opens an editor at a scale of 1:1. An imageId of -1 means a new sketch, another id an
    // existing photo; category ends up in the type column of entry_photo. The caller owns the
    // editor and must let it go before tearDown() closes the document it points to.
    std::unique_ptr<HNXImageEditorWidget> editor(const QPixmap &picture, int imageId = -1, int category = 1,
                                                 int entryId = kReport)
    {
        auto e = std::make_unique<HNXImageEditorWidget>(&m_doc, imageId, entryId, picture, category);
        e->show();
        // QVERIFY cannot be used here: on failure it returns without a value, which a function
        // returning an editor does not allow. A window that does not appear is therefore only
        // reported.
        if (!QTest::qWaitForWindowExposed(e.get()))
            qWarning("editor not exposed");
        // The editor fits the whole picture into its view when it opens. Pending events get time
        // to run first, so that a late fit does not undo the transform set below.
        QTest::qWait(20);
        // One view pixel per picture pixel, so clicks can be given in picture coordinates.
        e->view()->resetTransform();
        e->view()->centerOn(picture.width() / 2.0, picture.height() / 2.0);
        return e;
    }

    // The editor as a user meets it on this system, which lacks the designed fonts: the warning
    // about them comes first, is answered, and is the only box.
    bool openAfterFontWarning(const QPixmap &picture, std::unique_ptr<HNXImageEditorWidget> &e)
    {
        // The answer has to be in place before the editor is built, as the warning comes up while
        // it opens.
        m_prompt->answer("Folgende Schriften sind auf Ihrem System nicht installiert:", QMessageBox::Ok);
        e = editor(picture);
        const bool onlyTheWarning =
            m_prompt->messages().size() == 1 &&
            m_prompt->title(0) == QLatin1String("Fehlende Schriften im Skizzeneditor");
        // Cleared only after the count and the title have been read. From here on the record holds
        // nothing but boxes caused by the test itself.
        m_prompt->clear();
        return onlyTheWarning;
    }

    // Scene coordinates equal picture coordinates, but the view may be scrolled, so the position
    // in the viewport is worked out anew for each event. It is rounded to whole pixels, which is
    // why some checks allow a distance of 1.5.
    static QPoint at(HNXImageEditorWidget *e, const QPointF &scenePoint) { return e->view()->mapFromScene(scenePoint); }

    // The event goes to the viewport, the child widget on which a QGraphicsView receives its mouse
    // input, and not to the view itself.
    static void click(HNXImageEditorWidget *e, const QPointF &p, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(e->view()->viewport(), button, modifiers, at(e, p));
    }

    // No button is held down: the editor draws from click to click, not by dragging.
    static void move(HNXImageEditorWidget *e, const QPointF &p) { QTest::mouseMove(e->view()->viewport(), at(e, p)); }

    // Finds the items of a class from the bottom of the stack to the top, so last() is the one
    // drawn uppermost. The dynamic_cast also accepts derived classes. The pointers belong to the
    // scene and dangle once an item is deleted, so tests fetch the list again after each removal.
    template <class T> static QList<T *> itemsOf(HNXImageEditorWidget *e)
    {
        QList<T *> found;
        for (QGraphicsItem *item : e->editorScene()->items(Qt::AscendingOrder))
            if (auto *t = dynamic_cast<T *>(item))
                found << t;
        return found;
    }

    // The query helper returns text, from which the white space is trimmed. toInt() gives 0 for
    // anything that is not a number, so an empty answer also reads as no rows.
    int photoRows(int category)
    {
        return doctest::query(m_doc, QString("SELECT count(*) FROM entry_photo WHERE type = %1").arg(category))
            .trimmed()
            .toInt();
    }

protected:
    void setUp() override
    {
        // A failing QVERIFY leaves only setUp() itself, and the steps after it are then not done.
        QVERIFY(m_doc.create());
        QVERIFY(doctest::exec(
            QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                    "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                    "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                    "print_telephone_notice, user_id) VALUES (%1, 0, '1', '2021-03-05', '08:00:00', '16:00:00', "
                    "'08:00:00', '', '', '', '', '', '', '', 0, 0, 0, '')")
                .arg(kReport)));
        // The row was inserted by plain SQL, past the model, which therefore has to load it.
        m_doc.modelEntryAll()->select();
        // This flag is global and outlives a test. newSketchIsStoredAsDrawnInANewPhotoRow()
        // expects OK to set it, which would prove nothing if it were still true from before.
        g_documentModified = false;
        m_prompt = std::make_unique<ScriptedPrompt>();
        // Every editor names the Windows fonts it was drawn for; here they are stood in for.
        m_prompt->tolerate(QStringLiteral("Fehlende Schriften im"));
    }
    void tearDown() override
    {
        // The editors are local to the test functions and already gone at this point, so nothing
        // uses the document any more when it is closed.
        m_prompt.reset();
        QVERIFY(m_doc.close());
    }

private slots:
    // In these rows the factor is the width over 600 and the pen is 5 times the factor, cut to a
    // whole number: 599 wide gives 4.99 and so 4, 800 wide gives 6.67 and so 6, and a single pixel
    // gives 0. Rounding to the nearest would give 5, 7 and 0.
    void scaleAndPenFollowThePicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("pen");
        QTest::newRow("600x400") << QSize(600, 400) << 1.0 << 5;
        QTest::newRow("599x599") << QSize(599, 599) << 599 / 600.0 << 4;
        QTest::newRow("800x600") << QSize(800, 600) << 800 / 600.0 << 6;
        QTest::newRow("1x1") << QSize(1, 1) << 1 / 600.0 << 0;
    }

    void scaleAndPenFollowThePicture()
    {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        QFETCH(int, pen);
        auto e = editor(blank(size.width(), size.height()));
        QCOMPARE(e->editorScene()->scaleFactor(), factor);
        QCOMPARE(e->editorScene()->currentPenWidth(), pen);
        // The outline does not follow the picture's size; it is 3 in each row.
        QCOMPARE(e->editorScene()->currentOutlineWidth(), 3.0);
    }

    // Gives no answer to the warning: the tolerance set in setUp() covers it, and it is recorded
    // all the same.
    void missingFontsAreReportedOnce()
    {
        auto e = editor(blank(100, 100));
        // This system has none of the designed fonts; the editor still opens and works.
        QVERIFY(m_prompt->saw("Folgende Schriften sind auf Ihrem System nicht installiert:"));
        QVERIFY(m_prompt->saw("Skizzeneditors"));
        QCOMPARE(m_prompt->title(0), QString("Fehlende Schriften im Skizzeneditor"));
    }

    // Only a family with neither the font, a stand-in nor (for the symbol families) the free font
    // of the symbols is named; with the program's stand-ins installed nothing is missing here.
    void missingFontsNameOnlyThoseWithoutStandIn_data()
    {
        // The image id selects the wording: -1 names the sketch editor, any other id here the
        // photo editor. No image 5 is created, since only the title and text of the box are looked
        // at. Empty strings stand for no box at all.
        QTest::addColumn<bool>("standIns");
        QTest::addColumn<int>("imageId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString head = "Folgende Schriften sind auf Ihrem System nicht installiert:\nArial\nSie müssen diese "
                             "Schriften installieren, um den vollen Funktionsumfang des ";
        QTest::newRow("sketch, no stand-in for Arial")
            << false << -1 << "Fehlende Schriften im Skizzeneditor" << head + "Skizzeneditors nutzen zu können.";
        QTest::newRow("photo, no stand-in for Arial")
            << false << 5 << "Fehlende Schriften im Fotoeditor" << head + "Fotoeditors nutzen zu können.";
        QTest::newRow("sketch with the program's stand-ins") << true << -1 << QString() << QString();
        QTest::newRow("photo with the program's stand-ins") << true << 5 << QString() << QString();
    }

    void missingFontsNameOnlyThoseWithoutStandIn()
    {
        QFETCH(bool, standIns);
        QFETCH(int, imageId);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The expected text names Arial and no other family, which only holds on a system with
        // DejaVu Sans and without Arial. Checking this first tells an unsuitable system from a
        // wrong message.
        QVERIFY(QFontDatabase().families().contains("DejaVu Sans"));
        QVERIFY(!QFontDatabase().families().contains("Arial"));
        // Substitutions are kept by QFont for the whole process. The list is saved here and put
        // back after the editor is open, so that the other tests see it unchanged.
        const QStringList before = QFont::substitutes("Arial");
        QFont::removeSubstitutions("Arial");
        if (standIns)
            hnxInstallFontSubstitutes();
        else
            m_prompt->answer("Folgende Schriften sind auf Ihrem System nicht installiert:", QMessageBox::Ok);
        auto e = editor(blank(100, 100), imageId);
        // insertSubstitutions() appends to an existing list, so the family has to be emptied
        // before the saved entries go back in.
        QFont::removeSubstitutions("Arial");
        QFont::insertSubstitutions("Arial", before);
        QStringList seen;
        for (const HNXMessageRequest &box : m_prompt->messages())
            seen << box.title + "|" + box.text;
        QCOMPARE(seen, title.isEmpty() ? QStringList() : QStringList{title + "|" + text});
    }

    // The editor opens showing the whole picture without scroll bars, for any picture shape and
    // after the window is resized.
    void wholePictureWithoutScrollBars_data()
    {
        // A default QSize is invalid (-1 x -1) and stands for leaving the window at the size it
        // opens with.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("dockWidth"); // the tool dock taking its width after the opening; 0: as it is
        QTest::newRow("default sketch") << QSize(800, 600) << QSize() << 0;
        QTest::newRow("portrait photo") << QSize(900, 1200) << QSize() << 0;
        QTest::newRow("wide picture, window made larger") << QSize(2000, 500) << QSize(1200, 760) << 0;
        QTest::newRow("small picture, smallest window") << QSize(300, 200) << QSize(600, 710) << 0;
        QTest::newRow("default sketch, dock settles late") << QSize(800, 600) << QSize() << 160;
        QTest::newRow("portrait photo, dock settles late") << QSize(900, 1200) << QSize() << 160;
    }

    void wholePictureWithoutScrollBars()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, window);
        QFETCH(int, dockWidth);
        // Built here and not with editor(), which resets the view's transform and would so replace
        // the fit that is under test.
        auto e =
            std::make_unique<HNXImageEditorWidget>(&m_doc, -1, kReport, blank(picture.width(), picture.height()), 1);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        if (window.isValid())
            e->resize(window);
        // Changing the dock's width after the window is shown takes room from the view or gives it
        // some, as a late layout does, and the picture has to be fitted once more.
        if (dockWidth > 0)
            e->findChild<QDockWidget *>("dockWidget")->setFixedWidth(dockWidth);
        // Resizing is followed by layout events, which must have run before the scroll bars are
        // looked at.
        QTest::qWait(50);
        QGraphicsView *view = e->view();
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QVERIFY(!view->verticalScrollBar()->isVisible());
        // The picture's corners are inside the viewport.
        const QRect shown = view->mapFromScene(QRectF(QPointF(0, 0), QSizeF(picture))).boundingRect();
        // One pixel more on each side is allowed, because mapping to the viewport rounds to whole
        // pixels.
        QVERIFY2(
            view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown),
            qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    }

    // The clicks run in various directions, yet the expected rectangles have positive sizes. A
    // square takes the longer of the two distances as its side and grows toward the second click:
    // from (100, 100) to (40, 130) the distances are 60 and 30, so the side is 60 and the square
    // reaches from x 40 to 100 and from y 100 to 160.
    void twoClickShapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("square toward lower left")
            << 67 << QPointF(100, 100) << QPointF(40, 130) << QRectF(40, 100, 60, 60);
        QTest::newRow("square toward upper right")
            << 67 << QPointF(100, 100) << QPointF(130, 40) << QRectF(100, 40, 60, 60);
        QTest::newRow("rectangle") << 68 << QPointF(200, 150) << QPointF(120, 180) << QRectF(120, 150, 80, 30);
        // The first click is the centre and the distance to the second the radius: 3 and 4 give 5,
        // hence a box of 10 x 10 starting at (45, 45).
        QTest::newRow("circle about first click") << 69 << QPointF(50, 50) << QPointF(53, 54) << QRectF(45, 45, 10, 10);
        QTest::newRow("ellipse") << 70 << QPointF(300, 100) << QPointF(340, 120) << QRectF(300, 100, 40, 20);
        QTest::newRow("line") << 66 << QPointF(10, 20) << QPointF(110, 70) << QRectF(10, 20, 100, 50);
    }

    void twoClickShapes()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QRectF, expected);
        auto e = editor(blank(600, 400));
        e->armTool(kind);
        click(e.get(), a);
        QCOMPARE(e->editorScene()->currentDrawStep() % 2, 0);
        // The shape follows the mouse without a pressed button.
        move(e.get(), b + QPointF(3, 3));
        move(e.get(), b);
        // The pointer has stopped 3 pixels beside b before reaching it, so the shape was resized
        // more than once and must still end at the clicked point exactly.
        click(e.get(), b);
        QCOMPARE(e->view()->toolKind(), 0);
        QCOMPARE(e->editorScene()->currentDrawStep(), 0);
        // The background picture and the new shape. A helper item left over from the drawing would
        // make it three.
        QCOMPARE(e->editorScene()->items().size(), 2);
        QGraphicsItem *item = e->editorScene()->items(Qt::AscendingOrder).last();
        QVERIFY(item->isSelected());
        // The three casts cover the item classes of the rows. For a line the rectangle is built
        // from its two ends, which works because the row's line runs to the right and down;
        // otherwise width or height would be negative.
        QRectF geometry;
        if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item))
            geometry = r->rect();
        else if (auto *el = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
            geometry = el->rect();
        else if (auto *l = qgraphicsitem_cast<QGraphicsLineItem *>(item))
            geometry = QRectF(l->line().p1(), l->line().p2());
        QCOMPARE(geometry, expected);
        // Rotating and scaling work about this point. Left at the default (0, 0), a shape would
        // swing around the picture's corner when turned.
        QCOMPARE(item->transformOriginPoint(), item->boundingRect().center());
    }

    // Three plain left clicks come before the ending, so 3 vertices are there already. Only the
    // click with Control adds its own position as the fourth.
    void polylineEndsByControlRightClickOrReturn_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("vertices");
        QTest::newRow("control click adds the last point") << "control" << 4;
        QTest::newRow("right click adds none") << "right" << 3;
        QTest::newRow("return adds none") << "return" << 3;
    }

    void polylineEndsByControlRightClickOrReturn()
    {
        QFETCH(QString, ending);
        QFETCH(int, vertices);
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Polygon);
        click(e.get(), {10, 10});
        click(e.get(), {100, 10});
        move(e.get(), {140, 50});
        move(e.get(), {150, 60});
        // While drawing, a single line item leads from the last vertex to the mouse. The finished
        // vertices are kept in a path item.
        auto lines = itemsOf<QGraphicsLineItem>(e.get());
        QCOMPARE(lines.size(), 1); // the rubber band
        // Mouse positions are whole pixels, so the end may lie slightly off the requested point.
        QVERIFY(QLineF(lines.first()->line().p2(), QPointF(150, 60)).length() < 1.5);
        click(e.get(), {100, 100});
        if (ending == "control")
            click(e.get(), {10, 100}, Qt::LeftButton, Qt::ControlModifier);
        else if (ending == "right")
            click(e.get(), {10, 100}, Qt::RightButton);
        else
            QTest::keyClick(e->view(), Qt::Key_Return);
        QCOMPARE(e->editorScene()->currentDrawStep(), 0);
        QCOMPARE(e->view()->toolKind(), 0);
        // The rubber band must go with the end of the drawing; left behind, it would be burnt into
        // the stored picture.
        QVERIFY(itemsOf<QGraphicsLineItem>(e.get()).isEmpty());
        auto paths = itemsOf<QGraphicsPathItem>(e.get());
        QCOMPARE(paths.size(), 1);
        // A path made of straight lines has one element per vertex: the initial move and one line
        // for each further point.
        QVERIFY2(paths.first()->path().elementCount() == vertices,
                 qPrintable(QString::number(paths.first()->path().elementCount())));
        QVERIFY(paths.first()->isSelected());
    }

    void freehandFollowsTheMouseBetweenTwoClicks()
    {
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Freehand);
        click(e.get(), {20, 20});
        // Eight moves, x from 30 to 100 in steps of 10. The integer division loses nothing as each
        // x is even.
        for (int x = 30; x <= 100; x += 10)
            move(e.get(), {qreal(x), 20.0 + x / 2});
        click(e.get(), {120, 80});
        auto paths = itemsOf<QGraphicsPathItem>(e.get());
        QCOMPARE(paths.size(), 1);
        // The first click, the eight moves and the closing click. A move that was dropped or
        // merged with another would lower the count.
        QCOMPARE(paths.first()->path().elementCount(), 1 + 8 + 1);
        QCOMPARE(paths.first()->path().currentPosition(), QPointF(120, 80));
    }

    // A stroke starts where the user first clicked, on the canvas and in the stored picture; no
    // line runs in from the picture's corner.
    void strokesStartAtTheFirstClick_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ending");
        QTest::newRow("polyline ended by a right click") << int(SketchToolKind::Polygon) << "right";
        QTest::newRow("polyline ended by Return") << int(SketchToolKind::Polygon) << "return";
        QTest::newRow("freehand") << int(SketchToolKind::Freehand) << "click";
    }

    void strokesStartAtTheFirstClick()
    {
        QFETCH(int, kind);
        QFETCH(QString, ending);
        std::unique_ptr<HNXImageEditorWidget> e;
        QVERIFY(openAfterFontWarning(blank(600, 400), e));
        // The tool is chosen by its button in the dock and not by armTool(), so the way from the
        // button to the canvas is tested as well.
        e->findChild<QToolButton *>(kind == SketchToolKind::Polygon ? "toolButtonPolygon" : "toolButtonFreehand")
            ->click();
        // Both points lie far from the corner. A QPainterPath that is not given a start begins at
        // (0, 0), and a line from there would cross the upper left part of the picture checked at
        // the end.
        const QPointF first(400, 250), second(500, 300);
        click(e.get(), first);
        move(e.get(), {450, 260});
        move(e.get(), second);
        // The polyline needs its second vertex set by a click of its own, since neither ending
        // adds one. For freehand the same point is clicked further down and ends the stroke.
        if (kind == SketchToolKind::Polygon)
            click(e.get(), second);
        if (ending == "right")
            click(e.get(), {520, 350}, Qt::RightButton);
        else if (ending == "return")
            QTest::keyClick(e->view(), Qt::Key_Return);
        else
            click(e.get(), second);
        QCOMPARE(e->view()->toolKind(), 0);
        const auto paths = itemsOf<QGraphicsPathItem>(e.get());
        QCOMPARE(paths.size(), 1);
        const QPainterPath path = paths.first()->path();
        QCOMPARE(QPointF(path.elementAt(0)), first);
        // The first element has to be a move to the click; a path begun elsewhere would reach the
        // click by a line.
        QVERIFY(path.elementAt(0).isMoveTo());
        QCOMPARE(path.currentPosition(), second);
        // The 10 pixels leave room for half the pen's width, which the bounding rectangle
        // includes.
        QVERIFY(paths.first()->sceneBoundingRect().left() > first.x() - 10);

        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QImage stored;
        // loadFromData() recognises the format from the bytes, so the test also proves that a
        // readable picture was stored.
        QVERIFY(stored.loadFromData(m_doc.imageData(e->newImageId())));
        QCOMPARE(stored.size(), QSize(600, 400));
        // The ink lies between the two points and nowhere near the picture's corner.
        QVERIFY(hnxtest::countRed(stored.copy(QRect(first.toPoint(), second.toPoint()).adjusted(-8, -8, 8, 8))) > 100);
        // The area ends 20 pixels to the left of the first click and 20 above it, clear of the ink
        // and the JPEG blur around it. Not a single pixel may differ from white by more than the
        // threshold.
        QCOMPARE(differingShare(stored.copy(0, 0, 380, 230), blank(380, 230).toImage()), 0.0);
    }

    // Delete and Escape arrive between the two clicks of a line. Delete may take finished items
    // only, while Escape gives up the drawing and nothing else.
    void escapeAndDeleteDuringADrawing()
    {
        auto e = editor(blank(600, 400));
        // A finished rectangle that stays selected while the next drawing starts.
        e->armTool(SketchToolKind::Rect);
        click(e.get(), {10, 10});
        click(e.get(), {50, 50});
        e->armTool(SketchToolKind::Line);
        click(e.get(), {100, 100});
        auto lines = itemsOf<QGraphicsLineItem>(e.get());
        QCOMPARE(lines.size(), 1);
        // Selected by hand so that Delete really meets the unfinished line. The rectangle is
        // selected with it, to show that the key does work for finished items.
        lines.first()->setSelected(true);
        itemsOf<QGraphicsRectItem>(e.get()).first()->setSelected(true);
        // Delete removes the finished rectangle but cannot free the line still being drawn.
        QTest::keyClick(e.get(), Qt::Key_Delete);
        QVERIFY(itemsOf<QGraphicsRectItem>(e.get()).isEmpty());
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).size(), 1);
        // The next mouse move changes the line's end, so the item must still exist after Delete.
        move(e.get(), {150, 120});
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).first()->line().p2(), QPointF(150, 120));
        // Escape on the canvas drops the half-drawn line and the tool, not the dialog.
        QTest::keyClick(e->view(), Qt::Key_Escape);
        QVERIFY(itemsOf<QGraphicsLineItem>(e.get()).isEmpty());
        QCOMPARE(e->view()->toolKind(), 0);
        QCOMPARE(e->editorScene()->currentDrawStep(), 0);
        QVERIFY(e->isVisible());
        // A move after Escape must neither touch the dropped line nor begin a new one; only the
        // background remains.
        move(e.get(), {200, 200});
        QCOMPARE(e->editorScene()->items().size(), 1);
    }

    // Takes the values just outside the range, 0 and 73, and a negative one.
    void onlyToolKindsOneToSeventyTwoDraw_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << 0;
        QTest::newRow("73") << 73;
        QTest::newRow("-1") << -1;
    }

    void onlyToolKindsOneToSeventyTwoDraw()
    {
        QFETCH(int, kind);
        auto e = editor(blank(600, 400));
        // Set on the view directly, so the value reaches the canvas without passing through
        // armTool().
        e->view()->setToolKind(kind);
        click(e.get(), {100, 100});
        QCOMPARE(e->editorScene()->items().size(), 1);
    }

    // Goes through the kinds 1 to 63, which are finished by a single click, unlike the shapes from
    // 66 on that take two or more.
    void everyOneClickKindPlacesOneItemOnTheClick()
    {
        for (int kind = 1; kind <= 63; ++kind) {
            // A new editor for each kind keeps the count simple: two items are always the
            // background and the one just placed.
            auto e = editor(blank(1200, 800));
            e->armTool(kind);
            click(e.get(), {300, 200});
            const auto items = e->editorScene()->items(Qt::AscendingOrder);
            QVERIFY2(items.size() == 2, qPrintable(QString("kind %1").arg(kind)));
            const QRectF bounds = items.last()->sceneBoundingRect();
            // Three pixels of slack allow for rounding, the outline and the uneven edges of
            // glyphs. An item placed by its corner instead of its centre would be off by about
            // half its size.
            QVERIFY2(
                qAbs(bounds.center().x() - 300) < 3 && qAbs(bounds.center().y() - 200) < 3,
                qPrintable(
                    QString("kind %1 centred at %2,%3").arg(kind).arg(bounds.center().x()).arg(bounds.center().y())));
            QCOMPARE(e->view()->toolKind(), 0);
        }
    }

    // Checks which measures follow the picture. At factor 2 the arrow measures 110 x 70 and the
    // circle 66, so 55 x 35 and 33 at factor 1, while the white outline stays at 3.
    void polygonArrowsScaleWithThePicture()
    {
        auto e = editor(blank(1200, 800)); // scale factor 2
        e->armTool(SketchToolKind::Arrow1Left);
        click(e.get(), {400, 300});
        auto polygons = itemsOf<QGraphicsPolygonItem>(e.get());
        QCOMPARE(polygons.size(), 1);
        // The bare polygon is mapped to the scene, which takes in the item's own transform but not
        // the pen. The item's bounding rectangle would be larger by the outline.
        const QRectF r = polygons.first()->mapToScene(polygons.first()->polygon()).boundingRect();
        QCOMPARE(r.size(), QSizeF(110, 70));
        QVERIFY(QLineF(r.center(), QPointF(400, 300)).length() < 1.5);
        QCOMPARE(polygons.first()->pen().widthF(), 3.0);
        QCOMPARE(polygons.first()->pen().color(), QColor(Qt::white));
        QCOMPARE(polygons.first()->brush().color(), QColor(Qt::red));

        e->armTool(SketchToolKind::SymbolFilledCircle);
        click(e.get(), {100, 100});
        auto circles = itemsOf<QGraphicsEllipseItem>(e.get());
        QCOMPARE(circles.size(), 1);
        QCOMPARE(circles.first()->mapToScene(circles.first()->rect()).boundingRect().width(), 66.0);
    }

    void fontSymbolsUseTheMappedFreeFont()
    {
        auto e = editor(blank(1200, 800));
        // The number symbols follow one another, so adding 4 to the first selects the fifth.
        e->armTool(SketchToolKind::NumberSymbol1 + 4);
        click(e.get(), {200, 200});
        auto texts = itemsOf<HNXGraphicsTextItem>(e.get());
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first()->isSymbol);
        QCOMPARE(texts.first()->toPlainText(), QString(QChar(0x2464))); // circled five
        QCOMPARE(texts.first()->font().pointSizeF(), 72.0);
        QCOMPARE(texts.first()->font().bold(), true);
        QCOMPARE(HNXSketchSymbols::symbol(37).bold, false);
        QCOMPARE(HNXSketchSymbols::symbol(38).bold, false);
        // Every mapped character has a glyph in the free font.
        for (int kind = 23; kind <= 63; ++kind) {
            // Kinds without a font symbol also lie in the range; they report an invalid entry and
            // are passed over.
            const HNXSketchSymbol s = HNXSketchSymbols::symbol(kind);
            if (!s.valid())
                continue;
            // A character the font lacks would appear as an empty box or come from another font;
            // inFont() finds that without drawing.
            QFontMetrics metrics(HNXSketchSymbols::font(s, 20));
            QVERIFY2(metrics.inFont(HNXSketchSymbols::mappedChar(s.family, s.code)), qPrintable(QString::number(kind)));
        }
    }

    // Clicks three times at the same spot: with no text, with an empty document and with a real
    // one. Only the last may place an item, and the tool has to stay armed after the first so that
    // the user can still enter the text.
    void textToolWaitsForText()
    {
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Text);
        click(e.get(), {100, 100});
        QCOMPARE(e->editorScene()->items().size(), 1);
        QCOMPARE(e->view()->toolKind(), int(SketchToolKind::Text));
        QTextDocument empty;
        e->editorScene()->setPendingTextDocument(&empty);
        click(e.get(), {100, 100});
        QCOMPARE(e->editorScene()->items().size(), 1);
        QTextDocument text;
        text.setPlainText("Riss");
        e->editorScene()->setPendingTextDocument(&text);
        click(e.get(), {100, 100});
        auto texts = itemsOf<HNXGraphicsTextItem>(e.get());
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->toPlainText(), QString("Riss"));
        QVERIFY(!texts.first()->isSymbol);
        // The pending text is used up by placing it. Otherwise the next click would place it
        // again, and the scene would keep a pointer to a document that is local to this test.
        QCOMPARE(e->editorScene()->pendingText(), nullptr);
    }

    // The size is raised to at least 3 points before it is multiplied by 2.5: 16 gives 40, and 2
    // becomes 3 and so 7.5. Scaling 2 directly would give 5.
    void textDialogScalesThePointSizeOnOk_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("expected");
        QTest::newRow("16pt") << 16 << 40.0;
        QTest::newRow("2pt raised to 3") << 2 << 7.5;
    }

    void textDialogScalesThePointSizeOnOk()
    {
        QFETCH(int, size);
        QFETCH(double, expected);
        HNXTextEditor dialog(Qt::black, HNXTextEditor::NewText);
        QTextDocument *last = nullptr;
        // The signal passes only a pointer, so the document is examined while the dialog still
        // exists.
        connect(&dialog, &HNXTextEditor::textDocumentChanged, this, [&](QTextDocument *d) { last = d; });
        dialog.setScaleFactor(2.5);
        // The size is set before typing, so that the letters are entered in it.
        dialog.setFontSize(size);
        QTest::keyClicks(dialog.textField(), "Ab");
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(last);
        // At the end of the text charFormat() returns the format of the character before the
        // cursor, here the last one typed.
        QTextCursor cursor(last);
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontPointSize(), expected);

        // A style chosen without any text is not a text: OK then closes the dialog as if
        // cancelled, and nothing waits to be placed.
        HNXTextEditor emptyDialog(Qt::black, HNXTextEditor::NewText);
        emptyDialog.setBold(true);
        emptyDialog.on_pushButtonOk_clicked();
        QCOMPARE(emptyDialog.result(), int(QDialog::Rejected));
    }

    // The text dialog's bold, italic and underline buttons show the initials of the styles' names
    // in the user's language, each set in its style.
    void textDialogStyleButtonsShowTheLanguagesLetters_data()
    {
        QTest::addColumn<QString>("translation"); // empty: the German source
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("German") << "" << QStringList{"F", "K", "U"};
        QTest::newRow("English") << "hnx_en" << QStringList{"B", "I", "U"};
        QTest::newRow("English USA") << "hnx_usa" << QStringList{"B", "I", "U"};
        QTest::newRow("Spanish") << "hnx_es" << QStringList{"N", "K", "S"};
        QTest::newRow("Russian") << "hnx_ru" << QStringList{"Ж", "К", "Ч"};
    }

    void textDialogStyleButtonsShowTheLanguagesLetters()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, letters);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation, HNXPaths::besideProgram("Translations")));
            // Has to be installed before the dialog is built, which fetches its texts at that
            // time.
            QCoreApplication::installTranslator(&translator);
        }
        HNXTextEditor dialog(Qt::black, HNXTextEditor::NewText);
        // Removed as soon as the dialog has its texts, so that a later failure does not leave
        // other tests in a foreign language. For the German row nothing was installed, and the
        // call merely returns false.
        QCoreApplication::removeTranslator(&translator);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const struct {
            const char *button, *tip;
            bool bold, italic, underline;
        } buttons[] = {{"pushButtonTextBold", "Text fett", true, false, false},
                       {"pushButtonTextItalic", "Text kursiv", false, true, false},
                       {"pushButtonTextUnderline", "Text unterstrichen", false, false, true}};
        QImage faces[3];
        for (int i = 0; i < 3; ++i) {
            auto *button = dialog.findChild<QPushButton *>(buttons[i].button);
            QVERIFY(button);
            QCOMPARE(button->text(), letters[i]);
            QCOMPARE(button->font().bold(), buttons[i].bold);
            QCOMPARE(button->font().italic(), buttons[i].italic);
            QCOMPARE(button->font().underline(), buttons[i].underline);
            // For German the exact tooltip is known. For the other languages it only has to differ
            // from the source text, which shows that a translation was found.
            if (translation.isEmpty())
                QCOMPARE(button->toolTip(), QString(buttons[i].tip));
            else
                QVERIFY(button->toolTip() != QString(buttons[i].tip));
            // the letter shows whole on the button
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 2,
                     qPrintable(QString::number(button->fontMetrics().horizontalAdvance(button->text()))));
            // The inner 12 x 12 pixels leave out the button's frame. More than 5 percent of 144
            // means at least 8 dark pixels, so a blank face fails.
            QVERIFY2(darkShare(button, QRect(6, 6, 12, 12)) > 0.05, buttons[i].button);
            faces[i] = button->grab().toImage();
        }
        // Three different faces, so the user can tell the buttons apart.
        QVERIFY(faces[0] != faces[1] && faces[1] != faces[2] && faces[0] != faces[2]);
    }

    // The picture stored for a new sketch shows exactly what the canvas shows, rotated items included.
    void newSketchIsStoredAsDrawnInANewPhotoRow()
    {
        // Builds a drawing of four items with rotation and scaling, renders the canvas
        // independently and compares it with the picture that OK stores.
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Ellipse);
        click(e.get(), {100, 100});
        click(e.get(), {300, 160});
        // The ellipse is still selected from being drawn, so the dock's rotation applies to it.
        e->on_toolButtonRotateRight_clicked();
        e->on_toolButtonRotateRight_clicked();
        e->armTool(SketchToolKind::Arrow3Up);
        click(e.get(), {450, 300});
        e->on_toolButtonRotateLeft_clicked();
        e->on_toolButtonUpscale_clicked();
        e->armTool(SketchToolKind::Line);
        click(e.get(), {20, 380});
        click(e.get(), {580, 20});
        QTextDocument text;
        text.setPlainText("Mangel");
        e->armTool(SketchToolKind::Text);
        e->editorScene()->setPendingTextDocument(&text);
        click(e.get(), {150, 330});
        // The text was placed last and lies on top. An angle of 20 degrees is set directly, since
        // upright text would not show whether its rotation is burnt in.
        e->editorScene()->items(Qt::AscendingOrder).last()->setRotation(20);

        // What the canvas shows, without selection frames.
        e->editorScene()->clearSelection();
        QImage screen(600, 400, QImage::Format_ARGB32);
        {
            QPainter painter(&screen);
            // A painter on an image starts without antialiasing; jagged edges here would differ
            // from smooth ones in the stored picture.
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            // Source and target are the same rectangle, so one scene unit becomes one pixel and
            // the images can be compared without scaling.
            e->editorScene()->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        }

        const int before = photoRows(1);
        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QVERIFY(e->newImageId() > 0);
        QCOMPARE(photoRows(1), before + 1);
        // The query names no id and relies on this being the only row of its type in the new
        // document.
        QCOMPARE(
            doctest::query(m_doc, QString("SELECT caption, photo_image_id FROM entry_photo WHERE type = 1")).trimmed(),
            QString("Zeichnung|%1").arg(e->newImageId()));
        QVERIFY(g_documentModified);

        QImage stored;
        QVERIFY(stored.loadFromData(m_doc.imageData(e->newImageId())));
        QCOMPARE(stored.size(), QSize(600, 400));
        // Guards the comparison that follows: if the items were drawn in neither picture, two
        // white images would agree perfectly.
        QVERIFY(hnxtest::countRed(stored) > 2000);
        const double share = differingShare(stored, screen);
        // The stored picture is a JPEG, so edges differ a little; an ellipse burnt without its
        // rotation differs several times as much.
        QVERIFY2(share < 0.015, qPrintable(QString("%1 of the pixels differ").arg(share)));
        // Counter-check of the limit above. The canvas is rendered again with the ellipse turned
        // back, and the stored picture must differ from it more than twice as much, which shows
        // that the measure notices a lost rotation.
        itemsOf<QGraphicsEllipseItem>(e.get()).first()->setRotation(0);
        QImage unrotated(600, 400, QImage::Format_ARGB32);
        {
            QPainter painter(&unrotated);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            e->editorScene()->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        }
        QVERIFY(differingShare(stored, unrotated) > 2 * share);
    }

    // An untouched canvas is accepted without a new image or photo row. newImageId() stays at -1,
    // by which a caller can tell that nothing was stored.
    void okWithoutDrawingStoresNothing()
    {
        auto e = editor(blank(600, 400));
        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(e->newImageId(), -1);
        QCOMPARE(photoRows(1), 0);
    }

    void failedPhotoRowKeepsTheDialogOpen()
    {
        auto e = editor(blank(200, 100), -1, 2);
        // The trigger aborts each insert into entry_photo but leaves the storing of the image
        // itself alone, so only the second half of the saving fails.
        QVERIFY(
            doctest::exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_photo BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        e->armTool(SketchToolKind::SymbolX);
        click(e.get(), {100, 50});
        e->on_pushButtonOk_clicked();
        QVERIFY(m_prompt->saw("konnte aber dem Bericht nicht als Foto hinzugefügt werden"));
        // The dialog stays open and the user keeps the drawing.
        QVERIFY(e->isVisible());
        QCOMPARE(photoRows(2), 0);
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM entry_photo WHERE photo_image_id = -1").trimmed(),
                 QString("0"));
    }

    void existingPhotoIsReplacedInPlaceAfterTheQuestion()
    {
        // Blue sets the photo apart from the white sheets of the other tests, and the drawn frame
        // stands out against it.
        QPixmap photo = blank(300, 200);
        photo.fill(Qt::blue);
        const int imageId = m_doc.createImage(photo);
        QVERIFY(imageId > 0);
        const int imagesBefore = m_doc.imageIds().size();
        // The id of an existing image turns the editor to replacing. Report 0 is not the one from
        // setUp(), so no photo row can be expected here.
        auto e = editor(photo, imageId, 0, 0);
        e->armTool(SketchToolKind::Rect);
        click(e.get(), {50, 50});
        click(e.get(), {250, 150});
        // First the question is refused: the dialog must stay open, and a second OK has to ask
        // again and go through.
        m_prompt->answer("Ihre Änderungen werden jetzt in das Bild übernommen.", QMessageBox::Abort);
        e->on_pushButtonOk_clicked();
        QVERIFY(e->isVisible());
        m_prompt->answer("Ihre Änderungen werden jetzt in das Bild übernommen.", QMessageBox::Ok);
        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        // The number of images is the same as before, so the picture was overwritten under its id
        // and not stored as a copy.
        QCOMPARE(m_doc.imageIds().size(), imagesBefore);
        QImage stored;
        QVERIFY(stored.loadFromData(m_doc.imageData(imageId)));
        QCOMPARE(stored.size(), QSize(300, 200));
        QImage blue(300, 200, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        // The frame is 200 x 100 and so about 600 pixels long. With the pen of 2 that belongs to a
        // width of 300, it covers about 1200 of 60000 pixels, 2 percent, well above the limit of
        // 1.
        QVERIFY(differingShare(stored, blue) > 0.01);
        // newImageId() speaks of newly created images only, not of a replaced one.
        QCOMPARE(e->newImageId(), -1);
    }

    void escapeAsksLikeCancel()
    {
        auto e = editor(blank(300, 200));
        e->armTool(SketchToolKind::Line);
        click(e.get(), {10, 10});
        click(e.get(), {100, 100});
        // Drops the font warning from the record before the question is looked for.
        m_prompt->clear();
        m_prompt->answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
        // Sent to the dialog and with no drawing under way, so Escape means leaving the editor.
        // With a finished line on the canvas it has to ask first, and refusing must keep both the
        // window and the line.
        QTest::keyClick(e.get(), Qt::Key_Escape);
        QVERIFY(m_prompt->saw("Sollen die Änderungen verworfen werden?"));
        QVERIFY(e->isVisible());
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).size(), 1);
        m_prompt->answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
        QTest::keyClick(e.get(), Qt::Key_Escape);
        QCOMPARE(e->result(), int(QDialog::Rejected));
        QVERIFY(!e->isVisible());
    }

    void escapeFirstClosesAnOpenPalette()
    {
        auto e = editor(blank(300, 200));
        QCOMPARE(e->palettes().size(), 10);
        auto *anchor = e->findChild<QToolButton *>("toolButtonArrow1");
        QVERIFY(anchor);
        anchor->click();
        QVERIFY(e->palettes().first()->isVisible());
        // Opening a second palette has to close the first; the count below finds exactly one open.
        e->findChild<QToolButton *>("toolButtonTriangle")->click();
        int visible = 0;
        for (QWidget *p : e->palettes())
            visible += p->isVisible();
        QCOMPARE(visible, 1);
        m_prompt->clear();
        // The first Escape belongs to the palette: the editor stays, and the empty record shows
        // that no question about discarding was asked.
        QTest::keyClick(e->view(), Qt::Key_Escape);
        for (QWidget *p : e->palettes())
            QVERIFY(!p->isVisible());
        QVERIFY(e->isVisible());
        QVERIFY(m_prompt->messages().isEmpty());
    }

    // Every dock button at its place, with its picture and its tooltip.
    void dockButtonsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("icon"); // empty: a symbol character instead
        QTest::addColumn<QString>("tip");
        // Places are relative to the dock's contents. The buttons are 30 x 30 and stand in two
        // columns at x 0 and 30, with gaps between the groups for the section headings.
        const struct {
            const char *name;
            int x, y;
            const char *icon, *tip;
        } rows[] = {
            {"toolButtonImageRotateLeft", 0, 30, "rotate-image-leftt", "Hintergrund nach links drehen"},
            {"toolButtonImageRotateRight", 30, 30, "rotate-image-right", "Hintergrund nach rechts drehen"},
            {"toolButtonFreehand", 0, 90, "pencil", "Freihand zeichnen"},
            {"toolButtonLine", 30, 90, "line", "Linie einfügen"},
            {"toolButtonPolygon", 0, 120, "polygon", "Linienzug einfügen"},
            {"toolButtonText", 30, 120, "text", "Text  einfügen"},
            {"toolButtonCircle", 0, 150, "circle", "Kreis einfügen"},
            {"toolButtonEllipse", 30, 150, "ellipse", "Ellipse einfügen"},
            {"toolButtonSquare", 0, 180, "square", "Quadrat  einfügen"},
            {"toolButtonRect", 30, 180, "rectangle", "Rechteck einfügen"},
            {"toolButtonArrow1", 0, 240, "arrow-1-left", "Pfeil einfügen"},
            {"toolButtonArrow2", 30, 240, "arrow-2-left", "Pfeil einfügen"},
            {"toolButtonArrow3", 0, 270, "arrow-3-left", "Pfeil einfügen"},
            {"toolButtonArrow4", 30, 270, "arrow-4-left", "Pfeil einfügen"},
            {"toolButtonArrow5", 0, 300, "arrow-5-left", "Pfeil einfügen"},
            {"toolButtonArrow6", 30, 300, "arrow-6-up", "Doppelpfeil einfügen"},
            {"toolButtonTriangle", 0, 330, "triangle-left", "Dreieck einfügen"},
            {"toolButtonArrow7", 30, 330, "", "Pfeil einfügen"},
            {"toolButtonSymbolX", 0, 390, "symbol-x", "Symbol einfügen"},
            {"toolButtonSymbolAsterisk", 30, 390, "symbol-asterisk", "Symbol einfügen"},
            {"toolButtonSymbolFilledCircle", 0, 420, "symbol-kreis", "Symbol einfügen"},
            {"toolButtonSymbolDiamond", 30, 420, "symbol-raute", "Symbol einfügen"},
            {"toolButtonTextSymbol1", 0, 450, "", "Symbol einfügen"},
            {"toolButtonTextSymbol2", 30, 450, "", "Symbol einfügen"},
            {"toolButtonTextSymbol3", 0, 480, "", "Symbol einfügen"},
            {"toolButtonTextSymbol4", 30, 480, "checkmark", "Symbol einfügen"},
            {"toolButtonNumberSymbols", 0, 510, "", "Zahlensymbol einfügen"},
            {"toolButtonOtherTextSymbols", 30, 510, "", "weiteres Symbol einfügen"},
            {"toolButtonColor", 0, 570, "color", "Farbe ändern"},
            {"toolButtonLineWidth", 30, 570, "linewidth", "Linienstärke ändern"},
            {"toolButtonRotateRight", 0, 600, "rotate-right", "Selektierte Objekte nach rechts drehen"},
            {"toolButtonRotateLeft", 30, 600, "rotate-left", "Selektierte Objekte nach links drehen"},
            {"toolButtonUpscale", 0, 630, "upscale", "Selektierte Objekte vergrößern"},
            {"toolButtonDownscale", 30, 630, "downscale", "Selektierte Objekte verkleinern"},
        };
        // The object name also serves as the row's name, so a failure names its button. An empty
        // icon stays empty instead of becoming a file name without a picture.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString(r.name) << QPoint(r.x, r.y)
                                  << (*r.icon ? QString("icon-fotoeditor-%1.png").arg(r.icon) : QString())
                                  << QString::fromUtf8(r.tip);
    }

    void dockButtonsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, icon);
        QFETCH(QString, tip);
        std::unique_ptr<HNXImageEditorWidget> e;
        QVERIFY(openAfterFontWarning(blank(800, 600), e));
        auto *button = e->findChild<QToolButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(place, QSize(30, 30)));
        // The geometry checked above is relative to the parent, so the place only means something
        // if the parent is the dock's contents.
        QCOMPARE(button->parentWidget()->objectName(), QString("dockWidgetContents"));
        QCOMPARE(button->toolTip(), tip);
        if (icon.isEmpty()) {
            QVERIFY(button->icon().isNull());
            QVERIFY(!button->text().isEmpty());
        } else {
            QVERIFY2(showsResource(button->icon(), icon), qPrintable(icon));
            QVERIFY(button->text().isEmpty());
        }
        // What the user sees: the whole button inside the dock at the dialog's first size, with a
        // drawn picture on its face.
        QVERIFY(button->isVisible());
        QCOMPARE(e->size(), QSize(820, 710));
        auto *dock = e->findChild<QDockWidget *>("dockWidget");
        // Mapped to the dock itself and not to the scrolled contents, so a button scrolled or cut
        // off at the bottom would fall outside.
        QVERIFY(dock->rect().contains(QRect(button->mapTo(dock, QPoint()), button->size())));
        // Some pictures are red and have hardly a dark pixel, so red counts as an alternative. Of
        // the 14 x 14 pixels in the middle, 2 percent means at least 4.
        QVERIFY(darkShare(button, QRect(8, 8, 14, 14)) > 0.02 || hnxtest::countRed(button->grab().toImage()) > 10);
    }

    // On a screen less high than the tool column (a 1024 x 768 screen with a task bar and a title
    // bar) the dialog is less high with its OK and Cancel whole: the tools scroll, both columns of
    // them whole beside the scroll bar, down to the last. At its first size nothing scrolls.
    void toolsScrollWhereTheDialogIsLow_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("first size") << 710 << false;
        QTest::newRow("less high than the tools") << 540 << true;
    }
    void toolsScrollWhereTheDialogIsLow()
    {
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        std::unique_ptr<HNXImageEditorWidget> e;
        QVERIFY(openAfterFontWarning(blank(800, 600), e));
        // A window cannot be made smaller than its minimum. If the layout demanded more than 540,
        // the resize below would be cut short.
        QVERIFY(e->minimumSizeHint().expandedTo(e->minimumSize()).height() <= 540);
        e->resize(820, height);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        QTest::qWait(20);
        QCOMPARE(e->height(), height);
        for (const char *name : {"pushButtonOk", "pushButtonCancel"}) {
            auto *button = e->findChild<QPushButton *>(name);
            QVERIFY2(e->rect().contains(QRect(button->mapTo(e.get(), QPoint()), button->size())), name);
        }
        auto *column = e->findChild<QScrollArea *>("dockScrollArea");
        QVERIFY(column);
        QCOMPARE(column->verticalScrollBar()->isVisible(), scrolls);
        // Two columns of 30 pixels each: the scroll bar must not cover the right one.
        QVERIFY(column->viewport()->width() >= 60);
        // The uppermost and the lowest button of the right column, the one next to the scroll bar.
        // If both can be scrolled fully into view, the column is reachable from end to end.
        for (const char *name : {"toolButtonImageRotateRight", "toolButtonDownscale"}) {
            auto *button = e->findChild<QToolButton *>(name);
            column->ensureWidgetVisible(button, 0, 0);
            QVERIFY2(
                column->viewport()->rect().contains(QRect(button->mapTo(column->viewport(), QPoint()), button->size())),
                name);
        }
    }

    // The dock's sections from top to bottom, each under a separator line and named.
    void dockSectionsAreLabelled()
    {
        std::unique_ptr<HNXImageEditorWidget> e;
        QVERIFY(openAfterFontWarning(blank(800, 600), e));
        QWidget *dock = e->findChild<QWidget *>("dockWidgetContents");
        QVERIFY(dock);
        QStringList labels, lines;
        for (QLabel *label : dock->findChildren<QLabel *>())
            labels << QString("%1@%2").arg(label->text()).arg(label->y());
        // QLabel is derived from QFrame, so the search also returns the headings; the shape picks
        // out the separator lines.
        for (QFrame *frame : dock->findChildren<QFrame *>()) {
            if (frame->frameShape() == QFrame::HLine)
                lines << QString::number(frame->y());
        }
        // The order of child widgets is not the order on screen, so both lists are sorted. They
        // are sorted as text, which puts 60 after 540; the position itself is part of each entry.
        labels.sort();
        lines.sort();
        QCOMPARE(labels, QStringList({"Bearbeiten@550", "Pfeile@220", "Skizze@10", "Symbole@370", "Zeichnen@70"}));
        QCOMPARE(lines, QStringList({"0", "210", "360", "540", "60"}));
    }

    // Each palette opens beside the dock as a row (the number and text symbols as two rows),
    // closes on a second click on its button, and its entries arm their tools.
    void palettesOpenAsRowsBesideTheDock_data()
    {
        // The first kinds follow from the sizes of the palettes before them: four entries each
        // from 1 on give 5, 9, 13, 17 and 21, the two double arrows lead to 23, and four more to
        // 27. The ten numbers from 39 lead to 49.
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("firstIcon");
        QTest::addColumn<int>("firstKind");
        QTest::newRow("arrow 1") << "toolButtonArrow1" << 4 << 1 << "icon-fotoeditor-arrow-1-left.png" << 1;
        QTest::newRow("arrow 2") << "toolButtonArrow2" << 4 << 1 << "icon-fotoeditor-arrow-2-left.png" << 5;
        QTest::newRow("arrow 3") << "toolButtonArrow3" << 4 << 1 << "icon-fotoeditor-arrow-3-left.png" << 9;
        QTest::newRow("arrow 4") << "toolButtonArrow4" << 4 << 1 << "icon-fotoeditor-arrow-4-left.png" << 13;
        QTest::newRow("arrow 5") << "toolButtonArrow5" << 4 << 1 << "icon-fotoeditor-arrow-5-left.png" << 17;
        QTest::newRow("double arrow") << "toolButtonArrow6" << 2 << 1 << "icon-fotoeditor-arrow-6-left.png" << 21;
        QTest::newRow("arrow 7") << "toolButtonArrow7" << 4 << 1 << "" << 23;
        QTest::newRow("triangle") << "toolButtonTriangle" << 4 << 1 << "icon-fotoeditor-triangle-left.png" << 27;
        QTest::newRow("numbers") << "toolButtonNumberSymbols" << 5 << 2 << "" << 39;
        QTest::newRow("text symbols") << "toolButtonOtherTextSymbols" << 8 << 2 << "" << 49;
    }

    void palettesOpenAsRowsBesideTheDock()
    {
        QFETCH(QString, anchor);
        QFETCH(int, perRow);
        QFETCH(int, rowCount);
        QFETCH(QString, firstIcon);
        QFETCH(int, firstKind);
        std::unique_ptr<HNXImageEditorWidget> e;
        QVERIFY(openAfterFontWarning(blank(800, 600), e));
        auto *button = e->findChild<QToolButton *>(anchor);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget *palette = nullptr;
        // The palettes are separate windows, so the one belonging to the button is found as the
        // only one visible.
        for (QWidget *p : e->palettes())
            if (p->isVisible())
                palette = p;
        QVERIFY(palette);
        QVERIFY(palette->isWindow());
        const QWidget *dock = button->parentWidget();
        // Palette and dock lie in different windows and can only be compared in screen
        // coordinates.
        QVERIFY(palette->geometry().left() > dock->mapToGlobal(QPoint(dock->width(), 0)).x());
        // Less than one button's height of deviation, so the palette stands level with its button.
        QVERIFY(qAbs(palette->geometry().top() - button->mapToGlobal(QPoint(0, 0)).y()) < 30);

        // The entries in their rows, left to right, as the user sees them.
        QList<QPushButton *> entries = palette->findChildren<QPushButton *>();
        // Sorted by row and then from left to right, since findChildren() returns the entries in
        // the order of creation, which need not be the order on screen.
        std::sort(entries.begin(), entries.end(), [](QPushButton *a, QPushButton *b) {
            const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        // Entries at the same height form a row. The number of keys is then the number of rows,
        // and each value the length of one.
        QMap<int, int> rowsSeen; // entries per row, by the row's height in the palette
        for (QPushButton *entry : entries)
            ++rowsSeen[entry->mapTo(palette, QPoint()).y()];
        QCOMPARE(rowsSeen.size(), rowCount);
        for (int n : rowsSeen)
            QCOMPARE(n, perRow);
        if (!firstIcon.isEmpty())
            QVERIFY(showsResource(entries.first()->icon(), firstIcon));
        else
            QVERIFY(!entries.first()->text().isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        // Opened a third time because the second click has just closed it, and an entry can only
        // be clicked while it is visible.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(palette->isVisible());
        QTest::mouseClick(entries.first(), Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        QCOMPARE(e->view()->toolKind(), firstKind);
    }

    void lineWidthIsBoundedAndScaled()
    {
        auto e = editor(blank(200, 100)); // factor 1/3
        // For a width of 200 the factor is 1/3, and a line width of 1 times that rounds to 0. The
        // editor must raise it to 1, or the line would lose its width.
        e->setLineWidth(qRound(e->editorScene()->scaleFactor() * 1));
        QCOMPARE(e->editorScene()->currentPenWidth(), 1);
    }

    void sketchSizeIsBounded_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("0 becomes the minimum") << 0 << HNXSketchSizeDialog::MinimumSide;
        QTest::newRow("10000 becomes the maximum") << 10000 << HNXSketchSizeDialog::MaximumSide;
        QTest::newRow("1200 stays") << 1200 << 1200;
    }

    void sketchSizeIsBounded()
    {
        QFETCH(int, typed);
        QFETCH(int, stored);
        HNXSketchSizeDialog dialog;
        dialog.show();
        // With nothing stored yet the dialog starts at 800 x 600, so the settings must not hold a
        // size from elsewhere at this point.
        QCOMPARE(dialog.widthBox()->value(), 800);
        QCOMPARE(dialog.heightBox()->value(), 600);
        dialog.widthBox()->setValue(typed);
        dialog.slotSaveClicked();
        QCOMPARE(QSettings().value("sketch/width").toInt(), stored);
        // Values written by anything else are bounded where they are read.
        QSettings().setValue("sketch/height", typed);
        // The height is read back after being written past the dialog, so the bounds have to be
        // applied on reading too and not only by the boxes.
        QCOMPARE(HNXSketchSizeDialog::storedSize().height(), stored);
    }

    // What the boxes show when OK stores is what is stored: a typed height outside the range is
    // first shown as its bound, with the range beside the box, and stored only by the next OK.
    void sketchSizeShowsWhatOkStores_data()
    {
        // An empty or too small height takes two presses of OK, the first of which only shows the
        // corrected value. Tab has already shown the correction, so one press is enough there. 700
        // lies within the range and 5000 is its upper end, so both are stored at once.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave"); // how the box is left before OK: nothing, Tab or Return
        QTest::addColumn<bool>("secondOk"); // the first OK showed a corrected value instead of storing
        QTest::addColumn<int>("stored");
        QTest::newRow("0, OK clicked") << "0"
                                       << "" << true << 10;
        QTest::newRow("0, Return") << "0"
                                   << "return" << true << 10;
        QTest::newRow("5, Tab shows 10 before OK") << "5"
                                                   << "tab" << false << 10;
        QTest::newRow("empty, OK clicked") << ""
                                           << "" << true << 10;
        QTest::newRow("700, OK clicked") << "700"
                                         << "" << false << 700;
        QTest::newRow("5000, Return") << "5000"
                                      << "return" << false << 5000;
    }

    void sketchSizeShowsWhatOkStores()
    {
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(bool, secondOk);
        QFETCH(int, stored);
        HNXSketchSizeDialog dialog;
        dialog.show();
        // Keyboard focus and the hasFocus() checks below need the dialog to be the active window.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *ok = dialog.findChild<QPushButton *>("pushButtonOk");
        // Return is pressed in the box itself, which tests that it acts like OK without the box
        // being left first.
        auto pressOk = [&] {
            if (leave == "return")
                QTest::keyClick(dialog.heightBox(), Qt::Key_Return);
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        };
        dialog.widthBox()->setFocus();
        dialog.widthBox()->selectAll();
        QTest::keyClicks(dialog.widthBox(), "1200");
        // The Tab also checks the order of the fields: the height must follow the width.
        QTest::keyClick(dialog.widthBox(), Qt::Key_Tab);
        QVERIFY(dialog.heightBox()->hasFocus());
        dialog.heightBox()->selectAll();
        // Typing an empty string sends no keys, so for that row the old value would remain if it
        // were not deleted here.
        QTest::keyClick(dialog.heightBox(), Qt::Key_Delete);
        QTest::keyClicks(dialog.heightBox(), typed);
        // While being typed, a value outside the range has to stay as it is. Correcting it at once
        // would turn the 5 of 5000 into 10 before the zeros arrive.
        QCOMPARE(dialog.heightBox()->text(), typed);
        if (leave == "tab") {
            QTest::keyClick(dialog.heightBox(), Qt::Key_Tab);
            QCOMPARE(dialog.heightBox()->text(), QString::number(stored));
        }
        pressOk();
        if (secondOk) {
            QVERIFY(dialog.isVisible());
            // The first OK must store nothing, not even the corrected value, which the user has
            // not yet confirmed. This relies on no height having been stored before.
            QVERIFY(!QSettings().contains("sketch/height"));
            QCOMPARE(dialog.heightBox()->text(), QString::number(stored));
            // The focus is in the corrected box, so the user sees which value was changed and can
            // type another.
            QVERIFY(dialog.heightBox()->hasFocus());
            pressOk();
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The text shown when the dialog closes and the number stored must be the same.
        QCOMPARE(dialog.heightBox()->text(), QString::number(stored));
        QCOMPARE(QSettings().value("sketch/width").toInt(), 1200);
        QCOMPARE(QSettings().value("sketch/height").toInt(), stored);
        // The range stands beside each box.
        for (const char *name : {"labelWidthRange", "labelHeightRange"}) {
            auto *range = dialog.findChild<QLabel *>(name);
            QVERIFY(range);
            QCOMPARE(range->text(), QString("(10 bis 5000)"));
        }
    }

    // The button for the defaults only changes what the boxes show. After cancelling, the width of
    // 1000 stored before is still in the settings.
    void sketchSizeDefaultsThenCancelStoreNothing()
    {
        QSettings().setValue("sketch/width", 1000);
        HNXSketchSizeDialog dialog;
        dialog.show();
        QCOMPARE(dialog.widthBox()->value(), 1000);
        dialog.slotDefaultClicked();
        QCOMPARE(dialog.widthBox()->value(), 800);
        dialog.reject();
        QCOMPARE(QSettings().value("sketch/width").toInt(), 1000);
    }
};

HNX_TEST_MAIN(TestSketch)
#include "tst_sketch.moc"
