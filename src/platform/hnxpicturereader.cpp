#include "hnxpicturereader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace
{
// Buffered bytes of a device, for walking a JPEG's markers without holding the file in memory.
class ByteStream
{
public:
    explicit ByteStream(QIODevice &device) : m_device(device) {}

    // The next byte, or -1 at the end of the data.
    int next()
    {
        if (m_pos == m_buffer.size() && !refill())
            return -1;
        return static_cast<uchar>(m_buffer.at(m_pos++));
    }

    bool skip(qint64 count)
    {
        while (count > 0) {
            if (m_pos == m_buffer.size() && !refill())
                return false;
            const int step = static_cast<int>(qMin<qint64>(count, m_buffer.size() - m_pos));
            m_pos += step;
            count -= step;
        }
        return true;
    }

private:
    bool refill()
    {
        m_buffer = m_device.read(1 << 16);
        m_pos = 0;
        return !m_buffer.isEmpty();
    }

    QIODevice &m_device;
    QByteArray m_buffer;
    int m_pos = 0;
};

// The code of the marker after the 0xFF just read (fill bytes skipped), or -1 at the end.
int markerCode(ByteStream &in)
{
    int c = in.next();
    while (c == 0xFF)
        c = in.next();
    return c;
}

bool standalone(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// True when the JPEG's segments and scans run up to its end-of-image marker. A file cut short
// (an interrupted copy, a card pulled too early) has none; the decoder would fill the missing
// rows with grey and report success.
bool jpegComplete(QIODevice &device)
{
    ByteStream in(device);
    if (in.next() != 0xFF || in.next() != 0xD8)
        return false;
    int pending = -1; // a marker met at the end of a scan's data
    for (;;) {
        int marker = pending;
        pending = -1;
        if (marker < 0) {
            // Stray bytes between segments are skipped, as the decoder does.
            int c = in.next();
            while (c >= 0 && c != 0xFF)
                c = in.next();
            if (c < 0)
                return false;
            marker = markerCode(in);
        }
        if (marker < 0)
            return false;
        if (marker == 0xD9)
            return true;
        if (standalone(marker))
            continue;
        const int high = in.next();
        const int low = in.next();
        if (low < 0)
            return false;
        const int length = high << 8 | low;
        if (length < 2 || !in.skip(length - 2))
            return false;
        if (marker != 0xDA)
            continue;
        // Scan data: 0xFF is followed by a stuffed 0x00, a restart marker or the next marker.
        while (pending < 0) {
            int c = in.next();
            if (c < 0)
                return false;
            if (c != 0xFF)
                continue;
            c = markerCode(in);
            if (c < 0)
                return false;
            if (c != 0x00 && !standalone(c))
                pending = c;
        }
    }
}

// True when a Windows bitmap holds as many bytes as its headers say its pixels take. The
// decoder reads a bitmap cut short without complaint and leaves the missing rows black.
bool bmpComplete(QIODevice &device)
{
    // File header (14 bytes), then the information header up to its stored image size.
    const QByteArray header = device.peek(38);
    if (header.size() < 34 || !header.startsWith("BM"))
        return false;
    const quint32 pixelsAt = qFromLittleEndian<quint32>(header.constData() + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(header.constData() + 14);
    if (infoSize < 40)
        return true; // the old OS/2 header: its size fields are not checked here
    const qint64 width = qint32(qFromLittleEndian<quint32>(header.constData() + 18));
    const qint64 height = qAbs(qint64(qint32(qFromLittleEndian<quint32>(header.constData() + 22))));
    const quint32 bitCount = qFromLittleEndian<quint16>(header.constData() + 28);
    const quint32 compression = qFromLittleEndian<quint32>(header.constData() + 30);
    qint64 pixelBytes = 0;
    if (compression == 0 || compression == 3) // plain rows, each padded to four bytes
        pixelBytes = (width * bitCount + 31) / 32 * 4 * height;
    else if (header.size() >= 38)
        pixelBytes = qFromLittleEndian<quint32>(header.constData() + 34); // run-length coded: the stored size
    else
        return false;
    return device.size() >= qint64(pixelsAt) + pixelBytes;
}

bool withinLimit(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= HNXPictureReader::MaxPixels;
}

HNXPictureReader::Result decode(QIODevice &device, QIODevice &checked, const HNXPictureReader::Options &options)
{
    HNXPictureReader::Result result;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(options.autoTransform);
    result.size = reader.size();
    if (!result.size.isValid() || !reader.canRead())
        return result;
    if (!withinLimit(result.size)) {
        result.status = HNXPictureReader::TooLarge;
        return result;
    }
    const QByteArray format = reader.format();
    const bool complete = format == "jpeg" ? jpegComplete(checked) : format == "bmp" ? bmpComplete(checked) : true;
    const QSize &fit = options.fitInto;
    if (fit.isValid() && (result.size.width() > fit.width() || result.size.height() > fit.height())) {
        reader.setScaledSize(result.size.scaled(fit, Qt::KeepAspectRatio));
        // Below Qt's "high quality" mark the JPEG decoder scales in the DCT (by 1/2, 1/4, 1/8)
        // instead of decoding every pixel first; callers scale the rest smoothly.
        reader.setQuality(49);
    }
    result.image = reader.read();
    if (!result.image.isNull())
        result.status = complete ? HNXPictureReader::Ok : HNXPictureReader::Incomplete;
    return result;
}
} // namespace

HNXPictureReader::Result HNXPictureReader::readFile(const QString &path, const Options &options)
{
    // The decoder and the completeness check each read the file through their own handle.
    QFile file(path);
    QFile checked(path);
    if (!file.open(QIODevice::ReadOnly) || !checked.open(QIODevice::ReadOnly))
        return Result();
    return decode(file, checked, options);
}

HNXPictureReader::Result HNXPictureReader::readData(const QByteArray &bytes, const Options &options)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QBuffer checked;
    checked.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly) || !checked.open(QIODevice::ReadOnly))
        return Result();
    return decode(buffer, checked, options);
}

bool HNXPictureReader::headerWithinLimit(const QByteArray &bytes)
{
    return headerSize(bytes).isValid();
}

QSize HNXPictureReader::headerSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return withinLimit(size) && reader.canRead() ? size : QSize();
}

QString HNXPictureReader::refusal(const Result &result, const QString &fileName)
{
    switch (result.status) {
    case Ok:
        return QString();
    case TooLarge:
        return tr("Das Bild \"%1\" ist mit %2 × %3 Pixeln zu groß; Bilder bis %4 Megapixel können übernommen "
                  "werden.")
            .arg(fileName)
            .arg(result.size.width())
            .arg(result.size.height())
            .arg(MaxPixels / 1000000);
    case Incomplete:
        return tr("Das Bild \"%1\" ist unvollständig: die Datei endet, bevor das Bild zu Ende ist.").arg(fileName);
    case Unreadable:
        break;
    }
    return tr("Die Datei \"%1\" kann nicht als Bild gelesen werden.").arg(fileName);
}
