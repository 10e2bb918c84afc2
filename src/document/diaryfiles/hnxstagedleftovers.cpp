#include "hnxstagedleftovers.h"

#include "hnxdiaryfolder.h"
#include "hnxsafefile.h"
#include "hnxtempfolder.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <map>
#include <utility>

namespace
{
[[maybe_unused]] const bool installed = [] {
    HNXStagingRecord::setRemover(&HNXStagedLeftovers::removeRecorded);
    return true;
}();

bool isFolder(const HNXDiaryFolder &door, dev_t device, ino_t inode)
{
    const HNXDiaryFolder::Look self = door.self();
    return self.folder() && self.st.st_dev == device && self.st.st_ino == inode;
}

// Removes the file under its name in door while it is the very file made (its device, inode and
// time of birth), this user's, regular and with one name.
void removeMade(const HNXDiaryFolder &door, const HNXStagingRecord::File &file)
{
    const QString name = QFile::decodeName(file.name);
    const HNXDiaryFolder::Look now = door.look(name);
    if (now.own() && now.st.st_dev == file.device && now.st.st_ino == file.inode &&
        (file.birth == 0 || HNXStagingRecord::birth(door.descriptor(), file.name) == file.birth))
        door.removeIfSame(name, now);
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
        for (const HNXStagingRecord::Folder &recorded : HNXTempFolder::stagedByGone(it.key())) {
            if (!isFolder(folder, recorded.device, recorded.inode))
                continue;
            for (const HNXStagingRecord::File &file : recorded.files)
                if (it.value().contains(file.name))
                    removeMade(folder, file);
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

void HNXStagedLeftovers::removeRecorded(const HNXStagingRecord::Folder &folder)
{
    const HNXDiaryFolder door(QFile::decodeName(folder.path));
    if (!isFolder(door, folder.device, folder.inode))
        return;
    for (const HNXStagingRecord::File &file : folder.files)
        removeMade(door, file);
}
