#pragma once

#include <QString>

class HNXDocument;

// Compaction of the open diary's working copy: the one-time removal of pictures that no row
// uses any more, then SQLite's VACUUM, which rewrites the file without its free pages.
class HNXCompaction
{
public:
    enum CleanUp { CleanedUp, CleanUpFailed };
    // Deletes the pictures that neither the project row (its two logos) nor a photo row uses, once
    // per diary (the meta pair "imageDeletion" = "done" marks it done). errorText on failure.
    static CleanUp deleteUnusedImages(HNXDocument *document, QString *errorText);
    // False with the statement's error when the diary could not be compacted (it is then as it was).
    static bool vacuum(HNXDocument *document, QString *errorText);

    // A size as the compaction reports it: in MB of 1,024,000 bytes, below one such MB in KB.
    static QString sizeText(qint64 bytes, bool *inKilobytes = nullptr);
    // Whether the file shrank, judged on the shown numbers.
    static bool shrank(qint64 before, qint64 after);
};
