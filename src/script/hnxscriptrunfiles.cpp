#include "hnxscriptrunfiles.h"
#include "hnxpaths.h"

#include "hnxdocument.h"
#include "hnxoutputfile.h"
#include "hnxplacementplan.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxscripttext.h"
#include "hnxstagingrecord.h"
#include "hnxsystemerror.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A copy is read and written this much at a time.
constexpr qint64 Piece = qint64(1) << 20;

qint64 blocks(qint64 bytes)
{
    return (bytes + HNXScriptRunFiles::Block - 1) / HNXScriptRunFiles::Block * HNXScriptRunFiles::Block;
}

// Whether now is still what was seen then: the same file, of the same size and time of
// modification, and with `changed` of the same time of change (which a rename sets anew).
bool unchanged(const HNXDiaryFolder::Look &then, const HNXDiaryFolder::Look &now, bool changed)
{
    const auto same = [](const timespec &a, const timespec &b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return now.sameFile(then) && now.st.st_size == then.st.st_size && same(now.st.st_mtim, then.st.st_mtim) &&
           (!changed || same(now.st.st_ctim, then.st.st_ctim));
}

QString notWrittenText(const QString &path, const QString &why)
{
    return HNXScriptIoAPI::tr("Die Datei\n%1\nwurde nicht geschrieben: %2").arg(native(path), why);
}

// A regular file opened to read, not waiting on a pipe; -1 otherwise.
int openRegular(const HNXDiaryFolder &folder, const QString &name, qint64 *size)
{
    const int fd = folder.open(name, O_RDONLY);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && HNXRegularFile::clearNonBlocking(fd)) {
        *size = st.st_size;
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}
} // namespace

HNXScriptRunFiles::HNXScriptRunFiles(HNXDocument *document, const HNXDiaryFolder &album, const QString &albumPath,
                                     const HNXDiaryFolder &pictures, qint64 byteLimit, int fileLimit)
    : m_document(document), m_album(album), m_albumPath(QDir::cleanPath(albumPath)),
      m_albumCanonical(QDir(albumPath).canonicalPath()), m_pictures(pictures),
      m_byteLimit(qBound(qint64(0), byteLimit, MaxByteLimit)), m_fileLimit(fileLimit)
{
    const HNXDiaryFolder::Look self = m_album.self();
    m_albumKey = QStringLiteral("%1:%2/").arg(self.st.st_dev).arg(self.st.st_ino);
}

HNXScriptRunFiles::~HNXScriptRunFiles()
{
    remove();
}

bool HNXScriptRunFiles::locate(const QString &path, HNXDiaryFolder *folder, QString *name) const
{
    if (!m_album.isOpen() || path.isEmpty() || HNXScriptText::hasControlCharacter(path) || !QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    QString rest;
    for (const QString &base : {m_albumPath, m_albumCanonical}) {
        if (!base.isEmpty() && clean.startsWith(base + QLatin1Char('/'))) {
            rest = clean.mid(base.size() + 1);
            break;
        }
    }
    if (rest.isEmpty())
        return false;
    // Folder by folder through the door, no link followed.
    const QStringList parts = rest.split(QLatin1Char('/'));
    HNXDiaryFolder here = m_album;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        here = here.subfolder(parts.at(i));
        if (!here.isOpen())
            return false;
    }
    *folder = here;
    *name = parts.last();
    return true;
}

QString HNXScriptRunFiles::key(const HNXDiaryFolder &folder, const QString &name) const
{
    // The album's folder is the one nearly every name lies in.
    if (folder.descriptor() == m_album.descriptor())
        return m_albumKey + name;
    const HNXDiaryFolder::Look self = folder.self();
    return QStringLiteral("%1:%2/").arg(self.st.st_dev).arg(self.st.st_ino) + name;
}

