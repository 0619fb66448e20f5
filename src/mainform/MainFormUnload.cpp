/*
 * Decides what a close request does and carries it out. decide maps the flags and the minimised
 * state to an action, and run performs it inside the error trap, asking the user when the action
 * calls for it. decision starts at Stay, so a failing body leaves the window open, and
 * ProgramEnding is set after the trap only for an ending decision.
 */
#include "mainform/MainFormUnload.h"

#include "platform/MessageBox.h"
#include "shell/ErrorTrap.h"
#include "shell/SharedFlags.h"

MainFormUnload::Action MainFormUnload::decide(const SharedFlags &flags, bool minimised)
{
    // An installing update closes without asking, even from a minimised window or the tray's exit.
    if (flags.UpgradeInstall)
        return Action::Close;
    // Closing a minimised window, or the tray's exit, asks first; closing a shown window only
    // minimises it.
    if (minimised || flags.TrayIconExit)
        return Action::AskExit;
    return Action::Minimise;
}

MainFormUnload::MainFormUnload(SharedFlags &flags, MessageBox &messages, ErrorTrap &trap,
                               MainFormView &view)
    : m_flags(flags)
    , m_messages(messages)
    , m_trap(trap)
    , m_view(view)
{
}

CloseDecision MainFormUnload::run()
{
    CloseDecision decision = CloseDecision::Stay;
    m_trap.trapErrors(QStringLiteral("MainFormUnload"), [this, &decision](ErrorLine &) {
        switch (decide(m_flags, m_view.isMinimised())) {
        case Action::Close:
            decision = CloseDecision::CloseForUpdate;
            break;
        case Action::AskExit:
            if (m_messages.show(QStringLiteral("Are you sure you wish to quit Maravel?"),
                                QStringLiteral("Exit Orvane"), MessageBox::Buttons::OkCancel)
                == MessageBox::Ok) {
                decision = CloseDecision::EndAtOnce;
                break;
            }
            // The exit took the tray icon away: it comes back, and a window hidden in the tray
            // stays there rather than being laid out anew.
            m_flags.TrayIconExit = false;
            m_view.showTrayIcon();
            if (!m_view.isHiddenInTray())
                m_view.runResizeHandling();
            break;
        case Action::Minimise:
            // The tray-exit flag is cleared here too, so a later close of the minimised window
            // starts from a clean flag.
            m_flags.TrayIconExit = false;
            m_view.setWindowState(MainFormView::WindowState::Minimised);
            break;
        }
    });
    if (decision != CloseDecision::Stay)
        m_flags.ProgramEnding = true;
    return decision;
}
