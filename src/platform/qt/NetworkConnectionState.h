#pragma once

#include "platform/ConnectionState.h"

// The system's own view of reachability; without a backend that can tell, a network interface
// that is up (loopback aside) counts as a connection.
class NetworkConnectionState : public ConnectionState
{
public:
    NetworkConnectionState();

    bool isConnected() const override;

private:
    bool m_backendLoaded = false;
};
