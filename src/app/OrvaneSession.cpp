/*
 * Builds the session's components in the constructor's initializer list, then mostly forwards the
 * window's slots to them. Many components take references to members declared above them, such as
 * m_service, m_local, m_trees, m_folders, m_probe and m_stampFile, so the members' declaration
 * order is what makes those references valid. The reading pane's navigate-complete handler is set
 * in the constructor and cleared in the destructor. The read marks, the dialogs and the browser
 * belong to the caller and only need to outlive the session.
 */
#include "app/OrvaneSession.h"

#include "app/AppState.h"
#include "catalogue/ReportMarks.h"
#include "dialogs/AccountDialogOpener.h"
#include "dialogs/PreferenceDialogOpener.h"
#include "mainform/MainFormLoad.h"
#include "platform/Browser.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "shell/ErrorTrap.h"
#include "sync/PopupAndSoundNotice.h"
#include "update/OldVersionCheck.h"

// window arrives by value, but the callbacks capture the view it refers to, not the struct, so
// they stay valid after the constructor returns. The token component's callback captures the
// caller's dialog opener the same way.
OrvaneSession::OrvaneSession(AppState &state, const Platform &platform, StatusLine &status,
                             ErrorTrap &trap, AccountStore &accounts, AccountDialogOpener &dialogs,
                             PreferenceDialogOpener &preferenceDialogs, MainWindowParts window,
                             NewReportAlert &newReportAlert, SoundPlayer &sound,
                             UpdateWindowOpener &updateWindows, ReportMarks &marks)
    : m_state(state)
    , m_platform(platform)
    , m_trap(trap)
    , m_accounts(accounts)
    , m_dialogs(dialogs)
    , m_preferenceDialogs(preferenceDialogs)
    , m_view(window.view)
    , m_service(state.serviceBaseUrl)
    , m_local(state.applicationFolder)
    , m_trees(state.reportKinds, m_local, platform.files, platform.pump, status, trap,
              window.statusStrip, window.recentTree, window.archiveTree, marks)
    , m_folders(state.SystemFolder, state.preferences.PDFDownloadPath, platform.files,
                platform.messages, platform.specialFolders, trap)
    , m_probe(platform.headerRequests, platform.pump, platform.clock)
    , m_stampFile(platform.files, m_local.timeStampFile())
    , m_firstLoad(state.flags, m_service, m_local, platform.files, m_stampFile, accounts, m_folders,
                  m_probe, platform.downloader, m_trees, trap, window.readingPane,
                  { [&view = window.view] { view.setTimerLoadFilesEnabled(false); },
                    [&view = window.view] { view.HookWindowProc(true); } })
    , m_oldVersion(QStringLiteral(ORVANE_OLD_INSTALL_FOLDER), platform.files, platform.messages,
                   platform.launcher, platform.pump, status, trap)
    , m_quietAlerts(platform.doNotDisturb, platform.settings)
    , m_newReports(state.flags, state.preferences, m_service, m_local, platform.files, m_stampFile,
                   m_probe, platform.downloader, m_trees, platform.clock, platform.messages,
                   std::make_unique<PopupAndSoundNotice>(state.preferences, m_quietAlerts,
                                                         newReportAlert, sound,
                                                         m_local.notificationSound()),
                   status, trap)
    , m_browser(window.readingPane)
    , m_tokenRegistration(state.SystemFolder, m_folders, platform.files, platform.launcher,
                          platform.pump, status, m_local, ProgramFiles(state.programFolder))
    , m_tokens(platform.tokens, m_tokenRegistration, state.preferences, platform.messages, trap,
               [&dialogs] { dialogs.showUserSettings(); })
    , m_reportOpener(state.reportKinds, state.preferences, state.account, state.pendingPdf,
                     m_tokens, window.readingPane, status, platform.pump, trap, marks, m_service)
    , m_readingPane(window.readingPane, state.pendingPdf, state.preferences, platform.files,
                    platform.downloader, status, trap, m_local)
    , m_menuCommands(
          m_service, m_local, window.readingPane,
          [&view = window.view] { return view.keptOnTop(); },
          [&view = window.view] { view.minimise(); }, platform.launcher, trap)
    , m_update(state.flags, state.preferences, m_service, m_local,
               UpdateCheck::Services { platform.settings, platform.files,
                                       platform.versionDownloader, m_probe, platform.pump,
                                       platform.messages, status, trap, platform.installation },
               { [&view = window.view] { view.setNewVersionTimerEnabled(false); },
                 [&view = window.view] { view.deleteTrayIcon(); } },
               updateWindows)
    , m_marks(marks)
{
    // Navigation events of the browser reach the reading-pane handler through this session.
    m_browser.setNavigateCompleteHandler([this] { m_readingPane.MainBrowser_NavigateComplete2(); });
}

