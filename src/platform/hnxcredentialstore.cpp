/*
 * Hands out the installed store, or else a keyring store built on first need and kept until the
 * program ends.
 */
#include "hnxcredentialstore.h"

#include "hnxkeychaincredentialstore.h"

namespace
{
HNXCredentialStore *g_store = nullptr;
}

HNXCredentialStore::~HNXCredentialStore() = default;

HNXCredentialStore *HNXCredentialStore::instance()
{
    if (g_store)
        return g_store;
    static HNXKeychainCredentialStore keyring;
    return &keyring;
}

void HNXCredentialStore::setInstance(HNXCredentialStore *store)
{
    g_store = store;
}
