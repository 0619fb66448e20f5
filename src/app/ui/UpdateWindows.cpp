/*
 * Opens the update download window modally over the main window, and closes the main window when
 * an update asks for it. Both go through `OrvaneMain`.
 */
#include "app/ui/UpdateWindows.h"

#include "mainwindow/OrvaneMain.h"
#include "update/ui/NewVersionProgressBar.h"

#include <QPointer>

UpdateWindows::UpdateWindows(SharedFlags &flags, Preferences &preferences, LocalPaths local,
                             Services services, OrvaneMain &main)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_local(std::move(local))
    , m_services(services)
    , m_main(main)
{
}

void UpdateWindows::showDownloadWindow()
{
    // The main window comes back first, so the modal window has a visible parent.
    m_main.comeBackForUpdate();
    // The window is parented to the main window. The `QPointer` turns null if it is destroyed
    // during `exec`, and deleting null does nothing.
    QPointer<NewVersionProgressBar> window = new NewVersionProgressBar(
        m_flags, m_preferences, m_local, m_services.files, m_services.messages, m_services.launcher,
        m_services.settings, m_services.trap, &m_main);
    m_main.ShowOverTopmost([&window] { window->exec(); });
    delete window;
}

void UpdateWindows::closeMainWindow()
{
    m_main.closeForUpdate();
}
