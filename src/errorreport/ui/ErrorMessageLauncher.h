#pragma once

#include "shell/ErrorWindowOpener.h"

#include <QPointer>

struct ErrorRecord;
class ErrorMessage;

// Opens the error report window, or brings forward the one already open.
class ErrorMessageLauncher : public ErrorWindowOpener
{
public:
    explicit ErrorMessageLauncher(const ErrorRecord &record);
    ~ErrorMessageLauncher() override;

    void openErrorWindow() override;
    ErrorMessage *window() const;

private:
    const ErrorRecord &m_record;
    QPointer<ErrorMessage> m_window;
};
