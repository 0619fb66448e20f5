#pragma once

#include "platform/TrayIcon.h"
#include "mainform/MainFormView.h"

// How the main window and the tray icon answer the user.
namespace TrayRules {

using MouseAction = TrayIcon::MouseAction;
using Host = TrayIcon::Host;
// PopUpMenu: the tray menu at the pointer. Restore: the window back from the tray.
// OpenDefaultItem: what the tray menu's default item ("Open Orvane") does.
enum class Response { Nothing, PopUpMenu, Restore, OpenDefaultItem };

// A StatusNotifier host draws the menu itself and knows no double-click: its activation does
// what the menu's default item does. An embedding tray opens the menu on a right press by itself.
Response respond(MouseAction action, Host host);

// What the resize handling does about the tray after the layout.
struct AfterResize
{
    // The three panes are laid out for the new size; a maximised browser keeps its own layout.
    bool layOutPanes = true;
    bool hideToTray = false;
    bool restore = false;
    bool clearRestoreFromTray = false;
    bool layOutMaximisedBrowser = false;
};

struct WindowFacts
{
    bool runInTray = false;
    // Without a system tray, hiding the window there would leave no way back to it.
    bool trayAvailable = true;
    bool browserMaximised = false;
    bool restoreFromTray = false;
    MainFormView::WindowState state = MainFormView::WindowState::Normal;
};

AfterResize afterResize(const WindowFacts &facts);

} // namespace TrayRules
