#pragma once

#include "hnxcredentialstore.h"

// The desktop keyring (Secret Service, KWallet) through qtkeychain. Each call waits for the
// keyring at most a few seconds, so that a keyring that does not answer cannot hang the program.
class HNXKeychainCredentialStore : public HNXCredentialStore
{
public:
    QString readPassword(const QString &key) override;
    bool writePassword(const QString &key, const QString &password) override;
    bool removePassword(const QString &key) override;
};
