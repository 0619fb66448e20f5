#pragma once

#include "platform/CredentialStore.h"

// The system keychain through QtKeychain. Never falls back to storing secrets in clear text.
class KeychainCredentialStore : public CredentialStore
{
public:
    // `service` names the program's entries in the keychain.
    explicit KeychainCredentialStore(const QString &service);

    ReadResult read(const QString &key) override;
    Status write(const QString &key, const QString &secret) override;

private:
    QString m_service;
};
