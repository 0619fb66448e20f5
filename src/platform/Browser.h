#pragma once

#include <QString>
#include <functional>

// An embedded web browser. Pages load in the background on the window thread: every call
// returns at once, and the only news of a finished load is the navigation-complete handler.
class Browser
{
public:
    using NavigateCompleteHandler = std::function<void()>;

    virtual ~Browser() = default;

    // Starts loading `address`: an absolute URL, or the full path of a local file whose
    // separators may be "/" or "\". A service that cannot be reached at all (connection refused,
    // unknown host, time-out) shows as the browser's own error page, whose text contains
    // "The page cannot be displayed" and "Cannot find server"; an error page that the service
    // sends (a 404 or 500 with its own text) is shown as sent.
    virtual void Navigate(const QString &address) = 0;
    // Prints the page now shown on the printer the user picks; nothing is printed when the user
    // cancels. The page goes to the printer in the background; when the printer cannot take it,
    // the user is told so.
    virtual void print() = 0;
    // The markup of the page shown, as one text, read when its navigation completed; empty before
    // the first navigation has completed.
    virtual QString markup() const = 0;
    // The address of the page now shown, after any redirect; empty before the first page.
    virtual QString LocationURL() const = 0;
    // Called once per completed navigation (local pages, error pages and moves within a page
    // included), after the markup has been read. The handler may navigate again.
    virtual void setNavigateCompleteHandler(NavigateCompleteHandler handler) = 0;
    // Lets go of the page while nobody can see it, so that the engine frees what it holds for it;
    // nothing happens while the page is visible. A navigation under way completes first, its
    // handler included, and the page is let go after it.
    virtual void releasePage() = 0;
    // Brings back the page that was shown before releasePage, loaded again where the engine must;
    // it also comes back by itself once it shows, and a release still waiting is called off.
    // Bringing a page back is not a navigation: the handler is not called for it and the markup
    // stays as it was read. A Navigate while the page is let go, or while it comes back, completes
    // as usual, once, with the page it asked for.
    virtual void restorePage() = 0;
};
