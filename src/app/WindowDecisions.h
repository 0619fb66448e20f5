#pragma once

#include "mainform/MainFormDecisions.h"

struct Preferences;
struct SharedFlags;
class ErrorTrap;
class MessageBox;

// The program's answers to the main window's questions: its preferences and flags, the exit
// question and the tray commands held back by an update. It needs nothing of the window, so it
// exists before the window does.
class WindowDecisions : public MainFormDecisions
{
public:
    WindowDecisions(SharedFlags &flags, const Preferences &preferences, MessageBox &messages,
                    ErrorTrap &trap);

    bool runInTray() const override;
    bool upgradeInstalling() const override;
    bool askExit() override;
    void programEnding() override;
    bool trayCommandAllowed() override;

private:
    SharedFlags &m_flags;
    const Preferences &m_preferences;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
};
