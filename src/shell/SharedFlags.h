#pragma once

// Program-wide flags, all false at start.
struct SharedFlags
{
    bool FirstRunDialogOpen = false;
    bool NewAccountRequested = false;
    bool CatalogueBusy = false;
    bool UpdateInProgress = false;
    bool DownloadCancelled = false;
    bool BrowserMaximised = false;
    bool RestoreFromTray = false;
    bool AlwaysOnTopActive = false;
    // The program is ending at once: work resumed after a wait stops without leaving traces.
    bool ProgramEnding = false;
    // The tray's "Exit Orvane" asked the main window to close.
    bool TrayIconExit = false;
    // An update is installing: the main window closes without asking.
    bool UpgradeInstall = false;
    bool NewVersionDetected = false;
};
