#pragma once

#include "shell/MainFormView.h"
#include "shell/MainLayout.h"
#include "shell/TrayRules.h"

#include "catalogue/CatalogueTrees.h"
#include "catalogue/ui/TreeWidgetSink.h"
#include "shell/FolderHelpers.h"
#include "sync/FirstLoad.h"
#include "sync/ServerTimeStamp.h"

#include <QMainWindow>

#include <functional>

struct AppState;
struct Platform;
class AccountDialogs;
class AccountStore;
class Browser;
class ErrorTrap;
class MainCanvas;
class MainMenus;
class QTimer;
class StatusLine;
class StatusStrip;

// The main window: the two report trees, the reading pane, the status strip, the menus, the
// tray icon and the three main timers. It composes these parts and forwards their events to the
// program's logic.
class OrvaneMain : public QMainWindow, public MainFormView
{
    Q_OBJECT

public:
    // `readingPane` is the widget that shows `browser`'s pages; the window takes it over.
    OrvaneMain(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
               AccountStore &accounts, Browser &browser, QWidget *readingPane,
               QWidget *parent = nullptr);
    ~OrvaneMain() override;

    // Runs the load, then completes the show request that started it.
    void load();

    MainFormFlags &flags() { return m_flags; }
    MainMenus &menus() const { return *m_menus; }
    MainCanvas &canvas() const { return *m_canvas; }
    StatusStrip &statusStrip() const { return *m_statusStrip; }
    const MainLayout &layout() const { return m_layout; }
    QTimer &timerLoadFiles() const { return *m_timerLoadFiles; }
    QTimer &newVersionTimer() const { return *m_newVersionTimer; }
    QTimer &timer1() const { return *m_timer1; }

    // Shows a window over this one even while this one is kept on top.
    void ShowOverTopmost(const std::function<void()> &show);

    // MainFormView
    void initStatusLabels() override;
    void setTimerLoadFilesEnabled(bool enabled) override;
    void setNewVersionTimerEnabled(bool enabled) override;
    void initProgressBar() override;
    void navigateMainBrowser(const QString &address) override;
    void colourFrameCorners() override;
    void showBeforeRegisterModal() override;
    void noSysIcon(bool restore) override;
    void setWindowState(WindowState state) override;
    bool isMinimised() const override;
    void runResizeHandling() override;
    void HookWindowProc(bool install) override;
    void deleteTrayIcon() override;
    void endProgramAtOnce() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectMenus();
    void printMainBrowser();
    void showProgramInTray();
    void trayAction(TrayRules::MouseAction action);
    void maximiseBrowser();
    void normaliseBrowser();
    void fullScreenToggled(bool checked);
    void alwaysOnTopToggled(bool checked);
    void TimerLoadFiles_Timer();
    void NewVersionTimer_Timer();
    void Timer1_Timer();
    void closeFromMenu();
    void openFromTray();
    void exitFromTray();
    void switchUser();
    void switchUserFromTray();
    bool updateInProgressSaysSo();
    WindowState currentState() const;

    AppState &m_state;
    const Platform &m_platform;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    AccountStore &m_accounts;
    Browser &m_browser;
    MainFormFlags m_flags;
    MainLayout m_layout;
    bool m_endingNow = false;
    bool m_inResize = false;

    StatusStrip *m_statusStrip;
    MainCanvas *m_canvas;
    MainMenus *m_menus;
    AccountDialogs *m_accountDialogs;
    QTimer *m_timerLoadFiles;
    QTimer *m_newVersionTimer;
    QTimer *m_timer1;
    // A left press opens the tray menu only once it has not become a double-click.
    QTimer *m_trayMenuDelay;

    TreeWidgetSink m_recentSink;
    TreeWidgetSink m_archiveSink;
    CatalogueTrees m_trees;
    FolderHelpers m_folders;
    TimeStampProbe m_probe;
    FirstLoad m_firstLoad;
};
