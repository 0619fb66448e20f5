#pragma once

// What the main window hands to the running program's logic: its load, its timers' ticks and
// the commands of its menus. The window forwards them; the logic decides.
class MainWindowCommands
{
public:
    virtual ~MainWindowCommands() = default;

    // The window's load; false when it ended early.
    virtual bool Form_Load() = 0;
    virtual void TimerLoadFiles_Timer() = 0;
    virtual void NewVersionTimer_Timer() = 0;
    // The 30-second tick that starts a new-report check when one is due.
    virtual void Timer1_Timer() = 0;
    // Tools > "Search For New Reports" and "Refresh Archives".
    virtual void RefreshRecent() = 0;
    virtual void RefreshArchives() = 0;
    // "Switch User": the account settings, without waiting.
    virtual void switchUser() = 0;
    // Whether a tray command may act now; when it may not, the user has been told why.
    virtual bool trayCommandAllowed() = 0;
};
