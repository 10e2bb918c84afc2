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
    // Over the descriptor `fd` (taken over) of the file the script named `path`.
    HNXScriptIoStream(int fd, const QString &path, int mode, QObject *parent);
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
// the user picked in the run's file dialogs. A name is never judged as a string alone: each folder
// is opened once, when it is allowed, and every file is opened beneath that descriptor by the
// kernel, without links, so a ".." or a link on the way, a control character, a /proc path or the
// folder swapped for a link during the run gains nothing; a file opened for writing is a regular
// file with one link (a hard link would write elsewhere). A stream belongs to the script: the
// engine closes it when the script no longer holds it, and every stream still open is closed with
// this object at the end of the run.
class HNXScriptIoAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // Streams a run may hold open at once.
    static constexpr int MaxOpenStreams = 32;
    // The largest picture file a script may take into the diary.
    static constexpr qint64 MaxPictureBytes = qint64(128) << 20;

    HNXScriptIoAPI();
    ~HNXScriptIoAPI() override;
    // Absolute folders only; a relative name is ignored.
    void allowFolder(const QString &folder);
    // Scripts may read there but not write (absolute folders only, as above); `pictures`: the
    // folder's pictures may be taken into the diary.
    void allowReadFolder(const QString &folder, bool pictures = true);
    void allowFile(const QString &file);

    // The descriptor of the file a script names, opened with `mode` (io.flags values); -1 when the
    // file lies outside the run's folders, is no regular file, or (written) has more than one
    // link, is held locked by a program or is another user's (a new file is the user's).
    int openFile(const QString &path, QIODevice::OpenMode mode);
    // A picture the run may take into the diary (one of the diary's own or of the album's folder):
    // its bytes as read from the opened file, empty when it may not (or is larger than
    // MaxPictureBytes).
    QByteArray pictureData(const QString &path);

    // The stream, null when the file may not or cannot be opened; a script error when the run
    // holds too many streams, or when the file is another user's (with his name).
    Q_INVOKABLE QScriptValue openFileStream(const QString &filepath, int mode);
    // Copies a picture or any other file into the run's folders (photo albums carry their images);
    // an existing target of the user's own is replaced. False when either side is outside the
    // allowed folders; a script error with the reason when the target is not written because of
    // what lies there (another user's file, a link, a pipe, a folder, a second name, a file some
    // program holds locked).
    Q_INVOKABLE bool copyFile(const QString &source, const QString &target);

    // Told of the bytes every write of a script adds to its files, as it writes them (the run of a
    // user's own layout counts them against its one total); empty: nobody counts.
    static void setWriteCounter(std::function<void(qint64)> counter);
    static void countWritten(qint64 bytes);
    // Told before a script's write makes a new file; a false answer refuses it.
    static void setCreateCounter(std::function<bool()> counter);
    // A file of `bytes` that a script's call made by another way (a picture the document wrote
    // for it): counted as one made file with its bytes; false when the count refuses it.
    static bool countMadeFile(qint64 bytes);
    // Tests of the kernel's confinement: with false, names are opened as they stand, unjudged.
    static void setPathChecks(bool on);
    // A refusal noted for the log: the first few by name, the rest counted.
    static void noteRefused(const char *what, const QString &path);
    // Looks up the names of the other users whose files lie in folder (and below it) now, for
    // the words of a refusal in a run that can no longer read the system's list of users.
    static void learnOwnerNames(const QString &folder);

private:
    struct Root {
        QString path;      // as given, cleaned
        QString canonical; // links of the folder's own path resolved
        bool write;
        bool pictures;
        int fd; // the folder as opened when it was allowed; -1 until it could be
    };
    void addRoot(const QString &folder, bool write, bool pictures);
    int openStreams();
    int openFile(const QString &path, QIODevice::OpenMode mode, bool truncateNow);
    static std::function<void(qint64)> &writeCounter();
    static std::function<bool()> &createCounter();
    int openBeneathRoot(const QString &path, int flags, bool write, bool picturesOnly);
    static QString ownerRefusal(const QString &path, uint owner);
    // The words for a name that could not be opened to write (code: why) because of what lies
    // under it or on the way to it; empty for any other reason.
    static QString oddTargetRefusal(const QString &path, int code);
    QString takeRefusal();

    QList<QPointer<HNXScriptIoStream>> m_streams;
    QList<Root> m_roots;
    QStringList m_files;
    // Why the last open for writing was refused, for the script: what lies under the name (no
    // plain file, one held locked, or, foreign, another user's file).
    QString m_refusal;
    bool m_refusalForeign = false;
};
