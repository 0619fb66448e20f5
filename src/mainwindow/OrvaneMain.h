#pragma once

#include "mainform/MainFormView.h"
#include "mainform/MainLayout.h"
#include "mainform/TrayRules.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class Browser;
class ErrorTrap;
class MainCanvas;
class MainMenus;
class ProgramCommands;
class QTimer;
class ReportTreeSink;
class StatusLine;
class StatusStrip;
class StatusView;
class TrayHandling;
class TrayIcon;
class TreeWidgetSink;
class WindowSystem;
class WorkingSet;

// The main window: the two report trees, the reading pane, the status strip, the menus, the
// tray icon and the three main timers. It lays itself out and hands its load, its close
// requests, its timers' ticks and its commands to the program, then applies what comes back.
class OrvaneMain : public QMainWindow
{
    Q_OBJECT

public:
    // `readingPane` is the widget that shows `browser`'s pages; the window takes it over.
    OrvaneMain(TrayIcon &tray, const WindowSystem &windowSystem, WorkingSet &workingSet,
               StatusLine &status, ErrorTrap &trap, Browser &browser, QWidget *readingPane,
               QWidget *parent = nullptr);
    ~OrvaneMain() override;

    // The program that the window's events go to; set before the load.
    void setCommands(ProgramCommands *commands) { m_commands = commands; }

    // The parts of the window that the program draws on.
    MainFormView &formView();
    StatusView &statusView();
    ReportTreeSink &recentTree();
    ReportTreeSink &archiveTree();

    // Runs the load, then completes the show request that started it.
    void load();

    // A later start of the program or a click on the new-report alert asked for the window: it
    // comes back as the tray's "Open Orvane" brings it, from the tray or the taskbar, in front.
    void comeForward();

    // Shows a window over this one even while this one is kept on top.
    void ShowOverTopmost(const std::function<void()> &show);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class View;

    void connectWindowActions();
    void printMainBrowser();
    void noSysIcon(bool restore);
    void applyWindowState(MainFormView::WindowState state);
    void minimise();
    TrayRules::AfterResize runResizeHandling();
    void HookWindowProc(bool install);
    void endProgramAtOnce();
    void stopRunning();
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

    StatusLine &m_status;
    ErrorTrap &m_trap;
    Browser &m_browser;
    const WindowSystem &m_windowSystem;
    WorkingSet &m_workingSet;
    ProgramCommands *m_commands = nullptr;
    MainLayout m_layout;
    bool m_endingNow = false;
    bool m_inResize = false;
    // Minimised at the program's request on a window system that never says so: the window
    // counts as minimised until the program brings it back.
    bool m_minimisedUnreported = false;

    StatusStrip *m_statusStrip;
    MainCanvas *m_canvas;
    MainMenus *m_menus;
    TrayHandling *m_tray;
    QTimer *m_timerLoadFiles;
    QTimer *m_newVersionTimer;
    QTimer *m_timer1;

    std::unique_ptr<TreeWidgetSink> m_recentSink;
    std::unique_ptr<TreeWidgetSink> m_archiveSink;
    std::unique_ptr<View> m_view;
};
