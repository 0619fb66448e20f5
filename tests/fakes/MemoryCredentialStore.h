#pragma once

#include "platform/CredentialStore.h"

#include <QMap>

// A keychain in memory; `available = false` behaves like a system without a keychain service.
class MemoryCredentialStore : public CredentialStore
{
public:
    ReadResult read(const QString &key) override
    {
        if (!available)
            return {Status::Unavailable, {}};
        if (!secrets.contains(key))
            return {Status::NotFound, {}};
        return {Status::Ok, secrets.value(key)};
    }
    Status write(const QString &key, const QString &secret) override
    {
        if (!available)
            return Status::Unavailable;
        secrets.insert(key, secret);
        return Status::Ok;
    }

    bool available = true;
    QMap<QString, QString> secrets;
};
