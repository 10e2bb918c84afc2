#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <sys/types.h>

// The plan of a placement of several files that take their names all or none (a layout's run):
// for each file, the place (its folder as the door reached it, and the name), the program's own
// folder the file was staged in, its name there, the file itself, the user's file it replaces
// (if any) and the name that file is kept under in the program's folder where the file system
// cannot exchange two names. It is noted in the process's record (HNXStagingRecord::placing)
// before the first rename, so that a kill at any step leaves no half-placed set unsaid: the next
// start undoes what was done, by what lies under each name now, and says so; a placement whose
// files all had their names is finished (what they replaced goes).
class HNXPlacementPlan
{
    Q_DECLARE_TR_FUNCTIONS(HNXPlacementPlan)

public:
    struct Entry {
        QString folder; // the place's folder, as the door reached it
        dev_t folderDevice = 0;
        ino_t folderInode = 0;
        QString name;
        QString stage; // the program's folder's name in the place's folder
        dev_t stageDevice = 0;
        ino_t stageInode = 0;
        QString staged; // the file's name in the program's folder
        QString kept;   // the user's file's name there where names are not exchanged
        dev_t device = 0;
        ino_t inode = 0;
        bool replaces = false; // the user's file under the name, when there was one
        dev_t formerDevice = 0;
        ino_t formerInode = 0;
    };
    QList<Entry> entries;

    QByteArray encode() const;
    // False where the bytes are no plan this program wrote.
    static bool decode(const QByteArray &bytes, HNXPlacementPlan *plan);

    // What mend did for one file.
    struct Line {
        enum Kind {
            Restored,   // the user's file is under its name again
            Removed,    // the run's new file is gone
            Replaced,   // the user's file the run's replaced is gone (a placement finished)
            RunsKept,   // the run's file stays under the name; the user's file lies at kept
            RunsOnly,   // the run's file stays under the name; the user's file is gone
            FormerAside // something else lies under the name; the user's file lies at kept
        };
        Kind kind;
        QString path;
        QString kept;
    };
    struct Mended {
        bool done = false;
        QList<Line> lines; // in the plan's order; empty when nothing was left to do
    };
    // Undoes what a placement a gone process left under way did, the last file first, or finishes
    // one whose files all had their names (done). Nothing is removed or moved but the very files
    // the plan names, found where it says and this user's.
    Mended mend(bool done) const;
    // The words for the user (translated when called).
    static QString words(const Mended &mended);

    // The title of the box that tells what was mended.
    static QString title();
};
