/*
 * Holds a host wait's completion until the test ends it with `hostCame` or `waitOver`; a host
 * already present completes the wait at once, inside `waitForHost`, and nothing is held.
 */
#pragma once

#include "platform/TrayHostWatch.h"

#include <optional>

// A tray host that the test brings up (`hostCame`) or lets the wait run out on (`waitOver`).
class FakeTrayHostWatch : public TrayHostWatch
{
public:
    bool present() const override { return hostPresent; }
    void waitForHost(std::chrono::milliseconds limit, std::function<void(bool)> done) override
    {
        askedLimit = limit;
        if (hostPresent) {
            done(true);
            return;
        }
        // Only one wait is held: a second call while waiting replaces the first completion, which
        // then never runs.
        m_done = std::move(done);
    }

    bool waiting() const { return bool(m_done); }
    void hostCame()
    {
        hostPresent = true;
        finish(true);
    }
    void waitOver() { finish(false); }

    bool hostPresent = false;
    std::optional<std::chrono::milliseconds> askedLimit;

private:
    void finish(bool came)
    {
        // The completion is moved out and cleared before it runs, so one that starts a new wait
        // keeps its new `m_done`, and a second `hostCame` or `waitOver` calls nothing.
        auto done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(came);
    }

    std::function<void(bool)> m_done;
};
