#include "hnxstagingrecord.h"

#include "hnxtempfolder.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

// The record is a file of lines, each ended by the checksum of what precedes it:
//   F <folder> <device> <inode> <path in hex>     a folder staged into
//   I <entry> <folder> <name in hex>              a name staged there
//   M <entry> <device> <inode> <birth>            the file or folder made for it
//   X <entry> <device> <inode> <birth>            a file that may lie under it in place of that
//   S <entry>                                     it took its place or went
//   P <placement> <plan in hex>                   a placement of several files under way
//   D <placement>                                 each of its files has its name
//   E <placement>                                 nothing of it is left to do
namespace
{
// The record rewritten with what is unsettled, until it replaces the record.
constexpr char RewriteName[] = ".staged-neu";
// The record is rewritten once it is this big and four times what is unsettled.
constexpr qint64 RewriteFrom = qint64(256) << 10;

quint32 checksum(const char *data, int size)
{
    quint32 hash = 2166136261u;
    for (int i = 0; i < size; ++i) {
        hash ^= quint8(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

QByteArray line(const QByteArray &payload)
{
    return payload + ' ' +
           QByteArray::number(checksum(payload.constData(), payload.size()), 16).rightJustified(8, '0') + '\n';
}

QByteArray number(unsigned long long value)
{
    return QByteArray::number(value);
}

using Place = std::tuple<dev_t, ino_t, QByteArray>;

struct FolderNote {
    quint64 id = 0;
    QByteArray line;
    int live = 0;
};

struct Record {
    // The process's folder it lies in, held for as long as the process runs.
    int folder = -1;
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
    bool broken = false;
    qint64 bytes = 0;
    qint64 liveBytes = 0;
    std::map<std::pair<dev_t, ino_t>, FolderNote> folders;
};

struct Live {
    Record *record = nullptr;
    Place place;
    QByteArray lines; // its own, as written
    bool made = false;
};

struct PlanNote {
    Record *record = nullptr;
    QByteArray lines; // as written
};

struct State {
    std::mutex mutex;
    std::vector<std::unique_ptr<Record>> records;
    std::map<quint64, Live> live;
    std::map<quint64, PlanNote> plans;
    std::map<Place, quint64> byPlace;
    quint64 next = 1;
    std::atomic<int> count{0};
    HNXStagingRecord::Remover remover;
    HNXStagingRecord::PlacementMender mender;
};

State &state()
{
    // Kept to the process's very end: a staged file may settle while other statics go.
    static State *instance = new State;
    return *instance;
}

bool append(Record &record, const QByteArray &bytes)
{
    if (record.broken || record.fd < 0)
        return false;
    // One write a note: appended whole, or the record is given up (a cut note would spoil the next).
    if (::write(record.fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
        record.broken = true;
        return false;
    }
    record.bytes += bytes.size();
    return true;
}

// What is unsettled, written anew in place of the record: a kill meanwhile leaves one or the other.
// (Never inlined: the suite's check of writes by path finds this one here.)
Q_NEVER_INLINE void rewrite(State &s, Record &record)
{
    QByteArray content;
    for (const auto &folder : record.folders)
        if (folder.second.live > 0)
            content += folder.second.line;
    for (const auto &entry : s.live)
        if (entry.second.record == &record)
            content += entry.second.lines;
    for (const auto &plan : s.plans)
        if (plan.second.record == &record)
            content += plan.second.lines;
    const int at = record.folder;
    const int fd = ::openat(at, RewriteName, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::write(fd, content.constData(), size_t(content.size())) != content.size() ||
        ::renameat(at, RewriteName, at, HNXStagingRecord::FileName) != 0) {
        ::close(fd);
        ::unlinkat(at, RewriteName, 0);
        return;
    }
    ::close(record.fd);
    record.fd = fd;
    record.bytes = content.size();
}

void noteWritten(State &s, Record &record)
{
    if (record.bytes > RewriteFrom && record.bytes > 4 * record.liveBytes)
        rewrite(s, record);
}

// A new record in the process's folder (never inlined, as rewrite).
Q_NEVER_INLINE int openRecord(int folder)
{
    return folder < 0 ? -1
                      : ::openat(folder, HNXStagingRecord::FileName,
                                 O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The record of the process's folder for the temporary folder in force, opened when first asked for.
Record *currentRecord(State &s)
{
    const HNXTempFolder &folder = HNXTempFolder::process();
    struct stat st;
    if (!folder.isValid() || folder.tag().isEmpty() || ::fstat(folder.descriptor(), &st) != 0)
        return nullptr;
    for (const auto &record : s.records)
        if (record->device == st.st_dev && record->inode == st.st_ino)
            return record->broken ? nullptr : record.get();
    auto record = std::make_unique<Record>();
    record->folder = ::fcntl(folder.descriptor(), F_DUPFD_CLOEXEC, 0);
    record->device = st.st_dev;
    record->inode = st.st_ino;
    record->fd = openRecord(record->folder);
    record->broken = record->fd < 0;
    s.records.push_back(std::move(record));
    return s.records.back()->broken ? nullptr : s.records.back().get();
}

void forget(State &s, std::map<quint64, Live>::iterator it)
{
    Live &entry = it->second;
    Record &record = *entry.record;
    record.liveBytes -= entry.lines.size();
    const auto folder = record.folders.find({std::get<0>(entry.place), std::get<1>(entry.place)});
    if (folder != record.folders.end() && --folder->second.live == 0) {
        record.liveBytes -= folder->second.line.size();
        record.folders.erase(folder);
    }
    s.byPlace.erase(entry.place);
    s.live.erase(it);
    --s.count;
}

void settle(State &s, std::map<quint64, Live>::iterator it)
{
    Record &record = *it->second.record;
    const quint64 id = it->first;
    forget(s, it);
    append(record, line("S " + number(id)));
    noteWritten(s, record);
}

bool isHex(const QByteArray &text)
{
    if (text.size() % 2)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool toNumber(const QByteArray &text, unsigned long long *value)
{
    bool ok = false;
    *value = text.toULongLong(&ok);
    return ok;
}
} // namespace

QByteArray HNXStagingRecord::tag()
{
    const HNXTempFolder &folder = HNXTempFolder::process();
    return folder.isValid() ? folder.tag() : QByteArray();
}

namespace
{
quint64 note(dev_t folderDevice, ino_t folderInode, const QByteArray &folderPath, const QByteArray &name, int fd,
             bool replaced)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    Record *record = currentRecord(s);
    if (!record)
        return 0;
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) != 0)
        return 0;
    QByteArray bytes;
    FolderNote &folder = record->folders[{folderDevice, folderInode}];
    const bool newFolder = folder.live == 0;
    const quint64 id = s.next++;
    if (newFolder) {
        folder.id = id;
        folder.line =
            line("F " + number(id) + ' ' + number(folderDevice) + ' ' + number(folderInode) + ' ' + folderPath.toHex());
        bytes += folder.line;
    }
    Live entry;
    entry.record = record;
    entry.place = Place(folderDevice, folderInode, name);
    entry.lines = line("I " + number(id) + ' ' + number(folder.id) + ' ' + name.toHex());
    if (fd >= 0) {
        entry.lines += line((replaced ? "X " : "M ") + number(id) + ' ' + number(st.st_dev) + ' ' + number(st.st_ino) +
                            ' ' + QByteArray::number(HNXStagingRecord::birth(fd, QByteArray())));
        entry.made = true;
    }
    bytes += entry.lines;
    if (!append(*record, bytes)) {
        if (newFolder)
            record->folders.erase({folderDevice, folderInode});
        return 0;
    }
    ++folder.live;
    if (newFolder)
        record->liveBytes += folder.line.size();
    record->liveBytes += entry.lines.size();
    // A name staged anew in a folder settles what was staged under it before.
    const auto former = s.byPlace.find(entry.place);
    if (former != s.byPlace.end())
        forget(s, s.live.find(former->second));
    s.byPlace[entry.place] = id;
    s.live.emplace(id, std::move(entry));
    ++s.count;
    return id;
}
} // namespace

quint64 HNXStagingRecord::intend(dev_t folderDevice, ino_t folderInode, const QByteArray &folderPath,
                                 const QByteArray &name, int fd)
{
    return note(folderDevice, folderInode, folderPath, name, fd, false);
}

void HNXStagingRecord::expect(dev_t folderDevice, ino_t folderInode, const QByteArray &folderPath,
                              const QByteArray &name, int fd)
{
    if (fd >= 0)
        note(folderDevice, folderInode, folderPath, name, fd, true);
}

void HNXStagingRecord::made(quint64 entry, int fd)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.live.find(entry);
    struct stat st;
    if (it == s.live.end() || it->second.made || ::fstat(fd, &st) != 0)
        return;
    const QByteArray note = line("M " + number(entry) + ' ' + number(st.st_dev) + ' ' + number(st.st_ino) + ' ' +
                                 QByteArray::number(birth(fd, QByteArray())));
    if (!append(*it->second.record, note))
        return;
    it->second.lines += note;
    it->second.record->liveBytes += note.size();
    it->second.made = true;
}

void HNXStagingRecord::abandoned(quint64 entry)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.live.find(entry);
    if (it != s.live.end())
        settle(s, it);
}

void HNXStagingRecord::settled(dev_t folderDevice, ino_t folderInode, const QByteArray &name)
{
    State &s = state();
    if (s.count.load() == 0)
        return;
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto found = s.byPlace.find(Place(folderDevice, folderInode, name));
    if (found != s.byPlace.end())
        settle(s, s.live.find(found->second));
}

quint64 HNXStagingRecord::placing(const QByteArray &plan)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    Record *record = currentRecord(s);
    if (!record)
        return 0;
    const quint64 id = s.next++;
    const QByteArray note = line("P " + number(id) + ' ' + plan.toHex());
    // On disk before the first rename: a power cut then still leaves a plan to go by.
    if (!append(*record, note) || ::fdatasync(record->fd) != 0)
        return 0;
    record->liveBytes += note.size();
    s.plans[id] = PlanNote{record, note};
    return id;
}

void HNXStagingRecord::placed(quint64 placement)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.plans.find(placement);
    if (it == s.plans.end())
        return;
    const QByteArray note = line("D " + number(placement));
    if (!append(*it->second.record, note))
        return;
    ::fdatasync(it->second.record->fd);
    it->second.lines += note;
    it->second.record->liveBytes += note.size();
}

