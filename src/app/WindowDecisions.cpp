#include "app/WindowDecisions.h"

#include "platform/MessageBox.h"
#include "shell/Preferences.h"
#include "shell/SharedFlags.h"

WindowDecisions::WindowDecisions(SharedFlags &flags, const Preferences &preferences,
                                 MessageBox &messages, ErrorTrap &trap)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_messages(messages)
    , m_trap(trap)
{
}

CloseDecision WindowDecisions::closeRequested(MainFormView &view)
{
    return MainFormUnload(m_flags, m_messages, m_trap, view).run();
}

TrayRules::AfterResize WindowDecisions::resized(MainFormView::WindowState state, bool trayAvailable)
{
    TrayRules::WindowFacts facts;
    facts.runInTray = m_preferences.RunInTaskbarMinimized;
    facts.trayAvailable = trayAvailable;
    facts.browserMaximised = m_flags.BrowserMaximised;
    facts.restoreFromTray = m_flags.RestoreFromTray;
    facts.state = state;
    const TrayRules::AfterResize after = TrayRules::afterResize(facts);
    if (after.clearRestoreFromTray)
        m_flags.RestoreFromTray = false;
    return after;
}

bool WindowDecisions::trayCommandAllowed()
{
    if (!m_flags.UpdateInProgress)
        return true;
    m_messages.show(QStringLiteral("Orvane software update in progress. You will be "
                                   "prompted once download has been completed."),
                    QStringLiteral("Software Update"));
    return false;
}

bool WindowDecisions::openFromTray()
{
    if (!trayCommandAllowed())
        return false;
    m_flags.RestoreFromTray = true;
    return true;
}

void WindowDecisions::exitFromTray()
{
    m_flags.TrayIconExit = true;
}
