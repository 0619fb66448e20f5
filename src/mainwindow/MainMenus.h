#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar and the tray's pop-up menu. Every item is a QAction whose object name
// is the item's name; its member says which action it is.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QMenuBar *menuBar, QWidget *owner);

    QMenu *trayMenu() const { return m_trayMenu; }
    // Where the window system cannot keep a window above the others, "Always on Top" is shown
    // disabled, with a tip that says why, rather than checked to no effect.
    void cannotKeepAbove();
    // The tray's pause item offers what it would do: "Resume Alerts" while they are paused.
    void showAlertsPaused(bool paused);

    // The menu bar.
    QAction *m_maravelWebsiteAction = nullptr;
    QAction *m_pdfDownloadDirectoryAction = nullptr;
    QAction *m_userAction = nullptr;
    QAction *m_printMainBrowserAction = nullptr;
    QAction *m_gotoAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_maximiseBrowserAction = nullptr;
    QAction *m_markAllReadAction = nullptr;
    QAction *m_nextUnreadAction = nullptr;
    QAction *m_alwaysOnTopAction = nullptr;
    QAction *m_checkFreeUpgradeAction = nullptr;
    QAction *m_refreshRecentAction = nullptr;
    QAction *m_refreshArchivesAction = nullptr;
    QAction *m_optionsAction = nullptr;
    QAction *m_usingOrvaneAction = nullptr;
    QAction *m_orvaneRegisterAction = nullptr;
    QAction *m_retrieveLostPasswordAction = nullptr;
    QAction *m_emailSupportAction = nullptr;
    QAction *m_emailDevelopersAction = nullptr;
    QAction *m_leaveFeedbackAction = nullptr;
    QAction *m_privacyPolicyAction = nullptr;
    QAction *m_disclaimerAction = nullptr;
    QAction *m_versionInfoAction = nullptr;
    QAction *m_aboutOrvaneAction = nullptr;
    // The tray menu.
    QAction *m_trayOpenAction = nullptr;
    QAction *m_trayCheckFreeUpgradeAction = nullptr;
    QAction *m_trayUserAction = nullptr;
    QAction *m_trayGotoAction = nullptr;
    QAction *m_trayMaravelWebsiteAction = nullptr;
    QAction *m_trayPauseAlertsAction = nullptr;
    QAction *m_trayQuitAction = nullptr;

    // One row of a menu table.
    struct Item;

private:
    void fill(QMenu *menu, const Item *items, int count);

    QMenu *m_trayMenu;
};
