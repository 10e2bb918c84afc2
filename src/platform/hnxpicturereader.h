#pragma once

#include "hnxdeadline.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

// Decodes a picture that came from outside the program (a file the user picked, a picture the
// mobile app brought in an exchange file) within bounds: only the photo formats are read (JPEG,
// PNG, BMP, GIF, TIFF, known by their content), the size in the header and a JPEG's number of
// scans are checked before a single pixel is decoded, and a JPEG whose data end early or hold
// fewer blocks than its header claims is told apart from a whole one (the decoder would hand out
// its grey remainder without a word).
class HNXPictureReader
{
    Q_DECLARE_TR_FUNCTIONS(HNXPictureReader)

public:
    // Far above the 24-megapixel photos of today's cameras; beyond it a picture decodes to more
    // than 400 MB and keeps the program busy for many seconds.
    static constexpr qint64 MaxPixels = 100000000;

    // Cameras write one scan, progressive JPEGs about ten; every scan makes the decoder pass over
    // the whole picture once more.
    static constexpr int MaxJpegScans = 100;

    enum Status {
        Ok,
        Unreadable,
        TooLarge,
        Incomplete,
        NotAPhoto,    // a picture format other than the photo formats
        TooManyScans, // a JPEG of more scans than MaxJpegScans
        TimedOut      // the check did not end by its deadline
    };

    struct Result {
        QImage image; // null unless the pixels were decoded (Ok, and Incomplete for what was there)
        Status status = Unreadable;
        QSize size; // as the header states it; invalid when not even that could be read
    };

    struct Options {
        // When valid and the picture is larger, it is decoded straight at the size that fits
        // (a JPEG then scales while it decodes instead of decoding every pixel first).
        QSize fitInto;
        // Turned upright as the picture's EXIF orientation says (a photo of the mobile app is
        // stored as the phone took it); the sizes handed out are then the turned picture's.
        bool autoTransform = true;
        // The decoder stops reading at this time (the picture then counts as TimedOut).
        HNXDeadline deadline;
        // Only whether the picture can be taken is wanted, not its pixels. A JPEG is then judged
        // by its header and the structure of its segments and scans (their tables, their number,
        // every part of every coefficient sent, the data ending where the file says), without
        // decoding its coded blocks or its pixels: one read of its bytes. Every later use
        // decodes it within the bounds above. Other formats are decoded as always, and the rare
        // JPEG kinds the walk does not know decoded small.
        bool judgeOnly = false;
        // Whether a JPEG's coded blocks are counted, to tell one that holds fewer than its header
        // claims (the decoder fills the rest with grey) from a whole one.
        bool countBlocks = true;
    };

    static Result readFile(const QString &path, const Options &options);
    static Result readFile(const QString &path) { return readFile(path, Options()); }
    static Result readData(const QByteArray &bytes, const Options &options);
    static Result readData(const QByteArray &bytes) { return readData(bytes, Options()); }
    // A picture of the diary decoded to be shown or printed, within the bounds above. Its blocks
    // are not counted: that was done when it came in, and a picture short of some shows what it
    // holds either way.
    static QImage readStored(const QByteArray &bytes);

    // A stored thumbnail decoded to be shown, upright as its picture: by its own EXIF orientation,
    // or, where it has none, by its picture's when it was made from the picture's stored pixels.
    static QImage readStoredThumbnail(const QByteArray &thumbnail, const QByteArray &picture);
    // How a picture's EXIF orientation turns it upright; none where it has no such data.
    static QImageIOHandler::Transformations orientation(const QByteArray &bytes);
    // The image turned as the decoder turns a picture of that orientation.
    static QImage turned(const QImage &image, QImageIOHandler::Transformations transformation);

    // The header names a size within the limit, of a photo format; nothing is decoded.
    static bool headerWithinLimit(const QByteArray &bytes);
    // That size, of the picture turned upright; invalid where headerWithinLimit is false.
    static QSize headerSize(const QByteArray &bytes);

    // What the walk over a JPEG's segments and scans finds before the decoder sees the file
    // (see readData()); a scan that needs a Huffman table holding more codes than its code
    // lengths allow is not walked, and the picture is not decoded.
    enum class JpegWalk { Whole, EndsEarly, TooManyScans, BadHuffmanTable };
    static JpegWalk walkJpeg(const QByteArray &bytes);

    // Passes over the coded data of pictures in this run: pixel decodes, and walks through
    // every coded block of a JPEG.
    static int decodes();
    static int blockWalks();
    // Passes over pictures' bytes in this run: walks of a JPEG, and decoders reading a header
    // and perhaps the pixels after it.
    static int passes();

    // Why a picture was not taken, naming the file; empty for Ok.
    static QString refusal(const Result &result, const QString &fileName);
};
