/*
 * Drives the WindowLife state machine. Its next function takes a state, the fixed facts of the
 * desktop and one event, and returns the new state together with the actions to carry out. Small
 * helpers build events and facts. run feeds a list of moments through next, turns each step's
 * actions into words, compares them with what that moment expects, and hands back the last state.
 * The orderings table checks whole sequences and the place each one ends in. The other tests loop
 * over every way back to the window and every way out, and check the flags the state keeps for
 * other code.
 */
#include "mainform/WindowLife.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace WindowLife;
using Kind = Event::Kind;
using Do = Action::Kind;

// The words here must match the tables' strings exactly, because run compares the joined text. A
// kind that no case names yields an empty string.
QString describe(Do action)
{
    switch (action) {
    case Do::HideToTray:
        return QStringLiteral("hide to tray");
    case Do::TakeOffScreen:
        return QStringLiteral("take off screen");
    case Do::Restore:
        return QStringLiteral("restore");
    case Do::Show:
        return QStringLiteral("show");
    case Do::ShowMinimised:
        return QStringLiteral("show minimised");
    case Do::Raise:
        return QStringLiteral("raise");
    case Do::Minimise:
        return QStringLiteral("minimise");
    case Do::DeleteTrayIcon:
        return QStringLiteral("delete icon");
    case Do::AskExit:
        return QStringLiteral("ask exit");
    case Do::Close:
        return QStringLiteral("close");
    case Do::EndAtOnce:
        return QStringLiteral("end at once");
    case Do::CloseForUpdate:
        return QStringLiteral("close for update");
    case Do::CheckForUpgrade:
        return QStringLiteral("check for upgrade");
    }
    return QString();
}

// The shown value is how the window is to appear when the program starts.
Event startUp(Shown shown)
{
    return { Kind::StartUp, shown };
}

// The window system tells of the window's state.
Event reported(Shown shown)
{
    return { Kind::Changed, shown };
}

// The fields go in order: kind, shown, a flag left false here, then the answer. The flag is the
// one fileClose sets to true. The shown state defaults to maximised.
Event exitAnswered(bool confirmed, Shown shown = Shown::Maximised)
{
    return { Kind::ExitAnswered, shown, false, confirmed };
}

// Events built with the kind alone leave every other field at its default.
const Event activated { Kind::Activated };
const Event closeBox { Kind::CloseRequested, Shown::Maximised };
// It differs from closeBox only by the third field, set to true, which tells File > Close apart
// from the close box.
const Event fileClose { Kind::CloseRequested, Shown::Maximised, true };
const Event trayOpen { Kind::TrayOpen };
const Event doubleClick { Kind::TrayDoubleClick };
const Event upgradeCheck { Kind::TrayUpgradeCheck };
const Event trayExit { Kind::TrayExit };
const Event alertClick { Kind::ComeForward };
const Event minimiseRequested { Kind::MinimiseRequested };
const Event updateStarted { Kind::UpdateStarted };
const Event updateInstalling { Kind::UpdateInstalling };
const Event browserMaximised { Kind::BrowserMaximised };
const Event browserNormalised { Kind::BrowserNormalised, Shown::Maximised };

// Short names keep the rows of the tables on one line each.
const Shown Max = Shown::Maximised;
const Shown Min = Shown::Minimised;
const Shown Normal = Shown::Normal;

// Only runInTray is set; every other fact keeps its default.
Facts withTray()
{
    Facts facts;
    facts.runInTray = true;
    return facts;
}

Facts taskbarOnly()
{
    Facts facts;
    facts.runInTray = false;
    return facts;
}

// A desktop that runs in the tray when one is available but never reports the window as minimised.
Facts wayland(bool tray)
{
    Facts facts;
    facts.runInTray = true;
    facts.trayAvailable = tray;
    facts.reportsMinimised = false;
    return facts;
}

// Adds an upgrade being installed to a desktop with a tray.
Facts installing()
{
    Facts facts = withTray();
    facts.upgradeInstall = true;
    return facts;
}