bool HNXScriptRunFiles::countFile(qint64 bytes)
{
    if (m_files + 1 > m_fileLimit) {
        m_exceeded = Bound::Files;
        return false;
    }
    if (bytes < 0 || bytes > m_byteLimit) {
        m_exceeded = Bound::Bytes;
        return false;
    }
    const qint64 cost = NewFileCost + blocks(bytes);
    if (cost > m_byteLimit - m_bytes) {
        m_exceeded = Bound::Bytes;
        return false;
    }
    ++m_files;
    m_bytes += cost;
    return true;
}

bool HNXScriptRunFiles::countGrowth(qint64 from, qint64 to)
{
    // Both lie within the bound here (a file's size never passes it): no sum can wrap. A file
    // written far past its end counts by its size, as if its hole were written.
    if (to > m_byteLimit) {
        m_exceeded = Bound::Bytes;
        return false;
    }
    const qint64 cost = blocks(qMax(from, to)) - blocks(from);
    if (cost <= 0)
        return true;
    if (cost > m_byteLimit - m_bytes) {
        m_exceeded = Bound::Bytes;
        return false;
    }
    m_bytes += cost;
    return true;
}

void HNXScriptRunFiles::noteWritten(Staged *staged, int fd)
{
    staged->made = HNXDiaryFolder::lookAt(fd);
}

bool HNXScriptRunFiles::goOn()
{
    if (!m_betweenPieces || m_betweenPieces())
        return true;
    m_stopped = true;
    return false;
}

bool HNXScriptRunFiles::append(Staged *staged, int fd, const char *data, qint64 bytes)
{
    for (qint64 done = 0; done < bytes;) {
        if (done > 0 && !goOn())
            return false;
        const qint64 n = qMin(bytes - done, Piece);
        if (!countGrowth(staged->size, staged->size + n) || !HNXRegularFile::writeAll(fd, data + done, n, staged->size))
            return false;
        staged->size += n;
        noteWritten(staged, fd);
        done += n;
    }
    return true;
}

bool HNXScriptRunFiles::fill(Staged *staged, int fd, int from, qint64 bytes)
{
    QByteArray buffer(int(qBound(qint64(1), bytes, Piece)), Qt::Uninitialized);
    for (qint64 done = 0; done < bytes;) {
        if (done > 0 && !goOn())
            return false;
        const ssize_t n = ::pread(from, buffer.data(), size_t(qMin(qint64(buffer.size()), bytes - done)), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0; // what a file cut short holds
        if (!append(staged, fd, buffer.constData(), n))
            return false;
        done += n;
    }
    return true;
}

void HNXScriptRunFiles::drop(Staged *staged, const QString &why)
{
    if (m_failure.isEmpty())
        m_failure = why;
    staged->dropped = true;
    for (auto it = m_handles.begin(); it != m_handles.end();) {
        if (it->staged == staged) {
            ::close(it->fd);
            it = m_handles.erase(it);
        } else {
            ++it;
        }
    }
    staged->file.discard();
    releaseStage(staged->stage);
}

bool HNXScriptRunFiles::inPictures(const QString &path, QString *name) const
{
    const QString folder = m_pictures.path() + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(folder) || HNXScriptText::hasControlCharacter(clean) ||
        clean.mid(folder.size()).contains(QLatin1Char('/')))
        return false;
    *name = clean.mid(folder.size());
    return true;
}

QByteArray HNXScriptRunFiles::namedPicture(const QString &path) const
{
    QString name;
    if (!inPictures(path, &name) || !m_named.contains(name))
        return QByteArray();
    const Picture picture = m_named.value(name);
    return picture.thumbnail ? m_document->uprightThumbnailData(picture.id) : m_document->imageData(picture.id);
}

