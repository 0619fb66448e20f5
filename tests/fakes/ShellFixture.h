/*
 * Builds the program-wide state and shell services over one FakePlatform, with the status line
 * drawing on a recording view and the error trap on a counting window.
 */
#pragma once

#include "CountingErrorWindow.h"
#include "FakePlatform.h"
#include "RecordingStatusView.h"
#include "shell/AccountStore.h"
#include "app/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"

// The program-wide state and shell services over fakes, as main wires them.
struct ShellFixture
{
    ShellFixture()
    {
        state.applicationFolder = QStringLiteral("/opt/orvane");
        state.serviceBaseUrl = QStringLiteral("http://127.0.0.1:8750");
        // Attached in the body, once every member, including the view and the window, has been
        // built.
        status.attachView(&statusView);
        trap.attachWindow(&errorWindow);
    }

    FakePlatform fake;
    AppState state;
    RecordingStatusView statusView;
    // Members are built in declaration order, so `fake`, `state` and `status` exist before the
    // services that take references to them; moving a service above them would hand it an unbuilt
    // object.
    StatusLine status{fake.connection, fake.messages};
    ErrorTrap trap{state.lastError, status};
    CountingErrorWindow errorWindow;
    AccountStore accounts{fake.settings, fake.credentials, fake.messages, trap};
};
