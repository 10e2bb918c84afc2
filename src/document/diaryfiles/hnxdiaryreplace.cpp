#include "hnxdiaryreplace.h"

#include "hnxdiaryowner.h"
#include "hnxlockfile.h"

#include "hnxcontenthash.h"
#include "hnxdiaryfile.h"
#include "hnxdiarygate.h"
#include "hnxdiarywriter.h"
#include "hnxlogging.h"
#include "hnxsafefile.h"
#include "hnxworkingcopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What lies under a name, without following a link.
struct Look {
    bool exists = false;
    bool regular = false;
    nlink_t links = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

Look lookAt(const QString &path)
{
    Look look;
    struct stat info;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return look;
    look.exists = true;
    look.regular = S_ISREG(info.st_mode);
    look.links = info.st_nlink;
    look.device = info.st_dev;
    look.inode = info.st_ino;
    return look;
}

bool sameFile(const Look &a, const Look &b)
{
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

QStringList present(const QStringList &names)
{
    QStringList found;
    for (const QString &name : names)
        if (lookAt(name).exists)
            found << name;
    return found;
}

QString workingCopyLabel()
{
    return QStringLiteral("Arbeitskopie-mit-ungespeicherten-Aenderungen");
}

QString pairLabel()
{
    return QStringLiteral("Original-vor-Wiederherstellung");
}

// The moves of one replace, in the order made, so that a refusal can take them back.
class Moves
{
public:
    bool rename(const QString &from, const QString &to)
    {
        if (!HNXSafeFile::renameOver(from, to))
            return false;
        m_renamed << qMakePair(from, to);
        return true;
    }
    bool link(const QString &existing, const QString &name)
    {
        if (!HNXSafeFile::linkOrCopy(existing, name))
            return false;
        m_made << name;
        return true;
    }
    void undo()
    {
        for (int i = m_renamed.size() - 1; i >= 0; --i)
            HNXSafeFile::renameOver(m_renamed.at(i).second, m_renamed.at(i).first);
        for (const QString &name : qAsConst(m_made))
            QFile::remove(name);
        m_renamed.clear();
        m_made.clear();
    }

private:
    QList<QPair<QString, QString>> m_renamed;
    QStringList m_made;
};

// Finds and makes the free names of everything kept aside; all names are found before the first
// move, and none is given twice, side files included.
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
        const Look look = lookAt(copy);
        if (look.exists && (copy == ownWorkingCopy || sameFile(look, lookAt(ownWorkingCopy))))
            return;
        QStringList sides = sortSides(copy);
        if (sides.isEmpty() && !look.exists)
            return;
        // Side files left without their working copy go aside alone.
        m_steps << Step{look.exists ? Step::Move : Step::Stray, copy, name(diary, workingCopyLabel()), sides};
    }

    // A journal or log beside file (a target or a backup name), also without file.
    void planSides(const QString &file)
    {
        const QStringList sides = sortSides(file);
        if (sides.isEmpty())
            return;
        m_steps << Step{lookAt(file).exists ? Step::Pair : Step::Stray, file, name(file, pairLabel()), sides};
    }

    bool run(Moves *moves)
    {
        for (const Step &step : qAsConst(m_steps)) {
            bool ok = true;
            if (step.kind == Step::Move)
                ok = moves->rename(step.file, step.kept);
            else if (step.kind == Step::Pair)
                ok = moves->link(step.file, step.kept);
            for (const QString &side : step.sides)
                ok = ok && moves->rename(side, step.kept + side.mid(step.file.size()));
            if (!ok) {
                m_failed = step;
                return false;
            }
            switch (step.kind) {
            case Step::Move:
                m_result->workingCopies << step.kept;
                break;
            case Step::Pair:
                if (m_result->pair.isEmpty()) {
                    m_result->pair = step.kept;
                    m_result->sideFile = step.sides.first();
                } else {
                    m_result->strays << step.kept + step.sides.first().mid(step.file.size());
                }
                break;
            case Step::Stray:
                m_result->strays << step.kept + step.sides.first().mid(step.file.size());
                break;
            }
        }
        return true;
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
        QString file; // the working copy moved, or the file whose side files go
        QString kept; // the name they are kept under
        QStringList sides;
    };

