#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

// Photos as a phone stores them: the pixels as the camera read them out, turned upright only by
// the EXIF orientation beside them (tests/fixtures/images/orient-N.jpg: 40 x 30 stored pixels,
// blue with a red block in their top-left corner).
namespace turnedpictures
{
QByteArray phoneJpeg(int orientation);

// The corner ("top-left", "top-right", "bottom-left", "bottom-right") the red block of such a
// photo shows in once it stands upright as its orientation says.
QString uprightRedCorner(int orientation);

// Such a photo as drawn in an image (a page rendered from a PDF, a grabbed widget): the box of
// its blue and red pixels, and the corner of that box its red block lies in (empty for none).
struct Drawn {
    QRect box;
    QString redCorner;
    bool upright() const { return box.height() > box.width(); }
};
Drawn drawnPhoto(const QImage &image);
} // namespace turnedpictures
