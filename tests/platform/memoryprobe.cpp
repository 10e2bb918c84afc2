// Decodes the same photo twice, as a list of photos does, and prints how much memory the second
// decode took from the system. Run by tst_platform in a process of its own, so that nothing done
// before in a test program decides where the photo's pixels come from.
//
//   memory_probe kept PHOTO      the allocator set up as the program sets it up at start
//   memory_probe default PHOTO   the C library's own setting
#include "hnxmemory.h"
#include "hnxpicturereader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
#ifdef __GLIBC__
// What the allocator holds from the system: its heaps and the blocks mapped one by one.
qint64 fromSystem()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.arena) + qint64(info.hblkhd);
}

qint64 decodedBytes(const QByteArray &jpeg)
{
    const HNXPictureReader::Result read = HNXPictureReader::readData(jpeg);
    return read.status == HNXPictureReader::Ok ? read.image.sizeInBytes() : -1;
}
#endif
} // namespace

int main(int argc, char *argv[])
{
    const bool kept = argc > 1 && std::strcmp(argv[1], "kept") == 0;
    if (argc != 3 || (!kept && std::strcmp(argv[1], "default") != 0)) {
        std::fprintf(stderr, "usage: memory_probe kept|default PHOTO\n");
        return 2;
    }
#ifdef __GLIBC__
    if (kept && !HNXMemory::keepFreedPictureMemory()) {
        std::fprintf(stderr, "the C library refused the setting\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    // Made by the caller: a picture made here would already have passed through the allocator.
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray jpeg = file.readAll();
    const qint64 first = decodedBytes(jpeg);
    const qint64 before = fromSystem();
    qint64 taken = 0;
    {
        const HNXPictureReader::Result again = HNXPictureReader::readData(jpeg);
        if (again.status != HNXPictureReader::Ok || again.image.sizeInBytes() != first)
            return 1;
        taken = fromSystem() - before;
    }
    std::printf("picture %lld bytes, second decode took %lld bytes from the system\n", static_cast<long long>(first),
                static_cast<long long>(taken));
    return 0;
#else
    std::fprintf(stderr, "the C library's allocator is not tuned here\n");
    return 3;
#endif
}
