#include "hnxdiarywriter.h"
#include "hnxpaths.h"

#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiaryreplace.h"
#include "hnxlockfile.h"
#include "hnxlogging.h"
#include "hnxprompt.h"
#include "hnxsafefile.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxstagedfile.h"
#include "hnxstagedleftovers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{

struct DocumentText {
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)
};

QString owned(const HNXDiaryFolder::Look &found)
{
    return DocumentText::tr("eine Datei des Benutzers %1").arg(HNXLockFile::ownerName(found.st.st_uid));
}

// Whether what lies under a backup name is a backup of this user's: a regular file of this user,
// which the rotation moves by renames only, writing nothing into it (a backup kept with its
// journal has a second name).
bool ownBackup(const HNXDiaryFolder::Look &found)
{
    return found.regular() && found.st.st_uid == ::geteuid();
}

// The former diary a save left under the save's in-flight name, judged before it may become a
// backup: a regular file of this user with no other name that is a whole diary of this program.
// The descriptor of what was judged, or -1 with what it is instead (what).
int judgeFormerDiary(const HNXDiaryFolder &folder, const QString &name, QString *what)
{
    HNXDiaryFolder::Look found = folder.look(name);
    if (!found.plain()) {
        *what = found.kind();
        return -1;
    }
    if (found.st.st_uid != ::geteuid()) {
        *what = owned(found);
        return -1;
    }
    const int fd = folder.openPlain(name, O_RDONLY, &found, true);
    if (fd < 0) {
        *what = folder.look(name).kind();
        return -1;
    }
    QString reason;
    // Judged by the descriptor, and counted only while the name still holds the file judged.
    if (!HNXDiaryGate::isWholeDiary(HNXDiaryFolder::descriptorPath(fd), &reason) ||
        !folder.look(name).sameFile(found)) {
        ::close(fd);
        *what = DocumentText::tr("eine Datei, die kein vollständiges Merkfolio ist (%1)").arg(reason);
        return -1;
    }
    return fd;
}

// Whether dropping the backup name would give the new diary, a copy of source, room: only a
// backup of this user's with no other name that no one else holds open (its blocks stay taken
// for as long as anyone does), and whose blocks, added to what is free, hold the copy.
bool droppingMakesRoom(const HNXDiaryFolder &folder, const QString &name, const QString &source)
{
    HNXDiaryFolder::Look dropped;
    const int fd = folder.openPlain(name, O_RDONLY, &dropped, true);
    if (fd < 0)
        return false;
    const bool alone = HNXDiaryFolder::openedOnlyHere(fd);
    struct stat in;
    struct statvfs fs;
    bool fits = false;
    if (alone && ::stat(QFile::encodeName(source).constData(), &in) == 0 && ::fstatvfs(fd, &fs) == 0) {
        const qint64 block = qMax<qint64>(1, qint64(fs.f_frsize));
        const qint64 free = qint64(fs.f_bavail) * block + qint64(dropped.st.st_blocks) * 512;
        fits = free >= (qint64(in.st_size) + block - 1) / block * block;
    }
    ::close(fd);
    return fits;
}

// Renames from to the free name to only while from holds the file the program saw there
// (expected), held from the look to the check, so that no other file can come to have its
// number. What another user put under the name meanwhile is not renamed or, where the rename took
// it all the same, goes back under its own name; changed then says what lay there and whose it is.
bool renameSeen(const HNXDiaryFolder &folder, const QString &from, const QString &to,
                const HNXDiaryFolder::Look &expected, QString *changed)
{
    const int held = folder.hold(from);
    if (held < 0)
        return false;
    const HNXDiaryFolder::Look heldLook = HNXDiaryFolder::lookAt(held);
    bool renamed = false;
    int code = 0;
    if (!heldLook.sameEntry(expected)) {
        if (changed)
            *changed = HNXStagedFile::changedText(folder.filePath(from), heldLook);
        code = ESTALE;
    } else if (!folder.rename(from, to, false)) {
        code = errno;
        // Another's entry took the free name meanwhile: it is named.
        if (code == EEXIST && changed)
            *changed = HNXStagedFile::changedText(folder.filePath(to), folder.look(to));
    } else {
        const HNXDiaryFolder::Look now = folder.look(to);
        renamed = now.sameFile(heldLook);
        if (!renamed) {
            folder.rename(to, from, false);
            if (changed)
                *changed = HNXStagedFile::changedText(folder.filePath(from), now);
            code = ESTALE;
        }
    }
    ::close(held);
    errno = code;
    return renamed;
}

} // namespace

