#pragma once

#include "errorreport/ErrorReportSubmission.h"
#include "shell/ErrorWindowOpener.h"

#include <QPointer>
#include <functional>

struct AppState;
struct Platform;
class ErrorMessage;
class HttpSender;
class SystemProbe;

// Opens the error report window with a freshly composed report, or brings forward the one
// already open (its text stays as it was; sending names the newest error's routine).
class ErrorMessageLauncher : public ErrorWindowOpener
{
public:
    // `exitProgram` asks the main window to unload, as closing it would; it runs after the
    // window has closed on "Exit Program".
    ErrorMessageLauncher(const AppState &state, const Platform &platform, const SystemProbe &system,
                         HttpSender &http, std::function<void()> exitProgram);
    ~ErrorMessageLauncher() override;

    void openErrorWindow() override;
    ErrorMessage *window() const;

private:
    const AppState &m_state;
    const Platform &m_platform;
    const SystemProbe &m_system;
    ErrorReportSubmission m_submission;
    std::function<void()> m_exitProgram;
    QPointer<ErrorMessage> m_window;
};
