#include "platform/qt/BrowserPageRules.h"

#include <utility>

namespace BrowserPageRules {

namespace {

bool isServiceAddress(const QUrl &address, const QString &serviceHost)
{
    const QString scheme = address.scheme();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !serviceHost.isEmpty() && address.host().compare(serviceHost, Qt::CaseInsensitive) == 0;
}

void tellContact(Step &step, const Event &event)
{
    if (!isServiceAddress(event.address, step.state.serviceHost))
        return;
    switch (event.end) {
    case LoadEnd::Loaded:
    case LoadEnd::ServiceError:
        step.actions.append({ Action::Kind::TellServiceReached });
        break;
    case LoadEnd::NotReached:
        step.actions.append({ Action::Kind::TellServiceNotReached });
        break;
    case LoadEnd::Abandoned:
        break;
    }
}

void loadEnded(Step &step, const Event &event)
{
    State &state = step.state;
    state.loadsRunning = qMax(0, state.loadsRunning - 1);
    // The program's error page loads under the address that failed; it says nothing new.
    if (state.navigation != Navigation::ShowingErrorPage)
        tellContact(step, event);
    const bool cameBack = state.page == Page::ComingBack;
    if (cameBack)
        state.page = Page::Live;
    if (cameBack && state.navigation == Navigation::WaitingForPage) {
        state.navigation = Navigation::Loading;
        step.actions.append({ Action::Kind::Load, std::exchange(state.pendingAddress, QUrl()) });
        return;
    }
    switch (event.end) {
    case LoadEnd::Loaded:
    case LoadEnd::ServiceError:
        if (!cameBack) {
            state.navigation = Navigation::ReadingMarkup;
            step.actions.append({ Action::Kind::ReadMarkup });
        }
        break;
    case LoadEnd::NotReached:
        state.navigation = Navigation::ShowingErrorPage;
        step.actions.append({ Action::Kind::ShowErrorPage, event.address, event.errorText });
        break;
    case LoadEnd::Abandoned:
        // A load given up in favour of another is no end of the navigation.
        if (state.loadsRunning == 0 && state.navigation != Navigation::ReadingMarkup)
            state.navigation = Navigation::Idle;
        break;
    }
}

// A navigation under way completes first, its handler included; a page coming back is let go
// once it is back.
void releaseIfIdle(Step &step)
{
    State &state = step.state;
    if (!state.releasePending || state.page != Page::Live || state.navigation != Navigation::Idle
        || state.loadsRunning > 0 || state.inSight)
        return;
    state.releasePending = false;
    state.page = Page::Released;
    step.actions.append({ Action::Kind::Discard });
}

} // namespace

Step next(const State &state, const Event &event)
{
    Step step { state, {} };
    State &now = step.state;
    switch (event.kind) {
    case Event::Kind::Navigate:
        if (now.page == Page::ComingBack) {
            now.navigation = Navigation::WaitingForPage;
            now.pendingAddress = event.address;
            break;
        }
        // A page let go comes back for this navigation, not as it was.
        now.page = Page::Live;
        now.navigation = Navigation::Loading;
        step.actions.append({ Action::Kind::Load, event.address });
        break;
    case Event::Kind::ReleasePage:
        now.releasePending = true;
        break;
    case Event::Kind::RestorePage:
        now.releasePending = false;
        if (now.page == Page::Released)
            step.actions.append({ Action::Kind::Activate });
        break;
    case Event::Kind::SetAside:
        now.pendingAddress.clear();
        // Markup already asked for still comes; only loads are dropped.
        if (now.navigation != Navigation::ReadingMarkup)
            now.navigation = Navigation::Idle;
        now.releasePending = true;
        step.actions.append({ Action::Kind::Stop });
        break;
    case Event::Kind::Shown:
        now.inSight = true;
        break;
    case Event::Kind::Hidden:
        now.inSight = false;
        break;
    case Event::Kind::PageActive:
        if (now.page == Page::Released)
            now.page = Page::ComingBack;
        break;
    case Event::Kind::DiscardRefused:
        if (now.page == Page::Released)
            now.page = Page::Live;
        break;
    case Event::Kind::LoadStarted:
        ++now.loadsRunning;
        // A load of the page's own (a link, a script) is a navigation too; a reload of a page
        // coming back is none.
        if (now.page != Page::ComingBack
            && (now.navigation == Navigation::Idle || now.navigation == Navigation::ReadingMarkup))
            now.navigation = Navigation::Loading;
        break;
    case Event::Kind::LoadEnded:
        loadEnded(step, event);
        break;
    case Event::Kind::UrlChanged:
        // A move within the page loads nothing, yet it is a completed navigation all the same.
        if (now.loadsRunning == 0 && now.page != Page::ComingBack) {
            now.navigation = Navigation::ReadingMarkup;
            step.actions.append({ Action::Kind::ReadMarkup });
        }
        break;
    case Event::Kind::NavigationCompleted:
        if (now.navigation == Navigation::ReadingMarkup)
            now.navigation = Navigation::Idle;
        break;
    }
    releaseIfIdle(step);
    return step;
}

} // namespace BrowserPageRules
