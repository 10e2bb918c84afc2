#pragma once

#include "hnxdiaryfolder.h"
#include "hnxscriptioapi.h"
#include "hnxstagedfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class HNXDocument;

// The files of one run of a layout of the user's own, which the program writes at the request of
// the script helper (the helper has no place it may write). A file the layout names beneath the
// album's folder is judged through the folder's door as every write is (another user's file, a
// link, a pipe, a second name, a file some program holds locked are not written), made under a
// fresh name beside its place and counted as it is written; it takes its name only once the run
// has succeeded. A picture of the diary the layout asks for is counted as a file of the run when
// it asks, and named in a folder of the run's own: what the layout reads or copies of it there,
// the program takes from the diary, so that a picture no one uses is never written. What a run
// made is exactly this set: a run that fails or is stopped leaves none of it, and nothing of the
// user's changes meanwhile.
class HNXScriptRunFiles
{
    Q_DECLARE_TR_FUNCTIONS(HNXScriptRunFiles)

public:
    // `album`: the album's folder as the run began, named `albumPath` by the helper; `pictures`:
    // a folder of the run's own, where the pictures are named. At most `byteLimit` bytes and
    // `fileLimit` files in all.
    HNXScriptRunFiles(HNXDocument *document, const HNXDiaryFolder &album, const QString &albumPath,
                      const HNXDiaryFolder &pictures, qint64 byteLimit, int fileLimit);
    // Removes what did not take its place.
    ~HNXScriptRunFiles();
    HNXScriptRunFiles(const HNXScriptRunFiles &) = delete;
    HNXScriptRunFiles &operator=(const HNXScriptRunFiles &) = delete;

    enum class Bound { None, Bytes, Files };
    // The bound a request would have passed; nothing of that request was written.
    Bound exceeded() const { return m_exceeded; }

    struct Opened {
        int handle = 0; // 0: not opened
        qint64 size = 0;
        QString refusal; // why, where something lies in the way
        bool foreign = false;
    };
    // The file at path (beneath the album's folder, or a picture named for the run to read), with
    // mode (io.flags values).
    Opened open(const QString &path, int mode);
    // Writes at `at` (at the end for a file opened to append); false with the system's words in
    // error, or at a bound (exceeded() says which). The file's size afterwards in size.
    bool write(int handle, qint64 at, const QByteArray &bytes, qint64 *size, QString *error);
    QByteArray read(int handle, qint64 at, qint64 most);
    void close(int handle);
    HNXScriptFileService::Copied copy(const QString &source, const QString &target, QString *refusal);
    // The picture's path for the run, or for an upload the name of the file the document writes
    // for the upload once the run has succeeded; empty where the diary holds no such picture.
    QString picture(int id, bool thumbnail, bool upload);
    QList<int> uploadImages() const { return m_uploadImages; }
    QList<int> uploadThumbnails() const { return m_uploadThumbnails; }

    // Whether the run made files beneath the album's folder (not only pictures of its own).
    bool madeAlbumFiles() const { return !m_staged.empty(); }

    // Gives every file of the run its name; false, with the words for the user in why, when a
    // name no longer holds what it held when the run first wrote it (then none takes its place),
    // or a rename fails.
    bool place(QString *why);
    // The paths of the files that took their places.
    QStringList placed() const;
    // Removes every file of the run that did not take its place: the very files it made, each only
    // while it is still the file made.
    void remove();

    // What a file takes before its first byte (its inode and folder entry), and what its bytes
    // take, in whole blocks.
    static constexpr qint64 NewFileCost = 4096;
    static constexpr qint64 Block = 4096;
    // Files the helper may hold open at once through the program.
    static constexpr int MaxHandles = 64;

private:
    struct Staged {
        HNXDiaryFolder folder;
        QString name;                // the name it takes
        HNXStagedFile file;          // the file until then
        HNXDiaryFolder::Look judged; // what lay under the name when the run first opened it
        qint64 size = 0;
        bool placed = false;
    };
    struct Handle {
        Staged *staged = nullptr; // null: a file not of the run or a picture, read only
        int fd = -1;              // -1: a picture, read from `picture`
        bool writable = false;
        bool append = false;
        qint64 size = 0; // of a file not of the run
        QByteArray picture;
    };
    struct Picture {
        int id;
        bool thumbnail;
    };
    // The folder and the name in it that path names beneath the album's folder.
    bool locate(const QString &path, HNXDiaryFolder *folder, QString *name) const;
    QString key(const HNXDiaryFolder &folder, const QString &name) const;
    // Counts a new file with `bytes`; false at a bound.
    bool countFile(qint64 bytes);
    // Counts what growing a file from `from` to `to` bytes takes; false at a bound.
    bool countGrowth(qint64 from, qint64 to);
    // A new file of the run for the name, its descriptor (read and write) in fd.
    Staged *stage(const HNXDiaryFolder &folder, const QString &name, bool keepContent, Opened *refused, int *fd);
    int openStaged(Staged *staged, int flags);
    int addHandle(const Handle &handle);
    // Copies `bytes` of `from` from its start into the staged file (counted).
    bool fill(Staged *staged, int fd, int from, qint64 bytes);
    // Writes bytes at the staged file's end (counted).
    bool append(Staged *staged, int fd, const char *data, qint64 bytes);
    // The bytes of the picture named at path for the run; null where it names none.
    QByteArray namedPicture(const QString &path) const;
    bool inPictures(const QString &path, QString *name) const;

    HNXDocument *m_document;
    HNXDiaryFolder m_album;
    QString m_albumPath;
    QString m_albumCanonical;
    QString m_albumKey;
    HNXDiaryFolder m_pictures;
    qint64 m_byteLimit;
    int m_fileLimit;
    qint64 m_bytes = 0;
    int m_files = 0;
    Bound m_exceeded = Bound::None;
    std::vector<std::unique_ptr<Staged>> m_staged;
    QHash<QString, Staged *> m_byName;
    QHash<int, Handle> m_handles;
    int m_nextHandle = 1;
    QHash<QString, Picture> m_named;
    QSet<qint64> m_counted;
    QList<int> m_uploadImages;
    QList<int> m_uploadThumbnails;
};