// One event and the actions it must bring, joined by ", ", at that moment and no other.
struct Moment
{
    // Each moment pairs an event with the exact actions it must bring. An empty string means it
    // must bring none.
    Event event;
    const char *actions;
};

struct Ordering
{
    const char *name;
    Facts facts;
    std::vector<Moment> moments;
    // The place the final state must be in after the last moment.
    Place endsIn;
};

// Starts from a default State and keeps next's returned state for the following event. So each
// expectation sees the effects of every earlier moment.
State run(const Facts &facts, const std::vector<Moment> &moments, const char *name)
{
    State state;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Step step = next(state, facts, moments[i].event);
        QStringList actions;
        for (const Action &action : step.actions)
            actions << describe(action.kind);
        // Joining with ", " makes the order count: "restore, raise" means two actions in that
        // order. An empty list joins to "" and matches a moment that must bring nothing. The
        // failure message gives the ordering's name and the event's index.
        EXPECT_EQ(actions.join(QStringLiteral(", ")).toStdString(), moments[i].actions)
            << name << ", event " << i;
        state = step.state;
    }
    return state;
}

TEST(WindowLife, Orderings)
{
    // Some rows show the rules directly. After an exit chosen from the tray, the close box asks
    // the question; a second close box while it is open brings nothing; a refused answer restores
    // the window and lets the close box hide it again. On a desktop without a window manager,
    // nothing is reported, so the tray's own events must restore the window. Once an EndNow or a
    // confirmed exit has happened, later events bring nothing at all.
    const Ordering orderings[] = {
        { "the alert's click on a visible maximised window, then minimised by the user",
          withTray(),
          { { startUp(Max), "restore" },
            { alertClick, "restore, raise" },
            { reported(Max), "restore" },
            { reported(Min), "hide to tray" },
            // The window system's word on the window it has let go brings nothing back.
            { reported(Max), "" },
            { reported(Normal), "" } },
          Place::InTray },
        { "the alert's click on a visible normal window, then the close box",
          withTray(),
          { { startUp(Max), "restore" },
            { reported(Normal), "" },
            { alertClick, "restore, raise" },
            { closeBox, "hide to tray" },
            { reported(Max), "" } },
          Place::InTray },
        { "the alert's click on a window minimised in the taskbar",
          taskbarOnly(),
          { { startUp(Max), "restore" },
            { closeBox, "minimise" },
            { reported(Min), "" },
            { alertClick, "restore, raise" },
            { reported(Max), "" },
            { closeBox, "minimise" } },
          Place::InTaskbar },
        { "the alert's click on a window hidden in the tray, then File > Close, twice",
          withTray(),
          { { startUp(Max), "restore" },
            { fileClose, "hide to tray" },
            { alertClick, "restore, raise" },
            { reported(Max), "" },
            { fileClose, "hide to tray" },
            { reported(Max), "" },
            { alertClick, "restore, raise" },
            { activated, "" },
            { fileClose, "hide to tray" } },
          Place::InTray },
        { "the alert's click while the window system still iconifies the window",
          withTray(),
          { { startUp(Max), "restore" },
            { reported(Min), "hide to tray" },
            { alertClick, "restore, raise" },
            { reported(Min), "" },
            { reported(Max), "" },
            { reported(Min), "hide to tray" } },
          Place::InTray },
        { "the alert's click while the window is still being unmapped",
          withTray(),
          { { startUp(Max), "restore" },
            { closeBox, "hide to tray" },
            { alertClick, "restore, raise" },
            { reported(Min), "" },
            { activated, "" },
            { closeBox, "hide to tray" } },
          Place::InTray },
        { "the alert's click and a later start while the registration is open",
          withTray(),
          { { alertClick, "" }, { trayOpen, "" }, { doubleClick, "" }, { startUp(Max), "restore" } },
          Place::Visible },
        { "activation of a visible window",
          withTray(),
          { { startUp(Max), "restore" }, { activated, "" }, { closeBox, "hide to tray" } },
          Place::InTray },
        { "an update started from the tray",
          withTray(),
          { { startUp(Max), "restore" }, { closeBox, "hide to tray" }, { updateStarted, "restore" } },
          Place::ComingBack },
        { "an update started after a start minimised to the tray",
          withTray(),
          { { startUp(Min), "hide to tray" }, { updateStarted, "restore" }, { reported(Max), "" } },
          Place::Visible },
        { "an update installing: no question",
          installing(),
          { { startUp(Max), "restore" },
            { updateInstalling, "close" },
            { closeBox, "close for update" },
            { alertClick, "" } },
          Place::Exiting },
        { "a later start while hidden in the tray",
          withTray(),
          { { startUp(Min), "hide to tray" }, { alertClick, "restore, raise" } },
          Place::ComingBack },
        { "Exit Orvane on a visible window, then Cancel",
          withTray(),
          { { startUp(Max), "restore" },
            { trayExit, "close" },
            { closeBox, "ask exit" },
            { closeBox, "" },
            { trayOpen, "" },
            { exitAnswered(false), "restore" },
            // The exit was called off: the close box minimises again.
            { closeBox, "hide to tray" } },
          Place::InTray },
        { "Exit Orvane on a window in the tray, then Cancel",
          withTray(),
          { { startUp(Max), "restore" },
            { closeBox, "hide to tray" },
            { trayExit, "close" },
            { closeBox, "ask exit" },
            { exitAnswered(false, Normal), "" },
            { reported(Max), "" } },
          Place::InTray },
        { "Exit Orvane, then OK",
          withTray(),
          { { startUp(Max), "restore" },
            { trayExit, "close" },
            { closeBox, "ask exit" },
            { exitAnswered(true), "delete icon, end at once" },
            { alertClick, "" },
            { closeBox, "" } },
          Place::Exiting },
        { "the close box on a window minimised in the taskbar asks",
          taskbarOnly(),
          { { startUp(Max), "restore" },
            { fileClose, "delete icon, minimise" },
            { closeBox, "ask exit" },
            { exitAnswered(false, Min), "" } },
          Place::InTaskbar },
        { "without a window manager nothing is ever reported",
          withTray(),
          { { startUp(Max), "restore" },
            { fileClose, "hide to tray" },
            { trayOpen, "restore" },
            { fileClose, "hide to tray" },
            { doubleClick, "restore" },
            { minimiseRequested, "hide to tray" } },
          Place::InTray },
        { "Wayland without a tray",
          wayland(false),
          { { startUp(Max), "restore" },
            { closeBox, "minimise" },
            { reported(Max), "" },
            { alertClick, "take off screen, restore, raise" },
            { closeBox, "minimise" } },
          Place::InTaskbar },
        { "Wayland with a tray",
          wayland(true),
          { { startUp(Min), "hide to tray" }, { trayOpen, "restore" }, { closeBox, "hide to tray" } },
          Place::InTray },
        { "a start minimised without a tray",
          wayland(false),
          { { startUp(Min), "show minimised" } },
          Place::InTaskbar },
        { "full-screen reading: minimising hides, a maximised window is not restored",
          withTray(),
          { { startUp(Max), "restore" },
            { browserMaximised, "" },
            { reported(Max), "" },
            { reported(Min), "hide to tray" },
            { browserNormalised, "" },
            { doubleClick, "restore" },
            { browserMaximised, "" },
            { browserNormalised, "" },
            { activated, "" },
            { browserMaximised, "" },
            { browserNormalised, "restore" } },
          Place::Visible },
        { "Check Free Upgrades from the tray",
          withTray(),
          { { startUp(Min), "hide to tray" },
            { upgradeCheck, "restore, check for upgrade" },
            { upgradeCheck, "restore, check for upgrade" } },
          Place::ComingBack },
        { "the home page over a window kept on top",
          withTray(),
          { { startUp(Max), "restore" }, { minimiseRequested, "hide to tray" }, { minimiseRequested, "" } },
          Place::InTray },
        { "a start at login with a tray",
          withTray(),
          { { { Kind::StartUpInTray }, "hide to tray" }, { trayOpen, "restore" } },
          Place::ComingBack },
        { "a start at login: the tray comes later",
          withTray(),
          { { { Kind::WaitForTray }, "" },
            { { Kind::TrayWaitEnded, Min, false, false, true }, "hide to tray" } },
          Place::InTray },
        { "a start at login: no tray in time",
          taskbarOnly(),
          { { { Kind::WaitForTray }, "" },
            { { Kind::TrayWaitEnded, Min, false, false, false }, "show minimised" } },
          Place::InTaskbar },
        { "a start at login: a later start while waiting, then the tray comes",
          withTray(),
          { { { Kind::WaitForTray }, "" },
            { alertClick, "restore, raise" },
            { { Kind::TrayWaitEnded, Min, false, false, true }, "" } },
          Place::ComingBack },
        { "another copy runs already",
          withTray(),
          { { { Kind::EndNow }, "end at once" }, { startUp(Max), "" } },
          Place::Exiting },
    };
    // Each ordering starts from its own default state, so rows do not affect one another.
    for (const Ordering &ordering : orderings)
        EXPECT_EQ(run(ordering.facts, ordering.moments, ordering.name).place, ordering.endsIn)
            << ordering.name;
}

