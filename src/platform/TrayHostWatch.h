#pragma once

#include <chrono>
#include <functional>

// Whether the desktop runs a tray that would show the program's icon: an embedding tray (XEmbed,
// X11 only) or a StatusNotifier host. At login, the tray often comes up after the programs that
// the session starts.
class TrayHostWatch
{
public:
    virtual ~TrayHostWatch() = default;

    virtual bool present() const = 0;
    // Calls `done(true)` once a tray host is present (before returning when one is already),
    // or `done(false)` once `limit` has passed without one; `done` runs once. A new wait ends
    // the one before without calling its `done`.
    virtual void waitForHost(std::chrono::milliseconds limit, std::function<void(bool)> done) = 0;
};
