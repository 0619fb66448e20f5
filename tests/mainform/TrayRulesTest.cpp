#include "mainform/TrayRules.h"

#include <gtest/gtest.h>

namespace {

using namespace TrayRules;
using State = MainFormView::WindowState;

// An embedding tray passes every press and opens the icon's menu on a right press itself; a
// StatusNotifier host draws the menu and tells only of activation (its left click).
TEST(TrayRules, PressesByTheTrayThatShowsTheIcon)
{
    const struct
    {
        MouseAction action;
        Response embedding;
        Response statusNotifier;
    } rows[] = {
        { MouseAction::LeftPress, Response::PopUpMenu, Response::OpenDefaultItem },
        { MouseAction::RightPress, Response::Nothing, Response::Nothing },
        { MouseAction::LeftDoubleClick, Response::Restore, Response::Restore },
        { MouseAction::LeftRelease, Response::Nothing, Response::Nothing },
        { MouseAction::RightRelease, Response::Nothing, Response::Nothing },
        { MouseAction::RightDoubleClick, Response::Nothing, Response::Nothing },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.action));
        EXPECT_EQ(respond(row.action, Host::Embedding), row.embedding);
        EXPECT_EQ(respond(row.action, Host::StatusNotifier), row.statusNotifier);
    }
}

TEST(TrayRules, AfterResizeTable)
{
    const struct
    {
        bool runInTray;
        bool trayAvailable;
        bool browserMaximised;
        bool restoreFromTray;
        State state;
        bool hide;
        bool restore;
        bool relayBrowser;
    } rows[] = {
        // Preference off, or no tray on this desktop: the window behaves like any other.
        {false, true, false, false, State::Minimised, false, false, false},
        {true, false, false, false, State::Minimised, false, false, false},
        {true, false, true, false, State::Minimised, false, false, false},
        // Three panes shown.
        {true, true, false, false, State::Minimised, true, false, false},
        {true, true, false, false, State::Normal, false, false, false},
        {true, true, false, false, State::Maximised, false, true, false},
        {true, true, false, true, State::Normal, false, true, false},
        {true, true, false, true, State::Minimised, false, true, false},
        // Full-screen reading: the browser is laid out again in every case.
        {true, true, true, false, State::Minimised, true, false, true},
        {true, true, true, true, State::Minimised, false, false, true},
        {true, true, true, false, State::Maximised, false, false, true},
    };
    for (const auto &row : rows) {
        WindowFacts facts;
        facts.runInTray = row.runInTray;
        facts.trayAvailable = row.trayAvailable;
        facts.browserMaximised = row.browserMaximised;
        facts.restoreFromTray = row.restoreFromTray;
        facts.state = row.state;
        const AfterResize after = afterResize(facts);
        const auto where = ::testing::Message()
                           << row.runInTray << row.trayAvailable << row.browserMaximised
                           << row.restoreFromTray << int(row.state);
        EXPECT_EQ(after.hideToTray, row.hide) << where;
        EXPECT_EQ(after.restore, row.restore) << where;
        EXPECT_EQ(after.clearRestoreFromTray, row.restore) << where;
        EXPECT_EQ(after.layOutMaximisedBrowser, row.relayBrowser) << where;
    }
}

} // namespace
