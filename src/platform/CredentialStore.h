#pragma once

#include <QString>
#include <functional>

// The operating system's keychain. Both calls return at once; `done` runs once the keychain has
// answered, however long its own prompts (a new keyring's password, an unlock) keep the user, and
// it may already have run when the call returns. `Unavailable` means no keychain service could be
// reached; nothing is ever written anywhere else in its place. Answers that come after the store
// has been destroyed are dropped.
class CredentialStore
{
public:
    enum class Status { Ok, NotFound, Unavailable };
    struct ReadResult
    {
        Status status = Status::NotFound;
        QString secret;
    };
    using ReadDone = std::function<void(const ReadResult &result)>;
    using WriteDone = std::function<void(Status status)>;

    virtual ~CredentialStore() = default;
    virtual void read(const QString &key, ReadDone done) = 0;
    virtual void write(const QString &key, const QString &secret, WriteDone done) = 0;
};
