#pragma once

#include <functional>

// Waiting while the window stays alive. Every wait runs against a monotonic deadline, so it
// neither ends early nor lasts longer when the wall clock jumps. Other event handlers run
// during a wait: callers re-check what they rely on afterwards.
class Pump
{
public:
    virtual ~Pump() = default;
    // Lets pending events run now and then, at most once every few milliseconds; cheap enough
    // to call once per loop step. `waitFor(0)` runs one round of pending events every time.
    virtual void yield() = 0;
    virtual void waitFor(int milliseconds) = 0;
    // Returns true when the predicate held before the limit ran out.
    virtual bool waitUntil(const std::function<bool()> &predicate, int limitMilliseconds) = 0;
};
