#pragma once

// Whether the desktop starts the program when the user logs in. The choice is kept where the
// desktop itself looks for it (an autostart entry; on Windows the user's Run key), so that the
// desktop's own settings show and change the same choice.
class LoginStart
{
public:
    virtual ~LoginStart() = default;

    // True when the desktop starts the program at the next login. An entry that the desktop's
    // settings have switched off counts as off, and so does one that cannot be read.
    virtual bool enabled() const = 0;
    // Has the desktop start the program at login, with the option that says it was started so,
    // or no longer. False when the choice could not be stored; what was there before stays.
    virtual bool setEnabled(bool enabled) = 0;
};