QString HNXDiaryWriter::backupPath(const QString &diaryPath, int number)
{
    if (number <= 0)
        return QStringLiteral("%1.bak").arg(diaryPath);
    if (number < 10)
        return QStringLiteral("%1.0%2.bak").arg(diaryPath).arg(number);
    return QStringLiteral("%1.%2.bak").arg(diaryPath).arg(number);
}

QString HNXDiaryWriter::resolvedPath(const QString &diaryPath)
{
    return HNXDiaryReplace::realFile(diaryPath);
}

QString HNXDiaryWriter::renameFailureText(const QString &backup)
{
    return DocumentText::tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.").arg(native(backup));
}

QString HNXDiaryWriter::notSavedText(const QString &path, const QString &what, const QString &kept,
                                     const QString &staying)
{
    const QString head =
        DocumentText::tr("Unter dem Namen\n%1\nlag %2 und damit kein Merkfolio, das Sie gespeichert haben. "
                         "Merkfolio hat daran nichts verändert und daraus keine Backup-Datei "
                         "gemacht.")
            .arg(native(path), what);
    if (!kept.isEmpty())
        return head + QLatin1Char(' ') +
               DocumentText::tr("Was dort lag, wurde beiseitegelegt als\n%1").arg(native(kept));
    return head + QLatin1Char(' ') +
           DocumentText::tr("Was dort liegt, lässt sich nicht verschieben und blieb, wo es ist.") +
           (staying.isEmpty() ? QString() : QLatin1Char(' ') + staying);
}

QString HNXDiaryWriter::keptOpenText()
{
    return DocumentText::tr("Ihre Änderungen sind nicht gespeichert, sie sind weiterhin im geöffneten Merkfolio: Sie "
                            "können es unter einem anderen Namen speichern.");
}

QString HNXDiaryWriter::noBackupText(const QString &diaryPath)
{
    return DocumentText::tr("Vom vorigen Stand der Datei\n%1\nwurde keine Backup-Datei angelegt. Die vorhandenen "
                            "Backup-Dateien blieben, wie sie waren.")
        .arg(native(diaryPath));
}

HNXDiaryWriter::BackupNames HNXDiaryWriter::clearBackupNames(const HNXDiaryFolder &folder, const QString &diaryName,
                                                             int numberOfBackups, bool rotate)
{
    BackupNames names;
    names.reach = numberOfBackups <= 0 ? 0 : rotate ? numberOfBackups : 1;
    for (int k = 0; k < names.reach; ++k) {
        const QString name = backupPath(diaryName, k);
        const HNXDiaryFolder::Look found = folder.look(name);
        if (!found.exists || ownBackup(found))
            continue;
        // Another user's file, a link, a pipe, a folder, a device: never opened, written,
        // followed, rotated or dropped; kept aside, and told where.
        const QString kept = folder.keepAside(name, QStringLiteral("unerwartete-Datei"));
        if (kept.isEmpty()) {
            names.notices << notSavedText(folder.filePath(name), found.regular() ? owned(found) : found.kind(),
                                          QString(),
                                          DocumentText::tr("Die Backup-Dateien ab dieser Nummer blieben, wie sie "
                                                           "waren."));
            names.reach = k;
            break;
        }
        names.notices << (found.regular() ? notSavedText(folder.filePath(name), owned(found), kept)
                                          : HNXDiaryFolder::oddFileText(folder.filePath(name), found, kept));
    }
    return names;
}

