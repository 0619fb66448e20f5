/*
 * Do-not-disturb state that tests switch with a plain flag.
 */
#pragma once

#include "platform/DoNotDisturb.h"

class FakeDoNotDisturb : public DoNotDisturb
{
public:
    bool active() const override { return on; }

    bool on = false;
};
