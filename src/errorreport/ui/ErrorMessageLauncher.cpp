#include "errorreport/ui/ErrorMessageLauncher.h"

#include "errorreport/ErrorReport.h"
#include "errorreport/SystemInformation.h"
#include "errorreport/ui/ErrorMessage.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "shell/AppState.h"

ErrorMessageLauncher::ErrorMessageLauncher(const AppState &state, const Platform &platform,
                                           const SystemProbe &system, HttpSender &http,
                                           std::function<void()> exitProgram)
    : m_state(state)
    , m_platform(platform)
    , m_system(system)
    , m_submission(state, http, platform.messages)
    , m_exitProgram(std::move(exitProgram))
{
}

ErrorMessageLauncher::~ErrorMessageLauncher()
{
    delete m_window;
}

void ErrorMessageLauncher::openErrorWindow()
{
    if (!m_window) {
        const QString report = ComposeErrorReport(m_state.account, m_state.preferences,
                                                  SystemInformation(m_system).describe(),
                                                  m_state.lastError, m_platform.clock.now().date());
        m_window = new ErrorMessage(report, m_submission, m_exitProgram);
        m_window->show();
    } else {
        m_window->raise();
    }
    m_window->activateWindow();
}

ErrorMessage *ErrorMessageLauncher::window() const
{
    return m_window;
}