QStringList HNXDiaryWriter::placeBackup(const HNXDiaryFolder &folder, const QString &diaryName,
                                        const QString &previousName, const HNXDiaryFolder::Look &previous, int names,
                                        bool rotate)
{
    QStringList failures;
    auto backupName = [&diaryName](int k) { return backupPath(diaryName, k); };
    // What the program sees under the names it moves from, looked at once: each is renamed only
    // while its name still holds that file (the former diary: the file the caller judged).
    QHash<QString, HNXDiaryFolder::Look> seen;
    for (int k = 0; k < names; ++k)
        seen.insert(backupName(k), folder.look(backupName(k)));
    seen.insert(previousName, previous);
    // Each backup moves up only as far as the first free name: the backups below it move one
    // number up, those above it stay, and none is dropped while a name is free. A rotation that
    // was cut off left such a free name where it had moved a backup up (the moves go from the
    // first free name down), so carrying it on is the same rotation.
    int free = -1;
    for (int k = 0; rotate && k < names && free < 0; ++k)
        if (!seen.value(backupName(k)).exists)
            free = k;
    // What lay under the names was kept aside before (clearBackupNames); the rotation moves
    // regular files by renames only and never onto a name that is taken.
    const int oldest = free >= 0 ? free : rotate ? names - 1 : 0;
    // The oldest backup is set aside first and dropped only once the newest is in place; a
    // failure on the way puts every backup back where it was.
    const QString aside = QFileInfo(HNXSafeFile::droppedBackupPath(diaryName)).fileName();
    // One a cut-off save left is its leftover, dropped as that save meant to.
    const HNXDiaryFolder::Look leftAside = folder.look(aside);
    if (leftAside.exists && !folder.removeLeftover(aside))
        failures << HNXDiaryFolder::oddFileText(folder.filePath(aside), leftAside,
                                                folder.keepAside(aside, QStringLiteral("unerwartete-Datei")));
    QString failed;
    QString changed; // what another user put under a name meanwhile, and whose it is
    const auto move = [&](const QString &from, const QString &to, const QString &named) {
        if (renameSeen(folder, from, to, seen.value(from), &changed))
            return true;
        failed = named;
        return false;
    };
    const bool setAside = free < 0 && seen.value(backupName(oldest)).exists;
    const bool asideFailed = setAside && !move(backupName(oldest), aside, backupName(oldest));
    if (setAside && !asideFailed)
        seen.insert(aside, seen.value(backupName(oldest)));
    QList<QPair<QString, QString>> moved; // from, to; in the order done
    for (int k = oldest; k >= 1 && failed.isEmpty(); --k) {
        if (!seen.value(backupName(k - 1)).exists)
            continue;
        if (move(backupName(k - 1), backupName(k), backupName(k - 1))) {
            moved << qMakePair(backupName(k - 1), backupName(k));
            seen.insert(backupName(k), seen.value(backupName(k - 1)));
        }
    }
    if (failed.isEmpty())
        move(previousName, backupName(0), backupName(0));
    if (failed.isEmpty()) {
        // Dropped only while the name holds it; its blocks are freed in the background.
        if (setAside && !folder.removeLaterIfSame(aside, seen.value(aside))) {
            failures << DocumentText::tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                            .arg(native(folder.filePath(aside)));
        } else if (setAside) {
            if (rotate) {
                // Where something that is no backup of the user's ends the chain early, the state
                // the oldest reachable backup held is what made room: the user is told which.
                const HNXDiaryFolder::Look next = folder.look(backupName(names));
                if (next.exists && !ownBackup(next))
                    failures << DocumentText::tr(
                                    "Der Stand, den die Backup-Datei\n%1\nenthielt, wurde gelöscht: Er "
                                    "konnte nicht auf die nächste Nummer aufrücken, weil unter\n%2\netwas "
                                    "anderes liegt. Die Backup-Datei enthält jetzt den nächstneueren Stand.")
                                    .arg(native(folder.filePath(backupName(oldest))),
                                         native(folder.filePath(backupName(names))));
            }
        }
        folder.sync();
        return failures;
    }
    // Every backup back under its former name, the last moved first, so that each finds it free;
    // one whose name another has taken meanwhile stays where it is, and the user is told where.
    QList<QPair<QString, QString>> stuck; // its own name, where it is
    for (int i = moved.size() - 1; i >= 0; --i)
        if (!renameSeen(folder, moved.at(i).second, moved.at(i).first, seen.value(moved.at(i).second), nullptr))
            stuck << qMakePair(moved.at(i).first, moved.at(i).second);
    if (setAside && !asideFailed && !renameSeen(folder, aside, backupName(oldest), seen.value(aside), nullptr))
        stuck << qMakePair(backupName(oldest), aside);
    folder.sync();
    // The former diary is the save's state before this one: kept aside, never dropped; only the
    // very file, never what another user put under its name.
    QString kept;
    if (folder.look(previousName).sameFile(previous)) {
        kept =
            folder.keepAside(previousName, QStringLiteral("vorheriger-Stand"), HNXDiaryFolder::Aside::Move, diaryName);
        const QString keptName = QFileInfo(kept).fileName();
        if (!kept.isEmpty() && !folder.look(keptName).sameFile(previous)) {
            folder.rename(keptName, previousName, false);
            kept.clear();
        }
    }
    QString text = renameFailureText(folder.filePath(failed)) + QStringLiteral("\n\n");
    if (!changed.isEmpty())
        text += changed + QStringLiteral("\n\n");
    if (stuck.isEmpty())
        text += DocumentText::tr("Die Backup-Dateien blieben, wie sie waren.");
    for (const auto &each : qAsConst(stuck))
        text += DocumentText::tr("Die Backup-Datei\n%1\nliegt jetzt unter\n%2\nweil ihr Name inzwischen belegt ist.")
                    .arg(native(folder.filePath(each.first)), native(folder.filePath(each.second))) +
                QLatin1Char(' ');
    text = text.trimmed();
    if (!kept.isEmpty())
        text += QLatin1Char(' ') + DocumentText::tr("Der vorige Stand der Datei wurde aufbewahrt als\n%1\n\n%2")
                                       .arg(native(kept), HNXDiaryFolder::openKeptText());
    failures << text;
    return failures;
}

