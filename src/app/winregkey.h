#pragma once

#include <QString>

// Registry vocabulary of the program's settings branch. There is no registry on this platform:
// the one root is the current user's settings store (QSettings in user scope), and a key path
// "Software\<organisation>\<application>[\<group>...]" names the store of that organisation and
// application and a group in it.
struct WinRegHandle;
using HKEY = WinRegHandle *;
using DWORD = quint32;
using LONG = long;
extern const HKEY HKEY_CURRENT_USER;

// A small wrapper around one key: open or create it, read a text or a DWORD value, write a
// DWORD value, close. Results of type LONG are the Win32 result codes (0 success).
class WinRegKey
{
public:
    enum Result : LONG {
        Success = 0,
        FileNotFound = 2,  // no such value
        AccessDenied = 5,  // the store could not be written
        InvalidHandle = 6, // no key open, or an unknown root
        InvalidParameter = 87,
        MoreData = 234, // the text does not fit the 400-byte buffer
    };

    WinRegKey();
    virtual ~WinRegKey();
    WinRegKey(const WinRegKey &) = delete;
    WinRegKey &operator=(const WinRegKey &) = delete;

    LONG create(HKEY root, const QString &subKeyPath);
    void close();

    LONG readString(const QString &valueName, QString &value) const;
    QString readString(const QString &valueName) const;
    DWORD readDword(const QString &valueName) const;
    static DWORD readDword(HKEY root, const QString &subKeyPath, const QString &valueName);
    LONG writeDword(const QString &valueName, DWORD value);
    static bool writeDword(HKEY root, const QString &subKeyPath, const QString &valueName, DWORD value);

    bool isOpen() const { return handle != nullptr; }

private:
    HKEY handle = nullptr;
    QString keyPath;
};
