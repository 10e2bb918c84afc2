#include "hnxplacementplan.h"

#include "hnxdiaryfolder.h"

#include <QDataStream>
#include <QDir>
#include <QIODevice>
#include <QStringList>

#include <unistd.h>

namespace
{
// What the first bytes of a plan are; another version's plan is not acted on.
constexpr quint32 Marker = 0x4d465031;
// More files than a run may make.
constexpr quint32 MostEntries = 1000000;

// The very file, and this user's.
bool is(const HNXDiaryFolder::Look &look, dev_t device, ino_t inode)
{
    return look.regular() && look.st.st_dev == device && look.st.st_ino == inode && look.st.st_uid == ::geteuid();
}

bool isOpenFolder(const HNXDiaryFolder &folder, dev_t device, ino_t inode)
{
    const HNXDiaryFolder::Look self = folder.self();
    return folder.isOpen() && self.folder() && self.st.st_dev == device && self.st.st_ino == inode;
}
} // namespace

QByteArray HNXPlacementPlan::encode() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << Marker << quint32(entries.size());
    for (const Entry &e : entries)
        out << e.folder << quint64(e.folderDevice) << quint64(e.folderInode) << e.name << e.stage
            << quint64(e.stageDevice) << quint64(e.stageInode) << e.staged << e.kept << quint64(e.device)
            << quint64(e.inode) << e.replaces << quint64(e.formerDevice) << quint64(e.formerInode);
    // The folders' paths repeat for every file: a plan of thousands of files stays small.
    return qCompress(bytes);
}

bool HNXPlacementPlan::decode(const QByteArray &bytes, HNXPlacementPlan *plan)
{
    const QByteArray plain = qUncompress(bytes);
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 marker = 0;
    quint32 count = 0;
    in >> marker >> count;
    if (in.status() != QDataStream::Ok || marker != Marker || count > MostEntries)
        return false;
    plan->entries.clear();
    for (quint32 i = 0; i < count; ++i) {
        Entry e;
        quint64 numbers[8] = {};
        in >> e.folder >> numbers[0] >> numbers[1] >> e.name >> e.stage >> numbers[2] >> numbers[3] >> e.staged >>
            e.kept >> numbers[4] >> numbers[5] >> e.replaces >> numbers[6] >> numbers[7];
        if (in.status() != QDataStream::Ok || e.folder.isEmpty() || e.name.isEmpty() || e.stage.isEmpty() ||
            e.staged.isEmpty())
            return false;
        e.folderDevice = dev_t(numbers[0]);
        e.folderInode = ino_t(numbers[1]);
        e.stageDevice = dev_t(numbers[2]);
        e.stageInode = ino_t(numbers[3]);
        e.device = dev_t(numbers[4]);
        e.inode = ino_t(numbers[5]);
        e.formerDevice = dev_t(numbers[6]);
        e.formerInode = ino_t(numbers[7]);
        plan->entries << e;
    }
    return in.atEnd();
}

QString HNXPlacementPlan::title()
{
    return tr("Dateien eines Layouts");
}