HNXScriptRunFiles::Staged *HNXScriptRunFiles::stage(const HNXDiaryFolder &folder, const QString &name, bool keepContent,
                                                    Opened *refused, int *fd)
{
    const QString path = folder.filePath(name);
    const HNXDiaryFolder::Look found = folder.look(name);
    if (found.error)
        return nullptr;
    int existing = -1;
    if (found.exists) {
        // What the user's own file is the only thing the run's file may later replace.
        if (!found.plain()) {
            refused->refusal = HNXDiaryFolder::oddFileText(path, found, QString());
            return nullptr;
        }
        if (found.st.st_uid != ::geteuid()) {
            refused->refusal = HNXScriptIoAPI::ownerRefusal(path, found.st.st_uid);
            refused->foreign = true;
            return nullptr;
        }
        HNXDiaryFolder::Look opened;
        existing = folder.openPlain(name, O_RDONLY, &opened, true);
        if (existing < 0 && errno == EACCES)
            refused->refusal = HNXDiaryFolder::ownInaccessibleText(path);
        if (existing < 0)
            return nullptr;
        if (!opened.sameFile(found) || HNXRegularFile::lockedElsewhere(existing)) {
            if (opened.sameFile(found))
                refused->refusal = HNXOutputFile::heldText(path);
            ::close(existing);
            return nullptr;
        }
    }
    if (!countFile(0)) {
        if (existing >= 0)
            ::close(existing);
        return nullptr;
    }
    // In a folder of the program's own beside its place, which no other user can reach (one for all
    // the run's files there), noted in the process's record of what it stages, so that a kill of
    // the program leaves nothing the next start cannot prove its own; with the mode of the file it
    // replaces, or the one a new file of the user's gets.
    *fd = -1;
    const Stage *room = stageFor(folder, name);
    HNXStagedFile file = room ? HNXStagedFile::makeIn(folder, name, room->folder, room->name, fd) : HNXStagedFile();
    if (*fd < 0) {
        if (existing >= 0)
            ::close(existing);
        return nullptr;
    }
    auto made = std::make_unique<Staged>();
    made->folder = folder;
    made->name = name;
    made->file = std::move(file);
    made->judged = found;
    made->stage = room;
    // (Names in the run's folder are staged names, which the place's names never are.)
    made->kept = name;
    noteWritten(made.get(), *fd);
    // Appending to the user's file, or writing into it without emptying it first, starts from
    // what it holds.
    const bool filled = existing < 0 || !keepContent || fill(made.get(), *fd, existing, found.st.st_size);
    const int code = errno;
    if (existing >= 0)
        ::close(existing);
    if (!filled) {
        // A copy cut short (the disk full) never takes the place of the whole file: it goes, and
        // the run ends with the reason.
        ::close(*fd);
        *fd = -1;
        made->file.discard();
        releaseStage(room);
        if (m_exceeded == Bound::None && !m_stopped && m_failure.isEmpty())
            m_failure = notWrittenText(path, HNXSystemError::text(code));
        return nullptr;
    }
    Staged *staged = made.get();
    m_staged.push_back(std::move(made));
    m_byName.insert(key(folder, name), staged);
    return staged;
}

const HNXScriptRunFiles::Stage *HNXScriptRunFiles::stageFor(const HNXDiaryFolder &folder, const QString &name)
{
    std::unique_ptr<Stage> &stage = m_stages[key(folder, QString())];
    if (stage)
        return stage.get();
    auto made = std::make_unique<Stage>();
    made->key = key(folder, QString());
    made->place = folder;
    made->folder = folder.makePrivate(HNXSafeFile::stagingPrefix(name), &made->name);
    if (!made->folder.isOpen()) {
        m_stages.erase(key(folder, QString()));
        return nullptr;
    }
    made->self = made->folder.self();
    stage = std::move(made);
    return stage.get();
}

void HNXScriptRunFiles::releaseStage(const Stage *stage)
{
    if (!stage)
        return;
    for (const auto &staged : m_staged)
        if (staged->stage == stage && !staged->dropped)
            return;
    for (const auto &staged : m_staged)
        if (staged->stage == stage)
            staged->stage = nullptr;
    stage->place.removeFolderIfSame(stage->name, stage->self);
    const QString key = stage->key;
    m_stages.erase(key);
}

void HNXScriptRunFiles::removeStages()
{
    // Each goes once it holds nothing more; one still holding a file the user must find stays.
    for (const auto &stage : m_stages)
        stage.second->place.removeFolderIfSame(stage.second->name, stage.second->self);
}

