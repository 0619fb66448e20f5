#pragma once

#include "sync/NewReportAlert.h"

#include <QPointer>

class ErrorTrap;
class MSNPopup;
class QWidget;

// Shows the new-report popup over the main window's screen; one popup at a time.
class AlertPopups : public NewReportAlert
{
public:
    AlertPopups(ErrorTrap &trap, QWidget *mainWindow);
    ~AlertPopups() override;

    void showMSNPopup() override;

private:
    ErrorTrap &m_trap;
    QPointer<QWidget> m_mainWindow;
    QPointer<MSNPopup> m_popup;
};
