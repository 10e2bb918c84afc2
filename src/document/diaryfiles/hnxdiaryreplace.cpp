#include "hnxdiaryreplace.h"

#include "hnxdiaryowner.h"
#include "hnxlockfile.h"

#include "hnxcontenthash.h"
#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiarywriter.h"
#include "hnxlogging.h"
#include "hnxsafefile.h"
#include "hnxstagedleftovers.h"
#include "hnxsystemerror.h"
#include "hnxworkingcopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What lies under a path, without following a link.
HNXDiaryFolder::Look lookAt(const QString &path)
{
    if (path.isEmpty())
        return {};
    QString name;
    return HNXDiaryFolder::of(path, &name).look(name);
}

QString workingCopyLabel()
{
    return QStringLiteral("Arbeitskopie-mit-ungespeicherten-Aenderungen");
}

QString pairLabel()
{
    return QStringLiteral("Original-vor-Wiederherstellung");
}

QString oddLabel()
{
    return QStringLiteral("unerwartete-Datei");
}

// Finds what lies beside a target in its folder and keeps it aside through that folder's door;
// what was moved can be taken back while the target is still the former file.
class KeepAside
{
public:
    KeepAside(const HNXDiaryFolder &folder, HNXDiaryReplace::Result *result) : m_folder(folder), m_result(result) {}

    QStringList spent;       // spent journals (names) to remove once the new file is in place
    QStringList loneIndexes; // a log's index without its log: removed with them
    QHash<QString, HNXDiaryFolder::Look> seen; // each of them as it was judged

    // Removes the spent journals and lone indexes, each only while it is what was judged.
    void removeSpent() const
    {
        for (const QString &each : spent + loneIndexes)
            m_folder.removeIfSame(each, seen.value(each));
    }

    // A working copy an earlier run left beside diary, and what SQLite left beside it.
    void planWorkingCopy(const QString &diary, const QString &ownWorkingCopy)
    {
        const QString copy = HNXWorkingCopy::pathFor(diary);
        const HNXDiaryFolder::Look look = m_folder.look(copy);
        if (look.exists && (m_folder.filePath(copy) == ownWorkingCopy || look.sameFile(lookAt(ownWorkingCopy))))
            return;
        QStringList sides = sortSides(copy);
        if (sides.isEmpty() && !look.exists)
            return;
        // Side files left without their working copy go aside alone.
        m_steps << Step{look.exists ? Step::Move : Step::Stray, copy, sides, look, QString()};
    }

    // A journal or log beside file (a target or a backup name), also without file.
    void planSides(const QString &file)
    {
        const QStringList sides = sortSides(file);
        if (sides.isEmpty())
            return;
        const HNXDiaryFolder::Look look = m_folder.look(file);
        m_steps << Step{look.exists ? Step::Pair : Step::Stray, file, sides, look, QString()};
    }

    bool run()
    {
        for (Step &step : m_steps) {
            const QString label = step.kind == Step::Move ? workingCopyLabel() : pairLabel();
            // A working copy is named after its diary.
            QString namedAfter = step.file;
            if (step.kind == Step::Move && namedAfter.endsWith(QLatin1String(".workingcopy")))
                namedAfter.chop(int(qstrlen(".workingcopy")));
            step.kept = m_folder.keepAside(
                step.file, label, step.kind == Step::Pair ? HNXDiaryFolder::Aside::Copy : HNXDiaryFolder::Aside::Move,
                namedAfter);
            if (step.kept.isEmpty()) {
                m_failed = step;
                return false;
            }
            m_done << step;
            const QString firstSide =
                step.sides.isEmpty() ? QString() : step.kept + step.sides.first().mid(step.file.size());
            switch (step.kind) {
            case Step::Move:
                m_result->workingCopies << step.kept;
                break;
            case Step::Pair:
                if (m_result->pair.isEmpty()) {
                    m_result->pair = step.kept;
                    m_result->sideFile = m_folder.filePath(step.sides.first());
                } else {
                    m_result->strays << firstSide;
                }
                break;
            case Step::Stray:
                m_result->strays << firstSide;
                break;
            }
        }
        return true;
    }

