#include "platform/qt/SystemTrayIcon.h"

#include "platform/qt/DesktopTrayHosts.h"
#include "platform/qt/BadgedIconEngine.h"
#include "platform/qt/StatusNotifierWatcher.h"

#include <QGuiApplication>
#include <optional>
#include <QMenu>

namespace {

// The user's action that a tray activation stands for; nothing for those the program ignores.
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

// Only an X server has embedding trays, which may also come later in the run.
bool embeddingTrayPossible()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, const QString &tip)
    : m_plainIcon(icon)
    , m_plainTip(tip)
    , m_picture(icon)
    , m_tip(tip)
{
}

void SystemTrayIcon::makeIcon()
{
    m_exported = StatusNotifierWatcher::hostRegistered();
    m_icon = std::make_unique<QSystemTrayIcon>(m_picture);
    m_icon->setToolTip(m_tip);
    m_icon->setContextMenu(m_menu);
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                const std::optional<MouseAction> action = trayActionFor(reason);
                if (action && m_handler)
                    m_handler(*action);
            });
}

// An exported icon is shown while the watcher runs: Qt registers it again with a watcher that
// comes back. Before the icon is made, the desktop's trays are asked without Qt, whose own
// question would settle its choice.
TrayIcon::Host SystemTrayIcon::host() const
{
    if (!m_icon) {
        if (StatusNotifierWatcher::hostRegistered())
            return Host::StatusNotifier;
        return DesktopTrayHosts::embeddingTrayPresent() ? Host::Embedding : Host::None;
    }
    if (m_exported)
        return StatusNotifierWatcher::registered() ? Host::StatusNotifier : Host::None;
    if (embeddingTrayPossible() && QSystemTrayIcon::isSystemTrayAvailable())
        return Host::Embedding;
    return Host::None;
}

// Without a host to export to and without an X server, no tray can ever take the icon; shown
// anyway, it would have Qt wait for an embedding tray, which it cannot do there.
void SystemTrayIcon::add()
{
    if (!m_icon)
        makeIcon();
    if (m_exported || embeddingTrayPossible())
        m_icon->show();
}

void SystemTrayIcon::remove()
{
    if (m_icon)
        m_icon->hide();
}

void SystemTrayIcon::setMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void SystemTrayIcon::setActionHandler(ActionHandler handler)
{
    m_handler = std::move(handler);
}

void SystemTrayIcon::setNews(const QString &count, const QString &badge)
{
    m_tip = count.isEmpty() ? m_plainTip : m_plainTip + QStringLiteral(": ") + count;
    m_picture = badge.isEmpty() ? m_plainIcon : QIcon(new BadgedIconEngine(m_plainIcon, badge));
    if (!m_icon)
        return;
    m_icon->setToolTip(m_tip);
    m_icon->setIcon(m_picture);
}
