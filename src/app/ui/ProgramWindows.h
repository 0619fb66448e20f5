#pragma once

#include "app/OrvaneSession.h"
#include "app/WindowDecisions.h"
#include "app/ui/UpdateWindows.h"
#include "catalogue/ReportMarks.h"
#include "dialogs/ui/AccountDialogs.h"
#include "dialogs/ui/PreferenceDialogs.h"
#include "mainwindow/OrvaneMain.h"
#include "platform/qt/DialogFolderPicker.h"
#include "platform/qt/EffectSoundPlayer.h"
#include "sync/ui/AlertPopups.h"

struct AppState;
struct Platform;
class AccountStore;
class Browser;
class ErrorTrap;
class StatusLine;

// The main window, the account dialogs over it and the session behind it, wired together: the
// window's signals reach the session's slots.
class ProgramWindows
{
public:
    // `readingPane` is the widget that shows `browser`'s pages; the main window takes it over.
    ProgramWindows(AppState &state, const Platform &platform, StatusLine &status, ErrorTrap &trap,
                   AccountStore &accounts, Browser &browser, QWidget *readingPane);

    // Runs the program's load, which shows the main window.
    void load();

    OrvaneMain &mainWindow() { return m_main; }
    NewReportAlert &newReportAlert() { return m_alerts; }

private:
    void connectSession();

    WindowDecisions m_decisions;
    // Which reports are unread: the trees show them, the session changes them.
    ReportMarks m_marks;
    OrvaneMain m_main;
    AccountDialogs m_dialogs;
    DialogFolderPicker m_folderPicker;
    PreferenceDialogs m_preferenceDialogs;
    EffectSoundPlayer m_sound;
    AlertPopups m_alerts;
    UpdateWindows m_updateWindows;
    OrvaneSession m_session;
};