void HNXStagingRecord::placementEnded(quint64 placement)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.plans.find(placement);
    if (it == s.plans.end())
        return;
    Record &record = *it->second.record;
    record.liveBytes -= it->second.lines.size();
    s.plans.erase(it);
    append(record, line("E " + number(placement)));
    noteWritten(s, record);
}

bool HNXStagingRecord::anyStaged()
{
    return state().count.load() > 0;
}

namespace
{
std::vector<HNXStagingRecord::Folder> readRecord(int processFolder, bool *readable,
                                                 std::vector<HNXStagingRecord::Placement> *placements)
{
    using Folder = HNXStagingRecord::Folder;
    using File = HNXStagingRecord::File;
    constexpr qint64 MaxRecordBytes = HNXStagingRecord::MaxRecordBytes;
    std::vector<Folder> found;
    const int fd = ::openat(processFolder, HNXStagingRecord::FileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing record says that the process staged nothing.
        if (readable)
            *readable = errno == ENOENT;
        return found;
    }
    struct stat st;
    QByteArray content;
    bool whole = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        content.resize(int(qMin(qint64(st.st_size), MaxRecordBytes)));
        qint64 done = 0;
        whole = true;
        while (done < content.size()) {
            const ssize_t n = ::pread(fd, content.data() + done, size_t(content.size() - done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                whole = n == 0;
                break;
            }
            done += n;
        }
        content.truncate(int(done));
    }
    ::close(fd);
    if (readable)
        *readable = whole;

    struct Named {
        quint64 folder = 0;
        QByteArray name;
        bool made = false;
        File file;
    };
    std::map<quint64, Folder> folders;
    std::map<quint64, Named> named;
    std::vector<quint64> settled;
    std::map<quint64, HNXStagingRecord::Placement> plans;
    int from = 0;
    for (int end = content.indexOf('\n'); end >= 0; from = end + 1, end = content.indexOf('\n', from)) {
        const QByteArray text = content.mid(from, end - from);
        const int space = text.lastIndexOf(' ');
        bool ok = false;
        if (space < 0 || text.size() - space != 9 ||
            text.mid(space + 1).toUInt(&ok, 16) != checksum(text.constData(), space) || !ok)
            continue;
        const QList<QByteArray> fields = text.left(space).split(' ');
        unsigned long long id = 0;
        unsigned long long a = 0;
        unsigned long long b = 0;
        unsigned long long c = 0;
        if (fields.size() < 2 || !toNumber(fields.at(1), &id))
            continue;
        const QByteArray &kind = fields.at(0);
        if (kind == "F" && fields.size() == 5 && toNumber(fields.at(2), &a) && toNumber(fields.at(3), &b) &&
            isHex(fields.at(4))) {
            Folder &folder = folders[id];
            folder.device = dev_t(a);
            folder.inode = ino_t(b);
            folder.path = QByteArray::fromHex(fields.at(4));
        } else if (kind == "I" && fields.size() == 4 && toNumber(fields.at(2), &a) && isHex(fields.at(3))) {
            Named &entry = named[id];
            entry.folder = a;
            entry.name = QByteArray::fromHex(fields.at(3));
        } else if ((kind == "M" || kind == "X") && fields.size() == 5 && toNumber(fields.at(2), &a) &&
                   toNumber(fields.at(3), &b) && toNumber(fields.at(4), &c)) {
            Named &entry = named[id];
            entry.made = true;
            entry.file.replaced = kind == "X";
            entry.file.device = dev_t(a);
            entry.file.inode = ino_t(b);
            entry.file.birth = qint64(c);
        } else if (kind == "S" && fields.size() == 2) {
            settled.push_back(id);
        } else if (kind == "P" && fields.size() == 3 && isHex(fields.at(2))) {
            plans[id].plan = QByteArray::fromHex(fields.at(2));
        } else if (kind == "D" && fields.size() == 2) {
            plans[id].done = true;
        } else if (kind == "E" && fields.size() == 2) {
            plans.erase(id);
        }
    }
    if (placements)
        for (auto &plan : plans)
            if (!plan.second.plan.isEmpty())
                placements->push_back(std::move(plan.second));
    for (const quint64 id : settled)
        named.erase(id);
    for (auto &entry : named) {
        const auto folder = folders.find(entry.second.folder);
        // A name without its folder note proves nothing (the line that would is damaged).
        if (entry.second.name.isEmpty() || folder == folders.end() || folder->second.path.isEmpty())
            continue;
        entry.second.file.name = entry.second.name;
        entry.second.file.made = entry.second.made;
        folder->second.files.push_back(entry.second.file);
    }
    for (auto &folder : folders)
        if (!folder.second.files.empty())
            found.push_back(std::move(folder.second));
    return found;
}
} // namespace

