#include "mainform/TrayRules.h"

namespace TrayRules {

Response respond(MouseAction action, Host host)
{
    switch (action) {
    case MouseAction::LeftPress:
        return host == Host::StatusNotifier ? Response::OpenDefaultItem : Response::PopUpMenu;
    case MouseAction::LeftDoubleClick:
        return Response::Restore;
    default:
        return Response::Nothing;
    }
}

AfterResize afterResize(const WindowFacts &facts)
{
    using State = MainFormView::WindowState;
    AfterResize after;
    after.layOutPanes = !facts.browserMaximised;
    if (!facts.runInTray || !facts.trayAvailable)
        return after;
    const bool minimisedByUser = facts.state == State::Minimised && !facts.restoreFromTray;
    if (facts.browserMaximised) {
        after.hideToTray = minimisedByUser;
        after.layOutMaximisedBrowser = true;
        return after;
    }
    if (minimisedByUser) {
        after.hideToTray = true;
    } else if (facts.state == State::Normal && !facts.restoreFromTray) {
        return after;
    } else {
        after.clearRestoreFromTray = true;
        after.restore = true;
    }
    return after;
}

} // namespace TrayRules
