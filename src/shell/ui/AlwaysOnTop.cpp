#include "shell/ui/AlwaysOnTop.h"

#include <QWidget>

namespace {

// Changing a window's flags hides it on most desktops: put it back as it was.
void setStaysOnTop(QWidget *window, bool onTop)
{
    const Qt::WindowStates state = window->windowState();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setWindowState(state);
    if (visible)
        window->show();
}

} // namespace

void SetTopmost(QWidget *window)
{
    setStaysOnTop(window, true);
}

void ClearTopmost(QWidget *window)
{
    setStaysOnTop(window, false);
}
