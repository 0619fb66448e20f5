#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The embedded browser's page and its navigations as one value, changed only by `next`: the
// browser hands each event to `next` and carries out the actions it returns, in order. The page
// is let go (the engine discards it and ends its renderer) only while a release is pending and
// nothing holds it: nobody sees it, nothing loads, no navigation is under way, no reload of it
// runs. A page let go comes back as it was when it shows or is restored; that reload is no
// navigation.
namespace BrowserPageRules {

enum class Page {
    Live,
    // Let go; it comes back as it was.
    Released,
    // The engine reloads the page that was let go.
    ComingBack,
};

enum class Navigation {
    Idle,
    // Asked for while the page comes back. The engine would fold it into that reload and report
    // the two as one, so it begins once the reload has ended.
    WaitingForPage,
    Loading,
    // The program's error page loads for an address that could not be reached.
    ShowingErrorPage,
    // A load has ended: its markup is read, and then the navigation completes.
    ReadingMarkup,
};

struct State
{
    Page page = Page::Live;
    Navigation navigation = Navigation::Idle;
    // Loads the engine has begun and not yet ended.
    int loadsRunning = 0;
    // Where the navigation waiting for the page goes.
    QUrl pendingAddress;
    // The page is to be let go once nothing holds it; a restore calls it off.
    bool releasePending = false;
    // The engine shows the page.
    bool inSight = false;
    // Only the answers of this host tell whether the service is reached; other sites' say nothing
    // of it.
    QString serviceHost;
};

// How a load the engine began has ended.
enum class LoadEnd {
    Loaded,
    // The service answered with an HTTP error page of its own.
    ServiceError,
    // Nothing answered below HTTP: refused, unknown host, time-out.
    NotReached,
    // Stopped, given up for another load, or turned into a download.
    Abandoned,
};

struct Event
{
    enum class Kind {
        // `address`: the page asked for.
        Navigate,
        ReleasePage,
        RestorePage,
        // The reading pane shows a page of its own: what the engine loads or is about to load is
        // dropped, and its page is let go.
        SetAside,
        Shown,
        Hidden,
        // The engine made its page active: as it shows, as it is restored, or to load.
        PageActive,
        // The engine kept the page it was asked to discard.
        DiscardRefused,
        LoadStarted,
        // `address`: where the load went; `end`; `errorText` when it was not reached.
        LoadEnded,
        // The page's address changed: within the page when nothing loads.
        UrlChanged,
        // The markup read for a load was handed out and the navigation-complete handler has
        // returned.
        NavigationCompleted,
    };

    Kind kind;
    QUrl address = {};
    LoadEnd end = LoadEnd::Loaded;
    QString errorText = {};
};

struct Action
{
    enum class Kind {
        // `address`
        Load,
        Stop,
        // The program's error page for `address`, which failed with `errorText`.
        ShowErrorPage,
        // Reads the markup, hands it out with the completed navigation, then reports
        // NavigationCompleted.
        ReadMarkup,
        // Reports DiscardRefused when the engine keeps the page.
        Discard,
        Activate,
        // The service's host answered (any HTTP answer) or could not be reached at all.
        TellServiceReached,
        TellServiceNotReached,
    };

    Kind kind;
    QUrl address = {};
    QString errorText = {};
};

struct Step
{
    State state;
    QList<Action> actions;
};

Step next(const State &state, const Event &event);

} // namespace BrowserPageRules
