#pragma once

#include "shell/MainFormView.h"

#include <functional>

struct AppState;
struct Platform;
struct Preferences;
class AccountStore;
class ErrorTrap;

// The start-up window state that the two start-up preferences ask for.
MainFormView::WindowState startUpWindowState(const Preferences &preferences);

// The main window's load: settings, the first run, the window state and the timers that start
// the rest of the program.
class MainFormLoad
{
public:
    MainFormLoad(AppState &state, const Platform &platform, AccountStore &accounts,
                 ErrorTrap &trap, MainFormView &view, std::function<void()> checkForOldVersion);

    // True when every step ran; false when the load ended early.
    bool run();

private:
    void firstRun();

    AppState &m_state;
    const Platform &m_platform;
    AccountStore &m_accounts;
    ErrorTrap &m_trap;
    MainFormView &m_view;
    std::function<void()> m_checkForOldVersion;
};
