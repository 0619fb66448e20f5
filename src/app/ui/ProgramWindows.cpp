#include "app/ui/ProgramWindows.h"

#include "app/AppState.h"
#include "catalogue/ServiceAddresses.h"
#include "platform/Browser.h"
#include "platform/Platform.h"

ProgramWindows::ProgramWindows(AppState &state, const Platform &platform, StatusLine &status,
                               ErrorTrap &trap, AccountStore &accounts, Browser &browser,
                               QWidget *readingPane)
    : m_main(platform.tray, platform.windowSystem, platform.workingSet, status, trap, browser,
             readingPane)
    , m_dialogs(
          state.account, state.flags.NewAccountRequested, ServiceAddresses(state.serviceBaseUrl),
          accounts, platform.messages, trap,
          [&browser](const QString &address) { browser.Navigate(address); }, &m_main)
    , m_preferenceDialogs(state.preferences, state.account, state.applicationFolder,
                          state.SystemFolder,
                          { platform.settings, platform.files, platform.messages,
                            platform.specialFolders, platform.clock, m_folderPicker, trap },
                          &m_main)
    , m_alerts(trap, platform.windowSystem, platform.notifications,
               [this] { m_main.comeForward(); })
    , m_updateWindows(
          state.flags, state.preferences, LocalPaths(state.applicationFolder),
          { platform.files, platform.messages, platform.launcher, platform.settings, trap }, m_main)
    , m_session(state, platform, status, trap, accounts, m_dialogs, m_preferenceDialogs,
                { m_main.formView(), m_main.statusView(), m_main.recentTree(), m_main.archiveTree(),
                  browser },
                m_alerts, m_sound, m_updateWindows)
{
    m_main.setCommands(&m_session);
}
