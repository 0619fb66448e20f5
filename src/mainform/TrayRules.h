#pragma once

#include "platform/TrayIcon.h"

// How the tray icon answers the user's presses.
namespace TrayRules {

using MouseAction = TrayIcon::MouseAction;
using Host = TrayIcon::Host;
// PopUpMenu: the tray menu at the pointer. Restore: the window back from the tray.
// OpenDefaultItem: what the tray menu's default item ("Open Orvane") does.
enum class Response { Nothing, PopUpMenu, Restore, OpenDefaultItem };

// A StatusNotifier host draws the menu itself and knows no double-click: its activation does
// what the menu's default item does. An embedding tray opens the menu on a right press by itself.
Response respond(MouseAction action, Host host);

} // namespace TrayRules
