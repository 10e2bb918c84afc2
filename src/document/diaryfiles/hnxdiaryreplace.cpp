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
#include "hnxworkingcopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Finds what lies beside a target and keeps it aside through the door of its folder; what was
// moved can be taken back while the target is still the former file.
class KeepAside
{
public:
    explicit KeepAside(HNXDiaryReplace::Result *result) : m_result(result) {}

    QStringList spent;       // spent journals to remove once the new file is in place
    QStringList loneIndexes; // a log's index without its log: removed with them

    // A working copy an earlier run left beside diary, and what SQLite left beside it.
    void planWorkingCopy(const QString &diary, const QString &ownWorkingCopy)
    {
        const QString copy = HNXWorkingCopy::pathFor(diary);
        const HNXDiaryFolder::Look look = lookAt(copy);
        if (look.exists && (copy == ownWorkingCopy || look.sameFile(lookAt(ownWorkingCopy))))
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
        const HNXDiaryFolder::Look look = lookAt(file);
        m_steps << Step{look.exists ? Step::Pair : Step::Stray, file, sides, look, QString()};
    }

    bool run()
    {
        for (Step &step : m_steps) {
            QString name;
            const HNXDiaryFolder folder = HNXDiaryFolder::of(step.file, &name);
            const QString label = step.kind == Step::Move ? workingCopyLabel() : pairLabel();
            // A working copy is named after its diary.
            QString namedAfter = name;
            if (step.kind == Step::Move && namedAfter.endsWith(QLatin1String(".workingcopy")))
                namedAfter.chop(int(qstrlen(".workingcopy")));
            step.kept = folder.keepAside(
                name, label, step.kind == Step::Pair ? HNXDiaryFolder::Aside::Copy : HNXDiaryFolder::Aside::Move,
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
                    m_result->sideFile = step.sides.first();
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
            QString name;
            const HNXDiaryFolder folder = HNXDiaryFolder::of(step.file, &name);
            const QString kept = QFileInfo(step.kept).fileName();
            for (const char *ending : {"-journal", "-wal", "-shm"})
                if (folder.look(kept + QLatin1String(ending)).exists)
                    folder.rename(kept + QLatin1String(ending), name + QLatin1String(ending), false);
            if (step.kind == Step::Pair)
                folder.remove(kept);
            else if (step.kind != Step::Stray)
                folder.rename(kept, name, false);
        }
        m_done.clear();
    }

    QString failedText() const
    {
        if (m_failed.kind == Step::Move)
            return HNXDiaryGate::tr("Die Arbeitskopie\n%1\nlässt sich nicht beiseitelegen.")
                .arg(QDir::toNativeSeparators(m_failed.file));
        return HNXDiaryGate::tr("Neben der Datei liegt %1, und beide lassen sich nicht unverändert beiseitelegen.")
            .arg(QFileInfo(m_failed.sides.value(0, m_failed.file)).fileName());
    }

private:
    struct Step {
        enum Kind { Move, Pair, Stray } kind = Move;
        QString file; // the file moved, or the file whose side files go
        QStringList sides;
        HNXDiaryFolder::Look look;
        QString kept; // the name they are kept under
    };

    // The side files of file that must go: a spent journal (nothing to play) of one name is only
    // removed, a log's index alone belongs to no log.
    QStringList sortSides(const QString &file)
    {
        QStringList sides;
        for (const QString &side : HNXDiaryFile::sideFiles(file))
            if (lookAt(side).exists)
                sides << side;
        const QString journal = file + QStringLiteral("-journal");
        if (sides.contains(journal) && HNXDiaryGate::isSpentJournal(journal)) {
            sides.removeAll(journal);
            spent << journal;
        }
        const QString index = file + QStringLiteral("-shm");
        if (sides == QStringList{index}) {
            loneIndexes << index;
            sides.clear();
        }
        return sides;
    }

    HNXDiaryReplace::Result *m_result;
    QList<Step> m_steps;
    QList<Step> m_done;
    Step m_failed;
};

// Removes a file the replace left or no longer needs, by its folder's door.
void removeName(const QString &path)
{
    QString name;
    HNXDiaryFolder::of(path, &name).remove(name);
}
} // namespace

QString HNXDiaryReplace::Result::why() const
{
    return reason.isEmpty() ? errorText : reason;
}