HNXDiaryWriter::FormerDiary HNXDiaryWriter::settleFormerDiary(const HNXDiaryFolder &folder, const QString &diaryName,
                                                              int numberOfBackups)
{
    FormerDiary former;
    numberOfBackups = qBound(0, numberOfBackups, HNXSettingKeys::numberOfBackups.maximum());
    const QString previousName = QFileInfo(HNXSafeFile::keptPreviousPath(diaryName)).fileName();
    const HNXDiaryFolder::Look previous = folder.look(previousName);
    const HNXDiaryFolder::Look current = folder.look(diaryName);
    if (!previous.exists)
        return former;
    if (previous.sameFile(current)) {
        // Cut off before the new diary took its place: the second name is the diary itself.
        former.free = folder.removeIfSame(previousName, previous);
        return former;
    }
    QString what;
    const int fd = judgeFormerDiary(folder, previousName, &what);
    if (fd < 0) {
        // No diary this user saved: whatever it is is neither followed, written nor rotated,
        // and costs no backup.
        const QString kept = folder.keepAside(previousName, QStringLiteral("unerwartete-Datei"));
        former.notices << (!previous.regular() && !kept.isEmpty()
                               ? HNXDiaryFolder::oddFileText(folder.filePath(previousName), previous, kept)
                               : notSavedText(folder.filePath(previousName), what, kept,
                                              DocumentText::tr("Solange es dort liegt, wird beim Speichern keine "
                                                               "Backup-Datei angelegt.")));
        former.free = !kept.isEmpty();
        return former;
    }
    const HNXDiaryFolder::Look judged = HNXDiaryFolder::lookAt(fd);
    ::close(fd);
    // Without the diary beside it the former diary may be the only copy left: it stays as it is.
    if (!current.regular()) {
        former.free = false;
        return former;
    }
    if (numberOfBackups <= 0) {
        former.free = folder.removeIfSame(previousName, judged);
        return former;
    }
    const BackupNames names = clearBackupNames(folder, diaryName, numberOfBackups, true);
    former.notices << names.notices;
    if (names.reach > 0) {
        const QStringList placed = placeBackup(folder, diaryName, previousName, judged, names.reach, true);
        if (folder.look(backupPath(diaryName, 0)).sameFile(judged))
            former.notices << DocumentText::tr("Ein Speichern der Datei\n%1\nwurde unterbrochen, bevor es die "
                                               "Backup-Dateien an ihren Platz gebracht hatte. Merkfolio hat das "
                                               "nachgeholt: Der Stand vor jenem Speichern ist jetzt die "
                                               "Backup-Datei\n%2\nund die älteren Backup-Dateien folgen ihr in "
                                               "ihrer Reihenfolge.")
                                  .arg(native(folder.filePath(diaryName)),
                                       native(folder.filePath(backupPath(diaryName, 0))));
        former.notices << placed;
    } else {
        const QString kept =
            folder.keepAside(previousName, QStringLiteral("vorheriger-Stand"), HNXDiaryFolder::Aside::Move, diaryName);
        former.notices << noBackupText(folder.filePath(diaryName)) +
                              (kept.isEmpty()
                                   ? QString()
                                   : QLatin1Char(' ') +
                                         DocumentText::tr("Der vorige Stand der Datei wurde aufbewahrt als\n%1\n\n%2")
                                             .arg(native(kept), HNXDiaryFolder::openKeptText()));
    }
    former.free = !folder.look(previousName).exists;
    HNXSafeFile::releaseHeldFiles();
    return former;
}

