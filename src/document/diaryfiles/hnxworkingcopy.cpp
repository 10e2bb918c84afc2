#include "hnxworkingcopy.h"

#include "hnxdiarygate.h"
#include "hnxdiaryowner.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool HNXWorkingCopy::heldByEarlierVersion(const QString &path)
{
    // A file this run holds is not an earlier version's, and must not be opened for the look.
    if (HNXDiaryOwner::heldByThisProcess(path))
        return false;
    // What is no regular file is no working copy anyone works on (it is kept aside where found).
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    if (!S_ISREG(st.st_mode))
        return false;
    // A copy that cannot be opened or probed (another user's) may be held: a probe that fails
    // counts as held.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    // SQLite's lock bytes start at 1 GiB: pending, reserved, then the shared range.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 2 + 510;
    const bool locked = ::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

QString HNXWorkingCopy::pathFor(const QString &diaryPath)
{
    return diaryPath + QStringLiteral(".workingcopy");
}

QString HNXWorkingCopy::setAside(const QString &workingCopyPath, const QString &label)
{
    QString diary = workingCopyPath;
    const QString suffix = QStringLiteral(".workingcopy");
    if (diary.endsWith(suffix))
        diary.chop(suffix.size());
    return HNXDiaryGate::keepAside(workingCopyPath, diary, label);
}

HNXWorkingCopy::StaleAction HNXWorkingCopy::staleAction(bool lockExisted, const QStringList &lines, const QString &user,
                                                        const QString &computer)
{
    // Without a user and a computer named, whose copy it is is not known.
    if (!lockExisted || lines.size() < 2)
        return KeepAsideUnknown;
    if (user.isEmpty() || computer.isEmpty())
        return TakeOver;
    if (user != lines.at(0) || computer != lines.at(1))
        return KeepAsideOthers;
    return TakeOver;
}
