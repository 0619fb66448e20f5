#pragma once

#include "platform/WindowSystem.h"

// The window system Qt runs on, known by its platform plugin's name: Wayland does for the
// program's windows none of what X11 and the others do.
class QtWindowSystem : public WindowSystem
{
public:
    QtWindowSystem();

    bool reportsMinimised() const override { return !m_wayland; }
    bool placesWindows() const override { return !m_wayland; }
    bool keepsWindowsAbove() const override { return !m_wayland; }

private:
    const bool m_wayland;
};
