/*
 * Loads the main window. run first sets up the status labels, holds the load-files timer and ends
 * the program at once when another instance is running. Then, inside the error trap, it shows the
 * start page, loads or creates the account, reads the preferences, sets the next check time, puts
 * the window into its start-up state and starts both timers. startUpWindowState and
 * applyStartUpState turn the preferences and the computed StartUpState into calls on the view.
 */
#include "mainform/MainFormLoad.h"

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/ConnectionState.h"
#include "platform/InstanceLock.h"
#include "platform/TrayHostWatch.h"
#include "shell/AccountStore.h"
#include "shell/ErrorTrap.h"
#include "shell/LocalPaths.h"
#include "shell/NextCheckTime.h"
#include "shell/PreferencesStore.h"
#include "shell/SettingsKeys.h"
#include "shell/SharedFlags.h"

#include <utility>

MainFormView::WindowState startUpWindowState(const Preferences &preferences)
{
    // Full screen wins over minimise: both set gives Maximised, only MinimizeOnStartUp gives
    // Minimised, and neither gives Maximised.
    if (!preferences.FullScreenOnStartUp && preferences.MinimizeOnStartUp)
        return MainFormView::WindowState::Minimised;
    return MainFormView::WindowState::Maximised;
}

void applyStartUpState(StartUpState state, const Preferences &preferences, MainFormView &view)
{
    switch (state) {
    case StartUpState::PerOptions:
        view.startUp(startUpWindowState(preferences));
        break;
    case StartUpState::HiddenInTray:
        view.startUpInTray();
        break;
    case StartUpState::WaitingForTray:
        view.waitForTray();
        break;
    }
}

MainFormLoad::MainFormLoad(QString applicationFolder, Preferences &preferences,
                           UserAccount &account, SharedFlags &flags, Services services,
                           MainFormView &view, Steps steps, AtLogin atLogin)
    : m_applicationFolder(std::move(applicationFolder))
    , m_preferences(preferences)
    , m_account(account)
    , m_flags(flags)
    , m_services(services)
    , m_view(view)
    , m_steps(std::move(steps))
    , m_atLogin(atLogin)
{
}

bool MainFormLoad::run()
{
    m_view.initStatusLabels();
    m_view.setTimerLoadFilesEnabled(false);
    m_steps.checkForOldVersion();
    // Checked before the trap and before anything is read: a second instance sets ProgramEnding,
    // ends the program at once, and the load reports false.
    if (m_services.instance.anotherInstanceRunning()) {
        m_flags.ProgramEnding = true;
        m_view.endProgramAtOnce();
        return false;
    }

    // run gives back whatever trapErrors returns for this body; the timers below are switched back
    // on only when the body reaches its end.
    return m_services.trap.trapErrors(QStringLiteral("LoadMainOrvaneForm"), [this](ErrorLine &) {
        m_view.initProgressBar();
        const LocalPaths local(m_applicationFolder);
        m_services.readingPane.Navigate(m_services.connection.isConnected() ? local.onlinePage()
                                                                       : local.offlinePage());
        m_view.colourFrameCorners();

        if (m_services.accounts.IsFirstRun())
            firstRun();
        else
            m_services.accounts.loadAccount(m_account, m_steps.askForPassword);

        Preferences &preferences = m_preferences;
        // Read after either branch, so a first run reads back the defaults that firstRun has just
        // written.
        PreferencesStore(m_services.settings)
            .read(preferences, SettingsKeys::pdfDownloadPathDefault(m_applicationFolder));
        preferences.NextCheckTime = nextCheckTime(m_services.clock.now(), preferences.DelayTime);

        startWindow();
        m_view.setTimerLoadFilesEnabled(true);
        m_view.setNewVersionTimerEnabled(true);
        return true;
    });
}

// A login start that finds no tray yet leaves the window unshown and waits for one; the window's
// life cycle decides at the wait's end, and leaves a window alone that the user brought back.
void MainFormLoad::startWindow()
{
    // Without a tray watch, a login start is treated as a start by hand, so trayHosts is only
    // dereferenced when it is non-null.
    const bool atLogin = m_atLogin.started && m_atLogin.trayHosts;
    StartUpFacts facts;
    facts.startedAtLogin = atLogin;
    if (atLogin && m_atLogin.trayHosts->present())
        facts.tray = TrayHostSeen::Present;
    const StartUpState state = startUpState(facts);
    applyStartUpState(state, m_preferences, m_view);
    // Only the waiting state starts a wait. The callback holds the view by reference, so the view
    // must outlive trayWaitAtLogin.
    if (state == StartUpState::WaitingForTray)
        m_atLogin.trayHosts->waitForHost(
            trayWaitAtLogin, [&view = m_view](bool hostCame) { view.trayWaitEnded(hostCame); });
}

void MainFormLoad::firstRun()
{
    PreferencesStore::applyFirstRunDefaults(m_preferences, m_applicationFolder);
    PreferencesStore(m_services.settings).writeFirstRun(m_preferences);
    // The flag brackets the modal call, which returns only once the account choice has closed.
    m_flags.FirstRunDialogOpen = true;
    m_steps.showBeforeRegisterModal();
    m_flags.FirstRunDialogOpen = false;
}
