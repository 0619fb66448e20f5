/*
 * Builds the window-level parts in the order their members are declared. Each part receives
 * references to parts built earlier. The constructor then connects the main window's signals to
 * the session's slots, and `load` runs the session's load and hands the result to the main window.
 */
#include "app/ui/ProgramWindows.h"

#include "app/AppState.h"
#include "catalogue/ServiceAddresses.h"
#include "platform/Browser.h"
#include "platform/Platform.h"

// Members are built in declaration order, not in the order of this list. `m_folderPicker` and
// `m_sound` are declared before the parts that receive them, so they are ready when passed.
// `m_session` is built last.
ProgramWindows::ProgramWindows(AppState &state, const Platform &platform, StatusLine &status,
                               ErrorTrap &trap, AccountStore &accounts, Browser &browser,
                               QWidget *readingPane)
    : m_decisions(state.flags, state.preferences, platform.messages, trap)
    , m_marks(platform.files, LocalPaths(state.applicationFolder).readMarksFile())
    , m_main(platform.tray, platform.windowSystem, platform.workingSet, status, trap, browser,
             readingPane, m_decisions, m_marks)
    , m_dialogs(state.account, state.flags.NewAccountRequested,
                ServiceAddresses(state.serviceBaseUrl), accounts, platform.messages, trap, browser,
                &m_main)
    , m_preferenceDialogs(state.preferences, state.account, state.applicationFolder,
                          state.SystemFolder,
                          { platform.settings, platform.files, platform.loginStart,
                            platform.messages,
                            platform.specialFolders, platform.clock, m_folderPicker, trap },
                          &m_main)
    , m_alerts(trap, platform.windowSystem, platform.notifications,
               [this] {
                   // The alert callbacks reach `m_session`, which is built after `m_alerts`. They
                   // work only because they run later, from an alert, and never during
                   // construction.
                   m_main.comeForward();
                   m_session.showAlertedReports();
               },
               [this] { return m_session.alertedTitles(); })
    , m_updateWindows(
          state.flags, state.preferences, LocalPaths(state.applicationFolder),
          { platform.files, platform.messages, platform.launcher, platform.settings, trap }, m_main)
    , m_session(state, platform, status, trap, accounts, m_dialogs, m_preferenceDialogs,
                { m_main.formView(), m_main.statusView(), m_main.recentTree(), m_main.archiveTree(),
                  browser },
                m_alerts, m_sound, m_updateWindows, m_marks)
{
    connectSession();
    // The main window starts out showing the paused state that the session holds.
    m_main.showAlertsPaused(m_session.alertsPaused());
}

void ProgramWindows::load()
{
    // The session's load result tells the main window how its load finished.
    m_main.loadFinished(m_session.load());
}

void ProgramWindows::connectSession()
{
    // Each connection uses the session as its context object, so Qt drops the connection if the
    // session is destroyed.
    OrvaneSession *session = &m_session;
    // The main window's timers and menu commands only emit signals, and the session does the work
    // in the slots connected below.
    QObject::connect(&m_main, &OrvaneMain::loadTimerTicked, session, &OrvaneSession::runFirstLoad);
    QObject::connect(&m_main, &OrvaneMain::newVersionTimerTicked, session,
                     &OrvaneSession::checkForUpdate);
    // A tray request and the new-version timer both end up in the same update check.
    QObject::connect(&m_main, &OrvaneMain::upgradeCheckFromTrayRequested, session,
                     &OrvaneSession::checkForUpdate);
    QObject::connect(&m_main, &OrvaneMain::timer1Ticked, session,
                     &OrvaneSession::checkForNewReports);
    QObject::connect(&m_main, &OrvaneMain::checkFreeUpgradeRequested, session,
                     &OrvaneSession::checkFreeUpgrade);
    QObject::connect(&m_main, &OrvaneMain::refreshRecentRequested, session,
                     &OrvaneSession::refreshRecent);
    QObject::connect(&m_main, &OrvaneMain::refreshArchivesRequested, session,
                     &OrvaneSession::refreshArchives);
    QObject::connect(&m_main, &OrvaneMain::recentNodeClicked, session,
                     &OrvaneSession::TViewRecent_NodeClick);
    QObject::connect(&m_main, &OrvaneMain::archiveNodeClicked, session,
                     &OrvaneSession::TViewArchive_NodeClick);
    QObject::connect(&m_main, &OrvaneMain::downloadFolderRequested, session,
                     &OrvaneSession::openDownloadFolder);
    QObject::connect(&m_main, &OrvaneMain::switchUserRequested, session,
                     &OrvaneSession::switchUser);
    QObject::connect(&m_main, &OrvaneMain::optionsRequested, session, &OrvaneSession::showOptions);
    QObject::connect(&m_main, &OrvaneMain::aboutRequested, session, &OrvaneSession::showAbout);
    QObject::connect(&m_main, &OrvaneMain::pageRequested, session, &OrvaneSession::openPage);
    QObject::connect(&m_main, &OrvaneMain::freeAccountRequested, session,
                     &OrvaneSession::NavigateToOrvaneRegister);
    QObject::connect(&m_main, &OrvaneMain::homePageRequested, session,
                     &OrvaneSession::openHomePage);
    QObject::connect(&m_main, &OrvaneMain::homePageFromTrayRequested, session,
                     &OrvaneSession::openHomePageFromTray);
    // A toggle flips the session's paused state, and the window then shows the state the toggle
    // returns.
    QObject::connect(&m_main, &OrvaneMain::pauseAlertsRequested, session,
                     [this] { m_main.showAlertsPaused(m_session.toggleAlertsPaused()); });
    QObject::connect(&m_main, &OrvaneMain::markAllReadRequested, session,
                     &OrvaneSession::markAllRead);
    QObject::connect(&m_main, &OrvaneMain::nextUnreadRequested, session,
                     &OrvaneSession::openNextUnread);
    QObject::connect(&m_main, &OrvaneMain::markReadRequested, session, &OrvaneSession::markRead);
    QObject::connect(&m_main, &OrvaneMain::markUnreadRequested, session,
                     &OrvaneSession::markUnread);
    // This connection runs the other way: the session asks the main window to show a report.
    QObject::connect(session, &OrvaneSession::reportToShow, &m_main, &OrvaneMain::showReport);
}
