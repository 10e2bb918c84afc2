#pragma once

#include <QCoreApplication>
#include <QString>

class HNXDocument;

// Writes the master-data file (.mdd) the mobile app takes the project header, the company list
// and the closed reports from. The file is built under a private name in the target's folder and
// renamed over the target only when complete, so a failure leaves any old file as it was.
class HNXMasterDataFile
{
    Q_DECLARE_TR_FUNCTIONS(HNXMasterDataFile)

public:
    // The master-data file name of a diary: its complete base name and ".mdd".
    static QString fileNameFor(const QString &diaryPath);
    // Where the file goes: a name the user chose or one beside the diary, or the Dropbox app
    // folder the app shares with the program.
    enum class Place {
        UsersFolder, // anything under the name but the user's own plain file refuses the write
        SharedFolder // anything under the name but the user's own plain file is kept aside and named
    };
    // False with the reason in error. What lay under or beside the target's name and was kept
    // aside (in the shared folder: a link or another odd file under it; anywhere: a journal an app
    // left with the earlier file), and where, is named in kept on success and in error on
    // failure, for the user.
    static bool write(HNXDocument *document, const QString &target, QString *error, QString *kept = nullptr,
                      Place place = Place::UsersFolder);
};
