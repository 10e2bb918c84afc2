#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class HNXContentHash;

// What a file was when the program read it (device, inode, size, times and a hash of its content),
// for a file the program removes later because it has taken what it holds (an imported exchange
// file): a file of the same name that came since holds something else and must stay.
// The content is hashed once, while the program reads the file anyway (its private copy); later
// looks compare what the file system says and read the file again only when that differs in a
// way that may still leave the content as it was.
class HNXFileAsRead
{
public:
    // One read of a file from its start to its end, fed with the bytes as they pass.
    class Reading
    {
    public:
        Reading();
        ~Reading();
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;

        // Before the first byte and after the last one, on the descriptor read from: a file that
        // changed in between is noted so that no later file matches.
        void begin(int fd);
        void addData(const char *data, qint64 size);
        void end(int fd);
        // The content's hash; empty when the file changed while it was read, or was not read whole.
        QByteArray hash() const;

        struct Stat;

    private:
        friend class HNXFileAsRead;
        std::unique_ptr<Stat> m_before;
        std::unique_ptr<HNXContentHash> m_hash;
        qint64 m_bytes = 0;
        bool m_steady = false;
    };

    // Notes what lies under path now as what reading saw; a reading that did not end cleanly,
    // or one of another file than the one under path (a link, a file put there since), is noted
    // so that no later file matches.
    static void remember(const QString &path, const Reading &reading);
    // Removes path when it is still the file that was read (or nothing was noted for it); false
    // when it stays, because it changed since or cannot be removed. The note stays for a changed
    // file (changedSinceRead), else it is dropped.
    static bool removeIfAsRead(const QString &path);
    // A note says path was read, and what lies there now is another file.
    static bool changedSinceRead(const QString &path);
    static void forget(const QString &path);

    // Bytes of file content hashed for these notes since the program started.
    static qint64 bytesHashed();
};
