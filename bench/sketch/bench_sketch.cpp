// Burning a drawing into a photo against the work no burning can avoid: decoding the photo and
// encoding it again as JPEG, for a photo of the same size. The program's side is what the user
// waits for, from the photo's bytes to the stored drawing: decoding the photo for the editor,
// burning the drawing in and storing the result in a diary (JPEG and thumbnail).
//
//   bench_sketch [width of the large photo (6000)]
#include "benchkit.h"
#include "hnxdocument.h"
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

static double burnMs(HNXDocument &document, const QByteArray &jpeg, int rounds)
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
    int id = -1;
    for (int r = 0; r < rounds; ++r) {
        QPixmap photo;
        photo.loadFromData(jpeg, "JPEG");
        HNXImageEditorWidget::burnItems(photo, items, background);
        id = document.createImage(photo);
    }
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    // The stored picture has the photo's size and the first polygon's red fill.
    const QImage stored = QImage::fromData(document.imageData(id));
    const QPointF inside = firstPolygon->mapToScene(QPointF(15, 17));
    const QColor burnt = stored.pixelColor(inside.toPoint());
    if (id < 0 || stored.size() != size || burnt.red() < 180 || burnt.green() > 80)
        BenchKit::fail(
            QStringLiteral("the drawing was not stored in the %1x%2 photo").arg(size.width()).arg(size.height()));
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
    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    for (const QSize &size : {QSize(800, 600), QSize(width, width * 2 / 3)}) {
        const int rounds = size.width() > 1000 ? 3 : 20;
        QRandomGenerator rng(2024);
        const QByteArray jpeg = BenchKit::photoJpeg(size.width(), size.height(), rng);
        const double burn = burnMs(document, jpeg, rounds);
        const double bound = decodeEncodeMs(jpeg, rounds);
        std::printf("%dx%d: decode, burn and store %.2f ms, decode and encode the photo %.2f ms, ratio %.2f\n",
                    size.width(), size.height(), burn, bound, burn / bound);
    }
    return BenchKit::exitCode();
}
