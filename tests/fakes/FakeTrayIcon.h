/*
 * Records what the program does to the tray icon (adds, removes, menu, handler, news text) and
 * lets a test play a mouse action through `act`.
 */
#pragma once

#include "platform/TrayIcon.h"

#include <QString>

// An embedding tray by default.
class FakeTrayIcon : public TrayIcon
{
public:
    Host host() const override { return trayHost; }
    void add() override
    {
        // The counts are kept apart from `shown`, so a test can see a remove followed by an add
        // even though `shown` ends as it began.
        ++adds;
        shown = true;
    }
    void remove() override
    {
        ++removes;
        shown = false;
    }
    void setMenu(QMenu *value) override { menu = value; }
    void setActionHandler(ActionHandler value) override { handler = std::move(value); }
    void setNews(const QString &countValue, const QString &badgeValue) override
    {
        count = countValue;
        badge = badgeValue;
    }

    // The user does something with the icon.
    void act(MouseAction action)
    {
        // An action raised before any handler is set is dropped.
        if (handler)
            handler(action);
    }

    Host trayHost = Host::Embedding;
    bool shown = false;
    int adds = 0;
    int removes = 0;
    QMenu *menu = nullptr;
    QString count;
    QString badge;
    ActionHandler handler;
};
