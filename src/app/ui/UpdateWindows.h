/*
 * Declares the update-window opener. It keeps references to the shared flags, the preferences, the
 * services and the main window, and its own copy of the local paths.
 */
#pragma once

#include "shell/LocalPaths.h"
#include "update/UpdateWindowOpener.h"

struct Preferences;
struct SharedFlags;
class ErrorTrap;
class LocalFiles;
class MessageBox;
class OrvaneMain;
class ProcessLauncher;
class SettingsStore;

// The download window over the main window, for the update check.
class UpdateWindows : public UpdateWindowOpener
{
public:
    // Holds references only, so every service it names must outlive the `UpdateWindows` that holds
    // this bundle.
    struct Services
    {
        LocalFiles &files;
        MessageBox &messages;
        ProcessLauncher &launcher;
        SettingsStore &settings;
        ErrorTrap &trap;
    };

    UpdateWindows(SharedFlags &flags, Preferences &preferences, LocalPaths local, Services services,
                  OrvaneMain &main);

    void showDownloadWindow() override;
    void closeMainWindow() override;

private:
    SharedFlags &m_flags;
    Preferences &m_preferences;
    // A copy, so it does not depend on the `LocalPaths` the caller passed in.
    const LocalPaths m_local;
    Services m_services;
    OrvaneMain &m_main;
};
