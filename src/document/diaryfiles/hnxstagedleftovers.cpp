#include "hnxstagedleftovers.h"

#include "hnxdiaryfolder.h"
#include "hnxplacementplan.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxtempfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSet>

#include <map>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A placement a gone process left under way is finished or undone, and the user told on the
// window's thread (in the language the program speaks by then).
void mendPlacement(const HNXStagingRecord::Placement &placement)
{
    HNXPlacementPlan plan;
    if (!HNXPlacementPlan::decode(placement.plan, &plan))
        return;
    const HNXPlacementPlan::Mended mended = plan.mend(placement.done);
    QCoreApplication *application = QCoreApplication::instance();
    if (mended.lines.isEmpty() || !application)
        return;
    QMetaObject::invokeMethod(
        application,
        [mended] { HNXPrompt::warning(nullptr, HNXPlacementPlan::title(), HNXPlacementPlan::words(mended)); },
        Qt::QueuedConnection);
}

[[maybe_unused]] const bool installed = [] {
    HNXStagingRecord::setRemover(&HNXStagedLeftovers::removeRecorded);
    HNXStagingRecord::setPlacementMender(&mendPlacement);
    return true;
}();

bool isFolder(const HNXDiaryFolder &door, dev_t device, ino_t inode)
{
    const HNXDiaryFolder::Look self = door.self();
    return self.folder() && self.st.st_dev == device && self.st.st_ino == inode;
}

bool isMade(const HNXDiaryFolder &door, const HNXStagingRecord::File &file, const HNXDiaryFolder::Look &now)
{
    return file.made && now.st.st_dev == file.device && now.st.st_ino == file.inode &&
           (file.birth == 0 || HNXStagingRecord::birth(door.descriptor(), file.name) == file.birth);
}

// Removes what lies under the file's name in door while it is the very entry made (its device,
// inode and time of birth) and this user's: a regular file with one name (a file a placement
// replaced may have more), or a folder of the program's own, private to the user, once what the
// record proves in it is gone and it holds nothing more. A folder noted by its name alone (the
// process was killed the moment it was made) goes only while it holds nothing.
void removeMade(const HNXDiaryFolder &door, const HNXStagingRecord::File &file,
                const std::vector<HNXStagingRecord::Folder> &all)
{
    const QString name = QFile::decodeName(file.name);
    const HNXDiaryFolder::Look now = door.look(name);
    if (!now.exists || now.st.st_uid != ::geteuid())
        return;
    if (now.regular()) {
        if ((now.st.st_nlink == 1 || file.replaced) && isMade(door, file, now))
            door.removeIfSame(name, now);
        return;
    }
    // (Private to the user; in a group's folder it has the set-group-ID bit that folder passed on.)
    if (!now.folder() || (now.st.st_mode & 07777 & ~S_ISGID) != S_IRWXU || (file.made && !isMade(door, file, now)))
        return;
    const HNXDiaryFolder inner = door.subfolder(name);
    if (!inner.self().sameFile(now))
        return;
    for (const HNXStagingRecord::Folder &recorded : all) {
        if (recorded.device != now.st.st_dev || recorded.inode != now.st.st_ino)
            continue;
        for (const HNXStagingRecord::File &each : recorded.files)
            if (!inner.look(QFile::decodeName(each.name)).folder())
                removeMade(inner, each, all);
    }
    door.removeFolderIfSame(name, now);
}

// Per folder (device, inode), the change time it had when this run last looked or wrote there:
// a folder made anew under the same inode has another.
std::map<std::pair<dev_t, ino_t>, std::pair<time_t, long>> &foldersSeen()
{
    static std::map<std::pair<dev_t, ino_t>, std::pair<time_t, long>> seen;
    return seen;
}

// Notes the folder's change time as it is now; false when it was so when last noted.
bool noteFolder(const HNXDiaryFolder &folder)
{
    const HNXDiaryFolder::Look self = folder.self();
    if (!self.folder())
        return false;
    const std::pair<time_t, long> changed{self.st.st_ctim.tv_sec, self.st.st_ctim.tv_nsec};
    auto &known = foldersSeen()[{self.st.st_dev, self.st.st_ino}];
    const bool news = known != changed;
    known = changed;
    return news;
}
} // namespace

void HNXStagedLeftovers::removeIn(const HNXDiaryFolder &folder)
{
    // This run's own names are its own to settle; a running instance's are proved by no record.
    const QByteArray own = HNXStagingRecord::tag();
    QMap<QByteArray, QSet<QByteArray>> byTag;
    for (const QString &name : folder.names()) {
        const QByteArray tag = HNXSafeFile::stagedTag(name);
        if (!tag.isEmpty() && tag != own)
            byTag[tag].insert(QFile::encodeName(name));
    }
    if (byTag.isEmpty())
        return;
    for (auto it = byTag.cbegin(); it != byTag.cend(); ++it) {
        const std::vector<HNXStagingRecord::Folder> all = HNXTempFolder::stagedByGone(it.key());
        for (const HNXStagingRecord::Folder &recorded : all) {
            if (!isFolder(folder, recorded.device, recorded.inode))
                continue;
            for (const HNXStagingRecord::File &file : recorded.files)
                if (it.value().contains(file.name))
                    removeMade(folder, file, all);
        }
    }
}

void HNXStagedLeftovers::removeInIfChanged(const HNXDiaryFolder &folder)
{
    if (!noteFolder(folder))
        return;
    removeIn(folder);
    noteFolder(folder);
}

void HNXStagedLeftovers::noteWritten(const HNXDiaryFolder &folder)
{
    noteFolder(folder);
}

void HNXStagedLeftovers::removeRecorded(const HNXStagingRecord::Folder &folder,
                                        const std::vector<HNXStagingRecord::Folder> &all)
{
    const HNXDiaryFolder door(QFile::decodeName(folder.path));
    if (!isFolder(door, folder.device, folder.inode))
        return;
    for (const HNXStagingRecord::File &file : folder.files)
        removeMade(door, file, all);
}