QString HNXDiaryReplace::realFile(const QString &target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return target;
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? target : real;
}

QString HNXDiaryReplace::stagingFile(const QString &target, QString *error)
{
    return HNXSafeFile::createTemporary(realFile(target), error);
}

bool HNXDiaryReplace::heldByRunningInstance(const QString &diary, const QString &ownWorkingCopy)
{
    const HNXDiaryFolder::Look own = lookAt(ownWorkingCopy);
    for (const QString &name : {diary, realFile(diary)}) {
        const QString copy = HNXWorkingCopy::pathFor(name);
        const HNXDiaryFolder::Look look = lookAt(copy);
        // A link or a second name is nobody's working copy: it is kept aside, never opened.
        if (!look.plain() || copy == ownWorkingCopy || look.sameFile(own))
            continue;
        if (HNXWorkingCopy::heldByEarlierVersion(copy))
            return true;
    }
    return false;
}

HNXDiaryReplace::Result HNXDiaryReplace::replaceWithCopyOf(const QString &source, const Request &request, bool *noRoom)
{
    Result result;
    if (noRoom)
        *noRoom = false;
    auto fail = [&result](int code) {
        result.status = Result::Failed;
        result.errorNumber = code;
        result.errorText = QString::fromLocal8Bit(std::strerror(code));
        return result;
    };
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
    const QString staged =
        HNXSafeFile::copyFromDescriptor(in, request.followLink ? realFile(request.target) : request.target, nullptr,
                                        noRoom, request.hashContent ? &hash : nullptr);
    ::close(in);
    if (staged.isEmpty())
        return fail(HNXSafeFile::lastErrorNumber() ? HNXSafeFile::lastErrorNumber() : EIO);
    const QByteArray written = request.hashContent ? hash.result() : QByteArray();
    if (request.keepTime) {
        QString name;
        const HNXDiaryFolder folder = HNXDiaryFolder::of(staged, &name);
        const int out = folder.openPlain(name, O_WRONLY);
        const struct timespec times[2] = {info.st.st_atim, info.st.st_mtim};
        const bool timed = out >= 0 && ::futimens(out, times) == 0;
        const int code = errno;
        if (out >= 0)
            ::close(out);
        if (!timed) {
            folder.remove(name);
            return fail(code);
        }
    }
    Result replaced = replace(staged, request);
    if (replaced.ok())
        replaced.contentHash = written;
    return replaced;
}

