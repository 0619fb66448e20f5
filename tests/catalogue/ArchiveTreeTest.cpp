/*
 * Tests ReadInArchiveMenu through TreesFixture. Each test writes an archive catalogue, runs the
 * reading and compares the outline of the fixture's archive forest, along with the error window
 * count, the recorded last error, the status texts and the progress bar. Failures are checked by
 * their routine tag, line and number, and by the part of the tree built before them.
 */
#include "TreesFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected LastErrorRoutine tag: the routine name followed by the slot's file name and
// the day's item. With the defaults both parts are empty, as for failures outside a report
// comparison.
QString archiveTag(const char *slotFileName = "", const char *item = "")
{
    return QStringLiteral("ReadInArchiveMenu\r\nTitle Array: ") + QString::fromLatin1(slotFileName)
        + QStringLiteral("\r\nFile Array: ") + QString::fromLatin1(item);
}

// Each day is compared with the previous line only, so a month or year that comes back after
// another opens new nodes instead of merging: in months out of order, 11/02, 10/29, 11/03 give
// November, October and November again. A trailing W gives a red Free Reports node, and a date
// that is no calendar date keeps its raw month and date field as node texts.
TEST(ArchiveTree, GroupsDaysByYearAndMonthComparingWithThePreviousLineOnly)
{
    const struct
    {
        const char *name;
        QByteArray dayLines;
        const char *tree;
    } cases[] = {
        {"two months in one year", "2004/10/29||\r\n2004/11/01||\r\n2004/11/02||",
         "2004 [bluefolder]\n"
         "  October [bluefolder]\n"
         "    Friday 29 October, 2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Monday 01 November, 2004 [bluefolder]\n"
         "    Tuesday 02 November, 2004 [bluefolder]\n"},
        {"year change", "2003/12/30||\r\n2004/01/02||",
         "2003 [bluefolder]\n"
         "  December [bluefolder]\n"
         "    Tuesday 30 December, 2003 [bluefolder]\n"
         "2004 [bluefolder]\n"
         "  January [bluefolder]\n"
         "    Friday 02 January, 2004 [bluefolder]\n"},
        {"same month in two years", "2003/11/28||\r\n2004/11/02||",
         "2003 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Friday 28 November, 2003 [bluefolder]\n"
         "2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Tuesday 02 November, 2004 [bluefolder]\n"},
        {"months out of order", "2004/11/02||\r\n2004/10/29||\r\n2004/11/03||",
         "2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Tuesday 02 November, 2004 [bluefolder]\n"
         "  October [bluefolder]\n"
         "    Friday 29 October, 2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Wednesday 03 November, 2004 [bluefolder]\n"},
        {"years out of order", "2004/11/05||\r\n2003/11/05||\r\n2004/11/06||",
         "2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Friday 05 November, 2004 [bluefolder]\n"
         "2003 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Wednesday 05 November, 2003 [bluefolder]\n"
         "2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Saturday 06 November, 2004 [bluefolder]\n"},
        {"free day", "2004/11/05||\r\n2004/11/06W||",
         "2004 [bluefolder]\n"
         "  November [bluefolder]\n"
         "    Friday 05 November, 2004 [bluefolder]\n"
         "    Free Reports (06-Nov-04) [redfolder]\n"},
        {"no calendar date", "2004/13/45||\r\n2004/13/46W||",
         "2004 [bluefolder]\n"
         "  13 [bluefolder]\n"
         "    2004/13/45 [bluefolder]\n"
         "    2004/13/46W [redfolder]\n"},
        {"empty year part", "/11/05||",
         " [bluefolder]\n"
         "  11 [bluefolder]\n"
         "    /11/05 [bluefolder]\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TreesFixture f;
        // There is one header kind and the day lines have no items, so the tree holds only year,
        // month and day nodes.
        f.writeArchive("X||a.asp,Title A||\r\n" + c.dayLines);

        f.trees.ReadInArchiveMenu();

        EXPECT_EQ(outline(f.archive.forest), c.tree);
        EXPECT_EQ(f.errorWindow.opened, 0);
    }
}

TEST(ArchiveTree, ShowsItsProgressAndEndsIdleWithTheBarHidden)
{
    TreesFixture f;
    f.writeArchive(exampleArchiveFile);
    // Records each distinct progress value seen while the reading waits, and checks that the bar
    // is shown during every wait.
    QList<int> valuesSeen;
    f.fake.pump.duringWait = [&] {
        EXPECT_TRUE(f.statusView.progressVisible);
        if (valuesSeen.isEmpty() || valuesSeen.last() != f.statusView.progressValue)
            valuesSeen << f.statusView.progressValue;
    };
    f.statusView.progressValue = 0;

    f.trees.ReadInArchiveMenu();

    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
    EXPECT_EQ(f.statusView.progressMaximum, 4);
    // Values 0 to 3 are seen during the waits and 4 only after the last one, when the bar is
    // hidden again.
    EXPECT_EQ(valuesSeen, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(f.statusView.progressValue, 4);
    EXPECT_FALSE(f.statusView.progressVisible);
    QStringList statuses(5, QStringLiteral("Updating Archives:"));
    statuses << QStringLiteral("Orvane Ready...");
    EXPECT_EQ(f.statusView.history, statuses);
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(ArchiveTree, AFailureKeepsWhatWasBuiltAndReportsTheLineOfItsStep)
{
    const QByteArray header = "X||a.asp,Title A||b.asp,Title B||\r\n";
    // 101 fields with the leading X: 100 kinds, one more than the 99 the reading accepts.
    QByteArray hundredKinds = "X||";
    for (int i = 1; i <= 100; ++i)
        hundredKinds += "k" + QByteArray::number(i) + ".asp,K||";
    // This is what a failure on the second day line leaves behind: the first day and its report,
    // built before the failing step.
    const char *firstDay = "2004 [bluefolder]\n"
                           "  November [bluefolder]\n"
                           "    Friday 05 November, 2004 [bluefolder]\n"
                           "      Title A [note]\n";
    const struct
    {
        const char *name;
        std::optional<QByteArray> content;
        int line;
        int number;
        const char *tree;
    } cases[] = {
        {"missing file", std::nullopt, 120, 53, ""},
        {"empty file", QByteArray(), 120, 62, ""},
        {"kind without comma", "X||a.asp||\r\n2004/11/05||a.asp||", 140, 9, ""},
        {"more than 99 kinds", hundredKinds + "\r\n2004/11/05||k1.asp||", 150, 9, ""},
        {"empty day line", header + "2004/11/05||a.asp||\r\n\r\n2004/11/06||b.asp||", 170, 9,
         firstDay},
        {"two line breaks at the end", header + "2004/11/05||a.asp||\r\n\r\n", 170, 9, firstDay},
        {"date without month", header + "2004/11/05||a.asp||\r\n2004||b.asp||", 170, 9,
         firstDay},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TreesFixture f;
        // With no content the file is never written, which is the missing file case that fails
        // with number 53.
        if (c.content)
            f.writeArchive(*c.content);

        f.trees.ReadInArchiveMenu();

        EXPECT_EQ(outline(f.archive.forest), c.tree);
        EXPECT_EQ(f.errorWindow.opened, 1);
        EXPECT_EQ(f.state.lastError.LastErrorLine, c.line);
        EXPECT_EQ(f.state.lastError.LastErrorNumber, c.number);
        // None of these failures happens while a report is being compared, so the tag carries
        // empty slot and item parts.
        EXPECT_EQ(f.state.lastError.LastErrorRoutine, archiveTag());
        EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
        EXPECT_FALSE(f.statusView.progressVisible);
    }
}

TEST(ArchiveTree, AFailureWhileAddingAReportNamesTheComparisonInTheTag)
{
    TreesFixture f;
    f.writeArchive(exampleArchiveFile);
    // The sink throws number 7 when the node Title B is added.
    f.archive.failOn = QStringLiteral("Title B");

    f.trees.ReadInArchiveMenu();

    EXPECT_EQ(f.state.lastError.LastErrorRoutine, archiveTag("b.asp", "b.asp"));
    EXPECT_EQ(f.state.lastError.LastErrorLine, 220);
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 7);
    // The report added before the failing one stays in the first day of the last month of the last
    // year.
    EXPECT_EQ(f.archive.forest.last().Children.last().Children.first().Children,
              QList<ReportTreeNode>({{QStringLiteral("Title A"), ImgNode::Note, {}}}));
}

TEST(ArchiveTree, BuildingTwiceGivesTheSameTree)
{
    TreesFixture f;
    f.writeArchive(exampleArchiveFile);

    // The second reading must clear the old tree first, so the result is one tree and not two
    // copies.
    f.trees.ReadInArchiveMenu();
    f.trees.ReadInArchiveMenu();

    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
}

TEST(ArchiveTree, AReadingStartedWhileTheOfflineMessageIsOpenLeavesOneWholeTree)
{
    TreesFixture f;
    f.writeArchive(exampleArchiveFile);
    // The connection drops during the build: the next status change shows the message, and
    // while it is open a timer starts the reading again.
    f.fake.pump.duringWait = [&] {
        // The drop happens once the second year node exists, in the middle of the build.
        if (f.archive.forest.size() == 2)
            f.fake.connection.connected = false;
    };
    f.fake.messages.onShow = [&] {
        // The hook is cleared first, so the nested reading does not run it again.
        f.fake.pump.duringWait = nullptr;
        f.trees.ReadInArchiveMenu();
    };

    f.trees.ReadInArchiveMenu();

    EXPECT_EQ(f.fake.messages.shown.size(), 1);
    // The outer reading, resumed after the nested one, must leave one whole tree and no error.
    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
    EXPECT_EQ(f.errorWindow.opened, 0);
    EXPECT_FALSE(f.statusView.progressVisible);
}

TEST(ArchiveTree, BothReadingsShareTheReportKindTable)
{
    TreesFixture f;
    f.writeRecent("X||r1.asp,R1||r2.asp,R2||r3.asp,R3||r4.asp,R4||r5.asp,R5||\r\n"
                  "2004/11/05||r4.asp||");
    // The archive header covers slots 1 to 3. Its day lists a1.asp and r4.asp, and r4.asp is known
    // only from the recent header's slot 4.
    f.writeArchive("X||a1.asp,A1||a2.asp,A2||a3.asp,A3||\r\n2004/11/01||a1.asp||r4.asp||");

    f.trees.ReadIn7DayMenu();
    f.trees.ReadInArchiveMenu();

    EXPECT_EQ(f.state.reportKinds.slot(3)->FileName, QStringLiteral("a3.asp"));
    EXPECT_EQ(f.state.reportKinds.slot(4)->FileName, QStringLiteral("r4.asp"));
    // Slots start at 1, and slot 0 is never filled.
    EXPECT_FALSE(f.state.reportKinds.slot(0).has_value());
    // The archive day finds the recent kind still in slot 4.
    EXPECT_EQ(outline(f.archive.forest.first().Children.first().Children),
              "Monday 01 November, 2004 [bluefolder]\n  A1 [note]\n  R4 [note]\n");
}

} // namespace
