/*
 * Tests trapErrors, which runs a callable under a routine tag and passes it an ErrorLine that the
 * callable sets to mark its progress. When the callable throws, the tag, the error number, its
 * description and the last line set are stored in the fixture's lastError, the error window opens,
 * the status shows the error and then idle, and a default value is returned. Without a throw the
 * result passes through and nothing is shown.
 */
#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ErrorTrap, RecordsTheFailingLineAndShowsErrorThenIdle)
{
    ShellFixture f;
    const int result = f.trap.trapErrors(QStringLiteral("NoSysIcon"), [](ErrorLine &line) {
        line = 170;
        // Only the last value set before the throw is recorded.
        line = 180;
        throw RuntimeError(91);
        // Never reached; it only fixes the result type as int, and a failure returns 0 instead.
        return 7;
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(f.state.lastError.LastErrorLine, 180);
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 91);
    EXPECT_EQ(f.state.lastError.LastErrorDescription,
              QStringLiteral("Object variable or With block variable not set"));
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("NoSysIcon"));
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.statusView.history,
              QStringList({QStringLiteral("Unexpected Error..."), QStringLiteral("Orvane Ready...")}));
}

TEST(ErrorTrap, ReportsForeignExceptionsAndKeepsTheLatestError)
{
    ShellFixture f;
    f.trap.trapErrors(QStringLiteral("First"), [](ErrorLine &) {
        throw std::out_of_range("index");
    });
    // A standard out_of_range exception is recorded as number 9.
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 9);

    f.trap.trapErrors(QStringLiteral("Second"), [](ErrorLine &) {
        throw std::runtime_error("socket went away");
    });
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("Second"));
    EXPECT_EQ(f.state.lastError.LastErrorDescription, QStringLiteral("socket went away"));
    // The body never set a line, so 0 is recorded.
    EXPECT_EQ(f.state.lastError.LastErrorLine, 0);
    // Every failure opens the error window again.
    EXPECT_EQ(f.errorWindow.opened, 2);
}

TEST(ErrorTrap, PassesResultsThroughWhenNothingFails)
{
    ShellFixture f;
    EXPECT_EQ(f.trap.trapErrors(QStringLiteral("Tag"), [](ErrorLine &) { return QStringLiteral("ok"); }),
              QStringLiteral("ok"));
    EXPECT_EQ(f.errorWindow.opened, 0);
    // A success sets no status at all, not even idle.
    EXPECT_TRUE(f.statusView.history.isEmpty());
}

} // namespace
