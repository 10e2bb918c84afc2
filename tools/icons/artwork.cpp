// Development tool: renders the Breeze icons the program uses into PNG resources and draws the
// program icon and the splash picture, which no icon theme provides. See tools/make-icons.sh.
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

static int renderSvg(const QString &in, const QString &out, int size)
{
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        fprintf(stderr, "cannot read %s\n", qPrintable(in));
        return 1;
    }
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    return img.save(out) ? 0 : 1;
}

// A construction diary: a blue hard-cover book with a ruled label and a yellow hard hat.
static void drawBook(QPainter &p, const QRectF &r)
{
    const qreal u = r.width() / 64.0;
    auto R = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(r.x() + x * u, r.y() + y * u, w * u, h * u); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(R(11, 6, 44, 55), 4 * u, 4 * u);
    QLinearGradient cover(R(8, 3, 44, 55).topLeft(), R(8, 3, 44, 55).bottomRight());
    cover.setColorAt(0, QColor("#3b7dbf"));
    cover.setColorAt(1, QColor("#1d4f80"));
    p.setBrush(cover);
    p.drawRoundedRect(R(9, 3, 44, 55), 4 * u, 4 * u);
    p.setBrush(QColor("#163d63"));
    p.drawRoundedRect(R(9, 3, 8, 55), 3 * u, 3 * u);
    p.setBrush(QColor("#f4f1e8"));
    p.drawRoundedRect(R(21, 10, 27, 20), 2 * u, 2 * u);
    p.setPen(QPen(QColor("#9aa7b4"), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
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
    dome.arcTo(R(29, 36, 26, 32), 180, -180);
    dome.closeSubpath();
    p.drawPath(dome);
    p.drawRoundedRect(R(24, 51, 36, 5), 2 * u, 2 * u);
    p.setPen(QPen(QColor("#c98a00"), 2 * u));
    p.drawLine(R(42, 38, 0, 0).topLeft(), R(42, 51, 0, 0).topLeft());
}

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

static int splash(const QString &out)
{
    const int w = 560, h = 320;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor("#123a5e"));
    sky.setColorAt(1, QColor("#2f79ad"));
    p.fillRect(img.rect(), sky);
    QRadialGradient glow(QPointF(w * 0.78, h * 0.25), w * 0.5);
    glow.setColorAt(0, QColor(255, 255, 255, 45));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);

    // A building under construction with a tower crane, drawn as a light silhouette.
    const QColor line(255, 255, 255, 70);
    p.setPen(QPen(line, 2));
    p.setBrush(QColor(255, 255, 255, 22));
    const int base = h - 58;
    p.drawRect(QRect(300, base - 120, 150, 120));
    for (int floor = 1; floor < 4; ++floor)
        p.drawLine(300, base - floor * 30, 450, base - floor * 30);
    for (int col = 1; col < 5; ++col)
        p.drawLine(300 + col * 30, base - 120, 300 + col * 30, base);
    p.setPen(QPen(line, 3));
    p.drawLine(490, base, 490, 40);
    p.drawLine(330, 52, 550, 52);
    p.setPen(QPen(line, 1.5));
    for (int x = 330; x < 550; x += 12) {
        p.drawLine(x, 52, x + 6, 60);
        p.drawLine(x + 6, 60, x + 12, 52);
    }
    p.drawLine(490, 30, 340, 52);
    p.drawLine(490, 30, 548, 52);
    p.drawLine(390, 52, 390, 120);
    p.drawRect(384, 120, 12, 8);

    p.fillRect(QRect(0, base, w, h - base), QColor(0, 0, 0, 70));
    drawBook(p, QRectF(36, 44, 112, 112));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(160, 62, 400, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Merkfolio"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(17);
    p.setFont(sub);
    p.setPen(QColor("#d8e8f5"));
    p.drawText(QRect(163, 116, 400, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Das digitale Bautagebuch"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRect(24, base + 14, w - 48, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 2.0"));
    p.drawText(QRect(24, base + 14, w - 48, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("\u00a9 Velquist - Software"));
    p.drawText(QRect(24, base + 32, w - 48, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Programm wird gestartet \u2026"));
    p.end();
    return img.save(out, "JPG", 92) ? 0 : 1;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == "svg")
        return renderSvg(a[2], a[3], a[4].toInt());
    if (a.size() == 4 && a[1] == "appicon")
        return appIcon(a[2], a[3].toInt());
    if (a.size() == 3 && a[1] == "splash")
        return splash(a[2]);
    fprintf(stderr, "usage: artwork svg <in.svg> <out.png> <size> | appicon <out.png> <size> | splash <out.jpg>\n");
    return 2;
}
