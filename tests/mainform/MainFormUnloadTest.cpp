/*
 * Tests the CloseDecision that MainFormUnload.run returns for each way a close can arrive. An
 * upgrade install closes for update without asking. A close on a visible window only minimises it.
 * An exit question answered Ok ends the program, and Cancel keeps it running and clears
 * TrayIconExit. fake.messages.answers queues the replies, and shown records each box asked.
 */
#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "mainform/MainFormUnload.h"

#include <gtest/gtest.h>

namespace {

using State = MainFormView::WindowState;

struct UnloadFixture : ShellFixture
{
    CloseDecision requestUnload()
    {
        // A fresh MainFormUnload for each request, over the fixture's flags, message boxes, trap
        // and recording view.
        MainFormUnload unload(state.flags, fake.messages, trap, view);
        return unload.run();
    }

    RecordingMainFormView view;
};

TEST(MainFormUnload, UpgradeInstallClosesWithoutAsking)
{
    UnloadFixture f;
    f.state.flags.UpgradeInstall = true;
    f.state.flags.TrayIconExit = true;
    EXPECT_EQ(f.requestUnload(), CloseDecision::CloseForUpdate);
    EXPECT_TRUE(f.state.flags.ProgramEnding);
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_TRUE(f.view.calls.isEmpty());
}

// Without TrayIconExit, a Maximised window just becomes Minimised and no question is asked.
TEST(MainFormUnload, VisibleWindowOnlyMinimises)
{
    UnloadFixture f;
    f.view.state = State::Maximised;
    EXPECT_EQ(f.requestUnload(), CloseDecision::Stay);
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_EQ(f.view.state, State::Minimised);
    EXPECT_FALSE(f.state.flags.ProgramEnding);
}

TEST(MainFormUnload, ExitQuestionOkEndsTheProgram)
{
    // A tray exit on a maximised window and a plain close on a minimised one both ask the same
    // question and both end at once.
    for (const bool fromTray : {true, false}) {
        UnloadFixture f;
        f.state.flags.TrayIconExit = fromTray;
        f.view.state = fromTray ? State::Maximised : State::Minimised;
        f.fake.messages.answers = {MessageBox::Ok};

        EXPECT_EQ(f.requestUnload(), CloseDecision::EndAtOnce);
        ASSERT_EQ(f.fake.messages.shown.size(), 1);
        EXPECT_EQ(f.fake.messages.shown[0].text, QStringLiteral("Are you sure you wish to quit Maravel?"));
        EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Exit Orvane"));
        EXPECT_EQ(f.fake.messages.shown[0].buttons, MessageBox::Buttons::OkCancel);
        EXPECT_TRUE(f.state.flags.ProgramEnding);
        EXPECT_TRUE(f.view.calls.isEmpty());
    }
}

TEST(MainFormUnload, ExitQuestionCancelKeepsRunning)
{
    UnloadFixture f;
    f.state.flags.TrayIconExit = true;
    f.view.state = State::Maximised;
    f.fake.messages.answers = {MessageBox::Cancel};

    EXPECT_EQ(f.requestUnload(), CloseDecision::Stay);
    EXPECT_FALSE(f.state.flags.TrayIconExit);
    EXPECT_FALSE(f.state.flags.ProgramEnding);
    // Cancel shows the tray icon again and resizes, leaving the window Maximised.
    EXPECT_EQ(f.view.calls, QStringList({QStringLiteral("showTrayIcon"), QStringLiteral("resize")}));
    EXPECT_EQ(f.view.state, State::Maximised);
}

TEST(MainFormUnload, ExitQuestionCancelLeavesAWindowHiddenInTheTrayThereWithItsIcon)
{
    UnloadFixture f;
    f.state.flags.TrayIconExit = true;
    // A window hidden in the tray gets its icon back but no resize.
    f.view.hiddenInTray = true;
    f.fake.messages.answers = {MessageBox::Cancel};

    EXPECT_EQ(f.requestUnload(), CloseDecision::Stay);
    EXPECT_EQ(f.view.calls, QStringList({QStringLiteral("showTrayIcon")}));
}

} // namespace
