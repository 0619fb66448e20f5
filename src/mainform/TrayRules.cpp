/*
 * Maps a tray mouse action and the host kind to a response; only a left press depends on the host.
 */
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

} // namespace TrayRules
