#pragma once

#include <QByteArray>

// Recognises an mp3 file by its first bytes: an optional ID3v2 tag followed by two MPEG audio
// frame headers in a row, so that a picture or a text renamed to ".mp3" is not taken for one.
class HNXMp3Sniffer
{
public:
    static bool looksLikeMp3(const QByteArray &data);
    // Length in bytes of the frame whose header starts at data[pos]; 0 when there is none.
    static int frameLength(const QByteArray &data, int pos);
};
