#include "errorreport/ui/ErrorMessageLauncher.h"

#include "errorreport/ui/ErrorMessage.h"

ErrorMessageLauncher::ErrorMessageLauncher(const ErrorRecord &record)
    : m_record(record)
{
}

ErrorMessageLauncher::~ErrorMessageLauncher()
{
    delete m_window;
}

void ErrorMessageLauncher::openErrorWindow()
{
    if (!m_window) {
        m_window = new ErrorMessage(m_record);
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
}

ErrorMessage *ErrorMessageLauncher::window() const
{
    return m_window;
}