int HNXScriptRunFiles::openStaged(Staged *staged, int flags)
{
    if (staged->dropped || staged->taken != Taken::No) {
        errno = ESTALE;
        return -1;
    }
    return staged->file.open(flags);
}

int HNXScriptRunFiles::addHandle(const Handle &handle)
{
    const int id = m_nextHandle++;
    m_handles.insert(id, handle);
    return id;
}

HNXScriptRunFiles::Opened HNXScriptRunFiles::open(const QString &path, int mode)
{
    Opened opened;
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append);
    HNXDiaryFolder folder;
    QString name;
    if ((!reads && !writes) || m_handles.size() >= MaxHandles)
        return opened;
    Handle handle;
    // A picture named for the run is read from the diary, one copy of its bytes for all handles
    // that hold it; nothing is written there.
    if (inPictures(path, &name)) {
        if (writes)
            return opened;
        QByteArray bytes = m_pictureBytes.value(name);
        if (bytes.isNull())
            bytes = namedPicture(path);
        if (bytes.isNull())
            return opened;
        m_pictureBytes.insert(name, bytes);
        ++m_pictureHandles[name];
        handle.picture = bytes;
        handle.pictureName = name;
        opened.handle = addHandle(handle);
        opened.size = bytes.size();
        return opened;
    }
    if (!locate(path, &folder, &name))
        return opened;
    Staged *staged = m_byName.value(key(folder, name));
    if (staged && staged->dropped)
        return opened;
    if (writes) {
        // As a file opened to write alone starts anew unless it appends.
        const bool truncate = (mode & QIODevice::Truncate) || (!(mode & QIODevice::Append) && !reads);
        int made = -1;
        if (!staged)
            staged = stage(folder, name, !truncate, &opened, &made);
        if (!staged)
            return opened;
        handle.staged = staged;
        handle.writable = true;
        handle.append = mode & QIODevice::Append;
        handle.fd = made >= 0 ? made : openStaged(staged, O_RDWR);
        if (handle.fd >= 0 && truncate && staged->size > 0) {
            if (::ftruncate(handle.fd, 0) != 0) {
                ::close(handle.fd);
                return opened;
            }
            // The count is what the run's files take now: an emptied file gives its blocks back.
            m_bytes -= blocks(staged->size);
            staged->size = 0;
            noteWritten(staged, handle.fd);
        }
    } else if (staged) {
        // What the run wrote under the name, not what lay there before.
        handle.staged = staged;
        handle.fd = openStaged(staged, O_RDONLY);
    } else {
        handle.fd = openRegular(folder, name, &handle.size);
    }
    if (handle.fd < 0)
        return opened;
    opened.handle = addHandle(handle);
    opened.size = staged ? staged->size : handle.size;
    return opened;
}

bool HNXScriptRunFiles::write(int handle, qint64 at, const QByteArray &bytes, qint64 *size, QString *error)
{
    // Judged before any sum: an offset or an end beyond the bound is past it, whatever the file
    // system would take.
    if (at < 0 || at > m_byteLimit || bytes.size() > m_byteLimit - at) {
        m_exceeded = Bound::Bytes;
        return false;
    }
    const auto it = m_handles.constFind(handle);
    if (it == m_handles.constEnd() || !it->writable) {
        *error = HNXSystemError::text(EBADF);
        return false;
    }
    Staged *staged = it->staged;
    const int fd = it->fd;
    const qint64 from = it->append ? staged->size : at;
    const qint64 end = from + bytes.size();
    if (!countGrowth(staged->size, end))
        return false;
    if (!HNXRegularFile::writeAll(fd, bytes.constData(), bytes.size(), from)) {
        const QString why = HNXSystemError::text(errno);
        *error = why;
        // A file with a piece missing is never placed, whatever the script does next.
        drop(staged, notWrittenText(staged->folder.filePath(staged->name), why));
        return false;
    }
    staged->size = qMax(staged->size, end);
    noteWritten(staged, fd);
    *size = staged->size;
    return true;
}

