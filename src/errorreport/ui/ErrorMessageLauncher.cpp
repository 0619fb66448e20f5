/*
 * Keeps at most one report window, along with the submission that window sends through.
 * openErrorWindow composes a report only when no window exists; otherwise it raises the open
 * window. The window is held in a QPointer, which reads null once the window destroys itself on
 * close, so the next call composes a fresh report.
 */
#include "errorreport/ui/ErrorMessageLauncher.h"

#include "errorreport/ErrorReport.h"
#include "errorreport/SystemInformation.h"
#include "errorreport/ui/ErrorMessage.h"
#include "platform/Clock.h"

ErrorMessageLauncher::ErrorMessageLauncher(const UserAccount &account,
                                           const Preferences &preferences,
                                           const ErrorRecord &lastError, ServiceAddresses service,
                                           const Clock &clock, MessageBox &messages,
                                           const SystemProbe &system, HttpSender &http,
                                           std::function<void()> exitProgram)
    : m_account(account)
    , m_preferences(preferences)
    , m_lastError(lastError)
    , m_clock(clock)
    , m_system(system)
    , m_submission(std::move(service), account, lastError, http, messages)
    , m_exitProgram(std::move(exitProgram))
{
}

ErrorMessageLauncher::~ErrorMessageLauncher()
{
    // This body runs before the member m_submission is destroyed, so a window still open, which
    // holds a reference to it, goes first. A null QPointer makes this delete do nothing.
    delete m_window;
}

void ErrorMessageLauncher::openErrorWindow()
{
    if (!m_window) {
        // The report uses today's date from the clock, taken at the moment the window is created.
        const QString report
            = ComposeErrorReport(m_account, m_preferences, SystemInformation(m_system).describe(),
                                 m_lastError, m_clock.now().date());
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
