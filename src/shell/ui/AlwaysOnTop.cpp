#include "shell/ui/AlwaysOnTop.h"

#include <QWidget>
#include <QWindow>

namespace {

// Only the stacking changes: a shown window is told through its native window, since changing
// the widget's flags would hide it and show it again.
void setStaysOnTop(QWidget *window, bool onTop)
{
    QWindow *handle = window->windowHandle();
    if (!handle) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        return;
    }
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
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
