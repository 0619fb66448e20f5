#include "app/OrvaneSession.h"

#include "dialogs/AccountDialogOpener.h"
#include "dialogs/PreferenceDialogOpener.h"
#include "platform/MessageBox.h"
#include "platform/Browser.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/MainFormLoad.h"
#include "update/OldVersionCheck.h"

OrvaneSession::OrvaneSession(AppState &state, const Platform &platform, StatusLine &status,
                             ErrorTrap &trap, AccountStore &accounts, AccountDialogOpener &dialogs,
                             PreferenceDialogOpener &preferenceDialogs, MainWindowParts window,
                             NewReportAlert &newReportAlert, SoundPlayer &sound,
                             UpdateWindowOpener &updateWindows)
    : m_state(state)
    , m_platform(platform)
    , m_trap(trap)
    , m_accounts(accounts)
    , m_dialogs(dialogs)
    , m_preferenceDialogs(preferenceDialogs)
    , m_view(window.view)
    , m_trees(state.reportKinds, LocalPaths(state.applicationFolder), platform.files, platform.pump,
              status, trap, window.statusStrip, window.recentTree, window.archiveTree)
    , m_folders(state.SystemFolder, state.preferences.PDFDownloadPath, platform.files,
                platform.messages, platform.specialFolders, trap)
    , m_probe(platform.headerRequests, platform.pump, platform.clock)
    , m_firstLoad(state.flags, ServiceAddresses(state.serviceBaseUrl),
                  LocalPaths(state.applicationFolder), platform.files, accounts, m_folders, m_probe,
                  platform.downloader, m_trees, trap, window.view)
    , m_oldVersion(QStringLiteral(ORVANE_OLD_INSTALL_FOLDER), platform.files, platform.messages,
                   platform.launcher, platform.pump, status, trap)
    , m_newReports(state.flags, state.preferences, ServiceAddresses(state.serviceBaseUrl),
                   LocalPaths(state.applicationFolder), platform.files, m_probe,
                   platform.downloader, m_trees, platform.clock, platform.messages, newReportAlert,
                   sound, status, trap)
    , m_browser(window.readingPane)
    , m_tokenRegistration(state.SystemFolder, m_folders, platform.files, platform.launcher,
                          platform.pump, status, LocalPaths(state.applicationFolder),
                          ProgramFiles(state.programFolder))
    , m_tokens(platform.tokens, m_tokenRegistration, state.preferences, platform.messages, trap,
               [&dialogs] { dialogs.showUserSettings(); })
    , m_reportOpener(state.reportKinds, state.preferences, state.account, state.pendingPdf,
                     m_tokens, window.readingPane, status, platform.pump, trap,
                     ServiceAddresses(state.serviceBaseUrl))
    , m_readingPane(window.readingPane, state.pendingPdf, state.preferences, platform.files,
                    platform.downloader, status, trap, LocalPaths(state.applicationFolder))
    , m_menuCommands(ServiceAddresses(state.serviceBaseUrl), LocalPaths(state.applicationFolder),
                     state.flags, window.view, platform.launcher, trap)
    , m_update(state.flags, state.preferences, ServiceAddresses(state.serviceBaseUrl),
               LocalPaths(state.applicationFolder),
               UpdateCheck::Services{platform.settings, platform.files, platform.downloader,
                                     m_probe, platform.pump, platform.messages, status, trap},
               window.view, updateWindows)
{
    m_browser.setNavigateCompleteHandler([this] { m_readingPane.MainBrowser_NavigateComplete2(); });
}

OrvaneSession::~OrvaneSession()
{
    m_browser.setNavigateCompleteHandler(nullptr);
}

void OrvaneSession::TViewRecent_NodeClick(const QString &text, const QString &fullPath)
{
    m_reportOpener.TViewRecent_NodeClick(text, fullPath);
}

void OrvaneSession::TViewArchive_NodeClick(const QString &text, const QString &fullPath)
{
    m_reportOpener.TViewArchive_NodeClick(text, fullPath);
}

// The download folder in the desktop's file manager; a failure to open it is not looked at.
void OrvaneSession::PDFDownloadDirectory()
{
    const QString folder =
        QString(m_state.preferences.PDFDownloadPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_platform.launcher.openInBrowser(QUrl::fromLocalFile(folder));
}

bool OrvaneSession::Form_Load()
{
    MainFormLoad::Steps steps;
    steps.checkForOldVersion = [this] { m_oldVersion.CheckForOldVersion(); };
    steps.showBeforeRegisterModal = [this] { m_dialogs.showBeforeRegisterModal(); };
    steps.askForPassword = [this] { m_dialogs.showUserSettings(); };
    MainFormLoad load(m_state, m_platform.settings, m_platform.instance, m_platform.connection,
                      m_platform.clock, m_accounts, m_trap, m_view, std::move(steps));
    return load.run();
}

void OrvaneSession::TimerLoadFiles_Timer()
{
    m_firstLoad.TimerLoadFiles_Timer();
}

void OrvaneSession::NewVersionTimer_Timer()
{
    m_update.NewVersionTimer_Timer();
}

void OrvaneSession::CheckFreeUpgrade_Click()
{
    m_update.CheckFreeUpgrade_Click();
}

void OrvaneSession::switchUser()
{
    m_dialogs.showUserSettings();
}

bool OrvaneSession::trayCommandAllowed()
{
    if (!m_state.flags.UpdateInProgress)
        return true;
    m_platform.messages.show(QStringLiteral("Orvane software update in progress. You will be "
                                            "prompted once download has been completed."),
                             QStringLiteral("Software Update"));
    return false;
}

void OrvaneSession::showOptions()
{
    m_preferenceDialogs.showOptions();
}

void OrvaneSession::showAbout()
{
    m_trap.trapErrors(QStringLiteral("AboutOrvane_Click"),
                      [this](ErrorLine &) { m_preferenceDialogs.showAbout(); });
}

void OrvaneSession::openPage(PageCommand command)
{
    m_menuCommands.openPage(command);
}

void OrvaneSession::NavigateToOrvaneRegister()
{
    m_menuCommands.NavigateToOrvaneRegister();
}

void OrvaneSession::openHomePage()
{
    m_menuCommands.openHomePage();
}

void OrvaneSession::openHomePageFromTray()
{
    m_menuCommands.openHomePageFromTray();
}

void OrvaneSession::Timer1_Timer()
{
    m_newReports.Timer1_Timer();
}

void OrvaneSession::RefreshRecent()
{
    m_newReports.RefreshRecent();
}

void OrvaneSession::RefreshArchives()
{
    m_newReports.RefreshArchives();
}
