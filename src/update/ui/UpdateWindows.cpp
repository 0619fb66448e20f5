/*
 * Opens the update download dialog over the main window and passes the other update requests
 * straight to that window. The main window is made visible and maximized before the dialog is
 * built with it as owner.
 */
#include "update/ui/UpdateWindows.h"

#include "catalogue/ServiceAddresses.h"
#include "mainwindow/OrvaneMain.h"
#include "platform/Platform.h"
#include "shell/AppState.h"
#include "update/ui/NewVersionProgressBar.h"

#include <QPointer>

UpdateWindows::UpdateWindows(AppState &state, const Platform &platform, ErrorTrap &trap,
                             OrvaneMain &main)
    : m_state(state)
    , m_platform(platform)
    , m_trap(trap)
    , m_main(main)
{
}

void UpdateWindows::showDownloadWindow()
{
    m_main.setVisible(true);
    if (!m_main.isMaximized())
        m_main.showMaximized();
    // Held in a QPointer, so if the dialog is deleted while it runs the pointer becomes null and
    // the delete below does nothing.
    QPointer<NewVersionProgressBar> window = new NewVersionProgressBar(
        m_state.flags, m_state.preferences, LocalPaths(m_state.applicationFolder), m_platform.files,
        m_platform.messages, m_platform.launcher, m_platform.settings, m_trap, &m_main);
    m_main.ShowOverTopmost([&window] { window->exec(); });
    delete window;
}

MainFormFlags &UpdateWindows::mainFormFlags()
{
    return m_main.flags();
}

void UpdateWindows::closeMainWindow()
{
    m_main.close();
}
