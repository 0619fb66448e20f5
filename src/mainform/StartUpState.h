#pragma once

#include <chrono>

// How long a login start waits for the desktop's tray before the window starts in the taskbar.
inline constexpr std::chrono::seconds trayWaitAtLogin { 30 };

// Which state the main window starts in. A start by hand follows the Options; a start at login
// lives in the tray: hidden there when a tray host runs, or hidden without an icon while it waits
// for one (the window's life cycle decides where the wait's end leaves it).
enum class StartUpState {
    PerOptions,
    WaitingForTray,
    HiddenInTray,
};

// What is known of the desktop's tray when the state is decided.
enum class TrayHostSeen { Present, NotYet };

struct StartUpFacts
{
    bool startedAtLogin = false;
    TrayHostSeen tray = TrayHostSeen::NotYet;
};

StartUpState startUpState(const StartUpFacts &facts);
