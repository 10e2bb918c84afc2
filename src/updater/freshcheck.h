#pragma once

#include "freshcheckhttp.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The update checker: compares the installed products' versions ("versions.txt" in the program
// folder) with the version list on the update server (its address in "config.txt") and tells the
// user in one of three dialogs. In the automatic mode the user can silence the messages and the
// offered versions; the manual mode always shows its result.
class FreshCheck
{
public:
    enum Language { German = 1, English = 2, Spanish = 3 };

    // Error bits of a check, in the order their lines are shown.
    enum Error {
        ConfigMissing = 1,
        ConfigInvalid = 2,
        VersionsMissing = 4,
        NoConnection = 8,
        ServerUnavailable = 16,
        ServerFileInvalid = 32,
        VersionsInvalid = 64,
    };

    // Largest file the checker reads; a larger one counts as invalid.
    static constexpr int MaxFileSize = 16 * 1024;

    FreshCheck(const QString &programFolder, const QString &dataFolder, int language);

    // "-s" at the start of the command line asks for the automatic mode.
    static bool isAutomatic(const QStringList &arguments);
    // The dialog language for the diary program's "language" setting (0 when missing).
    static int languageForSetting(int value);
    // The "language" setting of the diary program's settings store.
    static int detectLanguage();
    // 0 created now, 1 exists as a folder, 2 exists as a file, 3 could not be created.
    static int ensureDirectory(const QString &path);
    // "<user data>/Velquist - Software/Update", created when missing; the program folder when
    // that is not possible.
    static QString dataFolder(const QString &programFolder);

    static QString errorText(int errors, int language);

    FreshCheckHttp &http() { return m_http; }

    // The whole check; returns the program's exit code.
    int run(bool automatic);

private:
    enum ReadResult { Read, Missing, TooLarge };
    static ReadResult readFile(const QString &path, QByteArray *content);
    ReadResult readLines(const QString &folder, const QString &name, int n, QList<QByteArray> *lines) const;
    bool saysNoMessages(const QString &name) const;
    bool writeDataFile(const QString &name, const QByteArray &content) const;
    void removeDataFile(const QString &name) const;
    // The update page of the dialog language from the "pageUrl" entries of "config.txt";
    // empty when none is configured.
    QString updatePage() const;
    // Reads the "key=value" lines of "config.txt" (after its first line, which the check uses).
    void readConfigEntries();

    QString m_programFolder;
    QString m_dataFolder;
    int m_language;
    QHash<QByteArray, QString> m_configEntries;
    FreshCheckHttp m_http;
};
