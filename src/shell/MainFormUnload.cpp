/*
 * Decides what closing the main window does and carries it out under the error trap. An upgrade
 * install closes at once. A minimised window or a tray exit asks for confirmation. Any other close
 * only minimises.
 */
#include "shell/MainFormUnload.h"

#include "platform/MessageBox.h"
#include "shell/ErrorTrap.h"

MainFormUnload::Action MainFormUnload::decide(const MainFormFlags &flags, bool minimised)
{
    if (flags.UpgradeInstall)
        return Action::Close;
    if (minimised || flags.TrayIconExit)
        return Action::AskExit;
    return Action::Minimise;
}

MainFormUnload::MainFormUnload(MainFormFlags &flags, MessageBox &messages, ErrorTrap &trap,
                               MainFormView &view)
    : m_flags(flags)
    , m_messages(messages)
    , m_trap(trap)
    , m_view(view)
{
}

bool MainFormUnload::run()
{
    // A failure refuses the unload: the program never ends by accident.
    return m_trap.trapErrors(QStringLiteral("MainFormUnload"), [this](ErrorLine &) {
        switch (decide(m_flags, m_view.isMinimised())) {
        case Action::Close:
            return true;
        case Action::AskExit:
            if (m_messages.show(QStringLiteral("Are you sure you wish to quit Maravel?"),
                                QStringLiteral("Exit Orvane"), MessageBox::Buttons::OkCancel)
                == MessageBox::Ok) {
                m_view.deleteTrayIcon();
                m_view.endProgramAtOnce();
                return true;
            }
            // A cancelled exit clears TrayIconExit, so the next close of a visible window
            // minimises instead of asking again.
            m_flags.TrayIconExit = false;
            m_view.runResizeHandling();
            return false;
        case Action::Minimise:
            m_flags.TrayIconExit = false;
            m_view.setWindowState(MainFormView::WindowState::Minimised);
            return false;
        }
        return false;
    });
}
