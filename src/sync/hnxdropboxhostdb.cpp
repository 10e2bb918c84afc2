/*
 * Finds the local Dropbox folder by reading the second line of host.db. The candidate paths are
 * tried in order, the first readable file is decoded from Base64, and the resulting path counts
 * only if it names an existing absolute folder. Replaced candidates live in one static list shared
 * by the whole process.
 */
#include "hnxdropboxhostdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
QStringList &injectedCandidates()
{
    // Built at the first call and handed out by reference, so setCandidates changes the very list
    // that candidates reads.
    static QStringList paths;
    return paths;
}

// Maps a Base64 character to its six bits, for example 'b' to 27 and '0' to 52; -1 stands for all
// others, line ends included.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

QStringList HNXDropboxHostDb::defaultCandidates()
{
    const QString home = QDir::homePath();
    QStringList paths{home + QStringLiteral("/.dropbox/host.db")};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without this check an empty location would yield a path at the root of the file system.
    if (!data.isEmpty())
        paths << data + QStringLiteral("/Dropbox/host.db");
    return paths;
}

void HNXDropboxHostDb::setCandidates(const QStringList &paths)
{
    injectedCandidates() = paths;
}

QStringList HNXDropboxHostDb::candidates()
{
    return injectedCandidates().isEmpty() ? defaultCandidates() : injectedCandidates();
}

QString HNXDropboxHostDb::find()
{
    for (const QString &path : candidates()) {
        QFile file(path);
        // isFile comes first, so a folder or pipe under that name is never opened.
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly | QIODevice::Text))
            return path;
    }
    return QString();
}

HNXDropboxHostDb::Result HNXDropboxHostDb::readFolder(QString *folder)
{
    const QString path = find();
    if (path.isEmpty())
        return NoHostDb;
    return readFolderFrom(path, folder);
}

HNXDropboxHostDb::Result HNXDropboxHostDb::readFolderFrom(const QString &hostDbPath, QString *folder)
{
    QFile file(hostDbPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Unusable;
    // Line 1 belongs to the client (a short key); a file whose first line does not end within the
    // bound of a line here is no host.db of the client, and is not read on to its end.
    const QByteArray first = file.readLine(MaxLine);
    if (!first.endsWith('\n'))
        return Unusable;
    // A line far longer than any path is no host.db of the client; read no more than a path needs.
    const QByteArray line = file.readLine(MaxLine);
    file.close();
    const QString path = QString::fromUtf8(decode(line));
    if (folder)
        *folder = path;
    if (path.isEmpty())
        return Unusable;
    const QFileInfo info(path);
    // A relative path would depend on the program's working directory, so it is refused even where
    // such a folder exists.
    return info.isAbsolute() && info.isDir() ? Found : Unusable;
}

QByteArray HNXDropboxHostDb::decode(const QByteArray &text)
{
    QByteArray out;
    int group[4] = {0, 0, 0, 0};
    int pending = 0;
    // Packs four 6-bit values into three bytes: "TWFu" gives 19, 22, 5, 46 and so 77, 97, 110,
    // which is "Man".
    auto flush = [&out, &group] {
        out.append(char((group[0] << 2) | (group[1] >> 4)));
        out.append(char(((group[1] & 0x0f) << 4) | (group[2] >> 2)));
        out.append(char(((group[2] & 0x03) << 6) | group[3]));
    };
    for (const char c : text) {
        if (out.size() >= MaxDecoded)
            break;
        if (c == '=') {
            if (pending > 0) {
                // Clears values left over from the previous group, which would otherwise leak into
                // the last bytes.
                for (int i = pending; i < 4; ++i)
                    group[i] = 0;
                flush();
            }
            break;
        }
        const int v = base64Value(c);
        if (v < 0)
            continue;
        group[pending++] = v;
        if (pending == 4) {
            flush();
            pending = 0;
        }
    }
    // Groups add three bytes at a time, so 4095 bytes can still grow to 4098 before the loop
    // stops.
    out.truncate(MaxDecoded);
    // Also cuts the filler of a completed group: "TQ==" decodes to 'M' and two zero bytes, of
    // which 'M' remains.
    const int zero = out.indexOf('\0');
    if (zero >= 0)
        out.truncate(zero);
    return out;
}
