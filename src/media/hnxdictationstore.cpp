#include "hnxdictationstore.h"

#include "hnxdocument.h"
#include "hnxmp3sniffer.h"
#include "hnxrecordingstatus.h"
#include "hnxsqlnames.h"
#include "transactionguard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace
{
struct RecordingText {
    Q_DECLARE_TR_FUNCTIONS(HNXAudioRecordDialog)
};

// A megabyte at a time: large enough for few calls, small enough to stay in the caches.
constexpr int CopyPieceBytes = 1024 * 1024;

// The SQLite connection under the diary's database; null when the driver is another.
sqlite3 *connectionHandle()
{
    return hnxSqliteHandle(HNXDocument::database());
}

// Reads the diary's file through a memory map for as long as it lives, then goes back to the
// connection's own setting. The date, time and status of a dictation stand behind the recording
// in its row, so reading them follows the recording's chain of pages to its end: read from the
// file, that is the whole recording a second time right after copying it out; through the map,
// the walk finds the pages the copy has just mapped. Only for that moment, so that the rest of
// the program keeps reading with plain calls, where a failing disk is an error and not a crash.
class MappedReads
{
public:
    MappedReads()
    {
        QSqlQuery query(HNXDocument::database());
        if (!query.exec(QStringLiteral("PRAGMA mmap_size")) || !query.next())
            return;
        previous = query.value(0).toLongLong();
        // SQLite's own ceiling; a diary larger than that is read past it with plain calls.
        query.exec(QStringLiteral("PRAGMA mmap_size = 2147418112"));
    }
    ~MappedReads()
    {
        if (previous >= 0)
            QSqlQuery(HNXDocument::database()).exec(QStringLiteral("PRAGMA mmap_size = %1").arg(previous));
    }
    MappedReads(const MappedReads &) = delete;
    MappedReads &operator=(const MappedReads &) = delete;

private:
    qint64 previous = -1;
};

// Writes the pieces of a recording into its file on a thread of its own, so that the disk write
// of one piece runs while the next is read from the diary. One piece at a time is handed over.
class PieceWriter
{
public:
    explicit PieceWriter(QFile &file) : m_file(file), m_thread(&PieceWriter::run, this) {}
    ~PieceWriter() { finish(); }
    PieceWriter(const PieceWriter &) = delete;
    PieceWriter &operator=(const PieceWriter &) = delete;

    // Waits until the piece handed over before is written, then hands this one over: its bytes
    // must stay as they are until the next call or finish(). False once a write has failed.
    bool write(const char *data, qint64 length)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_written.wait(lock, [this] { return !m_data; });
        if (!m_ok)
            return false;
        m_data = data;
        m_length = length;
        m_handedOver.notify_one();
        return true;
    }
    // Waits until the last piece is written; false when a write failed.
    bool finish()
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_written.wait(lock, [this] { return !m_data; });
            m_finished = true;
        }
        m_handedOver.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_ok;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_handedOver.wait(lock, [this] { return m_data || m_finished; });
            if (!m_data)
                return;
            const char *data = m_data;
            const qint64 length = m_length;
            lock.unlock();
            const bool ok = m_file.write(data, length) == length;
            lock.lock();
            m_ok = m_ok && ok;
            m_data = nullptr;
            m_written.notify_one();
        }
    }

    QFile &m_file;
    std::mutex m_mutex;
    std::condition_variable m_handedOver;
    std::condition_variable m_written;
    const char *m_data = nullptr;
    qint64 m_length = 0;
    bool m_ok = true;
    bool m_finished = false;
    std::thread m_thread; // last: starts once the members above are there
};

bool clearReference(int entryId, int audioId, QString *error)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("UPDATE entry SET progress_audio_id = 0 WHERE id = :entry AND progress_audio_id = "
                                 ":audio"));
    query.bindValue(QStringLiteral(":entry"), entryId);
    query.bindValue(QStringLiteral(":audio"), audioId);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}
} // namespace

