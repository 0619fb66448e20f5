/*
 * Runs the main window's start-up. It checks for another instance first, then, under the error
 * trap, sets the start page, loads the account or runs first-run setup, reads the options, sets
 * the next-check time and the window state. The load-files timer is switched off first, and both
 * timers are switched on only as the final steps. A failure inside the trap therefore leaves them
 * off, and run returns false.
 */
#include "shell/MainFormLoad.h"

#include "catalogue/ServiceAddresses.h"
#include "platform/Clock.h"
#include "platform/ConnectionState.h"
#include "platform/InstanceLock.h"
#include "shell/AccountStore.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/NextCheckTime.h"
#include "shell/PreferencesStore.h"
#include "shell/SettingsKeys.h"

#include <utility>

MainFormView::WindowState startUpWindowState(const Preferences &preferences)
{
    // Full screen wins over minimise: with both start-up flags set the window opens maximised, and
    // with neither it is maximised too.
    if (!preferences.FullScreenOnStartUp && preferences.MinimizeOnStartUp)
        return MainFormView::WindowState::Minimised;
    return MainFormView::WindowState::Maximised;
}

MainFormLoad::MainFormLoad(AppState &state, SettingsStore &settings, InstanceLock &instance,
                           const ConnectionState &connection, const Clock &clock,
                           AccountStore &accounts, ErrorTrap &trap, MainFormView &view, Steps steps)
    : m_state(state)
    , m_settings(settings)
    , m_instance(instance)
    , m_connection(connection)
    , m_clock(clock)
    , m_accounts(accounts)
    , m_trap(trap)
    , m_view(view)
    , m_steps(std::move(steps))
{
}

bool MainFormLoad::run()
{
    m_view.initStatusLabels();
    m_view.setTimerLoadFilesEnabled(false);
    m_steps.checkForOldVersion();
    // A second instance ends here, before the error trap is entered and before any setting is
    // read.
    if (m_instance.anotherInstanceRunning()) {
        m_view.endProgramAtOnce();
        return false;
    }

    return m_trap.trapErrors(QStringLiteral("LoadMainOrvaneForm"), [this](ErrorLine &) {
        m_view.initProgressBar();
        const LocalPaths local(m_state.applicationFolder);
        m_view.navigateMainBrowser(m_connection.isConnected() ? local.onlinePage()
                                                              : local.offlinePage());
        m_view.colourFrameCorners();

        // A first run writes the default options first, so the read below finds them in the store.
        if (m_accounts.IsFirstRun())
            firstRun();
        else
            m_accounts.loadAccount(m_state.account, m_steps.askForPassword);

        Preferences &preferences = m_state.preferences;
        PreferencesStore(m_settings)
            .read(preferences, SettingsKeys::pdfDownloadPathDefault(m_state.applicationFolder));
        // With DelayTime 60 and a clock at 12:00:00, the next check is due at 12:01:00, held as
        // text.
        preferences.NextCheckTime = nextCheckTime(m_clock.now(), preferences.DelayTime);

        m_view.noSysIcon(true);
        m_view.setWindowState(startUpWindowState(preferences));
        m_view.runResizeHandling();
        m_view.setTimerLoadFilesEnabled(true);
        m_view.setNewVersionTimerEnabled(true);
        return true;
    });
}

void MainFormLoad::firstRun()
{
    PreferencesStore::applyFirstRunDefaults(m_state.preferences, m_state.applicationFolder);
    PreferencesStore(m_settings).writeFirstRun(m_state.preferences);
    m_state.flags.FirstRunDialogOpen = true;
    m_steps.showBeforeRegisterModal();
    m_state.flags.FirstRunDialogOpen = false;
}
