// Burning a drawing into a picture, against one QImage::save (JPEG) of a picture of the same size.
#include "hnximageeditorwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

#include <cstdio>

static double burnMs(const QSize &size, int rounds)
{
    QGraphicsScene scene;
    QPixmap picture(size);
    picture.fill(Qt::white);
    QGraphicsItem *background = scene.addPixmap(picture);
    const double f = qMax(size.width(), size.height()) / 600.0;
    for (int i = 0; i < 20; ++i) {
        auto *e = scene.addEllipse(QRectF(i * 20 * f, i * 10 * f, 100 * f, 50 * f), QPen(Qt::red, 5 * f));
        e->setRotation(i * 7);
        auto *p = scene.addPolygon(QPolygonF({{0, 0}, {55, 17}, {0, 35}}), QPen(Qt::white, 3), QBrush(Qt::red));
        p->setScale(f);
        p->setPos(i * 25 * f, 300 * f);
        scene.addText(QStringLiteral("Riss %1").arg(i))->setPos(i * 20 * f, 200 * f);
    }
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        QPixmap copy = picture;
        HNXImageEditorWidget::burnItems(copy, items, background);
    }
    return timer.nsecsElapsed() / 1e6 / rounds;
}

static double saveMs(const QSize &size, int rounds)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
    }
    return timer.nsecsElapsed() / 1e6 / rounds;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (const QSize &size : {QSize(800, 600), QSize(6000, 4000)}) {
        const int rounds = size.width() > 1000 ? 3 : 20;
        const double burn = burnMs(size, rounds);
        const double save = saveMs(size, rounds);
        std::printf("%dx%d: burn %.2f ms, QImage::save %.2f ms, ratio %.2f\n", size.width(), size.height(), burn, save,
                    burn / save);
    }
    return 0;
}
