/*
 * Picks the window's starting state: by the Options unless started at login, then by tray
 * presence.
 */
#include "mainform/StartUpState.h"

StartUpState startUpState(const StartUpFacts &facts)
{
    if (!facts.startedAtLogin)
        return StartUpState::PerOptions;
    return facts.tray == TrayHostSeen::Present ? StartUpState::HiddenInTray
                                               : StartUpState::WaitingForTray;
}