    // Puts back what run moved (the target is still the former file).
    void undo()
    {
        for (int i = m_done.size() - 1; i >= 0; --i) {
            const Step &step = m_done.at(i);
            const QString kept = QFileInfo(step.kept).fileName();
            for (const char *ending : {"-journal", "-wal", "-shm"})
                if (m_folder.look(kept + QLatin1String(ending)).exists)
                    m_folder.rename(kept + QLatin1String(ending), step.file + QLatin1String(ending), false);
            if (step.kind == Step::Pair)
                m_folder.remove(kept);
            else if (step.kind != Step::Stray)
                m_folder.rename(kept, step.file, false);
        }
        m_done.clear();
    }

    bool failed() const { return !m_failed.file.isEmpty(); }

    QString failedText() const
    {
        if (m_failed.kind == Step::Move)
            return HNXDiaryGate::tr("Die Arbeitskopie\n%1\nlässt sich nicht beiseitelegen.")
                .arg(QDir::toNativeSeparators(m_folder.filePath(m_failed.file)));
        // A side file whose file is gone is what lies in the way, by its own name.
        if (m_failed.kind == Step::Stray)
            return HNXDiaryReplace::tr("Unter dem Namen\n%1\nliegt der Rest eines Schreibvorgangs ohne die Datei, zu "
                                       "der er gehört, und er lässt sich nicht beiseitelegen. Merkfolio hat ihn nicht "
                                       "verändert.")
                .arg(QDir::toNativeSeparators(m_folder.filePath(m_failed.sides.value(0, m_failed.file))));
        return HNXDiaryGate::tr("Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.")
            .arg(m_failed.sides.value(0, m_failed.file));
    }

private:
    struct Step {
        enum Kind { Move, Pair, Stray } kind = Move;
        QString file; // the name moved, or the name whose side files go
        QStringList sides;
        HNXDiaryFolder::Look look;
        QString kept; // the path they are kept under
    };

    // The side files of file that must go: a spent journal (nothing to play) of one name is only
    // removed, a log's index alone belongs to no log.
    QStringList sortSides(const QString &file)
    {
        QStringList sides;
        for (const char *ending : {"-journal", "-wal", "-shm"})
            if (m_folder.look(file + QLatin1String(ending)).exists)
                sides << file + QLatin1String(ending);
        const QString journal = file + QStringLiteral("-journal");
        const HNXDiaryFolder::Look journalLook = m_folder.look(journal);
        // Only a file of the user's own is removed; anything else goes aside with the rest.
        if (sides.contains(journal) && journalLook.own() && HNXDiaryGate::isSpentJournal(m_folder.filePath(journal))) {
            sides.removeAll(journal);
            spent << journal;
            seen.insert(journal, journalLook);
        }
        const QString index = file + QStringLiteral("-shm");
        if (sides == QStringList{index} && m_folder.look(index).own()) {
            loneIndexes << index;
            seen.insert(index, m_folder.look(index));
            sides.clear();
        }
        return sides;
    }

    HNXDiaryFolder m_folder;
    HNXDiaryReplace::Result *m_result;
    QList<Step> m_steps;
    QList<Step> m_done;
    Step m_failed;
};

// Whether the caller is the owner that holds the diary at real's lock, as it says (see Request).
bool callerHoldsTarget(const HNXDiaryReplace::Request &request, const QString &real)
{
    if (!request.callerHolds)
        return false;
    const QString resolved = HNXDiaryOwner::resolve(real);
    return HNXDiaryOwner::heldByThisProcess(HNXLockFile::pathFor(resolved)) ||
           HNXDiaryOwner::heldByThisProcess(resolved);
}

