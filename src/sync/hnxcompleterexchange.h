#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QWidget;

// Exchanges the word lists of the settings with the mobile app through one file, Completer.xml,
// in the app folder of the shared folder. The merge never removes or reorders a local entry: new
// entries of the file are appended to the local lists, and the file's single values win.
class HNXCompleterExchange
{
    Q_DECLARE_TR_FUNCTIONS(HNXMainWindow)

public:
    // Completer.xml in appFolder, with native separators.
    static QString fileName(const QString &appFolder);

    // Writes every language's lists into the file of appFolder; false when the folder is empty or
    // the file could not be written (the old file stays as it was).
    static bool exportTexts(const QString &appFolder);
    // Merges the file of appFolder into the local lists. An unreadable file is reported to parent
    // and changes nothing.
    static bool importTexts(const QString &appFolder, QWidget *parent);

    // Brings the local lists and the file in step: exports when there is no file yet, imports when
    // the file changed since the last exchange (and then exports the merged lists), exports when
    // only the local lists changed. imported tells whether the local lists were merged.
    static bool exchange(const QString &appFolder, QWidget *parent, bool *imported = nullptr);

    // Writes the file when appFolder exists and holds none yet.
    static bool createFile(const QString &appFolder);
    // Deletes the file and forgets the last exchange.
    static bool removeFile(const QString &appFolder);

    // Time of the last exchange on this computer, to whole seconds; invalid when never.
    static QDateTime lastSync();
    static void setLastSync(const QDateTime &time);

    // A file's modification time without milliseconds; invalid when it does not exist.
    static QDateTime fileTime(const QString &path);
};