// Every way back leaves a window that minimise, the close box and File > Close send back to the
// tray, where it stays whatever the window system says of the window it let go.
TEST(WindowLife, EveryWayBackLeavesAWindowThatGoesBackToTheTray)
{
    // Five ways back, three ways out and two starting points make thirty runs, each on a fresh
    // state.
    const Event waysBack[] = { trayOpen, doubleClick, alertClick, upgradeCheck, updateStarted };
    const Event waysOut[] = { reported(Min), closeBox, fileClose };
    for (const Event &back : waysBack) {
        for (const Event &out : waysOut) {
            for (const bool fromTray : { false, true }) {
                // The start is run through run, so its expected "restore" is checked on every pass
                // too.
                State state = run(withTray(), { { startUp(Max), "restore" } }, "start");
                const Facts facts = withTray();
                // With fromTray, the close box first sends the window to the tray, so the way back
                // starts from hidden.
                if (fromTray)
                    state = next(state, facts, closeBox).state;
                // The way back, a maximised report, the way out, then two late reports. Those last
                // two must not pull the window out of the tray again.
                for (const Event &event : { back, reported(Max), out, reported(Max), reported(Normal) })
                    state = next(state, facts, event).state;
                EXPECT_EQ(state.place, Place::InTray)
                    << int(back.kind) << " then " << int(out.kind) << (fromTray ? " from the tray" : "");
                // The way out must also clear the flag the way back set.
                EXPECT_FALSE(state.RestoreFromTray);
            }
        }
    }
}

