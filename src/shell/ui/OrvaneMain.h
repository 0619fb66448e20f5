#pragma once

#include "shell/MainFormView.h"

#include <QMainWindow>

struct AppState;
struct Platform;
class AccountDialogs;
class AccountStore;
class ErrorTrap;
class MainMenus;
class QTimer;
class QTreeWidget;
class StatusLine;
class StatusStrip;

// The main window: the two report trees, the reading pane, the status strip, the menus and the
// three main timers. It composes these parts and forwards their events to the program's logic.
class OrvaneMain : public QMainWindow, public MainFormView
{
    Q_OBJECT

public:
    OrvaneMain(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
               AccountStore &accounts, QWidget *parent = nullptr);
    ~OrvaneMain() override;

    // Runs the load, then completes the show request that started it.
    void load();

    MainFormFlags &flags() { return m_flags; }
    MainMenus &menus() const { return *m_menus; }
    StatusStrip &statusStrip() const { return *m_statusStrip; }
    QTimer &timerLoadFiles() const { return *m_timerLoadFiles; }
    QTimer &newVersionTimer() const { return *m_newVersionTimer; }
    QTimer &timer1() const { return *m_timer1; }

    // MainFormView
    void initStatusLabels() override;
    void setTimerLoadFilesEnabled(bool enabled) override;
    void setNewVersionTimerEnabled(bool enabled) override;
    void initProgressBar() override;
    void navigateMainBrowser(const QString &address) override;
    void colourFrameCorners() override;
    void showBeforeRegisterModal() override;
    void moveTrayIconBelowWindow() override;
    void noSysIcon(bool restore) override;
    void setWindowState(WindowState state) override;
    bool isMinimised() const override;
    void runResizeHandling() override;
    void deleteTrayIcon() override;
    void endProgramAtOnce() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanes();
    void connectMenus();
    void showProgramInTray();
    void TimerLoadFiles_Timer();
    void NewVersionTimer_Timer();
    void Timer1_Timer();
    void closeFromMenu();
    void exitFromTray();
    void switchUserFromTray();

    AppState &m_state;
    const Platform &m_platform;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    AccountStore &m_accounts;
    MainFormFlags m_flags;
    bool m_endingNow = false;

    StatusStrip *m_statusStrip;
    MainMenus *m_menus;
    AccountDialogs *m_accountDialogs;
    QTreeWidget *m_recent = nullptr;
    QTreeWidget *m_archive = nullptr;
    QTimer *m_timerLoadFiles;
    QTimer *m_newVersionTimer;
    QTimer *m_timer1;
};
