#pragma once

#include <QString>

// The Help menu's page commands, and the status strip's click, which opens a page too.
enum class PageCommand {
    HelpTopics,
    RetrieveLostPassword,
    ContactCustomerService,
    TechnicalSupport,
    Feedback,
    PrivacyPolicy,
    RequiredDisclaimers,
    VersionInformation,
    StatusStripClick,
};

// What the main window hands to the running program's logic: its load, its timers' ticks and
// the commands of its menus. The window forwards them; the logic decides.
class MainWindowCommands
{
public:
    virtual ~MainWindowCommands() = default;

    // The window's load; false when it ended early.
    virtual bool Form_Load() = 0;
    virtual void TimerLoadFiles_Timer() = 0;
    virtual void NewVersionTimer_Timer() = 0;
    // Tools > "Check Free Software Upgrades": says what follows, then checks.
    virtual void CheckFreeUpgrade_Click() = 0;
    // The 30-second tick that starts a new-report check when one is due.
    virtual void Timer1_Timer() = 0;
    // Tools > "Search For New Reports" and "Refresh Archives".
    virtual void RefreshRecent() = 0;
    virtual void RefreshArchives() = 0;
    // A click on a node of a report tree: its text and its full path, the texts from the top
    // down joined by "\".
    virtual void TViewRecent_NodeClick(const QString &text, const QString &fullPath) = 0;
    virtual void TViewArchive_NodeClick(const QString &text, const QString &fullPath) = 0;
    // File > Go To > "&Downloaded Archives".
    virtual void PDFDownloadDirectory() = 0;
    // "Switch User": the account settings, without waiting.
    virtual void switchUser() = 0;
    // Whether a tray command may act now; when it may not, the user has been told why.
    virtual bool trayCommandAllowed() = 0;
    // Tools > "&Options..." and Help > "&About Orvane": their windows, without waiting.
    virtual void showOptions() = 0;
    virtual void showAbout() = 0;
    // A page in the reading pane.
    virtual void openPage(PageCommand command) = 0;
    // Help > "Create F&ree Account".
    virtual void NavigateToOrvaneRegister() = 0;
    // "Maravel &Home" in the outside browser, from the File menu and from the tray.
    virtual void openHomePage() = 0;
    virtual void openHomePageFromTray() = 0;
};