namespace
{
// The row of a dictation: its date, time and status, and with withRecording its bytes too.
HNXDictationStore::Recording readRow(int audioId, bool withRecording)
{
    HNXDictationStore::Recording recording;
    QSqlQuery query(HNXDocument::database());
    query.prepare(withRecording ? QStringLiteral("SELECT recording_date, recording_time, recording_status, recording "
                                                 "FROM audio WHERE id = :id;")
                                : QStringLiteral("SELECT recording_date, recording_time, recording_status FROM audio "
                                                 "WHERE id = :id;"));
    query.bindValue(QStringLiteral(":id"), audioId);
    if (!query.exec()) {
        recording.error = query.lastError().text();
        return recording;
    }
    if (query.next()) {
        recording.found = true;
        recording.date = query.value(0).toDate();
        recording.time = query.value(1).toTime();
        recording.status = query.value(2).toInt();
        if (withRecording)
            recording.bytes = query.value(3).toByteArray();
    }
    if (query.lastError().isValid())
        recording.error = query.lastError().text();
    return recording;
}
} // namespace

HNXDictationStore::Recording HNXDictationStore::read(int audioId)
{
    return readRow(audioId, true);
}

HNXDictationStore::Recording HNXDictationStore::details(int audioId)
{
    return readRow(audioId, false);
}

qint64 HNXDictationStore::writeToNewFile(int audioId, const QString &path, QString *databaseError)
{
    sqlite3 *db = connectionHandle();
    sqlite3_blob *opened = nullptr;
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob *)> blob(
        db && sqlite3_blob_open(db, "main", "audio", "recording", audioId, 0, &opened) == SQLITE_OK ? opened : nullptr,
        &sqlite3_blob_close);
    // A value that is neither bytes nor text (an import may bring one) is written as the
    // database hands it out, as is every recording without SQLite underneath.
    Recording whole;
    if (!blob) {
        whole = read(audioId);
        if (!whole.error.isEmpty()) {
            *databaseError = whole.error;
            return -1;
        }
    }
    const qint64 size = blob ? sqlite3_blob_bytes(blob.get()) : whole.bytes.size();
    if (size == 0)
        return 0;
    QFile file(path); // the diary's private temporary folder (the player's copy)
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return -1;
    bool copied = true;
    if (!blob) {
        copied = file.write(whole.bytes) == size;
    } else {
        // Two pieces in turn: one is read while the writer writes the other.
        QByteArray pieces[2];
        for (QByteArray &piece : pieces)
            piece.resize(int(qMin<qint64>(size, CopyPieceBytes)));
        PieceWriter writer(file);
        int turn = 0;
        for (qint64 done = 0; copied && done < size; turn = 1 - turn) {
            char *piece = pieces[turn].data();
            const int length = int(qMin<qint64>(size - done, pieces[turn].size()));
            if (sqlite3_blob_read(blob.get(), piece, length, int(done)) != SQLITE_OK) {
                *databaseError = QString::fromUtf8(sqlite3_errmsg(db));
                copied = false;
            } else {
                copied = writer.write(piece, length);
            }
            done += length;
        }
        copied = writer.finish() && copied;
    }
    if (!copied || !file.flush()) {
        // Closed first: QFile::remove() leaves the file where closing it reports a failed write.
        file.close();
        QFile::remove(path);
        return -1;
    }
    return size;
}

HNXDictationStore::Recording HNXDictationStore::copyOut(int audioId, const QString &path, qint64 *written,
                                                        QString *copyError)
{
    const MappedReads mapped;
    *written = writeToNewFile(audioId, path, copyError);
    const Recording recording = details(audioId);
    if (*written > 0 && (!recording.found || !recording.error.isEmpty()))
        QFile::remove(path); // the player's copy in the private temporary folder
    return recording;
}

bool HNXDictationStore::exists(int audioId)
{
    if (audioId < 1)
        return false;
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT 1 FROM audio WHERE id = :id;"));
    query.bindValue(QStringLiteral(":id"), audioId);
    return query.exec() && query.next();
}

