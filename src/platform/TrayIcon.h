#pragma once

#include "shell/TrayRules.h"

#include <functional>

// The program's icon in the desktop's system tray.
class TrayIcon
{
public:
    using ActionHandler = std::function<void(TrayRules::MouseAction)>;

    virtual ~TrayIcon() = default;
    // Whether the desktop has a tray to put the icon in.
    virtual bool available() const = 0;
    // Adding an icon that is already there changes nothing.
    virtual void add() = 0;
    virtual void remove() = 0;
    virtual bool isShown() const = 0;
    virtual void setActionHandler(ActionHandler handler) = 0;
};
