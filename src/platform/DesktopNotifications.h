#pragma once

#include <QString>
#include <functional>

// The desktop's notification service, which shows a program's notices where the desktop
// shows them and tells the program when the user clicks one.
class DesktopNotifications
{
public:
    struct Notice
    {
        QString summary;
        // Lines under the summary; none when empty.
        QString body;
        // The label of the notice's default action, the click on the notice itself.
        QString defaultActionLabel;
    };

    virtual ~DesktopNotifications() = default;
    // Whether a notification service runs, or starts when asked, on the session bus.
    virtual bool available() const = 0;
    // Sends `notice` and returns at once; it carries the program's icon and no sound of the
    // service's own. `clicked` runs when the user clicks the notice, `refused` when the service
    // does not take it. A notice sent while the previous one is still shown takes its place.
    virtual void show(const Notice &notice, std::function<void()> clicked,
                      std::function<void()> refused)
        = 0;
};
