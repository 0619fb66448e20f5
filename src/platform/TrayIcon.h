#pragma once

#include <QString>
#include <functional>

class QMenu;

// The program's icon in the desktop's system tray.
class TrayIcon
{
public:
    // What shows the icon. An embedding tray (XEmbed, X11 only) holds a small window of the
    // program's and passes it every press on the icon. A StatusNotifier host (KDE Plasma, GNOME
    // with its AppIndicator extension, on X11 and Wayland) reads the icon and its menu over the
    // session bus, draws both itself and tells the program only that the icon was activated.
    enum class Host { None, Embedding, StatusNotifier };
    enum class MouseAction {
        LeftPress,
        LeftRelease,
        LeftDoubleClick,
        RightPress,
        RightRelease,
        RightDoubleClick
    };
    using ActionHandler = std::function<void(MouseAction)>;

    virtual ~TrayIcon() = default;
    // What shows the icon now; None when the desktop has no tray to put it in.
    virtual Host host() const = 0;
    // Adding an icon that is already there changes nothing.
    virtual void add() = 0;
    virtual void remove() = 0;
    // The icon's menu, which the tray shows by itself: a StatusNotifier host draws it from what
    // the program exports, an embedding tray opens it on a right press.
    virtual void setMenu(QMenu *menu) = 0;
    // How many reports are new: `count` follows the icon's tooltip after ": ", and `badge` is
    // drawn on the icon at every size the tray asks for. Both empty give the plain icon and tip.
    virtual void setNews(const QString &count, const QString &badge) = 0;
    // A StatusNotifier host's activation (its left click) comes as a left press.
    virtual void setActionHandler(ActionHandler handler) = 0;
};
