#include "mainform/WindowLife.h"

namespace WindowLife {

namespace {

using Do = Action::Kind;
using Kind = Event::Kind;

bool hidesToTray(const Facts &facts)
{
    return facts.runInTray && facts.trayAvailable;
}

void add(Step &step, std::initializer_list<Do> actions)
{
    for (const Do action : actions)
        step.actions.append({ action });
}

bool onScreen(Place place)
{
    return place == Place::Visible || place == Place::ComingBack;
}

// The tray rules of the resize handling, for a window on the screen now in state `shown`: a
// minimised window goes to the tray where there is one to hold it, and a maximised window is
// given the focus again. A full-screen reading pane keeps its layout and is never restored.
void visibleChanged(Step &step, const Facts &facts, Shown shown)
{
    State &state = step.state;
    state.place = Place::Visible;
    if (shown == Shown::Minimised) {
        if (hidesToTray(facts)) {
            add(step, { Do::HideToTray });
            state.place = Place::InTray;
        } else {
            state.place = Place::InTaskbar;
        }
    } else if (shown == Shown::Maximised && hidesToTray(facts) && !state.BrowserMaximised) {
        add(step, { Do::Restore });
    }
}

// The window leaves the screen at the program's request: to the tray without passing through the
// taskbar, so that no minimising is still under way when it is hidden.
void minimise(Step &step, const Facts &facts, bool dropIcon)
{
    if (hidesToTray(facts)) {
        add(step, { Do::HideToTray });
        step.state.place = Place::InTray;
        return;
    }
    if (dropIcon)
        add(step, { Do::DeleteTrayIcon });
    add(step, { Do::Minimise });
    step.state.place = Place::InTaskbar;
}

// Every way back gives a maximised window with the focus. A window the window system cannot
// un-minimise is taken off the screen first and shown anew.
void comeBack(Step &step, const Facts &facts, bool fromTrayMenu)
{
    State &state = step.state;
    if (state.place == Place::InTaskbar && !facts.reportsMinimised)
        add(step, { Do::TakeOffScreen });
    add(step, { Do::Restore });
    if (state.place == Place::Visible)
        return;
    state.place = Place::ComingBack;
    state.RestoreFromTray = fromTrayMenu;
}

void arrived(State &state)
{
    state.place = Place::Visible;
    state.RestoreFromTray = false;
}

void changed(Step &step, const Facts &facts, Shown shown)
{
    State &state = step.state;
    switch (state.place) {
    case Place::Visible:
        visibleChanged(step, facts, shown);
        break;
    case Place::ComingBack:
        // A minimised state before the window shows is left over from its way out.
        if (shown != Shown::Minimised)
            arrived(state);
        break;
    case Place::InTaskbar:
        // Back from the taskbar by the user's hand; where the window system never says that it
        // minimised a window, it does not say either that it brought one back.
        if (shown != Shown::Minimised && facts.reportsMinimised)
            visibleChanged(step, facts, shown);
        break;
    case Place::Starting:
    case Place::WaitingForTray:
    case Place::InTray:
    case Place::Closing:
    case Place::Exiting:
        break;
    }
}

void startUp(Step &step, const Facts &facts, Shown shown)
{
    State &state = step.state;
    switch (shown) {
    case Shown::Maximised:
        add(step, { Do::Restore });
        state.place = Place::Visible;
        break;
    case Shown::Minimised:
        if (hidesToTray(facts)) {
            add(step, { Do::HideToTray });
            state.place = Place::InTray;
        } else {
            add(step, { Do::ShowMinimised });
            state.place = Place::InTaskbar;
        }
        break;
    case Shown::Normal:
        // A load that ended early shows the window as it is.
        add(step, { Do::Show });
        state.place = Place::Visible;
        break;
    }
}

void closeRequested(Step &step, const Facts &facts, const Event &event)
{
    State &state = step.state;
    if (state.place == Place::Exiting || state.place == Place::Closing)
        return;
    if (facts.upgradeInstall) {
        add(step, { Do::CloseForUpdate });
        state.place = Place::Exiting;
        return;
    }
    const bool minimised = state.place == Place::InTray || state.place == Place::InTaskbar;
    if (minimised || state.TrayIconExit) {
        add(step, { Do::AskExit });
        state.returnTo = state.place;
        state.place = Place::Closing;
        return;
    }
    state.TrayIconExit = false;
    minimise(step, facts, event.fromMenu);
}

void exitAnswered(Step &step, const Facts &facts, const Event &event)
{
    State &state = step.state;
    if (state.place != Place::Closing)
        return;
    if (event.confirmed) {
        add(step, { Do::DeleteTrayIcon, Do::EndAtOnce });
        state.place = Place::Exiting;
        return;
    }
    // The program goes on as it was; a window on the screen follows the resize handling.
    state.TrayIconExit = false;
    state.place = state.returnTo;
    if (state.place == Place::Visible)
        visibleChanged(step, facts, event.shown);
}

} // namespace

Step next(const State &state, const Facts &facts, const Event &event)
{
    Step step { state, {} };
    State &now = step.state;
    const bool settled = now.place != Place::Starting && now.place != Place::Closing
        && now.place != Place::Exiting;
    switch (event.kind) {
    case Kind::StartUp:
        if (now.place == Place::Starting)
            startUp(step, facts, event.shown);
        break;
    case Kind::StartUpInTray:
        if (now.place == Place::Starting) {
            add(step, { Do::HideToTray });
            now.place = Place::InTray;
        }
        break;
    case Kind::WaitForTray:
        if (now.place == Place::Starting)
            now.place = Place::WaitingForTray;
        break;
    case Kind::TrayWaitEnded:
        // A window brought back meanwhile stays where the user put it.
        if (now.place == Place::WaitingForTray) {
            add(step, { event.on ? Do::HideToTray : Do::ShowMinimised });
            now.place = event.on ? Place::InTray : Place::InTaskbar;
        }
        break;
    case Kind::Changed:
        changed(step, facts, event.shown);
        break;
    case Kind::Activated:
        if (now.place == Place::ComingBack)
            arrived(now);
        break;
    case Kind::CloseRequested:
        closeRequested(step, facts, event);
        break;
    case Kind::ExitAnswered:
        exitAnswered(step, facts, event);
        break;
    case Kind::TrayOpen:
    case Kind::TrayDoubleClick:
    case Kind::UpdateStarted:
        if (settled)
            comeBack(step, facts, event.kind == Kind::TrayOpen);
        break;
    case Kind::ComeForward:
        if (settled) {
            comeBack(step, facts, true);
            add(step, { Do::Raise });
        }
        break;
    case Kind::TrayUpgradeCheck:
        if (settled) {
            comeBack(step, facts, false);
            add(step, { Do::CheckForUpgrade });
        }
        break;
    case Kind::TrayExit:
        if (settled) {
            now.TrayIconExit = true;
            add(step, { Do::Close });
        }
        break;
    case Kind::UpdateInstalling:
        if (now.place != Place::Exiting) {
            now.TrayIconExit = true;
            add(step, { Do::Close });
        }
        break;
    case Kind::MinimiseRequested:
        if (onScreen(now.place))
            minimise(step, facts, false);
        break;
    case Kind::BrowserMaximised:
        now.BrowserMaximised = true;
        break;
    case Kind::BrowserNormalised:
        now.BrowserMaximised = false;
        if (now.place == Place::Visible)
            visibleChanged(step, facts, event.shown);
        break;
    case Kind::AlwaysOnTop:
        now.AlwaysOnTopActive = event.on;
        break;
    case Kind::EndNow:
        if (now.place != Place::Exiting) {
            add(step, { Do::EndAtOnce });
            now.place = Place::Exiting;
        }
        break;
    }
    return step;
}

} // namespace WindowLife
