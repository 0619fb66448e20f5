#include "platform/qt/BrowserPageRules.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace BrowserPageRules;
using Kind = Event::Kind;
using Events = std::vector<Event>;

QUrl at(const char *path)
{
    return QUrl(QStringLiteral("http://127.0.0.1:8750") + QLatin1String(path));
}

// A page of another site, linked from a report.
const QUrl outside(QStringLiteral("https://news.example/markets.html"));

Event navigate(const char *path)
{
    return { Kind::Navigate, at(path) };
}

Event ended(const char *path, LoadEnd end)
{
    return { Kind::LoadEnded, at(path), end, QStringLiteral("Host not found") };
}

const char metals[] = "/reports/metals.html";
const char grains[] = "/reports/grains.html";
const QUrl ownPage = QUrl::fromLocalFile(QStringLiteral("/opt/orvane/local/online.html"));

const Event shown { Kind::Shown };
const Event hidden { Kind::Hidden };
const Event started { Kind::LoadStarted };
const Event markupRead { Kind::NavigationCompleted };
const Event moved { Kind::UrlChanged };
const Event release { Kind::ReleasePage };
const Event restore { Kind::RestorePage };
const Event setAside { Kind::SetAside };
const Event active { Kind::PageActive };
const Event refused { Kind::DiscardRefused };

// The report shown, its navigation completed.
const Events showingMetals { shown, navigate(metals), started, ended(metals, LoadEnd::Loaded),
                             markupRead };
// The window went to the tray and let go of its page.
const Events letGoInTray = [] {
    Events events = showingMetals;
    events.insert(events.end(), { hidden, release });
    return events;
}();
// The window is back from the tray: the engine made the page active as it showed.
const Events comingBack = [] {
    Events events = letGoInTray;
    events.insert(events.end(), { shown, active });
    return events;
}();

QString describe(const Action &action)
{
    switch (action.kind) {
    case Action::Kind::Load:
        return QStringLiteral("load ") + action.address.path();
    case Action::Kind::Stop:
        return QStringLiteral("stop");
    case Action::Kind::ShowErrorPage:
        return QStringLiteral("error page ") + action.address.path() + QStringLiteral(": ")
            + action.errorText;
    case Action::Kind::ReadMarkup:
        return QStringLiteral("read markup");
    case Action::Kind::Discard:
        return QStringLiteral("discard");
    case Action::Kind::Activate:
        return QStringLiteral("activate");
    case Action::Kind::TellServiceReached:
        return QStringLiteral("reached");
    case Action::Kind::TellServiceNotReached:
        return QStringLiteral("not reached");
    }
    return QString();
}

// An event and the actions it brings, in order; "" for none.
struct Moment
{
    Event event;
    const char *actions;
};

struct Ordering
{
    const char *name;
    // Events that bring the page where the ordering begins; their actions are not looked at.
    Events before;
    std::vector<Moment> moments;
    Page page;
    Navigation navigation;
};

void PrintTo(const Ordering &ordering, std::ostream *out)
{
    *out << ordering.name;
}

