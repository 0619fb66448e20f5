#pragma once

// Told how each request to the service ended: reached (any HTTP answer came, an error status
// included) or not, for a network reason (connection refused, no such host, no answer in time).
class ServiceContact
{
public:
    virtual ~ServiceContact() = default;
    virtual void serviceReached(bool reached) = 0;
};
