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