HNXDiaryReplace::Result HNXDiaryReplace::replace(const QString &staged, const Request &request)
{
    Result result;
    const QString real = request.followLink ? realFile(request.target) : request.target;
    auto refuse = [&](Result::Status status, const QString &reason) {
        removeName(staged);
        result.status = status;
        result.reason = reason;
        return result;
    };
    // A link that leads nowhere is no target: what would be made there is nobody's to say.
    if (request.followLink && real == request.target && lookAt(real).link())
        return refuse(Result::NotKeptAside,
                      tr("Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde "
                         "nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt."));
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(real, &name);
    QString stagedName;
    // The staged file lies beside the target, where the door of its folder reaches it.
    if (!folder.isOpen() || HNXDiaryFolder::of(staged, &stagedName).path() != folder.path() ||
        !folder.look(stagedName).plain()) {
        result.errorNumber = folder.isOpen() ? EXDEV : folder.error();
        result.errorText = QString::fromLocal8Bit(std::strerror(result.errorNumber));
        removeName(staged);
        return result;
    }
    if (request.judge == Judge::WholeDiary) {
        QString reason;
        if (!HNXDiaryGate::isWholeDiary(staged, &reason))
            return refuse(Result::NotWhole, reason);
    }
    // A run holds its diary by the lock file's lock; only the owner holding it may replace it.
    const QString resolved = HNXDiaryOwner::resolve(request.target);
    const bool ownHold = request.callerHolds && (HNXDiaryOwner::heldByThisProcess(HNXLockFile::pathFor(resolved)) ||
                                                 HNXDiaryOwner::heldByThisProcess(resolved));
    // Another's diary is held by this replace for as long as it acts, not only probed before.
    std::unique_ptr<HNXDiaryOwner::Hold> hold;
    if (request.checkHeld && !ownHold)
        hold = std::make_unique<HNXDiaryOwner::Hold>(request.target);
    if ((hold && !hold->isTaken()) || heldByRunningInstance(request.target, request.ownWorkingCopy))
        return refuse(Result::InUse, HNXDiaryGate::tr("Die Datei ist momentan zur Bearbeitung geöffnet."));

    // Every name an open may meet the diary by, and every backup name the rotation fills.
    QStringList names{request.target};
    if (real != request.target && QFileInfo(real).absoluteFilePath() != QFileInfo(request.target).absoluteFilePath())
        names << real;
    const int backups = qMax(0, request.backups);
    // The target itself is a regular file or nothing: anything else under its name is no diary
    // to replace, nor anything to write through.
    const HNXDiaryFolder::Look target = folder.look(name);
    if (target.folder()) {
        removeName(staged);
        result.errorNumber = EISDIR;
        result.errorText = QString::fromLocal8Bit(std::strerror(EISDIR));
        return result;
    }
    if (target.exists && !target.regular())
        return refuse(Result::NotKeptAside, HNXDiaryFolder::oddFileText(real, target, QString()));
    KeepAside keep(&result);
    for (const QString &each : names)
        keep.planWorkingCopy(each, request.ownWorkingCopy);
    for (const QString &each : names)
        keep.planSides(each);
    for (int k = 0; k < backups; ++k)
        keep.planSides(HNXDiaryWriter::backupPath(real, k));
    if (!keep.run()) {
        keep.undo();
        result = Result();
        return refuse(Result::NotKeptAside, keep.failedText());
    }

    // A failure from here on keeps what was already told: names kept aside stay kept aside.
    auto failed = [&](int code, const QString &text) {
        keep.undo();
        removeName(staged);
        Result failure;
        failure.errorNumber = code;
        failure.errorText = text;
        failure.oddFiles = result.oddFiles + result.backupFailures;
        return failure;
    };
    // The former file keeps a second name while the new one takes its place; it joins the
    // backups only once the new file is in place. What a cut-off save left under that name is
    // settled first (a former diary of the user's becomes a backup, anything else is kept
    // aside), and so is what lies under the backup names.
    const QString previousName = QFileInfo(HNXSafeFile::keptPreviousPath(real)).fileName();
    QString previous;
    int reach = 0;
    if (backups > 0 && folder.look(name).regular()) {
        const HNXDiaryWriter::FormerDiary former = HNXDiaryWriter::settleFormerDiary(real, backups);
        result.backupFailures << former.notices;
        if (former.free) {
            const HNXDiaryWriter::BackupNames names = HNXDiaryWriter::clearBackupNames(real, backups, request.rotate);
            result.backupFailures << names.notices;
            reach = names.reach;
        }
        if (reach > 0 && folder.secondName(name, previousName)) {
            previous = folder.filePath(previousName);
        } else {
            const QString failure = reach > 0 ? HNXDiaryWriter::renameFailureText(HNXDiaryWriter::backupPath(real, 0))
                                              : HNXDiaryWriter::noBackupText(request.target);
            if (request.backupRequired)
                return failed(reach > 0 ? errno : EEXIST, failure);
            result.backupFailures << failure;
        }
    }
    if (request.beforeRename && !request.beforeRename(staged)) {
        if (!previous.isEmpty())
            folder.remove(previousName);
        return failed(ENOLCK, QString::fromLocal8Bit(std::strerror(ENOLCK)));
    }
    // The replaced file's blocks are freed in the background, as a save does.
    QString renameError;
    if (!HNXSafeFile::renameOverLater(staged, real, &renameError)) {
        const int code = HNXSafeFile::lastErrorNumber();
        qCDebug(lcDocument) << "replacing" << real << "failed:" << renameError;
        if (!previous.isEmpty())
            folder.remove(previousName);
        return failed(code, renameError);
    }
    folder.sync();
    for (const QString &each : qAsConst(keep.spent) + keep.loneIndexes)
        removeName(each);
    if (!previous.isEmpty())
        result.backupFailures += HNXDiaryWriter::placeBackup(real, previous, reach, request.rotate);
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
    return HNXDiaryGate::tr("Die Datei\n%1\nkann nicht ersetzt werden: %2")
        .arg(QDir::toNativeSeparators(target), result.why());
}
