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
    // False with the reason in error. What lay beside the earlier file and was kept aside (a
    // journal an app left, with the earlier file) is named in kept, for the user.
    static bool write(HNXDocument *document, const QString &target, QString *error, QString *kept = nullptr);
};