QStringList HNXDiaryWriter::recoverInterruptedSave(const QString &diaryPath, int numberOfBackups)
{
    const QString diary = resolvedPath(diaryPath);
    QString diaryName;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(diary, &diaryName);
    // The copies of killed saves beside the diary, and beside backup 0 (a copy from the Dropbox
    // folder keeps one there).
    HNXStagedLeftovers::removeIn(folder);
    return settleFormerDiary(folder, diaryName, numberOfBackups).notices;
}

bool HNXDiaryWriter::save(const QString &workingCopy, const QString &diaryPath, int numberOfBackups, bool rotate,
                          const std::function<void()> &beforeMessage)
{
    return save(workingCopy, HNXDiaryFolder::place(diaryPath), numberOfBackups, rotate, beforeMessage);
}

bool HNXDiaryWriter::save(const QString &workingCopy, const HNXDiaryFolder::Place &place, int numberOfBackups,
                          bool rotate, const std::function<void()> &beforeMessage, QByteArray *writtenHash,
                          const std::function<bool(const HNXStagedFile &)> &beforeRename)
{
    const QString diary = place.path();
    // The count drives the rotation below; whoever called, it stays within what the dialog offers.
    numberOfBackups = qBound(0, numberOfBackups, HNXSettingKeys::numberOfBackups.maximum());
    HNXSafeFile::releaseHeldFiles();
    auto tell = [&beforeMessage](const QString &title, const QString &text) {
        if (beforeMessage)
            beforeMessage();
        HNXPrompt::warning(hnxMessageParent(), title, text);
    };
    for (const QString &notice : recoverInterruptedSave(diary, numberOfBackups))
        tell(DocumentText::tr("Dateifehler"), notice);
    HNXDiaryReplace::Request request;
    request.target = diary;
    request.place = place;
    request.kind = HNXDiaryReplace::Target::Diary;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.callerHolds = true;
    request.backups = numberOfBackups;
    request.rotate = rotate;
    request.hashContent = writtenHash != nullptr;
    request.beforeRename = beforeRename;
    // The complete new diary beside the old one first: when that fails, nothing has changed.
    bool noRoom = false;
    HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
    // On a full disk the room of the backup this save drops anyway serves the new diary, but only
    // when dropping it frees that room (nobody else holds it open, it has no other name) and the
    // new diary then fits; a backup among its names that is not the user's keeps the chain as it is.
    QString droppedForRoom;
    if (!result.ok() && noRoom && numberOfBackups > 0) {
        const HNXDiaryFolder &folder = place.folder;
        const QString &diaryName = place.name;
        const int oldest = rotate ? numberOfBackups - 1 : 0;
        bool ownChain = true;
        for (int k = 0; k <= oldest; ++k) {
            const HNXDiaryFolder::Look found = folder.look(backupPath(diaryName, k));
            ownChain = ownChain && (!found.exists || ownBackup(found));
        }
        const QString dropped = backupPath(diaryName, oldest);
        const HNXDiaryFolder::Look droppedLook = folder.look(dropped);
        if (ownChain && droppingMakesRoom(folder, dropped, workingCopy) && folder.removeIfSame(dropped, droppedLook)) {
            droppedForRoom = folder.filePath(dropped);
            result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
        }
    }
    // What lay beside the diary (a journal or log that came since it was opened) is no part of
    // this save: it was kept aside with the old diary, untouched, and the user is told where.
    const QString kept = HNXDiaryReplace::keptText(diary, result);
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        QString text = DocumentText::tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy));
        if (!result.reason.isEmpty())
            text += QStringLiteral("\n\n") + result.reason;
        else if (result.errorNumber == ESTALE && !result.errorText.isEmpty())
            text += QStringLiteral("\n\n") + result.errorText + QStringLiteral("\n\n") + keptOpenText();
        if (!droppedForRoom.isEmpty())
            text += QStringLiteral("\n\n") +
                    DocumentText::tr("Um Platz zu schaffen, wurde die älteste Backup-Datei\n%1\ngelöscht; das "
                                     "genügte nicht. Die Datei und ihre übrigen Backup-Dateien blieben, wie sie "
                                     "waren; Ihre Änderungen sind nicht gespeichert.")
                        .arg(native(droppedForRoom));
        else if (noRoom)
            text += QStringLiteral("\n\n") +
                    DocumentText::tr("Auf dem Datenträger ist nicht genug Platz frei. Die Datei und alle ihre "
                                     "Backup-Dateien blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.");
        if (!kept.isEmpty())
            text += QStringLiteral("\n\n") + kept;
        tell(DocumentText::tr("Dateifehler"), text);
        return false;
    }
    if (writtenHash)
        *writtenHash = result.contentHash;
    if (!kept.isEmpty())
        tell(DocumentText::tr("Speichern"), kept);
    for (const QString &failure : qAsConst(result.backupFailures))
        tell(DocumentText::tr("Dateifehler"), failure);
    return true;
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const QString &target)
{
    return saveAs(workingCopy, HNXDiaryFolder::place(target));
}

