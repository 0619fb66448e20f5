#include "platform/qt/SystemTrayIcon.h"

std::optional<TrayIcon::MouseAction> trayActionFor(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return TrayIcon::MouseAction::LeftPress;
    case QSystemTrayIcon::DoubleClick:
        return TrayIcon::MouseAction::LeftDoubleClick;
    case QSystemTrayIcon::Context:
        return TrayIcon::MouseAction::RightPress;
    default:
        return std::nullopt;
    }
}

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, const QString &tip)
    : m_icon(icon)
{
    m_icon.setToolTip(tip);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                const std::optional<MouseAction> action = trayActionFor(reason);
                if (action && m_handler)
                    m_handler(*action);
            });
}

bool SystemTrayIcon::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::add()
{
    m_icon.show();
}

void SystemTrayIcon::remove()
{
    m_icon.hide();
}

void SystemTrayIcon::setActionHandler(ActionHandler handler)
{
    m_handler = std::move(handler);
}
