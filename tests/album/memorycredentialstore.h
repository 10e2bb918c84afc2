/*
 * Keeps passwords in a map that tests can read and fill directly, and is the HNXCredentialStore
 * instance from its construction to its destruction.
 */
#pragma once

#include "hnxcredentialstore.h"

#include <QMap>

// The desktop keyring's stand-in: passwords in memory, installed for the test's lifetime.
class MemoryCredentialStore : public HNXCredentialStore
{
public:
    MemoryCredentialStore() { HNXCredentialStore::setInstance(this); }
    ~MemoryCredentialStore() override { HNXCredentialStore::setInstance(nullptr); }

    // An unknown key gives a null string and is not added.
    QString readPassword(const QString &key) override { return entries.value(key); }
    bool writePassword(const QString &key, const QString &password) override
    {
        // Fails before the insert, so an older password stays.
        if (refuseWrites)
            return false;
        entries.insert(key, password);
        return true;
    }
    bool removePassword(const QString &key) override
    {
        entries.remove(key);
        return true;
    }

    QMap<QString, QString> entries;
    bool refuseWrites = false;
};
