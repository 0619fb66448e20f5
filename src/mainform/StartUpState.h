#pragma once

#include <chrono>

// How long a login start waits for the desktop's tray before the window starts in the taskbar.
inline constexpr std::chrono::seconds trayWaitAtLogin { 30 };

// Which state the main window starts in. A start by hand follows the Options; a start at login
// lives in the tray: hidden there when a tray host runs, hidden without an icon while it waits
// for one, and minimised in the taskbar when none came in time.
enum class StartUpState {
    PerOptions,
    WaitingForTray,
    HiddenInTray,
    MinimisedInTaskbar,
    // The user brought the window back (a second start) while it waited: it stays as it is.
    AsItIs,
};

// What is known of the desktop's tray when the state is decided.
enum class TrayHostSeen { Present, NotYet, NoneInTime };

struct StartUpFacts
{
    bool startedAtLogin = false;
    TrayHostSeen tray = TrayHostSeen::NotYet;
    // The window has been shown since the load; only a wait's end can find it so.
    bool shownMeanwhile = false;
};

StartUpState startUpState(const StartUpFacts &facts);
