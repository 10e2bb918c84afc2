#pragma once

#include "hnxfileasread.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Decides what may become a diary. A file the program did not write itself (a copy from the
// shared folder, a successor under construction, a diary with a journal beside it) is looked at
// here before it takes a diary's place or is opened: whether it is a whole diary, whether what
// SQLite left beside it can be read without risk, and what SQLite makes of the two together,
// worked out on a private copy so that the user's files stay as they are. The reasons it gives
// are the program's own texts.
class HNXDiaryGate
{
    Q_DECLARE_TR_FUNCTIONS(HNXDiaryGate)

public:
    // The tables every diary has, whatever its version, in the order open tests them; a file
    // without one of them is no diary.
    static const QStringList &requiredTables();
    // "Tabelle <name> fehlt".
    static QString missingTableText(const QString &table);
    // The first required table that the names lack (compared as SQLite compares them); empty when none.
    static QString firstMissingTable(const QStringList &tableNames);

    // What a database to be opened as a diary has that no diary has: the text for the first
    // required table it lacks, or one for a trigger or view; empty when there is nothing. Only
    // looks at the file (no lock, nothing written), so a trigger cannot run.
    static QString schemaFault(const QString &path);

    // A whole diary of this program: a complete SQLite database that passes SQLite's quick check,
    // with every required table, no trigger or view (no diary has one; a trigger would run on
    // the program's own writes) and a file version no newer than this program's. reason (when
    // not null) says what is wrong.
    static bool isWholeDiary(const QString &path, QString *reason = nullptr);

    // What SQLite left beside a diary and reads with it: a rollback journal or a write-ahead log.
    // Only those that exist, also as a dangling link.
    static QStringList presentSideFiles(const QString &path);
    // The side files are regular files of a size a journal of this diary can have, and no journal
    // names a super-journal (SQLite would delete the file it names); reason says which one is not.
    // Read by our own code without following a link or waiting on a pipe.
    static bool sideFilesUsable(const QString &path, QString *reason = nullptr);
    // The first file beside path that SQLite would act on when it opens path: a journal with a
    // header, a log, or one that is no usable side file at all (fault says why). Empty when
    // nothing is there but what SQLite leaves spent (a journal whose header is cleared).
    static QString sideFileThatActs(const QString &path, QString *fault = nullptr);

    // Copies path and its side files to copy (in a private folder) for SQLite to open there; the
    // side files are judged before and again on the copy, so a journal naming a super-journal never
    // reaches SQLite. The originals are only read; reading (when not null) sees the bytes of path.
    enum class PrivateCopy { Made, Refused, Failed };
    static PrivateCopy copyToPrivate(const QString &path, const QString &copy, QString *reason,
                                     HNXFileAsRead::Reading *reading = nullptr);

    // What a recovery on a private copy found.
    struct Recovery {
        enum State {
            Clean,     // nothing beside the diary
            Recovered, // SQLite brought the copy up to date from the side file; it is a whole diary
            Unusable,  // what came out is no whole diary (reason says why)
            Refused,   // a side file is no regular file, too large or names another file (reason says which)
            NoCopy     // the private copy could not be made (reason)
        };
        State state = Clean;
        QString sideFile; // the side file found (path)
        QString copy;     // the recovered copy (state Recovered), inside folder
        QString reason;
        std::shared_ptr<QTemporaryDir> folder;
    };
    // Copies the diary and its side file into a private folder, lets SQLite recover the copy and
    // checks it. The diary and its side file are only read.
    static Recovery recoverOnCopy(const QString &path);

    // Keeps the diary as it is together with its side files under a name that says what it is
    // (HNXDiaryFolder::keepAside with the label "Original-vor-Wiederherstellung", the diary as a
    // second name), so that SQLite never meets them beside the diary again; the diary itself
    // stays. Returns the name of the kept file, empty when it could not be made (nothing moved then).
    static QString setAsidePair(const QString &path);
    // A free name beside a diary for a file kept aside (HNXDiaryFolder::keptName); taken are
    // full paths that count as used.
    static QString asideName(const QString &diaryPath, const QString &label, const QStringList &taken = {});
    // A journal SQLite has finished with (its header cleared, or empty), a regular file of one
    // name: it carries nothing to play and is removed, not kept.
    static bool isSpentJournal(const QString &journal);

    // Moves file aside with its side files, named after namedAfter (which may lie in another
    // folder, where the kept file then goes): HNXDiaryFolder::keepAside. Returns the new name,
    // empty when nothing could be moved.
    static QString keepAside(const QString &file, const QString &namedAfter, const QString &label);

    // The message that tells what was found beside a diary, what became of it and where the
    // untouched pair is kept.
    enum Outcome {
        OpenedRecovered,   // the recovered copy was opened
        OpenedAlone,       // the recovery gave no whole diary (reason) and the file alone was opened
        OpenedWorkingCopy, // the working copy of an earlier session was taken over
        Replaced           // the diary is replaced (a save, a copy from the shared folder)
    };
    static QString recoveryNotice(const QString &diary, const QString &sideFile, Outcome outcome, const QString &kept,
                                  const QString &reason = QString());

private:
    static QString codeText();
};
