#pragma once

#include "FakeClock.h"
#include "platform/Pump.h"

#include <algorithm>
#include <functional>

// Waits cost nothing: time moves on the fake clock, and a hook stands in for the events that
// would run during the wait.
class FakePump : public Pump
{
public:
    explicit FakePump(FakeClock &clock)
        : m_clock(clock)
    {
    }

    void yield() override
    {
        ++yields;
        if (duringWait)
            duringWait();
    }
    void waitFor(int milliseconds) override
    {
        waited += milliseconds;
        m_clock.current = m_clock.current.addMSecs(milliseconds);
        if (duringWait)
            duringWait();
    }
    bool waitUntil(const std::function<bool()> &predicate, int limitMilliseconds) override
    {
        for (int spent = 0;; spent += step) {
            if (predicate())
                return true;
            if (spent >= limitMilliseconds)
                return false;
            waitFor(std::min(step, limitMilliseconds - spent));
        }
    }

    int yields = 0;
    qint64 waited = 0;
    int step = 100;
    std::function<void()> duringWait;

private:
    FakeClock &m_clock;
};
