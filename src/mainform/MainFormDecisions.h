#pragma once

// What the main window asks of the program and must hear back before it goes on; everything else
// the user does, the window tells as a signal.
class MainFormDecisions
{
public:
    virtual ~MainFormDecisions() = default;

    // The preference to hide the minimised window in the tray.
    virtual bool runInTray() const = 0;
    // An update is installing: the window closes without asking.
    virtual bool upgradeInstalling() const = 0;
    // "Are you sure…": true when the user confirmed the exit. A failure keeps the program running.
    virtual bool askExit() = 0;
    // The program is ending: work resumed after a wait stops without leaving traces.
    virtual void programEnding() = 0;
    // Whether a tray command may act now; when it may not, the user has been told why.
    virtual bool trayCommandAllowed() = 0;
};
