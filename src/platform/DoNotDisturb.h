#pragma once

// The desktop's "do not disturb": while it holds, the user wants no popup, notice or sound.
class DoNotDisturb
{
public:
    virtual ~DoNotDisturb() = default;

    // True while the desktop says so, as it last told the program. A desktop that says nothing
    // about it counts as not disturbed.
    virtual bool active() const = 0;
};
