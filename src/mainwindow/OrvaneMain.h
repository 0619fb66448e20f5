#pragma once

#include "mainwindow/MainWindowParts.h"
#include "shell/MainFormView.h"
#include "shell/MainLayout.h"
#include "shell/TrayRules.h"

#include <QMainWindow>
#include <functional>
#include <memory>

struct Preferences;
struct SharedFlags;
class Browser;
class ErrorTrap;
class MainCanvas;
class MainMenus;
class MainWindowCommands;
class MessageBox;
class QTimer;
class StatusLine;
class StatusStrip;
class TrayIcon;
class TreeWidgetSink;

// The main window: the two report trees, the reading pane, the status strip, the menus, the
// tray icon and the three main timers. It lays itself out, answers the tray, and hands its load,
// its timers' ticks and its commands to the program's logic.
class OrvaneMain : public QMainWindow
{
    Q_OBJECT

public:
    // `readingPane` is the widget that shows `browser`'s pages; the window takes it over.
    OrvaneMain(SharedFlags &flags, const Preferences &preferences, TrayIcon &tray,
               MessageBox &messages, StatusLine &status, ErrorTrap &trap, Browser &browser,
               QWidget *readingPane, QWidget *parent = nullptr);
    ~OrvaneMain() override;

    // The logic that the window's events go to; set before the load.
    void setCommands(MainWindowCommands *commands) { m_commands = commands; }
    MainWindowParts parts();

    // Runs the load, then completes the show request that started it.
    void load();

    // Shows a window over this one even while this one is kept on top.
    void ShowOverTopmost(const std::function<void()> &show);

    MainFormFlags &flags() { return m_flags; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class View;

    void connectMenus();
    void printMainBrowser();
    void showProgramInTray();
    void noSysIcon(bool restore);
    void deleteTrayIcon();
    void applyWindowState(MainFormView::WindowState state);
    void runResizeHandling();
    void HookWindowProc(bool install);
    void endProgramAtOnce();
    void stopRunning();
    void trayAction(TrayRules::MouseAction action);
    void maximiseBrowser();
    void normaliseBrowser();
    void fullScreenToggled(bool checked);
    void alwaysOnTopToggled(bool checked);
    void closeFromMenu();
    void openFromTray();
    void exitFromTray();
    void switchUser();
    void switchUserFromTray();
    void checkFreeUpgradeFromTray();
    MainFormView::WindowState currentState() const;

    SharedFlags &m_sharedFlags;
    const Preferences &m_preferences;
    TrayIcon &m_tray;
    MessageBox &m_messages;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    Browser &m_browser;
    MainWindowCommands *m_commands = nullptr;
    MainFormFlags m_flags;
    MainLayout m_layout;
    bool m_endingNow = false;
    bool m_inResize = false;

    StatusStrip *m_statusStrip;
    MainCanvas *m_canvas;
    MainMenus *m_menus;
    QTimer *m_timerLoadFiles;
    QTimer *m_newVersionTimer;
    QTimer *m_timer1;
    // A left press opens the tray menu only once it has not become a double-click.
    QTimer *m_trayMenuDelay;

    std::unique_ptr<TreeWidgetSink> m_recentSink;
    std::unique_ptr<TreeWidgetSink> m_archiveSink;
    std::unique_ptr<View> m_view;
};