QString inUseReason()
{
    return HNXDiaryGate::tr("Die Datei ist momentan zur Bearbeitung geöffnet.");
}

// A working copy an earlier program version keeps beside the diary while it has it open (the
// caller's own, ownWorkingCopy, aside); empty when there is none.
QString heldWorkingCopy(const QString &diary, const QString &ownWorkingCopy)
{
    const HNXDiaryFolder::Look own = lookAt(ownWorkingCopy);
    for (const QString &name : {diary, HNXDiaryReplace::realFile(diary)}) {
        const QString copy = HNXWorkingCopy::pathFor(name);
        const HNXDiaryFolder::Look look = lookAt(copy);
        // A link or a second name is nobody's working copy: it is kept aside, never opened.
        if (!look.plain() || copy == ownWorkingCopy || look.sameFile(own))
            continue;
        if (HNXWorkingCopy::heldByEarlierVersion(copy))
            return copy;
    }
    return QString();
}

// Why a replace does not go on: the diary's lock (hold, when the replace took one) is not to be
// had, or an earlier version's run holds its working copy. What is in the way is named: the link
// the way to the folder passes, who holds the lock file and whose it is, or the working copy and
// whose it is.
HNXDiaryReplace::Result notTaken(const HNXDiaryOwner::Hold *hold, const QString &real, const QString &ownWorkingCopy)
{
    HNXDiaryReplace::Result result;
    result.status = HNXDiaryReplace::Result::InUse;
    if (hold && !hold->linkRefusal().isEmpty()) {
        result.status = HNXDiaryReplace::Result::NotKeptAside;
        result.reason = hold->linkRefusal();
        return result;
    }
    // Who holds the lock file, as far as it tells; this run's own diary, or nothing said of who,
    // in the plain words, unless the holder is an earlier version's run by its working copy.
    const QString told = hold && !hold->isTaken() ? hold->inUseText() : QString();
    const QString copy = heldWorkingCopy(real, ownWorkingCopy);
    // What came under the name since it was judged (another user's link or pipe, which the hold
    // does not open) is named as it is, whose it is, not taken for a diary someone has open.
    const HNXDiaryFolder::Look now = lookAt(real);
    if (!told.isEmpty() && told != HNXLockFile::inUseText(QStringList(), false)) {
        result.reason = told;
    } else if (now.exists && !now.regular()) {
        result.status = HNXDiaryReplace::Result::NotKeptAside;
        result.reason = HNXDiaryFolder::oddFileText(real, now, QString());
    } else if (!copy.isEmpty()) {
        result.reason = HNXDiaryReplace::tr("Die Datei ist momentan zur Bearbeitung geöffnet: Ihre Arbeitskopie\n%1\n"
                                            "(%2) hält ein laufendes Merkfolio gesperrt.")
                            .arg(QDir::toNativeSeparators(copy), HNXDiaryFolder::kindAndOwner(lookAt(copy)));
    } else {
        result.reason = inUseReason();
    }
    return result;
}

