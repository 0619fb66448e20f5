#pragma once

// Whether the system reports a connection to the Internet; every call is a fresh query.
class ConnectionState
{
public:
    virtual ~ConnectionState() = default;
    virtual bool isConnected() const = 0;
};
