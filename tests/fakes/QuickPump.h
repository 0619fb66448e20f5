#pragma once

#include "platform/qt/EventLoopPump.h"

// Real waits, twenty times shorter: a service on this machine answers well within them.
class QuickPump : public EventLoopPump
{
public:
    void waitFor(int milliseconds) override { EventLoopPump::waitFor(milliseconds / 20); }
};
