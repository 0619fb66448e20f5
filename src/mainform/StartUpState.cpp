#include "mainform/StartUpState.h"

StartUpState startUpState(const StartUpFacts &facts)
{
    if (!facts.startedAtLogin)
        return StartUpState::PerOptions;
    if (facts.shownMeanwhile)
        return StartUpState::AsItIs;
    switch (facts.tray) {
    case TrayHostSeen::Present:
        return StartUpState::HiddenInTray;
    case TrayHostSeen::NotYet:
        return StartUpState::WaitingForTray;
    case TrayHostSeen::NoneInTime:
        break;
    }
    return StartUpState::MinimisedInTaskbar;
}
