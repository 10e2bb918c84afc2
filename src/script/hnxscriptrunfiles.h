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

#include <functional>
#include <map>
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
// user's changes meanwhile. The helper is not trusted as a speaker either: every figure it sends is
// judged against the bounds before any sum is made, a file the program could not write whole is
// dropped by the program whatever the helper says next, and whether the files take their names is
// the program's decision when it places them, all or none.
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
    // Why the run ends, for the user: a file of it that the program could not write whole (the
    // disk full, a copy cut short, a write refused), which is gone already; empty while none.
    QString failure() const { return m_failure; }
    // Whether long work for a request (a copy) was stopped between its pieces (see below).
    bool stopped() const { return m_stopped; }
    // Called between the pieces of long work for one request (a copy, a file of the user's copied
    // to be added to), so that the caller keeps its windows alive; false stops the work, and the
    // run with it.
    void setBetweenPieces(std::function<bool()> goOn) { m_betweenPieces = std::move(goOn); }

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
    // error, or at a bound (exceeded() says which). An offset or an end beyond the byte bound (or
    // none at all: a negative `at`) is past the bound. The file's size afterwards in size.
    bool write(int handle, qint64 at, const QByteArray &bytes, qint64 *size, QString *error);
    // At most `most` bytes (a piece at most) from `at`; nothing for a negative figure.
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

    // Gives every file of the run its name, all or none: each only while its staged name still
    // holds the very file the program wrote and its name what it held when the run first wrote it
    // (the same file, of the same size and times of change). False, with the words for the user in
    // why, when one cannot take its name: those that took theirs are put back as they were, and
    // where that is impossible the words name each file that took its name and each that stayed.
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
    // The largest byte bound a run may have: far below where a sum of the figures it sends could
    // wrap, and within what a double (as the helper sends its figures) holds exactly.
    static constexpr qint64 MaxByteLimit = qint64(1) << 52;
    // Files the helper may hold open at once through the program.
    static constexpr int MaxHandles = 64;

private:
    // How a file of the run took its name.
    enum class Taken {
        No,
        Exchanged, // swapped with what lay there, which waits under the staging name until all are placed
        Renamed,   // under a name that held nothing
        Kept,      // over what lay there, where the file system cannot swap; that waits under the kept name
        Aside      // not taken: what lay there is under the kept name and could not go back (the name is free)
    };
    // The folder of the program's own beside a place where the run stages every file for it.
    struct Stage {
        QString key; // in m_stages
        HNXDiaryFolder place;
        HNXDiaryFolder folder;
        QString name; // in the place's folder
        HNXDiaryFolder::Look self;
    };
    struct Staged {
        HNXDiaryFolder folder;         // where it takes its name
        QString name;                  // the name it takes
        HNXStagedFile file;            // the file until then, in a folder of the program's own
        HNXDiaryFolder::Look judged;   // what lay under the name when the run first opened it
        HNXDiaryFolder::Look made;     // the staged file as the program last wrote it
        HNXDiaryFolder::Look replaced; // what it was swapped with, once it took its name
        QString kept;                  // where the file system cannot swap, the name what it replaces is kept under
        const Stage *stage = nullptr;
        qint64 size = 0;
        Taken taken = Taken::No;
        bool dropped = false; // not written whole, and gone
    };
    struct Handle {
        Staged *staged = nullptr; // null: a file not of the run or a picture, read only
        int fd = -1;              // -1: a picture, read from `picture`
        bool writable = false;
        bool append = false;
        qint64 size = 0;    // of a file not of the run
        QByteArray picture; // shared with every other handle of the same picture
        QString pictureName;
    };
    struct Picture {
        int id;
        bool thumbnail;
    };
    // The folder and the name in it that path names beneath the album's folder.
    bool locate(const QString &path, HNXDiaryFolder *folder, QString *name) const;
    QString key(const HNXDiaryFolder &folder, const QString &name) const;
    // The run's folder beside the place in folder, made for the first file staged there (named
    // after it); null with errno where it cannot be made.
    const Stage *stageFor(const HNXDiaryFolder &folder, const QString &name);
    // Removes the run's folders that hold nothing more.
    void removeStages();
    // Removes the run's folder beside a place at once where it holds no file of the run that is
    // not gone (the only one was not written whole).
    void releaseStage(const Stage *stage);
    // The plan of placing every file not yet placed, as a kill would leave it to be mended.
    QByteArray plan() const;
    // Counts a new file with `bytes`; false at a bound.
    bool countFile(qint64 bytes);
    // Counts what growing a file from `from` to `to` bytes takes; false at a bound.
    bool countGrowth(qint64 from, qint64 to);
    // A new file of the run for the name, its descriptor (read and write) in fd.
    Staged *stage(const HNXDiaryFolder &folder, const QString &name, bool keepContent, Opened *refused, int *fd);
    int openStaged(Staged *staged, int flags);
    int addHandle(const Handle &handle);
    // Copies `bytes` of `from` from its start into the staged file (counted), a piece at a time.
    bool fill(Staged *staged, int fd, int from, qint64 bytes);
    // Writes bytes at the staged file's end (counted), a piece at a time.
    bool append(Staged *staged, int fd, const char *data, qint64 bytes);
    // Whether long work goes on after a piece (see setBetweenPieces).
    bool goOn();
    // Notes what the staged file is now that the program wrote it.
    static void noteWritten(Staged *staged, int fd);
    // Drops a file the program could not write whole: it is gone, its handles closed, and the
    // run ends with why.
    void drop(Staged *staged, const QString &why);
    // The bytes of the picture named at path for the run; null where it names none.
    QByteArray namedPicture(const QString &path) const;
    bool inPictures(const QString &path, QString *name) const;
    // Gives the staged file its name and checks it after; false with why (nothing changed then,
    // unless taken says otherwise).
    bool takeName(Staged *staged, QString *why);
    // Puts back the files that took their names, the last first, as far as that can be done.
    void putBack(const QList<Staged *> &taken);
    // Where the file system cannot swap: takes the name over the user's file, which is kept in the
    // run's folder first (see takeName).
    bool takeNameKeeping(Staged *staged, QString *why);
    // Where the user's file that the staged file replaced or was to replace lies now.
    QString keptPath(const Staged &staged) const;
    // The words for a file that could not take its name (the system's error code).
    QString takeFailedText(const Staged &staged, int code) const;
    // What a placement that failed midway left where, for the end of its box.
    QString notPutBackText() const;
    // The words for a name that no longer holds what it held when the run first wrote it (now).
    QString changedText(const Staged &staged, const HNXDiaryFolder::Look &now) const;
    QString notStagedText(const Staged &staged) const;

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
    std::map<QString, std::unique_ptr<Stage>> m_stages; // by key(place, QString())
    QHash<QString, Staged *> m_byName;
    QHash<int, Handle> m_handles;
    int m_nextHandle = 1;
    QHash<QString, Picture> m_named;
    // The bytes of the pictures the run holds open, one copy each, and how many handles hold it.
    QHash<QString, QByteArray> m_pictureBytes;
    QHash<QString, int> m_pictureHandles;
    QString m_failure;
    bool m_stopped = false;
    std::function<bool()> m_betweenPieces;
    QSet<qint64> m_counted;
    QList<int> m_uploadImages;
    QList<int> m_uploadThumbnails;
};
