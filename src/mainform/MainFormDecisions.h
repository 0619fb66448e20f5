#pragma once

#include "mainform/MainFormUnload.h"
#include "mainform/MainFormView.h"
#include "mainform/TrayRules.h"

// What the main window asks of the program and must hear back before it goes on; everything else
// the user does, the window tells as a signal.
class MainFormDecisions
{
public:
    virtual ~MainFormDecisions() = default;

    // A request to close the window, from its close box, File > Close or the tray's exit; `view`
    // is the window asking.
    virtual CloseDecision closeRequested(MainFormView &view) = 0;
    // The window's size or state changed: how the layout and the tray follow.
    virtual TrayRules::AfterResize resized(MainFormView::WindowState state, bool trayAvailable) = 0;
    // Whether a tray command may act now; when it may not, the user has been told why.
    virtual bool trayCommandAllowed() = 0;
    // The tray's "Open": false when a tray command may not act now; otherwise the window is about
    // to come back, and its resize rules are to restore it whatever state it shows.
    virtual bool openFromTray() = 0;
    // The tray's "Exit Orvane", just before the window is asked to close.
    virtual void exitFromTray() = 0;
};
