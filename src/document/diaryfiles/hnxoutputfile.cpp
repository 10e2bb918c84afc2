#include "hnxoutputfile.h"

#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxstagedfile.h"
#include "hnxstagedleftovers.h"
#include "hnxsystemerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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
    // Staged in a folder of the program's own beside the name, where no other user can reach it,
    // with the permissions of the file it replaces, or those a new file gets.
    int fd = -1;
    HNXStagedFile staged = HNXStagedFile::make(folder, m_place.name, &fd);
    if (fd < 0)
        return refuse(HNXSystemError::text(errno), errno);
    QString error;
    int code = 0;
    errno = 0;
    if (!fill(fd, &error))
        code = errno ? errno : EIO;
    if (!code && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && !code)
        code = errno;
    if (code)
        return refuse(error.isEmpty() ? HNXSystemError::text(code) : error, code);
    // Only what was judged is replaced; whatever came under the name meanwhile stays as it is.
    const HNXStagedFile::Placed placed = staged.place(seen);
    if (placed.status == HNXStagedFile::Placed::Changed)
        return refuse(HNXStagedFile::changedText(path(), placed.found) + QLatin1Char(' ') + notWrittenText(), EEXIST);
    if (placed.stagedGone)
        return refuse(HNXDiaryReplace::stagedTakenText(staged.path(), placed.found, path()), ESTALE);
    if (!placed.ok())
        return refuse(HNXSystemError::text(placed.error), placed.error);
    HNXStagedLeftovers::noteWritten(folder);
    return true;
}

QString HNXOutputFile::notWrittenText()
{
    return tr("Die Datei wurde nicht geschrieben.");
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
