/*
 * Loads the stored photos and works out from the pixels of a drawn image where the photo lies and
 * which way up it is. A test can compare the corner found by drawnPhoto() with the one
 * uprightRedCorner() expects.
 */
#include "turnedpictures.h"

#include "hnxtest.h"

#include <QFile>

namespace turnedpictures
{
QByteArray phoneJpeg(int orientation)
{
    QFile file(hnxtest::fixture(QStringLiteral("images/orient-%1.jpg").arg(orientation)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString uprightRedCorner(int orientation)
{
    // Where the stored top-left corner goes: 3 is a half turn, 6 a quarter turn clockwise, 8 a
    // quarter turn anticlockwise.
    switch (orientation) {
    case 3:
        return QStringLiteral("bottom-right");
    case 6:
        return QStringLiteral("top-right");
    case 8:
        return QStringLiteral("bottom-left");
    default:
        return QStringLiteral("top-left");
    }
}

Drawn drawnPhoto(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QRect box;
    qint64 redX = 0, redY = 0, reds = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // The limits leave room for JPEG and scaling losses: (200, 60, 40) is red, a blend
            // such as (120, 0, 120) is neither.
            const bool red = r > 150 && g < 100 && b < 100;
            const bool blue = b > 150 && r < 100 && g < 100;
            if (!red && !blue)
                continue;
            box |= QRect(x, y, 1, 1);
            if (red) {
                redX += x;
                redY += y;
                ++reds;
            }
        }
    }
    Drawn drawn;
    drawn.box = box;
    if (reds > 0) {
        // The mean red pixel is set against the box's centre: in a 30 x 40 box, a mean of (24, 5)
        // gives "top-right".
        const QPointF centre = QRectF(box).center();
        drawn.redCorner = QString::fromLatin1(double(redY) / reds < centre.y() ? "top-" : "bottom-") +
                          QString::fromLatin1(double(redX) / reds < centre.x() ? "left" : "right");
    }
    return drawn;
}
} // namespace turnedpictures
