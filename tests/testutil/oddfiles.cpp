/*
 * Plants an odd file under a name and judges later whether it was moved without the user being
 * told. plant() records the lstat data of what it made, entries() lists the names where it may be
 * afterwards, and unnamedMove() finds it among them by device and inode, whatever it is called by
 * then. The paths must therefore be listed after the program has run.
 */
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace oddfiles
{
const QStringList &kinds()
{
    static const QStringList all{"fifo", "link to nowhere", "link to a victim", "folder", "hard link to a victim"};
    return all;
}

bool plant(const QString &kind, const QString &path, const QString &victim, const QString &nowhere,
           struct stat *planted)
{
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    if (kind == QLatin1String("fifo"))
        made = ::mkfifo(name.constData(), 0600) == 0;
    else if (kind == QLatin1String("link to nowhere"))
        made = ::symlink(QFile::encodeName(nowhere).constData(), name.constData()) == 0;
    else if (kind == QLatin1String("link to a victim"))
        made = ::symlink(QFile::encodeName(victim).constData(), name.constData()) == 0;
    else if (kind == QLatin1String("folder")) {
        // The file inside keeps the folder from being removed by a plain rmdir.
        QFile inside(path + QStringLiteral("/darin.txt"));
        made = QDir().mkpath(path) && inside.open(QIODevice::WriteOnly) && inside.write("darin") == 5;
    } else
        made = ::link(QFile::encodeName(victim).constData(), name.constData()) == 0;
    // lstat looks at a link itself and not at its target, so a planted symbolic link is not
    // mistaken for the victim.
    return made && ::lstat(name.constData(), planted) == 0;
}

QStringList entries(const QStringList &folders)
{
    QStringList paths;
    // Without System, entryList leaves out pipes and dangling links. Subfolders are listed but not
    // entered.
    for (const QString &folder : folders)
        for (const QString &entry :
             QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            paths << folder + QLatin1Char('/') + entry;
    return paths;
}

QByteArrayList contents(const QStringList &paths)
{
    QByteArrayList found;
    for (const QString &path : paths) {
        QFile file(path);
        // isFile() follows links, so links need a test of their own. Files that cannot be opened
        // are skipped, so the result can be shorter than paths.
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && file.open(QIODevice::ReadOnly))
            found << file.readAll();
    }
    return found;
}

QString unnamedMove(const QString &path, const struct stat &planted, const QStringList &paths, const QString &told,
                    bool mayDrop)
{
    auto holdsPlanted = [&planted](const QString &candidate) {
        struct stat now;
        return ::lstat(QFile::encodeName(candidate).constData(), &now) == 0 && now.st_ino == planted.st_ino &&
               now.st_dev == planted.st_dev;
    };
    if (holdsPlanted(path))
        return QString();
    QString whereNow;
    for (const QString &candidate : paths)
        if (holdsPlanted(candidate))
            whereNow = QFileInfo(candidate).fileName();
    const QString name = QFileInfo(path).fileName();
    // A side file is told with the file it was kept with.
    QString keptWith = whereNow;
    // Bau.mf2.bak-wal is cut to Bau.mf2.bak; a text with that and the old name is then enough.
    for (const char *ending : {"-journal", "-wal", "-shm"})
        if (keptWith.endsWith(QLatin1String(ending)))
            keptWith.chop(int(qstrlen(ending)));
    const bool named =
        !whereNow.isEmpty() && (told.contains(whereNow) || (told.contains(name) && told.contains(keptWith)));
    // A second name of a file elsewhere may only be dropped (the file itself stays).
    const bool secondNameDropped = mayDrop && whereNow.isEmpty() && planted.st_nlink > 1;
    // A regular file under a backup name is a backup to the rotation, which only renames it.
    static const QRegularExpression backupName(QStringLiteral("^Bau\\.mf2(\\.[0-9]+)?\\.bak$"));
    // Bau.mf2.bak found as Bau.mf2.1.bak passes. For a vanished file whereNow is empty, which the
    // pattern rejects, so rotation does not excuse a loss.
    const bool rotated =
        S_ISREG(planted.st_mode) && backupName.match(name).hasMatch() && backupName.match(whereNow).hasMatch();
    if (named || secondNameDropped || rotated)
        return QString();
    return name + QStringLiteral(" went unnamed to ") + whereNow + QStringLiteral(": ") + told;
}
} // namespace oddfiles
