#pragma once

#include <QList>
#include <QString>

#include <functional>

class QTextStream;

// The program's settings exchange file (".sxf": UTF-8 text in sections, one item a line). It
// carries the settings a user takes to another computer and is the settings backup written at
// every save. The file is written through a temporary file and renamed over the target, so an
// old file stays whole when writing fails. Reading parses the whole file before it stores
// anything, so a damaged file changes nothing.
class HNXSettingsFile
{
public:
    using SectionWriter = std::function<bool(QTextStream &)>;

    // False for a null or empty file name and when the file cannot be written completely (why:
    // the words for the user, where there are any). A link under the name is never written
    // through, nor anything but a plain file replaced.
    static bool save(const QString &fileName, QString *why = nullptr);
    // Replaces the sections written (tests); an empty function restores the full writer.
    static void setSectionWriter(SectionWriter writer);
    // The sections of the file, as save() writes them.
    static bool writeSections(QTextStream &out);

    struct LoadResult {
        enum Status { Ok, CannotOpen, UnexpectedEnd, NoSettings };
        Status status = Ok;
        // The line being read when the file ended inside a section.
        int line = 0;
        // Lines of word-list entries of a type the file cannot carry (skipped).
        QList<int> unknownTypeLines;
        // Entries naming keys outside the groups their section may set (not stored).
        int rejectedKeys = 0;
        // CannotOpen: what lies under the name when it is no regular file ("eine Pipe", ...).
        QString notAFile;
    };
    // Reads fileName and, when the whole file parsed, stores its settings. replaceWordLists (the
    // automatic backup) first clears the completion word lists of all exchanged languages;
    // otherwise lists are merged by index and grow but never shrink. After storing, the company
    // output formats, the print configuration and (through the shell) the completers follow.
    static LoadResult load(const QString &fileName, bool replaceWordLists);

    // Set by a successful load: the project data widget applies the column widths of its two
    // address tables at its next showing and clears the flag.
    static bool columnWidthsReloadPending;
};
