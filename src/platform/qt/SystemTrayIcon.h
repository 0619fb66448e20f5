#pragma once

#include "platform/TrayIcon.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

// The tray icon over QSystemTrayIcon. The actions are told as the user made them, whatever the
// screen's scale.
class SystemTrayIcon : public QObject, public TrayIcon
{
    Q_OBJECT

public:
    // Whether the icon goes to a StatusNotifier host is settled here, as Qt settles it for the
    // whole run when the first tray icon is made.
    SystemTrayIcon(const QIcon &icon, const QString &tip);

    Host host() const override;
    void add() override;
    void remove() override;
    void setMenu(QMenu *menu) override;
    void setActionHandler(ActionHandler handler) override;
    void setNews(const QString &count, const QString &badge) override;

private:
    const bool m_exported;
    const QIcon m_plainIcon;
    const QString m_plainTip;
    QSystemTrayIcon m_icon;
    ActionHandler m_handler;
};
