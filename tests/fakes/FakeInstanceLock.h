/*
 * Reports another instance as running when tests set otherRunning.
 */
#pragma once

#include "platform/InstanceLock.h"

class FakeInstanceLock : public InstanceLock
{
public:
    bool anotherInstanceRunning() override { return otherRunning; }

    bool otherRunning = false;
};