TEST(WindowLife, TheFlagsOtherPartsReadAreKeptHere)
{
    const Facts facts = withTray();
    State state = run(facts, { { startUp(Max), "restore" }, { closeBox, "hide to tray" } }, "tray");
    // Opening from the tray sets RestoreFromTray, and the window's activation clears it again.
    state = next(state, facts, trayOpen).state;
    EXPECT_TRUE(state.RestoreFromTray);
    state = next(state, facts, activated).state;
    EXPECT_FALSE(state.RestoreFromTray);

    // An exit chosen from the tray sets TrayIconExit. The close box asks, and a refused answer
    // clears the flag.
    state = next(state, facts, trayExit).state;
    EXPECT_TRUE(state.TrayIconExit);
    state = next(next(state, facts, closeBox).state, facts, exitAnswered(false)).state;
    EXPECT_FALSE(state.TrayIconExit);

    // The fifth field carries whether always-on-top is on.
    state = next(state, facts, { Kind::AlwaysOnTop, Max, false, false, true }).state;
    EXPECT_TRUE(state.AlwaysOnTopActive);
    state = next(state, facts, browserMaximised).state;
    EXPECT_TRUE(state.BrowserMaximised);
    // Turning always-on-top off leaves BrowserMaximised set, so each flag is kept apart from the
    // others.
    state = next(state, facts, { Kind::AlwaysOnTop, Max, false, false, false }).state;
    EXPECT_FALSE(state.AlwaysOnTopActive);
    EXPECT_TRUE(state.BrowserMaximised);
}

} // namespace