QByteArray HNXScriptRunFiles::read(int handle, qint64 at, qint64 most)
{
    const auto it = m_handles.constFind(handle);
    if (it == m_handles.constEnd() || at < 0 || most <= 0)
        return QByteArray();
    if (it->fd < 0)
        return it->picture.mid(int(qMin(at, qint64(it->picture.size()))), int(qMin(most, Piece)));
    QByteArray bytes(int(qMin(most, Piece)), Qt::Uninitialized);
    ssize_t n;
    do
        n = ::pread(it->fd, bytes.data(), size_t(bytes.size()), off_t(at));
    while (n < 0 && errno == EINTR);
    bytes.resize(int(qMax(ssize_t(0), n)));
    return bytes;
}

void HNXScriptRunFiles::close(int handle)
{
    const auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    if (it->fd >= 0)
        ::close(it->fd);
    // A picture's bytes go with the last handle that holds them.
    if (!it->pictureName.isEmpty() && --m_pictureHandles[it->pictureName] <= 0) {
        m_pictureHandles.remove(it->pictureName);
        m_pictureBytes.remove(it->pictureName);
    }
    m_handles.erase(it);
}

HNXScriptFileService::Copied HNXScriptRunFiles::copy(const QString &source, const QString &target, QString *refusal)
{
    using Copied = HNXScriptFileService::Copied;
    // The source: a picture named for the run, or a file beneath the album's folder (what the run
    // wrote under its name, where it did).
    int in = -1;
    qint64 length = 0;
    QByteArray picture;
    HNXDiaryFolder folder;
    QString name;
    if (inPictures(source, &name)) {
        picture = m_pictureBytes.value(name);
        if (picture.isNull())
            picture = namedPicture(source);
        if (picture.isNull())
            return Copied::Refused;
    } else if (locate(source, &folder, &name)) {
        Staged *from = m_byName.value(key(folder, name));
        // A file copied onto itself stays as it is.
        HNXDiaryFolder targetFolder;
        QString targetName;
        if (from && locate(target, &targetFolder, &targetName) && m_byName.value(key(targetFolder, targetName)) == from)
            return Copied::Done;
        if (from) {
            in = openStaged(from, O_RDONLY);
            length = from->size;
        } else {
            in = openRegular(folder, name, &length);
        }
        if (in < 0)
            return Copied::Refused;
    } else {
        return Copied::NotMine;
    }
    const Opened out = open(target, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!out.handle) {
        if (in >= 0)
            ::close(in);
        *refusal = out.refusal;
        return Copied::Refused;
    }
    const Handle handle = m_handles.value(out.handle);
    const bool copied =
        handle.staged && (in >= 0 ? fill(handle.staged, handle.fd, in, length)
                                  : append(handle.staged, handle.fd, picture.constData(), picture.size()));
    const int code = errno;
    if (in >= 0)
        ::close(in);
    close(out.handle);
    // A copy cut short (the disk full) is dropped here and ends the run with the reason, whether
    // or not the script looks at what the copy gave.
    if (!copied && handle.staged && m_exceeded == Bound::None && !m_stopped) {
        *refusal = notWrittenText(target, HNXSystemError::text(code));
        drop(handle.staged, *refusal);
    }
    return copied ? Copied::Done : Copied::Refused;
}

QString HNXScriptRunFiles::picture(int id, bool thumbnail, bool upload)
{
    const qint64 picture = (qint64(id) << 2) | (thumbnail ? 2 : 0) | (upload ? 1 : 0);
    const QString name = HNXDocument::imageTempFileName(id, thumbnail);
    if (!m_counted.contains(picture)) {
        // Counted now with its bytes, written only where it is used.
        QSqlQuery query(HNXDocument::database());
        query.prepare(QStringLiteral("SELECT length(%1) FROM image WHERE id = ?")
                          .arg(thumbnail ? QStringLiteral("thumbnail") : QStringLiteral("image")));
        query.addBindValue(id);
        if (!query.exec() || !query.next() || query.value(0).isNull() || !countFile(query.value(0).toLongLong()))
            return QString();
        m_counted.insert(picture);
        if (upload)
            (thumbnail ? m_uploadThumbnails : m_uploadImages) << id;
        else
            m_named.insert(name, {id, thumbnail});
    }
    return upload ? name : m_pictures.filePath(name);
}

