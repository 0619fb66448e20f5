#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar and the tray's pop-up menu. Every item is a QAction named after the
// item, both as a member and as its object name.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QMenuBar *menuBar, QWidget *owner);

    QMenu *trayMenu() const { return m_trayMenu; }
    // Where the window system cannot keep a window above the others, "Always on Top" is shown
    // disabled, with a tip that says why, rather than checked to no effect.
    void cannotKeepAbove();

    // The menu bar.
    QAction *MaravelWebsite = nullptr;
    QAction *PDFDownloadDirectory = nullptr;
    QAction *User = nullptr;
    QAction *PrintMainBrowser = nullptr;
    QAction *Goto = nullptr;
    QAction *mnuExit = nullptr;
    QAction *MenuMaximiseBrowser = nullptr;
    QAction *AlwaysOnTop = nullptr;
    QAction *CheckFreeUpgrade = nullptr;
    QAction *RefreshRecent = nullptr;
    QAction *RefreshArchives = nullptr;
    QAction *Options = nullptr;
    QAction *UsingOrvane = nullptr;
    QAction *OrvaneRegister = nullptr;
    QAction *RetrieveLostPassword = nullptr;
    QAction *EmailSupport = nullptr;
    QAction *EmailDevelopers = nullptr;
    QAction *LeaveFeedback = nullptr;
    QAction *PrivacyPolicy = nullptr;
    QAction *Disclaimer = nullptr;
    QAction *VersionInfo = nullptr;
    QAction *AboutOrvane = nullptr;
    // The tray menu.
    QAction *mnuCTRL = nullptr;
    QAction *mnuCheckFreeUpgrade = nullptr;
    QAction *mnuUser = nullptr;
    QAction *Goto2 = nullptr;
    QAction *MaravelWebsite2 = nullptr;
    QAction *mnuQuit = nullptr;

    // One row of a menu table.
    struct Item;

private:
    void fill(QMenu *menu, const Item *items, int count);

    QMenu *m_trayMenu;
};
