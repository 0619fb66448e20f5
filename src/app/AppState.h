#pragma once

#include "catalogue/PendingPdf.h"
#include "catalogue/ReportKindTable.h"
#include "shell/ErrorRecord.h"
#include "shell/Preferences.h"
#include "shell/SharedFlags.h"
#include "shell/UserAccount.h"

#include <QString>

// Everything the program keeps for as long as it runs; owned by main and passed by reference.
struct AppState
{
    QString applicationFolder;
    // The folder of the program file, which holds the token component and its registration tool.
    QString programFolder;
    // Scheme and host of the service, without a trailing slash; addresses append a path.
    QString serviceBaseUrl;
    // The desktop started the program at login: the window waits in the tray.
    bool startedAtLogin = false;
    // Where registered components live, without a trailing separator; empty until resolved.
    QString SystemFolder;
    Preferences preferences;
    UserAccount account;
    ErrorRecord lastError;
    ReportKindTable reportKinds;
    PendingPdf pendingPdf;
    SharedFlags flags;
};
