#include "platform/qt/SystemTrayIcon.h"

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, const QString &tip)
    : m_icon(icon)
{
    m_icon.setToolTip(tip);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (!m_handler)
                    return;
                using Action = TrayRules::MouseAction;
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    m_handler(Action::LeftPress);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    m_handler(Action::LeftDoubleClick);
                    break;
                case QSystemTrayIcon::Context:
                    m_handler(Action::RightPress);
                    break;
                default:
                    break;
                }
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

bool SystemTrayIcon::isShown() const
{
    return m_icon.isVisible();
}

void SystemTrayIcon::setActionHandler(ActionHandler handler)
{
    m_handler = std::move(handler);
}
