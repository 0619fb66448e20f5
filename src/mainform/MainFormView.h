#pragma once

// What the main window's load and unload ask of the window itself.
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
    virtual void NoSysIcon(bool restore) = 0;
    virtual void setWindowState(WindowState state) = 0;
    virtual bool isMinimised() const = 0;
    // Hidden to the tray: the window is not shown at all, only the tray icon is.
    virtual bool isHiddenInTray() const = 0;
    virtual void runResizeHandling() = 0;
    // The first show of a window not shown yet, minimised in the taskbar from the start.
    virtual void showMinimisedAtStart() = 0;
    // Installs (or lifts) the smallest size the user may drag the window to.
    virtual void HookWindowProc(bool install) = 0;
    virtual void deleteTrayIcon() = 0;
    virtual void showTrayIcon() = 0;
    // Destroys every window without its unload handling, stops every timer and ends the process.
    virtual void endProgramAtOnce() = 0;
};
