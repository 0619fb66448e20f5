/*
 * Answers the main window's questions from the shared flags and preferences. Where the user must
 * be asked or told, it goes through the message box, and the exit question runs under the error
 * trap.
 */
#include "app/WindowDecisions.h"

#include "platform/MessageBox.h"
#include "shell/ErrorTrap.h"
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

bool WindowDecisions::runInTray() const
{
    return m_preferences.RunInTaskbarMinimized;
}

bool WindowDecisions::upgradeInstalling() const
{
    return m_flags.UpgradeInstall;
}

bool WindowDecisions::askExit()
{
    bool confirmed = false;
    // `confirmed` starts false, so quitting goes ahead only when the lambda runs to its end and
    // the user picks OK.
    m_trap.trapErrors(QStringLiteral("MainFormUnload"), [this, &confirmed](ErrorLine &) {
        confirmed = m_messages.show(QStringLiteral("Are you sure you wish to quit Maravel?"),
                                    QStringLiteral("Exit Orvane"), MessageBox::Buttons::OkCancel)
            == MessageBox::Ok;
    });
    return confirmed;
}

void WindowDecisions::programEnding()
{
    m_flags.ProgramEnding = true;
}

bool WindowDecisions::trayCommandAllowed()
{
    // While an update runs, every tray command is refused, and the user is told why each time.
    if (!m_flags.UpdateInProgress)
        return true;
    m_messages.show(QStringLiteral("Orvane software update in progress. You will be "
                                   "prompted once download has been completed."),
                    QStringLiteral("Software Update"));
    return false;
}
