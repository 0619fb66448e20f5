/*
 * Instance channel that keeps the come-forward callback for tests to call, counts the requests to
 * the running instance, and answers them with a settable result.
 */
#pragma once

#include "platform/InstanceChannel.h"

class FakeInstanceChannel : public InstanceChannel
{
public:
    void listen(std::function<void()> comeForward) override { listener = std::move(comeForward); }
    bool askRunningInstanceForward() override
    {
        ++asked;
        return answered;
    }

    std::function<void()> listener;
    int asked = 0;
    bool answered = true;
};
