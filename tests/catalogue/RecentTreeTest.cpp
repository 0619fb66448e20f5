/*
 * Checks how ReadIn7DayMenu builds the recent tree from the file written into the fake store. The
 * header line's kinds go into the report-kind table, a STOCK_ANALYSIS marker gives the stock
 * entry, and each day line gives a day folder holding the titles of its kinds. A bad line stops
 * the reading and is reported under the recent tree's routine name, keeping what was built before
 * it. Other tests rebuild the tree, watch it grow while the pump runs, and start a reading inside
 * another.
 */
#include "TreesFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Routine name under which recent-tree errors are recorded.
const QString recentTag = QStringLiteral("ReadInRecentMenu");
const QStringList recentThenIdle = {QStringLiteral("Collecting Recent Reports..."),
                                    QStringLiteral("Orvane Ready...")};

// outline writes one node per line, so this gives the number of nodes shown.
int lineCount(const std::string &text)
{
    return int(std::count(text.begin(), text.end(), '\n'));
}

TEST(RecentTree, TheExampleFileGivesTheStockEntryAndItsTwoDays)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);

    f.trees.ReadIn7DayMenu();

    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
    EXPECT_EQ(f.statusView.history, recentThenIdle);
    EXPECT_EQ(f.errorWindow.opened, 0);
    // The header also stores each kind in the report-kind table, here Title B in slot 2.
    EXPECT_EQ(f.state.reportKinds.slot(2)->Title, QStringLiteral("Title B"));
}

// The titles a new-report notice names are those the trees show, found in either tree; a report
// no tree lists has none.
TEST(RecentTree, TitlesOfReportsAsBothTreesShowThem)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);
    f.writeArchive(exampleArchiveFile);
    f.trees.ReadIn7DayMenu();
    f.trees.ReadInArchiveMenu();
    const QDate day(2004, 11, 5);
    // Titles come back in the order asked; a kind listed in neither tree is dropped, and c.asp is
    // found in the archive.
    EXPECT_EQ(f.trees.titlesOf({ { day, QStringLiteral("b.asp") },
                                 { QDate(2003, 12, 30), QStringLiteral("c.asp") },
                                 { day, QStringLiteral("gone.asp") },
                                 { day, QStringLiteral("a.asp") } }),
              QStringList({ QStringLiteral("Title B"), QStringLiteral("Title C"),
                            QStringLiteral("Title A") }));
}

TEST(RecentTree, BuildsWhatTheFileHoldsAndStopsAtTheFirstBadLine)
{
    const struct
    {
        const char *name;
        QByteArray content;
        const char *tree;
        int errorNumber;
    } cases[] = {
        {"no marker", "X||a.asp,Title A||\r\n2004/11/05||a.asp||\r\n",
         "Friday 05 November, 2004 [bluefolder]\n  Title A [note]\n", 0},
        {"header only", "X||a.asp,Title A||\r\n", "", 0},
        {"marker only", "STOCK_ANALYSIS||\r\n", "Stock Analysis [redfolder]\n", 0},
        {"nothing matches", "X||a.asp,Title A||\r\n2004/11/05||z.asp||A.ASP||\r\n",
         "Friday 05 November, 2004 [bluefolder]\n", 0},
        {"invalid date", "X||a.asp,Title A||\r\n2004/02/30||a.asp||\r\n",
         "2004/02/30 [bluefolder]\n  Title A [note]\n", 0},
        {"empty file", "", "", 62},
        {"bad kind after the marker", "STOCK_ANALYSIS||a.asp||\r\n2004/11/05||a.asp||\r\n",
         "Stock Analysis [redfolder]\n", 9},
        {"empty day line", "X||a.asp,Title A||\r\n2004/11/05||a.asp||\r\n\r\n2004/11/06||a.asp||",
         "Friday 05 November, 2004 [bluefolder]\n  Title A [note]\n", 9},
        {"two line breaks at the end", "X||a.asp,Title A||\r\n2004/11/05||a.asp||\r\n\r\n",
         "Friday 05 November, 2004 [bluefolder]\n  Title A [note]\n", 9},
        {"date without month", "X||a.asp,Title A||\r\n2004/11/05||\r\n20041106||a.asp||\r\n",
         "Friday 05 November, 2004 [bluefolder]\n", 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TreesFixture f;
        f.writeRecent(c.content);

        f.trees.ReadIn7DayMenu();

        EXPECT_EQ(outline(f.recent.forest), c.tree);
        EXPECT_EQ(f.errorWindow.opened, c.errorNumber ? 1 : 0);
        EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
        if (c.errorNumber) {
            EXPECT_EQ(f.state.lastError.LastErrorNumber, c.errorNumber);
            EXPECT_EQ(f.state.lastError.LastErrorRoutine, recentTag);
            EXPECT_EQ(f.state.lastError.LastErrorLine, 0);
        }
    }
}

TEST(RecentTree, AMissingFileLeavesTheTreeEmptyAndIsReported)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);
    f.trees.ReadIn7DayMenu();
    // Clearing the store removes the file before the second reading.
    f.fake.files.files.clear();

    f.trees.ReadIn7DayMenu();

    // The tree is emptied and the failure is recorded as number 53, "File not found".
    EXPECT_TRUE(f.recent.forest.isEmpty());
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 53);
    EXPECT_EQ(f.state.lastError.LastErrorDescription, QStringLiteral("File not found"));
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, recentTag);
    // A kind stored by the earlier reading stays.
    EXPECT_EQ(f.state.reportKinds.slot(1)->FileName, QStringLiteral("a.asp"));
}

TEST(RecentTree, BuildingTwiceGivesTheSameTree)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);

    // The second reading replaces the tree instead of adding to it, and the status history
    // repeats.
    f.trees.ReadIn7DayMenu();
    f.trees.ReadIn7DayMenu();

    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
    EXPECT_EQ(f.statusView.history, recentThenIdle + recentThenIdle);
}

TEST(RecentTree, EventsDuringTheBuildSeeItGrowNodeByNode)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);
    std::vector<std::string> seen;
    // Records the tree as it stands at each wait of the fake pump.
    f.fake.pump.duringWait = [&] { seen.push_back(outline(f.recent.forest)); };

    f.trees.ReadIn7DayMenu();

    const std::string whole = exampleRecentTree;
    std::set<int> sizes;
    for (const std::string &partial : seen) {
        // Every partial outline must be a prefix of the finished one, so nodes only appear in
        // their final order.
        EXPECT_EQ(whole.compare(0, partial.size(), partial), 0) << partial;
        sizes.insert(lineCount(partial));
    }
    // The stock entry comes before the first wait; every node after it is seen on its own, the
    // last one once the reading has ended.
    EXPECT_EQ(sizes, std::set<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(outline(f.recent.forest), whole);
}

TEST(RecentTree, AReadingStartedDuringAnotherLeavesOneWholeTree)
{
    TreesFixture f;
    f.writeRecent(exampleRecentFile);
    bool restarted = false;
    // Starts a second reading once, from inside the first, when the tree has two top-level
    // entries.
    f.fake.pump.duringWait = [&] {
        if (!restarted && f.recent.forest.size() == 2) {
            restarted = true;
            f.trees.ReadIn7DayMenu();
        }
    };

    f.trees.ReadIn7DayMenu();

    EXPECT_TRUE(restarted);
    // After both readings end, the tree is whole exactly once, with no error.
    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
    EXPECT_EQ(f.errorWindow.opened, 0);
    EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
}

} // namespace