bool HNXDiaryWriter::saveAs(const QString &workingCopy, const HNXDiaryFolder::Place &place, QByteArray *writtenHash,
                            const std::function<bool(const HNXStagedFile &)> &beforeRename)
{
    const QString target = place.path();
    // Half-written copies of a killed save to the target go; what lay beside the target (a
    // journal, a working copy an earlier run left, which may hold unsaved work) is kept aside.
    HNXStagedLeftovers::removeIn(place.folder);
    HNXDiaryReplace::Request request;
    request.target = target;
    request.place = place;
    request.kind = HNXDiaryReplace::Target::SaveAs;
    request.judge = HNXDiaryReplace::Judge::None;
    request.ownWorkingCopy = workingCopy;
    request.hashContent = writtenHash != nullptr;
    request.callerHolds = true;
    request.beforeRename = beforeRename;
    bool noRoom = false;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(workingCopy, request, &noRoom);
    if (result.status == HNXDiaryReplace::Result::NotKeptAside) {
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"),
                            HNXDiaryReplace::refusedText(target, result));
        return false;
    }
    if (!result.ok()) {
        qCDebug(lcDocument) << "writing the diary failed:" << result.why();
        QString text = DocumentText::tr("Fehler beim Kopieren der Working Copy Datei.");
        if (noRoom)
            text += QStringLiteral("\n\n") +
                    DocumentText::tr("Auf dem Datenträger ist nicht genug Platz frei. Die Datei\n%1\nblieb, wie sie "
                                     "war; Ihre Änderungen sind nicht darin gespeichert.")
                        .arg(native(target));
        else if (!result.reason.isEmpty())
            text += QStringLiteral("\n\n") + result.reason;
        else if (result.errorNumber == ESTALE && !result.errorText.isEmpty())
            text += QStringLiteral("\n\n") + result.errorText + QStringLiteral("\n\n") + keptOpenText();
        HNXPrompt::critical(hnxMessageParent(), DocumentText::tr("Dateifehler"), text);
        return false;
    }
    const QString kept = HNXDiaryReplace::keptText(target, result);
    if (!kept.isEmpty())
        HNXPrompt::warning(hnxMessageParent(), DocumentText::tr("Speichern unter"), kept);
    if (writtenHash)
        *writtenHash = result.contentHash;
    return true;
}
