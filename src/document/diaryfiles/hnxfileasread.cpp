#include "hnxfileasread.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace
{
struct Mark {
    qint64 size = -1;
    qint64 modified = 0;
    QByteArray hash; // empty: the file could not be read
    bool operator==(const Mark &other) const
    {
        return !hash.isEmpty() && size == other.size && modified == other.modified && hash == other.hash;
    }
};

QHash<QString, Mark> &marks()
{
    static QHash<QString, Mark> noted;
    return noted;
}

QString key(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

Mark markOf(const QString &path)
{
    Mark mark;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return mark;
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return mark;
    mark.size = file.size();
    mark.modified = info.lastModified().toMSecsSinceEpoch();
    mark.hash = hash.result();
    return mark;
}
} // namespace

void HNXFileAsRead::remember(const QString &path, const QString &readCopy)
{
    Mark mark = markOf(path);
    if (!readCopy.isEmpty() && markOf(readCopy).hash != mark.hash)
        mark.hash = QByteArrayLiteral("changed while read");
    marks().insert(key(path), mark);
}

bool HNXFileAsRead::changedSinceRead(const QString &path)
{
    const auto noted = marks().constFind(key(path));
    return noted != marks().constEnd() && QFileInfo::exists(path) && !(markOf(path) == *noted);
}

bool HNXFileAsRead::removeIfAsRead(const QString &path)
{
    if (changedSinceRead(path))
        return false;
    forget(path);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

void HNXFileAsRead::forget(const QString &path)
{
    marks().remove(key(path));
}
