#pragma once

// What the update check asks of the windows: the download window over the main window, and the
// main window's closing once an upgrade is under way.
class UpdateWindowOpener
{
public:
    virtual ~UpdateWindowOpener() = default;
    // Makes the main window visible and maximised, then shows the download window modally over
    // it; returns once that window has closed.
    virtual void showDownloadWindow() = 0;
    // Closes the main window, which ends the program.
    virtual void closeMainWindow() = 0;
};
