#pragma once

#include "errorreport/ErrorReportSubmission.h"
#include "shell/ErrorWindowOpener.h"

#include <QPointer>
#include <functional>

struct ErrorRecord;
struct Preferences;
struct UserAccount;
class Clock;
class ErrorMessage;
class HttpSender;
class MessageBox;
class SystemProbe;

// Opens the error report window with a freshly composed report, or brings forward the one
// already open (its text stays as it was; sending names the newest error's routine).
class ErrorMessageLauncher : public ErrorWindowOpener
{
public:
    // `exitProgram` asks the main window to unload, as closing it would; it runs after the
    // window has closed on "Exit Program".
    // The report describes the account, the preferences, the machine and the last error.
    ErrorMessageLauncher(const UserAccount &account, const Preferences &preferences,
                         const ErrorRecord &lastError, ServiceAddresses service, const Clock &clock,
                         MessageBox &messages, const SystemProbe &system, HttpSender &http,
                         std::function<void()> exitProgram);
    ~ErrorMessageLauncher() override;

    void openErrorWindow() override;
    ErrorMessage *window() const;

private:
    const UserAccount &m_account;
    const Preferences &m_preferences;
    const ErrorRecord &m_lastError;
    const Clock &m_clock;
    const SystemProbe &m_system;
    ErrorReportSubmission m_submission;
    std::function<void()> m_exitProgram;
    QPointer<ErrorMessage> m_window;
};
