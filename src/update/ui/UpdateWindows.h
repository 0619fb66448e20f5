#pragma once

#include "update/UpdateWindowOpener.h"

struct AppState;
struct Platform;
class ErrorTrap;
class OrvaneMain;

// The download window over the main window, for the update check.
class UpdateWindows : public UpdateWindowOpener
{
public:
    UpdateWindows(AppState &state, const Platform &platform, ErrorTrap &trap, OrvaneMain &main);

    void showDownloadWindow() override;
    MainFormFlags &mainFormFlags() override;
    void closeMainWindow() override;

private:
    AppState &m_state;
    const Platform &m_platform;
    ErrorTrap &m_trap;
    OrvaneMain &m_main;
};
