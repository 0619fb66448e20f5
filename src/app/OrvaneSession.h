#pragma once

#include "app/MainWindowParts.h"
#include "catalogue/AccessToken.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReadingPaneEvents.h"
#include "catalogue/ReportOpener.h"
#include "catalogue/TokenRegistration.h"
#include "dialogs/MenuCommands.h"
#include "shell/FolderHelpers.h"
#include "mainform/ProgramCommands.h"
#include "sync/FirstLoad.h"
#include "sync/NewReportCheck.h"
#include "sync/ServerTimeStamp.h"
#include "update/OldVersionCheck.h"
#include "update/UpdateCheck.h"

struct AppState;
struct Platform;
class AccountDialogOpener;
class PreferenceDialogOpener;
class AccountStore;
class Browser;
class ErrorTrap;
class NewReportAlert;
class SoundPlayer;
class StatusLine;
class UpdateWindowOpener;

// The running program's logic behind the main window: the load and the end, the report trees and
// the first load, polling, reports, updates and the dialogs. The window forwards its events here
// and applies what this decides; the program-wide state is changed here, never by the window.
class OrvaneSession : public ProgramCommands
{
public:
    OrvaneSession(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
                  AccountStore &accounts, AccountDialogOpener &dialogs,
                  PreferenceDialogOpener &preferenceDialogs, MainWindowParts window,
                  NewReportAlert &newReportAlert, SoundPlayer &sound,
                  UpdateWindowOpener &updateWindows);

    ~OrvaneSession() override;

    bool load() override;
    CloseDecision closeRequested() override;
    TrayRules::AfterResize resized(MainFormView::WindowState state, bool trayAvailable) override;
    void timerLoadFilesTick() override;
    void newVersionTimerTick() override;
    void timer1Tick() override;
    void checkFreeUpgrade() override;
    void RefreshRecent() override;
    void RefreshArchives() override;
    void TViewRecent_NodeClick(const QString &text, const QString &fullPath) override;
    void TViewArchive_NodeClick(const QString &text, const QString &fullPath) override;
    void PDFDownloadDirectory() override;
    void switchUser() override;
    void showOptions() override;
    void showAbout() override;
    void openPage(PageCommand command) override;
    void NavigateToOrvaneRegister() override;
    void openHomePage() override;
    void openHomePageFromTray() override;
    bool trayCommandAllowed() override;
    bool openFromTray() override;
    void exitFromTray() override;
    void browserMaximisedChanged(bool maximised) override;
    void alwaysOnTopChanged(bool onTop) override;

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