    // The side files of file that must go: a spent journal (nothing to play) of one name is only
    // removed, a log's index alone belongs to no log.
    QStringList sortSides(const QString &file)
    {
        QStringList sides = present(HNXDiaryFile::sideFiles(file));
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

    QString name(const QString &forFile, const QString &label)
    {
        const QString kept = HNXDiaryGate::asideName(forFile, label, m_taken);
        m_taken << kept;
        return kept;
    }

    HNXDiaryReplace::Result *m_result;
    QList<Step> m_steps;
    QStringList m_taken;
    Step m_failed;
};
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
    const Look own = lookAt(ownWorkingCopy);
    for (const QString &name : {diary, realFile(diary)}) {
        const QString copy = HNXWorkingCopy::pathFor(name);
        const Look look = lookAt(copy);
        // A link or a second name is nobody's working copy: it is kept aside, never opened.
        if (!look.exists || !look.regular || look.links != 1 || copy == ownWorkingCopy || sameFile(look, own))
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
    struct stat info;
    if (::stat(QFile::encodeName(source).constData(), &info) != 0)
        return fail(errno);
    // A folder in the target's place would swallow the copy under its own name.
    if (!S_ISREG(info.st_mode) || QFileInfo(request.target).isDir())
        return fail(EISDIR);
    HNXContentHash hash;
    const QString staged =
        HNXSafeFile::copyToTemporary(source, request.followLink ? realFile(request.target) : request.target, nullptr,
                                     noRoom, request.hashContent ? &hash : nullptr);
    if (staged.isEmpty())
        return fail(HNXSafeFile::lastErrorNumber() ? HNXSafeFile::lastErrorNumber() : EIO);
    const QByteArray written = request.hashContent ? hash.result() : QByteArray();
    if (request.keepTime) {
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (::utimensat(AT_FDCWD, QFile::encodeName(staged).constData(), times, 0) != 0) {
            const int code = errno;
            QFile::remove(staged);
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
        QFile::remove(staged);
        result.status = status;
        result.reason = reason;
        return result;
    };
    // A link that leads nowhere is no target: what would be made there is nobody's to say.
    if (request.followLink && real == request.target && QFileInfo(real).isSymLink())
        return refuse(Result::NotKeptAside,
                      tr("Unter dem Namen liegt eine Verknüpfung auf eine Datei, die es nicht gibt. Sie wurde "
                         "nicht verändert, und nichts wurde dort angelegt, wohin sie zeigt."));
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
    KeepAside keep(&result);
    for (const QString &name : names)
        keep.planWorkingCopy(name, request.ownWorkingCopy);
    for (const QString &name : names)
        keep.planSides(name);
    for (int k = 0; k < backups; ++k)
        keep.planSides(HNXDiaryWriter::backupPath(real, k));
    Moves moves;
    if (!keep.run(&moves)) {
        moves.undo();
        result = Result();
        return refuse(Result::NotKeptAside, keep.failedText());
    }

    // The former file keeps a second name while the new one takes its place; it joins the
    // backups only once the new file is in place.
    QString previous;
    if (backups > 0 && lookAt(real).exists) {
        previous = HNXSafeFile::keptPreviousPath(real);
        QFile::remove(previous);
        if (!HNXSafeFile::linkOrCopy(real, previous)) {
            const QString failure = HNXDiaryWriter::renameFailureText(HNXDiaryWriter::backupPath(real, 0));
            if (request.backupRequired) {
                moves.undo();
                QFile::remove(staged);
                Result failed;
                failed.errorNumber = HNXSafeFile::lastErrorNumber();
                failed.errorText = failure;
                return failed;
            }
            result.backupFailures << failure;
            previous.clear();
        }
    }
    if (request.beforeRename && !request.beforeRename(staged)) {
        moves.undo();
        QFile::remove(staged);
        if (!previous.isEmpty())
            QFile::remove(previous);
        Result failed;
        failed.errorNumber = ENOLCK;
        failed.errorText = QString::fromLocal8Bit(std::strerror(ENOLCK));
        return failed;
    }
    // The replaced file's blocks are freed in the background, as a save does.
    if (!HNXSafeFile::renameOverLater(staged, real, &result.errorText)) {
        result.errorNumber = HNXSafeFile::lastErrorNumber();
        qCDebug(lcDocument) << "replacing" << real << "failed:" << result.errorText;
        moves.undo();
        QFile::remove(staged);
        if (!previous.isEmpty())
            QFile::remove(previous);
        Result failed;
        failed.errorNumber = result.errorNumber;
        failed.errorText = result.errorText;
        return failed;
    }
    HNXSafeFile::syncDirectory(HNXSafeFile::directoryOf(real));
    for (const QString &name : qAsConst(keep.spent) + keep.loneIndexes)
        QFile::remove(name);
    if (!previous.isEmpty())
        result.backupFailures += HNXDiaryWriter::placeBackup(real, previous, backups, request.rotate);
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
                    "gelöscht, sondern aufbewahrt als\n%2\nSie können sie mit Datei → Öffnen öffnen.")
                     .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(copy));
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
