#pragma once

// What the main window's load and the program's commands ask of the window itself.
class MainFormView
{
public:
    enum class WindowState { Normal, Minimised, Maximised };

    virtual ~MainFormView() = default;

    virtual void initStatusLabels() = 0;
    virtual void setTimerLoadFilesEnabled(bool enabled) = 0;
    virtual void setNewVersionTimerEnabled(bool enabled) = 0;
    virtual void initProgressBar() = 0;
    virtual void colourFrameCorners() = 0;
    // The load shows the window in its start-up state: maximised, or minimised (to the tray
    // where the preference sends it there).
    virtual void startUp(WindowState state) = 0;
    // A start at login: the window goes straight to the tray, or waits unshown for the desktop's
    // tray, which comes (`trayCame`) or not in time (the window then starts in the taskbar).
    virtual void startUpInTray() = 0;
    virtual void waitForTray() = 0;
    virtual void trayWaitEnded(bool trayCame) = 0;
    // Minimised at the program's request, to the tray where the preference sends it there.
    virtual void minimise() = 0;
    // The window is kept above the others.
    virtual bool keptOnTop() const = 0;
    // Installs (or lifts) the smallest size the user may drag the window to.
    virtual void HookWindowProc(bool install) = 0;
    virtual void deleteTrayIcon() = 0;
    // Destroys every window without its unload handling, stops every timer and ends the process.
    virtual void endProgramAtOnce() = 0;
};
