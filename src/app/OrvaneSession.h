#pragma once

#include "catalogue/AccessToken.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReadingPaneEvents.h"
#include "catalogue/ReportOpener.h"
#include "catalogue/TokenRegistration.h"
#include "dialogs/MenuCommands.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/MainWindowParts.h"
#include "shell/FolderHelpers.h"
#include "sync/FirstLoad.h"
#include "update/OldVersionCheck.h"
#include "sync/NewReportCheck.h"
#include "sync/ServerTimeStamp.h"
#include "update/UpdateCheck.h"

struct AppState;
struct Platform;
class AccountDialogOpener;
class PreferenceDialogOpener;
class AccountStore;
class Browser;
class ErrorTrap;
class StatusLine;
class UpdateWindowOpener;

// The running program's logic behind the main window: the load, the report trees and the first
// load, and the account dialogs. The window forwards its events here and shows what this decides.
class OrvaneSession : public MainWindowCommands
{
public:
    OrvaneSession(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
                  AccountStore &accounts, AccountDialogOpener &dialogs,
                  PreferenceDialogOpener &preferenceDialogs, MainWindowParts window,
                  NewReportAlert &newReportAlert, SoundPlayer &sound,
                  UpdateWindowOpener &updateWindows);

    ~OrvaneSession() override;

    bool Form_Load() override;
    void TimerLoadFiles_Timer() override;
    void NewVersionTimer_Timer() override;
    void CheckFreeUpgrade_Click() override;
    void Timer1_Timer() override;
    void RefreshRecent() override;
    void RefreshArchives() override;
    void switchUser() override;
    bool trayCommandAllowed() override;
    void TViewRecent_NodeClick(const QString &text, const QString &fullPath) override;
    void TViewArchive_NodeClick(const QString &text, const QString &fullPath) override;
    void PDFDownloadDirectory() override;
    void showOptions() override;
    void showAbout() override;
    void openPage(PageCommand command) override;
    void NavigateToOrvaneRegister() override;
    void openHomePage() override;
    void openHomePageFromTray() override;

private:
    AppState &m_state;
    const Platform &m_platform;
    ErrorTrap &m_trap;
    AccountStore &m_accounts;
    AccountDialogOpener &m_dialogs;
    PreferenceDialogOpener &m_preferenceDialogs;
    MainFormView &m_view;

    CatalogueTrees m_trees;
    FolderHelpers m_folders;
    TimeStampProbe m_probe;
    FirstLoad m_firstLoad;
    OldVersionCheck m_oldVersion;
    NewReportCheck m_newReports;
    Browser &m_browser;
    TokenRegistration m_tokenRegistration;
    AccessToken m_tokens;
    ReportOpener m_reportOpener;
    ReadingPaneEvents m_readingPane;
    MenuCommands m_menuCommands;
    UpdateCheck m_update;
};
