#pragma once

#include <QByteArray>
#include <QString>

// Rollback journals as a hostile file would leave them beside a database, written byte by byte.
namespace craftedjournal
{
// A hot journal for a database of pageCount pages of pageSize bytes: a valid header, no pages to
// play, and at its end the record of a transaction over several databases naming superJournal.
// SQLite, playing it back, deletes the file of that name. An empty name: the header alone.
QByteArray namingSuperJournal(const QString &superJournal, quint32 pageSize, quint32 pageCount);
// A hot journal that, played back, makes a database of the same page size into a byte copy of
// original (its pages as the records, checksums as SQLite writes them).
QByteArray restoring(const QByteArray &original, quint32 pageSize);
// The page size and page count from a database file's header; false when it has none.
bool pageLayout(const QString &database, quint32 *pageSize, quint32 *pageCount);
// Writes namingSuperJournal for database beside it as database + suffix ("-journal").
bool writeBeside(const QString &database, const QString &superJournal,
                 const QString &suffix = QStringLiteral("-journal"));
} // namespace craftedjournal
