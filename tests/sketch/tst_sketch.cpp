#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxgraphicstextitem.h"
#include "hnximageeditorgraphicsview.h"
#include "hnximageeditorwidget.h"
#include "hnxshell.h"
#include "hnxsketchsizedialog.h"
#include "hnxsketchsymbols.h"
#include "hnxsketchtoolkind.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtexteditor.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QSettings>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

// The sketch canvas driven with real mouse and key events, and the picture it burns and stores
// read back from a real diary.

namespace
{
const int kReport = 7;

QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

// Share of pixels whose colour differs by more than a little between two pictures.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            if (qAbs(qRed(p[c]) - qRed(q[c])) + qAbs(qGreen(p[c]) - qGreen(q[c])) + qAbs(qBlue(p[c]) - qBlue(q[c])) >
                60)
                ++differing;
    }
    return double(differing) / (x.width() * x.height());
}

} // namespace

class TestSketch : public QObject
{
    Q_OBJECT

    HNXDocument m_doc;
    std::unique_ptr<ScriptedPrompt> m_prompt;

    std::unique_ptr<HNXImageEditorWidget> editor(const QPixmap &picture, int imageId = -1, int category = 1,
                                                 int entryId = kReport)
    {
        auto e = std::make_unique<HNXImageEditorWidget>(&m_doc, imageId, entryId, picture, category);
        e->show();
        if (!QTest::qWaitForWindowExposed(e.get()))
            qWarning("editor not exposed");
        QTest::qWait(20);
        // One view pixel per picture pixel, so clicks can be given in picture coordinates.
        e->view()->resetTransform();
        e->view()->centerOn(picture.width() / 2.0, picture.height() / 2.0);
        return e;
    }

    static QPoint at(HNXImageEditorWidget *e, const QPointF &scenePoint) { return e->view()->mapFromScene(scenePoint); }

    static void click(HNXImageEditorWidget *e, const QPointF &p, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(e->view()->viewport(), button, modifiers, at(e, p));
    }

    static void move(HNXImageEditorWidget *e, const QPointF &p) { QTest::mouseMove(e->view()->viewport(), at(e, p)); }

    template <class T> static QList<T *> itemsOf(HNXImageEditorWidget *e)
    {
        QList<T *> found;
        for (QGraphicsItem *item : e->editorScene()->items(Qt::AscendingOrder))
            if (auto *t = dynamic_cast<T *>(item))
                found << t;
        return found;
    }

