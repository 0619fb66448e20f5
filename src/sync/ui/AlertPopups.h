#pragma once

#include "sync/NewReportAlert.h"

#include <QPointer>
#include <functional>

class ErrorTrap;
class MSNPopup;

// Shows the new-report popup; one popup at a time. A click on its text brings the main window
// back the way the tray's "Open Orvane" does, from the tray, the taskbar or behind other windows.
class AlertPopups : public NewReportAlert
{
public:
    AlertPopups(ErrorTrap &trap, std::function<void()> bringMainWindowBack);
    ~AlertPopups() override;

    void showMSNPopup() override;

private:
    ErrorTrap &m_trap;
    std::function<void()> m_bringMainWindowBack;
    QPointer<MSNPopup> m_popup;
};
