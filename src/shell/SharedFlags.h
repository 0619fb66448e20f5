#pragma once

// Program-wide flags, all false at start.
struct SharedFlags
{
    bool FirstRunDialogOpen = false;
    bool NewAccountRequested = false;
    bool CatalogueBusy = false;
    // The first load has read the catalogues into the trees: until then nothing is new.
    bool TreesLoaded = false;
    bool UpdateInProgress = false;
    bool DownloadCancelled = false;
    // The program is ending at once: work resumed after a wait stops without leaving traces.
    bool ProgramEnding = false;
    // An update is installing: the main window closes without asking.
    bool UpgradeInstall = false;
    bool NewVersionDetected = false;
};
