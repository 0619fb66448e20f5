#pragma once

#include <QString>

// The operating system's keychain. Calls complete before they return. `Unavailable` means no
// keychain service could be reached; nothing is ever written anywhere else in its place.
class CredentialStore
{
public:
    enum class Status { Ok, NotFound, Unavailable };
    struct ReadResult
    {
        Status status = Status::NotFound;
        QString secret;
    };

    virtual ~CredentialStore() = default;
    virtual ReadResult read(const QString &key) = 0;
    virtual Status write(const QString &key, const QString &secret) = 0;
};
