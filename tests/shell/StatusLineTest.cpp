/*
 * Tests StatusLine, which turns each status keyword into a text, a colour and a progress bar state
 * on an attached view, and keeps a connection line showing online or offline. While the system
 * connection is down, DisplayStatus shows a warning once per offline period; serviceReached sets
 * the connection line from the last request to the service without touching that warning. A table
 * test runs every keyword, and further tests cover the kept colour, the offline warning and the
 * service contact.
 */
#include "shell/StatusLine.h"

#include "FakeConnectionState.h"
#include "FakeMessageBox.h"
#include "RecordingStatusView.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const Rgb Lilac { 0xCA, 0xCC, 0xFF };
const Rgb Alarm { 0xFF, 0x55, 0x44 };
const Rgb White { 0xFF, 0xFF, 0xFF };
// No colour set: the view's colour is left as it was.
const std::optional<Rgb> Unset;

struct Row
{
    StatusKeyword keyword;
    const char *text;
    std::optional<Rgb> colour;
    // 1 shown, 0 hidden, -1 as it was before.
    int bar;
};

// Prints a row by its text in test names and failure output.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << '"' << row.text << '"';
}

// A status line drawing on a recorded view.
class DisplayStatus : public ::testing::Test
{
protected:
    // The view is attached before any call, so every status lands on the recorded view.
    DisplayStatus() { status.attachView(&view); }

    FakeConnectionState connection;
    FakeMessageBox messages;
    RecordingStatusView view;
    // Declared last, so the connection and message box it refers to are constructed before it.
    StatusLine status { connection, messages };
};

class DisplayStatusTable : public DisplayStatus, public ::testing::WithParamInterface<Row>
{
};

TEST_P(DisplayStatusTable, SetsTextColourAndBar)
{
    const Row row = GetParam();
    // Runs each row with the bar first hidden, then shown, so that "left as it was" can be told
    // apart from "set".
    for (const bool barBefore : { false, true }) {
        view.text = QStringLiteral("before");
        // Resets the colour so that a keyword setting none leaves it Unset.
        view.colour = Unset;
        view.progressVisible = barBefore;
        status.DisplayStatus(row.keyword);

        EXPECT_EQ(view.text, QString::fromLatin1(row.text));
        EXPECT_EQ(view.colour, row.colour);
        EXPECT_EQ(view.progressVisible, row.bar < 0 ? barBefore : row.bar == 1);
        // The fake connection starts connected, so every call shows the online line.
        EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
        EXPECT_EQ(view.connectionColour, (Rgb { 0x00, 0xFF, 0x10 }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, DisplayStatusTable,
    ::testing::Values(Row { StatusKeyword::Archives, "Updating Archives:", Lilac, 1 },
                      Row { StatusKeyword::Recent, "Collecting Recent Reports...", Lilac, -1 },
                      Row { StatusKeyword::CheckVersion, "Checking for Updates...", Lilac, -1 },
                      Row { StatusKeyword::VersionFound, "New Version Found...", Lilac, -1 },
                      Row { StatusKeyword::DLUpdate, "Downloading Update...", Lilac, -1 },
                      Row { StatusKeyword::RegisterDLLs, "Registering DLLs...", Lilac, -1 },
                      Row { StatusKeyword::CheckOldVersion, "Check Old Version...", Lilac, -1 },
                      Row { StatusKeyword::OldVersionFound, "Old Version Found...", Lilac, -1 },
                      Row { StatusKeyword::UninstallOld, "Initiating Uninstall...", Lilac, -1 },
                      Row { StatusKeyword::Error, "Unexpected Error...", Alarm, -1 },
                      Row { StatusKeyword::LoadingArticle, "Retrieving Article...", Unset, -1 },
                      Row { StatusKeyword::Idle, "Orvane Ready...", White, 0 },
                      Row { StatusKeyword::ServiceUnreachable, "Maravel Service Unreachable...",
                            Alarm, 0 },
                      Row { StatusKeyword::CheckFailed, "Report Check Failed...", Alarm, 0 }));

TEST_F(DisplayStatus, LoadingArticleKeepsTheColourBeforeIt)
{
    status.DisplayStatus(StatusKeyword::Idle);
    status.DisplayStatus(StatusKeyword::LoadingArticle);
    // LoadingArticle keeps whatever colour the previous keyword set.
    EXPECT_EQ(view.colour, White);
    status.DisplayStatus(StatusKeyword::Recent);
    status.DisplayStatus(StatusKeyword::LoadingArticle);
    EXPECT_EQ(view.colour, Lilac);
    EXPECT_EQ(view.text, QStringLiteral("Retrieving Article..."));
}

TEST_F(DisplayStatus, WarnsOncePerOfflinePeriod)
{
    connection.connected = false;
    for (const StatusKeyword keyword :
         { StatusKeyword::Recent, StatusKeyword::LoadingArticle, StatusKeyword::Idle })
        status.DisplayStatus(keyword);
    // Three statuses while offline give one warning, with an empty title.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("You are not connected to the Internet, Please check connection to "
                             "continue browsing articles."));
    EXPECT_EQ(messages.shown[0].title, QString());
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Offline"));
    EXPECT_EQ(view.connectionColour, Alarm);

    connection.connected = true;
    status.DisplayStatus(StatusKeyword::Idle);
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
    // Coming back online ends the offline period and clears the notified flag.
    EXPECT_FALSE(status.offlineNotified());

    connection.connected = false;
    status.DisplayStatus(StatusKeyword::Idle);
    status.DisplayStatus(StatusKeyword::Idle);
    // The next offline period warns again, still only once for its two statuses.
    EXPECT_EQ(messages.shown.size(), 2);
}

// The connection line reads offline from a request that did not reach the service until one
// that does; the not-connected message stays the system connection's alone.
TEST_F(DisplayStatus, TheConnectionLineFollowsTheLastContactWithTheService)
{
    // Sets up the online line first, so the change to offline is visible.
    status.DisplayStatus(StatusKeyword::Idle);

    // A request that did not reach the service turns the line offline at once, and later statuses
    // keep it offline while the system connection stays up.
    status.serviceReached(false);
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Offline"));
    EXPECT_EQ(view.connectionColour, Alarm);
    for (const StatusKeyword keyword : { StatusKeyword::Recent, StatusKeyword::Idle }) {
        status.DisplayStatus(keyword);
        EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Offline"));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
    // CheckOnline still reports true, because it follows the system connection and not the service
    // contact.
    EXPECT_TRUE(status.CheckOnline());

    // A request that reaches the service turns the line online again.
    status.serviceReached(true);
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
    EXPECT_EQ(view.connectionColour, (Rgb { 0x00, 0xFF, 0x10 }));
    status.DisplayStatus(StatusKeyword::Idle);
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
}

} // namespace
