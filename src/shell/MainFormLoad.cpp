#include "shell/MainFormLoad.h"

#include "platform/Clock.h"
#include "platform/ConnectionState.h"
#include "platform/InstanceLock.h"
#include "platform/Platform.h"
#include "shell/AccountStore.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/NextCheckTime.h"
#include "shell/PreferencesStore.h"
#include "shell/SettingsKeys.h"

#include <utility>

MainFormView::WindowState startUpWindowState(const Preferences &preferences)
{
    if (!preferences.FullScreenOnStartUp && preferences.MinimizeOnStartUp)
        return MainFormView::WindowState::Minimised;
    return MainFormView::WindowState::Maximised;
}

MainFormLoad::MainFormLoad(AppState &state, const Platform &platform, AccountStore &accounts,
                           ErrorTrap &trap, MainFormView &view,
                           std::function<void()> checkForOldVersion)
    : m_state(state)
    , m_platform(platform)
    , m_accounts(accounts)
    , m_trap(trap)
    , m_view(view)
    , m_checkForOldVersion(std::move(checkForOldVersion))
{
}

bool MainFormLoad::run()
{
    m_view.initStatusLabels();
    m_view.setTimerLoadFilesEnabled(false);
    m_checkForOldVersion();
    if (m_platform.instance.anotherInstanceRunning()) {
        m_view.endProgramAtOnce();
        return false;
    }

    return m_trap.trapErrors(QStringLiteral("LoadMainOrvaneForm"), [this](ErrorLine &) {
        m_view.initProgressBar();
        const QString startPage = m_platform.connection.isConnected()
                                      ? QStringLiteral("/local/online.html")
                                      : QStringLiteral("/local/offline.html");
        m_view.navigateMainBrowser(m_state.applicationFolder + startPage);
        m_view.colourFrameCorners();

        if (m_accounts.IsFirstRun())
            firstRun();
        else
            m_state.account = m_accounts.readAccount();

        Preferences &preferences = m_state.preferences;
        PreferencesStore(m_platform.settings)
            .read(preferences, SettingsKeys::pdfDownloadPathDefault(m_state.applicationFolder));
        preferences.NextCheckTime = nextCheckTime(m_platform.clock.now(), preferences.DelayTime);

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
    m_state.flags.FirstRunDialogOpen = true;
    const Preferences defaults = PreferencesStore::firstRunDefaults(m_state.applicationFolder);
    const QString nextCheck = m_state.preferences.NextCheckTime;
    const bool upgrade = m_state.preferences.NewVersionUpgrade;
    m_state.preferences = defaults;
    m_state.preferences.NextCheckTime = nextCheck;
    m_state.preferences.NewVersionUpgrade = upgrade;
    PreferencesStore(m_platform.settings).writeFirstRun(defaults);
    m_view.showBeforeRegisterModal();
    m_state.flags.FirstRunDialogOpen = false;
}