const Ordering orderings[] = {
    { "AReportTellsTheServiceReachedAndCompletesOnceItsMarkupIsRead",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnOwnPageSaysNothingOfTheService",
      { shown },
      { { { Kind::Navigate, ownPage }, "load /opt/orvane/local/online.html" },
        { started, "" },
        { { Kind::LoadEnded, ownPage }, "read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnOutsidePageSaysNothingOfTheService",
      { shown },
      { { { Kind::Navigate, outside }, "load /markets.html" },
        { started, "" },
        { { Kind::LoadEnded, outside, LoadEnd::ServiceError }, "read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnUnreachableOutsidePageShowsTheErrorPageAndSaysNothingOfTheService",
      { shown },
      { { { Kind::Navigate, outside }, "load /markets.html" },
        { started, "" },
        { { Kind::LoadEnded, outside, LoadEnd::NotReached, QStringLiteral("Host not found") },
          "error page /markets.html: Host not found" },
        { started, "" },
        { { Kind::LoadEnded, outside }, "read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnErrorPageOfTheServiceCompletesAsSent",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { ended(metals, LoadEnd::ServiceError), "reached, read markup" } },
      Page::Live,
      Navigation::ReadingMarkup },
    { "AnUnreachableServiceShowsTheErrorPageWhichSaysNothingNew",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { ended(metals, LoadEnd::NotReached),
          "not reached, error page /reports/metals.html: Host not found" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AMoveWithinThePageCompletesANavigation",
      showingMetals,
      { { moved, "read markup" }, { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnAddressChangingAsAPageLoadsIsNoMoveWithinIt",
      { shown },
      { { navigate(metals), "load /reports/metals.html" }, { started, "" }, { moved, "" } },
      Page::Live,
      Navigation::Loading },
    { "AHandlerThatNavigatesAgainKeepsThePageUntilThatNavigationHasCompleted",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, read markup" },
        { hidden, "" },
        { release, "" },
        { navigate(grains), "load /reports/grains.html" },
        { markupRead, "" },
        { started, "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "ALoadGivenUpForAnotherEndsNoNavigation",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { navigate(grains), "load /reports/grains.html" },
        { started, "" },
        { ended(metals, LoadEnd::Abandoned), "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" } },
      Page::Live,
      Navigation::ReadingMarkup },
    { "ALinkFollowedInThePageIsANavigationToo",
      showingMetals,
      { { started, "" },
        { hidden, "" },
        { release, "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "AHiddenPageIsLetGo",
      showingMetals,
      { { hidden, "" }, { release, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "APageInSightIsLetGoOnlyOnceHidden",
      showingMetals,
      { { release, "" }, { hidden, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "ARestoreCallsOffARelease",
      showingMetals,
      { { release, "" }, { restore, "" }, { hidden, "" } },
      Page::Live,
      Navigation::Idle },
    { "ADiscardTheEngineRefusesLeavesThePageLive",
      showingMetals,
      { { hidden, "" }, { release, "discard" }, { refused, "" } },
      Page::Live,
      Navigation::Idle },
    { "APageLetGoWhileLoadingIsLetGoOnceItHasCompleted",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { hidden, "" },
        { release, "" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "APageLetGoWhileItsMarkupIsReadIsLetGoOnceItHasCompleted",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, read markup" },
        { hidden, "" },
        { release, "" },
        { markupRead, "discard" } },
      Page::Released,
      Navigation::Idle },
    { "ALoadTurnedIntoADownloadEndsTheNavigation",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { hidden, "" },
        { release, "" },
        { started, "" },
        { ended(metals, LoadEnd::Abandoned), "discard" } },
      Page::Released,
      Navigation::Idle },
    { "APageShownAgainComesBackWithoutANewNavigation",
      letGoInTray,
      { { shown, "" },
        { active, "" },
        { restore, "" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached" } },
      Page::Live,
      Navigation::Idle },
    { "APageRestoredComesBackWithoutANewNavigation",
      letGoInTray,
      { { restore, "activate" },
        { active, "" },
        { shown, "" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached" } },
      Page::Live,
      Navigation::Idle },
    { "APageThatCannotComeBackShowsTheErrorPage",
      comingBack,
      { { started, "" },
        { ended(metals, LoadEnd::NotReached),
          "not reached, error page /reports/metals.html: Host not found" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "read markup" } },
      Page::Live,
      Navigation::ReadingMarkup },
    { "ANavigationWhileThePageComesBackBeginsOnceItIsBack",
      comingBack,
      { { restore, "" },
        { navigate(grains), "" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, load /reports/grains.html" },
        { started, "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "ANavigationAsTheReloadBeginsBeginsOnceThePageIsBack",
      comingBack,
      { { started, "" },
        { navigate(grains), "" },
        { ended(metals, LoadEnd::Loaded), "reached, load /reports/grains.html" },
        { started, "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" } },
      Page::Live,
      Navigation::ReadingMarkup },
    { "ANavigationWhileThePageIsLetGoBringsItBackForItsOwnPage",
      letGoInTray,
      { { navigate(grains), "load /reports/grains.html" },
        { active, "" },
        { started, "" },
        { ended(grains, LoadEnd::Loaded), "reached, read markup" },
        { markupRead, "" } },
      Page::Live,
      Navigation::Idle },
    { "AnAddressChangeAsThePageComesBackIsNoMoveWithinIt",
      comingBack,
      { { moved, "" },
        { started, "" },
        { moved, "" },
        { ended(metals, LoadEnd::Loaded), "reached" } },
      Page::Live,
      Navigation::Idle },
    { "APageSentBackWhileItComesBackIsLetGoOnceItIsBack",
      comingBack,
      { { started, "" },
        { hidden, "" },
        { release, "" },
        { ended(metals, LoadEnd::Loaded), "reached, discard" } },
      Page::Released,
      Navigation::Idle },
    { "APageSentBackBeforeItsReloadBeginsIsLetGoOnceItIsBack",
      comingBack,
      { { hidden, "" },
        { release, "" },
        { started, "" },
        { ended(metals, LoadEnd::Loaded), "reached, discard" } },
      Page::Released,
      Navigation::Idle },
    { "SetAsideStopsTheLoadWhichDoesNotComplete",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { started, "" },
        { hidden, "" },
        { setAside, "stop" },
        { ended(metals, LoadEnd::Abandoned), "discard" } },
      Page::Released,
      Navigation::Idle },
    { "SetAsideBeforeTheLoadBeginsLetsGoAtOnce",
      { shown },
      { { navigate(metals), "load /reports/metals.html" },
        { hidden, "" },
        { setAside, "stop, discard" } },
      Page::Released,
      Navigation::Idle },
    { "SetAsideDropsANavigationWaitingForThePage",
      comingBack,
      { { restore, "" },
        { navigate(grains), "" },
        { hidden, "" },
        { setAside, "stop" },
        { started, "" },
        { ended(metals, LoadEnd::Abandoned), "discard" } },
      Page::Released,
      Navigation::Idle },
};

class BrowserPageOrderings : public testing::TestWithParam<Ordering>
{
};

TEST_P(BrowserPageOrderings, BringTheirActionsAndEndInTheirState)
{
    const Ordering &ordering = GetParam();
    State state;
    state.serviceHost = QStringLiteral("127.0.0.1");
    for (const Event &event : ordering.before)
        state = next(state, event).state;

    for (std::size_t index = 0; index < ordering.moments.size(); ++index) {
        const Step step = next(state, ordering.moments[index].event);
        QStringList actions;
        for (const Action &action : step.actions)
            actions << describe(action);
        EXPECT_EQ(actions.join(QStringLiteral(", ")),
                  QLatin1String(ordering.moments[index].actions))
            << "event " << index + 1;
        state = step.state;
    }

    EXPECT_EQ(state.page, ordering.page);
    EXPECT_EQ(state.navigation, ordering.navigation);
}

INSTANTIATE_TEST_SUITE_P(Orderings, BrowserPageOrderings, testing::ValuesIn(orderings),
                         [](const testing::TestParamInfo<Ordering> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
