/*
 * Gives HNXTempFolder its folder judge while static objects are initialised, and answers each call
 * with a descriptor or a reason.
 */
#include "hnxtempfolderjudge.h"

#include "hnxdiaryfolder.h"
#include "hnxsystemerror.h"
#include "hnxtempfolder.h"

#include <cstring>
#include <fcntl.h>

namespace
{
[[maybe_unused]] const bool installed = [] {
    HNXTempFolder::setFolderJudge(&HNXTempFolderJudge::judge);
    return true;
}();
} // namespace

int HNXTempFolderJudge::judge(const QString &folder, bool make, QString *why)
{
    const HNXDiaryFolder door = make ? HNXDiaryFolder::made(folder, S_IRWXU) : HNXDiaryFolder(folder);
    if (!door.isOpen()) {
        *why = door.linkRefusal().isEmpty() ? HNXSystemError::text(door.error()) : door.linkRefusal();
        return -1;
    }
    *why = HNXTempFolder::whyUnfit(door.descriptor());
    // The duplicate outlives door and belongs to the caller, who closes it; F_DUPFD_CLOEXEC keeps
    // it from programs started by exec.
    return why->isEmpty() ? ::fcntl(door.descriptor(), F_DUPFD_CLOEXEC, 0) : -1;
}
