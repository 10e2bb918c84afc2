#include "hnxstagedfile.h"

#include "hnxsafefile.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct HNXStagedFile::Data {
    HNXDiaryFolder folder; // the place's
    QString target;
    HNXDiaryFolder stage; // the program's own, in folder
    QString stageName;
    HNXDiaryFolder::Look stageSelf;
    QString fileName; // in stage
    HNXDiaryFolder::Look made;
    bool placed = false;
    bool ownStage = true; // the program's folder goes with the file
};

namespace
{
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

mode_t modeFor(const HNXDiaryFolder &folder, const QString &target)
{
    const HNXDiaryFolder::Look former = folder.look(target);
    return former.plain() ? (former.st.st_mode & 07777) : newFileMode();
}
} // namespace

HNXStagedFile::HNXStagedFile() = default;

HNXStagedFile::~HNXStagedFile()
{
    discard();
}

HNXStagedFile::HNXStagedFile(HNXStagedFile &&other) noexcept = default;

HNXStagedFile &HNXStagedFile::operator=(HNXStagedFile &&other) noexcept
{
    if (this != &other) {
        discard();
        d = std::move(other.d);
    }
    return *this;
}

HNXStagedFile HNXStagedFile::make(const HNXDiaryFolder &folder, const QString &target, int *fd)
{
    return make(folder, target, modeFor(folder, target), fd);
}

HNXStagedFile HNXStagedFile::makeIn(const HNXDiaryFolder &folder, const QString &target, const HNXDiaryFolder &stage,
                                    const QString &stageName, int *fd)
{
    return make(folder, target, modeFor(folder, target), fd, &stage, stageName);
}

HNXStagedFile HNXStagedFile::make(const HNXDiaryFolder &folder, const QString &target, mode_t mode, int *fd,
                                  const HNXDiaryFolder *stage, const QString &stageName)
{
    *fd = -1;
    HNXStagedFile staged;
    auto data = std::make_unique<Data>();
    data->folder = folder;
    data->target = target;
    // Named after the target where the name leaves room, so that the user knows a folder a
    // cut-off run left for what it is.
    const QString prefix = HNXSafeFile::stagingPrefix(target);
    if (stage) {
        data->stage = *stage;
        data->stageName = stageName;
        data->ownStage = false;
    } else {
        data->stage = folder.makePrivate(prefix, &data->stageName);
    }
    if (!data->stage.isOpen())
        return staged;
    data->stageSelf = data->stage.self();
    // From here on the object removes what it made.
    staged.d = std::move(data);
    Data &x = *staged.d;
    const int made = x.stage.createRecorded(prefix, &x.fileName, mode);
    // The mode exactly, whatever the umask took from it.
    if (made < 0 || ::fchmod(made, mode) != 0) {
        const int code = errno;
        if (made >= 0)
            ::close(made);
        staged.discard();
        errno = code;
        return staged;
    }
    x.made = HNXDiaryFolder::lookAt(made);
    HNXDiaryFolder::watchStaging(x.folder, x.stageName + QLatin1Char('/') + x.fileName);
    *fd = made;
    return staged;
}

bool HNXStagedFile::isValid() const
{
    return d && d->made.exists;
}

const HNXDiaryFolder &HNXStagedFile::folder() const
{
    static const HNXDiaryFolder none;
    return d ? d->folder : none;
}

QString HNXStagedFile::target() const
{
    return d ? d->target : QString();
}

QString HNXStagedFile::path() const
{
    return isValid() ? d->stage.filePath(d->fileName) : QString();
}

const HNXDiaryFolder &HNXStagedFile::stagingFolder() const
{
    static const HNXDiaryFolder none;
    return d ? d->stage : none;
}

QString HNXStagedFile::stagedName() const
{
    return d ? d->fileName : QString();
}

const HNXDiaryFolder::Look &HNXStagedFile::made() const
{
    static const HNXDiaryFolder::Look none;
    return d ? d->made : none;
}

bool HNXStagedFile::intact(HNXDiaryFolder::Look *found) const
{
    if (!isValid())
        return false;
    const HNXDiaryFolder::Look now = d->stage.look(d->fileName);
    if (found)
        *found = now;
    return now.sameFile(d->made) && now.regular();
}

int HNXStagedFile::open(int flags) const
{
    if (!isValid()) {
        errno = EBADF;
        return -1;
    }
    HNXDiaryFolder::Look seen;
    const int fd = d->stage.openPlain(d->fileName, flags, &seen, true);
    if (fd >= 0 && !seen.sameFile(d->made)) {
        ::close(fd);
        errno = ESTALE;
        return -1;
    }
    return fd;
}

int HNXStagedFile::hold() const
{
    if (!isValid()) {
        errno = EBADF;
        return -1;
    }
    const int fd = d->stage.hold(d->fileName);
    if (fd >= 0 && !HNXDiaryFolder::lookAt(fd).sameFile(d->made)) {
        ::close(fd);
        errno = ESTALE;
        return -1;
    }
    return fd;
}

