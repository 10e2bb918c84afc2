/*
 * Builds SQLite rollback journals in memory from big-endian fields. Both builders start with one
 * 512-byte header sector; namingSuperJournal() then adds at most a super-journal record, while
 * restoring() adds page records. writeBeside() joins the steps: pageLayout() measures the
 * database, and a journal matching it goes to disk.
 */
#include "craftedjournal.h"

#include <QFile>
#include <QtEndian>

namespace
{
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}
} // namespace

namespace craftedjournal
{
QByteArray namingSuperJournal(const QString &superJournal, quint32 pageSize, quint32 pageCount)
{
    const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    // Header: magic, record count 0, checksum seed, original page count, sector size, page size.
    QByteArray journal =
        magic + bigEndian(0) + bigEndian(0x2a2a2a2a) + bigEndian(pageCount) + bigEndian(512) + bigEndian(pageSize);
    // The fields take 28 bytes (8 of magic, five times 4), so 484 zeros fill the sector.
    journal.append(512 - journal.size(), '\0');
    if (superJournal.isEmpty())
        return journal;
    // The super-journal record: the lock page's number, the name, its length, the sum of its
    // bytes, the magic.
    const QByteArray name = QFile::encodeName(superJournal);
    // Bytes are summed as signed, so 0xC3 in an encoded name counts as -61, modulo 2^32.
    quint32 sum = 0;
    for (const char c : name)
        sum += quint32(static_cast<signed char>(c));
    // With 4096-byte pages the first number is 262144 + 1 = 262145.
    journal += bigEndian(0x40000000 / pageSize + 1) + name + bigEndian(quint32(name.size())) + bigEndian(sum) + magic;
    return journal;
}

QByteArray restoring(const QByteArray &original, quint32 pageSize)
{
    const quint32 nonce = 0x2a2a2a2a;
    // A trailing partial page is dropped, so every mid() below yields a full page.
    const quint32 pages = quint32(original.size()) / pageSize;
    QByteArray journal = QByteArray::fromHex("d9d505f920a163d7") + bigEndian(pages) + bigEndian(nonce) +
                         bigEndian(pages) + bigEndian(512) + bigEndian(pageSize);
    journal.append(512 - journal.size(), '\0');
    for (quint32 page = 1; page <= pages; ++page) {
        const QByteArray data = original.mid(int((page - 1) * pageSize), int(pageSize));
        // SQLite's page checksum: the seed plus every 200th byte counted from the end.
        quint32 sum = nonce;
        // For 1024-byte pages this adds the bytes at 824, 624, 424, 224 and 24; offset 0 is never
        // reached.
        for (int i = int(pageSize) - 200; i > 0; i -= 200)
            sum += quint8(data.at(i));
        journal += bigEndian(page) + data + bigEndian(sum);
    }
    return journal;
}

bool pageLayout(const QString &database, quint32 *pageSize, quint32 *pageCount)
{
    QFile file(database);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    *pageSize = qFromBigEndian<quint16>(header.constData() + 16);
    // The two-byte field cannot hold 65536, so the format writes 1 for it.
    if (*pageSize == 1)
        *pageSize = 65536;
    *pageCount = quint32(file.size() / *pageSize);
    return *pageSize >= 512;
}

bool writeBeside(const QString &database, const QString &superJournal, const QString &suffix)
{
    quint32 pageSize = 0;
    quint32 pageCount = 0;
    if (!pageLayout(database, &pageSize, &pageCount))
        return false;
    QFile file(database + suffix);
    // flush() makes a failed write of buffered bytes count too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(namingSuperJournal(superJournal, pageSize, pageCount)) > 0 && file.flush();
}
} // namespace craftedjournal
