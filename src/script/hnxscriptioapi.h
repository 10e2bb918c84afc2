#pragma once

#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QScriptable>
#include <QStringList>

#include <functional>

class QTextStream;

// One text file opened by a script.
class HNXScriptIoStream : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    HNXScriptIoStream(const QString &path, int mode, QObject *parent);
    ~HNXScriptIoStream() override;
    bool isOpen() const { return m_stream != nullptr; }

    Q_INVOKABLE void write(const QString &text);
    Q_INVOKABLE QString read(int maxlen);
    Q_INVOKABLE QString readAll();
    Q_INVOKABLE QString readLine();
    Q_INVOKABLE bool seek(int pos);
    Q_INVOKABLE int pos();
    Q_INVOKABLE bool atEnd();
    Q_INVOKABLE void flush();

private:
    // A write the file refused becomes a script error naming the file.
    void throwIfWriteFailed();

    QFile *m_file;
    const QString m_path; // the file opened by its descriptor does not keep its name
    QTextStream *m_stream = nullptr;
};

// "io.api": text files for scripts, only inside the folders the run is about and the files
// the user picked in the run's file dialogs. A stream belongs to the script: the engine closes it
// when the script no longer holds it, and every stream still open is closed with this object at
// the end of the run.
class HNXScriptIoAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // Streams a run may hold open at once.
    static constexpr int MaxOpenStreams = 32;

    HNXScriptIoAPI() = default;
    ~HNXScriptIoAPI() override;
    // Absolute folders only; a relative name is ignored.
    void allowFolder(const QString &folder);
    // Scripts may read there but not write (absolute folders only, as above).
    void allowReadFolder(const QString &folder);
    void allowFile(const QString &file);
    bool isAllowed(const QString &path, bool write) const;

    // The stream, null when the file may not or cannot be opened; a script error when the run
    // holds too many streams.
    Q_INVOKABLE QScriptValue openFileStream(const QString &filepath, int mode);
    // Copies a picture or any other file into the run's folders (photo albums carry their images);
    // an existing target is replaced. False when either side is outside the allowed folders.
    Q_INVOKABLE bool copyFile(const QString &source, const QString &target);

    // Told of the bytes every write of a script adds to its files, as it writes them (the run of a
    // user's own layout counts them against its one total); empty: nobody counts.
    static void setWriteCounter(std::function<void(qint64)> counter);
    static void countWritten(qint64 bytes);

private:
    int openStreams();

    QList<QPointer<HNXScriptIoStream>> m_streams;
    QStringList m_folders;
    QStringList m_readFolders;
    QStringList m_files;
};
