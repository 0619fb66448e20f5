#pragma once

#include <functional>

// Waiting while the window stays alive. Every wait runs against a monotonic deadline, so it
// neither ends early nor lasts longer when the wall clock jumps. Other event handlers run
// during a wait: callers re-check what they rely on afterwards.
class Pump
{
public:
    virtual ~Pump() = default;
    // Lets pending events run; cheap enough to call once per loop step.
    virtual void yield() = 0;
    virtual void waitFor(int milliseconds) = 0;
    // Returns true when the predicate held before the limit ran out.
    virtual bool waitUntil(const std::function<bool()> &predicate, int limitMilliseconds) = 0;
};
