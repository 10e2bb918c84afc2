#include "hnxoutputfile.h"

#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxstagedleftovers.h"
#include "hnxsystemerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
} // namespace

HNXOutputFile::HNXOutputFile(const QString &path) : m_place(HNXDiaryFolder::place(path))
{
    judgeHeld();
}

HNXOutputFile::HNXOutputFile(const HNXDiaryFolder &folder, const QString &name)
{
    m_place.folder = folder;
    m_place.name = name;
    m_place.seen = folder.look(name);
    judgeHeld();
}

void HNXOutputFile::judgeHeld()
{
    if (!m_place.isValid() || !m_place.seen.own())
        return;
    // A file this process holds (an open diary, its lock file or working copy, a database SQLite
    // has locked) is in use, and is not opened for a look: closing any descriptor of a file drops
    // every record lock the process holds on it.
    if (HNXDiaryOwner::heldByThisProcess(m_place.seen)) {
        m_held = true;
        return;
    }
    HNXDiaryFolder::Look opened;
    // Opened only to look at its locks: to read, or where the user may only write it, to write
    // (nothing is written). One whose locks cannot be looked at, or that changed under the name
    // meanwhile, is not replaced.
    int fd = m_place.folder.openPlain(m_place.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC, &opened);
    if (fd < 0 && errno == EACCES)
        fd = m_place.folder.openPlain(m_place.name, O_WRONLY | O_NONBLOCK | O_CLOEXEC, &opened);
    if (fd < 0) {
        // Held all the same, as nothing can be told of its locks; but named for what it is.
        m_inaccessible = errno == EACCES;
        m_held = true;
        return;
    }
    m_held = !opened.sameFile(m_place.seen) || HNXRegularFile::lockedElsewhere(fd);
    // The name may lead to such a file since the look: then the descriptor stays open.
    if (HNXDiaryOwner::heldByThisProcess(opened))
        m_held = true;
    HNXDiaryOwner::closeAfterLook(fd);
}

QString HNXOutputFile::refusal() const
{
    if (!m_place.folder.linkRefusal().isEmpty())
        return m_place.folder.linkRefusal();
    if (!m_place.folder.isOpen())
        return tr("Der Ordner\n%1\nkann nicht geöffnet werden: %2")
            .arg(QDir::toNativeSeparators(m_place.folder.path()), HNXSystemError::text(m_place.folder.error()));
    if (m_place.seen.error)
        return tr("Unter dem Namen\n%1\nkann Merkfolio nicht nachsehen: %2")
            .arg(QDir::toNativeSeparators(path()), HNXSystemError::text(m_place.seen.error));
    if (m_inaccessible)
        return HNXDiaryFolder::ownInaccessibleText(path());
    if (m_held)
        return heldText(path());
    return HNXDiaryFolder::refusalText(path(), m_place.seen, QString(), true);
}

QString HNXOutputFile::heldText(const QString &path)
{
    return tr("Die Datei\n%1\nist in Gebrauch: ein Programm hält sie gesperrt, so wie Merkfolio ein geöffnetes "
              "Merkfolio und seine Sperrdatei hält, oder Merkfolio kann das nicht prüfen. Merkfolio ersetzt sie "
              "nicht; bitte wählen Sie einen anderen Namen.")
        .arg(QDir::toNativeSeparators(path));
}

bool HNXOutputFile::write(const Fill &fill, bool replace, QString *why) const
{
    auto refuse = [why](const QString &words, int code) {
        if (why)
            *why = words;
        errno = code;
        return false;
    };
    const QString refused = refusal();
    if (!refused.isEmpty())
        return refuse(refused, m_place.seen.error ? m_place.seen.error : EEXIST);
    const HNXDiaryFolder &folder = m_place.folder;
    const HNXDiaryFolder::Look &seen = m_place.seen;
    if (seen.exists && !replace)
        return refuse(HNXSystemError::text(EEXIST), EEXIST);

    // What writes into the folder left when they were killed goes first.
    HNXStagedLeftovers::removeInIfChanged(folder);
    // Named after the target where the name leaves room, so that the user knows a leftover of a
    // cut-off run for what it is.
    const mode_t mode = seen.exists ? (seen.st.st_mode & 07777) : newFileMode();
    QString staged;
    const int fd = folder.createStaging(m_place.name, &staged, mode);
    if (fd < 0)
        return refuse(HNXSystemError::text(errno), errno);
    QString error;
    int code = 0;
    errno = 0;
    if (!fill(fd, &error))
        code = errno ? errno : EIO;
    if (!code && ::fsync(fd) != 0)
        code = errno;
    const HNXDiaryFolder::Look written = HNXDiaryFolder::lookAt(fd);
    if (::close(fd) != 0 && !code)
        code = errno;
    // In a folder others may write, another user may give the copy's name to a link or a file of
    // his: only the file written is renamed or removed.
    const auto dropCopy = [&] { folder.removeIfSame(staged, written); };
    if (!code) {
        const HNXDiaryFolder::Look copy = folder.look(staged);
        if (!copy.sameFile(written))
            return refuse(HNXDiaryReplace::stagedTakenText(folder.filePath(staged), copy, path()), ESTALE);
        // Only what was judged is replaced; whatever came under the name meanwhile stays (the
        // rename that must not overwrite refuses).
        const HNXDiaryFolder::Look now = folder.look(m_place.name);
        const bool same = seen.exists ? now.sameFile(seen) && now.own() : !now.exists && !now.error;
        if (!same || !folder.rename(staged, m_place.name, seen.exists)) {
            code = same ? errno : EEXIST;
            if (code == EEXIST) {
                const QString words = HNXDiaryReplace::changedText(path(), folder.look(m_place.name));
                dropCopy();
                return refuse(words, EEXIST);
            }
        }
    }
    if (code) {
        dropCopy();
        return refuse(error.isEmpty() ? HNXSystemError::text(code) : error, code);
    }
    folder.sync();
    HNXStagedLeftovers::noteWritten(folder);
    return true;
}

bool HNXOutputFile::write(const QByteArray &content, bool replace, QString *why) const
{
    return write(
        [&content](int fd, QString *error) {
            if (HNXRegularFile::writeAll(fd, content.constData(), content.size()))
                return true;
            *error = HNXSystemError::text(errno);
            return false;
        },
        replace, why);
}

bool HNXOutputFile::copyFrom(int fd, bool replace, QString *why) const
{
    return write(
        [fd](int out, QString *error) {
            if (::lseek(fd, 0, SEEK_SET) != 0) {
                *error = HNXSystemError::text(errno);
                return false;
            }
            if (HNXSafeFile::copyBetween(fd, out, false, error))
                return true;
            if (!errno)
                errno = EIO;
            return false;
        },
        replace, why);
}
