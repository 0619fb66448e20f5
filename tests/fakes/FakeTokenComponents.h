#pragma once

#include "platform/TokenComponents.h"

#include <QList>
#include <QPair>

// Makes "token(first|second)" and records each call; the next `unregisteredCalls` calls fail as
// for a component not registered for the user.
class FakeTokenComponents : public TokenComponents
{
public:
    Result GetEncryptedString(const QString &first, const QString &second) override
    {
        calls.append({ first, second });
        if (unregisteredCalls > 0) {
            --unregisteredCalls;
            return { 429, QString(), QString() };
        }
        return { 0, QString(), QStringLiteral("token(%1|%2)").arg(first, second) };
    }

    QList<QPair<QString, QString>> calls;
    int unregisteredCalls = 0;
};
