#pragma once

#include "mainform/TrayNews.h"
#include "mainform/TrayRules.h"

#include <QObject>
#include <functional>

class ErrorTrap;
class QMenu;
class QTimer;
class TrayIcon;

// The main window's icon in the tray: putting it there with its menu, taking it away, and
// answering its presses with the tray menu, a restored window or the menu's default item.
class TrayHandling : public QObject
{
    Q_OBJECT

public:
    // `restore` brings the window back from the tray. The tray shows `trayMenu` by itself too.
    TrayHandling(TrayIcon &tray, ErrorTrap &trap, QMenu *trayMenu, std::function<void()> restore,
                 QObject *parent);
    ~TrayHandling() override;

    bool available() const;
    void showProgramInTray();
    void deleteTrayIcon();
    void showNews(const TrayNews &news);
    // No menu opens any more after this.
    void stop();

private:
    void trayAction(TrayRules::MouseAction action);

    TrayIcon &m_tray;
    ErrorTrap &m_trap;
    QMenu *m_trayMenu;
    std::function<void()> m_restore;
    // A left press opens the tray menu only once it has not become a double-click.
    QTimer *m_trayMenuDelay;
};
