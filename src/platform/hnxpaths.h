#pragma once

#include <QDir>
#include <QString>

// Folders the program reaches beside its own: the build and the installation both put the
// program into bin/ and "Scripts", "Translations", "Dictionaries", "Help", "reports",
// "Projekte" and so on beside it. Never resolved from the working directory.
class HNXPaths
{
public:
    static QString programDir();
    // "<program dir>/../<name>" as a clean absolute path.
    static QString besideProgram(const QString &name);

    // Who and where: the account name and the computer's host name.
    static QString userName();
    static QString computerName();
};

// A path as the user's system writes it, for messages.
inline QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
