/*
 * Tests the positions MainLayout computes in the units given to layOutNormal. The layout is
 * indexed by control, and each entry holds left, top, width, height and visible. Covered: a worked
 * 15360 by 11520 layout, the per-direction thresholds below which a call leaves that direction
 * untouched, the archive pane taking all extra height, and maximising the browser and then
 * returning to normal.
 */
#include "mainform/MainLayout.h"

#include <gtest/gtest.h>

namespace {

using L = MainLayout;

TEST(MainLayout, WorkedExample)
{
    MainLayout layout;
    layout.layOutNormal(15360, 11520);

    EXPECT_EQ(layout[L::MainBrowser].left, 3895);
    EXPECT_EQ(layout[L::MainBrowser].top, 2395);
    EXPECT_EQ(layout[L::MainBrowser].width, 11275);
    EXPECT_EQ(layout[L::MainBrowser].height, 7600);
    EXPECT_EQ(layout[L::TViewRecent].left, 160);
    EXPECT_EQ(layout[L::TViewRecent].width, 3475);
    EXPECT_EQ(layout[L::PTopArchiveReportsMenu].top, 4720);
    EXPECT_EQ(layout[L::PLeftArchiveReportsMenu].height, 4925);
    EXPECT_EQ(layout[L::PRightArchiveReportsMenu].height, 4925);
    EXPECT_EQ(layout[L::Picture2].top, 10070);
    EXPECT_EQ(layout[L::pbUpdateArchive].left, 12355);
    // The recent pane keeps its height; the archive tree fills its frame.
    EXPECT_EQ(layout[L::TViewRecent].height, 2100);
    // The archive tree's 4925 equals the side frames' height, so it fills its frame while the
    // recent pane stays at 2100.
    EXPECT_EQ(layout[L::TViewArchive].height, 4925);
    EXPECT_EQ(layout[L::PBottomArchiveReportsMenu].top,
              layout[L::TViewArchive].top + layout[L::TViewArchive].height);
    EXPECT_FALSE(layout[L::Line1].visible);
}

TEST(MainLayout, EachDirectionMovesOnlyAboveItsThreshold)
{
    // The width threshold is 5000 and the height threshold is 8000: the threshold value itself
    // leaves that direction as it was, one more applies it.
    const struct
    {
        int width;
        int height;
        bool widthApplies;
        bool heightApplies;
    } rows[] = {{5000, 8000, false, false},
                {5001, 8000, true, false},
                {5000, 8001, false, true},
                {5001, 8001, true, true},
                {1, 1, false, false}};
    for (const auto &row : rows) {
        MainLayout before;
        before.layOutNormal(15360, 11520);
        // Starting each row from a copy of the worked layout makes a direction that is not applied
        // show up as unchanged values.
        MainLayout layout = before;
        layout.layOutNormal(row.width, row.height);

        EXPECT_EQ(layout[L::MainBrowser].width != before[L::MainBrowser].width, row.widthApplies)
            << row.width << "x" << row.height;
        EXPECT_EQ(layout[L::MainBrowser].height != before[L::MainBrowser].height, row.heightApplies)
            << row.width << "x" << row.height;
        EXPECT_EQ(layout[L::Picture2].top != before[L::Picture2].top, row.heightApplies);
        EXPECT_EQ(layout[L::pbUpdateArchive].left != before[L::pbUpdateArchive].left,
                  row.widthApplies);
    }
}

TEST(MainLayout, ArchivePaneGrowsWithTheWindowWhileTheRecentPaneStays)
{
    MainLayout layout;
    layout.layOutNormal(15360, 11520);
    const int recent = layout[L::TViewRecent].height;
    const int archive = layout[L::TViewArchive].height;
    layout.layOutNormal(15360, 13020);
    EXPECT_EQ(layout[L::TViewRecent].height, recent);
    // 1500 more window height goes entirely to the archive pane and the browser: 7600 becomes
    // 9100, and the recent pane keeps its height.
    EXPECT_EQ(layout[L::TViewArchive].height, archive + 1500);
    EXPECT_EQ(layout[L::MainBrowser].height, 7600 + 1500);
}

TEST(MainLayout, MaximisedBrowserFillsTheWindowAndHidesTheTrees)
{
    MainLayout layout;
    layout.layOutNormal(15360, 11520);
    layout.maximiseBrowser(15360, 11520);

    EXPECT_EQ(layout[L::MainBrowser].left, 10);
    EXPECT_EQ(layout[L::MainBrowser].top, 380);
    EXPECT_EQ(layout[L::MainBrowser].width, 15240);
    // 11520 - 100 - 330 - 1450 = 9640.
    EXPECT_EQ(layout[L::MainBrowser].height, 11520 - 100 - 330 - 1450);
    EXPECT_EQ(layout[L::PRightMainBrowser].left, 15250);
    EXPECT_EQ(layout[L::PTopRightMainBrowser].left, 15050);
    // Buttons step left from 15050: maximise at 14765, normalise at 14480, and print at 14480 -
    // 255 - 50 = 14175.
    EXPECT_EQ(layout[L::MainBrowserMaximiseButton].left, 15050 - 285);
    EXPECT_EQ(layout[L::MainBrowserNormaliseButton].left, 15050 - 570);
    EXPECT_EQ(layout[L::MainBrowserPrintButton].left, 15050 - 570 - 255 - 50);
    // 10070 is Picture2's top in the normal layout, so the bottom panel sits at 10020.
    EXPECT_EQ(layout[L::PBottomMainBrowser].top, 10070 - 50);
    for (L::Control hidden : {L::TViewRecent, L::TViewArchive, L::PTopRecentReportsMenu,
                              L::PBottomArchiveReportsMenu})
        EXPECT_FALSE(layout[hidden].visible) << qPrintable(MainLayout::name(hidden));
    EXPECT_TRUE(layout[L::MainBrowser].visible);

    // Showing the trees and laying out again restores the normal browser at left 3895 and width
    // 11275, so maximising leaves nothing behind.
    layout.showTreePanes();
    layout.layOutNormal(15360, 11520);
    EXPECT_TRUE(layout[L::TViewRecent].visible);
    EXPECT_EQ(layout[L::MainBrowser].left, 3895);
    EXPECT_EQ(layout[L::MainBrowser].width, 11275);
}

} // namespace
