#pragma once

#include "RecordingBrowser.h"
#include "mainform/MainFormView.h"

#include <QStringList>
#include <functional>

// Records what the load and unload asked of the window, in order.
class RecordingMainFormView : public MainFormView
{
public:
    void initStatusLabels() override { calls << QStringLiteral("initStatusLabels"); }
    void setTimerLoadFilesEnabled(bool enabled) override
    {
        timerLoadFiles = enabled;
        calls << QStringLiteral("TimerLoadFiles=%1").arg(enabled);
    }
    void setNewVersionTimerEnabled(bool enabled) override
    {
        newVersionTimer = enabled;
        calls << QStringLiteral("NewVersionTimer=%1").arg(enabled);
    }
    void initProgressBar() override { calls << QStringLiteral("initProgressBar"); }
    void colourFrameCorners() override { calls << QStringLiteral("colourFrameCorners"); }
    // Stands in for the first-run account choice.
    void showBeforeRegisterModal()
    {
        calls << QStringLiteral("BeforeRegister");
        if (duringBeforeRegister)
            duringBeforeRegister();
    }
    void NoSysIcon(bool restore) override
    {
        calls << QStringLiteral("noSysIcon=%1").arg(restore);
        if (restore)
            visible = true;
    }
    void setWindowState(WindowState newState) override
    {
        state = newState;
        calls << QStringLiteral("windowState=%1").arg(int(newState));
    }
    bool isMinimised() const override { return state == WindowState::Minimised; }
    void runResizeHandling() override { calls << QStringLiteral("resize"); }
    void showMinimisedAtStart() override
    {
        state = WindowState::Minimised;
        visible = true;
        calls << QStringLiteral("showMinimisedAtStart");
    }
    void HookWindowProc(bool install) override
    {
        calls << QStringLiteral("HookWindowProc=%1").arg(install);
    }
    void deleteTrayIcon() override { calls << QStringLiteral("deleteTrayIcon"); }
    void showTrayIcon() override { calls << QStringLiteral("showTrayIcon"); }
    bool isHiddenInTray() const override { return hiddenInTray; }
    void endProgramAtOnce() override { calls << QStringLiteral("endProgramAtOnce"); }

    // The reading pane, whose navigations are recorded among the window's calls.
    struct ReadingPane : RecordingBrowser
    {
        explicit ReadingPane(QStringList &calls)
            : m_calls(calls)
        {
        }
        void Navigate(const QString &address) override
        {
            m_calls << QStringLiteral("navigate ") + address;
            RecordingBrowser::Navigate(address);
        }
        QStringList &m_calls;
    };

    QStringList calls;
    ReadingPane readingPane { calls };
    bool timerLoadFiles = true;
    bool newVersionTimer = false;
    bool visible = false;
    bool hiddenInTray = false;
    WindowState state = WindowState::Normal;
    std::function<void()> duringBeforeRegister;
};
