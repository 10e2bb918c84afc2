#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class HNXDocument;
class QWidget;

namespace dictationtest
{

// mp3 files made once per test process: speech by espeak-ng and lame, silence by sox.
class Recordings
{
public:
    static QString speech();       // a few seconds of spoken German, 32 kbit/s mono
    static QString longSilence();  // 1 h 1 min of silence, 8 kbit/s mono
    static QString shortSilence(); // half a second
    static QByteArray bytes(const QString &path);
    static QString dir();
};

// A new diary with reports made by SQL and no report editor.
class Diary
{
public:
    Diary();
    ~Diary();
    // Adds a report (ids as given); userId null: NULL in the column.
    bool addReport(int id, const QString &number, const QString &userId = QString());
    // Stores a dictation row and points the report to it; returns the new id.
    int addDictation(int entryId, const QByteArray &bytes, int status, const QString &date = "2024-05-06",
                     const QString &time = "07:45:00")
    {
        return addDictationTo(entryId, bytes, status, date, time);
    }
    // The same on whatever diary is open.
    static int addDictationTo(int entryId, const QByteArray &bytes, int status, const QString &date = "2024-05-06",
                              const QString &time = "07:45:00");
    // Reads the report model again after SQL changes.
    void reload();
    int rowOf(int entryId) const;
    // sqlite3 on a snapshot of the working copy.
    QString query(const QString &sql) const;
    // The stored recording written out by sqlite3's writefile(), compared with cmp.
    bool storedEquals(int audioId, const QString &file) const;

    std::unique_ptr<HNXDocument> document;
};

// Runs action on the next modal dialog once it shows (polling), so that exec() returns.
void onNextModal(std::function<void(QWidget *)> action);

} // namespace dictationtest