QString HNXScriptRunFiles::changedText(const Staged &staged, const HNXDiaryFolder::Look &now) const
{
    const QString path = staged.folder.filePath(staged.name);
    if (now.error)
        return notWrittenText(path, HNXSystemError::text(now.error));
    if (!now.exists)
        return notWrittenText(path, tr("Die Datei unter diesem Namen wurde während des Laufs entfernt."));
    if (now.sameFile(staged.judged))
        return notWrittenText(path, tr("Die Datei unter diesem Namen wurde während des Laufs geändert; sie bleibt, "
                                       "wie sie jetzt ist."));
    const QString kind = staged.judged.exists && now.regular() && now.st.st_uid == ::geteuid()
                             ? tr("eine andere Datei")
                             : HNXDiaryFolder::kindAndOwner(now);
    return notWrittenText(path, tr("Unter diesem Namen liegt jetzt %1, anders als zu Beginn des Laufs; daran wurde "
                                   "nichts geändert.")
                                    .arg(kind));
}

QString HNXScriptRunFiles::notStagedText(const Staged &staged) const
{
    return notWrittenText(staged.folder.filePath(staged.name),
                          tr("Was Merkfolio für sie geschrieben hatte, lag nicht mehr unverändert unter dem Namen\n"
                             "%1\nbereit.")
                              .arg(native(staged.file.path())));
}

bool HNXScriptRunFiles::takeName(Staged *staged, QString *why)
{
    const HNXDiaryFolder &folder = staged->folder;
    const HNXDiaryFolder &from = staged->file.stagingFolder();
    if (!staged->judged.exists) {
        // A name that held nothing takes the file only while it still holds nothing.
        if (!staged->file.takeName(false)) {
            const int code = errno;
            *why = takeFailedText(*staged, code);
            return false;
        }
        staged->taken = Taken::Renamed;
        if (unchanged(staged->made, folder.look(staged->name), false))
            return true;
        // Not the file the program wrote (its staged name was taken meanwhile): back it goes.
        if (staged->file.giveNameBack())
            staged->taken = Taken::No;
        *why = notStagedText(*staged);
        return false;
    }
    // Swapped with what lies under the name, so that both can be looked at afterwards and the swap
    // undone.
    if (staged->file.swapWithName()) {
        staged->taken = Taken::Exchanged;
        const HNXDiaryFolder::Look ours = folder.look(staged->name);
        const HNXDiaryFolder::Look theirs = from.look(staged->file.stagedName());
        if (unchanged(staged->made, ours, false) && unchanged(staged->judged, theirs, false) && theirs.own()) {
            staged->replaced = theirs;
            return true;
        }
        if (staged->file.swapWithName())
            staged->taken = Taken::No;
        *why = unchanged(staged->made, ours, false) ? changedText(*staged, theirs) : notStagedText(*staged);
        return false;
    }
    const int code = errno;
    if (!HNXDiaryFolder::cannotExchange(code)) {
        *why = takeFailedText(*staged, code);
        return false;
    }
    return takeNameKeeping(staged, why);
}

