/*
 * Tests MainFormUnload, whose run() decides whether a request to close the main form may go ahead,
 * returning true to let it close. It reads and updates the shared flags, asks through the message
 * box and acts on a recording view that logs its calls and window state. An upgrade install closes
 * at once, a visible window is only minimised, and otherwise the user is asked whether to quit.
 */
#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "shell/MainFormUnload.h"

#include <gtest/gtest.h>

namespace {

using State = MainFormView::WindowState;

struct UnloadFixture : ShellFixture
{
    bool requestUnload()
    {
        // Each request builds a new MainFormUnload over the same flags and view, so the flags and
        // view are all that carry state between requests.
        MainFormUnload unload(flags, fake.messages, trap, view);
        return unload.run();
    }

    MainFormFlags flags;
    RecordingMainFormView view;
};

TEST(MainFormUnload, UpgradeInstallClosesWithoutAsking)
{
    UnloadFixture f;
    f.flags.UpgradeInstall = true;
    f.flags.TrayIconExit = true;
    EXPECT_TRUE(f.requestUnload());
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    // An upgrade install wins even over a tray exit: no question is asked and the view is never
    // touched.
    EXPECT_TRUE(f.view.calls.isEmpty());
}

TEST(MainFormUnload, VisibleWindowOnlyMinimises)
{
    UnloadFixture f;
    f.view.state = State::Maximised;
    // A plain close of a visible window is refused and the window is minimised instead.
    EXPECT_FALSE(f.requestUnload());
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_EQ(f.view.state, State::Minimised);
}

TEST(MainFormUnload, ExitQuestionOkEndsTheProgram)
{
    for (const bool fromTray : {true, false}) {
        UnloadFixture f;
        f.flags.TrayIconExit = fromTray;
        // The question is asked for a tray exit with the window maximised and for a close of an
        // already minimised window.
        f.view.state = fromTray ? State::Maximised : State::Minimised;
        f.fake.messages.answers = {MessageBox::Ok};

        EXPECT_TRUE(f.requestUnload());
        ASSERT_EQ(f.fake.messages.shown.size(), 1);
        EXPECT_EQ(f.fake.messages.shown[0].text, QStringLiteral("Are you sure you wish to quit Maravel?"));
        EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Exit Orvane"));
        EXPECT_EQ(f.fake.messages.shown[0].buttons, MessageBox::Buttons::OkCancel);
        // Ok removes the tray icon first and then ends the program at once.
        EXPECT_EQ(f.view.calls, QStringList({QStringLiteral("deleteTrayIcon"),
                                             QStringLiteral("endProgramAtOnce")}));
    }
}

TEST(MainFormUnload, ExitQuestionCancelKeepsRunning)
{
    UnloadFixture f;
    f.flags.TrayIconExit = true;
    f.view.state = State::Maximised;
    f.fake.messages.answers = {MessageBox::Cancel};

    EXPECT_FALSE(f.requestUnload());
    // Cancel clears the tray-exit flag and resizes the view, leaving it maximised.
    EXPECT_FALSE(f.flags.TrayIconExit);
    EXPECT_EQ(f.view.calls, QStringList({QStringLiteral("resize")}));
    EXPECT_EQ(f.view.state, State::Maximised);
}

} // namespace
