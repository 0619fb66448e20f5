#include "app/ui/ProgramWindows.h"

#include "platform/Browser.h"
#include "platform/Platform.h"
#include "shell/AppState.h"

ProgramWindows::ProgramWindows(AppState &state, const Platform &platform, StatusLine &status,
                               ErrorTrap &trap, AccountStore &accounts, Browser &browser,
                               QWidget *readingPane)
    : m_main(state.flags, state.preferences, platform.tray, platform.messages, status, trap,
             browser, readingPane)
    , m_dialogs(
          state.account, state.flags.NewAccountRequested, ServiceAddresses(state.serviceBaseUrl),
          accounts, platform.messages, trap,
          [&browser](const QString &address) { browser.Navigate(address); }, &m_main)
    , m_preferenceDialogs(state.preferences, state.account, state.applicationFolder,
                          state.SystemFolder,
                          { platform.settings, platform.files, platform.messages,
                            platform.specialFolders, platform.clock, m_folderPicker, trap },
                          &m_main)
    , m_alerts(trap, &m_main)
    , m_updateWindows(state, platform, trap, m_main)
    , m_session(state, platform, status, trap, accounts, m_dialogs, m_preferenceDialogs,
                m_main.parts(), m_alerts, m_sound, m_updateWindows)
{
    m_main.setCommands(&m_session);
}