int HNXDictationStore::status(int audioId, bool *found, QString *error)
{
    *found = false;
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = :id;"));
    query.bindValue(QStringLiteral(":id"), audioId);
    if (!query.exec()) {
        *error = query.lastError().text();
        return 0;
    }
    if (!query.next())
        return 0;
    *found = true;
    return query.value(0).toInt();
}

QString HNXDictationStore::readMp3File(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        return RecordingText::tr("Die Datei\n%1\nkann nicht gelesen werden.").arg(name);
    if (file.size() == 0)
        return RecordingText::tr("Die Datei\n%1\nist leer.").arg(name);
    if (file.size() > MaxRecordingBytes)
        return RecordingText::tr("Die Datei\n%1\nist zu groß. Ein Diktat darf höchstens %2 MB groß sein.")
            .arg(name)
            .arg(MaxRecordingBytes / (1024 * 1024));
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes->size() != file.size())
        return RecordingText::tr("Die Datei\n%1\nkann nicht gelesen werden.").arg(name);
    if (!HNXMp3Sniffer::looksLikeMp3(*bytes))
        return RecordingText::tr("Die Datei\n%1\nist keine mp3-Datei.").arg(name);
    return QString();
}

int HNXDictationStore::add(HNXDocument *document, int entryId, const QByteArray &bytes, QString *error)
{
    TransactionGuard transaction(document);
    if (!transaction.isActive()) {
        if (error)
            *error = document->transactionError();
        return -1;
    }
    const QDateTime now = QDateTime::currentDateTime();
    QSqlQuery insert(HNXDocument::database());
    insert.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                  "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
    insert.bindValue(QStringLiteral(":recording"), bytes);
    // Plain ISO texts, as the diary keeps its other dates and times.
    insert.bindValue(QStringLiteral(":recording_date"), now.date().toString(Qt::ISODate));
    insert.bindValue(QStringLiteral(":recording_time"), now.time().toString(QStringLiteral("hh:mm:ss")));
    insert.bindValue(QStringLiteral(":recording_status"), int(RecordingStatus::Pending));
    if (!insert.exec()) {
        if (error)
            *error = insert.lastError().text();
        return -1;
    }
    const int id = insert.lastInsertId().toInt();
    QSqlQuery update(HNXDocument::database());
    update.prepare(QStringLiteral("UPDATE entry SET progress_audio_id = :audio WHERE id = :entry"));
    update.bindValue(QStringLiteral(":audio"), id);
    update.bindValue(QStringLiteral(":entry"), entryId);
    if (id < 1 || !update.exec() || update.numRowsAffected() != 1) {
        if (error)
            *error = update.lastError().isValid() ? update.lastError().text()
                                                  : RecordingText::tr("Der Bautagesbericht wurde nicht gefunden.");
        return -1;
    }
    if (!transaction.commit()) {
        if (error)
            *error = HNXDocument::database().lastError().text();
        return -1;
    }
    return id;
}

bool HNXDictationStore::remove(HNXDocument *document, int entryId, int audioId, QString *error)
{
    TransactionGuard transaction(document);
    if (!transaction.isActive()) {
        if (error)
            *error = document->transactionError();
        return false;
    }
    if (!document->deleteAudio(audioId)) {
        if (error)
            *error = QCoreApplication::translate("HNXAudioPlayer", "Das Diktat konnte nicht gelöscht werden.");
        return false;
    }
    if (entryId > 0 && !clearReference(entryId, audioId, error))
        return false;
    if (!transaction.commit()) {
        if (error)
            *error = HNXDocument::database().lastError().text();
        return false;
    }
    return true;
}

bool HNXDictationStore::setStatus(int audioId, int status, QString *error)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("UPDATE audio SET recording_status = :newStatus WHERE id = :audioId"));
    query.bindValue(QStringLiteral(":newStatus"), status);
    query.bindValue(QStringLiteral(":audioId"), audioId);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}
