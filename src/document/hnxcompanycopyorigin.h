#pragma once

#include <QString>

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
} // namespace HNXCompanyCopyOrigin
