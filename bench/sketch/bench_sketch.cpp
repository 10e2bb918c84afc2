// Burning a drawing into a photo against the work no burning can avoid: decoding the photo and
// encoding it again as JPEG, for a photo of the same size.
//
//   bench_sketch [width of the large photo (6000)]
#include "benchkit.h"
#include "hnximageeditorwidget.h"
#include "hnxmemory.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>

#include <cstdio>

static double burnMs(const QByteArray &jpeg, int rounds)
{
    QGraphicsScene scene;
    QPixmap picture;
    picture.loadFromData(jpeg, "JPEG");
    const QSize size = picture.size();
    QGraphicsItem *background = scene.addPixmap(picture);
    const double f = qMax(size.width(), size.height()) / 600.0;
    QGraphicsPolygonItem *firstPolygon = nullptr;
    for (int i = 0; i < 20; ++i) {
        auto *e = scene.addEllipse(QRectF(i * 20 * f, i * 10 * f, 100 * f, 50 * f), QPen(Qt::red, 5 * f));
        e->setRotation(i * 7);
        auto *p = scene.addPolygon(QPolygonF({{0, 0}, {55, 17}, {0, 35}}), QPen(Qt::white, 3), QBrush(Qt::red));
        p->setScale(f);
        p->setPos(i * 25 * f, 300 * f);
        if (!firstPolygon)
            firstPolygon = p;
        scene.addText(QStringLiteral("Riss %1").arg(i))->setPos(i * 20 * f, 200 * f);
    }
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    QElapsedTimer timer;
    timer.start();
    QPixmap copy;
    for (int r = 0; r < rounds; ++r) {
        copy = picture;
        HNXImageEditorWidget::burnItems(copy, items, background);
    }
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    // The first polygon's red fill must be in the picture now.
    const QPointF inside = firstPolygon->mapToScene(QPointF(15, 17));
    const QColor burnt = copy.toImage().pixelColor(inside.toPoint());
    if (copy.size() != size || burnt.red() < 200 || burnt.green() > 60)
        BenchKit::fail(
            QStringLiteral("the drawing was not burnt into the %1x%2 photo").arg(size.width()).arg(size.height()));
    return ms;
}

static double decodeEncodeMs(const QByteArray &jpeg, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        QImage image;
        image.loadFromData(jpeg, "JPEG");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
    }
    return timer.nsecsElapsed() / 1e6 / rounds;
}

int main(int argc, char **argv)
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int width = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 6000;
    if (width < 8) {
        std::fprintf(stderr, "usage: bench_sketch [width of the large photo >= 8]\n");
        return 2;
    }
    for (const QSize &size : {QSize(800, 600), QSize(width, width * 2 / 3)}) {
        const int rounds = size.width() > 1000 ? 3 : 20;
        QRandomGenerator rng(2024);
        const QByteArray jpeg = BenchKit::photoJpeg(size.width(), size.height(), rng);
        const double burn = burnMs(jpeg, rounds);
        const double bound = decodeEncodeMs(jpeg, rounds);
        std::printf("%dx%d: burn %.2f ms, decode and encode the photo %.2f ms, ratio %.2f\n", size.width(),
                    size.height(), burn, bound, burn / bound);
    }
    return BenchKit::exitCode();
}