    int photoRows(int category)
    {
        return doctest::query(m_doc, QString("SELECT count(*) FROM entry_photo WHERE type = %1").arg(category))
            .trimmed()
            .toInt();
    }

private slots:
    void init()
    {
        g_mainWindow = nullptr;
        QSettings().clear();
        QVERIFY(m_doc.create());
        QVERIFY(doctest::exec(
            QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                    "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                    "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                    "print_telephone_notice, user_id) VALUES (%1, 0, '1', '2021-03-05', '08:00:00', '16:00:00', "
                    "'08:00:00', '', '', '', '', '', '', '', 0, 0, 0, '')")
                .arg(kReport)));
        m_doc.modelEntryAll()->select();
        g_documentModified = false;
        m_prompt = std::make_unique<ScriptedPrompt>();
        // Every editor names the Windows fonts it was drawn for; here they are stood in for.
        m_prompt->tolerate(QStringLiteral("Fehlende Schriften im"));
    }

    void cleanup()
    {
        m_prompt.reset();
        QVERIFY(m_doc.close());
    }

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
        QCOMPARE(e->editorScene()->currentOutlineWidth(), 3.0);
    }

    void missingFontsAreReportedOnce()
    {
        auto e = editor(blank(100, 100));
        // This system has none of the designed fonts; the editor still opens and works.
        QVERIFY(m_prompt->saw("Folgende Schriften sind auf Ihrem System nicht installiert:"));
        QVERIFY(m_prompt->saw("Skizzeneditors"));
        QCOMPARE(m_prompt->messages().first().title, QString("Fehlende Schriften im Skizzeneditor"));
    }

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
        click(e.get(), b);
        QCOMPARE(e->view()->toolKind(), 0);
        QCOMPARE(e->editorScene()->currentDrawStep(), 0);
        QCOMPARE(e->editorScene()->items().size(), 2);
        QGraphicsItem *item = e->editorScene()->items(Qt::AscendingOrder).last();
        QVERIFY(item->isSelected());
        QRectF geometry;
        if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item))
            geometry = r->rect();
        else if (auto *el = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
            geometry = el->rect();
        else if (auto *l = qgraphicsitem_cast<QGraphicsLineItem *>(item))
            geometry = QRectF(l->line().p1(), l->line().p2());
        QCOMPARE(geometry, expected);
        QCOMPARE(item->transformOriginPoint(), item->boundingRect().center());
    }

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
        auto lines = itemsOf<QGraphicsLineItem>(e.get());
        QCOMPARE(lines.size(), 1); // the rubber band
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
        QVERIFY(itemsOf<QGraphicsLineItem>(e.get()).isEmpty());
        auto paths = itemsOf<QGraphicsPathItem>(e.get());
        QCOMPARE(paths.size(), 1);
        QVERIFY2(paths.first()->path().elementCount() == vertices,
                 qPrintable(QString::number(paths.first()->path().elementCount())));
        QVERIFY(paths.first()->isSelected());
    }

    void freehandFollowsTheMouseBetweenTwoClicks()
    {
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Freehand);
        click(e.get(), {20, 20});
        for (int x = 30; x <= 100; x += 10)
            move(e.get(), {qreal(x), 20.0 + x / 2});
        click(e.get(), {120, 80});
        auto paths = itemsOf<QGraphicsPathItem>(e.get());
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.first()->path().elementCount(), 1 + 8 + 1);
        QCOMPARE(paths.first()->path().currentPosition(), QPointF(120, 80));
    }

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
        lines.first()->setSelected(true);
        itemsOf<QGraphicsRectItem>(e.get()).first()->setSelected(true);
        // Delete removes the finished rectangle but cannot free the line still being drawn.
        QTest::keyClick(e.get(), Qt::Key_Delete);
        QVERIFY(itemsOf<QGraphicsRectItem>(e.get()).isEmpty());
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).size(), 1);
        move(e.get(), {150, 120});
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).first()->line().p2(), QPointF(150, 120));
        // Escape on the canvas drops the half-drawn line and the tool, not the dialog.
        QTest::keyClick(e->view(), Qt::Key_Escape);
        QVERIFY(itemsOf<QGraphicsLineItem>(e.get()).isEmpty());
        QCOMPARE(e->view()->toolKind(), 0);
        QCOMPARE(e->editorScene()->currentDrawStep(), 0);
        QVERIFY(e->isVisible());
        move(e.get(), {200, 200});
        QCOMPARE(e->editorScene()->items().size(), 1);
    }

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
        e->view()->setToolKind(kind);
        click(e.get(), {100, 100});
        QCOMPARE(e->editorScene()->items().size(), 1);
    }

    void everyOneClickKindPlacesOneItemOnTheClick()
    {
        for (int kind = 1; kind <= 63; ++kind) {
            auto e = editor(blank(1200, 800));
            e->armTool(kind);
            click(e.get(), {300, 200});
            const auto items = e->editorScene()->items(Qt::AscendingOrder);
            QVERIFY2(items.size() == 2, qPrintable(QString("kind %1").arg(kind)));
            const QRectF bounds = items.last()->sceneBoundingRect();
            QVERIFY2(
                qAbs(bounds.center().x() - 300) < 3 && qAbs(bounds.center().y() - 200) < 3,
                qPrintable(
                    QString("kind %1 centred at %2,%3").arg(kind).arg(bounds.center().x()).arg(bounds.center().y())));
            QCOMPARE(e->view()->toolKind(), 0);
        }
    }

    void polygonArrowsScaleWithThePicture()
    {
        auto e = editor(blank(1200, 800)); // scale factor 2
        e->armTool(SketchToolKind::Arrow1Left);
        click(e.get(), {400, 300});
        auto polygons = itemsOf<QGraphicsPolygonItem>(e.get());
        QCOMPARE(polygons.size(), 1);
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
            const HNXSketchSymbol s = HNXSketchSymbols::symbol(kind);
            if (!s.valid())
                continue;
            QFontMetrics metrics(HNXSketchSymbols::font(s, 20));
            QVERIFY2(metrics.inFont(HNXSketchSymbols::mappedChar(s.family, s.code)), qPrintable(QString::number(kind)));
        }
    }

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
        QCOMPARE(e->editorScene()->pendingText(), nullptr);
    }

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
        connect(&dialog, &HNXTextEditor::textDocumentChanged, this, [&](QTextDocument *d) { last = d; });
        dialog.setScaleFactor(2.5);
        dialog.setFontSize(size);
        QTest::keyClicks(dialog.textField(), "Ab");
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(last);
        QTextCursor cursor(last);
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontPointSize(), expected);

        HNXTextEditor emptyDialog(Qt::black, HNXTextEditor::NewText);
        emptyDialog.setBold(true);
        emptyDialog.on_pushButtonOk_clicked();
        QCOMPARE(emptyDialog.result(), int(QDialog::Rejected));
    }

    // The picture stored for a new sketch shows exactly what the canvas shows, rotated items included.
    void newSketchIsStoredAsDrawnInANewPhotoRow()
    {
        auto e = editor(blank(600, 400));
        e->armTool(SketchToolKind::Ellipse);
        click(e.get(), {100, 100});
        click(e.get(), {300, 160});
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
        e->editorScene()->items(Qt::AscendingOrder).last()->setRotation(20);

        // What the canvas shows, without selection frames.
        e->editorScene()->clearSelection();
        QImage screen(600, 400, QImage::Format_ARGB32);
        {
            QPainter painter(&screen);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            e->editorScene()->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        }

        const int before = photoRows(1);
        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QVERIFY(e->newImageId() > 0);
        QCOMPARE(photoRows(1), before + 1);
        QCOMPARE(
            doctest::query(m_doc, QString("SELECT caption, photo_image_id FROM entry_photo WHERE type = 1")).trimmed(),
            QString("Zeichnung|%1").arg(e->newImageId()));
        QVERIFY(g_documentModified);

        QImage stored;
        QVERIFY(stored.loadFromData(m_doc.imageData(e->newImageId())));
        QCOMPARE(stored.size(), QSize(600, 400));
        QVERIFY(hnxtest::countRed(stored) > 2000);
        const double share = differingShare(stored, screen);
        // The stored picture is a JPEG, so edges differ a little; an ellipse burnt without its
        // rotation differs several times as much.
        QVERIFY2(share < 0.015, qPrintable(QString("%1 of the pixels differ").arg(share)));
        itemsOf<QGraphicsEllipseItem>(e.get()).first()->setRotation(0);
        QImage unrotated(600, 400, QImage::Format_ARGB32);
        {
            QPainter painter(&unrotated);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            e->editorScene()->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        }
        QVERIFY(differingShare(stored, unrotated) > 2 * share);
    }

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
        QVERIFY(
            doctest::exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_photo BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        e->armTool(SketchToolKind::SymbolX);
        click(e.get(), {100, 50});
        e->on_pushButtonOk_clicked();
        QVERIFY(m_prompt->saw("konnte aber dem Bericht nicht als Foto hinzugefügt werden"));
        QVERIFY(e->isVisible());
        QCOMPARE(photoRows(2), 0);
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM entry_photo WHERE photo_image_id = -1").trimmed(),
                 QString("0"));
    }

    void existingPhotoIsReplacedInPlaceAfterTheQuestion()
    {
        QPixmap photo = blank(300, 200);
        photo.fill(Qt::blue);
        const int imageId = m_doc.createImage(photo);
        QVERIFY(imageId > 0);
        const int imagesBefore = m_doc.imageIds().size();
        auto e = editor(photo, imageId, 0, 0);
        e->armTool(SketchToolKind::Rect);
        click(e.get(), {50, 50});
        click(e.get(), {250, 150});
        m_prompt->answer(QMessageBox::Abort);
        e->on_pushButtonOk_clicked();
        QVERIFY(e->isVisible());
        m_prompt->answer(QMessageBox::Ok);
        e->on_pushButtonOk_clicked();
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(m_doc.imageIds().size(), imagesBefore);
        QImage stored;
        QVERIFY(stored.loadFromData(m_doc.imageData(imageId)));
        QCOMPARE(stored.size(), QSize(300, 200));
        QImage blue(300, 200, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(differingShare(stored, blue) > 0.01);
        QCOMPARE(e->newImageId(), -1);
    }

    void escapeAsksLikeCancel()
    {
        auto e = editor(blank(300, 200));
        e->armTool(SketchToolKind::Line);
        click(e.get(), {10, 10});
        click(e.get(), {100, 100});
        m_prompt->clear();
        m_prompt->answer(QMessageBox::Abort);
        QTest::keyClick(e.get(), Qt::Key_Escape);
        QVERIFY(m_prompt->saw("Sollen die Änderungen verworfen werden?"));
        QVERIFY(e->isVisible());
        QCOMPARE(itemsOf<QGraphicsLineItem>(e.get()).size(), 1);
        m_prompt->answer(QMessageBox::Ok);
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
        e->findChild<QToolButton *>("toolButtonTriangle")->click();
        int visible = 0;
        for (QWidget *p : e->palettes())
            visible += p->isVisible();
        QCOMPARE(visible, 1);
        m_prompt->clear();
        QTest::keyClick(e->view(), Qt::Key_Escape);
        for (QWidget *p : e->palettes())
            QVERIFY(!p->isVisible());
        QVERIFY(e->isVisible());
        QVERIFY(m_prompt->messages().isEmpty());
    }

    void lineWidthIsBoundedAndScaled()
    {
        auto e = editor(blank(200, 100)); // factor 1/3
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
        QCOMPARE(dialog.widthBox()->value(), 800);
        QCOMPARE(dialog.heightBox()->value(), 600);
        dialog.widthBox()->setValue(typed);
        dialog.slotSaveClicked();
        QCOMPARE(QSettings().value("sketch/width").toInt(), stored);
        // Values written by anything else are bounded where they are read.
        QSettings().setValue("sketch/height", typed);
        QCOMPARE(HNXSketchSizeDialog::storedSize().height(), stored);
    }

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
