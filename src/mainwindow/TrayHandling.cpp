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
    connect(m_trayMenuDelay, &QTimer::timeout, this, [this] { m_trayMenu->popup(QCursor::pos()); });
    m_tray.setActionHandler([this](TrayRules::MouseAction action) { trayAction(action); });
}

TrayHandling::~TrayHandling()
{
    m_tray.setActionHandler(nullptr);
}

bool TrayHandling::available() const
{
    return m_tray.available();
}

void TrayHandling::showProgramInTray()
{
    m_trap.trapErrors(QStringLiteral("ShowProgramInTray"), [this](ErrorLine &) { m_tray.add(); });
}

void TrayHandling::deleteTrayIcon()
{
    m_trap.trapErrors(QStringLiteral("DeleteTrayIconError"),
                      [this](ErrorLine &) { m_tray.remove(); });
}

void TrayHandling::stop()
{
    m_trayMenuDelay->stop();
}

void TrayHandling::trayAction(TrayRules::MouseAction action)
{
    m_trap.trapErrors(QStringLiteral("Trayicon_MouseMoveError"), [&](ErrorLine &) {
        switch (TrayRules::respond(action)) {
        case TrayRules::Response::PopUpMenu:
            if (action == TrayRules::MouseAction::LeftPress)
                m_trayMenuDelay->start();
            else
                m_trayMenu->popup(QCursor::pos());
            break;
        case TrayRules::Response::Restore:
            m_trayMenuDelay->stop();
            m_trayMenu->hide();
            m_restore();
            break;
        case TrayRules::Response::Nothing:
            break;
        }
    });
}
