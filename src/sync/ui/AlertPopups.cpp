/*
 * Sends the new-report alert either to the program's own popup or to a desktop notification, as
 * alertRoute decides from the window system and the notification service. A notice the service
 * refuses falls back to the popup.
 */
#include "sync/ui/AlertPopups.h"

#include "platform/DesktopNotifications.h"
#include "platform/WindowSystem.h"
#include "sync/AlertNoticeBody.h"
#include "sync/AlertRoute.h"
#include "sync/ui/MSNPopup.h"

AlertPopups::AlertPopups(ErrorTrap &trap, const WindowSystem &windowSystem,
                         DesktopNotifications &notifications,
                         std::function<void()> bringMainWindowBack,
                         std::function<QStringList()> newReportTitles)
    : m_trap(trap)
    , m_windowSystem(windowSystem)
    , m_notifications(notifications)
    , m_bringMainWindowBack(std::move(bringMainWindowBack))
    , m_newReportTitles(std::move(newReportTitles))
{
}

// A popup still on its way is not left behind the program's end.
AlertPopups::~AlertPopups()
{
    // QPointer turns null once the popup has deleted itself on closing, so only a popup still
    // alive is deleted here.
    delete m_popup.data();
}

void AlertPopups::showMSNPopup()
{
    if (alertRoute(m_windowSystem.placesWindows(), m_notifications.available())
        == AlertRoute::Popup) {
        showPopup();
        return;
    }
    m_notifications.show({ MSNPopup::messageText(), alertNoticeBody(m_newReportTitles()),
                           QStringLiteral("Open Orvane") },
                         m_bringMainWindowBack, [this] { showPopup(); });
}

void AlertPopups::showPopup()
{
    // A popup that already exists is shown again rather than joined by a second one.
    if (!m_popup)
        m_popup = new MSNPopup(m_trap, m_bringMainWindowBack, m_windowSystem.placesWindows());
    m_popup->show();
}
