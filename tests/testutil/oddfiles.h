#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// What a hostile or careless hand can put under a name the program uses: a pipe, a link to
// nowhere, a link to a file elsewhere, a folder, a second name of a file elsewhere.
namespace oddfiles
{
const QStringList &kinds();

// Puts kind under path; victim is the file elsewhere, nowhere a name that does not exist. The
// look at what was planted comes back in planted.
bool plant(const QString &kind, const QString &path, const QString &victim, const QString &nowhere,
           struct stat *planted);

// Every name in folders (paths), and the contents of the regular files among them (no pipe is
// opened).
QStringList entries(const QStringList &folders);
QByteArrayList contents(const QStringList &paths);

// Empty when the planted file still lies under path, or the user was told where it went (told:
// the texts of the boxes), or it was a second name that was only dropped (where mayDrop), or a
// regular file under a backup name that the rotation moved on; else what is wrong.
QString unnamedMove(const QString &path, const struct stat &planted, const QStringList &paths, const QString &told,
                    bool mayDrop = true);
} // namespace oddfiles
