#pragma once

#include "platform/TokenComponents.h"

// The token component through its per-user registry.
class Qv3TokenComponents : public TokenComponents
{
public:
    Result GetEncryptedString(const QString &first, const QString &second) override;
};
