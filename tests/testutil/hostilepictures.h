#pragma once

#include <QByteArray>
#include <QString>

// Picture files that lie or end early, made small at test time: a header may claim any size
// while the file stays a few hundred bytes.
namespace hostilepictures
{
// A real PNG whose header (with a valid checksum) claims width x height pixels.
QByteArray pngClaiming(int width, int height);
// A real JPEG whose frame header claims width x height pixels.
QByteArray jpegClaiming(int width, int height);
// A JPEG of noise (so that every block carries data), baseline or progressive.
QByteArray noisyJpeg(int width, int height, bool progressive);
// A PNG of noise.
QByteArray noisyPng(int width, int height);
// A Windows bitmap of noise.
QByteArray noisyBmp(int width, int height);
// A progressive JPEG of one colour whose last scan follows again and again (a few bytes each
// time): every repeat makes the decoder pass over the whole picture once more.
QByteArray jpegRepeatingLastScan(int width, int height, int repeats);
// The first part of the bytes, as an interrupted copy leaves them.
QByteArray cutShort(const QByteArray &bytes, double fraction);
// The JPEG with its first Huffman table claiming more codes of the shortest lengths than those
// lengths can hold (the table's symbol count stays right).
QByteArray overfullHuffmanTable(const QByteArray &jpeg);
// The JPEG with one more Huffman table, overfull as above, in a slot none of its scans uses.
QByteArray unusedOverfullHuffmanTable(const QByteArray &jpeg);
bool write(const QString &path, const QByteArray &bytes);
} // namespace hostilepictures
