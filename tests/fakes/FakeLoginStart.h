#pragma once

#include "platform/LoginStart.h"

// The login start as a flag; `refuses` makes every change fail.
class FakeLoginStart : public LoginStart
{
public:
    bool enabled() const override { return on; }
    bool setEnabled(bool enabled) override
    {
        ++changes;
        if (refuses)
            return false;
        on = enabled;
        return true;
    }

    bool on = false;
    bool refuses = false;
    int changes = 0;
};
