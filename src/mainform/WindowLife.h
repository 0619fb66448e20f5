#pragma once

#include "mainform/MainFormView.h"

#include <QList>

// The main window's life cycle as one value, changed only by `next`: the window hands each event
// to `next` and carries out the actions it returns, in order. Only what the window system tells of
// its own accord is an event: a state change the window's own action causes at once is not.
//
// A window hidden in the tray is not on the screen, so nothing the window system says of it then is
// the user's doing: only the ways back bring it back (the tray, the alert, a later start, an update).
// A window on its way back ignores a minimised state until the window system has shown it, since
// that report can only be left over from the way into the tray.
namespace WindowLife {

using Shown = MainFormView::WindowState;

enum class Place {
    // The program's load has not shown the window yet.
    Starting,
    // Started at login before the desktop's tray: not shown, no icon yet.
    WaitingForTray,
    // On the screen, maximised or normal.
    Visible,
    // Minimised in the taskbar.
    InTaskbar,
    // Hidden; only the tray icon shows.
    InTray,
    // Asked to come back; the window system has not said that it shows the window.
    ComingBack,
    // The exit question is open; `returnTo` is where a Cancel goes back to.
    Closing,
    // The program ends.
    Exiting,
};

struct State
{
    Place place = Place::Starting;
    Place returnTo = Place::Visible;
    // "Open Orvane" asked for the window, until it shows.
    bool RestoreFromTray = false;
    // The tray's "Exit Orvane" or an update asked the window to close.
    bool TrayIconExit = false;
    // The reading pane fills the window.
    bool BrowserMaximised = false;
    // The window is kept above the others.
    bool AlwaysOnTopActive = false;
};

// What decides, as it stands when the event comes.
struct Facts
{
    // The preference to hide the minimised window in the tray.
    bool runInTray = false;
    // A tray can hold the icon; without one, hiding there would leave no way back.
    bool trayAvailable = true;
    // The window system says when the window is minimised (Wayland never does).
    bool reportsMinimised = true;
    // An update is installing: the window closes without asking.
    bool upgradeInstall = false;
};

struct Event
{
    enum class Kind {
        // The load shows the window as `shown`: maximised, minimised, or (a load that ended early)
        // normal, as it is.
        StartUp,
        // A start at login: straight to the tray, or unshown until a tray comes (`on`: one came
        // in time; else the window starts minimised in the taskbar).
        StartUpInTray,
        WaitForTray,
        TrayWaitEnded,
        // The window system changed the window's size or state; `shown` is the state now.
        Changed,
        // The window system made the window the active one.
        Activated,
        // Close box, Alt+F4, File > Close (`fromMenu`), or the error window's exit.
        CloseRequested,
        // The exit question was answered (`confirmed`); `shown` is the window's state now.
        ExitAnswered,
        // "Open Orvane" and a StatusNotifier activation.
        TrayOpen,
        // A double-click on an embedded tray icon.
        TrayDoubleClick,
        // "Check Free Upgrades" from the tray.
        TrayUpgradeCheck,
        // "Exit Orvane".
        TrayExit,
        // A click on the new-report alert, and a later start of the program.
        ComeForward,
        // The program minimises the window (before it opens the home page over a topmost window).
        MinimiseRequested,
        // An update's download window is about to show over the window.
        UpdateStarted,
        // An update installs: the window closes and the program ends.
        UpdateInstalling,
        // Full-screen reading switched on or (`shown` is the window's state now) off.
        BrowserMaximised,
        BrowserNormalised,
        // Always on Top switched (`on`).
        AlwaysOnTop,
        // The program ends at once, without asking (another copy of it runs already).
        EndNow,
    };

    Kind kind;
    Shown shown = Shown::Maximised;
    bool fromMenu = false;
    bool confirmed = false;
    bool on = false;
};

struct Action
{
    enum class Kind {
        // Hidden in the tray; the icon is added (NoSysIcon with false).
        HideToTray,
        // Taken off the screen, where the window system cannot un-minimise a window, so that the
        // restore shows it anew.
        TakeOffScreen,
        // Maximised, the icon added, visible and active (NoSysIcon with true).
        Restore,
        // Shown as it is.
        Show,
        // The icon added, and the window shown for the first time already minimised in the
        // taskbar (a minimise asked for while the window manager takes the window on is lost).
        ShowMinimised,
        Raise,
        // Minimised in the taskbar.
        Minimise,
        // The tray icon is taken away.
        DeleteTrayIcon,
        // The window asks "Are you sure…" and hands the answer back as ExitAnswered.
        AskExit,
        // The window asks itself to close.
        Close,
        // A close request is let through: the program ends at once, or closes for the update.
        EndAtOnce,
        CloseForUpdate,
        // "Check Free Upgrades" goes on, with the window back.
        CheckForUpgrade,
    };

    Kind kind;
};

struct Step
{
    State state;
    QList<Action> actions;
};

Step next(const State &state, const Facts &facts, const Event &event);

} // namespace WindowLife