std::vector<HNXStagingRecord::Folder> HNXStagingRecord::read(int processFolder, bool *readable)
{
    return readRecord(processFolder, readable, nullptr);
}

std::vector<HNXStagingRecord::Placement> HNXStagingRecord::placements(int processFolder)
{
    std::vector<Placement> found;
    readRecord(processFolder, nullptr, &found);
    return found;
}

void HNXStagingRecord::setPlacementMender(PlacementMender mender)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.mender = std::move(mender);
}

qint64 HNXStagingRecord::birth(int folder, const QByteArray &name)
{
    struct statx st;
    const int flags = name.isEmpty() ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
    if (::statx(folder, name.constData(), flags, STATX_BTIME, &st) != 0 || !(st.stx_mask & STATX_BTIME))
        return 0;
    return qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
}

void HNXStagingRecord::setRemover(Remover remover)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.remover = std::move(remover);
}

bool HNXStagingRecord::removeRecorded(int processFolder, const std::atomic<bool> *stop)
{
    // A record that is there but cannot be read proves nothing either way: the folder stays.
    bool readable = false;
    std::vector<Placement> placements;
    const std::vector<Folder> folders = readRecord(processFolder, &readable, &placements);
    if (!readable)
        return false;
    Remover remover;
    PlacementMender mender;
    {
        State &s = state();
        const std::lock_guard<std::mutex> lock(s.mutex);
        remover = s.remover;
        mender = s.mender;
    }
    if (!placements.empty() && !mender)
        return false;
    // A placement the process left half done is finished or undone first: what it staged then
    // lies where the record names it.
    for (const Placement &placement : placements)
        mender(placement);
    if (folders.empty())
        return true;
    if (!remover)
        return false;
    for (const Folder &folder : folders) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        remover(folder, folders);
    }
    return true;
}
