#pragma once

#include "dialogs/PageCommand.h"
#include "mainform/MainFormUnload.h"
#include "mainform/MainFormView.h"
#include "mainform/TrayRules.h"

#include <QString>

// What the main window hands to the running program: its load and close requests, its timers'
// ticks, its size changes and the commands of its menus. The window forwards them and applies
// what comes back; the program decides and keeps the program-wide state.
class ProgramCommands
{
public:
    virtual ~ProgramCommands() = default;

    // The window's load; false when it ended early.
    virtual bool load() = 0;
    // A request to close the window, from its close box, File > Close or the tray's exit.
    virtual CloseDecision closeRequested() = 0;
    // The window's size or state changed: how the layout and the tray follow.
    virtual TrayRules::AfterResize resized(MainFormView::WindowState state, bool trayAvailable) = 0;

    virtual void timerLoadFilesTick() = 0;
    virtual void newVersionTimerTick() = 0;
    // The 30-second tick that starts a new-report check when one is due.
    virtual void timer1Tick() = 0;

    // Tools > "Check Free Software Upgrades": says what follows, then checks.
    virtual void checkFreeUpgrade() = 0;
    // Tools > "Search For New Reports" and "Refresh Archives".
    virtual void RefreshRecent() = 0;
    virtual void RefreshArchives() = 0;
    // A click on a node of a report tree: its text and its full path, the texts from the top
    // down joined by "\".
    virtual void TViewRecent_NodeClick(const QString &text, const QString &fullPath) = 0;
    virtual void TViewArchive_NodeClick(const QString &text, const QString &fullPath) = 0;
    // File > Go To > "&Downloaded Archives".
    virtual void PDFDownloadDirectory() = 0;
    // "Switch User": the account settings, without waiting.
    virtual void switchUser() = 0;
    // Tools > "&Options..." and Help > "&About Orvane": their windows, without waiting.
    virtual void showOptions() = 0;
    virtual void showAbout() = 0;
    // A page in the reading pane.
    virtual void openPage(PageCommand command) = 0;
    // Help > "Create F&ree Account".
    virtual void NavigateToOrvaneRegister() = 0;
    // "Maravel &Home" in the outside browser, from the File menu and from the tray.
    virtual void openHomePage() = 0;
    virtual void openHomePageFromTray() = 0;

    // Whether a tray command may act now; when it may not, the user has been told why.
    virtual bool trayCommandAllowed() = 0;
    // The tray's "Open": false when a tray command may not act now.
    virtual bool openFromTray() = 0;
    // The tray's "Exit Orvane", before the window is asked to close.
    virtual void exitFromTray() = 0;
    // View > full-screen reading and "Always on Top" were switched.
    virtual void browserMaximisedChanged(bool maximised) = 0;
    virtual void alwaysOnTopChanged(bool onTop) = 0;
};
