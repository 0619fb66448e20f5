/*
 * Each window call appends a line to `calls`, and the reading pane writes its navigations to the
 * same list, so a test can check the order of window steps and page loads together. Calls that
 * change the window also set fields (`state`, `visible`, the timer flags) for direct checks.
 */
#pragma once

#include "RecordingBrowser.h"
#include "mainform/MainFormView.h"

#include <QStringList>
#include <functional>

// Records what the load and the commands asked of the window, in order.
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
        // The hook lets a test act while the choice is up, before the call returns.
        if (duringBeforeRegister)
            duringBeforeRegister();
    }
    void startUp(WindowState startState) override
    {
        // Shows the window and sets its state in one call; `startUpInTray` only hides it and keeps
        // the state.
        state = startState;
        visible = true;
        calls << QStringLiteral("startUp=%1").arg(int(startState));
    }
    void minimise() override
    {
        state = WindowState::Minimised;
        calls << QStringLiteral("minimise");
    }
    void startUpInTray() override
    {
        visible = false;
        calls << QStringLiteral("startUpInTray");
    }
    void waitForTray() override { calls << QStringLiteral("waitForTray"); }
    void trayWaitEnded(bool trayCame) override
    {
        calls << QStringLiteral("trayWaitEnded=%1").arg(trayCame);
    }
    // Nothing the program calls changes `onTop`; only the test sets it.
    bool keptOnTop() const override { return onTop; }
    void HookWindowProc(bool install) override
    {
        calls << QStringLiteral("HookWindowProc=%1").arg(install);
    }
    void deleteTrayIcon() override { calls << QStringLiteral("deleteTrayIcon"); }
    void endProgramAtOnce() override { calls << QStringLiteral("endProgramAtOnce"); }

    // The reading pane, whose navigations are recorded among the window's calls.
    struct ReadingPane : RecordingBrowser
    {
        // The pane holds a reference to the view's own list, so its lines fall between the
        // window's lines in call order.
        explicit ReadingPane(QStringList &calls)
            : m_calls(calls)
        {
        }
        void Navigate(const QString &address) override
        {
            m_calls << QStringLiteral("navigate ") + address;
            // The address is also kept in the pane's own `navigations`.
            RecordingBrowser::Navigate(address);
        }
        QStringList &m_calls;
    };

    QStringList calls;
    // Members are built in declaration order, so `calls` must stay above `readingPane`, which
    // binds to it when built.
    ReadingPane readingPane { calls };
    // Starts true and `newVersionTimer` false, so a test can see which of them a load switches.
    bool timerLoadFiles = true;
    bool newVersionTimer = false;
    bool visible = false;
    bool onTop = false;
    WindowState state = WindowState::Normal;
    std::function<void()> duringBeforeRegister;
};
