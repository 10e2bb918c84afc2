// Development tool: renders the Breeze icons the program uses into PNG resources and draws the
// program icon, the splash picture and the sketch editor's tool icons, which no icon theme
// provides. See tools/make-icons.sh.
#include "hnxsketchshapes.h"
#include "hnxsketchsymbols.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

// Returns the exit code that main hands on: 0 when the picture was written, 1 when the SVG can't
// be read or the file can't be saved. The drawing is stretched to the whole square, so an SVG that
// isn't square comes out distorted.
static int renderSvg(const QString &in, const QString &out, int size)
{
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        fprintf(stderr, "cannot read %s\n", qPrintable(in));
        return 1;
    }
    // A new QImage holds uninitialised memory, so it has to be filled before anything is drawn
    // with transparency.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    // Painting has to be finished before the image is written out.
    p.end();
    return img.save(out) ? 0 : 1;
}

// A construction diary: a blue hard-cover book with a ruled label and a yellow hard hat.
static void drawBook(QPainter &p, const QRectF &r)
{
    // The book is laid out on a grid 64 units wide, and u is the size of one unit in pixels: 1.75
    // for the splash picture's 112 pixel square. Only the width sets the scale, for both
    // directions, so r should be square.
    const qreal u = r.width() / 64.0;
    // Maps grid units to the painter's coordinates. With a width and height of 0 it serves to
    // place a single point, read back with topLeft().
    auto R = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(r.x() + x * u, r.y() + y * u, w * u, h * u); };
    p.setPen(Qt::NoPen);
    // The shadow lies 2 units right of and 3 below the cover. It's painted first, so the cover
    // leaves just its right and lower rim visible.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(R(11, 6, 44, 55), 4 * u, 4 * u);
    QLinearGradient cover(R(8, 3, 44, 55).topLeft(), R(8, 3, 44, 55).bottomRight());
    cover.setColorAt(0, QColor("#3b7dbf"));
    cover.setColorAt(1, QColor("#1d4f80"));
    p.setBrush(cover);
    p.drawRoundedRect(R(9, 3, 44, 55), 4 * u, 4 * u);
    // The spine is a darker strip over the left 8 units of the cover.
    p.setBrush(QColor("#163d63"));
    p.drawRoundedRect(R(9, 3, 8, 55), 3 * u, 3 * u);
    p.setBrush(QColor("#f4f1e8"));
    p.drawRoundedRect(R(21, 10, 27, 20), 2 * u, 2 * u);
    p.setPen(QPen(QColor("#9aa7b4"), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    // Lines at heights 15, 20 and 25; the last one stops at 37 instead of 45, like the short end
    // of a paragraph.
    for (int i = 0; i < 3; ++i)
        p.drawLine(R(24, 15 + i * 5, 0, 0).topLeft(), R(45 - (i == 2 ? 8 : 0), 15 + i * 5, 0, 0).topLeft());
    // hard hat
    p.setPen(QPen(QColor("#7a5a00"), 1.2 * u));
    QLinearGradient hat(R(26, 36, 30, 20).topLeft(), R(26, 36, 30, 20).bottomLeft());
    hat.setColorAt(0, QColor("#ffd54a"));
    hat.setColorAt(1, QColor("#f2a900"));
    p.setBrush(hat);
    QPainterPath dome;
    dome.moveTo(R(29, 52, 0, 0).topLeft());
    // The ellipse is centred on (42, 52), so its left end at 180 degrees is the point moveTo set.
    // The negative sweep runs clockwise over the top at height 36 to the right end. A positive one
    // would draw the lower half.
    dome.arcTo(R(29, 36, 26, 32), 180, -180);
    dome.closeSubpath();
    p.drawPath(dome);
    // The brim is drawn after the dome and covers its straight lower edge at height 52.
    p.drawRoundedRect(R(24, 51, 36, 5), 2 * u, 2 * u);
    p.setPen(QPen(QColor("#c98a00"), 2 * u));
    p.drawLine(R(42, 38, 0, 0).topLeft(), R(42, 51, 0, 0).topLeft());
}

// The book alone on a transparent square; the file format follows from the suffix of the name.
static int appIcon(const QString &out, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBook(p, QRectF(0, 0, size, size));
    p.end();
    return img.save(out) ? 0 : 1;
}

// The size is fixed and the coordinates are plain pixels, unlike the icons, which scale. The
// layers are painted from back to front: sky, glow, building and crane, ground, book, text.
static int splash(const QString &out)
{
    const int w = 560, h = 320;
    // No alpha channel, since JPEG can't store one. The image needs no fill because the sky
    // gradient covers all of it.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor("#123a5e"));
    sky.setColorAt(1, QColor("#2f79ad"));
    p.fillRect(img.rect(), sky);
    // The glow fades to full transparency at a radius of 280 pixels, and the gradient keeps that
    // last colour further out, so filling the whole picture leaves the rest of the sky as it was.
    QRadialGradient glow(QPointF(w * 0.78, h * 0.25), w * 0.5);
    glow.setColorAt(0, QColor(255, 255, 255, 45));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);

    // A building under construction with a tower crane, drawn as a light silhouette.
    const QColor line(255, 255, 255, 70);
    p.setPen(QPen(line, 2));
    p.setBrush(QColor(255, 255, 255, 22));
    // The ground line, at 262. Building and crane mast stand on it, so their heights are counted
    // upwards from here.
    const int base = h - 58;
    p.drawRect(QRect(300, base - 120, 150, 120));
    for (int floor = 1; floor < 4; ++floor)
        p.drawLine(300, base - floor * 30, 450, base - floor * 30);
    // Columns every 30 pixels, as with the floors, divide the 150 × 120 front into square bays.
    for (int col = 1; col < 5; ++col)
        p.drawLine(300 + col * 30, base - 120, 300 + col * 30, base);
    p.setPen(QPen(line, 3));
    p.drawLine(490, base, 490, 40);
    p.drawLine(330, 52, 550, 52);
    p.setPen(QPen(line, 1.5));
    // The lattice below the jib: each step draws one V, 12 pixels wide, that begins where the
    // previous one ended, which makes the zigzag continuous.
    for (int x = 330; x < 550; x += 12) {
        p.drawLine(x, 52, x + 6, 60);
        p.drawLine(x + 6, 60, x + 12, 52);
    }
    p.drawLine(490, 30, 340, 52);
    p.drawLine(490, 30, 548, 52);
    // The hoist rope, with its load centred below it at 390.
    p.drawLine(390, 52, 390, 120);
    p.drawRect(384, 120, 12, 8);

    p.fillRect(QRect(0, base, w, h - base), QColor(0, 0, 0, 70));
    drawBook(p, QRectF(36, 44, 112, 112));

    QFont title(QStringLiteral("DejaVu Sans"));
    // Pixel sizes, not point sizes, so that the text fits its rectangles whatever the screen
    // resolution is.
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(160, 62, 400, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Merkfolio"));
    // The words in the program's language, a line below the name ("Das digitale Bautagebuch") and
    // one below the version ("Programm wird gestartet …"), the program draws as it starts.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRect(24, base + 14, w - 48, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 2.0"));
    p.drawText(QRect(24, base + 14, w - 48, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("\u00a9 Velquist - Software"));
    p.end();
    return img.save(out, "JPG", 92) ? 0 : 1;
}

// The sketch editor's tool icons show what the tool puts on the picture, in the canvas's default
// red; the arrows and triangles are drawn from the canvas's own outlines.
const QColor SketchRed(0xd0, 0x10, 0x10);
// The darker outline of the filled shapes; hollow ones are drawn in SketchRed alone.
const QColor SketchEdge(0x70, 0x00, 0x00);

static QImage blankIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Names the file on stderr and returns false instead of ending the program, so sketchIcons can
// carry on with the other icons. The suffix in the name decides the format.
static bool saveIcon(QImage &img, const QString &dir, const QString &name)
{
    if (img.save(dir + QLatin1Char('/') + name))
        return true;
    fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return false;
}

// A tool outline scaled to fill the icon, keeping its proportions; hollow: the outline alone.
static QImage shapeIcon(int kind, bool hollow, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF polygon = HNXSketchShapes::polygon(kind);
    const QRectF b = polygon.boundingRect();
    // The margin leaves room for the pen, half of which lies outside the outline. At size 32 it is
    // 3, which leaves 26 pixels for the longer side; a polygon 52 wide and 20 high gets the scale
    // 0.5.
    const qreal margin = size / 16.0 + 1;
    const qreal s = (size - 2 * margin) / qMax(b.width(), b.height());
    // The painter applies these to a point in reverse order: the polygon's centre moves to the
    // origin, is scaled there and then lands in the middle of the icon. In another order the shape
    // would end up off centre.
    p.translate(size / 2.0, size / 2.0);
    p.scale(s, s);
    p.translate(-b.center());
    if (hollow) {
        // The painter's scale also enlarges the pen, so the width is divided by s. The line is
        // then size / 14 pixels wide whatever the polygon's own size, 2 pixels at size 28.
        p.setPen(QPen(SketchRed, size / 14.0 / s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(QPen(SketchEdge, size / 32.0 / s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(SketchRed);
    }
    // With the winding rule, parts of an outline that overlap in the same direction are filled;
    // the default odd-even rule would leave holes there.
    p.drawPolygon(polygon, Qt::WindingFill);
    return img;
}

// The drawing tools and the plain symbols, sketched in the canvas's pen.
static QImage strokeIcon(const QString &what, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen widths below are in grid units too: at size 64 the 2.6 becomes 5.2 pixels.
    p.scale(size / 32.0, size / 32.0); // drawn on a 32 × 32 grid
    const QPen pen(SketchRed, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (what == QLatin1String("line")) {
        p.drawLine(QPointF(5, 27), QPointF(27, 5));
    } else if (what == QLatin1String("polygon")) {
        p.drawPolyline(QPolygonF({{4, 26}, {11, 8}, {19, 22}, {28, 6}}));
        p.setBrush(SketchRed);
        for (const QPointF &v : {QPointF(4, 26), QPointF(11, 8), QPointF(19, 22), QPointF(28, 6)})
            p.drawEllipse(v, 1.6, 1.6);
    } else if (what == QLatin1String("circle")) {
        p.drawEllipse(QPointF(16, 16), 11.5, 11.5);
    } else if (what == QLatin1String("ellipse")) {
        p.drawEllipse(QPointF(16, 16), 13, 8);
    } else if (what == QLatin1String("square")) {
        // Square caps and mitred joins replace the round pen here, to keep the corners sharp.
        p.setPen(QPen(SketchRed, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(5, 5, 22, 22));
    } else if (what == QLatin1String("rectangle")) {
        p.setPen(QPen(SketchRed, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(3, 9, 26, 14));
    } else if (what == QLatin1String("pencil")) {
        // A pencil over the free line it draws.
        QPainterPath trail(QPointF(3, 28));
        trail.cubicTo(QPointF(8, 20), QPointF(12, 31), QPointF(17, 25));
        p.drawPath(trail);
        p.setPen(QPen(QColor("#404040"), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // From here on the pencil is drawn lying along the x axis, point to the left, and the
        // rotation lifts its far end to the upper right. The trail has to be drawn before this, as
        // it uses the upright grid.
        p.translate(19, 20);
        p.rotate(-45);
        p.setBrush(QColor("#f2b52c"));
        p.drawRect(QRectF(4, -3.5, 16, 7));
        p.setBrush(QColor("#e89aa0"));
        p.drawRect(QRectF(20, -3.5, 4, 7));
        p.setBrush(QColor("#f1d9b0"));
        p.drawPolygon(QPolygonF({{4, -3.5}, {-3, 0}, {4, 3.5}}));
        p.setBrush(QColor("#303030"));
        // The lead has the same slope as the wooden point: 2.4 units from the tip the wood is 1.2
        // to either side, so the two edges coincide.
        p.drawPolygon(QPolygonF({{-0.6, -1.2}, {-3, 0}, {-0.6, 1.2}}));
    } else if (what == QLatin1String("symbol-x")) {
        p.drawEllipse(QPointF(16, 16), 11.5, 11.5);
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(10.5, 21.5), QPointF(21.5, 10.5));
    } else if (what == QLatin1String("symbol-asterisk")) {
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        // With the vertical line these two make three strokes 60 degrees apart, each reaching
        // about 12 units from the centre (10.4 across and 6 up or down).
        p.drawLine(QPointF(5.6, 10), QPointF(26.4, 22));
        p.drawLine(QPointF(5.6, 22), QPointF(26.4, 10));
    } else if (what == QLatin1String("symbol-kreis")) {
        p.setBrush(SketchRed);
        p.setPen(QPen(SketchEdge, 1));
        p.drawEllipse(QPointF(16, 16), 12, 12);
    }
    // A name without a branch above yields an empty icon and no message, so a new entry in
    // sketchIcons' list needs its branch here.
    return img;
}

// A letter in the program's sans-serif font: the text tool's "T", the check mark symbol and the
// style buttons of the text dialog.
static QImage letterIcon(const QString &text, const QColor &color, bool bold, bool italic, bool underline, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    // An underlined letter is smaller and centred in the upper 84 percent, to make room for the
    // bar. At size 32 the font has 25 pixels instead of 29, and the bar starts at about 27.5.
    font.setPixelSize(qRound(size * (underline ? 0.78 : 0.9)));
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(color);
    const QRectF area(0, 0, size, underline ? size * 0.84 : size);
    p.drawText(area, Qt::AlignCenter, text);
    if (underline) {
        // The bar is painted by hand, as wide as the letter's advance and centred like it, so its
        // position and thickness depend on the icon size and not on the font.
        const QFontMetricsF m(font);
        const qreal w = m.horizontalAdvance(text);
        p.fillRect(QRectF((size - w) / 2.0, size * 0.86, w, qMax(1.5, size / 14.0)), color);
    }
    return img;
}

// Entry n of the line width menu: a bar n steps thick.
static QImage lineWidthIcon(int n, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 36 a step is exactly one pixel. Smaller icons shrink the bar in proportion, but
    // never below one pixel: at size 18 both entry 1 and entry 2 are 1 pixel thick, entry 16 is 8.
    const qreal thickness = qMax(1.0, n * size / 36.0);
    p.fillRect(QRectF(1, (size - thickness) / 2.0, size - 2, thickness), QColor("#232629"));
    return img;
}

// Writes the complete set into dir, which must exist already, since saving an image creates no
// folders. A failed icon doesn't stop the run; it only turns the result into 1.
static int sketchIcons(const QString &dir, int size)
{
    bool ok = true;
    // The order matters: it matches the order of the shape numbers within each group of four, for
    // the arrows and for the triangles.
    const char *const directions[] = {"left", "right", "up", "down"};
    for (int set = 1; set <= 5; ++set) {
        for (int d = 0; d < 4; ++d) {
            // Shape numbers run on from set to set: set 3 with "up" gives 2 * 4 + 2 + 1 = 11. For
            // set 2 the numbers 5 to 8 are taken back by 4 to the outlines 1 to 4.
            const int kind = (set - 1) * 4 + d + 1;
            // Set 2 is the hollow outline of set 1.
            QImage img = set == 2 ? shapeIcon(kind - 4, true, size) : shapeIcon(kind, false, size);
            ok &= saveIcon(img, dir, QStringLiteral("icon-fotoeditor-arrow-%1-%2.png").arg(set).arg(directions[d]));
        }
    }
    // The sixth set has just these two directions, so it stays out of the loop.
    QImage arrow6Left = shapeIcon(21, false, size), arrow6Up = shapeIcon(22, false, size);
    ok &= saveIcon(arrow6Left, dir, QStringLiteral("icon-fotoeditor-arrow-6-left.png"));
    ok &= saveIcon(arrow6Up, dir, QStringLiteral("icon-fotoeditor-arrow-6-up.png"));
    for (int d = 0; d < 4; ++d) {
        QImage img = shapeIcon(27 + d, false, size);
        ok &= saveIcon(img, dir, QStringLiteral("icon-fotoeditor-triangle-%1.png").arg(directions[d]));
    }
    QImage diamond = shapeIcon(34, false, size);
    ok &= saveIcon(diamond, dir, QStringLiteral("icon-fotoeditor-symbol-raute.png"));
    // Each name both selects the branch in strokeIcon and forms part of the file name.
    for (const char *what : {"line", "polygon", "circle", "ellipse", "square", "rectangle", "pencil", "symbol-x",
                             "symbol-asterisk", "symbol-kreis"}) {
        QImage img = strokeIcon(QLatin1String(what), size);
        ok &= saveIcon(img, dir, QStringLiteral("icon-fotoeditor-%1.png").arg(QLatin1String(what)));
    }
    QImage text = letterIcon(QStringLiteral("T"), SketchRed, true, false, false, size);
    ok &= saveIcon(text, dir, QStringLiteral("icon-fotoeditor-text.png"));
    // The check mark of the fourth symbol button, the same glyph the canvas draws for it.
    const HNXSketchSymbol check = HNXSketchSymbols::symbol(38);
    // The symbol's family is used just to find the character; letterIcon sets its own font.
    QImage checkmark = letterIcon(QString(HNXSketchSymbols::mappedChar(check.family, check.code)), SketchRed, false,
                                  false, false, size);
    ok &= saveIcon(checkmark, dir, QStringLiteral("icon-fotoeditor-checkmark.png"));
    for (int n = 1; n <= 16; ++n) {
        QImage img = lineWidthIcon(n, size);
        ok &= saveIcon(img, dir, QStringLiteral("icon-fotoeditor-linewidth%1.png").arg(n));
    }
    // The text dialog's style buttons carry the initial of the style's name: German (also used for
    // English) F, K, U and Spanish N (negrita), K (cursiva), S (subrayado), as word processors do.
    struct Style {
        const char *name;
        const char *german;
        const char *spanish;
        bool bold, italic, underline;
    };
    // The first column goes into the file names; the German letter gets the plain name and the
    // Spanish one the addition ".spanisch".
    const Style styles[] = {{"fett", "F", "N", true, false, false},
                            {"kursiv", "K", "K", false, true, false},
                            {"unterstrichen", "U", "S", false, false, true}};
    const QColor ink("#232629");
    for (const Style &st : styles) {
        QImage de = letterIcon(QLatin1String(st.german), ink, st.bold, st.italic, st.underline, size);
        ok &= saveIcon(de, dir, QStringLiteral("icon-texteditor-%1.png").arg(QLatin1String(st.name)));
        QImage es = letterIcon(QLatin1String(st.spanish), ink, st.bold, st.italic, st.underline, size);
        ok &= saveIcon(es, dir, QStringLiteral("icon-texteditor-%1.spanisch.png").arg(QLatin1String(st.name)));
    }
    return ok ? 0 : 1;
}

// Exit codes: 0 for success, 1 when an icon or picture failed, 2 for a wrong call.
int main(int argc, char **argv)
{
    // Fonts and text drawing need the application object, so it comes before all rendering.
    QGuiApplication app(argc, argv);
    // The first argument is the program's own name, so the counts below are one higher than the
    // words typed after it. A size that isn't a number becomes 0, which gives an empty image that
    // can't be saved, and the call ends with 1.
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == "svg")
        return renderSvg(a[2], a[3], a[4].toInt());
    if (a.size() == 4 && a[1] == "appicon")
        return appIcon(a[2], a[3].toInt());
    if (a.size() == 3 && a[1] == "splash")
        return splash(a[2]);
    if (a.size() == 4 && a[1] == "sketchicons")
        return sketchIcons(a[2], a[3].toInt());
    // Reached for an unknown command and also for a known one with the wrong number of arguments.
    fprintf(stderr, "usage: artwork svg <in.svg> <out.png> <size> | appicon <out.png> <size> | splash <out.jpg> | "
                    "sketchicons <folder> <size>\n");
    return 2;
}
