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
    // Reading, writing, making and removing beneath a folder.
    void allowReadWrite(const QString &folder);
    // Writing into one file that exists (such as /dev/null).
    void allowWriteFile(const QString &file);

    // Sets no-new-privileges and restricts the process. False where the kernel has no Landlock
    // or refuses the rule set; `error` then says why (empty when the kernel simply lacks it).
    bool restrictSelf(QString *error);

private:
    struct Rule {
        QString path;
        int access; // see the .cpp
    };
    QList<Rule> m_rules;
};
