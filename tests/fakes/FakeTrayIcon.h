#pragma once

#include "platform/TrayIcon.h"

class FakeTrayIcon : public TrayIcon
{
public:
    bool available() const override { return trayAvailable; }
    void add() override
    {
        ++adds;
        shown = true;
    }
    void remove() override
    {
        ++removes;
        shown = false;
    }
    void setActionHandler(ActionHandler value) override { handler = std::move(value); }

    // The user does something with the icon.
    void act(MouseAction action)
    {
        if (handler)
            handler(action);
    }

    bool trayAvailable = true;
    bool shown = false;
    int adds = 0;
    int removes = 0;
    ActionHandler handler;
};
