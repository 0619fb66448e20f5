#pragma once

#include "platform/TrayIcon.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <memory>

// The tray icon over QSystemTrayIcon. The actions are told as the user made them, whatever the
// screen's scale.
class SystemTrayIcon : public QObject, public TrayIcon
{
    Q_OBJECT

public:
    // The icon is made when it is first added: whether it goes to a StatusNotifier host is
    // settled then, as Qt settles it for the whole run when the first tray icon is made. A start
    // at login waits for the desktop's tray before that.
    SystemTrayIcon(const QIcon &icon, const QString &tip);

    Host host() const override;
    void add() override;
    void remove() override;
    void setMenu(QMenu *menu) override;
    void setActionHandler(ActionHandler handler) override;
    void setNews(const QString &count, const QString &badge) override;

private:
    void makeIcon();

    const QIcon m_plainIcon;
    const QString m_plainTip;
    // What the icon shows: the plain picture and tip, or with the news of unread reports.
    QIcon m_picture;
    QString m_tip;
    bool m_exported = false;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QPointer<QMenu> m_menu;
    ActionHandler m_handler;
};
