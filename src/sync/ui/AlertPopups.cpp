#include "sync/ui/AlertPopups.h"

#include "sync/ui/MSNPopup.h"

AlertPopups::AlertPopups(ErrorTrap &trap, std::function<void()> bringMainWindowBack)
    : m_trap(trap)
    , m_bringMainWindowBack(std::move(bringMainWindowBack))
{
}

// A popup still on its way is not left behind the program's end.
AlertPopups::~AlertPopups()
{
    delete m_popup.data();
}

void AlertPopups::showMSNPopup()
{
    if (!m_popup)
        m_popup = new MSNPopup(m_trap, m_bringMainWindowBack);
    m_popup->show();
}
