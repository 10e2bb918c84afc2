#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

class HNXDocument;

// The dictation rows of the open diary (table audio) together with the report column that
// points to them (entry.progress_audio_id). A row and its reference change in one transaction,
// so that neither a dictation without report nor a report pointing nowhere is left behind.
class HNXDictationStore
{
public:
    // Largest recording taken in: a dictation is held in memory whole while it is stored or played.
    static constexpr qint64 MaxRecordingBytes = 200LL * 1024 * 1024;

    struct Recording {
        bool found = false; // a row with that id exists
        QByteArray bytes;
        QDate date;
        QTime time;
        int status = 0;
        QString error; // the database's text when reading failed
    };
    static Recording read(int audioId);
    // The row's date, time and status; bytes stays empty.
    static Recording details(int audioId);
    // Writes the recording's bytes into a new file at path (never over a file already there) a
    // piece at a time, so that a long dictation is neither held in memory whole nor copied on its
    // way from the diary to the disk. Returns the number of bytes written; 0 for an empty
    // recording, and no file is made; -1 when it failed, and no file is left. databaseError holds
    // the database's text when the database failed and stays empty when the file could not be
    // written.
    static qint64 writeToNewFile(int audioId, const QString &path, QString *databaseError);
    // What the player needs to open: the recording written into a new file at path as
    // writeToNewFile does (its result in written, a database failure's text in copyError), then
    // the row's date, time and status as details() returns them. When these cannot be read, no
    // file is left.
    static Recording copyOut(int audioId, const QString &path, qint64 *written, QString *copyError);
    // Whether the row exists; false also when the query failed.
    static bool exists(int audioId);
    // recording_status of the row; found false when there is none, error set when the query failed.
    static int status(int audioId, bool *found, QString *error);

    // Reads an mp3 file for storing. Empty on success, else the message for the user.
    static QString readMp3File(const QString &path, QByteArray *bytes);

    // Stores the bytes as a new dictation with status Pending, dated now, and points the report
    // to it. Returns the new id, or -1 with the database's text in error.
    static int add(HNXDocument *document, int entryId, const QByteArray &bytes, QString *error);
    // Deletes the dictation and clears the report's reference to it. entryId 0: no report row
    // to change (only the dictation goes).
    static bool remove(HNXDocument *document, int entryId, int audioId, QString *error);
    static bool setStatus(int audioId, int status, QString *error);
};
