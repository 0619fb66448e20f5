#pragma once

#include "app/OrvaneSession.h"
#include "dialogs/ui/AccountDialogs.h"
#include "mainwindow/OrvaneMain.h"

struct AppState;
struct Platform;
class AccountStore;
class Browser;
class ErrorTrap;
class StatusLine;

// The main window, the account dialogs over it and the session behind it, wired together.
class ProgramWindows
{
public:
    // `readingPane` is the widget that shows `browser`'s pages; the main window takes it over.
    ProgramWindows(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
                   AccountStore &accounts, Browser &browser, QWidget *readingPane);

    OrvaneMain &mainWindow() { return m_main; }

private:
    OrvaneMain m_main;
    AccountDialogs m_dialogs;
    OrvaneSession m_session;
};
