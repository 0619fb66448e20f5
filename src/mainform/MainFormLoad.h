#pragma once

#include "mainform/MainFormView.h"
#include "mainform/StartUpState.h"

#include <QString>
#include <functional>

struct Preferences;
struct SharedFlags;
struct UserAccount;
class AccountStore;
class Browser;
class Clock;
class ConnectionState;
class ErrorTrap;
class InstanceLock;
class SettingsStore;
class TrayHostWatch;

// The start-up window state that the two start-up preferences ask for.
MainFormView::WindowState startUpWindowState(const Preferences &preferences);

// Puts the window into its start-up state: `preferences` say how a start by hand shows it.
void applyStartUpState(StartUpState state, const Preferences &preferences, MainFormView &view);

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

    struct Services
    {
        SettingsStore &settings;
        InstanceLock &instance;
        const ConnectionState &connection;
        const Clock &clock;
        AccountStore &accounts;
        ErrorTrap &trap;
        // Shows the start page.
        Browser &readingPane;
    };

    // A start by the desktop at login, which waits for a tray host through `trayHosts`.
    struct AtLogin
    {
        bool started = false;
        TrayHostWatch *trayHosts = nullptr;
    };

    // The load fills `preferences` and `account`, and marks the first-run dialog in `flags`.
    MainFormLoad(QString applicationFolder, Preferences &preferences, UserAccount &account,
                 SharedFlags &flags, Services services, MainFormView &view, Steps steps,
                 AtLogin atLogin);

    // True when every step ran; false when the load ended early.
    bool run();

private:
    void firstRun();
    void startWindow();

    const QString m_applicationFolder;
    Preferences &m_preferences;
    UserAccount &m_account;
    SharedFlags &m_flags;
    Services m_services;
    MainFormView &m_view;
    Steps m_steps;
    AtLogin m_atLogin;
};
