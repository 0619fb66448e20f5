/*
 * Checks how the start-up state is chosen from two facts: whether the program was started at
 * login, and whether a tray host is seen. It tests this first as a pure table over startUpState,
 * then through a whole MainFormLoad run against a recording view and a fake tray-host watch. The
 * fixture runs the load and keeps only the view's calls from the first start-up call up to the
 * file-loading timer, so each test compares just the moment the window is placed. The last two
 * tests then drive the fake watch after the load, to see how the end of the wait reaches the view.
 */
#include "mainform/StartUpState.h"

#include "FakeTrayHostWatch.h"
#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "mainform/MainFormLoad.h"

#include <gtest/gtest.h>

namespace {

TEST(StartUpState, Table)
{
    using S = StartUpState;
    using T = TrayHostSeen;
    // Each row carries a name, so a failing expectation says which pair of facts it was.
    const struct
    {
        const char *name;
        StartUpFacts facts;
        StartUpState expected;
    } rows[] = {
        { "by hand, a tray", { false, T::Present }, S::PerOptions },
        { "by hand, no tray yet", { false, T::NotYet }, S::PerOptions },
        { "at login, a tray", { true, T::Present }, S::HiddenInTray },
        { "at login, no tray yet", { true, T::NotYet }, S::WaitingForTray },
    };
    // The row's name is streamed after the comparison, so a failure in the loop still points at
    // one row.
    for (const auto &row : rows)
        EXPECT_EQ(startUpState(row.facts), row.expected) << row.name;
}

// The load of a login start, with the window's calls that each moment brings.
struct LoginLoad : ShellFixture
{
    bool runLoad(bool atLogin)
    {
        // Written before the load is built, so the settings the load reads already hold this
        // value.
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
        // The last braced pair gives the load its start-up facts: the login flag and the watch.
        // The watch is passed by address, so the test can still drive it after run has returned.
        MainFormLoad load(state.applicationFolder, state.preferences, state.account, state.flags,
                          { fake.settings, fake.instance, fake.connection, fake.clock, accounts,
                            trap, view.readingPane },
                          view, { [] {}, [] {}, [] {} }, { atLogin, &trayHosts });
        return load.run();
    }

    // The window's calls from the start-up state on, up to the timers.
    QStringList startCalls() const
    {
        // Keeps a slice of the recorded calls: from the first that starts with startUp or
        // waitForTray, up to but not including the first TimerLoadFiles=1. For example, the calls
        // "a", "startUp=1", "b", "TimerLoadFiles=1" give "startUp=1", "b".
        QStringList calls;
        bool started = false;
        for (const QString &call : view.calls) {
            if (call.startsWith(QLatin1String("TimerLoadFiles=1")))
                break;
            // Once set, started stays true, so every later call is kept until the timer call ends
            // the loop.
            started = started || call.startsWith(QLatin1String("startUp"))
                || call.startsWith(QLatin1String("waitForTray"));
            if (started)
                calls << call;
        }
        return calls;
    }

    RecordingMainFormView view;
    FakeTrayHostWatch trayHosts;
};

TEST(StartUpState, ByHandTheOptionsDecideAndNoTrayIsAwaited)
{
    LoginLoad f;
    f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("MinimizeOnStartUp"),
                          QStringLiteral("True"));
    f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("FullScreenOnStartUp"),
                          QStringLiteral("False"));
    ASSERT_TRUE(f.runLoad(false));
    EXPECT_EQ(f.startCalls(), QStringList({ "startUp=1" }));
    // No wait limit was asked of the watch, because a start by hand never waits for a tray.
    EXPECT_FALSE(f.trayHosts.askedLimit);
}

TEST(StartUpState, AtLoginWithATrayTheWindowGoesStraightToTheTray)
{
    LoginLoad f;
    f.trayHosts.hostPresent = true;
    ASSERT_TRUE(f.runLoad(true));
    EXPECT_EQ(f.startCalls(), QStringList({ "startUpInTray" }));
    EXPECT_FALSE(f.view.visible);
}

TEST(StartUpState, AtLoginATrayThatComesLaterTakesTheHiddenWindow)
{
    LoginLoad f;
    ASSERT_TRUE(f.runLoad(true));
    EXPECT_EQ(f.startCalls(), QStringList({ "waitForTray" }));
    EXPECT_TRUE(f.view.timerLoadFiles);
    ASSERT_TRUE(f.trayHosts.waiting());
    // The load asks the watch to wait at most 30000 milliseconds, that is 30 seconds, for a tray
    // host.
    EXPECT_EQ(f.trayHosts.askedLimit, std::chrono::milliseconds(30000));

    // Clearing the record leaves only the calls that the host's arrival brings about.
    f.view.calls.clear();
    f.trayHosts.hostCame();
    EXPECT_EQ(f.view.calls, QStringList({ "trayWaitEnded=1" }));
}

TEST(StartUpState, AtLoginWithoutATrayInTimeTheWindowStartsInTheTaskbar)
{
    LoginLoad f;
    ASSERT_TRUE(f.runLoad(true));
    f.view.calls.clear();
    // The wait runs out with no host, and the view is told with 0 instead of 1.
    f.trayHosts.waitOver();
    EXPECT_EQ(f.view.calls, QStringList({ "trayWaitEnded=0" }));
}

} // namespace
