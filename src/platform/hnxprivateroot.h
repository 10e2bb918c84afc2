#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Shows this process only the files and folders named here, each at its own path: it enters a
// user and mount namespace of its own (the user's ids stay what they are) whose root is a small
// read-only file system holding them, read-only (a file such as /dev/null may be written), and
// nothing else of the machine: no home folder, no other process's entries in /proc (of /proc
// only what is named, such as the process's own memory map). Where the kernel has no Landlock,
// this stands in for it. The process must not have started a thread yet: the kernel makes a user
// namespace for a process of one thread only.
class HNXPrivateRoot
{
    Q_DECLARE_TR_FUNCTIONS(HNXPrivateRoot)

public:
    // Reading (and listing) beneath a folder, or reading one file. Missing paths are left out.
    void allowRead(const QString &path);
    // Writing into one file that exists (such as /dev/null).
    void allowWriteFile(const QString &file);

    // Enters the namespace; the new root is mounted on an empty folder made in `base` (a folder of
    // this process's own, which holds that empty folder afterwards). False where the kernel
    // refuses a step (no user namespaces for this user, say); `error` then says which and why,
    // for the user, and the process is left in a namespace it cannot use.
    bool enter(const QString &base, QString *error);

private:
    enum Access { Read, WriteFile };
    struct Rule {
        QString path;
        Access access;
    };
    QList<Rule> m_rules;
};
