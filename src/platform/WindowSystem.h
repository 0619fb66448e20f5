#pragma once

// What the window system does for the program's windows. X11 does all of it. Wayland leaves
// where a window goes and what stays above what to the compositor, and never tells a program
// that its window was minimised.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;
    // A window minimised at the program's request reads as minimised until it comes back.
    virtual bool reportsMinimised() const = 0;
    // A window the program places appears where it was put.
    virtual bool placesWindows() const = 0;
    // A window asked to stay above the others does.
    virtual bool keepsWindowsAbove() const = 0;
};
