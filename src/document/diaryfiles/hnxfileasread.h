#pragma once

#include <QString>

// What a file was when the program read it (size, modification time and a hash of its content),
// for a file the program removes later because it has taken what it holds (an imported exchange
// file): a file of the same name that came since holds something else and must stay.
class HNXFileAsRead
{
public:
    // Notes what lies under path now, as read through readCopy (a copy of it the program read
    // instead, or path itself); a file that cannot be read, or whose copy differs from it, is
    // noted so that no later file matches.
    static void remember(const QString &path, const QString &readCopy = QString());
    // Removes path when it is still the file that was read (or nothing was noted for it); false
    // when it stays, because it changed since or cannot be removed. The note stays for a changed
    // file (changedSinceRead), else it is dropped.
    static bool removeIfAsRead(const QString &path);
    // A note says path was read, and what lies there now is another file.
    static bool changedSinceRead(const QString &path);
    static void forget(const QString &path);
};
