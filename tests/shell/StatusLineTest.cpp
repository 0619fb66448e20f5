#include "FakeConnectionState.h"
#include "FakeMessageBox.h"
#include "RecordingStatusView.h"
#include "shell/StatusLine.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const Rgb Lilac{0xCA, 0xCC, 0xFF};
const Rgb Alarm{0xFF, 0x55, 0x44};
const Rgb White{0xFF, 0xFF, 0xFF};
const std::optional<Rgb> Unset;

struct Row
{
    const char *keyword;
    const char *text;
    std::optional<Rgb> colour;
    // 1 shown, 0 hidden, -1 as it was before.
    int bar;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << '"' << row.keyword << '"';
}

class DisplayStatusTable : public ::testing::TestWithParam<Row>
{
protected:
    FakeConnectionState connection;
    FakeMessageBox messages;
    RecordingStatusView view;
    StatusLine status{connection, messages};
};

TEST_P(DisplayStatusTable, SetsTextColourAndBar)
{
    const Row row = GetParam();
    status.attachView(&view);
    for (const bool barBefore : {false, true}) {
        view.text = QStringLiteral("before");
        view.colour = Unset;
        view.progressVisible = barBefore;
        status.DisplayStatus(QString::fromLatin1(row.keyword));

        EXPECT_EQ(view.text, QString::fromLatin1(row.text));
        EXPECT_EQ(view.colour, row.colour);
        EXPECT_EQ(view.progressVisible, row.bar < 0 ? barBefore : row.bar == 1);
        EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
        EXPECT_EQ(view.connectionColour, (Rgb{0x00, 0xFF, 0x10}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, DisplayStatusTable,
    ::testing::Values(Row{"Archives", "Updating Archives:", Lilac, 1},
                      Row{"Recent", "Collecting Recent Reports...", Lilac, -1},
                      Row{"CheckVersion", "Checking for Updates...", Lilac, -1},
                      Row{"VersionFound", "New Version Found...", Lilac, -1},
                      Row{"DLUpdate", "Downloading Update...", Lilac, -1},
                      Row{"RegisterDLLs", "Registering DLLs...", Lilac, -1},
                      Row{"CheckOldVersion", "Check Old Version...", Lilac, -1},
                      Row{"OldVersionFound", "Old Version Found...", Lilac, -1},
                      Row{"UninstallOld", "Initiating Uninstall...", Lilac, -1},
                      Row{"Error", "Unexpected Error...", Alarm, -1},
                      Row{"LoadingArticle", "Retrieving Article...", Unset, -1},
                      Row{"Idle", "Orvane Ready...", White, 0},
                      // Matching is exact: anything else leaves the line as it was.
                      Row{"idle", "before", Unset, -1}, Row{"Unknown", "before", Unset, -1},
                      Row{"", "before", Unset, -1}));

TEST(DisplayStatus, LoadingArticleKeepsTheColourBeforeIt)
{
    FakeConnectionState connection;
    FakeMessageBox messages;
    RecordingStatusView view;
    StatusLine status(connection, messages);
    status.attachView(&view);

    status.DisplayStatus(QStringLiteral("Idle"));
    status.DisplayStatus(QStringLiteral("LoadingArticle"));
    EXPECT_EQ(view.colour, White);
    status.DisplayStatus(QStringLiteral("Recent"));
    status.DisplayStatus(QStringLiteral("LoadingArticle"));
    EXPECT_EQ(view.colour, Lilac);
    EXPECT_EQ(view.text, QStringLiteral("Retrieving Article..."));
}

TEST(DisplayStatus, WarnsOncePerOfflinePeriod)
{
    FakeConnectionState connection;
    FakeMessageBox messages;
    RecordingStatusView view;
    StatusLine status(connection, messages);
    status.attachView(&view);

    connection.connected = false;
    for (const char *keyword : {"Recent", "Nonsense", "Idle"})
        status.DisplayStatus(QString::fromLatin1(keyword));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("You are not connected to the Internet, Please check connection to "
                             "continue browsing articles."));
    EXPECT_EQ(messages.shown[0].title, QString());
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Offline"));
    EXPECT_EQ(view.connectionColour, Alarm);

    connection.connected = true;
    status.DisplayStatus(QStringLiteral("Idle"));
    EXPECT_EQ(view.connection, QStringLiteral("Maravel Connection: Online"));
    EXPECT_FALSE(status.offlineNotified());

    connection.connected = false;
    status.DisplayStatus(QStringLiteral("Idle"));
    status.DisplayStatus(QStringLiteral("Idle"));
    EXPECT_EQ(messages.shown.size(), 2);
}

} // namespace
