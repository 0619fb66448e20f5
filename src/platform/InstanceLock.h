#pragma once

// Tells whether another instance of the program runs for this user. The first call that finds
// none claims the program for this process until it ends.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
    virtual bool anotherInstanceRunning() = 0;
};
