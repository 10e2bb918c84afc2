#include "hnxpicturereader.h"

#include "hnxregularfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace
{
int g_decodes = 0;
int g_blockWalks = 0;
int g_passes = 0;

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

    // Passes over the bytes up to the next 0xFF and that one; false at the end of the data.
    bool skipPastFF()
    {
        for (;;) {
            if (m_pos == m_buffer.size() && !refill())
                return false;
            const char *data = m_buffer.constData();
            const void *at = std::memchr(data + m_pos, 0xFF, size_t(m_buffer.size() - m_pos));
            if (at) {
                m_pos = int(static_cast<const char *>(at) - data) + 1;
                return true;
            }
            m_pos = m_buffer.size();
        }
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

// One Huffman table of a JPEG (class DC or AC), for walking the coded data.
struct HuffmanTable {
    bool defined = false;
    bool bad = false; // its definition holds more codes than its lengths allow, or too many
    int maxCode[18] = {}; // the largest code of each length, -1 when there is none
    int valueAt[17] = {}; // index into values of the first code of each length
    int minCode[17] = {};
    quint8 values[256] = {};
    // Codes of up to 8 bits by their next 8 bits: length (0 = longer code) and value.
    quint8 fastLength[256] = {};
    quint8 fastValue[256] = {};

    bool define(const quint8 counts[16], const QByteArray &symbols)
    {
        int total = 0;
        for (int l = 0; l < 16; ++l)
            total += counts[l];
        if (total > 256 || total != symbols.size())
            return false;
        for (int i = 0; i < total; ++i)
            values[i] = quint8(symbols.at(i));
        int code = 0;
        int index = 0;
        std::fill(std::begin(fastLength), std::end(fastLength), quint8(0));
        for (int length = 1; length <= 16; ++length) {
            valueAt[length] = index;
            minCode[length] = code;
            // Checked before the codes are placed: more codes than the length allows would
            // reach past the end of the look-up tables.
            if (code + counts[length - 1] > 1 << length)
                return false;
            for (int i = 0; i < counts[length - 1]; ++i, ++code, ++index) {
                if (length <= 8) {
                    const int first = code << (8 - length);
                    for (int fill = 0; fill < 1 << (8 - length); ++fill) {
                        fastLength[first + fill] = quint8(length);
                        fastValue[first + fill] = values[index];
                    }
                }
            }
            maxCode[length] = counts[length - 1] ? code - 1 : -1;
            code <<= 1;
        }
        maxCode[17] = INT_MAX;
        defined = true;
        return true;
    }
};

// The entropy-coded bits of a scan, stuffed bytes undone; they end at the first marker.
class ScanBits
{
public:
    explicit ScanBits(ByteStream &in) : m_in(in) {}

    // The next count bits (count <= 16), or -1 where the data end first.
    int take(int count)
    {
        if (!ensure(count))
            return -1;
        m_count -= count;
        return int((m_bits >> m_count) & ((1u << count) - 1));
    }

    // The next Huffman-coded value: -1 where the data end first, -2 for a code the table lacks.
    int decode(const HuffmanTable &table)
    {
        if (ensure(8)) {
            const int look = int((m_bits >> (m_count - 8)) & 0xFF);
            if (const int length = table.fastLength[look]) {
                m_count -= length;
                return table.fastValue[look];
            }
        }
        int code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int bit = take(1);
            if (bit < 0)
                return -1;
            code = code << 1 | bit;
            if (code <= table.maxCode[length])
                return table.values[table.valueAt[length] + code - table.minCode[length]];
        }
        return -2;
    }

    // Drops what is left of the data up to the marker that ends it; that marker's code, or -1
    // at the end of the file.
    int finish()
    {
        m_count = 0;
        while (m_marker == NoMarker) {
            if (!m_in.skipPastFF()) {
                m_marker = -1;
                break;
            }
            const int c = markerCode(m_in);
            if (c != 0x00)
                m_marker = c; // -1 at the end of the file
        }
        const int marker = m_marker;
        m_marker = NoMarker;
        return marker;
    }

private:
    static constexpr int NoMarker = -2;

    bool ensure(int count)
    {
        while (m_count < count) {
            if (!fill())
                return false;
        }
        return true;
    }

    bool fill()
    {
        if (m_marker != NoMarker)
            return false;
        int c = m_in.next();
        if (c == 0xFF) {
            c = markerCode(m_in);
            if (c != 0x00) {
                m_marker = c; // -1 at the end of the file
                return false;
            }
            c = 0xFF;
        } else if (c < 0) {
            m_marker = -1;
            return false;
        }
        m_bits = m_bits << 8 | quint64(c);
        m_count += 8;
        return true;
    }

    ByteStream &m_in;
    quint64 m_bits = 0;
    int m_count = 0;
    int m_marker = NoMarker;
};

bool restartMarker(int marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

using JpegWalk = HNXPictureReader::JpegWalk;

// Walks a JPEG's segments and scans up to its end-of-image marker, in time proportional to the
// file. Each scan of Huffman-coded data (all that cameras write) is decoded as far as telling
// where each block ends, so a file that holds fewer blocks than its header claims is told apart:
// the decoder would fill the missing rows with grey and report success. A scan count beyond
// the bound ends the walk at once; each scan makes the decoder pass over the whole picture again.
class JpegWalker
{
public:
    // Without blocks, a scan's coded data are passed over to the marker that ends them.
    explicit JpegWalker(QIODevice &device, bool blocks = true) : m_in(device), m_blocks(blocks)
    {
        ++g_passes;
        if (blocks)
            ++g_blockWalks;
    }

    // Whether the frame was one of the kinds walked (baseline, extended or progressive Huffman).
    bool checkable() const { return m_checkable; }
    // Whether the walk alone tells how the decoder takes the picture: a frame of a kind walked,
    // of 8-bit samples and a size the decoder reads, one frame before the first scan, and
    // nothing in the segments that the decoder refuses on its own or that the walk passes over.
    bool judged() const { return m_checkable && m_plain && m_scans > 0; }
    QSize frameSize() const { return QSize(int(m_width), int(m_height)); }

    JpegWalk walk()
    {
        if (m_in.next() != 0xFF || m_in.next() != 0xD8)
            return JpegWalk::EndsEarly;
        int pending = -1; // the marker that ended a scan's data
        for (;;) {
            int marker = pending;
            pending = -1;
            if (marker < 0) {
                // Stray bytes between segments are skipped, as the decoder does.
                int c = m_in.next();
                while (c >= 0 && c != 0xFF)
                    c = m_in.next();
                if (c < 0)
                    return JpegWalk::EndsEarly;
                marker = markerCode(m_in);
            }
            if (marker < 0)
                return JpegWalk::EndsEarly;
            if (marker == 0xD9)
                return everyCoefficientSent() ? JpegWalk::Whole : JpegWalk::EndsEarly;
            if (standalone(marker))
                continue;
            if (!knownMarker(marker))
                m_plain = false;
            const int high = m_in.next();
            const int low = m_in.next();
            if (low < 0)
                return JpegWalk::EndsEarly;
            const int length = high << 8 | low;
            if (length < 2)
                return JpegWalk::EndsEarly;
            QByteArray segment;
            if (marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker == 0xDA || isFrame(marker)) {
                segment = readBytes(length - 2);
                if (segment.size() != length - 2)
                    return JpegWalk::EndsEarly;
            } else if (!m_in.skip(length - 2)) {
                return JpegWalk::EndsEarly;
            }
            if (isFrame(marker)) {
                if (m_frames++ > 0 || m_scans > 0)
                    m_plain = false;
                readFrame(marker, segment);
            } else if (marker == 0xC4) {
                readTables(segment);
            } else if (marker == 0xDB) {
                readQuantTables(segment);
            } else if (marker == 0xDD) {
                m_restartInterval = segment.size() >= 2 ? quint8(segment.at(0)) << 8 | quint8(segment.at(1)) : 0;
                m_plain = m_plain && segment.size() == 2;
            } else if (marker == 0xDA) {
                if (m_frames == 0)
                    m_plain = false;
                if (++m_scans > HNXPictureReader::MaxJpegScans)
                    return JpegWalk::TooManyScans;
                ScanBits bits(m_in);
                if (!scanWhole(segment, bits))
                    return m_badTable ? JpegWalk::BadHuffmanTable : JpegWalk::EndsEarly;
                // Restart markers after the last block are passed over.
                do
                    pending = bits.finish();
                while (restartMarker(pending));
                if (pending < 0)
                    return JpegWalk::EndsEarly;
            }
        }
    }

private:
    struct Component {
        int id = 0;
        int h = 1;
        int v = 1;
        int quantTable = 0;
        quint64 sent = 0; // the coefficients whose last bit a scan has carried, one bit each
    };
    struct ScanComponent {
        int blocksAcross = 1; // of the component's MCU part (interleaved) or of one block
        int blocksDown = 1;
        const HuffmanTable *dc = nullptr;
        const HuffmanTable *ac = nullptr;
    };

    // The segments the decoder reads (the frames it decodes or refuses by name among them); any
    // other marker makes it refuse the file.
    static bool knownMarker(int marker)
    {
        return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xDA && marker <= 0xDD) ||
               (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    }

    static bool isFrame(int marker)
    {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    }

    // A file cut between the scans of a progressive JPEG ends in a whole-looking but coarse
    // picture: the scans that bring the rest of each coefficient are missing.
    bool everyCoefficientSent() const
    {
        return !m_checkable || std::all_of(m_components.cbegin(), m_components.cend(),
                           [](const Component &c) { return c.sent == ~quint64(0); });
    }

    QByteArray readBytes(int count)
    {
        QByteArray bytes;
        bytes.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int c = m_in.next();
            if (c < 0)
                break;
            bytes.append(char(c));
        }
        return bytes;
    }

    void readFrame(int marker, const QByteArray &segment)
    {
        // Baseline, extended and progressive Huffman frames are walked; the rare lossless,
        // hierarchical and arithmetic-coded kinds are left to the decoder.
        m_checkable = false;
        m_components.clear();
        if ((marker != 0xC0 && marker != 0xC1 && marker != 0xC2) || segment.size() < 6)
            return;
        const auto *d = reinterpret_cast<const uchar *>(segment.constData());
        m_progressive = marker == 0xC2;
        m_height = d[1] << 8 | d[2];
        m_width = d[3] << 8 | d[4];
        const int count = d[5];
        if (count < 1 || count > 4 || segment.size() < 6 + 3 * count || m_width == 0 || m_height == 0)
            return;
        // The decoder takes 8-bit samples and sides up to 65500 pixels only.
        m_plain = m_plain && d[0] == 8 && segment.size() == 6 + 3 * count && m_width <= 65500 && m_height <= 65500;
        m_maxH = m_maxV = 1;
        for (int i = 0; i < count; ++i) {
            Component c;
            c.id = d[6 + 3 * i];
            c.h = d[7 + 3 * i] >> 4;
            c.v = d[7 + 3 * i] & 0x0F;
            c.quantTable = d[8 + 3 * i];
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                return;
            m_maxH = qMax(m_maxH, c.h);
            m_maxV = qMax(m_maxV, c.v);
            m_components << c;
        }
        m_checkable = true;
    }

    void readQuantTables(const QByteArray &segment)
    {
        int at = 0;
        while (at < segment.size()) {
            const int precision = quint8(segment.at(at)) >> 4;
            const int slot = quint8(segment.at(at)) & 0x0F;
            if (slot < 4)
                m_quantDefined[slot] = true;
            else
                m_plain = false;
            at += 1 + (precision ? 128 : 64);
        }
        m_plain = m_plain && at == segment.size();
    }

    void readTables(const QByteArray &segment)
    {
        const auto *d = reinterpret_cast<const uchar *>(segment.constData());
        int at = 0;
        while (at + 17 <= segment.size()) {
            const int kind = d[at] >> 4;
            const int slot = d[at] & 0x0F;
            quint8 counts[16];
            int total = 0;
            for (int i = 0; i < 16; ++i) {
                counts[i] = d[at + 1 + i];
                total += counts[i];
            }
            at += 17;
            if (kind > 1 || slot > 3 || total > 256 || at + total > segment.size()) {
                m_plain = false;
                return;
            }
            HuffmanTable &table = m_tables[kind][slot];
            table.bad = !table.define(counts, segment.mid(at, total));
            if (table.bad)
                table.defined = false;
            at += total;
        }
        m_plain = m_plain && at == segment.size();
    }

    static int blocksFor(qint64 pixels, int sampling, int maxSampling)
    {
        return int(((pixels * sampling + maxSampling - 1) / maxSampling + 7) / 8);
    }

    // Whether the scan's data hold every block its header and the frame call for.
    bool scanWhole(const QByteArray &segment, ScanBits &bits)
    {
        const auto *d = reinterpret_cast<const uchar *>(segment.constData());
        m_plain = m_plain && !segment.isEmpty();
        if (!m_checkable || segment.isEmpty())
            return true;
        const int count = d[0];
        if (count < 1 || count > 4 || segment.size() != 1 + 2 * count + 3) {
            m_plain = false;
            return true;
        }
        const int ss = d[1 + 2 * count];
        const int se = d[2 + 2 * count];
        const int ah = d[3 + 2 * count] >> 4;
        const int al = d[3 + 2 * count] & 0x0F;
        if (!m_progressive || (al == 0 && ss <= se && se < 64)) {
            const quint64 band = m_progressive ? (~quint64(0) >> (63 - se)) & (~quint64(0) << ss) : ~quint64(0);
            for (int i = 0; i < count; ++i) {
                for (Component &c : m_components) {
                    if (c.id == d[1 + 2 * i])
                        c.sent |= band;
                }
            }
        }
        // Refining AC scans need the coefficients of the scans before them: not walked.
        if (m_progressive && ss > 0 && ah > 0)
            return true;
        QVector<ScanComponent> parts;
        for (int i = 0; i < count; ++i) {
            const int id = d[1 + 2 * i];
            const auto c = std::find_if(m_components.cbegin(), m_components.cend(),
                                        [id](const Component &x) { return x.id == id; });
            bool twice = false;
            for (int j = 0; j < i; ++j)
                twice = twice || d[1 + 2 * j] == id;
            if (c == m_components.cend() || twice) {
                m_plain = false;
                return true; // the decoder refuses it on its own
            }
            ScanComponent part;
            if (count > 1) {
                part.blocksAcross = c->h;
                part.blocksDown = c->v;
            }
            part.dc = &m_tables[0][d[2 + 2 * i] >> 4 & 3];
            part.ac = &m_tables[1][d[2 + 2 * i] & 3];
            const bool needsDc = !m_progressive || (ss == 0 && ah == 0);
            const bool needsAc = !m_progressive || ss > 0;
            // The decoder refuses a scan whose table is bad, and only such a scan.
            if ((needsDc && part.dc->bad) || (needsAc && part.ac->bad)) {
                m_badTable = true;
                return false;
            }
            if ((needsDc && !part.dc->defined) || (needsAc && !part.ac->defined)) {
                // Left to the decoder, which refuses it; a judgement alone must refuse it here,
                // as it must a component without its quantisation table.
                m_badTable = !m_blocks;
                return m_blocks;
            }
            if (!m_blocks && (c->quantTable > 3 || !m_quantDefined[c->quantTable])) {
                m_badTable = true;
                return false;
            }
            parts << part;
            if (count == 1) {
                m_unitsAcross = blocksFor(m_width, c->h, m_maxH);
                m_unitsDown = blocksFor(m_height, c->v, m_maxV);
            }
        }
        if (!m_blocks)
            return true;
        if (count > 1) {
            m_unitsAcross = int((m_width + 8 * m_maxH - 1) / (8 * m_maxH));
            m_unitsDown = int((m_height + 8 * m_maxV - 1) / (8 * m_maxV));
        }
        const qint64 units = qint64(m_unitsAcross) * m_unitsDown;
        const qint64 interval = m_restartInterval > 0 ? m_restartInterval : units;
        qint64 done = 0;
        while (done < units) {
            const qint64 here = qMin(interval, units - done);
            if (!intervalWhole(parts, here, ss, se, ah, bits))
                return false;
            done += here;
            if (done < units && !restartMarker(bits.finish()))
                return false;
        }
        return true;
    }

    bool intervalWhole(const QVector<ScanComponent> &parts, qint64 units, int ss, int se, int ah, ScanBits &bits)
    {
        if (m_progressive && ss > 0) {
            // A first AC scan: one component, runs of empty blocks counted by EOBRUN.
            qint64 eobRun = 0;
            for (qint64 unit = 0; unit < units;) {
                if (eobRun > 0) {
                    const qint64 step = qMin(eobRun, units - unit);
                    eobRun -= step;
                    unit += step;
                    continue;
                }
                if (!acWhole(*parts.first().ac, ss, se, &eobRun, bits))
                    return false;
                ++unit;
            }
            return true;
        }
        for (qint64 unit = 0; unit < units; ++unit) {
            for (const ScanComponent &part : parts) {
                for (int block = 0; block < part.blocksAcross * part.blocksDown; ++block) {
                    if (!blockWhole(part, ah, bits))
                        return false;
                }
            }
        }
        return true;
    }

    // One block of a sequential scan, or its DC part in a progressive one.
    bool blockWhole(const ScanComponent &part, int ah, ScanBits &bits)
    {
        if (m_progressive && ah > 0)
            return bits.take(1) >= 0;
        const int size = bits.decode(*part.dc);
        if (size < 0 || size > 16 || (size > 0 && bits.take(size) < 0))
            return false;
        if (m_progressive)
            return true;
        return acWhole(*part.ac, 1, 63, nullptr, bits);
    }

    // The AC coefficients first..last of one block; false where the data end first. In a first
    // progressive AC scan an end-of-band code may stand for a run of blocks: *eobRun is set to
    // the further blocks it covers.
    static bool acWhole(const HuffmanTable &table, int first, int last, qint64 *eobRun, ScanBits &bits)
    {
        for (int k = first; k <= last; ++k) {
            const int rs = bits.decode(table);
            if (rs < 0)
                return false;
            const int run = rs >> 4;
            const int size = rs & 0x0F;
            if (size) {
                k += run;
                if (bits.take(size) < 0)
                    return false;
            } else if (run == 15) {
                k += 15;
            } else {
                if (eobRun && run > 0) {
                    const int extra = bits.take(run);
                    if (extra < 0)
                        return false;
                    *eobRun = (qint64(1) << run) + extra - 1;
                }
                break;
            }
        }
        return true;
    }

    ByteStream m_in;
    bool m_blocks = true;
    bool m_quantDefined[4] = {};
    HuffmanTable m_tables[2][4];
    QVector<Component> m_components;
    bool m_checkable = false;
    bool m_plain = true;
    int m_frames = 0;
    int m_scans = 0;
    bool m_progressive = false;
    qint64 m_width = 0;
    qint64 m_height = 0;
    int m_maxH = 1;
    int m_maxV = 1;
    int m_unitsAcross = 0;
    int m_unitsDown = 0;
    int m_restartInterval = 0;
    bool m_badTable = false;
};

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

// The formats a photo may come in, by the content's own signature: a picture of another kind
// (a drawing that fetches files it names, say) is refused whatever its file name says.
bool photoFormat(const QByteArray &format)
{
    static const QByteArray formats[] = {"jpeg", "png", "bmp", "gif", "tiff"};
    return std::find(std::begin(formats), std::end(formats), format) != std::end(formats);
}

// Hands out the bytes of another device until a deadline: a decoder reads its data piece by
// piece while it works, so a picture that costs too long fails at its next read.
class DeadlineDevice : public QIODevice
{
public:
    DeadlineDevice(QIODevice &inner, const HNXDeadline &deadline) : m_inner(inner), m_deadline(deadline)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return m_inner.isSequential(); }
    qint64 size() const override { return m_inner.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_inner.seek(pos); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        return m_deadline.hasExpired() ? -1 : m_inner.read(data, maxSize);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_inner;
    HNXDeadline m_deadline;
};

HNXPictureReader::Result decodeWithin(QIODevice &device, QIODevice &checked, const HNXPictureReader::Options &options);

bool turnsByQuarter(QImageIOHandler::Transformations transformation)
{
    return transformation & QImageIOHandler::TransformationRotate90;
}

HNXPictureReader::Result decode(QIODevice &device, QIODevice &checked, const HNXPictureReader::Options &options)
{
    if (options.deadline.isForever())
        return decodeWithin(device, checked, options);
    DeadlineDevice limited(device, options.deadline);
    DeadlineDevice limitedChecked(checked, options.deadline);
    HNXPictureReader::Result result = decodeWithin(limited, limitedChecked, options);
    if (options.deadline.hasExpired()) {
        result.image = QImage();
        result.status = HNXPictureReader::TimedOut;
    }
    return result;
}

// A JPEG judged by one walk over its bytes, as the decoder would take it; false where the walk
// alone cannot tell (the device is then back at its start).
bool judgedByWalk(QIODevice &checked, HNXPictureReader::Result &result)
{
    if (checked.peek(3) != QByteArray("\xFF\xD8\xFF", 3))
        return false;
    JpegWalker walker(checked, false);
    const JpegWalk walk = walker.walk();
    if (!walker.judged()) {
        checked.seek(0);
        return false;
    }
    result.size = walker.frameSize();
    if (!withinLimit(result.size))
        result.status = HNXPictureReader::TooLarge;
    else if (walk == JpegWalk::TooManyScans)
        result.status = HNXPictureReader::TooManyScans;
    else if (walk == JpegWalk::BadHuffmanTable)
        result.status = HNXPictureReader::Unreadable;
    else
        result.status = walk == JpegWalk::Whole ? HNXPictureReader::Ok : HNXPictureReader::Incomplete;
    return true;
}

HNXPictureReader::Result decodeWithin(QIODevice &device, QIODevice &checked, const HNXPictureReader::Options &options)
{
    HNXPictureReader::Result result;
    if (options.judgeOnly && judgedByWalk(checked, result))
        return result;
    ++g_passes;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(options.autoTransform);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return result;
    if (!photoFormat(format)) {
        result.status = HNXPictureReader::NotAPhoto;
        return result;
    }
    // The decoder scales the stored pixels and turns them afterwards: the size it is asked for
    // is the stored one's, the size handed out the turned one's.
    const bool quarterTurn = options.autoTransform && turnsByQuarter(reader.transformation());
    const QSize stored = reader.size();
    result.size = quarterTurn ? stored.transposed() : stored;
    if (!result.size.isValid() || !reader.canRead())
        return result;
    if (!withinLimit(result.size)) {
        result.status = HNXPictureReader::TooLarge;
        return result;
    }
    bool complete = true;
    if (format == "jpeg") {
        JpegWalker walker(checked, !options.judgeOnly && options.countBlocks);
        const JpegWalk walk = walker.walk();
        if (walk == JpegWalk::TooManyScans) {
            result.status = HNXPictureReader::TooManyScans;
            return result;
        }
        if (walk == JpegWalk::BadHuffmanTable)
            return result;
        complete = walk == JpegWalk::Whole;
        if (options.judgeOnly && (walker.checkable() || !complete)) {
            result.status = complete ? HNXPictureReader::Ok : HNXPictureReader::Incomplete;
            return result;
        }
    } else if (format == "bmp") {
        complete = bmpComplete(checked);
    }
    // A JPEG of a kind the walk does not know is judged by decoding it small, as its decoder
    // scales while it decodes; other formats are decoded whole (scaling them costs more).
    const QSize fit = options.judgeOnly && format == "jpeg" && !options.fitInto.isValid() ? QSize(64, 64)
                                                                                          : options.fitInto;
    if (fit.isValid() && (result.size.width() > fit.width() || result.size.height() > fit.height())) {
        reader.setScaledSize(stored.scaled(quarterTurn ? fit.transposed() : fit, Qt::KeepAspectRatio));
        // Below Qt's "high quality" mark the JPEG decoder scales in the DCT (by 1/2, 1/4, 1/8)
        // instead of decoding every pixel first; callers scale the rest smoothly.
        reader.setQuality(49);
    }
    ++g_decodes;
    result.image = reader.read();
    if (!result.image.isNull())
        result.status = complete ? HNXPictureReader::Ok : HNXPictureReader::Incomplete;
    return result;
}
} // namespace

