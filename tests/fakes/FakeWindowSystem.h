/*
 * Answers the three window-system questions from public flags; all three start true, and `wayland`
 * turns all three off at once.
 */
#pragma once

#include "platform/WindowSystem.h"

// X11's answers by default; `wayland()` gives Wayland's.
class FakeWindowSystem : public WindowSystem
{
public:
    bool reportsMinimised() const override { return minimisedReported; }
    bool placesWindows() const override { return windowsPlaced; }
    bool keepsWindowsAbove() const override { return windowsKeptAbove; }

    void wayland() { minimisedReported = windowsPlaced = windowsKeptAbove = false; }

    bool minimisedReported = true;
    bool windowsPlaced = true;
    bool windowsKeptAbove = true;
};
