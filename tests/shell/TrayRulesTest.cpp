/*
 * Checks the tray rules as plain functions. respond maps each tray mouse action to opening the
 * menu, restoring the window or doing nothing. afterResize turns the facts about the main window
 * after a resize into what should happen next. The resize test walks a table of facts and expected
 * outcomes, fills a WindowFacts for each row, and compares every field of the AfterResize it gets
 * back.
 */
#include "shell/TrayRules.h"

#include <gtest/gtest.h>

namespace {

using namespace TrayRules;
using State = MainFormView::WindowState;

// Both presses open the menu and only the left double-click restores. Releases and the right
// double-click do nothing.
TEST(TrayRules, PressesOpenTheMenuAndADoubleClickRestores)
{
    EXPECT_EQ(respond(MouseAction::LeftPress), Response::PopUpMenu);
    EXPECT_EQ(respond(MouseAction::RightPress), Response::PopUpMenu);
    EXPECT_EQ(respond(MouseAction::LeftDoubleClick), Response::Restore);
    for (MouseAction nothing : {MouseAction::LeftRelease, MouseAction::RightRelease,
                                MouseAction::RightDoubleClick})
        EXPECT_EQ(respond(nothing), Response::Nothing);
}

TEST(TrayRules, AfterResizeTable)
{
    // The first five fields of a row are the inputs and the last three the expected outcomes. The
    // restore column is checked against both restore and clearRestoreFromTray, so the
    // restore-from-tray flag is expected to be cleared exactly when a restore happens. For
    // example, {true, true, false, true, Normal} expects a restore and a cleared flag but no
    // hiding.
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
        // Adds the row's inputs, with the state as its integer, to every failure message so a
        // failing row can be found in the table.
        const auto where = ::testing::Message()
                           << row.runInTray << row.trayAvailable << row.browserMaximised
                           << row.restoreFromTray << int(row.state);
        EXPECT_EQ(after.hideToTray, row.hide) << where;
        EXPECT_EQ(after.restore, row.restore) << where;
        // Uses the restore column on purpose: clearing the flag and restoring go together in every
        // row.
        EXPECT_EQ(after.clearRestoreFromTray, row.restore) << where;
        EXPECT_EQ(after.layOutMaximisedBrowser, row.relayBrowser) << where;
    }
}

} // namespace
