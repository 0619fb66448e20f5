#include "sync/AlertRoute.h"

// Only unplaced windows with a notification service choose the notice.
AlertRoute alertRoute(bool windowsPlaced, bool noticesTaken)
{
    return !windowsPlaced && noticesTaken ? AlertRoute::Notice : AlertRoute::Popup;
}
