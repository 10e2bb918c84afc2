#pragma once

#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QScriptable>
#include <QStringList>

class QIODevice;
class QTextStream;

// Where a run may write nothing itself (the script helper), the files beneath the folders it may
// write are opened, written, read and copied by the program at its request, and so are the
// pictures of the diary it asks for.
class HNXScriptFileService
{
public:
    virtual ~HNXScriptFileService() = default;
    struct Opened {
        QIODevice *device = nullptr; // open, and the caller's; null when refused or missing
        QString refusal;             // why, when what lies under the name is in the way
        bool foreign = false;        // that is another user's file
    };
    // The file at the absolute, cleaned path, opened with mode (io.flags values).
    virtual Opened open(const QString &path, int mode) = 0;
    enum class Copied { Done, Refused, NotMine };
    // NotMine: the source is not one the service reads; the caller reads it and writes the copy
    // through open(). A refusal's words come in refusal where something lies in the way.
    virtual Copied copy(const QString &source, const QString &target, QString *refusal) = 0;
    // The diary's picture (or its thumbnail) for the run: the path it is read at, for an upload
    // the name of its file; empty when the diary holds no such picture.
    virtual QString picture(int id, bool thumbnail, bool upload) = 0;
    // A file the run asks to be shown: true when the service takes the request (to show it once
    // the run's files have their names), false when it is shown now as ever.
    virtual bool showLater(const QString &path)
    {
        Q_UNUSED(path)
        return false;
    }
};

// One text file opened by a script.
class HNXScriptIoStream : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // Over the open device (taken over) of the file the script named `path`.
    HNXScriptIoStream(QIODevice *device, const QString &path, QObject *parent);
    ~HNXScriptIoStream() override;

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

    QIODevice *m_device;
    const QString m_path; // the file opened by its descriptor does not keep its name
    QTextStream *m_stream;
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

    // The program's service for the files beneath the write folders (null: none, the files are
    // opened here); the caller keeps it for the run.
    static void setFileService(HNXScriptFileService *service);
    static HNXScriptFileService *fileService();
    // Tests of the kernel's confinement: with false, names are opened as they stand, unjudged.
    static void setPathChecks(bool on);
    // A refusal noted for the log: the first few by name, the rest counted.
    static void noteRefused(const char *what, const QString &path);
    // The words for another user's file that a script may not write.
    static QString ownerRefusal(const QString &path, uint owner);
    // The words for a file that was not written, and why.
    static QString notWrittenText(const QString &path, const QString &why);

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
    // The file as a device: through the file service where the path lies beneath a folder the
    // run writes, else opened here; null when it may not or cannot be opened (m_refusal says why
    // where something lies in the way).
    QIODevice *openDevice(const QString &path, QIODevice::OpenMode mode);
    // Whether the file service takes the (absolute, cleaned) path.
    bool forService(const QString &target) const;
    int openBeneathRoot(const QString &path, int flags, bool write, bool picturesOnly);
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
