#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Dropbox desktop client's own file "host.db", which names the local Dropbox folder: line 1
// is ignored, line 2 is the Base64 text of the folder's path in UTF-8. The file is only read.
class HNXDropboxHostDb
{
public:
    enum Result {
        Found = 0,    // the path names an existing folder
        NoHostDb = 1, // no candidate file could be opened
        Unusable = 2, // the file could not be read, or its path is no existing folder
    };

    // Where the client keeps the file, the first one that opens wins: "~/.dropbox/host.db" of the
    // Linux client, then "Dropbox/host.db" in the user's data folder.
    static QStringList defaultCandidates();
    // Replaces the candidate locations (tests); an empty list restores the defaults.
    static void setCandidates(const QStringList &paths);
    static QStringList candidates();

    // The first candidate that opens for reading; empty when none.
    static QString find();
    // Reads the folder out of the file found; *folder is set whenever line 2 could be read, also
    // when the result is Unusable.
    static Result readFolder(QString *folder);
    static Result readFolderFrom(const QString &hostDbPath, QString *folder);

    // Base64 as the client writes it: characters outside the alphabet are skipped, the first "="
    // ends the text (a pending partial group is completed with zeros), at most MaxDecoded bytes
    // and no further than a zero byte.
    static QByteArray decode(const QByteArray &text);
    static constexpr int MaxDecoded = 4096;
    // The most bytes read of either line: the Base64 text of MaxDecoded bytes with room to spare.
    static constexpr int MaxLine = 4 * MaxDecoded;
};
