#pragma once

#include <functional>

// A word between two starts of the program for the same user: a second start asks the running
// instance to bring its main window forward.
class InstanceChannel
{
public:
    virtual ~InstanceChannel() = default;

    // In the running instance: from now on `comeForward` runs on the user-interface thread each
    // time a later start asks.
    virtual void listen(std::function<void()> comeForward) = 0;
    // In a later start: asks the running instance to come forward. False when no instance took
    // the request.
    virtual bool askRunningInstanceForward() = 0;
};
