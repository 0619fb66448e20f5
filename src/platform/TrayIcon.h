#pragma once

#include <functional>

// The program's icon in the desktop's system tray.
class TrayIcon
{
public:
    enum class MouseAction { LeftPress, LeftRelease, LeftDoubleClick, RightPress, RightRelease,
                             RightDoubleClick };
    using ActionHandler = std::function<void(MouseAction)>;

    virtual ~TrayIcon() = default;
    // Whether the desktop has a tray to put the icon in.
    virtual bool available() const = 0;
    // Adding an icon that is already there changes nothing.
    virtual void add() = 0;
    virtual void remove() = 0;
    virtual void setActionHandler(ActionHandler handler) = 0;
};
