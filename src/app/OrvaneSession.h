#pragma once

#include "app/MainWindowParts.h"
#include "catalogue/AccessToken.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReadingPaneEvents.h"
#include "catalogue/ReportId.h"
#include "catalogue/ReportOpener.h"
#include "catalogue/TokenRegistration.h"
#include "dialogs/MenuCommands.h"
#include "dialogs/PageCommand.h"
#include "shell/FolderHelpers.h"
#include "shell/StateFile.h"
#include "sync/FirstLoad.h"
#include "sync/NewReportCheck.h"
#include "sync/QuietAlerts.h"
#include "sync/ServerTimeStamp.h"
#include "update/OldVersionCheck.h"
#include "update/UpdateCheck.h"

#include <QObject>

struct AppState;
struct Platform;
class AccountDialogOpener;
class PreferenceDialogOpener;
class ReportMarks;
class AccountStore;
class Browser;
class ErrorTrap;
class NewReportAlert;
class SoundPlayer;
class StatusLine;
class UpdateWindowOpener;

// The running program's logic behind the main window: the load, the report trees and the first
// load, polling, reports, updates and the dialogs. The window's signals reach the slots here, and
// the program-wide state is changed here, never by the window.
class OrvaneSession : public QObject
{
    Q_OBJECT

public:
    OrvaneSession(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
                  AccountStore &accounts, AccountDialogOpener &dialogs,
                  PreferenceDialogOpener &preferenceDialogs, MainWindowParts window,
                  NewReportAlert &newReportAlert, SoundPlayer &sound,
                  UpdateWindowOpener &updateWindows, ReportMarks &marks);

    ~OrvaneSession() override;

    // The window's load; false when it ended early.
    bool load();

    // The tray's "Pause Alerts" / "Resume Alerts": whether alerts are paused, after the toggle.
    bool alertsPaused() const { return m_quietAlerts.paused(); }
    bool toggleAlertsPaused() { return m_quietAlerts.togglePaused(); }

public Q_SLOTS:
    // The window's timers: TimerLoadFiles, NewVersionTimer (also the tray's upgrade check) and
    // the 30-second Timer1, which starts a new-report check when one is due.
    void runFirstLoad();
    void checkForUpdate();
    void checkForNewReports();

    // Tools > "Check Free Software Upgrades": says what follows, then checks.
    void checkFreeUpgrade();
    // Tools > "Search For New Reports" and "Refresh Archives".
    void refreshRecent();
    void refreshArchives();
    // A click on a node of a report tree: its text and its full path, the texts from the top
    // down joined by "\".
    void TViewRecent_NodeClick(const QString &text, const QString &fullPath);
    void TViewArchive_NodeClick(const QString &text, const QString &fullPath);
    // File > Go To > "&Downloaded Archives".
    void openDownloadFolder();
    // "Switch User": the account settings, without waiting.
    void switchUser();
    // Tools > "&Options..." and Help > "&About Orvane": their windows, without waiting.
    void showOptions();
    void showAbout();
    // A page in the reading pane.
    void openPage(PageCommand command);
    // Help > "Create F&ree Account".
    void NavigateToOrvaneRegister();
    // "Maravel &Home" in the outside browser, from the File menu and from the tray.
    void openHomePage();
    void openHomePageFromTray();
    // The read marks: View > "Mark All As Read" and "Next Unread Report", and a report row's
    // "Mark As Read" and "Mark As Unread".
    void markAllRead();
    void openNextUnread();
    void markRead(const ReportId &report);
    void markUnread(const ReportId &report);
    // A click on the new-report alert, once the window is back: one new report opens, of
    // several the first is selected.
    void showAlertedReports();
    // The titles of the reports the latest alert announced that are unread still.
    QStringList alertedTitles() const;

Q_SIGNALS:
    // The window is to select the report's row and, with `open`, open it.
    void reportToShow(const ReportId &report, bool open);

private:
    AppState &m_state;
    const Platform &m_platform;
    ErrorTrap &m_trap;
    AccountStore &m_accounts;
    AccountDialogOpener &m_dialogs;
    PreferenceDialogOpener &m_preferenceDialogs;
    MainFormView &m_view;
    const ServiceAddresses m_service;
    const LocalPaths m_local;

    CatalogueTrees m_trees;
    FolderHelpers m_folders;
    TimeStampProbe m_probe;
    // "Time.dmf", which the first load and the new-report checks share.
    StateFile m_stampFile;
    FirstLoad m_firstLoad;
    OldVersionCheck m_oldVersion;
    QuietAlerts m_quietAlerts;
    NewReportCheck m_newReports;
    Browser &m_browser;
    TokenRegistration m_tokenRegistration;
    AccessToken m_tokens;
    ReportOpener m_reportOpener;
    ReadingPaneEvents m_readingPane;
    MenuCommands m_menuCommands;
    UpdateCheck m_update;
    ReportMarks &m_marks;
};
