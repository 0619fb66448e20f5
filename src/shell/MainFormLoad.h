#pragma once

#include "shell/MainFormView.h"

#include <functional>

struct AppState;
struct Preferences;
class AccountStore;
class Clock;
class ConnectionState;
class ErrorTrap;
class InstanceLock;
class SettingsStore;

// The start-up window state that the two start-up preferences ask for.
MainFormView::WindowState startUpWindowState(const Preferences &preferences);

// The main window's load: settings, the first run, the window state and the timers that start
// the rest of the program.
class MainFormLoad
{
public:
    // What the load starts in other parts of the program.
    struct Steps
    {
        std::function<void()> checkForOldVersion;
        // Returns once the first-run account choice has closed.
        std::function<void()> showBeforeRegisterModal;
        // Runs when a registered account turns out to have no password stored.
        std::function<void()> askForPassword;
    };

    // The load fills the state's preferences, account and first-run flag.
    MainFormLoad(AppState &state, SettingsStore &settings, InstanceLock &instance,
                 const ConnectionState &connection, const Clock &clock, AccountStore &accounts,
                 ErrorTrap &trap, MainFormView &view, Steps steps);

    // True when every step ran; false when the load ended early.
    bool run();

private:
    void firstRun();

    AppState &m_state;
    SettingsStore &m_settings;
    InstanceLock &m_instance;
    const ConnectionState &m_connection;
    const Clock &m_clock;
    AccountStore &m_accounts;
    ErrorTrap &m_trap;
    MainFormView &m_view;
    Steps m_steps;
};
