#include "hnxmp3sniffer.h"

namespace
{
// How far behind the tag the first frame is looked for (encoders may pad with zeros).
constexpr int SearchWindow = 64 * 1024;

quint8 byteAt(const QByteArray &data, int pos)
{
    return static_cast<quint8>(data.at(pos));
}

int id3v2Length(const QByteArray &data)
{
    if (data.size() < 10 || !data.startsWith("ID3"))
        return 0;
    int size = 0;
    for (int i = 6; i < 10; ++i) {
        if (byteAt(data, i) & 0x80)
            return 0; // not a sync-safe size: no tag after all
        size = (size << 7) | byteAt(data, i);
    }
    const bool footer = byteAt(data, 5) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}
} // namespace

int HNXMp3Sniffer::frameLength(const QByteArray &data, int pos)
{
    if (pos < 0 || pos + 4 > data.size())
        return 0;
    const quint8 b1 = byteAt(data, pos + 1), b2 = byteAt(data, pos + 2);
    if (byteAt(data, pos) != 0xFF || (b1 & 0xE0) != 0xE0)
        return 0;
    const int version = (b1 >> 3) & 3; // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (b1 >> 1) & 3;   // 1: layer III, 2: layer II, 3: layer I
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static const int bitratesV1[3][15] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // layer II
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}}; // layer I
    static const int bitratesV2[3][15] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                          {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}};
    static const int rates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? bitratesV1 : bitratesV2)[layer - 1][bitrateIndex] * 1000;
    const int rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int padding = (b2 >> 1) & 1;
    if (layer == 3)
        return (12 * bitrate / rate + padding) * 4;
    const int factor = (layer == 1 && !mpeg1) ? 72 : 144;
    return factor * bitrate / rate + padding;
}

bool HNXMp3Sniffer::looksLikeMp3(const QByteArray &data)
{
    const int start = id3v2Length(data);
    const int end = qMin(data.size(), start + SearchWindow);
    for (int pos = start; pos < end; ++pos) {
        const int length = frameLength(data, pos);
        if (length <= 0)
            continue;
        // A file holding a single frame ends right behind it; otherwise the next frame follows.
        if (pos + length == data.size() || frameLength(data, pos + length) > 0)
            return true;
    }
    return false;
}
