/*
 * Keeps one flag for a pending trim: `trimSoon` sets it and `keep` clears it.
 */
#pragma once

#include "platform/WorkingSet.h"

class FakeWorkingSet : public WorkingSet
{
public:
    void trimSoon() override { trimWaiting = true; }
    void keep() override { trimWaiting = false; }

    bool trimWaiting = false;
};
