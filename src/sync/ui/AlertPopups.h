#pragma once

#include "sync/NewReportAlert.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class DesktopNotifications;
class ErrorTrap;
class MSNPopup;
class WindowSystem;

// Shows the new-report popup, one at a time, or where the window system would not put the popup
// where it belongs, a notice of the desktop's notification service (the popup again when the
// service refuses it). A click on the popup's text or on the notice brings the main window back
// the way the tray's "Open Orvane" does, from the tray, the taskbar or behind other windows.
class AlertPopups : public NewReportAlert
{
public:
    // `newReportTitles` gives the titles of the reports the alert announces, which a notice names.
    AlertPopups(ErrorTrap &trap, const WindowSystem &windowSystem,
                DesktopNotifications &notifications, std::function<void()> bringMainWindowBack,
                std::function<QStringList()> newReportTitles);
    ~AlertPopups() override;

    void showMSNPopup() override;

private:
    void showPopup();

    ErrorTrap &m_trap;
    const WindowSystem &m_windowSystem;
    DesktopNotifications &m_notifications;
    std::function<void()> m_bringMainWindowBack;
    std::function<QStringList()> m_newReportTitles;
    QPointer<MSNPopup> m_popup;
};