QString heldHereText(const QString &path)
{
    return HNXDiaryReplace::tr("Die Datei\n%1\nhält Merkfolio selbst geöffnet: Sie ist ein geöffnetes Merkfolio, "
                               "seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie nicht; wählen Sie "
                               "einen anderen Namen.")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

QString HNXDiaryReplace::Result::why() const
{
    return reason.isEmpty() ? errorText : reason;
}

QString HNXDiaryReplace::stagedTakenText(const QString &staged, const HNXDiaryFolder::Look &found,
                                         const QString &target)
{
    return tr("Unter dem Namen der neuen Datei\n%1\nlag, während Merkfolio sie schrieb, %2 statt der "
              "Datei, die Merkfolio dort angelegt hatte. Merkfolio hat nichts davon geöffnet oder "
              "beschrieben und nichts an die Stelle von\n%3\ngesetzt; die Datei blieb, wie sie war.")
        .arg(QDir::toNativeSeparators(staged), found.exists ? found.kind() : tr("nichts mehr"),
             QDir::toNativeSeparators(target));
}

QString HNXDiaryReplace::inUseText()
{
    return inUseReason();
}

QString HNXDiaryReplace::changedText(const QString &path, const HNXDiaryFolder::Look &now)
{
    return HNXStagedFile::changedText(path, now);
}

QString HNXDiaryReplace::realFile(const QString &target)
{
    if (!lookAt(target).link())
        return target;
    // Followed as the door follows: a link another user could change does not lead there.
    return HNXDiaryFolder::reachedPath(target);
}

HNXDiaryFolder::Place HNXDiaryReplace::judgeTarget(const Request &request, Result *result)
{
    auto refuse = [result](Result::Status status, const QString &reason) {
        result->status = status;
        result->reason = reason;
        return HNXDiaryFolder::Place();
    };
    HNXDiaryFolder::Place place = request.place.isValid() ? request.place : HNXDiaryFolder::place(request.target);
    if (!place.folder.linkRefusal().isEmpty())
        return refuse(Result::NotKeptAside, place.folder.linkRefusal());
    if (!place.folder.isOpen()) {
        result->status = Result::Failed;
        result->errorNumber = place.folder.error() ? place.folder.error() : EBADF;
        result->errorText = HNXSystemError::text(result->errorNumber);
        return HNXDiaryFolder::Place();
    }
    const HNXDiaryFolder::Look &seen = place.seen;
    if (seen.error) {
        result->status = Result::Failed;
        result->errorNumber = seen.error;
        result->errorText = HNXSystemError::text(seen.error);
        return HNXDiaryFolder::Place();
    }
    if (seen.folder() && request.kind == Target::Diary) {
        result->status = Result::Failed;
        result->errorNumber = EISDIR;
        result->errorText = HNXSystemError::text(EISDIR);
        return HNXDiaryFolder::Place();
    }
    // A link that leads nowhere is no target: what would be made there is nobody's to say.
    if (seen.link() && request.kind != Target::KeepAside) {
        const QString to = place.folder.linkTarget(place.name);
        const HNXDiaryFolder::Place far =
            HNXDiaryFolder::place(QDir::isAbsolutePath(to) ? to : place.folder.filePath(to));
        if (to.isEmpty() || (!far.seen.exists && !far.seen.error))
            return refuse(Result::NotKeptAside,
                          tr("Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde "
                             "nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt."));
    }
    // A file this run itself holds (its open diary, the diary's lock file or working copy) is no
    // target of a route that writes another file there.
    if ((request.kind == Target::OwnFile || request.kind == Target::KeepAside) && seen.regular() &&
        HNXDiaryOwner::heldByThisProcess(seen))
        return refuse(Result::InUse, heldHereText(place.path()));
    switch (request.kind) {
    case Target::Diary:
    case Target::SaveAs:
        if (seen.link()) {
            QString why;
            const HNXDiaryFolder::Place far = HNXDiaryFolder::followTrusted(place, &why);
            if (!far.isValid())
                return refuse(Result::NotKeptAside, why);
            return far;
        }
        if (request.kind == Target::SaveAs)
            break;
        if (seen.exists && !seen.regular())
            return refuse(Result::NotKeptAside, HNXDiaryFolder::oddFileText(place.path(), seen, QString()));
        return place;
    case Target::OwnFile:
        break;
    case Target::KeepAside: {
        if (HNXDiaryFolder::refusalText(place.path(), seen, QString(), true).isEmpty())
            return place;
        // Moved by a rename, which neither opens nor follows what it moves.
        const QString kept = place.folder.keepAside(place.name, oddLabel());
        if (kept.isEmpty())
            return refuse(Result::NotKeptAside, HNXDiaryFolder::refusalText(place.path(), seen, QString(), true));
        result->oddFiles << HNXDiaryFolder::refusalText(place.path(), seen, kept, true);
        place.seen = place.folder.look(place.name);
        return place;
    }
    }
    // Only the user's own file is replaced by a file the user chose to write: another user's stays
    // theirs (in a folder anyone may write, a rename over it would go through and keep no copy).
    const QString refusal = HNXDiaryFolder::refusalText(place.path(), seen, QString(), true);
    if (!refusal.isEmpty()) {
        // Another's diary that a run has open is named as such: that is what the user can act on.
        // Under a lock file's own name lies no diary (its "lock file" would be itself), nor under
        // a name whose lock file this run holds (a master-data file beside the open diary): it is
        // named by what it is and whose.
        const QString lockName = HNXLockFile::pathFor(place.name);
        if (seen.plain() && lockName != place.name &&
            !HNXDiaryOwner::heldByThisProcess(place.folder.filePath(lockName))) {
            // Whose file it is is said as well, as every route says it.
            const HNXDiaryOwner::Hold probe(place.path());
            if (!probe.isTaken())
                return refuse(Result::InUse, (probe.inUseText().isEmpty() ? inUseReason() : probe.inUseText()) +
                                                 QStringLiteral("\n\n") + refusal);
            if (heldByRunningInstance(place.path(), request.ownWorkingCopy))
                return refuse(Result::InUse, inUseReason() + QStringLiteral("\n\n") + refusal);
        }
        return refuse(Result::NotKeptAside, refusal);
    }
    return place;
}

HNXStagedFile HNXDiaryReplace::stagingFile(const HNXDiaryFolder::Place &place, QString *error)
{
    int fd = -1;
    HNXStagedFile staged = place.isValid() ? HNXStagedFile::make(place.folder, place.name, &fd) : HNXStagedFile();
    if (fd < 0) {
        if (error)
            *error = HNXSystemError::text(place.isValid() ? errno : EBADF);
        return HNXStagedFile();
    }
    ::close(fd);
    return staged;
}

bool HNXDiaryReplace::heldByRunningInstance(const QString &diary, const QString &ownWorkingCopy)
{
    return !heldWorkingCopy(diary, ownWorkingCopy).isEmpty();
}

HNXDiaryReplace::Result HNXDiaryReplace::replaceWithCopyOf(const QString &source, const Request &request, bool *noRoom)
{
    Result result;
    if (noRoom)
        *noRoom = false;
    auto fail = [&result](int code) {
        result.status = Result::Failed;
        result.errorNumber = code;
        result.errorText = HNXSystemError::text(code);
        return result;
    };
    // The target is judged once; the copy is made beside it and the replace acts on that place.
    Request judged = request;
    judged.place = judgeTarget(request, &result);
    if (!judged.place.isValid())
        return result;
    // A diary another instance holds is refused before anything is written beside it: a copy
    // staged there would be that instance's to tidy away at its next save, and the refusal would
    // come out as a failed copy. Held from here until the replace is done.
    const QString real = judged.place.path();
    std::unique_ptr<HNXDiaryOwner::Hold> hold;
    if (!callerHoldsTarget(request, real)) {
        hold = std::make_unique<HNXDiaryOwner::Hold>(real);
        if (!hold->isTaken() || heldByRunningInstance(real, request.ownWorkingCopy)) {
            const QStringList kept = result.oddFiles;
            result = notTaken(hold.get(), real, request.ownWorkingCopy);
            result.oddFiles = kept;
            return result;
        }
        judged.callerHolds = true;
    }
    // The source as the caller named it, read only when it is a regular file (no pipe waited on);
    // one in the shared folder only as the plain file under its name.
    QString sourceName;
    const int in = request.followSourceLink
                       ? ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                       : HNXDiaryFolder::of(source, &sourceName).openPlain(sourceName);
    if (in < 0)
        return fail(errno);
    const HNXDiaryFolder::Look info = HNXDiaryFolder::lookAt(in);
    if (!info.regular()) {
        ::close(in);
        return fail(info.folder() ? EISDIR : EINVAL);
    }
    HNXContentHash hash;
    const HNXDiaryFolder &folder = judged.place.folder;
    // What writes into the folder left when they were cut off goes first (the target's own copies
    // are this replace's to settle: it holds the target).
    HNXStagedLeftovers::removeInIfChanged(folder);
    HNXStagedFile staged = HNXSafeFile::copyFromDescriptor(in, folder, judged.place.name, nullptr, noRoom,
                                                           request.hashContent ? &hash : nullptr);
    ::close(in);
    if (!staged.isValid())
        return fail(HNXSafeFile::lastErrorNumber() ? HNXSafeFile::lastErrorNumber() : EIO);
    const QByteArray written = request.hashContent ? hash.result() : QByteArray();
    if (request.keepTime) {
        const int out = staged.open(O_WRONLY);
        const struct timespec times[2] = {info.st.st_atim, info.st.st_mtim};
        const bool timed = out >= 0 && ::futimens(out, times) == 0;
        const int code = errno;
        if (out >= 0)
            ::close(out);
        if (!timed)
            return fail(code);
    }
    const QStringList kept = result.oddFiles;
    Result replaced = replace(std::move(staged), judged);
    replaced.oddFiles = kept + replaced.oddFiles;
    if (replaced.ok())
        replaced.contentHash = written;
    return replaced;
}

HNXDiaryReplace::Result HNXDiaryReplace::replace(HNXStagedFile staged, const Request &request)
{
    Result result;
    const HNXDiaryFolder::Place place = request.place.isValid() ? request.place : judgeTarget(request, &result);
    if (!place.isValid())
        return result;
    const HNXDiaryFolder &folder = place.folder;
    const QString &name = place.name;
    const QString real = place.path();
    auto refuse = [&](Result::Status status, const QString &reason) {
        staged.discard();
        result.status = status;
        result.reason = reason;
        return result;
    };
    auto failed = [&](int code, const QString &text) {
        staged.discard();
        Result failure;
        failure.errorNumber = code;
        failure.errorText = text.isEmpty() ? HNXSystemError::text(code) : text;
        return failure;
    };
    // The staged file lies in the program's own folder beside the target, staged for its name.
    if (!staged.isValid() || staged.target() != name || !staged.folder().self().sameFile(folder.self()))
        return failed(EXDEV, QString());
    // Held by a descriptor that needs no right to read (a file that keeps the mode 000 of the one
    // it replaces is still judged by what it is).
    const int stagedFd = staged.hold();
    const std::unique_ptr<const int, void (*)(const int *)> stagedHeld(stagedFd >= 0 ? &stagedFd : nullptr,
                                                                       [](const int *fd) { ::close(*fd); });
    const auto stagedTaken = [&] {
        HNXDiaryFolder::Look found;
        staged.intact(&found);
        Result failure;
        failure.errorNumber = ESTALE;
        failure.errorText = stagedTakenText(staged.path(), found, real);
        return failure;
    };
    if (stagedFd < 0)
        return stagedTaken();
    // What lies under the name is still what was judged, and is held from here on (no other file
    // can come to have its number); what lies there now is named.
    const int targetFd = place.seen.exists ? folder.hold(name) : -1;
    const std::unique_ptr<const int, void (*)(const int *)> targetHeld(targetFd >= 0 ? &targetFd : nullptr,
                                                                       [](const int *fd) { ::close(*fd); });
    const HNXDiaryFolder::Look former = targetFd >= 0 ? HNXDiaryFolder::lookAt(targetFd) : HNXDiaryFolder::Look();
    if (!place.unchanged() || (place.seen.exists && !former.sameFile(place.seen)))
        return failed(ESTALE, changedText(real, folder.look(name)));
    if (request.judge == Judge::WholeDiary) {
        QString reason;
        if (!HNXDiaryGate::isWholeDiary(HNXDiaryFolder::descriptorPath(stagedFd), &reason))
            return refuse(Result::NotWhole, reason);
    }
    // A run holds its diary by the lock file's lock; only the owner holding it may replace it.
    // Another's diary is held by this replace for as long as it acts, not only probed before.
    std::unique_ptr<HNXDiaryOwner::Hold> hold;
    if (!callerHoldsTarget(request, real))
        hold = std::make_unique<HNXDiaryOwner::Hold>(real);
    if ((hold && !hold->isTaken()) || heldByRunningInstance(real, request.ownWorkingCopy)) {
        const Result refused = notTaken(hold.get(), real, request.ownWorkingCopy);
        return refuse(refused.status, refused.reason);
    }

    const int backups = qMax(0, request.backups);
    const HNXDiaryFolder::Look target = folder.look(name);
    if (target.folder())
        return failed(EISDIR, QString());
    if (target.exists && !target.regular())
        return refuse(Result::NotKeptAside, HNXDiaryFolder::oddFileText(real, target, QString()));
    // Every name an open may meet the diary by (the link the user relies on as well as the file
    // it leads to), and every backup name the rotation fills.
    KeepAside keep(folder, &result);
    const HNXDiaryFolder::Place named = HNXDiaryFolder::place(request.target);
    const bool viaLink = named.isValid() && named.seen.link() && named.path() != real;
    KeepAside besideLink(named.folder, &result);
    if (viaLink) {
        besideLink.planWorkingCopy(named.name, request.ownWorkingCopy);
        besideLink.planSides(named.name);
    }
    keep.planWorkingCopy(name, request.ownWorkingCopy);
    keep.planSides(name);
    for (int k = 0; k < backups; ++k)
        keep.planSides(HNXDiaryWriter::backupPath(name, k));
    const auto undoAll = [&] {
        keep.undo();
        besideLink.undo();
    };
    if (!besideLink.run() || !keep.run()) {
        const QString failure = keep.failed() ? keep.failedText() : besideLink.failedText();
        undoAll();
        result = Result();
        return refuse(Result::NotKeptAside, failure);
    }

    // A failure from here on puts back what lay beside the target and keeps what was already
    // told: what lay under the save's own names and was kept aside stays kept aside.
    auto failedAfterKeep = [&](int code, const QString &text) {
        undoAll();
        Result failure = failed(code, text);
        failure.oddFiles = result.oddFiles + result.backupFailures;
        return failure;
    };
    // The former file keeps a second name while the new one takes its place; it joins the
    // backups only once the new file is in place. What a cut-off save left under that name is
    // settled first (a former diary of the user's becomes a backup, anything else is kept
    // aside), and so is what lies under the backup names.
    const QString previousName = HNXSafeFile::keptPreviousPath(name);
    QString previous;
    HNXDiaryFolder::Look previousLook;
    int reach = 0;
    if (backups > 0 && former.regular()) {
        const HNXDiaryWriter::FormerDiary settled = HNXDiaryWriter::settleFormerDiary(folder, name, backups);
        result.backupFailures << settled.notices;
        if (settled.free) {
            const HNXDiaryWriter::BackupNames names =
                HNXDiaryWriter::clearBackupNames(folder, name, backups, request.rotate);
            result.backupFailures << names.notices;
            reach = names.reach;
        }
        // The second name is of what lay under the name at that moment, and another may take it
        // from there: only while it holds the file held is it the former diary. Anything else that
        // came there is no backup of the user's: it is not moved, and the user is told.
        const bool linked = reach > 0 && folder.secondName(name, previousName);
        previousLook = linked ? folder.look(previousName) : HNXDiaryFolder::Look();
        if (linked && previousLook.sameEntry(former)) {
            previous = folder.filePath(previousName);
        } else if (linked) {
            const QString failure = changedText(folder.filePath(previousName), previousLook) + QLatin1Char(' ') +
                                    HNXDiaryWriter::noBackupText(request.target);
            if (request.backupRequired)
                return failedAfterKeep(ESTALE, failure);
            result.backupFailures << failure;
        } else {
            const QString failure = reach > 0 ? HNXDiaryWriter::renameFailureText(HNXDiaryWriter::backupPath(real, 0))
                                              : HNXDiaryWriter::noBackupText(request.target);
            if (request.backupRequired)
                return failedAfterKeep(reach > 0 ? errno : EEXIST, failure);
            result.backupFailures << failure;
        }
    }
    const auto dropPrevious = [&] {
        if (!previous.isEmpty())
            folder.removeIfSame(previousName, previousLook);
    };
    if (request.beforeRename && !request.beforeRename(staged)) {
        dropPrevious();
        return failedAfterKeep(ENOLCK, QString());
    }
    // The new file takes the name only where it still holds the file held, and only while the
    // staged name still holds the file written; the replaced file's blocks are freed in the
    // background, as a save does.
    const HNXStagedFile::Placed placed = staged.place(former, true);
    if (!placed.ok()) {
        const int code = placed.status == HNXStagedFile::Placed::Changed ? ESTALE : placed.error;
        qCDebug(lcDocument) << "replacing" << real << "failed:" << HNXSystemError::text(code);
        dropPrevious();
        if (placed.stagedGone) {
            undoAll();
            Result failure = stagedTaken();
            failure.oddFiles = result.oddFiles + result.backupFailures;
            return failure;
        }
        return failedAfterKeep(code, placed.status == HNXStagedFile::Placed::Changed ? changedText(real, placed.found)
                                                                                     : QString());
    }
    keep.removeSpent();
    besideLink.removeSpent();
    if (!previous.isEmpty())
        result.backupFailures +=
            HNXDiaryWriter::placeBackup(folder, name, previousName, previousLook, reach, request.rotate);
    result.status = Result::Replaced;
    return result;
}

QString HNXDiaryReplace::keptText(const QString &target, const Result &result)
{
    QStringList parts;
    if (!result.pair.isEmpty()) {
        // The file the side file lay beside: the target, the file a link led to, or a backup.
        QString carrier = result.sideFile;
        carrier.chop(carrier.size() - carrier.lastIndexOf(QLatin1Char('-')));
        parts << HNXDiaryGate::recoveryNotice(carrier == realFile(target) ? target : carrier, result.sideFile,
                                              HNXDiaryGate::Replaced, result.pair);
    }
    for (const QString &copy : result.workingCopies)
        parts << tr("Neben der Datei\n%1\nlag eine Arbeitskopie aus einer früheren Sitzung, die ungespeicherte "
                    "Änderungen enthalten kann. Weil die Datei jetzt ersetzt wird, wurde die Arbeitskopie nicht "
                    "gelöscht, sondern aufbewahrt als\n%2\n\n%3")
                     .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(copy),
                          HNXDiaryFolder::openKeptText());
    parts << result.oddFiles;
    for (const QString &stray : result.strays)
        parts << tr("Neben der Datei\n%1\nlagen Reste eines Schreibvorgangs, die zu keiner vorhandenen Datei "
                    "gehören. Sie wurden nicht angewendet, sondern aufbewahrt als\n%2")
                     .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(stray));
    return parts.join(QStringLiteral("\n\n"));
}

QString HNXDiaryReplace::refusedText(const QString &target, const Result &result)
{
    // Where no file lies under the name, what stands in the way is something else: it is named.
    if (!lookAt(target).exists)
        return tr("Die Datei\n%1\nkann nicht angelegt werden: %2").arg(QDir::toNativeSeparators(target), result.why());
    return HNXDiaryGate::tr("Die Datei\n%1\nkann nicht ersetzt werden: %2")
        .arg(QDir::toNativeSeparators(target), result.why());
}
