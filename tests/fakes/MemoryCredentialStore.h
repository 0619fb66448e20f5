#pragma once

#include "platform/CredentialStore.h"

#include <QList>
#include <QMap>

// A keychain in memory; `available = false` behaves like a system without a keychain service.
// It answers at once, or with `answerLater` only when the test calls answer(), as a keychain
// waiting on its own prompt would.
class MemoryCredentialStore : public CredentialStore
{
public:
    void read(const QString &key, ReadDone done) override
    {
        ReadResult result { Status::Unavailable, {} };
        if (available)
            result = secrets.contains(key) ? ReadResult { Status::Ok, secrets.value(key) }
                                           : ReadResult { Status::NotFound, {} };
        reply([done, result] { done(result); });
    }
    void write(const QString &key, const QString &secret, WriteDone done) override
    {
        Status status = Status::Unavailable;
        if (available) {
            secrets.insert(key, secret);
            status = Status::Ok;
        }
        reply([done, status] { done(status); });
    }

    // Gives every answer held back so far.
    void answer()
    {
        const QList<std::function<void()>> due = std::move(pending);
        pending.clear();
        for (const auto &reply : due)
            reply();
    }

    bool available = true;
    bool answerLater = false;
    QMap<QString, QString> secrets;
    QList<std::function<void()>> pending;

private:
    void reply(std::function<void()> reply)
    {
        if (answerLater)
            pending.append(std::move(reply));
        else
            reply();
    }
};