bool HNXScriptRunFiles::takeNameKeeping(Staged *staged, QString *why)
{
    const HNXDiaryFolder &folder = staged->folder;
    const HNXDiaryFolder &from = staged->file.stagingFolder();
    // The user's file gets a second name in the run's folder first (or, on a file system without
    // second names, goes there under it): it is never gone before the run's file has its name,
    // and it can be put back.
    const bool second = staged->file.keepUnder(staged->kept, true);
    if (!second && !staged->file.keepUnder(staged->kept, false)) {
        const int code = errno;
        *why = takeFailedText(*staged, code);
        return false;
    }
    const HNXDiaryFolder::Look theirs = from.look(staged->kept);
    const auto undo = [&] {
        if (second ? from.removeIfSame(staged->kept, theirs) : staged->file.keptBack(staged->kept, false))
            return;
        // (Only a name free before can fail to take it back: the user's file is in the run's folder.)
        staged->taken = Taken::Aside;
    };
    // Only the file judged goes aside for the run's: anything else that came under the name
    // meanwhile goes back as it was.
    if (!unchanged(staged->judged, theirs, false) || !theirs.regular() || theirs.st.st_uid != ::geteuid()) {
        undo();
        *why = changedText(*staged, theirs);
        return false;
    }
    if (!staged->file.takeName(second)) {
        const int code = errno;
        undo();
        *why = takeFailedText(*staged, code);
        return false;
    }
    staged->taken = Taken::Kept;
    staged->replaced = from.look(staged->kept);
    if (unchanged(staged->made, folder.look(staged->name), false))
        return true;
    *why = notStagedText(*staged);
    return false;
}

QString HNXScriptRunFiles::takeFailedText(const Staged &staged, int code) const
{
    const HNXDiaryFolder::Look now = staged.folder.look(staged.name);
    return now.exists && !now.sameFile(staged.judged)
               ? changedText(staged, now)
               : notWrittenText(staged.folder.filePath(staged.name), HNXSystemError::text(code));
}

QString HNXScriptRunFiles::keptPath(const Staged &staged) const
{
    return native(staged.file.stagingFolder().filePath(staged.taken == Taken::Exchanged ? staged.file.stagedName()
                                                                                        : staged.kept));
}

void HNXScriptRunFiles::putBack(const QList<Staged *> &taken)
{
    for (int i = taken.size() - 1; i >= 0; --i) {
        Staged *staged = taken.at(i);
        // Only the file the program placed goes back; one someone put there since stays his.
        if (staged->taken == Taken::Aside || !unchanged(staged->made, staged->folder.look(staged->name), false))
            continue;
        if (staged->taken == Taken::Exchanged && staged->file.swapWithName())
            staged->taken = Taken::No;
        else if (staged->taken == Taken::Renamed && staged->file.giveNameBack())
            staged->taken = Taken::No;
        else if (staged->taken == Taken::Kept && staged->file.keptBack(staged->kept, true))
            staged->taken = Taken::No;
    }
}

QByteArray HNXScriptRunFiles::plan() const
{
    HNXPlacementPlan plan;
    for (const auto &staged : m_staged) {
        if (staged->taken != Taken::No || !staged->stage)
            continue;
        HNXPlacementPlan::Entry e;
        const HNXDiaryFolder::Look place = staged->folder.self();
        e.folder = staged->folder.path();
        e.folderDevice = place.st.st_dev;
        e.folderInode = place.st.st_ino;
        e.name = staged->name;
        e.stage = staged->stage->name;
        e.stageDevice = staged->stage->self.st.st_dev;
        e.stageInode = staged->stage->self.st.st_ino;
        e.staged = staged->file.stagedName();
        e.kept = staged->kept;
        e.device = staged->made.st.st_dev;
        e.inode = staged->made.st.st_ino;
        e.replaces = staged->judged.exists;
        e.formerDevice = staged->judged.st.st_dev;
        e.formerInode = staged->judged.st.st_ino;
        plan.entries << e;
    }
    return plan.encode();
}

