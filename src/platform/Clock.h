#pragma once

#include <QDateTime>

// Local wall-clock date and time, for texts and calendar arithmetic only; waits use the pump.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
