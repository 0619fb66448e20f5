#pragma once

#include <QString>

// The token component, created anew for each call through the user's component registry and
// released after it. The call returns once the token has been made or the creation has failed.
class TokenComponents
{
public:
    struct Result
    {
        // 0 when a token was made; 429 when the component is not registered for the user (or
        // its library is missing); another classic run-time number for other failures.
        int errorNumber = 0;
        QString errorDescription;
        QString token;
    };

    virtual ~TokenComponents() = default;
    // The component's GetEncryptedString with the two texts.
    virtual Result GetEncryptedString(const QString &first, const QString &second) = 0;
};