HNXPictureReader::Result HNXPictureReader::readFile(const QString &path, const Options &options)
{
    // The decoder and the completeness check each read the file through their own handle; a pipe
    // or a device is no picture file and would hold the program.
    QFile file(path);
    QFile checked(path);
    if (!HNXRegularFile::openForReading(file) || !HNXRegularFile::openForReading(checked))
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

QImage HNXPictureReader::readStored(const QByteArray &bytes)
{
    Options options;
    options.countBlocks = false;
    return readData(bytes, options).image;
}

HNXPictureReader::JpegWalk HNXPictureReader::walkJpeg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return JpegWalk::EndsEarly;
    return JpegWalker(buffer).walk();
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
    if (!photoFormat(reader.format()))
        return QSize();
    const QSize size = reader.size();
    if (!withinLimit(size) || !reader.canRead())
        return QSize();
    return turnsByQuarter(reader.transformation()) ? size.transposed() : size;
}

QImageIOHandler::Transformations HNXPictureReader::orientation(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImageIOHandler::TransformationNone;
    QImageReader reader(&buffer);
    return photoFormat(reader.format()) ? reader.transformation() : QImageIOHandler::TransformationNone;
}

QImage HNXPictureReader::turned(const QImage &image, QImageIOHandler::Transformations transformation)
{
    // As the decoder turns a picture by its EXIF orientation: mirrored first, then a quarter turn.
    if (transformation == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    QImage result = image.mirrored(transformation & QImageIOHandler::TransformationMirror,
                                   transformation & QImageIOHandler::TransformationFlip);
    if (turnsByQuarter(transformation))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

QImage HNXPictureReader::readStoredThumbnail(const QByteArray &thumbnail, const QByteArray &picture)
{
    Options options;
    options.countBlocks = false;
    options.autoTransform = false;
    const Result read = readData(thumbnail, options);
    if (read.image.isNull())
        return read.image;
    const QImageIOHandler::Transformations own = orientation(thumbnail);
    if (own != QImageIOHandler::TransformationNone)
        return turned(read.image, own);
    // A thumbnail without an orientation of its own that has the shape of its picture's stored
    // pixels was made from them (the mobile app does that): it is turned as the picture is. One
    // that has the shape of the turned picture was made upright.
    QBuffer buffer;
    buffer.setData(picture);
    if (!buffer.open(QIODevice::ReadOnly))
        return read.image;
    QImageReader pictureReader(&buffer);
    // One look at the picture's header gives its orientation and its stored size.
    const QImageIOHandler::Transformations pictures =
        photoFormat(pictureReader.format()) ? pictureReader.transformation() : QImageIOHandler::TransformationNone;
    if (pictures == QImageIOHandler::TransformationNone)
        return read.image;
    const QSize stored = pictureReader.size();
    const auto landscape = [](const QSize &size) { return size.width() > size.height(); };
    const auto portrait = [](const QSize &size) { return size.width() < size.height(); };
    const bool madeUpright =
        turnsByQuarter(pictures) &&
        (landscape(stored) ? portrait(read.image.size()) : portrait(stored) && landscape(read.image.size()));
    return madeUpright ? read.image : turned(read.image, pictures);
}

int HNXPictureReader::decodes()
{
    return g_decodes;
}

int HNXPictureReader::blockWalks()
{
    return g_blockWalks;
}

int HNXPictureReader::passes()
{
    return g_passes;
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
    case NotAPhoto:
        return tr("Die Datei \"%1\" ist kein Foto: übernommen werden Bilder im Format JPEG, PNG, BMP, GIF und "
                  "TIFF.")
            .arg(fileName);
    case TooManyScans:
        return tr("Das Bild \"%1\" ist in mehr als %2 Durchgängen gespeichert; so aufwendig gespeicherte Bilder "
                  "werden nicht übernommen.")
            .arg(fileName)
            .arg(MaxJpegScans);
    case TimedOut:
        return tr("Das Prüfen des Bildes \"%1\" dauert zu lange; es wird nicht übernommen.").arg(fileName);
    case Unreadable:
        break;
    }
    return tr("Die Datei \"%1\" kann nicht als Bild gelesen werden.").arg(fileName);
}