bool HNXScriptRunFiles::place(QString *why)
{
    if (!m_failure.isEmpty()) {
        *why = m_failure;
        return false;
    }
    // Every name is looked at first: where one holds something else than when the run first
    // wrote it (another program saved or added to a file there meanwhile), or a staged name no
    // longer holds the file the program wrote, none of the run's files takes its place.
    for (const auto &staged : m_staged) {
        if (staged->taken != Taken::No)
            continue;
        const HNXDiaryFolder::Look own = staged->file.stagingFolder().look(staged->file.stagedName());
        if (!unchanged(staged->made, own, true) || !own.own()) {
            *why = notStagedText(*staged);
            return false;
        }
        const HNXDiaryFolder::Look now = staged->folder.look(staged->name);
        const bool same =
            staged->judged.exists ? unchanged(staged->judged, now, true) && now.own() : !now.exists && !now.error;
        if (!same) {
            *why = changedText(*staged, now);
            return false;
        }
    }
    // The plan goes to disk before the first rename: a kill at any step leaves it for the next
    // start, which undoes what was done and says so.
    const quint64 placement = m_staged.empty() ? 0 : HNXStagingRecord::placing(plan());
    const auto ended = qScopeGuard([placement] { HNXStagingRecord::placementEnded(placement); });
    // Then one after the other, each checked once it has its name; where one cannot take it, those
    // before it are put back as they were.
    QList<Staged *> taken;
    for (const auto &staged : m_staged) {
        if (staged->taken != Taken::No)
            continue;
        QString wrong;
        if (takeName(staged.get(), &wrong)) {
            taken << staged.get();
            continue;
        }
        if (staged->taken != Taken::No)
            taken << staged.get();
        putBack(taken);
        *why = wrong + notPutBackText();
        return false;
    }
    HNXStagingRecord::placed(placement);
    // What the files replaced goes once all have their names.
    for (Staged *staged : qAsConst(taken)) {
        if (staged->taken == Taken::Exchanged)
            staged->file.stagingFolder().removeIfSame(staged->file.stagedName(), staged->replaced);
        else if (staged->taken == Taken::Kept)
            staged->file.stagingFolder().removeIfSame(staged->kept, staged->replaced);
        staged->file.discard();
    }
    // And the program's folders they lay in, now empty.
    removeStages();
    return true;
}

QString HNXScriptRunFiles::notPutBackText() const
{
    QStringList took;
    QStringList aside;
    QStringList stayed;
    for (const auto &each : m_staged) {
        const QString path = native(each->folder.filePath(each->name));
        if (each->taken == Taken::No)
            stayed << path;
        else if (each->taken == Taken::Renamed)
            took << path;
        else if (each->taken == Taken::Aside)
            aside << QStringLiteral("%1: %2").arg(path, keptPath(*each));
        else
            took << tr("%1 (was dort lag, liegt jetzt unter %2)").arg(path, keptPath(*each));
    }
    QString text;
    if (!took.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("Diese Dateien des Laufs haben ihren Namen eingenommen und ließen sich nicht zurücknehmen:\n%1")
                    .arg(took.join(QLatin1Char('\n')));
    if (!aside.isEmpty())
        text += QStringLiteral("\n\n") + tr("Unter diesen Namen liegt jetzt nichts; was dort lag, liegt nun "
                                            "hier:\n%1")
                                             .arg(aside.join(QLatin1Char('\n')));
    if (!text.isEmpty() && !stayed.isEmpty())
        text += QStringLiteral("\n\n") + tr("Diese blieben, wie sie waren:\n%1").arg(stayed.join(QLatin1Char('\n')));
    return text;
}

QStringList HNXScriptRunFiles::placed() const
{
    QStringList paths;
    for (const auto &staged : m_staged)
        if (staged->taken != Taken::No)
            paths << staged->folder.filePath(staged->name);
    return paths;
}

void HNXScriptRunFiles::remove()
{
    for (const Handle &handle : qAsConst(m_handles))
        if (handle.fd >= 0)
            ::close(handle.fd);
    m_handles.clear();
    m_pictureBytes.clear();
    m_pictureHandles.clear();
    for (const auto &staged : m_staged)
        if (staged->taken == Taken::No)
            staged->file.discard();
    m_staged.erase(
        std::remove_if(m_staged.begin(), m_staged.end(), [](const auto &staged) { return staged->taken == Taken::No; }),
        m_staged.end());
    m_byName.clear();
    removeStages();
}
