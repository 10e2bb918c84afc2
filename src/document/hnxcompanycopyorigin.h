#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// Which list row each frozen copy of a person or firm was made from, so that the hours of a
// locked report can be counted with the firm that worked them, whatever happens to the firm
// later. The link lives in a table of its own, made when the first copy is recorded: table
// company is copied column by column into exchange files and successor diaries made from the
// same schema as older versions', where a column more would not fit, and older versions read
// it whole; a table they do not know is left alone by all of them.
namespace HNXCompanyCopyOrigin
{
// The table, with the columns copy_id (the copy's id, its key) and source_id.
QString table();
// Records that the row copyId was copied from the row sourceId, making the table when the diary
// has none yet; false on a database error.
bool record(const QSqlDatabase &db, int copyId, int sourceId);
// Whether the diary holds the table (diaries whose copies were all made before it do not); a
// database error reads as no table.
bool exists(const QSqlDatabase &db);

// The columns of a list row that a copy takes over from it and is compared by, in this order.
const QStringList &fields();
// What makes a row of list `list` (1 persons, 2 firms) with these field values equal to another:
// a missing value counts as an empty one.
QString likeness(int list, const QStringList &values);
// Copies made before the record (the diaries of earlier versions): each that equals exactly one
// live row of its list in every field gets that row recorded as its origin now, while the row is
// still as it was when the copy was made; the others stay without. Returns the number recorded,
// -1 on a database error (with its text in error).
int recordEqualCopies(const QSqlDatabase &db, QString *error = nullptr);

// Called on each new connection to a diary (the open, after a save): when it holds copies
// without a record, their origins are looked for when first needed instead of now, so that an
// open costs the same before and after the diary was saved. Until then the connection looks for
// them before the first change to a row of the address lists (its own triggers, whatever code
// makes the change), and lookedFor() does at its first call. False on a database error.
bool lookForLater(const QSqlDatabase &db, QString *error = nullptr);
// What groups, filters or names by firm asks first, in place of exists(): the origins left for
// later are looked for now (once a connection), then whether the diary holds the table. A
// failed look leaves them for the next call.
bool lookedFor(const QSqlDatabase &db);
} // namespace HNXCompanyCopyOrigin