HNXPlacementPlan::Mended HNXPlacementPlan::mend(bool done) const
{
    Mended mended;
    mended.done = done;
    for (int i = entries.size() - 1; i >= 0; --i) {
        const Entry &e = entries.at(i);
        const QString path = QDir::toNativeSeparators(e.folder + QLatin1Char('/') + e.name);
        // Reached as every route reaches a folder: the path walked again, no link another user
        // could have made followed, and only the very folders the plan names.
        const HNXDiaryFolder place(e.folder);
        if (!isOpenFolder(place, e.folderDevice, e.folderInode))
            continue;
        const HNXDiaryFolder stage = place.subfolder(e.stage);
        const bool ours = isOpenFolder(stage, e.stageDevice, e.stageInode) && stage.self().st.st_uid == ::geteuid();
        const auto former = [&](const QString &name) {
            return ours && e.replaces && !name.isEmpty() && is(stage.look(name), e.formerDevice, e.formerInode);
        };
        // Where the user's file lies in the program's folder: under the staged name after an
        // exchange, under the kept name where names are not exchanged.
        const QString keptAt = former(e.staged) ? e.staged : former(e.kept) ? e.kept : QString();
        const QString keptPath = keptAt.isEmpty() ? QString() : QDir::toNativeSeparators(stage.filePath(keptAt));
        const auto tell = [&](Line::Kind kind) { mended.lines.prepend(Line{kind, path, keptPath}); };
        const HNXDiaryFolder::Look now = place.look(e.name);
        if (done) {
            // Every file had its name: what they replaced goes.
            const HNXDiaryFolder::Look old = keptAt.isEmpty() ? HNXDiaryFolder::Look() : stage.look(keptAt);
            if (is(now, e.device, e.inode) && old.plain() && stage.removeIfSame(keptAt, old))
                tell(Line::Replaced);
            continue;
        }
        if (is(now, e.device, e.inode)) {
            // The run's file has the name: the user's file comes back over it, or a new one goes.
            bool back = false;
            if (!e.replaces)
                back = place.removeIfSame(e.name, now);
            else if (keptAt == e.staged)
                back = stage.exchange(e.staged, place, e.name) || stage.renameInto(e.staged, place, e.name, true);
            else if (!keptAt.isEmpty())
                back = stage.renameInto(keptAt, place, e.name, true);
            if (back)
                tell(e.replaces ? Line::Restored : Line::Removed);
            else if (e.replaces)
                tell(keptAt.isEmpty() ? Line::RunsOnly : Line::RunsKept);
            continue;
        }
        if (keptAt.isEmpty())
            continue;
        if (is(now, e.formerDevice, e.formerInode)) {
            // Still under its name: the second name it got in the program's folder goes.
            if (stage.look(keptAt).st.st_nlink > 1)
                stage.remove(keptAt);
            continue;
        }
        // Moved aside before the run's file took the name: back onto the name while it is free.
        if (!now.exists && !now.error && stage.renameInto(keptAt, place, e.name, false))
            tell(Line::Restored);
        else
            tell(Line::FormerAside);
    }
    return mended;
}

QString HNXPlacementPlan::words(const Mended &mended)
{
    if (mended.lines.isEmpty())
        return QString();
    QStringList lines;
    bool whole = true;
    for (const Line &line : mended.lines) {
        switch (line.kind) {
        case Line::Restored:
            lines << tr("%1: wieder die frühere Datei").arg(line.path);
            break;
        case Line::Removed:
            lines << tr("%1: die Datei des Laufs ist entfernt").arg(line.path);
            break;
        case Line::Replaced:
            lines << line.path;
            break;
        case Line::RunsKept:
            lines << tr("%1: die Datei des Laufs; die frühere Datei liegt unter\n%2").arg(line.path, line.kept);
            break;
        case Line::RunsOnly:
            lines << tr("%1: die Datei des Laufs; die frühere Datei ist nicht mehr da").arg(line.path);
            break;
        case Line::FormerAside:
            lines << tr("%1: die frühere Datei liegt unter\n%2").arg(line.path, line.kept);
            break;
        }
        whole = whole && (line.kind == Line::Restored || line.kind == Line::Removed);
    }
    const QString list = lines.join(QLatin1Char('\n'));
    if (mended.done)
        return tr("Merkfolio wurde beendet, nachdem alle Dateien eines Layouts ihre Namen eingenommen hatten. Beim "
                  "Start wurden die Dateien entfernt, die sie ersetzt hatten:\n\n%1")
            .arg(list);
    return (whole ? tr("Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start "
                       "wurde das zurückgenommen:\n\n%1")
                  : tr("Merkfolio wurde beendet, während die Dateien eines Layouts ihre Namen einnahmen. Beim Start "
                       "ließ sich das nicht ganz zurücknehmen:\n\n%1"))
        .arg(list);
}