HNXStagedFile::Placed HNXStagedFile::place(const HNXDiaryFolder::Look &expected, bool freeLater)
{
    Placed result;
    if (!isValid() || d->placed) {
        result.error = EBADF;
        return result;
    }
    Data &x = *d;
    // Only this user can have changed the program's folder; what lies there is still looked at.
    if (!intact(&result.found)) {
        result.error = ESTALE;
        result.stagedGone = true;
        return result;
    }
    HNXDiaryFolder::watchRename(x.folder, x.stageName + QLatin1Char('/') + x.fileName, x.target);
    // The replaced file, held until then, is let go at once or later.
    const auto release = [freeLater](int fd) {
        if (freeLater)
            HNXSafeFile::holdUntilRelease(fd);
        else
            ::close(fd);
    };
    auto done = [&] {
        x.placed = true;
        // The program's folder held nothing else: it goes at once.
        if (x.ownStage)
            x.folder.removeFolderIfSame(x.stageName, x.stageSelf);
        x.folder.sync();
        result.status = Placed::Done;
        return result;
    };
    if (!expected.exists) {
        // Made where nothing is: a rename that never overwrites.
        if (x.stage.move(x.fileName, x.folder, x.target, false))
            return done();
        result.error = errno;
        if (result.error == EEXIST) {
            result.status = Placed::Changed;
            result.found = x.folder.look(x.target);
        }
        return result;
    }
    // What lies under the name is held from here on: no other file can come to have its number.
    const int held = x.folder.hold(x.target);
    const HNXDiaryFolder::Look heldLook = held >= 0 ? HNXDiaryFolder::lookAt(held) : HNXDiaryFolder::Look();
    if (!heldLook.sameEntry(expected)) {
        result.error = held < 0 ? errno : 0;
        if (held >= 0)
            ::close(held);
        if (held >= 0 || result.error == ENOENT) {
            result.status = Placed::Changed;
            result.found = heldLook;
        }
        return result;
    }
    // Noted before the exchange: a kill right after it leaves the replaced file in the program's
    // folder, which the next start then removes as well.
    x.stage.noteReplaced(x.fileName, held);
    if (!x.stage.exchange(x.fileName, x.folder, x.target)) {
        result.error = errno;
        // A file system that cannot exchange: the look is the last word there.
        if (HNXDiaryFolder::cannotExchange(result.error)) {
            const HNXDiaryFolder::Look now = x.folder.look(x.target);
            if (!now.sameFile(heldLook)) {
                ::close(held);
                result.error = 0;
                result.status = Placed::Changed;
                result.found = now;
                return result;
            }
            if (x.stage.move(x.fileName, x.folder, x.target, true)) {
                release(held);
                return done();
            }
            result.error = errno;
        }
        ::close(held);
        return result;
    }
    // What came out of the name lies where nobody else can change it: it is looked at there.
    const HNXDiaryFolder::Look out = x.stage.look(x.fileName);
    if (out.sameFile(heldLook)) {
        x.stage.remove(x.fileName);
        release(held);
        return done();
    }
    ::close(held);
    // Another entry took the name between the look and the exchange: it goes back under it, and
    // the staged file back into the program's folder.
    x.stage.exchange(x.fileName, x.folder, x.target);
    result.status = Placed::Changed;
    result.found = out;
    x.folder.sync();
    return result;
}

bool HNXStagedFile::takeName(bool replace) const
{
    if (!isValid()) {
        errno = EBADF;
        return false;
    }
    HNXDiaryFolder::watchRename(d->folder, d->stageName + QLatin1Char('/') + d->fileName, d->target);
    return d->stage.move(d->fileName, d->folder, d->target, replace);
}

bool HNXStagedFile::swapWithName() const
{
    if (!isValid()) {
        errno = EBADF;
        return false;
    }
    HNXDiaryFolder::watchRename(d->folder, d->stageName + QLatin1Char('/') + d->fileName, d->target);
    return d->stage.exchange(d->fileName, d->folder, d->target);
}

bool HNXStagedFile::giveNameBack() const
{
    if (!isValid()) {
        errno = EBADF;
        return false;
    }
    return d->folder.move(d->target, d->stage, d->fileName, false);
}

bool HNXStagedFile::keepUnder(const QString &kept, bool secondName) const
{
    if (!isValid()) {
        errno = EBADF;
        return false;
    }
    if (secondName)
        return d->folder.linkInto(d->target, d->stage, kept);
    HNXDiaryFolder::watchRename(d->folder, d->target, kept);
    return d->folder.move(d->target, d->stage, kept, false);
}

bool HNXStagedFile::keptBack(const QString &kept, bool replace) const
{
    if (!isValid()) {
        errno = EBADF;
        return false;
    }
    return d->stage.move(kept, d->folder, d->target, replace);
}

void HNXStagedFile::discard()
{
    if (!d)
        return;
    Data &x = *d;
    if (!x.placed && x.made.exists)
        x.stage.removeIfSame(x.fileName, x.made);
    // The program's folder goes when it holds nothing more (what another user's exchange left
    // in it stays, and so does the folder then); a folder for several files goes with the last.
    if (x.ownStage)
        x.folder.removeFolderIfSame(x.stageName, x.stageSelf);
    d.reset();
}

QString HNXStagedFile::changedText(const QString &path, const HNXDiaryFolder::Look &found)
{
    if (!found.exists)
        return tr("Unter dem Namen\n%1\nliegt nichts mehr: Die Datei, die Merkfolio dort vorgefunden hatte, ist "
                  "fort. Merkfolio hat dort nichts angelegt.")
            .arg(QDir::toNativeSeparators(path));
    // Another user's file is named as every route names one.
    if (found.plain() && found.st.st_uid != ::geteuid())
        return HNXDiaryFolder::foreignFileText(path, found, QString());
    return tr("Unter dem Namen\n%1\nliegt inzwischen %2. Als Merkfolio dort nachsah, lag dort etwas anderes. "
              "Merkfolio hat daran nichts verändert und nichts an seine Stelle gesetzt.")
        .arg(QDir::toNativeSeparators(path), HNXDiaryFolder::kindAndOwner(found));
}
