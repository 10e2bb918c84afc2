/*
 * Carries registry-style access over to QSettings. create() splits a key path into a store and a
 * group prefix and keeps both in a heap-allocated handle; reads and writes go through that handle
 * until close() or the destructor frees it. Without an open handle they report InvalidHandle or
 * fall back to zero or an empty text. The static forms open a key for a single access and let it
 * close on return.
 */
#include "winregkey.h"

#include <QSettings>

#include <memory>

struct WinRegHandle {
    std::unique_ptr<QSettings> settings;
    QString group; // "a/b" below the application's settings, empty for its top level
    QString valueKey(const QString &name) const { return group.isEmpty() ? name : group + QLatin1Char('/') + name; }
};

namespace
{
// Only its address matters: create() compares the root with it. Its settings pointer stays null,
// so it cannot stand in for an opened key.
WinRegHandle currentUserRoot;
// Texts up to this many UTF-16 code units fit the 400-byte buffer with their terminating zero.
constexpr int MaxTextLength = 199;
} // namespace

const HKEY HKEY_CURRENT_USER = &currentUserRoot;

WinRegKey::WinRegKey() = default;

WinRegKey::~WinRegKey()
{
    close();
}

LONG WinRegKey::create(HKEY root, const QString &subKeyPath)
{
    keyPath = subKeyPath;
    close(); // a key still open is released rather than leaked
    if (root != HKEY_CURRENT_USER)
        return InvalidHandle;
    // Both slashes separate and empty parts drop out: "Software\Org\App\a\b" opens the store of
    // Org and App with group "a/b", and a value "x" is then looked up as "a/b/x".
    QStringList parts =
        QString(subKeyPath).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return InvalidParameter;
    handle = new WinRegHandle;
    handle->settings = std::make_unique<QSettings>(parts.at(1), parts.at(2));
    handle->group = parts.mid(3).join(QLatin1Char('/'));
    return Success;
}

void WinRegKey::close()
{
    delete handle;
    handle = nullptr;
}

LONG WinRegKey::readString(const QString &valueName, QString &value) const
{
    if (!handle)
        return InvalidHandle;
    const QString key = handle->valueKey(valueName);
    if (!handle->settings->contains(key))
        return FileNotFound;
    const QString text = handle->settings->value(key).toString();
    if (text.size() > MaxTextLength)
        return MoreData;
    value = text;
    return Success;
}

QString WinRegKey::readString(const QString &valueName) const
{
    QString value;
    return readString(valueName, value) == Success ? value : QString();
}

DWORD WinRegKey::readDword(const QString &valueName) const
{
    if (!handle)
        return 0;
    const QString key = handle->valueKey(valueName);
    if (!handle->settings->contains(key))
        return 0;
    bool ok = false;
    // Parsed as 64 bits and then cut to 32, so a stored -1 comes back as 4294967295.
    const qlonglong number = handle->settings->value(key).toLongLong(&ok);
    return ok ? DWORD(number) : 0;
}

DWORD WinRegKey::readDword(HKEY root, const QString &subKeyPath, const QString &valueName)
{
    WinRegKey key;
    if (key.create(root, subKeyPath) != Success)
        return 0;
    return key.readDword(valueName);
}

LONG WinRegKey::writeDword(const QString &valueName, DWORD value)
{
    if (!handle)
        return InvalidHandle;
    handle->settings->setValue(handle->valueKey(valueName), value);
    // Writes the change out now, so that status() below can tell whether it reached the store.
    handle->settings->sync();
    return handle->settings->status() == QSettings::NoError ? Success : AccessDenied;
}

bool WinRegKey::writeDword(HKEY root, const QString &subKeyPath, const QString &valueName, DWORD value)
{
    WinRegKey key;
    return key.create(root, subKeyPath) == Success && key.writeDword(valueName, value) == Success;
}
