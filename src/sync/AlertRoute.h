#pragma once

// How the new-report alert reaches the user: the popup that slides up from the taskbar, or a
// notice of the desktop's notification service.
enum class AlertRoute { Popup, Notice };

// The popup needs a window system that puts a window where the program places it and keeps it
// above the others. Elsewhere the notification service shows the alert; without one, the popup
// shows wherever the window system puts it.
AlertRoute alertRoute(bool windowsPlaced, bool noticesTaken);
