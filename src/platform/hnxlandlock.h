#pragma once

#include <QString>
#include <QStringList>

// Restricts this process (the calling thread and whatever it starts later) with Linux's Landlock
// to the folders and files named here: everything else of the file system stays out of reach,
// whatever path a caller builds, together with TCP, signals to processes outside and abstract
// sockets. The kernel's ABI is asked at run time and every right it knows is handled.
class HNXLandlock
{
public:
    // The ABI version the kernel offers; 0 where it has no Landlock (or it is switched off).
    static int abiVersion();

    // Reading (and listing) beneath a folder, or reading one file. Missing paths are left out.
    void allowRead(const QString &path);
    // Writing into one file that exists (such as /dev/null).
    void allowWriteFile(const QString &file);

    // Sets no-new-privileges and restricts the process with the rule set of ABI `abi` (negative:
    // the kernel's; never above the kernel's; 0: no rule set at all, as on a kernel without
    // Landlock). False where there is no Landlock or the kernel refuses the rule set; `error` then
    // says why (empty when there is simply none).
    bool restrictSelf(QString *error, int abi = -1);
    // Whether the rule set of that ABI keeps a file that may only be read from being truncated.
    static bool holdsTruncation(int abi) { return abi >= 3; }

private:
    struct Rule {
        QString path;
        int access; // see the .cpp
    };
    QList<Rule> m_rules;
};
