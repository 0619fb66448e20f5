#pragma once

#include "platform/Pump.h"

#include <QElapsedTimer>

// Waits in a local event loop ended by a monotonic timer; yields at most once every few
// milliseconds so that long loops stay cheap.
class EventLoopPump : public Pump
{
public:
    EventLoopPump();

    void yield() override;
    void waitFor(int milliseconds) override;
    bool waitUntil(const std::function<bool()> &predicate, int limitMilliseconds) override;

private:
    QElapsedTimer m_sinceYield;
    int m_callsSinceClockLook = 0;
};
