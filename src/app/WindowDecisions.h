#pragma once

#include "mainform/MainFormDecisions.h"

struct Preferences;
struct SharedFlags;
class ErrorTrap;
class MessageBox;

// The program's answers to the main window's close requests, size changes and tray commands. It
// needs nothing of the window but what the window hands it, so it exists before the window does.
class WindowDecisions : public MainFormDecisions
{
public:
    WindowDecisions(SharedFlags &flags, const Preferences &preferences, MessageBox &messages,
                    ErrorTrap &trap);

    CloseDecision closeRequested(MainFormView &view) override;
    TrayRules::AfterResize resized(MainFormView::WindowState state, bool trayAvailable) override;
    bool trayCommandAllowed() override;
    bool openFromTray() override;
    void exitFromTray() override;

private:
    SharedFlags &m_flags;
    const Preferences &m_preferences;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
};
