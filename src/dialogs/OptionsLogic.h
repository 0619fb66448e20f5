#pragma once

#include "dialogs/OptionsControls.h"

struct Preferences;
class Clock;
class ErrorTrap;
class FolderHelpers;
class LocalFiles;
class LoginStart;
class SettingsStore;

// What the Options dialog does with its controls: fill them from the in-memory preferences,
// store them, or put the defaults back. The dialog shows the controls this hands back.
class OptionsLogic
{
public:
    // `folders` resolves the documents-folder default into `preferences`; `applicationFolder`
    // is where the first-run defaults put downloads. `loginStart` holds the choice to start at
    // login, which the desktop keeps rather than the store.
    OptionsLogic(Preferences &preferences, QString applicationFolder, SettingsStore &settings,
                 LocalFiles &files, FolderHelpers &folders, LoginStart &loginStart, Clock &clock,
                 ErrorTrap &trap);

    // Sets the controls from the preferences, one after another; after a failure the controls
    // not reached keep what they held.
    void load(OptionsControls &controls);
    // The slider moved: its step's caption and seconds. A position beyond the steps changes
    // nothing.
    static void sliderChanged(int position, OptionsControls &controls);
    // Writes every choice to the store, reloads the preferences from it, counts the next check
    // from now and has the desktop start the program at login or not. False when a step failed (it
    // has been reported): the dialog stays open.
    bool save(const OptionsControls &controls);
    // Puts the default preferences in memory, leaving the store as it is, and shows them; the
    // login start shows off, its default, and changes only with OK.
    void reset(OptionsControls &controls);

private:
    void storeDownloadFolder(const QString &typed);
    void reloadPreferences();

    Preferences &m_preferences;
    const QString m_applicationFolder;
    SettingsStore &m_settings;
    LocalFiles &m_files;
    FolderHelpers &m_folders;
    LoginStart &m_loginStart;
    Clock &m_clock;
    ErrorTrap &m_trap;
};
