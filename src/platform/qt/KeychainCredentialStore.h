#pragma once

#include "platform/CredentialStore.h"

#include <QObject>

// The system keychain through QtKeychain. Never falls back to storing secrets in clear text.
class KeychainCredentialStore : public CredentialStore
{
public:
    // `service` names the program's entries in the keychain.
    explicit KeychainCredentialStore(const QString &service);

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &secret, WriteDone done) override;

private:
    QString m_service;
    // The receiver of the jobs' answers: they go with it when the store is destroyed.
    QObject m_answers;
};
