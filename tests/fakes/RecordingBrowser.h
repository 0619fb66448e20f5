#pragma once

#include "platform/Browser.h"

#include <QStringList>

// Records what the program asks of a browser. A test shows a page with `complete`, which raises
// the navigation-complete handler as the real browser does once a page is in. Bringing a released
// page back calls no handler, as with the real browser.
class RecordingBrowser : public Browser
{
public:
    void Navigate(const QString &address) override { navigations << address; }
    void print() override { ++prints; }
    QString markup() const override { return shownMarkup; }
    QString LocationURL() const override { return shownAddress; }
    void setNavigateCompleteHandler(NavigateCompleteHandler handler) override
    {
        m_onNavigateComplete = std::move(handler);
    }
    void releasePage() override { released = true; }
    void restorePage() override { released = false; }

    void complete(const QString &address, const QString &markup)
    {
        shownAddress = address;
        shownMarkup = markup;
        const NavigateCompleteHandler handler = m_onNavigateComplete;
        if (handler)
            handler();
    }

    QStringList navigations;
    int prints = 0;
    bool released = false;
    QString shownMarkup;
    QString shownAddress;

private:
    NavigateCompleteHandler m_onNavigateComplete;
};