OrvaneSession::~OrvaneSession()
{
    // Clearing the handler means the browser, which the session only refers to, keeps no callback
    // into the session once it is gone.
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
void OrvaneSession::openDownloadFolder()
{
    // The preference may hold backslashes; a copy gets forward slashes before becoming a file URL,
    // e.g. "C:\Reports" turns into "C:/Reports".
    const QString folder
        = QString(m_state.preferences.PDFDownloadPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_platform.launcher.openInBrowser(QUrl::fromLocalFile(folder));
}

bool OrvaneSession::load()
{
    // The load's steps call back into this session's components. A fresh MainFormLoad is built for
    // each call, and its result is passed straight back.
    MainFormLoad::Steps steps;
    steps.checkForOldVersion = [this] { m_oldVersion.CheckForOldVersion(); };
    steps.showBeforeRegisterModal = [this] { m_dialogs.showBeforeRegisterModal(); };
    steps.askForPassword = [this] { m_dialogs.showUserSettings(); };
    MainFormLoad load(m_state.applicationFolder, m_state.preferences, m_state.account,
                      m_state.flags,
                      { m_platform.settings, m_platform.instance, m_platform.connection,
                        m_platform.clock, m_accounts, m_trap, m_browser },
                      m_view, std::move(steps), { m_state.startedAtLogin, &m_platform.trayHosts });
    return load.run();
}

void OrvaneSession::runFirstLoad()
{
    m_firstLoad.run();
}

void OrvaneSession::checkForUpdate()
{
    m_update.runCheck();
}

void OrvaneSession::checkFreeUpgrade()
{
    m_update.checkFreeUpgrade();
}

void OrvaneSession::switchUser()
{
    m_dialogs.showUserSettings();
}

void OrvaneSession::showOptions()
{
    m_preferenceDialogs.showOptions();
}

void OrvaneSession::showAbout()
{
    // Any error from the About window is caught and recorded under the name "AboutOrvane_Click".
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

void OrvaneSession::checkForNewReports()
{
    m_newReports.checkIfDue();
}

void OrvaneSession::refreshRecent()
{
    m_newReports.refreshRecent();
}

void OrvaneSession::refreshArchives()
{
    m_newReports.refreshArchives();
}

void OrvaneSession::markAllRead()
{
    m_marks.markAllRead();
}

void OrvaneSession::openNextUnread()
{
    // Does nothing when no report is unread; otherwise the window both selects and opens the next
    // one.
    if (const std::optional<ReportId> next = m_marks.marks().nextUnread())
        Q_EMIT reportToShow(*next, true);
}

void OrvaneSession::markRead(const ReportId &report)
{
    m_marks.markRead(report);
}

void OrvaneSession::markUnread(const ReportId &report)
{
    m_marks.markUnread(report);
}

QStringList OrvaneSession::alertedTitles() const
{
    // Looks up the titles of the current arrival list's reports in the catalogue trees.
    return m_trees.titlesOf(m_marks.marks().arrivals());
}

void OrvaneSession::showAlertedReports()
{
    const QList<ReportId> arrivals = m_marks.marks().arrivals();
    // Nothing happens when the list is empty. The size test alone decides the open flag: one
    // arrival is opened, while several only get the first one selected.
    if (!arrivals.isEmpty())
        Q_EMIT reportToShow(arrivals.first(), arrivals.size() == 1);
}
