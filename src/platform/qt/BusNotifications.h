#pragma once

#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QIcon>
#include <QObject>

// The desktop's notification service over the session bus (org.freedesktop.Notifications).
class BusNotifications : public QObject, public DesktopNotifications
{
    Q_OBJECT

public:
    // `desktopEntry` names the program's menu entry, through which the desktop finds its name
    // and icon; `icon` goes with every notice as well, for a program that is not installed.
    BusNotifications(const QIcon &icon, const QString &desktopEntry);

    bool available() const override;
    void show(const Notice &notice, std::function<void()> clicked,
              std::function<void()> refused) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    const QIcon m_icon;
    const QString m_desktopEntry;
    // The last notice taken, whether it is still shown, and what its click does. A click may be
    // told after the notice has closed.
    uint m_noticeId = 0;
    bool m_noticeShown = false;
    std::function<void()> m_clicked;
};
