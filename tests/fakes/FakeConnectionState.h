/*
 * Connection state set by a flag, counting queries even through const calls.
 */
#pragma once

#include "platform/ConnectionState.h"

class FakeConnectionState : public ConnectionState
{
public:
    bool isConnected() const override
    {
        ++queries;
        return connected;
    }

    bool connected = true;
    mutable int queries = 0;
};
