/*
 * Builds picture files in memory that claim false sizes, end early, repeat scans or carry
 * impossible Huffman tables. Most start as a QImage encoded by Qt's own writers; the damaging
 * steps then patch or splice those bytes at fixed offsets or JPEG markers, so the rest of the file
 * stays genuine. Where an expected JPEG marker is missing the result is an empty array, which the
 * caller has to tell from a picture.
 */
#include "hostilepictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

namespace
{
// CRC-32 as PNG chunks use it, worked out bit by bit. The inner 0 - (crc & 1) is all ones or zero,
// so the polynomial is mixed in only when a 1 is shifted out.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<uchar>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// Overwrites two existing bytes, high byte first: 300 becomes 0x01 0x2C. Only the low 16 bits are
// kept.
void putBigEndian16(QByteArray &bytes, int at, int value)
{
    bytes[at] = char(value >> 8 & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}
} // namespace

QByteArray hostilepictures::pngClaiming(int width, int height)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png = encoded(image, "PNG");
    // Signature (8), length (4), "IHDR" (4), then width and height; the checksum covers type and data.
    uchar size[8];
    qToBigEndian<quint32>(quint32(width), size);
    qToBigEndian<quint32>(quint32(height), size + 4);
    png.replace(16, 8, reinterpret_cast<const char *>(size), 8);
    uchar crc[4];
    // Type (4) and header data (13) make 17 bytes from offset 12, which puts the stored checksum
    // at 29.
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), crc);
    png.replace(29, 4, reinterpret_cast<const char *>(crc), 4);
    return png;
}

QByteArray hostilepictures::jpegClaiming(int width, int height)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg = encoded(image, "JPEG");
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return QByteArray();
    // Marker (2), length (2), precision (1), then height and width.
    putBigEndian16(jpeg, frame + 5, height);
    putBigEndian16(jpeg, frame + 7, width);
    return jpeg;
}

QByteArray hostilepictures::noisyJpeg(int width, int height, bool progressive)
{
    return encoded(noise(width, height), "JPEG", progressive);
}

QByteArray hostilepictures::noisyPng(int width, int height)
{
    return encoded(noise(width, height), "PNG");
}

QByteArray hostilepictures::noisyBmp(int width, int height)
{
    return encoded(noise(width, height), "BMP");
}

QByteArray hostilepictures::jpegRepeatingLastScan(int width, int height, int repeats)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QByteArray jpeg = encoded(image, "JPEG", true);
    const int lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const int end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    if (lastScan < 0 || end < lastScan)
        return QByteArray();
    // The repeated piece stops before the end marker, so repeats = 3 gives four copies of the scan
    // and still one end marker.
    return jpeg.left(end) + jpeg.mid(lastScan, end - lastScan).repeated(repeats) + jpeg.mid(end);
}

QByteArray hostilepictures::cutShort(const QByteArray &bytes, double fraction)
{
    return bytes.left(int(bytes.size() * fraction));
}

QByteArray hostilepictures::overfullHuffmanTable(const QByteArray &jpeg)
{
    QByteArray bytes = jpeg;
    const int table = bytes.indexOf(QByteArray("\xFF\xC4", 2));
    if (table < 0 || table + 21 > bytes.size())
        return QByteArray();
    // Counts of lengths 1 to 16 follow the length field and the class byte. Codes move to
    // length 1, which holds two at most, from the longest lengths that have them.
    char *counts = bytes.data() + table + 5;
    // At most 40 codes move, from length 16 (index 15) downwards. The sum of the counts stays the
    // same: 12 codes all longer than 1 become 12 codes of length 1.
    int moved = 0;
    for (int length = 15; length >= 1 && moved < 40; --length) {
        const int take = qMin(int(quint8(counts[length])), 40 - moved);
        counts[length] = char(quint8(counts[length]) - take);
        moved += take;
    }
    counts[0] = char(quint8(counts[0]) + moved);
    return bytes;
}

QByteArray hostilepictures::unusedOverfullHuffmanTable(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return QByteArray();
    // AC table 3 (the encoder uses 0 and 1): three codes of length 1, which holds two.
    QByteArray table("\xFF\xC4\x00\x16\x13\x03", 6);
    // The length field 0x16 is 22: itself (2), class and slot (1), 16 counts and 3 symbols.
    table += QByteArray(15, '\0') + QByteArray("\x01\x02\x03", 3);
    return jpeg.left(2) + table + jpeg.mid(2);
}

bool hostilepictures::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
