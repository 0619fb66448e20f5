#include "sync/ui/AlertPopups.h"

#include "sync/ui/MSNPopup.h"

AlertPopups::AlertPopups(ErrorTrap &trap, QWidget *mainWindow)
    : m_trap(trap)
    , m_mainWindow(mainWindow)
{
}

// A popup still on its way is not left behind the program's end.
AlertPopups::~AlertPopups()
{
    delete m_popup.data();
}

void AlertPopups::showMSNPopup()
{
    if (!m_popup) {
        m_popup = new MSNPopup(m_trap, [window = m_mainWindow] {
            if (!window)
                return;
            window->setWindowState(Qt::WindowMaximized);
            window->show();
            window->raise();
            window->activateWindow();
        });
    }
    m_popup->show();
}
