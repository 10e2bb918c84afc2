#pragma once

#include <QString>

// Where the program keeps passwords the user asked it to remember: the desktop keyring unless
// another store is installed (tests install one in memory). Keys name the program's entry, such
// as the server and user of an upload; passwords never go into the settings or the log.
class HNXCredentialStore
{
public:
    virtual ~HNXCredentialStore();

    // The stored password; a null text when there is none or the store cannot be reached.
    virtual QString readPassword(const QString &key) = 0;
    virtual bool writePassword(const QString &key, const QString &password) = 0;
    // True when the entry is gone afterwards (also when there was none).
    virtual bool removePassword(const QString &key) = 0;

    static HNXCredentialStore *instance();
    // Replaces the store (not owned); null goes back to the desktop keyring.
    static void setInstance(HNXCredentialStore *store);
};
