/*
 * Links a TrayIcon to the tray menu and to restoring the window, and runs each tray call inside
 * ErrorTrap under its own error label. The constructor gives the icon the menu and a handler for
 * mouse actions. TrayRules::respond maps each action, for the current tray host, to a response. A
 * menu opens only after a single-shot timer of one double-click interval, so a double-click's
 * Restore can cancel it in time. The destructor takes the handler and the menu back from the icon.
 */
#include "mainwindow/TrayHandling.h"

#include "platform/TrayIcon.h"
#include "shell/ErrorTrap.h"
#include "shell/ui/NamedTimer.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTimer>

TrayHandling::TrayHandling(TrayIcon &tray, ErrorTrap &trap, QMenu *trayMenu,
                           std::function<void()> restore, QObject *parent)
    : QObject(parent)
    , m_tray(tray)
    , m_trap(trap)
    , m_trayMenu(trayMenu)
    , m_restore(std::move(restore))
    , m_trayMenuDelay(namedTimer(this, "trayMenuDelay", QApplication::doubleClickInterval()))
{
    m_trayMenuDelay->setSingleShot(true);
    // The menu opens where the pointer is when the timer fires, not where the press was.
    connect(m_trayMenuDelay, &QTimer::timeout, this, [this] { m_trayMenu->popup(QCursor::pos()); });
    m_tray.setMenu(m_trayMenu);
    m_tray.setActionHandler([this](TrayRules::MouseAction action) { trayAction(action); });
}

TrayHandling::~TrayHandling()
{
    // After this the icon holds no handler that calls into this destroyed object, and no reference
    // to its menu.
    m_tray.setActionHandler(nullptr);
    m_tray.setMenu(nullptr);
}

bool TrayHandling::available() const
{
    return m_tray.host() != TrayIcon::Host::None;
}

void TrayHandling::showProgramInTray()
{
    // Any error from adding the icon is caught by the trap under this label.
    m_trap.trapErrors(QStringLiteral("ShowProgramInTray"), [this](ErrorLine &) { m_tray.add(); });
}

void TrayHandling::deleteTrayIcon()
{
    m_trap.trapErrors(QStringLiteral("DeleteTrayIconError"),
                      [this](ErrorLine &) { m_tray.remove(); });
}

void TrayHandling::showNews(const TrayNews &news)
{
    m_tray.setNews(news.Count, news.Badge);
}

void TrayHandling::stop()
{
    // A menu still waiting on the timer is dropped.
    m_trayMenuDelay->stop();
}

void TrayHandling::trayAction(TrayRules::MouseAction action)
{
    m_trap.trapErrors(QStringLiteral("Trayicon_MouseMoveError"), [&](ErrorLine &) {
        switch (TrayRules::respond(action, m_tray.host())) {
        case TrayRules::Response::PopUpMenu:
            // Starting the timer again restarts it, so each further press waits a full
            // double-click interval once more.
            m_trayMenuDelay->start();
            break;
        case TrayRules::Response::Restore:
            // Restore cancels a menu still waiting and hides one already open before bringing the
            // window back.
            m_trayMenuDelay->stop();
            m_trayMenu->hide();
            m_restore();
            break;
        case TrayRules::Response::OpenDefaultItem:
            m_trayMenu->defaultAction()->trigger();
            break;
        case TrayRules::Response::Nothing:
            break;
        }
    });
}
